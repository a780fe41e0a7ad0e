/*
 * Supplies page forms by name, from a built-in set or from form files. FormLibrary::find() asks
 * its cache first, then builtInForm(), and last looks for a file in its folder, whose lines
 * parseFormFile() checks against the stated count. The outcome, a miss included, is cached under
 * the upper-cased name, so a later call neither reads the file nor adds its note again.
 */
#include "viewer/forms.h"

#include <cctype>

#include "platform/files.h"
#include "platform/textfile.h"

namespace viewer {

namespace {

std::string upper(const std::string& s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Form files have at most this many lines; a larger count is a damaged count.
constexpr long kMaxFormLines = 100000;

}  // namespace

std::optional<Form> builtInForm(const std::string& name) {
    const std::string u = upper(name);
    for (int n = 1; n <= 7; ++n) {
        const std::string k = std::to_string(n) + "行";
        if (u == k + ".PFM") return Form{name, std::vector<std::string>(static_cast<std::size_t>(n)), 0};
        // Z forms exist for 1 and 2 lines only, and their content starts on the last line:
        // "2行Z.PFM" gives two empty lines and firstContentLine 1.
        if (n <= 2 && u == k + "Z.PFM") return Form{name, std::vector<std::string>(static_cast<std::size_t>(n)), n - 1};
    }
    return std::nullopt;
}

bool parseFormFile(const std::vector<std::string>& lines, const std::string& name, Form& form, std::string& why) {
    form = Form{name, {}, 0};
    if (lines.size() < 2) {
        why = "行数の行がありません";
        return false;
    }
    std::string count = lines[1];
    while (!count.empty() && (count.back() == ' ' || count.back() == '\t')) count.pop_back();
    std::size_t i = 0;
    while (i < count.size() && count[i] == ' ') ++i;
    long n = 0;
    bool number = i < count.size();
    for (; number && i < count.size(); ++i) {
        // The limit is tested before each multiplication, so n never passes 1000009 and a long
        // count cannot overflow: 99999 may still become 999999, and the next digit then ends the
        // loop.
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
    return true;
}

const Form* FormLibrary::find(const std::string& name, std::vector<std::string>& notes) {
    const std::string key = upper(name);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::optional<Form> form = builtInForm(name);
        if (!form) {
            if (auto path = platform::findFileNoCase(folder_, name)) {
                auto lines = platform::readTextLines(*path);
                Form f{name, {}, 0};
                // Stands when the file cannot be read, since parseFormFile() is then not called.
                std::string why = "読み込めません";
                if (!lines || !parseFormFile(*lines, name, f, why)) notes.push_back("フォーム " + name + ": " + why);
                // A damaged form is kept with the lines it holds; an unreadable file is cached as
                // a miss.
                if (lines) form = std::move(f);
            }
        }
        it = cache_.emplace(key, std::move(form)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace viewer
