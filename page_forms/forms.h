// Page forms: the lines that a form instance prints, filled by the content lines of the
// page. The generic forms are built in; every other form is read from its form file in
// the program folder ("NAME.PFM": its own name, the line count n, then n lines). The one
// reader of page forms: the report viewer lays its pages out with it, and the engine names
// the quantity of a value by the caption its field has in the form.
//
// Two kinds of form file:
//
// - Overlay forms (the check list's forms, which the engine writes; a count line that
//   holds the number alone): content line NN of an instance is laid over printed line
//   firstContentLine + NN from its first cell: its characters replace the form's, its
//   blanks let the form's text show; a number beyond the form's lines adds lines. The
//   form's own text is printed as it stands.
//
// - Forms with fields (the installation's forms: the count line reads "n {NN}"): each
//   content line has a field in the form's text, written "{NN}" with the two-digit line
//   number, widened by underscores to the field's width in cells ("{04______}" is a field
//   of ten cells for content line 04). The field prints as blanks; content line NN is laid
//   over it from the field's first cell, so that a value written with its printf width
//   ("%10.3f") fills its field exactly. A number may have several fields (a column label
//   that heads two columns); the content line is laid over each. A value wider than its field runs on to the right
//   over the form's text rather than being cut. A content line whose number has no field
//   falls back to the overlay rule above, and a field that no content line fills stays
//   blank. A place written "{NN-}" takes content line NN and prints nothing: for a line
//   that the page writes after this form although the form has no use for it (the form
//   shares its writer with one that has); the mark takes no cells. The lines of such a
//   form may carry the page marks "$S", "$U", "$Z" (units such as "(kN/m$U3$Z)"); field
//   columns count the cells after the marks are read.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page_forms {

namespace fs = std::filesystem;

// A field of a form: where content line `number` goes.
struct FormField {
    int number = 0;   // content line number
    int line = 0;     // printed line of the form (0-based)
    int column = 0;   // first cell
    int width = 0;    // cells, braces included (0 for a place that prints nothing)
    bool silent = false;   // "{NN-}": takes its content line and prints nothing
};

struct Form {
    std::string name;
    std::vector<std::string> lines;   // the form's own text, one entry per printed line
    int firstContentLine = 0;         // printed line that content line 00 fills
    bool withFields = false;          // fields and page marks (see above)
    std::vector<FormField> fields;    // in the order they stand in the form

    // The fields of a content line (none when the form has no field for it).
    std::vector<const FormField*> fieldsOf(int number) const;
};

// The word on the count line that announces a form with fields.
inline constexpr const char* kFieldFormMark = "{NN}";

// "1行.PFM" to "7行.PFM" (that many blank lines, filled from line 00) and "1行Z.PFM",
// "2行Z.PFM" (the heading of an element table: content line 00 on the last line, after a
// blank spacing line in the two-line form). Names compare ignoring ASCII case.
std::optional<Form> builtInForm(const std::string& name);

// A form file's lines (UTF-8). False with `why` when the count line is not a number (with
// the optional "{NN}" after blanks) or more lines are announced than the file holds; the
// form then holds every line after the count line, so that a damaged form loses none of
// its text. In a form with fields, each field is recorded and blanked in `lines`.
bool parseFormFile(const std::vector<std::string>& lines, const std::string& name, Form& form, std::string& why);

// The cells that a text of a page or a form takes on the page: a character takes its CP932
// width (a kanji two, ASCII and half-width katakana one); the marks "$S", "$U" and "$Z"
// take none.
int pageTextWidth(std::string_view utf8);

// One instance of a form as a page fills it: the form and the text of each content line
// written for it ("NN  text" gives `contents[NN]`).
struct FormInstance {
    const Form* form = nullptr;
    std::map<int, std::string> contents;
};

// The caption under which a reader of the printed page finds the value of content line
// `number` in `instance` (marks left out, blank runs made one):
// - the words before its field on the field's line, back to the field before it (a unit in
//   parentheses right after that field belongs to that field and is left out);
// - else the row's label, the words that the line prints before the field (the instance's
//   contents included), followed by the column heading over the field's cells: the words of
//   the form's lines above the field that reach into those cells, or, when they hold none,
//   those of the nearest instance of `before` (the latest first) that does. Fields take part
//   with their contents; numbers, rules and dashes ("----", "－") name nothing.
// Empty when the form has no field for the number or nothing names it.
std::string fieldCaption(const FormInstance& instance, int number, const std::vector<FormInstance>& before = {});

// The text that the field's line prints before the field of content line `number` (the
// instance's contents included), as a reader sees it before the value: "Fs = f・ΣV / ΣH = 0.50×".
// Empty when the form has no field for the number.
std::string textBeforeField(const FormInstance& instance, int number);

// The printed text of the form's lines above the line of the field of content line `number`
// (the instance's contents included), the nearest first: where a formula that the field's line
// goes on with begins. Empty when the form has no field for the number.
std::vector<std::string> linesAboveField(const FormInstance& instance, int number);

// The forms of one program folder, read once each. A form file is looked up in the folder,
// then in each further folder (the viewer's own folder, which holds the installation's
// forms when the report lies elsewhere).
class FormLibrary {
public:
    explicit FormLibrary(fs::path folder, std::vector<fs::path> further = {})
        : folder_(std::move(folder)), further_(std::move(further)) {}
    // The built-in form, else the form file; nullptr when there is no form file or it
    // cannot be opened. A damaged or unreadable form file is told once in `notes`.
    const Form* find(const std::string& name, std::vector<std::string>& notes);
    // The forms asked for that are neither built in nor found in any folder, once each in
    // the order first asked for.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    fs::path folder_;
    std::vector<fs::path> further_;
    std::map<std::string, std::optional<Form>> cache_;
    std::vector<std::string> missing_;
};

}  // namespace page_forms
