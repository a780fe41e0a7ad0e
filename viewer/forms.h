// Page forms: the lines that a form instance prints, filled by the content lines of the
// page. The generic forms are built in; every other form is read from its form file in
// the program folder ("NAME.PFM": its own name, the line count n, then n lines).
//
// Content line NN of an instance is laid over printed line firstContentLine + NN from its
// first cell: its characters replace the form's, its blanks let the form's text show; a
// number beyond the form's lines adds lines. A form's own text is printed as it stands
// (the marks "$S", "$U", "$Z" are read in the page's lines only).
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace viewer {

namespace fs = std::filesystem;

struct Form {
    std::string name;
    std::vector<std::string> lines;   // the form's own text, one entry per printed line
    int firstContentLine = 0;         // printed line that content line 00 fills
};

// "1行.PFM" to "7行.PFM" (that many blank lines, filled from line 00) and "1行Z.PFM",
// "2行Z.PFM" (the heading of an element table: content line 00 on the last line, after a
// blank spacing line in the two-line form). Names compare ignoring ASCII case.
std::optional<Form> builtInForm(const std::string& name);

// A form file's lines (UTF-8). False with `why` when the count line is not a number or
// more lines are announced than the file holds; the form then holds every line after the
// count line, so that a damaged form loses none of its text.
bool parseFormFile(const std::vector<std::string>& lines, const std::string& name, Form& form, std::string& why);

// The forms of one program folder, read once each.
class FormLibrary {
public:
    explicit FormLibrary(fs::path folder) : folder_(std::move(folder)) {}
    // The built-in form, else the form file; nullptr when there is no form file or it
    // cannot be opened. A damaged or unreadable form file is told once in `notes`.
    const Form* find(const std::string& name, std::vector<std::string>& notes);

private:
    fs::path folder_;
    std::map<std::string, std::optional<Form>> cache_;
};

}  // namespace viewer
