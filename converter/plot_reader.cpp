/*
 * Converts one plot file into one DXF drawing by reading the file several times. A counting pass
 * checks the order of the records, finds the scale and adds up the handles; then the header, the
 * tables with the dimension blocks, and the entities are written in turn. The passes share the
 * state st_, whose counts size its tables and bound the later loops. The handle seed stands in the
 * header, ahead of the entities, so counting and writing must read a record with the same fields
 * and stop at the same place.
 */
#include "converter/plot_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "converter/dxf_dimensions.h"
#include "converter/dxf_entities.h"
#include "converter/dxf_text.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace converter {

namespace {

// A box's text and, on a line of its own, the reason the system gave (when there is one).
std::string withReason(std::string text, const std::string& reason) {
    if (!reason.empty()) text += "\n" + reason;
    return text;
}

// A split record with the readers of its fields.
class RecordFields {
public:
    // The fields are copied, but the transform is held by reference and must outlive this object.
    RecordFields(std::string_view line, int count, const DrawingTransform& t)
        : f_(splitPlotFields(line, count)), t_(t) {}
    // A long can be wider than an int, so the value is held at the ends of the int range:
    // 3000000000 gives 2147483647 instead of wrapping to a negative number.
    int i(int k) const {
        const long v = platform::atoiC(raw(k));
        return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
    }
    // The plain number, for angles and ratios; sizes go through len() and coordinates through
    // pt(), which apply the drawing's transform.
    double r(int k) const { return platform::atofC(raw(k)); }
    double len(int k) const { return t_.length(r(k)); }
    Point pt(int k) const { return t_.point(r(k), r(k + 1)); }
    std::string text(int k) const { return platform::cp932ToUtf8(raw(k)); }
    // Drawing records carry their style in fields 1 to 4 and their own data from field 5 on.
    EntityStyle style() const { return {i(1), i(2), i(3), i(4)}; }
private:
    // A field number outside the record reads as empty text instead of reaching past the list.
    std::string_view raw(int k) const {
        return k >= 0 && static_cast<std::size_t>(k) < f_.size() ? std::string_view(f_[k])
                                                                   : std::string_view();
    }
    std::vector<std::string> f_;
    const DrawingTransform& t_;
};

// The int arguments are field numbers, not values.
DimensionText readText(const RecordFields& f, int height, int pitch, int gap, int angle, int text) {
    return {f.len(height), f.len(pitch), f.len(gap), f.r(angle), f.text(text)};
}

LinearDimension readLinear(const RecordFields& f) {
    LinearDimension d;
    d.style = f.style();
    // Five points in fields 5 to 14: point k has x in 5 + 2k and y right after it, so P4 is in 13
    // and 14.
    for (int k = 0; k < 5; ++k) d.p[k] = f.pt(5 + 2 * k);
    d.e1 = f.len(15);
    d.e2 = f.len(16);
    d.f1 = f.len(17);
    d.f2 = f.len(18);
    d.g1 = f.len(19);
    d.g2 = f.len(20);
    d.lineFlag = f.i(21);
    d.ext1 = f.i(22);
    d.ext2 = f.i(23);
    // The fields of the two arrows are interleaved: both types, then both sizes, then both modes.
    // The first arrow therefore takes 24, 26 and 28, and the second 25, 27 and 29.
    d.arrow1 = {f.i(24), f.len(26), f.i(28)};
    d.arrow2 = {f.i(25), f.len(27), f.i(29)};
    d.decimals = f.i(31);
    // The text is the last of the 38 fields and so may hold commas; callers must split with
    // exactly that count.
    d.text = readText(f, 33, 34, 35, 36, 37);
    return d;
}

AngularDimension readAngular(const RecordFields& f) {
    AngularDimension d;
    d.style = f.style();
    // One point more than in the linear record, which moves all later fields up by two; the text
    // is field 39 of 40.
    for (int k = 0; k < 6; ++k) d.p[k] = f.pt(5 + 2 * k);
    d.e1 = f.len(17);
    d.e2 = f.len(18);
    d.f1 = f.len(19);
    d.f2 = f.len(20);
    d.g1 = f.len(21);
    d.g2 = f.len(22);
    d.arcFlag = f.i(23);
    d.ext1 = f.i(24);
    d.ext2 = f.i(25);
    d.arrow1 = {f.i(26), f.len(28), f.i(30)};
    d.arrow2 = {f.i(27), f.len(29), f.i(31)};
    d.decimals = f.i(33);
    d.angleFormat = f.i(34);
    d.text = readText(f, 35, 36, 37, 38, 39);
    return d;
}

AngularDimension readExplodedAngular(const RecordFields& f) {
    AngularDimension d;
    d.style = f.style();
    for (int k = 0; k < 6; ++k) d.p[k] = f.pt(5 + 2 * k);
    // Fields 17 and 18 are passed over here, so the lengths start two later than in the angular
    // record although the points are the same. Decimals and angle format keep their defaults,
    // since this form is drawn as loose entities and gets no DIMENSION.
    d.e1 = f.len(19);
    d.e2 = f.len(20);
    d.f1 = f.len(21);
    d.f2 = f.len(22);
    d.g1 = f.len(23);
    d.g2 = f.len(24);
    d.arcFlag = f.i(25);
    d.ext1 = f.i(26);
    d.ext2 = f.i(27);
    d.arrow1 = {f.i(28), f.len(30), f.i(32)};
    d.arrow2 = {f.i(29), f.len(31), f.i(33)};
    d.textFlag = f.i(34);
    d.text = readText(f, 37, 38, 39, 40, 41);
    return d;
}

RadialDimension readRadial(const RecordFields& f) {
    RadialDimension d;
    d.style = f.style();
    // Seven points fill fields 5 to 18. There is one arrow, so its type, size and mode stand side
    // by side.
    for (int k = 0; k < 7; ++k) d.p[k] = f.pt(5 + 2 * k);
    d.g = f.len(19);
    d.seg1 = f.i(20);
    d.seg2 = f.i(21);
    d.seg3 = f.i(22);
    d.arrow = {f.i(23), f.len(24), f.i(25)};
    d.decimals = f.i(27);
    d.text = readText(f, 29, 30, 31, 32, 33);
    return d;
}

LeaderGroup readLeaderHead(const RecordFields& f) {
    LeaderGroup g;
    g.style = f.style();
    // A negative count would be no use as a loop bound; it is read as no points. The table pass
    // limits its own reading of this field in the same way, so both skip the same lines.
    g.count = std::max(0, f.i(5));
    g.lastPointFlag = f.i(6);
    g.arrowType = f.i(7);
    g.arrowSize = f.len(8);
    g.textFlag = f.i(9);
    g.textPosition = f.pt(10);
    g.text = readText(f, 12, 13, 14, 15, 16);
    return g;
}

// Reads the point lines of a leader. False when the file ends among them. A point line
// starts with two characters that are skipped like a record code.
bool readLeaderPoints(PlotFile& file, LeaderGroup& g, const DrawingTransform& t) {
    try {
        std::string line;
        for (int k = 0; k < g.count; ++k) {
            if (!file.next(line)) return false;
            // Three fields per line: x, y and the break flag. The three lists grow together and
            // stay equally long.
            const RecordFields p(line, 3, t);
            const Point pt = p.pt(0);
            g.xs.push_back(pt.x);
            g.ys.push_back(pt.y);
            g.breaks.push_back(p.i(2));
        }
    } catch (const std::bad_alloc&) {
        throw ConverterExit{1};
    }
    return true;
}

// Skips the point lines of a leader; false when the file ends among them.
bool skipLeaderPoints(PlotFile& file, int count) {
    // The point lines must be consumed here, or one that happens to begin with the letters of a
    // record code would be taken for a record.
    std::string line;
    for (int k = 0; k < count; ++k)
        if (!file.next(line)) return false;
    return true;
}

// Cuts a CP932 text at a byte limit without splitting a two-byte character. "ABC漢" has 5 bytes;
// with a limit of 4 the kanji would end at byte 5, so "ABC" is returned. A lead byte at the very
// end counts as one byte.
std::string cutToBytes(const std::string& cp932, std::size_t limit) {
    if (cp932.size() <= limit) return cp932;
    std::size_t i = 0;
    while (i < cp932.size()) {
        const std::size_t len =
            (platform::isCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size())
                ? 2
                : 1;
        if (i + len > limit) break;
        i += len;
    }
    return cp932.substr(0, i);
}

// A layer or line-type name as the name tables hold it.
std::string tableName(const std::string& utf8) {
    // The limit is in CP932 bytes although the name is UTF-8 here, so a kanji counts as 2 and not
    // 3.
    return platform::cutToCp932Width(utf8, kMaxNameBytes);
}

}  // namespace

// Compares the first two characters, with case, and ignores what follows them. Empty and
// one-character lines are Other, which the passes skip.
RecordCode recordCode(std::string_view line) {
    if (line.size() < 2) return RecordCode::Other;
    struct Entry {
        const char* code;
        RecordCode rc;
    };
    static const Entry table[] = {
        {"SC", RecordCode::SC}, {"EM", RecordCode::EM}, {"SZ", RecordCode::SZ},
        {"LT", RecordCode::LT}, {"LY", RecordCode::LY}, {"DL", RecordCode::DL},
        {"LL", RecordCode::LL}, {"AP", RecordCode::AP}, {"EL", RecordCode::EL},
        {"GC", RecordCode::GC}, {"AH", RecordCode::AH}, {"VJ", RecordCode::VJ},
        {"DS", RecordCode::DS}, {"DA", RecordCode::DA}, {"DR", RecordCode::DR},
        {"DK", RecordCode::DK}, {"LD", RecordCode::LD}, {"CO", RecordCode::CO},
    };
    for (const Entry& e : table)
        if (line[0] == e.code[0] && line[1] == e.code[1]) return e.rc;
    return RecordCode::Other;
}

bool isDrawingRecord(RecordCode code) {
    switch (code) {
    case RecordCode::DL:
    case RecordCode::LL:
    case RecordCode::AP:
    case RecordCode::EL:
    case RecordCode::GC:
    case RecordCode::AH:
    case RecordCode::VJ:
    case RecordCode::DS:
    case RecordCode::DA:
    case RecordCode::DR:
    case RecordCode::DK:
    case RecordCode::LD:
        return true;
    default:
        return false;
    }
}

// Returns exactly count fields, with empty ones for those the line lacks. The last field takes the
// whole rest: ",1,2" after the code gives "", "1" and "2" for a count of 3, but "" and "1,2" for a
// count of 2. The search for commas can work on raw bytes, because the second byte of a CP932
// character is never a comma.
std::vector<std::string> splitPlotFields(std::string_view line, int count) {
    std::vector<std::string> fields;
    if (count <= 0) return fields;
    fields.reserve(static_cast<std::size_t>(count));
    std::string_view rest = line.size() >= 2 ? line.substr(2) : std::string_view();
    bool exhausted = false;
    for (int k = 0; k < count; ++k) {
        if (exhausted) {
            fields.emplace_back();
            continue;
        }
        if (k == count - 1) {
            fields.push_back(cutToBytes(std::string(rest), kMaxFieldBytes));
            break;
        }
        const std::size_t comma = rest.find(',');
        // The last text of a short record still counts as a field; the ones after it are filled up
        // as empty.
        if (comma == std::string_view::npos) {
            fields.push_back(cutToBytes(std::string(rest), kMaxFieldBytes));
            exhausted = true;
        } else {
            // The field is cut, but the search goes on behind its comma, so an overlong field does
            // not shift the ones that follow.
            fields.push_back(cutToBytes(std::string(rest.substr(0, comma)), kMaxFieldBytes));
            rest = rest.substr(comma + 1);
        }
    }
    return fields;
}

bool PlotFile::open(const fs::path& path) {
    in_.close();
    // The object is opened again after being read to its end, so the end-of-file state of the last
    // reading has to go.
    in_.clear();
    // A folder opens as a stream here but is no plot file: it is "not found" like any path
    // that names no file (an empty plot path names the program folder itself).
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    in_.open(path, std::ios::binary);
    return in_.is_open();
}

bool PlotFile::next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    // The stream is binary, so the carriage return of a CRLF line is still there and would end up
    // in the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void PlotFile::close() { in_.close(); }

// What the counting pass learns of a plot file.
struct PlotConverter::Counted {
    // Handles that the dimension blocks and the entities will take.
    long long handles = 0;
    std::string problem;   // empty when the file can be converted
};

PlotConverter::PlotConverter(const RunValues& run, platform::Notifier& notifier)
    : run_(run), notifier_(notifier) {}

// False means that the file could not be opened. A file that opens but cannot be converted gives
// true with a problem set. The scale and the numbers of line types, layers and dimensions go
// straight into st_, which must have been reset before.
bool PlotConverter::countingPass(const fs::path& plotPath, Counted& result) {
    PlotFile file;
    if (!file.open(plotPath)) return false;
    // The records must come in this order: extent and sheet size, all line types, all
    // layers, then the drawing records; the scale record may stand anywhere.
    enum Phase { Header, LineTypes, Layers, Drawing } phase = Header;
    bool seenExtent = false, seenSheet = false;
    // Moves to a phase, which may repeat or go forward but not back: a line type after a layer is
    // an "order" problem. The first problem found is kept, and both header records must have been
    // seen by now.
    auto enter = [&](Phase p) {
        if (!result.problem.empty()) return;
        if (!seenExtent || !seenSheet) {
            result.problem = "header";
            return;
        }
        if (p < phase) {
            result.problem = "order";
            return;
        }
        phase = p;
    };

    // The scale applies to the whole file wherever its record stands; the handle counts of
    // circles and radial dimensions compare scaled points, so it is found first.
    DrawingTransform t{run_.dx, run_.dy, 1};
    std::string line;
    // A negative S means that no scale has been found yet, so a record with a negative scale does
    // not end the search; of the others the first one counts.
    while (st_.S < 0 && file.next(line))
        if (recordCode(line) == RecordCode::SC) st_.S = RecordFields(line, 3, t).i(0);
    if (st_.S < 0) {
        result.problem = "scale";
        return true;
    }
    t.S = st_.S;
    // The search has read part of the file, perhaps all of it; opening it again goes back to the
    // first line.
    if (!file.open(plotPath)) return false;

    long long handles = 0;
    while (file.next(line)) {
        const RecordCode code = recordCode(line);
        switch (code) {
        case RecordCode::EM:
            // One extent, before the sheet size: the header pass writes the drawing's head
            // at the extent and closes it at the sheet size.
            if (phase == Header) {
                if (seenExtent || seenSheet) result.problem = "header";
                seenExtent = true;
            }
            break;
        case RecordCode::SZ:
            if (phase == Header) {
                if (!seenExtent || seenSheet) result.problem = "header";
                seenSheet = true;
            }
            break;
        case RecordCode::LT:
            enter(LineTypes);
            ++st_.n;
            break;
        // The count of layers grows by one per record on top of a layer that needs no record,
        // which is why the table pass expects L - 1 of them.
        case RecordCode::LY:
            enter(Layers);
            ++st_.L;
            break;
        default:
            break;
        }
        if (!isDrawingRecord(code)) continue;
        enter(Drawing);
        switch (code) {
        case RecordCode::DL:
            handles += 1;
            break;
        case RecordCode::LL: {
            const RecordFields f(line, 10, t);
            handles += countPolylineVertexHandles(f.i(7), f.i(8), f.i(9));
            break;
        }
        case RecordCode::AP:
            handles += countPointMarkHandles(RecordFields(line, 9, t).i(8));
            break;
        case RecordCode::EL: {
            const RecordFields f(line, 13, t);
            handles += countEllipseHandles(f.r(10), f.r(11), f.i(12));
            break;
        }
        case RecordCode::GC: {
            const RecordFields f(line, 13, t);
            // Start and end are compared as scaled points, as the writer gets them; unscaled ones
            // could give a different choice between circle and arc.
            const Point s = f.pt(5), e = f.pt(9);
            handles += countCircleOrArcHandles(s.x, s.y, e.x, e.y, f.i(12));
            break;
        }
        case RecordCode::AH:
            handles += countArrowLineHandles(RecordFields(line, 12, t).i(11));
            break;
        case RecordCode::VJ:
            handles += countTextSegments(RecordFields(line, 12, t).text(11));
            break;
        case RecordCode::DS:
            // The extra 1 is the DIMENSION entity, which stands outside the block. D grows with
            // it, as each of these three record types needs a block and a text point.
            handles += countLinearDimensionHandles(readLinear(RecordFields(line, 38, t))) + 1;
            ++st_.D;
            break;
        case RecordCode::DA:
            handles += countAngularDimensionHandles(readAngular(RecordFields(line, 40, t))) + 1;
            ++st_.D;
            break;
        case RecordCode::DR:
            handles += countRadialDimensionHandles(readRadial(RecordFields(line, 34, t))) + 1;
            ++st_.D;
            break;
        case RecordCode::DK:
            // No extra handle and no dimension number: this record is drawn directly, without
            // block or DIMENSION.
            handles += countExplodedAngularHandles(readExplodedAngular(RecordFields(line, 42, t)));
            break;
        case RecordCode::LD: {
            LeaderGroup g = readLeaderHead(RecordFields(line, 17, t));
            // The entity pass stops at the same leader without writing it, so its handles are not
            // counted.
            if (!readLeaderPoints(file, g, t)) goto done;   // cut off: the pass ends here
            handles += countLeaderHandles(g.breaks, g.count, g.lastPointFlag, g.textFlag, g.text.text);
            break;
        }
        default:
            break;
        }
    }
done:
    file.close();
    // A file without tables and drawing records has not gone through enter(), so the header
    // records are checked once more.
    if (result.problem.empty() && (!seenExtent || !seenSheet)) result.problem = "header";
    result.handles = handles;
    return true;
}

bool PlotConverter::headerPass(const fs::path& plotPath, const fs::path& dxfPath,
                               const std::string& dxfText) {
    PlotFile file;
    if (!file.open(plotPath)) return true;
    const DrawingTransform t{run_.dx, run_.dy, st_.S};
    // The extent is kept from its record until the sheet size arrives, because the end of the
    // header needs both.
    double ext[4] = {0, 0, 0, 0};
    std::string line;
    while (file.next(line)) {
        const RecordCode code = recordCode(line);
        // The header records stand before the first table or drawing record, so the rest of the
        // file need not be read.
        if (code == RecordCode::LT || code == RecordCode::LY || isDrawingRecord(code)) break;
        if (code == RecordCode::EM) {
            const RecordFields f(line, 4, t);
            const Point lo = t.point(f.r(0), f.r(1));
            const Point hi = t.point(f.r(2), f.r(3));
            ext[0] = lo.x;
            ext[1] = lo.y;
            ext[2] = hi.x;
            ext[3] = hi.y;
            // This call opens the DXF file; a failure here ends the whole conversion.
            if (!writeDxfHeader(st_, dxfPath, ext[0], ext[1], ext[2], ext[3])) {
                notifier_.show("error", withReason("can not open " + dxfText, st_.fileFailure()));
                return false;
            }
        } else if (code == RecordCode::SZ) {
            const RecordFields f(line, 2, t);
            // The seed has to be final by now, which is why the handles were counted beforehand.
            writeDxfHeaderTail(st_, 0, 0, f.i(0), f.i(1), ext[0], ext[1], ext[2], ext[3],
                               st_.handleSeed);
        }
    }
    file.close();
    return true;
}

void PlotConverter::tablePass(const fs::path& plotPath) {
    PlotFile file;
    if (!file.open(plotPath)) return;
    const DrawingTransform t{run_.dx, run_.dy, st_.S};
    int lineTypes = 0, layers = 0, dims = 0;
    std::string line;
    // Stops as soon as everything counted has been written, without reading on to the end. The
    // writers depend on line types, layers and blocks coming in this order, which the counting
    // pass has made sure of.
    while ((lineTypes < st_.n || layers < st_.L - 1 || dims < st_.D) && file.next(line)) {
        switch (recordCode(line)) {
        case RecordCode::LT:
            if (lineTypes < st_.n) {
                const RecordFields f(line, 5, t);
                writeLineType(st_, lineTypes, f.r(0), f.r(1), f.i(2), tableName(f.text(4)));
                ++lineTypes;
            }
            break;
        case RecordCode::LY:
            if (layers < st_.L - 1) {
                const RecordFields f(line, 5, t);
                // Raised before the call: layers from records are numbered from 1, line types from
                // 0.
                ++layers;
                writeLayer(st_, layers, f.i(0), f.i(1), f.i(2), tableName(f.text(4)));
            }
            break;
        case RecordCode::DS:
            // The three kinds of dimension share one running number in file order. The entity pass
            // counts in the same way, so each DIMENSION finds the block and the text point with
            // its own number.
            if (dims < st_.D) writeLinearDimensionBlock(st_, dims++, readLinear(RecordFields(line, 38, t)));
            break;
        case RecordCode::DA:
            if (dims < st_.D) writeAngularDimensionBlock(st_, dims++, readAngular(RecordFields(line, 40, t)));
            break;
        case RecordCode::DR:
            if (dims < st_.D) writeRadialDimensionBlock(st_, dims++, readRadial(RecordFields(line, 34, t)));
            break;
        case RecordCode::LD:
            // A leader's point lines are no records of their own.
            if (!skipLeaderPoints(file, std::max(0, RecordFields(line, 17, t).i(5)))) return;
            break;
        default:
            break;
        }
    }
    file.close();
}

// Gathers the corners of a closed and filled polygon and writes its hatch at the last one. Kind 0
// marks the first vertex and kind 2 the last.
void PlotConverter::collectHatchVertex(const EntityStyle& style, double x, double y, int kind,
                                       int closed, int fill) {
    // Every polygon collects its own vertices only.
    if (kind == 0) hatchCount_ = 0;
    if (closed != 1 || fill != 1) return;
    try {
        if (hatchCount_ >= hatchX_.size()) {
            // The arrays grow in steps of 1000 and are kept for later polygons, so they may hold
            // old values behind hatchCount_.
            hatchX_.resize(hatchX_.size() + 1000);
            hatchY_.resize(hatchY_.size() + 1000);
        }
    } catch (const std::bad_alloc&) {
        throw ConverterExit{-1};
    }
    hatchX_[hatchCount_] = x;
    hatchY_[hatchCount_] = y;
    ++hatchCount_;
    // The number of corners is passed along because the arrays are usually longer than the
    // polygon.
    if (kind == 2) writeSolidHatch(st_, style, hatchX_, hatchY_, static_cast<int>(hatchCount_));
}

// Writes the entities in file order. Each record must take the handles that the counting pass
// added up for it, so the field numbers and split counts have to agree with the ones used there.
void PlotConverter::entityPass(const fs::path& plotPath) {
    PlotFile file;
    if (!file.open(plotPath)) return;
    const DrawingTransform t{run_.dx, run_.dy, st_.S};
    int dims = 0;
    // The count is a member and could still hold corners of an earlier file.
    hatchCount_ = 0;
    std::string line;
    while (file.next(line)) {
        switch (recordCode(line)) {
        case RecordCode::DL: {
            const RecordFields f(line, 9, t);
            const Point a = f.pt(5), b = f.pt(7);
            writeLine(st_, f.style(), a.x, a.y, b.x, b.y);
            break;
        }
        case RecordCode::LL: {
            const RecordFields f(line, 10, t);
            const Point v = f.pt(5);
            writePolylineVertex(st_, f.style(), v.x, v.y, f.i(7), f.i(8));
            // The vertex goes first, so that the hatch of a polygon follows its last vertex
            // instead of standing between the vertices.
            collectHatchVertex(f.style(), v.x, v.y, f.i(7), f.i(8), f.i(9));
            break;
        }
        case RecordCode::AP: {
            const RecordFields f(line, 9, t);
            const Point p = f.pt(5);
            writePointMark(st_, f.style(), p.x, p.y, f.len(7), f.i(8));
            break;
        }
        case RecordCode::EL: {
            const RecordFields f(line, 13, t);
            const Point c = f.pt(5);
            // Fields 9 to 11 are read as plain numbers and not scaled, unlike the two lengths
            // before them.
            writeEllipse(st_, f.style(), c.x, c.y, f.len(7), f.len(8), f.r(9), f.r(10), f.r(11),
                         f.i(12));
            break;
        }
        case RecordCode::GC: {
            const RecordFields f(line, 13, t);
            const Point s = f.pt(5), c = f.pt(7), e = f.pt(9);
            writeCircleOrArc(st_, f.style(), s.x, s.y, c.x, c.y, e.x, e.y, f.i(11), f.i(12));
            break;
        }
        case RecordCode::AH: {
            const RecordFields f(line, 12, t);
            const Point a = f.pt(5), b = f.pt(7);
            writeArrowLine(st_, f.style(), a.x, a.y, b.x, b.y, f.len(9), f.len(10), f.i(11));
            break;
        }
        case RecordCode::VJ: {
            const RecordFields f(line, 12, t);
            // The text is field 11, the last of the 12, so commas and run markers in it arrive
            // whole.
            writeSegmentedText(st_, f.style(), f.pt(5), f.len(7), f.len(8), f.len(9), f.r(10),
                               f.text(11));
            break;
        }
        case RecordCode::DS:
            if (dims < st_.D) writeLinearDimension(st_, dims++, readLinear(RecordFields(line, 38, t)));
            break;
        case RecordCode::DA:
            if (dims < st_.D) writeAngularDimension(st_, dims++, readAngular(RecordFields(line, 40, t)));
            break;
        case RecordCode::DR:
            if (dims < st_.D) writeRadialDimension(st_, dims++, readRadial(RecordFields(line, 34, t)));
            break;
        case RecordCode::DK:
            writeExplodedAngularDimension(st_, readExplodedAngular(RecordFields(line, 42, t)));
            break;
        case RecordCode::LD: {
            LeaderGroup g = readLeaderHead(RecordFields(line, 17, t));
            if (!readLeaderPoints(file, g, t)) {
                file.close();
                return;   // cut off by the end of the file: the pass ends here
            }
            writeLeaderGroup(st_, g);
            break;
        }
        default:
            break;
        }
    }
    file.close();
}

// Returns 0 when the drawing is written, and also when the plot file is missing or refused, which
// is told in a box; returns -1 when the DXF file cannot be opened or written. Running out of
// memory leaves by a ConverterExit instead.
int PlotConverter::convert(const fs::path& plotPath, const std::string& plotText,
                           const fs::path& dxfPath, const std::string& dxfText) {
    // The counting pass adds to the counts in st_ and looks for a scale while S is negative, so
    // nothing of an earlier file may remain.
    st_.reset();
    st_.fontFace = run_.fontFace;

    Counted counted;
    if (!countingPass(plotPath, counted)) {
        notifier_.show("error", "error not found " + plotText);
        return 0;
    }
    if (!counted.problem.empty()) {
        // Without its scale, extent and sheet size in front, or with its tables out of
        // order, the file would give a broken drawing: it is refused, nothing is written.
        notifier_.show("error", "error invalid plot file " + plotText);
        return 0;
    }
    // Writing the drawing over the plot file it is read from, or over another plot file
    // of the job (a job whose pairs are shifted), would destroy that plot file.
    auto samePath = [&](const fs::path& a, const fs::path& b) {
        std::error_code ec1, ec2;
        // Sees links and other spellings of the same file, but needs files that exist. A drawing
        // not yet written fails here, and the resolved paths are compared instead.
        if (fs::equivalent(a, b, ec1)) return true;
        const fs::path ca = fs::weakly_canonical(a, ec1), cb = fs::weakly_canonical(b, ec2);
        return !ec1 && !ec2 && ca == cb;
    };
    // A file that is there and opens with the frame records of a plot file (after its
    // title line) is a plot file wherever the job names it: a missing DXF line moves the
    // plot files into the places of the drawings.
    auto holdsPlotRecords = [&](const fs::path& p) {
        std::error_code e;
        // A path where nothing stands yet is the usual case for a new drawing and is accepted
        // here.
        if (!fs::is_regular_file(p, e)) return false;
        PlotFile f;
        if (!f.open(p)) return false;
        std::string line;
        // Four lines are enough for the title and the three frame records; one match already
        // decides.
        for (int k = 0; k < 4 && f.next(line); ++k) {
            const RecordCode code = recordCode(line);
            if (code == RecordCode::SC || code == RecordCode::EM || code == RecordCode::SZ) return true;
        }
        return false;
    };
    // All these checks come before the header pass, because opening the drawing for writing would
    // already empty the file.
    bool plotFile = samePath(plotPath, dxfPath) || holdsPlotRecords(dxfPath);
    for (const fs::path& p : jobPlotFiles_) plotFile = plotFile || samePath(p, dxfPath);
    if (plotFile) {
        notifier_.show("error", "error dxf path is the plot file " + dxfText);
        return 0;
    }
    // The counts must be finished before the tables are sized, and both before the header, which
    // writes the seed.
    st_.finishCounting(counted.handles);
    try {
        st_.allocateTables();
    } catch (const std::bad_alloc&) {
        throw ConverterExit{-1};
    }
    if (!headerPass(plotPath, dxfPath, dxfText)) return -1;
    // The handle counter is set here because the dimension blocks of the table pass are the first
    // to draw from it; the entity pass goes on from where they end.
    st_.E = st_.H2 + 98;
    tablePass(plotPath);
    entityPass(plotPath);
    st_.lineTypeNames.clear();
    st_.layerNames.clear();
    // Errors in writing come to light at this point at the latest, when the end of the drawing is
    // written and the file is closed.
    if (!writeDxfObjectsAndClose(st_)) {
        // A drawing cut short (a full disk) is no drawing: the run ends as failed.
        notifier_.show("error", withReason("can not write " + dxfText, st_.fileFailure()));
        return -1;
    }
    return 0;
}

}  // namespace converter
