// The ground-reaction figures of the bearing pages as the report viewer reads and draws
// them: no text stands over another, and no line, arrow or mark crosses a text other than
// the text's own (a dimension's arrow and extension lines, a p label's diagram edge, θ's
// inclination line and arc, a level's leader), but for the meetings that the drawing rules
// bring about, each named with why (see Ownership). The figures of every example and of variants
// of them: an excavation under the finite upper layer, both directions, a second layer, an
// anchor, a base narrower than 3 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/figures.h"
#include "engine/example_run_test_support.h"
#include "engine/stability/anchors.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/reaction_figure.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"
#include "viewer/figure.h"
#include "viewer/label_geometry.h"
#include "viewer/layout.h"
#include "viewer/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kExamples[] = {"block_wall",      "block_wall_back_fill", "caisson_berm",
                                 "caisson_breakwater", "caisson_clay",      "caisson_limit_state",
                                 "caisson_n_value", "caisson_tsunami",      "fishing_port_goda"};

void runDataSet(const test::ScratchFolder& folder, design::DataSet& ds, const std::string& name) {
    test::installProgramFolder(folder);
    test::writeConditionFiles(folder, ds, name);
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0) << name;
}

design::DataSet example(const std::string& name) {
    design::DataSet ds;
    EXPECT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3")).ok()) << name;
    return ds;
}

// What a figure may leave touching. Every text may touch its own records: a dimension text
// its arrow and the extension lines at the arrow's ends, a p label the lines from its
// diagram's corner (the diagram's edges, an extension line), a level text its leader, θ its
// inclination line and arc. The
// figure chooses where the θ text, the finite upper layer's band labels ("ｑ...") and that
// figure's excavation chain stand: these must stand clear of everything else. The other
// texts stand where the drawing rules put them; where two of those records meet, the
// meeting must be one of the kinds that the rules bring about (fixedMeeting), each named
// with why; any other is a fault.
struct Ownership {
    const viewer::Figure& figure;
    std::vector<bool> chosen;   // per record: placed by the figure

    explicit Ownership(const viewer::Figure& f) : figure(f), chosen(f.records.size(), false) {
        bool finite = false;
        for (const auto& r : f.records)
            if (const auto* t = std::get_if<viewer::TextRecord>(&r)) finite = finite || t->text.rfind("ｑ", 0) == 0;
        for (std::size_t i = 0; i < f.records.size(); ++i)
            if (const auto* t = text(i)) chosen[i] = t->text.rfind("θ=", 0) == 0 || t->text.rfind("ｑ", 0) == 0;
        if (!finite) return;
        // The excavation chain: a row of five dimension arrows other than the b row, the
        // texts 5 above them and the extension lines at their ends.
        std::map<int, std::vector<std::size_t>> rows;
        for (std::size_t i = 0; i < f.records.size(); ++i)
            if (const auto* a = std::get_if<viewer::ArrowRecord>(&f.records[i]); a && a->style == 2 && a->a.y == a->b.y)
                rows[a->a.y].push_back(i);
        for (const auto& [row, arrows] : rows) {
            bool bRow = false;
            for (std::size_t i = 0; i < f.records.size(); ++i)
                if (const auto* t = text(i); t && t->at.y == row - 5 && t->text.rfind("b=", 0) == 0) bRow = true;
            if (bRow || arrows.size() < 5) continue;
            std::vector<int> ends;
            for (std::size_t i : arrows) {
                chosen[i] = true;
                const auto& a = std::get<viewer::ArrowRecord>(f.records[i]);
                ends.push_back(a.a.x);
                ends.push_back(a.b.x);
            }
            for (std::size_t i = 0; i < f.records.size(); ++i) {
                if (const auto* t = text(i); t && t->at.y == row - 5) chosen[i] = true;
                if (const auto* l = std::get_if<viewer::LineRecord>(&f.records[i]);
                    l && l->a.x == l->b.x && l->width == 1 && std::find(ends.begin(), ends.end(), l->a.x) != ends.end())
                    chosen[i] = true;
            }
        }
    }

    const viewer::TextRecord* text(std::size_t i) const { return std::get_if<viewer::TextRecord>(&figure.records[i]); }
    static int width(const viewer::TextRecord& t) { return viewer::cellCount(viewer::figureTextCells(t.text)) * t.w / 2; }

    // Whether the text i may meet the record k.
    bool operator()(std::size_t i, std::size_t k) const {
        const viewer::TextRecord& t = *text(i);
        const auto& rec = figure.records[k];
        if (!text(k) && ownRecord(t, rec)) return true;
        if (chosen[i] || chosen[k]) return false;
        return fixedMeeting(i, k) != nullptr || (text(k) && fixedMeeting(k, i) != nullptr);
    }

    static bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
    static bool isDimension(const viewer::TextRecord& t) {
        static const std::regex dimensionText(R"(^(x'?=|e=|b'?=)?-?[0-9]+\.[0-9]{3}m$)");
        return std::regex_match(t.text, dimensionText);
    }
    static bool isCentreLine(const viewer::FigureRecord& r) {
        const auto* l = std::get_if<viewer::LineRecord>(&r);
        return l && l->type == 3 && l->a.x == l->b.x;
    }
    static bool isResultantLine(const viewer::FigureRecord& r) {
        const auto* l = std::get_if<viewer::LineRecord>(&r);
        return l && l->type == 1 && l->width == 2 && l->a.x == l->b.x;
    }
    // The b dimension's arrow: the arrow on the row 5 units below a "b=" text.
    bool isBArrow(const viewer::FigureRecord& r) const {
        const auto* a = std::get_if<viewer::ArrowRecord>(&r);
        if (!a || a->a.y != a->b.y) return false;
        for (std::size_t n = 0; n < figure.records.size(); ++n)
            if (const auto* t = text(n); t && startsWith(t->text, "b=") && t->at.y + 5 == a->a.y) return true;
        return false;
    }

    // The records a text owns (see above).
    bool ownRecord(const viewer::TextRecord& t, const viewer::FigureRecord& rec) const {
        const auto* line = std::get_if<viewer::LineRecord>(&rec);
        if (startsWith(t.text, "θ="))
            return std::holds_alternative<viewer::AngleRecord>(rec) || (line && inclination(*line));
        if (isDimension(t)) return dimensionOwns(t, rec);
        // A p label stands turned beside its diagram's corner, from 25 units below it.
        if (startsWith(t.text, "p\\D") && line)
            for (const int x : {t.at.x + 5, t.at.x - 55})
                for (const viewer::Point q : {line->a, line->b})
                    if (q.x == x && q.y == t.at.y - 25) return true;
        // A level text stands on its leader, ending at the leader's right end.
        static const std::regex levelText(R"(^-?[0-9]+\.[0-9]{3} m$)");
        if (line && std::regex_match(t.text, levelText) && line->a.y == line->b.y && line->a.y == t.at.y + 5 &&
            std::abs(std::max(line->a.x, line->b.x) - (t.at.x + width(t))) <= 2)
            return true;
        return false;
    }

    // The kinds of meeting that the drawing rules bring about between the text i and the
    // record k (a text only in this order), by name; nullptr for any other.
    const char* fixedMeeting(std::size_t i, std::size_t k) const {
        const viewer::TextRecord& t = *text(i);
        const auto& rec = figure.records[k];
        const viewer::TextRecord* u = text(k);
        const bool mark = t.text == "C" || t.text == "L";
        // The centre-line mark: "C" and "L" drawn over each other on the top of the centre line.
        if (mark && ((u && (u->text == "C" || u->text == "L")) || isCentreLine(rec))) return "centre-line mark";
        // The b text is centred on the wall, down whose middle the centre line runs.
        if (startsWith(t.text, "b=") && isCentreLine(rec)) return "b on the centre line";
        // The mark stands 50 units above the block, the b row at its height above the base:
        // where the block is about as high as the rows below b, they meet.
        if (mark && ((u && startsWith(u->text, "b=")) || isBArrow(rec))) return "mark on the b row";
        // The p labels stand turned beside their diagrams' corners from 25 units below them
        // and run up across the base, the block, the spread lines, the dimension rows and the
        // labels of the diagram above or below.
        if (startsWith(t.text, "p\\D")) {
            if (u)
                return startsWith(u->text, "p\\D") || isDimension(*u) || u->text == "グラウンドアンカー" ? "p label"
                                                                                                      : nullptr;
            const auto* line = std::get_if<viewer::LineRecord>(&rec);
            if ((line && line->width == 2 && !isCentreLine(rec)) || std::holds_alternative<viewer::ArrowRecord>(rec))
                return "p label";
        }
        // The resultant line rises from the base to the middle of the block (of the wall in the
        // mound figures), through the b' and b rows centred elsewhere.
        if ((startsWith(t.text, "b=") || startsWith(t.text, "b'=")) && isResultantLine(rec)) return "resultant line";
        // The x and e texts wider than their arrows stand beside the arrows' right ends, on
        // whatever stands there: the wall, the centre line, θ's line and mark.
        if ((startsWith(t.text, "x") || startsWith(t.text, "e=")) && isDimension(t) && besideItsArrow(t) && !u)
            return "text beside its arrow";
        // The anchor's name stands at its upper end, turned along it.
        if (t.text == "グラウンドアンカー" || (u && u->text == "グラウンドアンカー")) return "anchor name";
        return nullptr;
    }

    // Whether the dimension text stands beside the right end of its arrow.
    bool besideItsArrow(const viewer::TextRecord& t) const {
        for (const auto& r : figure.records)
            if (const auto* a = std::get_if<viewer::ArrowRecord>(&r);
                a && a->a.y == t.at.y + 5 && a->b.y == a->a.y && std::max(a->a.x, a->b.x) + 5 == t.at.x)
                return true;
        return false;
    }

    // A dimension's arrow (its text 5 units above it, centred on it or beside its right end)
    // and the extension lines at the arrow's ends.
    bool dimensionOwns(const viewer::TextRecord& t, const viewer::FigureRecord& rec) const {
        const int row = t.at.y + 5;
        for (const auto& r : figure.records) {
            const auto* a = std::get_if<viewer::ArrowRecord>(&r);
            if (!a || a->a.y != row || a->b.y != row) continue;
            const int left = std::min(a->a.x, a->b.x), right = std::max(a->a.x, a->b.x);
            const bool centred = left <= t.at.x && t.at.x + width(t) <= right;
            if (!centred && t.at.x != right + 5) continue;
            if (&r == &rec) return true;
            if (const auto* l = std::get_if<viewer::LineRecord>(&rec))
                if (l->a.x == l->b.x && (l->a.x == left || l->a.x == right) && std::min(l->a.y, l->b.y) <= row + 30 &&
                    std::max(l->a.y, l->b.y) >= row - 30)
                    return true;
        }
        return false;
    }

    // θ's inclination line (100 units from the resultant's foot) or the chord that stands
    // for its arc: a solid line from the lower end of a dashed vertical (the resultant line),
    // or from 75 units above it.
    bool inclination(const viewer::LineRecord& l) const {
        if (l.type != 0 || std::hypot(l.b.x - l.a.x, l.b.y - l.a.y) > 101) return false;
        for (const auto& r : figure.records) {
            const auto* v = std::get_if<viewer::LineRecord>(&r);
            if (!v || v->type != 1 || v->a.x != v->b.x) continue;
            for (const int y : {v->a.y, v->b.y})
                for (const int dy : {0, -75})
                    if ((l.a.x == v->a.x && l.a.y == y + dy) || (l.b.x == v->a.x && l.b.y == y + dy)) return true;
        }
        return false;
    }
};

// A line, arrow or mark by its points, to find it in the figure file.
std::string describe(const viewer::FigureRecord& rec) {
    auto pt = [](viewer::Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
    if (const auto* l = std::get_if<viewer::LineRecord>(&rec))
        return pt(l->a) + "-" + pt(l->b) + " type " + std::to_string(l->type) + " width " + std::to_string(l->width);
    if (const auto* a = std::get_if<viewer::ArrowRecord>(&rec)) return pt(a->a) + "-" + pt(a->b);
    if (const auto* g = std::get_if<viewer::AngleRecord>(&rec)) return "at " + pt(g->vertex);
    return {};
}

// The faults of one figure, one line each.
std::vector<std::string> faultsOf(const viewer::Figure& figure) {
    std::vector<std::string> out;
    const Ownership own(figure);
    const double unitsPerMm = 1.0 / viewer::figureScale(figure);
    for (const viewer::LabelClash& c : viewer::labelClashes(figure, own, unitsPerMm)) {
        const auto& t = std::get<viewer::TextRecord>(figure.records[c.label]);
        if (const auto* u = std::get_if<viewer::TextRecord>(&figure.records[c.other]))
            out.push_back("\"" + t.text + "\" and \"" + u->text + "\" overlap");
        else
            out.push_back("\"" + t.text + "\" is crossed by " + c.what + " " + describe(figure.records[c.other]));
    }
    return out;
}

// The ground-reaction figures that the bearing pages of the run in `folder` name, read as
// the viewer reads them.
std::vector<viewer::Figure> bearingFigures(const fs::path& folder) {
    viewer::FigureIndex index;
    std::vector<std::string> notes;
    index.load(folder, notes);
    EXPECT_TRUE(notes.empty()) << notes.front();
    std::vector<viewer::Figure> out;
    for (const auto& page : platform::globNoCase(folder, "*SHIJI.PDT")) {
        const auto lines = platform::readTextLines(page);
        if (!lines) continue;
        const std::string list = page.stem().string() + ".PZA";
        for (const std::string& l : *lines) {
            if (l.rfind("$0 ", 0) != 0 || l.find("JIB") == std::string::npos) continue;
            const std::string name = l.substr(l.find("JIB"));
            const viewer::Figure* f = index.find(name, list);
            EXPECT_TRUE(f) << name << " of " << page.filename();
            if (!f) continue;
            out.push_back(index.withRecords(*f));
            out.back().source = page.filename().string() + " " + name;
        }
    }
    return out;
}

int checkFigures(const std::vector<viewer::Figure>& figures) {
    int faults = 0;
    for (const viewer::Figure& f : figures) {
        for (const std::string& fault : faultsOf(f)) {
            ADD_FAILURE() << f.source << ": " << fault;
            ++faults;
        }
    }
    return faults;
}

TEST(ReactionFiguresRun, LabelsOfTheExamplesStandClear) {
    int figures = 0;
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        test::ScratchFolder folder;
        design::DataSet ds = example(name);
        runDataSet(folder, ds, name);
        if (HasFatalFailure()) return;
        const auto found = bearingFigures(folder.path());
        EXPECT_FALSE(found.empty());
        figures += static_cast<int>(found.size());
        checkFigures(found);
        if (std::string(name) == "caisson_tsunami") {
            // The tsunami's push (direction 0) and pull (direction 1) are among them.
            std::vector<int> tsunami;
            for (const viewer::Figure& f : found) {
                const int c = std::stoi(f.name.substr(3, 2));
                if (c / 2 % 3 == 2) tsunami.push_back(c % 2);
            }
            EXPECT_NE(std::count(tsunami.begin(), tsunami.end(), 0), 0) << "no tsunami push";
            EXPECT_NE(std::count(tsunami.begin(), tsunami.end(), 1), 0) << "no tsunami pull";
        }
    }
    EXPECT_GT(figures, 0);
}

// Variants of a case of the caisson example, drawn by the figure writer on the run's records:
// both directions; no layer, layer 1, layers 1 and 2; a base below 3 m; an anchor through the
// base; the mound shoulders with an excavation (DS2 > 0).
TEST(ReactionFiguresRun, VariantsOfACaissonCase) {
    test::ScratchFolder folder;
    design::DataSet ds = example("caisson_breakwater");
    runDataSet(folder, ds, "caisson_breakwater");
    if (HasFatalFailure()) return;
    int c = 0;
    while (c < kCaseCount && (!caseActive(c) || bearingCase(c).sections.empty() ||
                              bearingCase(c).reaction.negativeReaction == 1 ||
                              std::fabs(bearingCase(c).reaction.inclinationDeg) < 1))
        ++c;
    ASSERT_LT(c, kCaseCount) << "no inclined case";
    const BottomReaction reaction = bearingCase(c).reaction;
    const GroundSectionBearing section = bearingCase(c).sections[0];
    ASSERT_EQ(section.limitShoulderVerdict, 0);
    ASSERT_GT(section.layer1.spreadWidth, 0);

    struct Variant {
        const char* what;
        std::function<void(BottomReaction&, GroundSectionBearing&)> change;
    };
    const Variant variants[] = {
        {"layer 1", [](BottomReaction&, GroundSectionBearing&) {}},
        {"no layer", [](BottomReaction&, GroundSectionBearing& g) { g.ds1 = 0; }},
        {"layers 1 and 2",
         [](BottomReaction&, GroundSectionBearing& g) {
             g.layer2TopLevel = g.layer1TopLevel - 4;
             g.layer2 = {g.layer1.spreadWidth + 5, g.layer1.pressure1 * 0.6, g.layer1.pressure2 * 0.6};
         }},
        {"a base of 2.4 m",
         [](BottomReaction& r, GroundSectionBearing&) {
             r.baseWidth = 2.4, r.reactionWidth = 2.4, r.eccentricity = 0.1, r.loadHalfWidth = 1.1, r.resultantPosition = 1.1;
             r.distributionKind = r.rawDistributionKind = 0, r.edgePressure1 = 120, r.edgePressure2 = 80;
         }},
        {"an anchor",
         [](BottomReaction& r, GroundSectionBearing&) {
             condition.anchorCheck = 1, condition.upliftConsidered = 1, anchorDesign.tensionInUse = 1;
             condition.anchorAngle = 70;
             const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(usedCheckPoints() - 1)];
             condition.anchorY = p.negativePressureLevel + 3;
             condition.anchorX = p.negativePressureX + 0.3 * r.baseWidth - 3 / std::tan(70 * 3.141592653589793 / 180);
         }},
        {"mound shoulders with an excavation",
         [](BottomReaction&, GroundSectionBearing& g) {
             g.limitShoulderVerdict = 2;
             g.ds2 = 1.0;
             const double shoulders[8] = {5, 4, 3, 3, 6, 4, 4, 3};   // l1 s1 l2 s2 Tl1 Ts1 Tl2 Ts2
             std::copy(std::begin(shoulders), std::end(shoulders), groundSections[0].moundShoulders);
         }},
    };
    for (const Variant& v : variants)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(testing::Message() << v.what << ", direction " << direction);
            BottomReaction r = reaction;
            GroundSectionBearing g = section;
            v.change(r, g);
            FigureList list;
            ASSERT_EQ(writeGroundReactionFigure(list, c, direction, 0, r, g), 0);
            const auto figures = viewer::parseFigures(list.lines(), v.what);
            ASSERT_EQ(figures.size(), 1u);
            EXPECT_EQ(figures[0].unreadRecords, 0);
            viewer::Figure f = figures[0];
            f.source = std::string(v.what) + ", direction " + std::to_string(direction);
            bool anchor = false, theta = false;
            int layerLabels = 0;   // p1' of each layer drawn
            for (const auto& rec : f.records)
                if (const auto* t = std::get_if<viewer::TextRecord>(&rec)) {
                    anchor = anchor || t->text == "グラウンドアンカー";
                    layerLabels += t->text.rfind("p\\D1'=", 0) == 0 ? 1 : 0;
                    theta = theta || t->text.rfind("θ=", 0) == 0;
                }
            EXPECT_TRUE(theta);
            const std::string what = v.what;
            if (what == "an anchor") {
                EXPECT_TRUE(anchor);
            }
            EXPECT_EQ(layerLabels, what == "no layer" ? 0 : what == "layers 1 and 2" ? 2 : 1);
            checkFigures({f});
        }
}

// The block wall's mound with an excavation below it (DS2 = 1.0 m; ts1, tl1, tl2, ts2 =
// 4, 6, 4, 3 m): the finite upper layer's three panels with the excavation chain.
TEST(ReactionFiguresRun, FiniteUpperLayerWithAnExcavation) {
    test::ScratchFolder folder;
    design::DataSet ds = example("block_wall");
    auto& g = ds.groundSections.sections[0];
    g.embedment[1] = 1.0;
    g.moundGeometry[4] = 6.0;   // Tl1
    g.moundGeometry[5] = 4.0;   // Ts1
    g.moundGeometry[6] = 4.0;   // Tl2
    g.moundGeometry[7] = 3.0;   // Ts2
    runDataSet(folder, ds, "block_wall_excavation");
    if (HasFatalFailure()) return;
    const auto found = bearingFigures(folder.path());
    ASSERT_FALSE(found.empty());
    int finite = 0;
    for (int c = 0; c < kCaseCount; ++c)
        if (caseActive(c) && !bearingCase(c).sections.empty() && bearingCase(c).sections[0].limitShoulderVerdict == 1) ++finite;
    EXPECT_GT(finite, 0) << "no finite upper layer";
    checkFigures(found);
}

}  // namespace
}  // namespace engine
