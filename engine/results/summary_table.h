// The result summary in table form: the page %02dKEKB.PDT, the values of the summary
// figures as numbered lines of page forms, one block of forms per active case.
#pragma once
#include <string>
#include <vector>

namespace engine {

// The lines of the page file.
std::vector<std::string> summaryTableLines(int method);

}  // namespace engine
