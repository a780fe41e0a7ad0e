// The dimension trial's settings, element sets and element file.
#include "design/trials/trial_state.h"

#include "design/model/fixedtext.h"
#include "design/model/block_outline.h"
#include "platform/files.h"
#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace design {

namespace fs = std::filesystem;

// Holds what a dimension trial is set up with: the pitch in whole millimetres, the table of
// elements to move per check point, and the text file that stores both. trialElementFileLines
// writes a flat run of counts and items, which parseTrialElementFile reads back in the same order,
// so a change to one needs the same change in the other. The parser leaves hasElements at 0;
// validateTrialElements sets it and has to run before the flag is relied on. The remaining
// functions prepare the data set for display: rectangles turned into shapes, case labels, view
// extents and number texts.
std::optional<TrialPitch> trialPitchOf(double metres) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused
    // together with values beyond the limit.
    if (!(std::fabs(metres) <= kTrialPitchMaxMetres)) return std::nullopt;
    // Zero is a valid pitch and is answered here, because further down a result of 0 mm means that
    // the value was too small.
    if (metres == 0) return TrialPitch{};
    // The value as written (its shortest text, never with an exponent), rounded at its fourth
    // decimal, so that a typed 0.0015 is a tie of its decimals, whatever its binary value.
    const std::string text = platform::formatRealShortest(std::fabs(metres));
    const std::size_t point = text.find('.');
    long long millimetres = 0;
    // Reads the digits before the point. Had that part no digits, from_chars would leave the 0 set
    // above.
    std::from_chars(text.data(), text.data() + (point == std::string::npos ? text.size() : point), millimetres);
    std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Pads with zeros or cuts off, so that exactly four decimals remain: 0.1 gives 1000, and
    // 0.12345 gives 1234.
    decimals.resize(4, '0');
    for (int i = 0; i < 3; ++i) millimetres = millimetres * 10 + (decimals[static_cast<std::size_t>(i)] - '0');
    // The fourth decimal decides the rounding: 0.0015 gives 001 and then 5, so 1 becomes 2. The
    // sign is put back later, so -0.0015 becomes -2, away from zero.
    if (decimals[3] >= '5') ++millimetres;
    // A value other than zero that rounds to nothing, such as 0.0004, is refused instead of being
    // taken as a pitch of 0.
    if (millimetres == 0) return std::nullopt;
    return TrialPitch{metres < 0 ? -millimetres : millimetres};
}

// Clears the block kinds, vertex flags and marks of one set. A check point out of range is
// ignored.
void resetTrialElements(TrialElementTable& table, int checkPoint) {
    if (checkPoint < 0 || checkPoint >= kTrialSets) return;
    TrialElementSet& s = table.sets[static_cast<std::size_t>(checkPoint)];
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        s.blockElementKind[slot] = kNoElement;
        for (auto& v : s.pointMoveFlags) v[slot] = 0;
    }
    for (int k = 0; k < kTrialSetsUsed; ++k)
        s.moveCheckPoint[k] = s.moveFrontToe[k] = s.moveRearToe[k] = s.moveNegativeCheckPoint[k] = 0;
    s.hasElements = 0;
}

void resetAllTrialElements(TrialElementTable& table) {
    for (int p = 0; p < kTrialSetsUsed; ++p) resetTrialElements(table, p);
}

// Works out hasElements anew from the block kinds; the move marks of a set do not count as
// elements. It also changes the table, dropping a points-moved kind whose slot has no flagged
// vertex, since nothing would move there. Returns whether at least one set has elements.
bool validateTrialElements(TrialElementTable& table) {
    bool any = false;
    for (int p = 0; p < kTrialSetsUsed; ++p) {
        TrialElementSet& s = table.sets[static_cast<std::size_t>(p)];
        s.hasElements = 0;
        for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
            int16_t& kind = s.blockElementKind[slot];
            if (kind == kBlockMoved || kind == kMembersDeformed) {
                s.hasElements = 1;
            } else if (kind == kPointsMoved) {
                bool flagged = false;
                // The flags are stored per vertex and then per slot, so all vertices are gone
                // through for the one slot.
                for (const auto& v : s.pointMoveFlags) flagged = flagged || v[slot] == 1;
                if (flagged)
                    s.hasElements = 1;
                else
                    kind = kNoElement;
            }
        }
        any = any || s.hasElements == 1;
    }
    return any;
}

// ---- The element file ---------------------------------------------------------------

fs::path trialElementFilePath(const std::string& stem) { return platform::resolvePathNoCase(fs::path(stem + ".SPT")); }

namespace {

// The shortest text that reads back to the same real.
std::string shortestReal(double v) {
    // The shortest text of a double has at most 24 characters, so the buffer cannot run out and
    // the error code needs no test.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

std::vector<std::string> trialElementFileLines(const TrialSettings& settings, const TrialElementTable& table,
                                               int checkPointCount) {
    // A negative count writes no groups, and one too large stops at the sets in use.
    const int n = std::max(0, std::min(checkPointCount, kTrialSetsUsed));
    std::vector<std::string> out{std::to_string(settings.trialMethod), std::to_string(settings.trialCount),
                                 shortestReal(settings.trialPitch), std::to_string(settings.stopWhenPassed),
                                 std::to_string(n)};
    for (int p = 0; p < n; ++p) {
        const TrialElementSet& s = table.sets[static_cast<std::size_t>(p)];
        out.push_back(std::to_string(p));
        // Collected first because the number of block lines has to stand before them; the marks
        // below are handled likewise.
        std::vector<std::string> blocks;
        for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
            const int kind = s.blockElementKind[slot];
            // Slots without an element have a negative kind and are left out, so a reader must
            // start from a reset table.
            if (kind < 0) continue;
            std::string line = std::to_string(slot) + "," + std::to_string(kind);
            if (kind == kPointsMoved) {
                std::string vertices;
                int v = 0;
                for (int h = 0; h < kTrialVertices; ++h)
                    if (s.pointMoveFlags[static_cast<std::size_t>(h)][slot] == 1) {
                        vertices += std::to_string(h) + ",";
                        ++v;
                    }
                // Every item of a vertex line is followed by a comma.
                line += "," + std::to_string(v) + "," + vertices;
            }
            blocks.push_back(line);
        }
        out.push_back(std::to_string(blocks.size()));
        out.insert(out.end(), blocks.begin(), blocks.end());
        std::vector<std::string> marks;
        for (int k = 0; k < kTrialSetsUsed; ++k) {
            const int a = s.moveCheckPoint[k], b = s.moveFrontToe[k], c = s.moveRearToe[k],
                      d = s.moveNegativeCheckPoint[k];
            // A check point with all four marks at 0 is not written, which reads back the same
            // because the reset sets them to 0.
            if (a == 0 && b == 0 && c == 0 && d == 0) continue;
            marks.push_back(std::to_string(k) + "," + std::to_string(a) + "," + std::to_string(b) + "," +
                            std::to_string(c) + "," + std::to_string(d));
        }
        out.push_back(std::to_string(marks.size()));
        out.insert(out.end(), marks.begin(), marks.end());
    }
    return out;
}

namespace {

// The items of the file in order, each with its line; a line's items are what its commas
// separate, so that a line ending with a comma ends with an empty item.
class ItemStream {
public:
    explicit ItemStream(const std::vector<std::string>& lines) {
        // Blank lines at the end are dropped, so they do not count as items too many. A blank line
        // further up still gives an item and fails as a number.
        std::size_t last = lines.size();
        while (last > 0 && platform::trimAscii(lines[last - 1]).empty()) --last;
        // Line numbers are kept from 1, as the message to the user shows them. Once split, line
        // breaks no longer matter to the reading.
        for (std::size_t i = 0; i < last; ++i)
            for (std::string& item : commaItems(lines[i])) items_.push_back({std::move(item), static_cast<int>(i) + 1});
    }
    // The next item as a whole number within lo..hi.
    std::optional<int> integer(int lo, int hi) {
        if (at_ >= items_.size()) return fail();
        const auto v = platform::parseInt(items_[at_].text);
        if (!v || *v < lo || *v > hi) return fail();
        // Moves on only after success, so a refused item stays current and its line is the one
        // reported.
        ++at_;
        return static_cast<int>(*v);
    }
    std::optional<double> real() {
        if (at_ >= items_.size()) return fail();
        const auto v = platform::parseReal(items_[at_].text);
        // Infinity and NaN are refused even where the text can be read as such.
        if (!v || !std::isfinite(*v)) {
            failLine_ = items_[at_].line;
            return {};
        }
        ++at_;
        return v;
    }
    bool empty() {
        if (at_ >= items_.size() || !platform::trimAscii(items_[at_].text).empty()) {
            fail();
            return false;
        }
        ++at_;
        return true;
    }
    bool atEnd() const { return at_ >= items_.size(); }
    int failLine() const {
        // A recorded failure takes precedence over the current position.
        if (failLine_ > 0) return failLine_;
        return at_ < items_.size() ? items_[at_].line : (items_.empty() ? 1 : items_.back().line + 1);
    }

private:
    std::nullopt_t fail() {
        failLine_ = at_ < items_.size() ? items_[at_].line : (items_.empty() ? 1 : items_.back().line + 1);
        return std::nullopt;
    }
    struct Item {
        std::string text;
        int line;
    };
    std::vector<Item> items_;
    std::size_t at_ = 0;
    int failLine_ = 0;
};

}  // namespace

// Reads the items strictly in the order in which trialElementFileLines writes them, each within a
// range that keeps the later casts and array indices valid. The first item that does not fit ends
// the reading.
TrialElementFileRead parseTrialElementFile(const std::vector<std::string>& lines) {
    TrialElementFileRead r;
    // The file lists only slots that have an element, so the others must stand at kNoElement
    // beforehand.
    resetAllTrialElements(r.table);
    ItemStream in(lines);
    auto damaged = [&] {
        // Builds a new result instead of returning r, so nothing read up to the fault reaches the
        // caller, only the status, the line and a reset table.
        TrialElementFileRead d;
        d.status = TrialElementFileRead::Damaged;
        d.line = in.failLine();
        resetAllTrialElements(d.table);
        return d;
    };
    const auto method = in.integer(platform::kInt16Lowest, platform::kInt16Highest);
    if (!method) return damaged();
    const auto count = in.integer(0, platform::kInt16Highest);
    if (!count) return damaged();
    const auto pitch = in.real();
    if (!pitch) return damaged();
    const auto stop = in.integer(platform::kInt16Lowest, platform::kInt16Highest);
    if (!stop) return damaged();
    // A pitch of more decimals is held to millimetres as the box would hold it; one that the
    // trial refuses stays as written, so that the box shows it and the trial says why.
    const auto held = trialPitchOf(*pitch);
    // A pitch of 0.0015 is held as 0.002, while 0.0004, which trialPitchOf refuses, is kept as it
    // is.
    r.settings = {static_cast<int16_t>(*method), static_cast<int16_t>(*count), held ? held->metres() : *pitch,
                  static_cast<int16_t>(*stop)};
    const auto groups = in.integer(0, kTrialSetsUsed);
    if (!groups) return damaged();
    for (int g = 0; g < *groups; ++g) {
        const auto p = in.integer(0, kTrialSetsUsed - 1);
        if (!p) return damaged();
        // Block elements go to the set numbered in the file. In a file from trialElementFileLines
        // this number equals the group's position, so blocks and marks meet in one set.
        TrialElementSet& blocksTo = r.table.sets[static_cast<std::size_t>(*p)];
        const auto m = in.integer(0, kTrialSlotsUsed);
        if (!m) return damaged();
        for (int e = 0; e < *m; ++e) {
            const auto slot = in.integer(0, kTrialSlotsUsed - 1);
            if (!slot) return damaged();
            const auto kind = in.integer(kPointsMoved, kMembersDeformed);
            if (!kind) return damaged();
            // If a slot is listed twice, the later kind stays, while the vertex flags of both
            // entries add up.
            blocksTo.blockElementKind[*slot] = static_cast<int16_t>(*kind);
            if (*kind != kPointsMoved) continue;
            const auto v = in.integer(0, kTrialVertices);
            if (!v) return damaged();
            for (int i = 0; i < *v; ++i) {
                const auto h = in.integer(0, kTrialVertices - 1);
                if (!h) return damaged();
                blocksTo.pointMoveFlags[static_cast<std::size_t>(*h)][*slot] = 1;
            }
            // Takes the empty item behind the comma that closes a vertex line; without this step
            // it would be read as the next number and fail.
            if (!in.empty()) return damaged();
        }
        // The marks belong to the set of the group's position.
        TrialElementSet& marksTo = r.table.sets[static_cast<std::size_t>(g)];
        const auto t = in.integer(0, kTrialSetsUsed);
        if (!t) return damaged();
        for (int e = 0; e < *t; ++e) {
            const auto k = in.integer(0, kTrialSetsUsed - 1);
            if (!k) return damaged();
            // The order must match the four marks in the writer: check point, front toe, rear toe,
            // negative check point.
            int16_t* flags[4] = {&marksTo.moveCheckPoint[*k], &marksTo.moveFrontToe[*k], &marksTo.moveRearToe[*k],
                                 &marksTo.moveNegativeCheckPoint[*k]};
            for (int16_t* f : flags) {
                const auto v = in.integer(0, 1);
                if (!v) return damaged();
                *f = static_cast<int16_t>(*v);
            }
        }
    }
    if (!in.atEnd()) {
        // No number lies within 1..0, so this call fails for whatever item is left, which is all
        // that is wanted of it.
        in.integer(1, 0);  // marks the line of the first item too many
        return damaged();
    }
    return r;
}

std::string trialElementFileMessage(const fs::path& path, int line) {
    return "寸法トライアル要素ファイルが正しく読めません。(" + std::to_string(line) +
           "行目)\n要素定義は読み込まずに開きます。\n [" + path.string() + "]";
}

// ---- What the window takes from the data set -----------------------------------------

void convertRectanglesToShapes(DataSet& ds) {
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        // A converted block has the type kBlockArbitrary, so a second call passes over it.
        if (b.blockType != kBlockRectangle) continue;
        // Has to come before the corners are copied, as it computes them from the rectangle's
        // data.
        buildBlockOutline(ds, slot);  // the corners from the placement and the size
        PolygonBlockPart& p = b.polygon;
        for (int j = 0; j < 4; ++j) {
            // The outline corners are absolute and the vertices of a shape relative to its
            // placement, so the placement is taken off: a corner at 12.5 with placement 10 becomes
            // 2.5. computeTrialViewExtents adds it again.
            p.vertexX[j] = p.vertexX[kRectangleCornerFirst + j] - p.placementX;
            p.vertexY[j] = p.vertexY[kRectangleCornerFirst + j] - p.placementY;
        }
        p.vertexCount = 4;
        b.blockType = kBlockArbitrary;
    }
}

std::array<std::string, kTrialCases> trialCaseLabels(const DataSet& ds) {
    static const char* const kCase[6] = {" 波圧時 波の山", " 波圧時 波の谷", " 地震時 港外側",
                                         " 地震時 港内側", " 津波時 押し波", " 津波時 引き波"};
    std::array<std::string, kTrialCases> out;
    // Load case 9 takes tide name 9 / 6 = 1 and case text 9 % 6 = 3. The texts begin with a space,
    // which parts them from the tide name.
    for (int k = 0; k < kTrialCases; ++k) out[k] = ds.tideLevels.names[static_cast<std::size_t>(k / 6)] + kCase[k % 6];
    return out;
}

TrialViewExtents computeTrialViewExtents(const DataSet& ds) {
    // The start values lie the wrong way round, so the first point taken replaces all four; one
    // that is still there afterwards shows that no point was found.
    double minX = 9999.9, minY = 9999.9, maxX = -9999.9, maxY = -9999.9;
    auto take = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        // Rectangles fall under the default and add nothing, so convertRectanglesToShapes has to
        // run first if they are to count.
        switch (b.blockType) {
        case kBlockArbitrary: {
            const PolygonBlockPart& p = b.polygon;
            const int n = std::min<int>(p.vertexCount, kPolygonVertexMax);
            for (int j = 0; j < n; ++j)
                if (p.vertexX[j] != kUnsetCoordinate && p.vertexY[j] != kUnsetCoordinate)
                    take(p.placementX + p.vertexX[j], p.placementY + p.vertexY[j]);
            break;
        }
        case kBlockCaisson:
        case kBlockCellular: {
            const CaissonBlockPart& c = b.caisson;
            const int n = std::min<int>(c.outerOutlineCount, static_cast<int>(kOutlinePointCapacity));
            // These outline points are taken as they stand, without a placement, unlike the
            // vertices of a shape.
            for (int j = 0; j < n; ++j) take(c.outlineX[j], c.outlineY[j]);
            break;
        }
        case kBlockUpright:
            for (int j = 0; j < 4; ++j) take(b.upright.outlineX[j], b.upright.outlineY[j]);
            break;
        case kBlockLayered:
            for (int j = 0; j < 4; ++j) take(b.layered.outlineX[j], b.layered.outlineY[j]);
            break;
        default: break;
        }
    }
    // Filled before the fallbacks and margins, so the plain extents in e keep the start values
    // when there is no outline, while the view values get usable numbers.
    TrialViewExtents e{minX, maxX, minY, maxY};
    // Without points the view starts from 0 to 10 in both directions.
    if (minX == 9999.9) minX = 0;
    if (minY == 9999.9) minY = 0;
    if (maxX == -9999.9) maxX = 10;
    if (maxY == -9999.9) maxY = 10;
    auto margins = [](double& least, double& greatest) {
        const double span = greatest - least;
        if (span >= 10) {
            // The upper margin is added first, and the lower one is 0.15 of the span so enlarged.
            // For 0 to 20 the upper end becomes 23 and the lower one 0 - 0.15 * 23 = -3.45.
            greatest += 0.15 * span;
            least -= 0.15 * (greatest - least);
        } else {
            // Small spans get a fixed margin of 1, so even a single point leaves a view 2 wide.
            greatest += 1;
            least -= 1;
        }
    };
    margins(minX, maxX);
    margins(minY, maxY);
    e.viewMinX = minX;
    e.viewMaxX = maxX;
    e.viewMinY = minY;
    e.viewMaxY = maxY;
    return e;
}

std::string trialPitchText(double pitch) {
    std::string t = platform::formatRealGeneral(pitch);
    // Whole numbers get a decimal, so 1 becomes 1.0. A text with a point or an exponent stays as
    // it is, because .0 after an exponent would not be a number.
    if (t.find_first_of(".E") == std::string::npos) t += ".0";
    return t;
}

std::string checkPointLetter(int checkPoint) { return std::string(1, static_cast<char>('a' + checkPoint)); }

std::string trialPointText(double x, double level) {
    // Each number is set to a width of 7 with three decimals, so 1.5 is padded with two spaces and
    // -16.000 just fills the field.
    return "(" + formatNumberFixed(x, 7, 3, 0, 0) + "," + formatNumberFixed(level, 7, 3, 0, 0) + ")";
}

}  // namespace design
