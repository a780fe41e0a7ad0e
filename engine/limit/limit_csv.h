// The limit-state force tables (CSV) of the caisson member design.
#pragma once
#include <string>
#include <vector>

namespace engine {

extern const char* const kUltimateServiceabilityCsvName;   // 限界状態外力-終局使用.CSV
extern const char* const kFatigueCsvName;                  // 限界状態外力-疲労.CSV

// The lines of the two tables from the records of their sets (the sets' counts).
std::vector<std::string> ultimateServiceabilityCsvLines();
std::vector<std::string> fatigueCsvLines();

}  // namespace engine
