// Designs drawn at random from a seed (see the header).
#include "engine/random_designs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <cstdlib>

#include "design/blocks/arbitrary_block.h"
#include "design/blocks/caisson_editing.h"
#include "design/blocks/rectangle_block.h"
#include "design/blocks/sloping_caisson_editing.h"
#include "design/drawing/section_view.h"
#include "design/model/block_outline.h"
#include "design/model/n_value_phi.h"
#include "design/model/projectfile.h"
#include "design/pages/check_points.h"
#include "design/pages/ground_conditions.h"
#include "design/pages/tsunami_conditions.h"
#include "design/pages/wall_composition.h"
#include "design/pages/wave_conditions.h"
#include "design/shell/input_check.h"
#include "platform/notifier.h"

namespace engine::test {

namespace {

namespace fs = std::filesystem;
using design::DataSet;

// ---- The dice -----------------------------------------------------------------------------

// The number a user types for a value: its text to four decimals, read back.
double typedValue(double v) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 4).ptr;
    double out = 0;
    std::from_chars(text, end, out);
    return out == 0 ? 0.0 : out;   // no negative zero
}

// A value as the changes name it: its shortest text.
std::string valueText(double v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, typedValue(v)).ptr);
}

// Numbers from a seed (splitmix64: the same on every machine and library).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }
    int whole(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    // A value typed on steps of `step` from lo to hi, each end drawn with the chance `ends`.
    double value(double lo, double hi, double step, double ends = 0.1) {
        const int n = std::max(0, static_cast<int>(std::floor((hi - lo) / step + 1e-9)));
        const double u = unit();
        const int k = u < ends ? 0 : u < 2 * ends ? n : whole(0, n);
        return typedValue(lo + k * step);
    }
    template <class T>
    T of(std::initializer_list<T> items) {
        return items.begin()[whole(0, static_cast<int>(items.size()) - 1)];
    }

private:
    std::uint64_t state_;
};

std::uint64_t mixed(std::uint64_t a, std::uint64_t b) {
    Dice d(a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull));
    return d.next();
}

// ---- What a design is drawn with -------------------------------------------------------------

struct Drawing {
    Dice& dice;
    DataSet& d;
    RandomDesign& out;
    // The levels the wall is cut at for its check points, from the top down, and the wall's
    // crest and bottom.
    std::vector<double> joints;
    double crest = 0, bottom = 0;
    double hwl = 0;   // the highest tide level examined

    void note(const std::string& change) { out.changes.push_back(change); }
    void refuse(const std::string& why) {
        if (out.refusal.empty()) out.refusal = why;
    }
};

// The examples, read once.
const DataSet& example(const std::string& name) {
    static std::map<std::string, std::unique_ptr<DataSet>> read;
    auto& ds = read[name];
    if (!ds) {
        ds = std::make_unique<DataSet>();
        const auto r = design::loadProjectData(*ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3"));
        if (!r.ok()) throw std::runtime_error("example " + name + ": " + r.describe());
    }
    return *ds;
}

bool caissonExample(const std::string& e) { return e.rfind("caisson", 0) == 0; }

// The vertices of the blocks in use, by slot.
std::vector<std::pair<int, std::vector<std::pair<double, double>>>> blockVertices(const DataSet& d) {
    std::vector<std::pair<int, std::vector<std::pair<double, double>>>> out;
    for (int s = 0; s < design::kBlockSlotsUsed; ++s) {
        int first = 0, end = 0;
        if (d.blocks.slots[static_cast<std::size_t>(s)].blockType < 0 || !design::blockVertexRange(d, s, first, end)) continue;
        std::vector<std::pair<double, double>> v;
        for (int i = first; i < end; ++i) {
            double x, y;
            if (design::blockVertexCoordinates(d, s, i, x, y) && x != design::kUnsetCoordinate) v.emplace_back(x, y);
        }
        out.emplace_back(s, std::move(v));
    }
    return out;
}

bool near(double a, double b) { return std::fabs(a - b) < 0.0001; }

// ---- Tides and waves ----------------------------------------------------------------------------

// One to four tide levels, examined under the wave crest (the trough too, at times) and the
// earthquake from either side.
void drawTides(Drawing& g) {
    DataSet& d = g.d;
    const bool fishing = d.conditions.DesignStandard == 2;
    const int levels = g.dice.chance(0.5) ? 2 : g.dice.whole(1, 4);
    const double hwl = g.dice.value(0.5, fishing ? 2.5 : 5.0, 0.1);
    const double lwl = g.dice.chance(0.7) ? 0.0 : g.dice.value(-1.0, 0.0, 0.1);
    const double values[4] = {hwl, lwl, typedValue(hwl + g.dice.value(0.5, 3.0, 0.1)), typedValue((hwl + lwl) / 2)};
    g.hwl = levels > 2 ? values[2] : hwl;
    // The wave trough has no formula under the older fishing-port formulas with an absorber.
    const bool trough = g.dice.chance(0.2) && (!fishing || d.waves.fishingPortGoda == 1);
    std::string text = std::to_string(levels) + " tide level" + (levels > 1 ? "s" : "");
    for (int t = 0; t < design::kTideLevelsUsed; ++t) {
        const bool used = t < levels;
        d.tideLevels.levels[static_cast<std::size_t>(t)] = used ? values[t] : 0.0;
        d.tideLevels.inUse[static_cast<std::size_t>(t)] = used ? 1 : 2;
        if (t == 3) d.tideLevels.names[3] = used ? "M.W.L." : "";
        auto& sw = d.activeCases.caseSwitch[static_cast<std::size_t>(t)];
        sw[0][0] = used ? 1 : 2;
        sw[0][1] = used && trough ? 1 : 2;
        sw[1][0] = sw[1][1] = used ? 1 : 2;
        if (!used) sw[2][0] = sw[2][1] = 2;
        if (used) text += std::string(t ? ", " : " ") + d.tideLevels.names[static_cast<std::size_t>(t)] + " " + valueText(values[t]);
    }
    if (trough) text += ", the wave trough too";
    g.note(text);
}

// The waves of the tide levels in use: H1/3, Hmax, period, angle; one wave for all levels or
// one each; the port standard's formulas.
void drawWaves(Drawing& g) {
    DataSet& d = g.d;
    design::WaveConditions& w = d.waves;
    const bool fishing = d.conditions.DesignStandard == 2;
    const bool same = g.dice.chance(0.6);
    double h = 0, hmax = 0, period = 0, angle = 0;
    std::string text;
    for (int t = 0; t < design::kTideLevelsUsed; ++t) {
        const auto i = static_cast<std::size_t>(t);
        if (d.tideLevels.inUse[i] != 1) {
            w.significantWaveHeight[i] = w.maximumWaveHeight[i] = 0;
            continue;
        }
        if (t == 0 || !same) {
            h = g.dice.value(0.5, fishing ? 5.0 : 10.0, 0.1, 0.08);
            hmax = typedValue(h * g.dice.of({1.8, 1.8, 1.8, 1.6, 1.4}));
            // Not steeper than H / L0 = 0.05: T >= sqrt(H / (0.05 x 1.56)).
            period = g.dice.value(std::max(5.0, std::ceil(std::sqrt(h / 0.078))), 18, 0.5);
            angle = g.dice.of({0.0, 0.0, 0.0, 15.0, 30.0, 45.0});
            text += std::string(text.empty() ? "" : "; ") + "H1/3 " + valueText(h) + " m, Hmax " + valueText(hmax) +
                    " m, T " + valueText(period) + " s" + (angle ? ", " + valueText(angle) + "°" : "") +
                    (same ? "" : " at " + d.tideLevels.names[i]);
        }
        w.significantWaveHeight[i] = h;
        w.maximumWaveHeight[i] = hmax;
        w.waveLengthMode[i] = 0;
        w.wavePeriod[i] = period;
        w.incidenceAngle[i] = angle;
        if (fishing && w.fishingPortGoda == 1) {
            // Goda's formula of the fishing-port standard: λ0 and Ho' of each level in use.
            w.lambda0[i] = 1.8;
            w.lambdaCalculation[i] = 1;
            w.equivalentDeepWaterHeight[i] = typedValue(h * 8 / 7);
        }
    }
    if (!fishing) {
        // The formula option of the page: Goda's, at times Tanimoto and Kojima's or the
        // incompletely covered wall (the sloping-top formulas go with a sloping-top caisson).
        if (w.slopingTopFormula == 0) {
            const double u = g.dice.unit();
            w.portPressureFormula = u < 0.9 ? 0 : u < 0.95 ? 1 : 2;
            if (w.portPressureFormula) text += w.portPressureFormula == 1 ? ", 谷本・小島の式" : ", 消波工不完全被覆時";
            // That formula goes with the uplift of the wave pressures at every check point.
            if (w.portPressureFormula == 2) d.conditions.upliftMode = 2;
        }
        for (std::size_t i = 0; i < 4; ++i)
            if (d.tideLevels.inUse[i] == 1 && (w.portPressureFormula == 2 || g.dice.chance(0.1))) {
                w.impulsivePressure[i] = 1;
                text += ", impulsive pressure at " + d.tideLevels.names[i];
            }
    }
    g.note(text);
}

// A tsunami at the highest tide level: its push by one of the amplitude formulas and its
// pull by the hydrostatic difference.
void drawTsunami(Drawing& g, bool always) {
    DataSet& d = g.d;
    if (!always && !g.dice.chance(0.2)) return;
    auto& ts = d.tsunami;
    const bool push = !always || g.dice.chance(0.8), pull = g.dice.chance(0.8) || !push;
    d.activeCases.caseSwitch[0][2][0] = push ? 1 : 2;
    d.activeCases.caseSwitch[0][2][1] = pull ? 1 : 2;
    const int16_t formula = g.dice.of<int16_t>({0, 0, 1, 3});
    const int16_t pullFormula = g.dice.of<int16_t>({2, 4});
    ts.formula[0] = {formula, pullFormula};
    ts.amplitude[0] = g.dice.value(1.0, 8.0, 0.5);
    ts.frontRise[0] = {0.0, -g.dice.value(0.5, 4.0, 0.5)};
    ts.backRise[0] = {0.0, 0.0};
    ts.frontCorrection[0] = {1.0, 1.0};
    ts.backCorrection[0] = {1.0, 1.0};
    std::string text = "tsunami at " + d.tideLevels.names[0] + ":";
    if (push) text += std::string(" push by ") + design::tsunamiFormulaName(formula) + ", aI " + valueText(ts.amplitude[0]) + " m";
    if (pull) text += std::string(push ? "," : "") + " pull by " + design::tsunamiFormulaName(pullFormula) + ", ηf " + valueText(ts.frontRise[0][1]) + " m";
    g.note(text);
}

// ---- Walls ----------------------------------------------------------------------------------------

// The x where a caisson's body begins: past its footing on the sea side.
double bodyLeft(int footingType, double footing) { return footingType >= 1 && footingType <= 4 ? footing : 0.0; }

// Room widths that fill `free`: spread evenly as the editor spreads them, or uneven (each
// at least `least`) as a user types them, the last taking the rest.
std::vector<double> roomWidths(Dice& dice, double free, int rooms, double least, bool& even) {
    std::vector<double> out;
    even = rooms == 1 || dice.chance(0.7);
    if (even) {
        for (const std::string& t : design::spreadRooms(free, rooms).rooms) out.push_back(std::atof(t.c_str()));
        return out;
    }
    double left = free;
    for (int i = 0; i + 1 < rooms; ++i) {
        const double share = free / rooms;
        const double w = typedValue(std::max(least, share * (0.6 + 0.8 * dice.unit())));
        const double room = std::min(w, left - least * (rooms - 1 - i));
        out.push_back(typedValue(std::round(room * 1000) / 1000));
        left -= out.back();
    }
    out.push_back(typedValue(left));
    return out;
}

std::string roomsText(const std::vector<double>& rooms, bool even) {
    if (even && rooms.size() > 1 && near(rooms.front(), rooms[rooms.size() - 2]))
        return std::to_string(rooms.size()) + " rooms of " + valueText(rooms.front()) + " m" +
               (near(rooms.back(), rooms.front()) ? "" : " (the last " + valueText(rooms.back()) + ")");
    std::string s;
    for (double r : rooms) s += (s.empty() ? "" : " + ") + valueText(r);
    return std::to_string(rooms.size()) + (rooms.size() == 1 ? " room of " : " rooms of ") + s + " m";
}

// The caisson of a caisson example (slot 0, with the crown rectangle of slot 1 on it) drawn
// anew through the caisson editor: width, rooms and their widths, partitions, side walls,
// height, slab, footings of every type, length and its rooms; the crown, or none (the crest
// below H.W.L. at times).
void drawCaisson(Drawing& g) {
    DataSet& d = g.d;
    Dice& dice = g.dice;
    design::CaissonEditorInput in = design::caissonInputOf(d, 0);
    design::FillLayerWork work;
    design::loadFillLayers(d.blocks.slots[0].caisson, work);
    auto& dim = in.dims;
    const double width = dice.value(6, 30, 0.5, 0.12);
    const double side = dice.value(0.3, 0.8, 0.05);
    const double partition = dice.of({0.2, 0.2, 0.25, 0.3, 0.4, 0.5});
    const int most = std::clamp(static_cast<int>((width - 2 * side + partition) / (1.5 + partition)), 1, 10);
    in.roomsAcross = dice.chance(0.2) ? most : dice.whole(1, most);
    dim[design::kDimWidth] = width;
    dim[design::kDimSideWallAcross] = side;
    dim[design::kDimPartitionAcross] = partition;
    bool even = true;
    const auto across = roomWidths(dice, design::freeWidthAcross(width, side, partition, in.roomsAcross, 0),
                                   in.roomsAcross, 1.0, even);
    for (std::size_t i = 0; i < across.size(); ++i) in.roomWidths[i] = across[i];
    const double length = dice.value(8, 30, 0.5);
    const double sideAlong = dice.value(0.3, 0.6, 0.05), partitionAlong = dice.of({0.2, 0.25, 0.3});
    in.roomsAlong = dice.whole(1, std::clamp(static_cast<int>(length / 4), 1, 8));
    dim[design::kDimLength] = length;
    dim[design::kDimSideWallAlong] = sideAlong;
    dim[design::kDimPartitionAlong] = partitionAlong;
    bool evenAlong = true;
    const auto along = roomWidths(dice, design::freeLengthAlong(length, sideAlong, partitionAlong, in.roomsAlong),
                                  in.roomsAlong, 1.0, evenAlong);
    for (std::size_t i = 0; i < along.size(); ++i) in.roomLengths[i] = along[i];
    // The footing: one of the seven types of the list.
    in.footingIndex = dice.whole(0, 6);
    const int type = in.footingIndex + 1;
    const bool footing = type != 5;
    const double slab = dice.value(0.5, 1.5, 0.1);
    dim[design::kDimBottomSlab] = slab;
    dim[design::kDimHaunchWidth] = dice.of({0.0, 0.15, 0.2, 0.3});
    dim[design::kDimFootingHeight] = footing ? dice.value(0.5, std::max(0.5, slab), 0.1) : 0.0;
    dim[design::kDimFootingLength] = footing ? dice.value(0.5, 2.5, 0.1) : 0.0;
    dim[design::kDimFootingHaunch] = footing && (type == 2 || type == 4 || type == 7) ? dice.value(0.1, 0.5, 0.1) : 0.0;
    const double foot = dim[design::kDimFootingLength];

    // The height: a crest above the highest tide level with a crown on it, or, at times, no
    // crown and the crest below H.W.L.
    const bool submerged = dice.chance(0.07);
    const bool crown = !submerged && dice.chance(0.88);
    double bottom = dice.value(-25, -6, 0.5);
    double height = dice.value(8, 26, 0.5, 0.1);
    double crownHeight = crown ? dice.value(1.0, 6.0, 0.5) : 0.0;
    if (submerged) {
        height = dice.value(6, 16, 0.5);
        bottom = typedValue(g.hwl - dice.value(0.5, 4.0, 0.5) - height);
    } else if (bottom + height + crownHeight < g.hwl + 1.0) {
        bottom = typedValue(g.hwl + 1.0 - crownHeight - height);
        bottom = std::floor(bottom * 2) / 2;
    }
    dim[design::kDimHeight] = height;
    in.placementX = 0;
    in.placementY = bottom;
    // The filling: a lid of concrete over the sand (one thickness for all rooms).
    const double lid = dice.value(0.3, 1.5, 0.1);
    work.count = 2;
    for (auto& row : work.rows) row.thickness.fill(0);
    work.rows[0].thickness[0] = lid;
    work.rows[1].thickness[0] = typedValue(height - slab - lid);
    in.layerMode = 0;
    if (const auto why = design::checkCaissonInput(in, work, false)) return g.refuse("caisson: " + *why);
    design::storeCaissonBlock(in, work, design::slitsOf(d.blocks.slots[0].caisson), d, 0, false, true);

    const char* footings[] = {"footings on both sides", "trapezoid footings on both sides", "a sea-side footing",
                              "a sea-side trapezoid footing", "no footing", "a harbour-side footing",
                              "a harbour-side trapezoid footing"};
    std::string text = "caisson " + valueText(width) + " m wide (side walls " + valueText(side) + " m, partitions " +
                       valueText(partition) + " m, " + roomsText(across, even) + "), " + valueText(height) +
                       " m high from " + valueText(bottom) + " m (slab " + valueText(slab) + " m), " +
                       footings[in.footingIndex] +
                       (footing ? " " + valueText(foot) + " m x " + valueText(dim[design::kDimFootingHeight]) + " m" : "") +
                       ", " + valueText(length) + " m long (" + roomsText(along, evenAlong) + ")";
    const double left = bodyLeft(type, foot);
    g.bottom = bottom;
    if (crown) {
        design::RectangleEntry e = design::rectangleOf(d, 1, false);
        e.width = width;
        e.height = crownHeight;
        e.placementX = left;
        e.placementY = typedValue(bottom + height);
        e.labelFollowsBlock = true;
        if (const std::string why = design::firstFault(e); !why.empty()) return g.refuse("crown: " + why);
        design::apply(e, d, 1, false);
        g.joints = {e.placementY, bottom};
        g.crest = typedValue(bottom + height + crownHeight);
        text += ", crown " + valueText(crownHeight) + " m to " + valueText(g.crest) + " m";
    } else {
        design::deleteBlock(d, 1);
        g.joints = {bottom};
        g.crest = typedValue(bottom + height);
        text += ", no crown: crest " + valueText(g.crest) + " m" + (g.crest < g.hwl ? " below the highest tide level" : "");
    }
    g.note(text);
}

// A sloping-top caisson in place of the caisson and its crown, through its editor: the front
// wall rising to the slope, its height and angle, one filling of sand.
void drawSlopingCaisson(Drawing& g) {
    DataSet& d = g.d;
    Dice& dice = g.dice;
    design::SlopingCaissonInput in = design::newSlopingCaissonInput(0);
    in.name = "上部斜面ケーソン";
    in.unitWeightAbove = 24.0;
    in.unitWeightBelow = 13.9;
    in.letterIndex = 0;
    in.materialClass = design::kMaterialReinforcedConcrete;
    auto& dim = in.dims;
    const double width = dice.value(10, 26, 0.5);
    const double front = dice.value(0.4, 0.8, 0.05), rear = dice.value(0.4, 0.8, 0.05);
    const double partition = dice.of({0.2, 0.25, 0.3, 0.4});
    const double height = dice.value(12, 24, 0.5);
    const double slab = dice.value(0.6, 1.5, 0.1);
    const double slopeHeight = dice.value(2.0, std::min(8.0, height / 2), 0.5);
    const double angle = dice.value(40, 70, 5);
    const double slopeWall = dice.value(0.4, 0.8, 0.05);
    const double haunch = dice.of({0.2, 0.3});
    const double r = angle * 3.14159265358979 / 180;
    // The first room reaches behind the slope: front + room - haunch >= hs / tan + a + haunch / sin.
    const double a = slopeWall / std::sin(r);
    const double first = typedValue(std::ceil((slopeHeight / std::tan(r) + a + haunch / std::sin(r) - front + haunch) * 10) / 10 +
                                    dice.value(0.2, 2.0, 0.1));
    // Two rooms across at least: the engine builds the members and the fill on the first
    // partition and the room behind it.
    const double free = design::slopingFreeWidth(width, front, rear, partition, 1);
    const int most = std::clamp(static_cast<int>((free - first + partition) / (1.5 + partition)) + 1, 2, 10);
    in.roomsAcross = dice.whole(2, most);
    if (design::slopingFreeWidth(width, front, rear, partition, in.roomsAcross) - first < 1.0 * (in.roomsAcross - 1))
        return g.refuse("sloping-top caisson: no room behind the slope");
    bool even = true;
    std::vector<double> across{first};
    for (double w : roomWidths(dice, design::slopingFreeWidth(width, front, rear, partition, in.roomsAcross) - first,
                               in.roomsAcross - 1, 1.0, even))
        across.push_back(w);
    for (std::size_t i = 0; i < across.size(); ++i) dim[static_cast<std::size_t>(design::kFirstRoomWidthBox) + i] = across[i];
    const double length = dice.value(10, 25, 0.5), side = dice.value(0.4, 0.6, 0.05), partitionAlong = 0.2;
    in.roomsAlong = dice.whole(1, 5);
    bool evenAlong = true;
    const auto along = roomWidths(dice, length - 2 * side - (in.roomsAlong - 1) * partitionAlong, in.roomsAlong, 1.0, evenAlong);
    for (std::size_t i = 0; i < along.size(); ++i) dim[static_cast<std::size_t>(design::kFirstRoomLengthBox) + i] = along[i];
    in.footingIndex = dice.of({0, 0, 1, 2, 4});
    const bool footing = in.footingIndex != design::kNoFootingIndex;
    dim[design::kSlpWidth] = width;
    dim[design::kSlpFrontWall] = front;
    dim[design::kSlpRearWall] = rear;
    dim[design::kSlpPartitionAcross] = partition;
    dim[design::kSlpLength] = length;
    dim[design::kSlpSideWall] = side;
    dim[design::kSlpPartitionAlong] = partitionAlong;
    dim[design::kSlpHeight] = height;
    dim[design::kSlpBottomSlab] = slab;
    dim[design::kSlpHaunch] = haunch;
    dim[design::kSlpFootingHeight] = footing ? dice.value(0.5, slab, 0.1) : 0;
    dim[design::kSlpFootingLength] = footing ? dice.value(0.5, 2.0, 0.1) : 0;
    dim[design::kSlpFootingHaunch] = footing && in.footingIndex == 1 ? 0.3 : 0;
    dim[design::kSlpSlopeThickness] = slopeWall;
    dim[design::kSlpSlopeHeight] = slopeHeight;
    dim[design::kSlpFirstPartition] = 0;
    dim[design::kSlpSlopeAngle] = angle;
    dim[design::kSlpSlopeHaunch] = haunch;
    dim[design::kSlpHaunchEnd] = 0;
    in.haunchEnd = true;
    double bottom = dice.value(-22, -8, 0.5);
    if (bottom + height < g.hwl + 1.0) bottom = std::floor((g.hwl + 1.0 - height) * 2) / 2;
    in.placementY = bottom;
    design::FillLayerWork work;
    work.count = 1;
    work.rows[0].name = "中詰砂";
    work.rows[0].thickness[0] = typedValue(height - slab);
    work.rows[0].saturatedWeight = 20.0;
    work.rows[0].wetWeight = 18.0;
    work.rows[0].submergedWeight = 10.0;
    work.rows[0].materialClass = design::kMaterialFillingSand;
    if (const auto why = design::checkSlopingCaissonInput(in, work, false)) return g.refuse("sloping-top caisson: " + *why);
    design::deleteBlock(d, 1);
    d.blocks.slots[0] = design::BlockRecord{};
    design::storeSlopingCaisson(in, work, d, 0, false, design::SlopingLabelAtOpen{});
    design::computeBlockLabelPoint(d, 0);
    g.bottom = bottom;
    g.crest = typedValue(bottom + height);
    g.joints = {bottom};
    // The slope's ends for the sloping-top formulas: the front's top and the crest's sea-side corner.
    const auto vertices = blockVertices(d);
    double lowX = 1e9, lowY = 0, upX = 1e9;
    for (const auto& [x, y] : vertices.front().second) {
        if (near(y, g.crest)) upX = std::min(upX, x);
    }
    for (const auto& [x, y] : vertices.front().second)
        if (y < g.crest - 0.001 && y > bottom + 0.001 && x < upX - 0.001 && (x < lowX - 0.001 || (near(x, lowX) && y > lowY)))
            lowX = x, lowY = y;
    d.waves.slopingTopFormula = dice.of<int16_t>({1, 2, 3});
    d.waves.portPressureFormula = 0;
    d.waves.slopeLowerEnd = {lowX, lowY};
    d.waves.slopeUpperEnd = {upX, g.crest};
    g.note("sloping-top caisson " + valueText(width) + " m wide (front " + valueText(front) + " m, rear " + valueText(rear) +
           " m, partitions " + valueText(partition) + " m, " + roomsText(across, even) + "), " + valueText(height) +
           " m high from " + valueText(bottom) + " m, slope " + valueText(slopeHeight) + " m at " + valueText(angle) +
           "°, " + (footing ? "footing type " + std::to_string(in.footingIndex + 1) : "no footing") + ", formula " +
           std::to_string(d.waves.slopingTopFormula));
}

// The cellular block wall of a block-wall example, its blocks drawn anew: the cellular block
// (width, height, cells), the upright wave-dissipating blocks in front in two tiers, the
// concrete blocks behind them.
void drawCellularWall(Drawing& g) {
    DataSet& d = g.d;
    Dice& dice = g.dice;
    design::CaissonEditorInput in = design::caissonInputOf(d, 0);
    design::FillLayerWork work;
    design::loadFillLayers(d.blocks.slots[0].caisson, work);
    auto& dim = in.dims;
    const double width = dice.value(4, 10, 0.5);
    const double side = dice.value(0.3, 0.5, 0.05), partition = dice.of({0.2, 0.3, 0.4});
    in.roomsAcross = dice.whole(1, std::clamp(static_cast<int>(width / 2.5), 1, 4));
    bool even = true;
    const auto across = roomWidths(dice, design::freeWidthAcross(width, side, partition, in.roomsAcross, 0), in.roomsAcross, 0.8, even);
    for (std::size_t i = 0; i < across.size(); ++i) in.roomWidths[i] = across[i];
    const double cellHeight = dice.value(2.0, 4.5, 0.5);
    dim[design::kDimWidth] = width;
    dim[design::kDimSideWallAcross] = side;
    dim[design::kDimPartitionAcross] = partition;
    dim[design::kDimHeight] = cellHeight;
    double bottom = dice.value(-10, -3, 0.5);
    const double tier1 = dice.value(1.5, 3.0, 0.5), tier2 = dice.value(1.5, 3.0, 0.5);
    if (bottom + cellHeight + tier1 + tier2 < g.hwl + 1.0) bottom = std::floor((g.hwl + 1.0 - cellHeight - tier1 - tier2) * 2) / 2;
    in.placementY = bottom;
    work.count = 1;
    work.rows[0].thickness.fill(0);
    work.rows[0].thickness[0] = cellHeight;
    for (int r = 1; r < 6; ++r) work.rows[static_cast<std::size_t>(r)] = design::FillLayerRow{};
    if (const auto why = design::checkCaissonInput(in, work, false)) return g.refuse("cellular block: " + *why);
    design::storeCaissonBlock(in, work, design::slitsOf(d.blocks.slots[0].caisson), d, 0, false, true);
    const double front = dice.value(1.5, std::min(3.0, width - 1.5), 0.5);
    const double level1 = typedValue(bottom + cellHeight), level2 = typedValue(level1 + tier1);
    const double tiers[2][2] = {{level1, tier1}, {level2, tier2}};
    for (int t = 0; t < 2; ++t) {
        design::UprightEntry u = design::uprightOf(d, 1 + t, false);
        u.width = front;
        u.height = tiers[t][1];
        u.length = 2.0;
        // 45 % voids.
        u.volume = typedValue(front * u.height * u.length * 0.55);
        u.weight = typedValue(u.volume * 22.6);
        u.centreX = typedValue(front / 2);
        u.centreY = typedValue(u.height / 2);
        u.placementX = 0;
        u.placementY = tiers[t][0];
        if (const std::string why = design::firstFault(u); !why.empty()) return g.refuse("upright block: " + why);
        design::apply(u, d, 1 + t, false);
        design::RectangleEntry e = design::rectangleOf(d, 3 + t, false);
        e.width = typedValue(width - front);
        e.height = tiers[t][1];
        e.placementX = front;
        e.placementY = tiers[t][0];
        e.labelFollowsBlock = true;
        if (const std::string why = design::firstFault(e); !why.empty()) return g.refuse("block: " + why);
        design::apply(e, d, 3 + t, false);
    }
    g.bottom = bottom;
    g.crest = typedValue(level2 + tier2);
    g.joints = {level2, level1, bottom};
    g.note("cellular block " + valueText(width) + " m wide, " + valueText(cellHeight) + " m high from " + valueText(bottom) +
           " m (" + roomsText(across, even) + "), wave-dissipating blocks " + valueText(front) + " m wide in tiers of " +
           valueText(tier1) + " and " + valueText(tier2) + " m, crest " + valueText(g.crest) + " m");
}

// A block wall of two to four tiers of rectangles, the top one at times a polygon with a
// sloping sea face, each no wider than the one below and flush with it on one side.
void drawBlockWall(Drawing& g) {
    DataSet& d = g.d;
    Dice& dice = g.dice;
    for (int s = design::kBlockSlotsUsed - 1; s >= 0; --s)
        if (d.blocks.slots[static_cast<std::size_t>(s)].blockType >= 0) design::deleteBlock(d, s);
    d.blocks.BlockCount = 0;
    const int tiers = dice.whole(2, 4);
    double bottom = dice.value(-10, -3, 0.5);
    std::vector<std::pair<double, double>> sizes;   // width, height
    double width = dice.value(3, 12, 0.5), total = 0;
    for (int t = 0; t < tiers; ++t) {
        if (t) width = dice.chance(0.5) ? width : dice.value(std::min(2.0, width), width, 0.5);
        sizes.emplace_back(width, dice.value(0.5, 4.0, 0.5, 0.15));
        total += sizes.back().second;
    }
    if (bottom + total < g.hwl + 1.0) bottom = std::floor((g.hwl + 1.0 - total) * 2) / 2;
    const bool polygonTop = dice.chance(0.4);
    platform::RecordingNotifier notifier;
    double level = bottom, rear = sizes.front().first;
    std::string text = "block wall from " + valueText(bottom) + " m:";
    g.joints.clear();
    for (int t = 0; t < tiers; ++t) {
        const auto [w, h] = sizes[static_cast<std::size_t>(t)];
        // Flush with the tier below at the harbour side, or at the sea side.
        const double x = t && dice.chance(0.3) ? 0.0 : typedValue(rear - w);
        g.joints.insert(g.joints.begin(), level);
        if (t + 1 == tiers && polygonTop) {
            design::ArbitraryBlockEntry e = design::arbitraryBlockOf(d, t, true);
            e.name = "上部工";
            e.saturated = e.wet = 22.6;
            e.submerged = 12.5;
            e.materialClass = design::kMaterialPlainConcrete;
            e.placementX = x;
            e.placementY = level;
            const double run = typedValue(std::min(w / 2, h * dice.value(0.2, 1.0, 0.1)));
            e.vertices = {{0, 0}, {run, h}, {w, h}, {w, 0}};
            design::apply(e, d, t, true, notifier);
            text += " polygon " + valueText(w) + " m wide, " + valueText(h) + " m high, sea face leaning " + valueText(run) + " m";
        } else {
            design::RectangleEntry e = design::rectangleOf(d, t, true);
            e.name = t == 0 ? "基礎ブロック" : "方塊ブロック";
            e.saturated = e.wet = 22.6;
            e.submerged = 12.5;
            e.materialClass = design::kMaterialPlainConcrete;
            e.width = w;
            e.height = h;
            e.placementX = x;
            e.placementY = level;
            e.weightLength = e.perMetreLength = 1.0;
            design::apply(e, d, t, true);
            text += " " + valueText(w) + " x " + valueText(h) + " m" + (x == 0 && t ? " flush at the sea side" : "");
        }
        if (t + 1 < tiers) text += ",";
        rear = x + w;
        level = typedValue(level + h);
    }
    // No cellular block's filling to be drawn out of its cells.
    d.conditions.cellularPullOutCheck = 0;
    g.bottom = bottom;
    g.crest = level;
    g.note(text);
}

// ---- Check points and what the user clicks ----------------------------------------------------------

// The check points at the joints, from the top down, as a user clicks them: the section's
// toes at the ends of the blocks that rest on it, every block above it related. Entries kept
// by check-point position (a back fill, a berm's values) go with the bottom.
void setCheckPoints(Drawing& g) {
    DataSet& d = g.d;
    auto& t = d.checkPoints;
    const int wanted = static_cast<int>(g.joints.size());
    const double bottomFriction = t.records[static_cast<std::size_t>(std::max(0, t.CheckPointCount - 1))].frictionCoefficient;
    while (t.CheckPointCount > wanted) {
        design::closeCheckPointPosition(d, 0);
        --t.CheckPointCount;
    }
    while (t.CheckPointCount < wanted) {
        design::openCheckPointPosition(d, 0);
        ++t.CheckPointCount;
    }
    const auto vertices = blockVertices(d);
    for (int k = 0; k < wanted; ++k) {
        const double level = g.joints[static_cast<std::size_t>(k)];
        design::CheckPointRecord& p = t.records[static_cast<std::size_t>(k)];
        p.index = static_cast<int16_t>(k);
        p.relatedBlocks.fill(0);
        p.relatedBlockCount = 0;
        double lo = 1e9, hi = -1e9;
        for (const auto& [slot, points] : vertices) {
            double lowest = 1e9;
            for (const auto& v : points) lowest = std::min(lowest, v.second);
            if (lowest < level - 0.0001) continue;
            p.relatedBlocks[static_cast<std::size_t>(slot)] = 1;
            ++p.relatedBlockCount;
            for (const auto& [x, y] : points)
                if (near(y, level)) lo = std::min(lo, x), hi = std::max(hi, x);
        }
        p.frontToeX = p.pointX[1] = lo;
        p.rearToeX = p.pointX[0] = hi;
        p.frontToeY = p.rearToeY = p.pointLevel[0] = p.pointLevel[1] = level;
        p.frictionCoefficient = k + 1 == wanted ? (bottomFriction > 0 ? bottomFriction : 0.6) : 0.5;
    }
    d.working.SelectedCheckPoint = -1;
}

// The dimension points as a user clicks them on the dimension-line page: the crest's corners,
// the bottom's, the rear side's joints, and the levels of the crest, the joints and the
// bottom.
void setDimensionPoints(Drawing& g) {
    DataSet& d = g.d;
    design::DimensionPointTable& dim = d.dimensionPoints;
    dim = design::DimensionPointTable{};
    std::set<double> top, base;
    double rear = -1e9;
    for (const auto& [slot, points] : blockVertices(d))
        for (const auto& [x, y] : points) {
            if (near(y, g.crest)) top.insert(x);
            if (near(y, g.bottom)) base.insert(x);
            rear = std::max(rear, x);
        }
    auto add = [&](int set, double x, double y) {
        auto k = static_cast<std::size_t>(dim.pointCounts[static_cast<std::size_t>(set)]++);
        dim.pointX[static_cast<std::size_t>(set)][k] = x;
        dim.pointY[static_cast<std::size_t>(set)][k] = y;
    };
    for (double x : top) add(0, x, g.crest);
    for (double x : base) add(1, x, g.bottom);
    add(2, rear, g.bottom);
    for (auto j = g.joints.rbegin() + 1; j != g.joints.rend(); ++j) add(2, rear, *j);
    add(2, rear, g.crest);
    add(4, rear, g.crest);
    for (std::size_t j = 0; j + 1 < g.joints.size(); ++j) add(4, rear, g.joints[j]);
    add(4, base.empty() ? 0.0 : *base.begin(), g.bottom);
}

// ---- The mound and the ground --------------------------------------------------------------------------

// The mound under the wall (its thickness, shoulders and slopes, at times an excavation of the
// sea bed) and the ground under it: one of the six kinds or sand whose φ comes from N values,
// with the layers' levels, and the wave page's levels that follow.
void drawGround(Drawing& g, const std::string& exampleName) {
    DataSet& d = g.d;
    Dice& dice = g.dice;
    design::GroundSection& s = d.groundSections.sections[0];
    const bool fishing = d.conditions.DesignStandard == 2;
    const double ds1 = dice.value(0.5, fishing ? 4.0 : 8.0, 0.1, 0.15);
    const bool excavated = dice.chance(0.12);
    const double ds2 = excavated ? dice.value(0.5, std::max(0.5, std::min(3.0, ds1)), 0.5) : 0.0;
    const double l1 = dice.value(1.0, 15.0, 0.5), l2 = dice.value(1.0, 10.0, 0.5);
    const double grad1 = dice.value(1.0, 3.0, 0.5), grad2 = dice.value(1.0, 2.0, 0.5);
    s.embedment[0] = ds1;
    s.embedment[1] = ds2;
    s.moundGeometry = {l1, typedValue(ds1 * grad1), l2, typedValue(ds1 * grad2), 0, 0, 0, 0};
    std::string text = "mound " + valueText(ds1) + " m thick, shoulders " + valueText(l1) + " and " + valueText(l2) +
                       " m, slopes 1:" + valueText(grad1) + " and 1:" + valueText(grad2);
    if (excavated) {
        s.moundGeometry[4] = dice.value(1, 6, 0.5);
        s.moundGeometry[5] = dice.value(1, 4, 0.5);
        s.moundGeometry[6] = dice.value(1, 6, 0.5);
        s.moundGeometry[7] = dice.value(1, 4, 0.5);
        text += ", excavated " + valueText(ds2) + " m into the sea bed (Tl1 " + valueText(s.moundGeometry[4]) + ", Ts1 " +
                valueText(s.moundGeometry[5]) + ", Tl2 " + valueText(s.moundGeometry[6]) + ", Ts2 " +
                valueText(s.moundGeometry[7]) + " m)";
    }
    const double seaBed = typedValue(g.bottom - ds1 + ds2);
    if (!fishing) {
        // The kind of ground under the mound; sand whose φ comes from N values, at times.
        const double u = dice.unit();
        const int kind = u < 0.35 ? 1 : u < 0.55 ? 2 : u < 0.7 ? 3 : u < 0.77 ? 4 : u < 0.84 ? 5 : u < 0.92 ? 6 : 7;
        const design::GroundSection clay = example("caisson_clay").groundSections.sections[0];
        const design::GroundSection sand = example("caisson_breakwater").groundSections.sections[0];
        if (kind != 7 || exampleName != "caisson_n_value") {
            s.groundKind = static_cast<int16_t>(kind == 7 ? 1 : kind);
            s.bearing = sand.bearing;
            s.nLayers = design::NValueLayerTable{};
            s.nLayerSummary = design::NValueLayerSummary{};
        }
        s.unitWeights = clay.unitWeights;
        s.bearingMethod = kind == 3 ? clay.bearingMethod : sand.bearingMethod;
        const double dn1 = kind == 2 || kind == 4 ? dice.value(0.2, 8.0, 0.1, 0.15) : kind == 3 ? ds1 : 0.0;
        s.embedment[2] = dn1;
        s.embedment[3] = kind == 3 ? ds2 : 0.0;
        const char* kinds[] = {"", "sand", "sand over clay", "clay", "sand over SCP", "SCP", "rock", "sand of N values"};
        text += std::string(", on ") + kinds[kind];
        if (kind == 2 || kind == 4) text += " (the sand " + valueText(dn1) + " m)";
        if (kind == 1 || kind == 2 || kind == 4) {
            s.bearing.frictionAngle = dice.value(30, 45, 1);
            s.bearing.phiFormula = 6;
            text += ", φ " + valueText(s.bearing.frictionAngle) + "°";
        }
        if (kind == 2 || kind == 3) {
            const double top = kind == 3 ? typedValue(g.bottom - dn1) : typedValue(g.bottom - ds1 - dn1);
            s.cohesion = {dice.value(0, 3, 0.5), dice.value(10, 80, 5), top};
            text += ", clay c " + valueText(s.cohesion[1]) + " kN/m2 + " + valueText(s.cohesion[0]) + " per m from " + valueText(top) + " m";
            for (int a = 0; a < 3; ++a) d.safetyFactors.bearingClayey[static_cast<std::size_t>(a)] = 1.5;
        }
        if (kind == 4 || kind == 5) {
            const double phiS = dice.value(30, 35, 1);
            double nGamma = 0, nQ = 0;
            design::ground::finiteFormulaFactors(phiS, nGamma, nQ);
            const double top = typedValue(g.bottom - ds1 - (kind == 4 ? dn1 : 0.0));
            s.scp = {dice.value(0.2, 0.7, 0.05), phiS, 8.0, typedValue(nGamma), typedValue(nQ), dice.value(0, 3, 0.5),
                     dice.value(10, 60, 5), top};
            text += ", SCP as " + valueText(s.scp[0]) + ", φs " + valueText(phiS) + "°";
        }
        if (kind == 6) {
            const double q = dice.value(1000, 5000, 500);
            s.rockBearing = {q, q, q};
            text += ", qa " + valueText(q) + " kN/m2";
        }
        if (kind == 7) {
            // The friction-angle worksheet: N values by layers from the sand's top.
            design::FrictionAngleData f = design::frictionAngleDataOf(s);
            const int rows = dice.whole(3, 8);
            f.layers.count = static_cast<int16_t>(rows);
            double level = typedValue(g.bottom - ds1);
            for (int k = 0; k < rows; ++k) {
                const auto i = static_cast<std::size_t>(k);
                f.layers.level[i] = level;
                f.layers.nValue[i] = k ? dice.value(0, 50, 1) : 0.0;
                f.layers.unitWeight[i] = 10.0;
                level = typedValue(level - dice.value(0.5, 2.0, 0.5));
            }
            f.unitWeightMode() = 0;
            f.bulkUnitWeight() = 10.0;
            if (design::computeFrictionAngles(f).badLayer == 0) {
                f.adoptedPhi() = std::floor(f.phiMean());
                design::storeFrictionAngleData(f, s);
                s.bearing.phiFormula = 7;
                s.bearing.frictionAngle = f.adoptedPhi();
                text += " (" + std::to_string(rows - 1) + " layers, mean N " + valueText(f.nValueMean()) + ", φ " +
                        valueText(f.adoptedPhi()) + "°)";
            }
        }
    }
    g.note(text);

    // The wave page: the sea bed in front of the wall, the sea bed five wave heights offshore
    // on its slope, h' at the wall bottom, d at the crest of the foot protection, BM the
    // mound's shoulder.
    design::WaveConditions& w = d.waves;
    const double slope = dice.of({10.0, 20.0, 30.0, 50.0, 100.0});
    w.seaBedSlope = fishing ? w.seaBedSlope : slope;
    w.depthHPrimeLevel = g.bottom;
    // The foot protection's crest stays under water at every tide level examined.
    double lowest = 1e9;
    for (std::size_t t = 0; t < 4; ++t)
        if (d.tideLevels.inUse[t] == 1) lowest = std::min(lowest, d.tideLevels.levels[t]);
    w.depthDLevel = typedValue(std::max(g.bottom, std::min(g.bottom + dice.value(0, std::min(2.0, ds1), 0.5), lowest - 0.5)));
    // The incompletely covered wall: d is the absorber's crest, above the tide levels.
    if (!fishing && w.portPressureFormula == 2)
        w.depthDLevel = typedValue(std::min(g.crest, g.hwl + dice.value(0.5, 2.0, 0.5)));
    w.moundShoulderWidth = fishing ? std::min(w.moundShoulderWidth, l1) : l1;
    for (std::size_t t = 0; t < 8; ++t) {
        const double h = w.significantWaveHeight[t];
        w.frontGroundLevel[t] = seaBed;
        w.offshoreGroundLevel[t] = t < 4 && h > 0 ? typedValue(seaBed - 5 * h / w.seaBedSlope) : 0.0;
        if (fishing && d.waves.fishingPortGoda == 1 && t >= 2) w.frontGroundLevel[t] = d.tideLevels.inUse[t] == 1 ? seaBed : 0;
    }
    for (std::size_t i = 0; i < d.limitStateWaves.ultimateSets.setLevel.size(); ++i)
        if (d.limitStateWaves.ultimateSets.significantWaveHeight[i] > 0 || (fishing && d.waves.fishingPortGoda != 1 && i < 4)) {
            d.limitStateWaves.ultimateSets.frontGroundLevel[i] = seaBed;
            if (!fishing)
                d.limitStateWaves.ultimateSets.offshoreGroundLevel[i] =
                    typedValue(seaBed - 5 * d.limitStateWaves.ultimateSets.significantWaveHeight[i] / w.seaBedSlope);
        }
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.limitStateWaves.fatigueSetCount); ++i) {
        d.limitStateWaves.fatigueSets.frontGroundLevel[i] = seaBed;
        d.limitStateWaves.fatigueSets.offshoreGroundLevel[i] =
            typedValue(seaBed - 5 * d.limitStateWaves.fatigueSets.significantWaveHeight[i] / w.seaBedSlope);
    }
    if (fishing) {
        d.waveForceTrial.frontGroundLevel = seaBed;
        d.waveForceTrial.wallBottomLevel = g.bottom;
        d.waveForceTrial.footProtectionLevel = w.depthDLevel;
    }
}

// ---- Anchors, berms, back fill, the reaction ------------------------------------------------------------

// The tie-bar anchors of the fixture's products on the crown, drilled through the wall.
void drawAnchor(Drawing& g, const std::vector<std::pair<int, std::vector<std::pair<double, double>>>>& vertices) {
    DataSet& d = g.d;
    design::AnchorConditions& a = d.anchor;
    a.anchorCheck = 1;
    a.anchorKind = 0;
    double lo = 1e9, hi = -1e9;
    for (const auto& [slot, points] : vertices)
        for (const auto& [x, y] : points)
            if (near(y, g.crest)) lo = std::min(lo, x), hi = std::max(hi, x);
    a.anchorAngle = g.dice.value(70, 90, 5);
    a.anchorX = typedValue(lo + (hi - lo) * g.dice.value(0.2, 0.8, 0.1));
    a.anchorY = g.crest;
    a.anchorSpacing = g.dice.of({0.5, 1.0, 1.5, 2.0});
    for (std::size_t k = 0; k < 3; ++k) {
        a.allowableBondStress[k] = 1.0;
        a.safetyFactor[k] = 2.5;
        a.allowableLoadFactor[k] = 2.0;
    }
    a.peripheralFriction = 0.5;
    a.lengthRoundingUnit = 0.5;
    a.minimumLength = 3.0;
    a.horizontalForceMode = 0;
    a.horizontalMomentMode = 0;
    a.tensionPerCheckPoint = 1;
    a.checkPointTension = {};
    a.checkPointTension[0] = 1;
    // Against the uplift too, at times, where the anchor reaches the wall bottom within the base.
    const auto& base = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    const double foot = a.anchorX + (g.crest - g.bottom) / std::tan(a.anchorAngle * 3.14159265358979 / 180);
    a.upliftConsidered = foot > base.frontToeX + 0.1 && foot < base.rearToeX - 0.1 && g.dice.chance(0.5) ? 1 : 0;
    g.note("anchors at x " + valueText(a.anchorX) + " m on the crest, " + valueText(a.anchorAngle) + "°, every " +
           valueText(a.anchorSpacing) + " m" + (a.upliftConsidered ? ", against the uplift too" : ""));
}

// A rubble berm against the wall's harbour side.
void drawBerm(Drawing& g, double wallHeight) {
    design::BermConditions& b = g.d.berm;
    b.bermCheck = 1;
    b.bermKind = 0;
    b.perTideLevel = 1;
    b.crestWidth = g.dice.value(2, 10, 0.5);
    b.crestLevel = typedValue(g.bottom + g.dice.value(1.0, std::max(1.0, std::min(wallHeight * 0.6, g.hwl - g.bottom - 1)), 0.5));
    b.slopeGradient = g.dice.value(1.2, 2.0, 0.1);
    b.wallFrictionAngle = 15.0;
    b.loadSharingRatio = g.dice.value(0.3, 1.0, 0.1);
    const int bottom = g.d.checkPoints.CheckPointCount - 1;
    for (auto& row : b.maxResistance) row.fill(0);
    for (auto& row : b.frictionForce) row.fill(0);
    for (std::size_t t = 0; t < 4; ++t)
        if (g.d.tideLevels.inUse[t] == 1) {
            b.maxResistance[t][static_cast<std::size_t>(bottom)] = g.dice.value(200, 1500, 100);
            b.frictionForce[t][static_cast<std::size_t>(bottom)] = g.dice.value(50, 300, 50);
        }
    g.note("berm, crest " + valueText(b.crestLevel) + " m, " + valueText(b.crestWidth) + " m wide, slope 1:" +
           valueText(b.slopeGradient));
}

// The provisional back fill of rubble against the harbour side at the bottom check point.
void drawBackFill(Drawing& g) {
    design::CheckPointRecord& c = g.d.checkPoints.records[static_cast<std::size_t>(g.d.checkPoints.CheckPointCount - 1)];
    const double top = typedValue(g.bottom + g.dice.value(1.0, std::max(1.0, g.crest - g.bottom - 0.5), 0.5));
    const double crestWidth = g.dice.value(2, 6, 0.5);
    c.provisionalBackfillMethod = 2;
    c.provisionalBackfillValues = {top, typedValue(crestWidth + g.dice.value(2, 10, 0.5)), crestWidth, 18.0, 10.0,
                                   g.dice.value(30, 40, 5), 15.0};
    c.apparentSeismicCoefficient = 0.2;
    g.note("back fill to " + valueText(top) + " m, " + valueText(c.provisionalBackfillValues[1]) + " m wide at its foot");
}

}  // namespace

std::string RandomDesign::described() const {
    std::string s = example;
    for (const std::string& c : changes) s += "; " + c;
    return s;
}

RandomDesign RandomDesigns::draw(int index, int attempt) const {
    RandomDesign out;
    out.name = "seed " + std::to_string(seed_) + " design " + std::to_string(index) +
               (attempt ? ", drawn " + std::to_string(attempt + 1) + (attempt == 1 ? "nd" : attempt == 2 ? "rd" : "th") + " time" : "");
    Dice dice(mixed(mixed(seed_, static_cast<std::uint64_t>(index)), static_cast<std::uint64_t>(attempt)));
    // The examples, the caisson breakwater's section most often.
    static const char* const examples[] = {"caisson_breakwater", "caisson_breakwater", "caisson_breakwater",
                                           "caisson_tsunami",    "caisson_berm",       "caisson_clay",
                                           "caisson_n_value",    "caisson_limit_state", "block_wall",
                                           "block_wall",         "block_wall_back_fill", "fishing_port_goda"};
    out.example = examples[dice.whole(0, static_cast<int>(std::size(examples)) - 1)];
    out.data = std::make_unique<DataSet>(example(out.example));
    DataSet& d = *out.data;
    Drawing g{dice, d, out, {}, 0, 0, 0};
    const bool caissons = caissonExample(out.example);

    drawTides(g);
    if (out.example == "caisson_tsunami") drawTsunami(g, true);
    else if (caissons) drawTsunami(g, false);
    double wallHeight = 0;
    if (caissons) {
        if (out.example != "caisson_limit_state" && dice.chance(0.1)) {
            drawSlopingCaisson(g);
        } else {
            drawCaisson(g);
        }
        wallHeight = g.crest - g.bottom;
    } else if (dice.chance(0.6)) {
        drawCellularWall(g);
    } else {
        drawBlockWall(g);
    }
    if (!out.refusal.empty()) return out;
    drawWaves(g);
    setCheckPoints(g);
    setDimensionPoints(g);
    d.conditions.waveUpperLimitLevel = g.crest;
    drawGround(g, out.example);
    const auto vertices = blockVertices(d);
    if (caissons && d.checkPoints.CheckPointCount > 1 && dice.chance(0.1)) drawAnchor(g, vertices);
    if (out.example == "caisson_berm" || (caissons && dice.chance(0.06))) drawBerm(g, wallHeight);
    if (out.example == "block_wall_back_fill") drawBackFill(g);
    // The earthquake and the reaction's base.
    d.conditions.designSeismicCoefficients[0] = dice.value(0.05, 0.25, 0.01);
    std::string text = "seismic coefficient " + valueText(d.conditions.designSeismicCoefficients[0]);
    const auto& base = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    if (dice.chance(0.05)) {
        d.conditions.reactionWidthMode = 1;
        d.conditions.reactionWidth = dice.value(2.0, std::max(2.0, base.rearToeX - base.frontToeX), 0.1);
        text += ", reaction over " + valueText(d.conditions.reactionWidth) + " m";
    }
    if (dice.chance(0.08)) {
        d.conditions.negativeEccentricityReaction = 1;
        text += ", reversed eccentricity's reaction";
    }
    g.note(text);
    // The wave page copies h', d and BM into the limit-state and fatigue sets when it stores.
    design::copyCommonWaveValues(true, d);
    return out;
}

std::string designProgramRefusal(DataSet& ds, const fs::path& programFolder) {
    platform::RecordingNotifier notifier;
    const design::DataSetSectionQueries section(ds);
    design::InputCheckContext c{ds, notifier, section, programFolder, false, {}};
    const int16_t result = design::checkInputBeforeRun(c);
    if (notifier.shown.empty() && result == 0) return {};
    std::string why = result ? "refused" : "asked";
    for (const auto& b : notifier.shown) why += ": " + b.caption + ": " + b.text;
    return why;
}

}  // namespace engine::test
