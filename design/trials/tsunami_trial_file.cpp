#include "design/trials/tsunami_trial_file.h"

#include "design/model/fixedtext.h"
#include "design/trials/trial_state.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace design {

namespace fs = std::filesystem;

// Only the slots a file can fill are reset. Version, check-point count, date, time and
// reportRankCount keep their values.
void clearTrialResults(TsunamiTrialData& data) {
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < kTrialCheckPointsRead; ++k)
            for (int c = 0; c < 2; ++c) data.list(d, k, c) = TrialRankList{};
        data.bottom[static_cast<std::size_t>(d)] = TrialBottomReactionList{};
    }
}

namespace {

// The items of the file after its first line: commas and line ends both end an item; a
// line without any text gives none.
class Items {
public:
    explicit Items(const std::vector<std::string>& lines) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.empty()) continue;
            for (std::string& item : commaItems(l)) items_.push_back(std::move(item));
        }
    }
    // The next item as a number (0 when it is none); nullopt at the end of the file.
    std::optional<double> real() {
        if (next_ >= items_.size()) return std::nullopt;
        return platform::leadingNumber(items_[next_++]);
    }
    // Gives nullopt at the end of the items and also when roundToInt16 yields no value, so callers
    // treat both as damage. The item is consumed either way.
    std::optional<int16_t> whole() {
        const std::optional<double> v = real();
        if (!v) return std::nullopt;
        return platform::roundToInt16(*v);
    }

private:
    std::vector<std::string> items_;
    std::size_t next_ = 0;
};

bool readStep(Items& in, TrialStepConditions& s, int version, bool withConditions) {
    // The declarators are evaluated left to right, which keeps time, front and back level in file
    // order; function arguments would not guarantee that.
    std::optional<double> t = in.real(), f = in.real(), b = in.real();
    if (!t || !f || !b) return false;
    s.time = *t;
    s.frontLevel = *f;
    s.backLevel = *b;
    if (!withConditions) return true;
    const std::optional<int16_t> o = in.whole(), fm = in.whole();
    if (!o || !fm) return false;
    s.overflow = *o;
    s.formula = *fm;
    for (double* v : {&s.ai, &s.etaFront, &s.etaRear, &s.alphaFront, &s.alphaRear}) {
        const std::optional<double> x = in.real();
        if (!x) return false;
        *v = *x;
    }
    // Before version 4 a row ends here, and alpha and lambda keep their initial 0.
    if (version < 4) return true;
    for (double* v : {&s.alpha, &s.lambda}) {
        const std::optional<double> x = in.real();
        if (!x) return false;
        *v = *x;
    }
    return true;
}

// A row count within the lists' rows.
std::optional<int16_t> rowCount(Items& in) {
    const std::optional<int16_t> n = in.whole();
    if (!n || *n < 0 || *n > kTrialRankRowsRead) return std::nullopt;
    return n;
}

// Each list is a count followed by that many rows, so a count of 0 is followed directly by the
// next count. A rank row takes 5 items in versions 0 and 1, 12 in versions 2 and 3, and 14 in
// version 4.
bool readLists(Items& in, TsunamiTrialData& data, int version) {
    for (int d = 0; d < 2; ++d)
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < data.checkPointCount; ++k) {
                // The file runs through the check points inside each check, while list() takes the
                // check point before the check. With 3 check points the sixth list has d 0, c 1, k
                // 2: push overturning of the third point.
                TrialRankList& l = data.list(d, k, c);
                const std::optional<int16_t> n = rowCount(in);
                if (!n) return false;
                l.count = *n;
                for (int r = 0; r < l.count; ++r) {
                    TrialRankRow& row = l.rows[static_cast<std::size_t>(r)];
                    const std::optional<double> v = in.real(), vb = in.real();
                    if (!v || !vb) return false;
                    row.value = *v;
                    row.valueWithBackfill = *vb;
                    if (!readStep(in, row.step, version, version >= 2)) return false;
                }
            }
    // Items left over after the last list are ignored, here as well as after the bottom reactions.
    if (version < 3) return true;
    for (int d = 0; d < 2; ++d) {
        TrialBottomReactionList& l = data.bottom[static_cast<std::size_t>(d)];
        const std::optional<int16_t> n = rowCount(in);
        if (!n) return false;
        l.count = *n;
        for (int r = 0; r < l.count; ++r) {
            TrialBottomReactionRow& row = l.rows[static_cast<std::size_t>(r)];
            for (double* v : {&row.p1, &row.p2, &row.b}) {
                const std::optional<double> x = in.real();
                if (!x) return false;
                *v = *x;
            }
            if (!readStep(in, row.step, version, true)) return false;
        }
    }
    return true;
}

}  // namespace

TrialFileStatus parseTrialResults(std::string_view text, TsunamiTrialData& data) {
    const std::vector<std::string> lines = platform::splitLines(text);
    const std::string first = lines.empty() ? std::string() : lines.front();
    TsunamiTrialData read;
    Items in(lines);
    int version = 0;
    if (first == "#0001" || first == "#0002" || first == "#0003" || first == "#0004") {
        version = first.back() - '0';
        for (auto* part : {&read.runDate, &read.runTime})
            for (int16_t& v : *part) {
                const std::optional<int16_t> x = in.whole();
                if (!x) return data = TsunamiTrialData{}, TrialFileStatus::Damaged;
                v = *x;
            }
        const std::optional<int16_t> n = in.whole();
        if (!n) return data = TsunamiTrialData{}, TrialFileStatus::Damaged;
        read.checkPointCount = *n;
    } else {
        const std::optional<int16_t> n = platform::roundToInt16(platform::leadingNumber(first));
        read.checkPointCount = n ? *n : int16_t{-1};
    }
    // The count must be checked before readLists runs, because list() indexes its arrays without a
    // bounds check.
    if (read.checkPointCount < 0 || read.checkPointCount > kTrialCheckPointsRead || !readLists(in, read, version)) {
        data = TsunamiTrialData{};
        return TrialFileStatus::Damaged;
    }
    read.version = static_cast<int16_t>(version);
    // The rank count comes from the report command, not from the file, so it is carried over a
    // successful read.
    read.reportRankCount = data.reportRankCount;
    data = read;
    return TrialFileStatus::Ok;
}

// Missing returns before `data` is touched, so earlier results stay in it; a file that exists but
// cannot be read empties it.
TrialFileStatus readTrialResultsFile(const std::string& stem, TsunamiTrialData& data) {
    const fs::path path = platform::resolvePathNoCase(fs::path(stem + "_TURES.CSV"));
    if (!platform::regularFileNoCase(path)) return TrialFileStatus::Missing;
    const std::optional<std::string> bytes = platform::readFileBytes(path);
    if (!bytes) {
        data = TsunamiTrialData{};
        return TrialFileStatus::Damaged;
    }
    return parseTrialResults(*bytes, data);
}

}  // namespace design
