#include "page_forms/forms.h"

#include <algorithm>
#include <cctype>

#include "page_forms/page_text.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/letter_case.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace page_forms {

namespace {

using platform::upper;

// Form files have at most this many lines; a larger count is a damaged count.
constexpr long kMaxFormLines = 100000;

bool digit(char c) { return c >= '0' && c <= '9'; }

// The printed cells of one line of a form: per cell the character that begins there, "" for
// the second cell of a wide character, " " for a blank. With `contents`, each field of the
// line shows its content line as the viewer lays it over the field: from the field's first
// cell, its blanks letting the form's own text show.
std::vector<std::string> printedCells(const Form& form, int line, const std::map<int, std::string>* contents) {
    std::vector<Cell> cells = pageTextCells(form.lines[static_cast<std::size_t>(line)]);
    if (contents)
        for (const FormField& f : form.fields) {
            if (f.line != line || f.silent) continue;
            const auto it = contents->find(f.number);
            if (it == contents->end()) continue;
            std::vector<Cell> over(static_cast<std::size_t>(std::max(f.column, 0)), Cell{" ", 1});
            const std::vector<Cell> content = pageTextCells(it->second);
            over.insert(over.end(), content.begin(), content.end());
            overlayCells(cells, over);
        }
    std::vector<std::string> printed;
    for (const Cell& c : cells) {
        printed.push_back(c.ch);
        if (c.width == 2) printed.emplace_back();
    }
    return printed;
}

// The words of printed cells (runs of cells that are not blank) that reach into [from, to).
std::vector<std::string> wordsOver(const std::vector<std::string>& cells, int from, int to) {
    std::vector<std::string> words;
    std::string word;
    bool reaches = false;
    auto flush = [&] {
        if (!word.empty() && reaches) words.push_back(word);
        word.clear();
        reaches = false;
    };
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int cell = static_cast<int>(c);
        if (cells[c] == " ") {
            flush();
            continue;
        }
        word += cells[c];
        if (cell >= from && cell < to) reaches = true;
    }
    flush();
    return words;
}

std::string joinedWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// True when a word is made of digits, points and the signs of a formula alone: a value
// or a product of values ("999.000×20.000×", "(1.5)"), which names nothing.
bool formulaPiece(std::string_view w) {
    bool digit = false;
    for (std::size_t i = 0; i < w.size();) {
        const auto c = static_cast<unsigned char>(w[i]);
        if (c < 0x80) {
            if (std::isalpha(c)) return false;
            digit = digit || std::isdigit(c);
            ++i;
            continue;
        }
        std::size_t n = 1;
        while (i + n < w.size() && (static_cast<unsigned char>(w[i + n]) & 0xC0) == 0x80) ++n;
        const std::string_view ch = w.substr(i, n);
        if (ch != "×" && ch != "÷" && ch != "・" && ch != "－" && ch != "＋" && ch != "＝" && ch != "（" && ch != "）")
            return false;
        i += n;
    }
    return digit;
}

// A word that names nothing: a number (a value of the row or of a row above), a piece of a
// formula, or a rule or dash ("----", "－").
bool noHeading(const std::string& w) {
    if (platform::parseReal(w) || formulaPiece(w)) return true;
    std::string_view rest(w);
    for (bool cut = true; cut && !rest.empty();) {
        cut = false;
        for (const std::string_view dash : {"-", "=", "_", "－", "―", "─"})
            if (rest.substr(0, dash.size()) == dash) {
                rest.remove_prefix(dash.size());
                cut = true;
            }
    }
    return rest.empty();
}

// The heading words over [from, to) in the lines [0, lines) of an instance.
std::string headingIn(const FormInstance& instance, int lines, int from, int to) {
    std::vector<std::string> words;
    for (int l = 0; l < lines; ++l)
        for (const std::string& w : wordsOver(printedCells(*instance.form, l, &instance.contents), from, to))
            if (!noHeading(w)) words.push_back(w);
    return joinedWords(words);
}

// Records the fields "{NN___}" of one line and blanks them; a silent place "{NN-}" is
// recorded and taken out of the line.
void takeFields(std::string& line, int lineIndex, std::vector<FormField>& fields) {
    for (std::size_t i = 0; i + 3 < line.size(); ++i) {
        if (line[i] != '{' || !digit(line[i + 1]) || !digit(line[i + 2])) continue;
        if (i + 4 < line.size() && line[i + 3] == '-' && line[i + 4] == '}') {
            FormField f;
            f.number = (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
            f.line = lineIndex;
            f.column = pageTextWidth(std::string_view(line).substr(0, i));
            f.silent = true;
            fields.push_back(f);
            line.erase(i, 5);
            --i;
            continue;
        }
        std::size_t j = i + 3;
        while (j < line.size() && line[j] == '_') ++j;
        if (j >= line.size() || line[j] != '}') continue;
        FormField f;
        f.number = (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
        f.line = lineIndex;
        f.column = pageTextWidth(std::string_view(line).substr(0, i));
        f.width = static_cast<int>(j - i + 1);
        fields.push_back(f);
        line.replace(i, j - i + 1, j - i + 1, ' ');
        i = j;
    }
}

}  // namespace

int pageTextWidth(std::string_view utf8) { return figure_geometry::cellCount(pageTextCells(utf8)); }

std::string fieldCaption(const FormInstance& instance, int number, const std::vector<FormInstance>& before) {
    if (!instance.form || !instance.form->withFields) return {};
    const Form& form = *instance.form;
    const FormField* field = nullptr;
    for (const FormField& f : form.fields)
        if (f.number == number && !f.silent) {
            field = &f;
            break;
        }
    if (!field) return {};
    // The field of its line that stands nearest before it.
    const FormField* previous = nullptr;
    for (const FormField& f : form.fields) {
        if (f.line != field->line || f.silent || f.column >= field->column) continue;
        if (!previous || f.column > previous->column) previous = &f;
    }
    const std::vector<std::string> own = printedCells(form, field->line, nullptr);
    std::vector<std::string> local = wordsOver(own, previous ? previous->column + previous->width : 0, field->column);
    if (previous && !local.empty() && local.front().front() == '(') local.erase(local.begin());
    if (!local.empty()) return joinedWords(local);

    const int from = field->column, to = field->column + std::max(field->width, 1);
    std::string heading = headingIn(instance, field->line, from, to);
    for (auto it = before.begin(); heading.empty() && it != before.end(); ++it)
        if (it->form && it->form->withFields)
            heading = headingIn(*it, static_cast<int>(it->form->lines.size()), from, to);
    std::vector<std::string> label;
    for (const std::string& w : wordsOver(printedCells(form, field->line, &instance.contents), 0, field->column))
        if (!noHeading(w)) label.push_back(w);
    if (label.empty()) return heading;
    return heading.empty() ? joinedWords(label) : joinedWords(label) + " " + heading;
}

std::string textBeforeField(const FormInstance& instance, int number) {
    if (!instance.form || !instance.form->withFields) return {};
    for (const FormField& f : instance.form->fields) {
        if (f.number != number || f.silent) continue;
        const std::vector<std::string> cells = printedCells(*instance.form, f.line, &instance.contents);
        std::string text;
        for (int c = 0; c < f.column && c < static_cast<int>(cells.size()); ++c) text += cells[static_cast<std::size_t>(c)];
        return text;
    }
    return {};
}

std::vector<std::string> linesAboveField(const FormInstance& instance, int number) {
    std::vector<std::string> lines;
    if (!instance.form || !instance.form->withFields) return lines;
    for (const FormField& f : instance.form->fields) {
        if (f.number != number || f.silent) continue;
        for (int l = f.line - 1; l >= 0; --l) {
            std::string text;
            for (const std::string& cell : printedCells(*instance.form, l, &instance.contents)) text += cell;
            lines.push_back(std::move(text));
        }
        break;
    }
    return lines;
}

std::vector<const FormField*> Form::fieldsOf(int number) const {
    std::vector<const FormField*> out;
    for (const FormField& f : fields)
        if (f.number == number) out.push_back(&f);
    return out;
}

std::optional<Form> builtInForm(const std::string& name) {
    const std::string u = upper(name);
    for (int n = 1; n <= 7; ++n) {
        const std::string k = std::to_string(n) + "行";
        const bool plain = u == k + ".PFM";
        if (plain || (n <= 2 && u == k + "Z.PFM")) {
            // n blank lines; the "Z" forms fill their last line.
            Form f;
            f.name = name;
            f.lines.assign(static_cast<std::size_t>(n), std::string());
            f.firstContentLine = plain ? 0 : n - 1;
            return f;
        }
    }
    return std::nullopt;
}

bool parseFormFile(const std::vector<std::string>& lines, const std::string& name, Form& form, std::string& why) {
    form = Form{};
    form.name = name;
    if (lines.size() < 2) {
        why = "行数の行がありません";
        return false;
    }
    std::string count = lines[1];
    while (!count.empty() && (count.back() == ' ' || count.back() == '\t')) count.pop_back();
    const std::string mark = kFieldFormMark;
    if (count.size() > mark.size() && count.compare(count.size() - mark.size(), mark.size(), mark) == 0 &&
        count[count.size() - mark.size() - 1] == ' ') {
        form.withFields = true;
        count.resize(count.size() - mark.size());
        while (!count.empty() && count.back() == ' ') count.pop_back();
    }
    std::size_t i = 0;
    while (i < count.size() && count[i] == ' ') ++i;
    long n = 0;
    bool number = i < count.size();
    for (; number && i < count.size(); ++i) {
        number = count[i] >= '0' && count[i] <= '9' && n <= kMaxFormLines;
        if (number) n = n * 10 + (count[i] - '0');
    }
    // A damaged form still prints every line it holds, so that nothing of it is lost.
    const long held = static_cast<long>(lines.size()) - 2;
    if (!number || n > kMaxFormLines) {
        why = "行数が読めません";
        form.lines.assign(lines.begin() + 2, lines.end());
        return false;
    }
    if (held < n) {
        why = "行数 " + std::to_string(n) + " に対して " + std::to_string(held) + " 行しかありません";
        form.lines.assign(lines.begin() + 2, lines.end());
        return false;
    }
    form.lines.assign(lines.begin() + 2, lines.begin() + 2 + n);
    if (form.withFields)
        for (std::size_t k = 0; k < form.lines.size(); ++k) takeFields(form.lines[k], static_cast<int>(k), form.fields);
    return true;
}

const Form* FormLibrary::find(const std::string& name, std::vector<std::string>& notes) {
    const std::string key = upper(name);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::optional<Form> form = builtInForm(name);
        if (!form) {
            std::optional<fs::path> path = platform::findFileNoCase(folder_, name);
            for (std::size_t k = 0; !path && k < further_.size(); ++k)
                path = platform::findFileNoCase(further_[k], name);
            if (path) {
                auto lines = platform::readTextLines(*path);
                Form f;
                f.name = name;
                std::string why = "読み込めません";
                if (!lines || !parseFormFile(*lines, name, f, why)) notes.push_back("フォーム " + name + ": " + why);
                if (lines) form = std::move(f);
            } else {
                missing_.push_back(name);
            }
        }
        it = cache_.emplace(key, std::move(form)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace page_forms
