// The bearing sheet and the bearing page on a wave-crest case over sandy ground and over
// clayey ground (port standard, safety factors): each worked formula's result equals the
// value recomputed here from the stored records with the published formula, the lines of
// the page name the records' values, and the mound-bottom lines carry the units of lengths,
// forces and moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/rounding.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/bearing_page.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The number after the last "= " of a worked line.
double resultOf(const std::string& line) {
    const auto at = line.rfind("= ");
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? 0 : std::strtod(line.c_str() + at + 2, nullptr);
}

const std::string* lineStarting(const std::vector<std::string>& lines, const std::string& start, int nth = 0) {
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0 && nth-- == 0) return &l;
    ADD_FAILURE() << "no line " << start;
    return nullptr;
}

// The value of a worked formula as printed: numbers, + - * /, parentheses.
class Arithmetic {
public:
    explicit Arithmetic(const std::string& text) : s_(text) {}
    double value() {
        const double v = sum();
        skip();
        EXPECT_EQ(at_, s_.size()) << "not arithmetic from " << at_ << ": " << s_;
        return v;
    }

private:
    void skip() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    bool take(char c) {
        skip();
        if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
        return false;
    }
    double sum() {
        double v = product();
        for (;;) {
            if (take('+')) v += product();
            else if (take('-')) v -= product();
            else return v;
        }
    }
    double product() {
        double v = factor();
        for (;;) {
            if (take('*')) v *= factor();
            else if (take('/')) v /= factor();
            else return v;
        }
    }
    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double v = sum();
            EXPECT_TRUE(take(')')) << s_;
            return v;
        }
        skip();
        char* end = nullptr;
        const double v = std::strtod(s_.c_str() + at_, &end);
        EXPECT_NE(end, s_.c_str() + at_) << "no number at " << at_ << ": " << s_;
        at_ = static_cast<std::size_t>(end - s_.c_str());
        return v;
    }
    std::string s_;
    std::size_t at_ = 0;
};

struct BearingFixture : ::testing::Test {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        condition.designStandard = 1;
        condition.calculationMethod = 0;
        condition.headingOrder = 0;
        condition.headingPrint = 0;
        for (int t = 0; t < 4; ++t) {
            condition.tideInUse[t] = t == 0 ? 1 : 2;
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
        }
        condition.activeCases[0][0] = 1;
        condition.tideLevels[0] = 1.8;
        TideLabel[0] = "H.W.L.";
        condition.caseTitles[0][0] = "波圧時";
        condition.caseTitles[0][6] = "波の山";
        condition.caseTitles[0][7] = "波の谷";
        checkPointCount = 1;
        checkPoints[0].checkLevel = -16;
        checkPoints[0].negativePressureLevel = -16;
        condition.reactionWidthMode = 1;
        condition.reactionWidth = 16;
        condition.negativeEccentricityReaction = 1;
        for (int a = 0; a < 3; ++a) {
            condition.safetyFactors[2][a] = 2.5;   // sandy
            condition.safetyFactors[3][a] = 1.2;   // clayey
            condition.safetyFactors[6][a] = 500;   // allowable toe pressure
        }
        // V 4000, H 1200, MV 40000, MH 12000: x = 7.0, e = 1.0 (trapezoid).
        StabilityForces& rec = stabilityCase(0);
        rec.checkPoints.assign(1, CheckPointForces{});
        CheckPointForces& f = rec.checkPoints[0];
        f.sumV[0] = 4000;
        f.sumH[0] = 1200;
        f.sumVMoment[0] = 40000;
        f.sumHMoment[0] = 12000;
        // A: sand of φ 30° under a 4 m mound; B: clay (k 2, c 30 at −20 m) under 4 m.
        groundSectionCount = 2;
        GroundSection& s = groundSections[0];
        s.groundKind = 1;
        const double gammas[6] = {18, 10, 18, 10, 18, 10};
        std::copy(gammas, gammas + 6, s.foundationUnitWeights);
        s.embedmentDepths[0] = s.embedmentDepths[1] = 4;
        s.shapeFactor = 0.5;
        s.bearingFactorMode = 1;
        s.frictionAngle = 30;
        s.phiFormula = 6;
        GroundSection& c = groundSections[1];
        c.groundKind = 3;
        std::copy(gammas, gammas + 6, c.foundationUnitWeights);
        c.embedmentDepths[2] = c.embedmentDepths[3] = 4;
        c.cohesionIncrease = 2;
        c.cohesion = 30;
        c.cohesionReferenceLevel = -20;
    }
    std::vector<std::string> sheet() const { return folder.read("各ケースの支持力.CSV"); }
};

TEST_F(BearingFixture, SheetResultsFollowFromTheRecords) {
    computeBottomReactions();
    EXPECT_EQ(writeCaseBearingCsv(), 0);
    const auto lines = sheet();
    const BearingResult& br = bearingCase(0);
    const BottomReaction& r = br.reaction;
    ASSERT_EQ(br.sections.size(), 2u);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], " H.W.L.  +1.800m 波圧時－波の山");
    EXPECT_EQ(lines[1], ",【底面反力】");
    EXPECT_EQ(lines[2], ",, x = (Mv-Mh)/V = (40000.000-12000.000)/4000.000 = 7.000 (m)");
    EXPECT_EQ(lines[3], ",, e = b/2-x = 16.000/2.0-7.000 = 1.000 (m)");
    EXPECT_EQ(lines[4], ",,台形分布");
    // p = (1 ± 6 e / B) V / B, rounded up: 1.375 × 250 and 0.625 × 250.
    EXPECT_EQ(lines[5], ",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*1.000/16.000)*(4000.000/16.000) = 343.750 (kN/m2)");
    EXPECT_EQ(lines[6], ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*1.000/16.000)*(4000.000/16.000) = 156.250 (kN/m2)");
    EXPECT_EQ(lines[7], ",, b = 16.000 (m)");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], ",【支持地盤】");
    EXPECT_EQ(lines[10], ",,A断面");
    EXPECT_EQ(lines[11], ",,捨石底面の反力");

    // θ = atan(1200 / 4000) = 16.699° → 16.7; B' = b + D (tan(30° + θ) + tan(30° − θ)).
    EXPECT_EQ(*lineStarting(lines, ",,θ = tan-1(H/V)"), ",,θ = tan-1(H/V) = tan-1(1200.000/4000.000) = 16.7 (度)");
    for (int i = 0; i < 2; ++i) {
        const GroundSectionBearing& g = br.sections[static_cast<std::size_t>(i)];
        const double t1 = g.spread1.thickness;
        const double b1 = roundToUnit(
            r.reactionWidth + t1 * (std::tan(kPi / 6 + 16.7 * kPi / 180) + std::tan(kPi / 6 - 16.7 * kPi / 180)), 0.001, 0);
        EXPECT_DOUBLE_EQ(resultOf(*lineStarting(lines, ",,b1 = ", i)), b1);
        // 4 m of rubble under water: 10 × 4 kN/m2 of overburden.
        const double p1 = r.reactionWidth / b1 * r.edgePressure1 + 40;
        const double p2 = r.reactionWidth / b1 * r.edgePressure2 + 40;
        // Rounded up to 0.001.
        EXPECT_DOUBLE_EQ(resultOf(*lineStarting(lines, ",,p1' = ", i)), std::ceil(p1 * 1000 - 1e-6) / 1000);
        EXPECT_DOUBLE_EQ(resultOf(*lineStarting(lines, ",,p2' = ", i)), std::ceil(p2 * 1000 - 1e-6) / 1000);
        EXPECT_NE(lineStarting(lines, ",,p1' = ", i)->find(" + 10.000*4.000+0.000*0.000 = "), std::string::npos);
    }

    // Sand: qa = (β γ B' Nγ + γ' D (Nq − 1)) / F + γ' D with Nq, Nγ of φ = 30° (to 0.01).
    const double phi = 30 * kPi / 180;
    const double nq = roundToUnit(std::exp(kPi * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi)), 0.01, 0);
    const double ng = roundToUnit((std::exp(kPi * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi)) - 1) *
                                      std::tan(1.4 * phi),
                                  0.01, 0);
    EXPECT_DOUBLE_EQ(nq, 18.40);
    EXPECT_DOUBLE_EQ(ng, 15.67);
    const GroundSectionBearing& sand = br.sections[0];
    const double qaSand = (0.5 * 10 * sand.layer1.spreadWidth * ng + 40 * (nq - 1)) / 2.5 + 40;
    const std::string& sandLine = *lineStarting(lines, ",,qa = 1/F(β・γ1・B・Nγ");
    EXPECT_NEAR(resultOf(sandLine), std::floor(qaSand * 1000 + 1e-9) / 1000, 1e-9) << sandLine;
    EXPECT_NE(sandLine.find("= 1/2.5*(0.50*10.000*"), std::string::npos) << sandLine;

    // Clay (port standard): qa = (1.018 k B' + 5.14 c0) / F + γ' D2, c0 = 30 + 2 × 0.
    const GroundSectionBearing& clay = br.sections[1];
    const double qaClay = (1.018 * 2 * clay.layer1.spreadWidth + 5.14 * 30) / 1.2 + 40;
    const std::string& clayLine = *lineStarting(lines, ",,qa = 1/F(1.018・k・B+5.14・Co)");
    EXPECT_NEAR(resultOf(clayLine), std::floor(qaClay * 1000 + 1e-9) / 1000, 1e-9) << clayLine;
    EXPECT_EQ(lines.back(), "");
}

// The sand and clay qa lines under each method, with bearing factors computed from φ and
// entered: the worked formula, evaluated as printed, gives the printed qa, and its formula
// names the factor as the method applies it (1/F, or the 2007 partial factor γR as a
// product) with the half of the width term of the partial-factor methods and Nq − 1 of
// computed factors, as the bearing page does.
TEST_F(BearingFixture, SandAndClayLinesGiveTheirValueUnderEveryMethod) {
    for (int a = 0; a < 3; ++a) {
        condition.bishopFactors[5][a] = 0.66;             // 2007: sand γR
        condition.bishopFactors[6][a] = 0.8;              // 2007: clay γR
        condition.h30BearingAdjustment[a][0] = 1.3;       // 2018: sand
        condition.h30BearingAdjustment[a][1] = 1.1;       // 2018: clay
    }
    for (int method : {0, 1, 2}) {
        for (int computed : {1, 0}) {
            SCOPED_TRACE("method " + std::to_string(method) + (computed ? ", factors from φ" : ", factors entered"));
            condition.calculationMethod = method;
            GroundSection& s = groundSections[0];
            s.bearingFactorMode = computed;
            s.bearingNgamma = 15.0;
            s.bearingNq = 17.5;
            computeBottomReactions();
            ASSERT_EQ(writeCaseBearingCsv(), 0);
            const auto lines = sheet();
            for (const char* kind : {",,砂のqa", ",,粘土のqa"}) {
                const auto head = std::find(lines.begin(), lines.end(), kind);
                ASSERT_NE(head, lines.end()) << kind;
                const std::string& line = *(head + 1);
                SCOPED_TRACE(line);
                // ",,qa = <formula> = <worked> = <qa> (kN/m2)"
                const auto first = line.find(" = "), second = line.find(" = ", first + 3);
                const auto last = line.rfind(" = ");
                ASSERT_TRUE(first != std::string::npos && second != last);
                const std::string formula = line.substr(first + 3, second - first - 3);
                const double worked = Arithmetic(line.substr(second + 3, last - second - 3)).value();
                EXPECT_NEAR(worked, resultOf(line), 0.002);
                EXPECT_EQ(formula.rfind(method == 1 ? "γR(" : "1/F(", 0), 0u);
                if (std::string(kind) == ",,砂のqa") {
                    EXPECT_EQ(formula.find("0.5・β") != std::string::npos, method != 0);
                    EXPECT_EQ(formula.find("(Nq-1)") != std::string::npos, computed == 1);
                }
            }
        }
    }
}

TEST_F(BearingFixture, PageShowsTheCaseAndTheKindSections) {
    computeBottomReactions();
    EXPECT_EQ(writeBearingPage(), 0);
    const auto page = folder.read(pageFileName(kPageBearing, "SHIJI"));
    ASSERT_GT(page.size(), 10u);
    EXPECT_EQ(page[0], "支持力の検討");
    EXPECT_EQ(page[2], "$M0 支持力の検討");
    EXPECT_EQ(page[4], "$M1 H.W.L. +1.800m 波圧時－波の山");
    EXPECT_EQ(page[6], "$M2 壁体底面における地盤反力");
    // Toe pressure 343.750 against 500.
    const std::vector<std::string> toe = {"$0  VEZ_SJ05.PFM", "00   343.750", "01   500.000", "02  ≦", "03  OK ",
                                          "04  基礎捨石の許容支持力　ならば　OK"};
    auto at = std::find(page.begin(), page.end(), "$0  VEZ_SJ05.PFM");
    ASSERT_NE(at, page.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 6), toe);
    EXPECT_NE(std::find(page.begin(), page.end(), "$M3 A断面 ［ 砂質土地盤(-20.000m) ］"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "$M3 B断面 ［ 粘性土地盤(-20.000m) ］"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "$0                  JIB00A.PZK"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "$0                  JIB00B.PZK"), page.end());
    // Clay line 00: k B' / c0 from the stored values.
    const GroundSectionBearing& clay = bearingCase(0).sections[1];
    char expected[96];
    std::snprintf(expected, sizeof expected, "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z =%6.3f",
                  2 * clay.layer1.spreadWidth / 30.0);
    EXPECT_NE(std::find(page.begin(), page.end(), std::string(expected)), page.end()) << expected;
    EXPECT_TRUE(folder.exists(pageFileName(kPageBearing, "SHIJI", ".PZA")));
}

// A finite upper layer (records set by hand): the mound-bottom block prints lengths in m,
// the total load in kN/m and the moments in kN・m/m.
TEST_F(BearingFixture, MoundBottomLinesCarryTheirUnits) {
    groundSectionCount = 1;
    BearingResult& br = bearingCase(0);
    br = BearingResult{};
    br.reaction.baseWidth = 16;
    br.reaction.loadHalfWidth = 7;
    br.reaction.loadEccentricity = 1;
    br.reaction.equivalentLoad = 250;
    br.reaction.distributionKind = 0;
    br.sections.assign(1, GroundSectionBearing{});
    GroundSectionBearing& g = br.sections[0];
    g.limitShoulderVerdict = 1;
    g.upperLayerFinite = 1;
    g.ds1 = 4;
    g.finiteShoulders[0] = 10;
    g.finiteShoulders[1] = 8;
    g.finiteShoulders[2] = 5;
    g.finiteShoulders[3] = 6;
    g.finite.reachOut1 = 22;     // 16/2 + 10 + 8/2
    g.finite.reachOut2 = 16;     // 16/2 + 5 + 6/2
    g.finite.lowerLoad = 150;
    g.finite.spreadWidth1 = 10;
    g.finite.spreadWidth2 = 6;
    g.finite.upperOverburden = 40;
    g.finite.totalLoad = 3920;   // 150 × 16 + 40 × 38
    g.finite.moment1 = 16320;    // 75 × 100 + 20 × 21²
    g.finite.moment2 = 8480;     // 75 × 36 + 20 × 17²
    EXPECT_EQ(writeCaseBearingCsv(), 0);
    const auto lines = sheet();
    EXPECT_EQ(*lineStarting(lines, ",,LR1"), ",,LR1 = B/2 + l1 + s1/2 = 16.000/2 + 10.000 + 8.000/2 = 22.000 (m)");
    EXPECT_EQ(*lineStarting(lines, ",,LR2"), ",,LR2 = B/2 + l2 + s2/2 = 16.000/2 + 5.000 + 6.000/2 = 16.000 (m)");
    EXPECT_EQ(*lineStarting(lines, ",,P = "),
              ",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = 150.000*(10.000+6.000) + 40.000*(22.000+16.000) = 3920.000 (kN/m)");
    EXPECT_EQ(*lineStarting(lines, ",,M1 = "),
              ",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*150.000*10.000^2 + 1/2*40.000*(22.000-1.000)^2"
              " = 16320.000 (kN・m/m)");
    EXPECT_EQ(*lineStarting(lines, ",,M2 = "),
              ",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*150.000*6.000^2 + 1/2*40.000*(16.000+1.000)^2"
              " = 8480.000 (kN・m/m)");
    EXPECT_EQ(*lineStarting(lines, ",,限界法肩幅"), ",,限界法肩幅（砂）");
    EXPECT_EQ(*lineStarting(lines, ",,「捨石"), ",,「捨石マウンド底面に作用する地盤反力」より算定する");
    EXPECT_EQ(*lineStarting(lines, ",,合成地盤反力"), ",,合成地盤反力");
}

// φ from an N-value table (unit weight per layer: the forms of base 1) of three rows: the
// table shows the level of row 0, then rows 1 and 2, the two totals and the adopted φ, and
// names the chart; a table without layer rows gets no chart and one box naming the section.
TEST_F(BearingFixture, NValueTableBlockAndChartName) {
    groundSectionCount = 1;
    GroundSection& s = groundSections[0];
    s.phiFormula = 7;
    s.layerCount = 3;
    const double rows[3][6] = {{-20, 0, 0, 0, 0, 0}, {-21, 10, 1, 9, 9, 34.1}, {-23, 20, 2, 9.5, 28, 36.2}};
    for (int i = 0; i < 3; ++i) std::copy(rows[i], rows[i] + 6, s.layers[i].values);
    s.averagingMode = 1;
    const double carried[6] = {9, 30, 15, 70.3, 35.2, 35.0};
    std::copy(carried, carried + 6, s.averagingValues);
    computeBottomReactions();
    EXPECT_EQ(writeBearingPage(), 0);
    auto page = folder.read(pageFileName(kPageBearing, "SHIJI"));
    const std::vector<std::string> block = {
        "$0  VEZ_SJ61.PFM    VEZ_SJ61.PZK", "05  許容支持力 **", "$0  VEZ_SJ63.PFM", "$0  VEZ_SJ65.PFM", "01   -20.00",
        "$0  VEZ_SJ65.PFM", "01   -21.00", "02     10.0", "03     1.00", "04     9.00", "05     9.00", "06     34.1",
        "$0  VEZ_SJ65.PFM", "01   -23.00", "02     20.0", "03     2.00", "04     9.50", "05    28.00", "06     36.2",
        "$0  VEZ_SJ67.PFM", "02     30.0", "06     70.3", "$0  2行.PFM", "01     よって、φ=35.0 とする。",
        "$0                  JIBF00A.PZK"};
    auto at = std::find(page.begin(), page.end(), block[0]);
    ASSERT_LE(block.size(), static_cast<std::size_t>(page.end() - at));
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(block.size())), block);
    const auto list = folder.read(pageFileName(kPageBearing, "SHIJI", ".PZA"));
    EXPECT_NE(std::find(list.begin(), list.end(), "JIBF00A.PZK"), list.end());
    EXPECT_TRUE(scope.notifier.shown.empty());

    // Only row 0: the level line, the totals and φ, no chart, and the box.
    s.layerCount = 1;
    computeBottomReactions();
    EXPECT_EQ(writeBearingPage(), 0);
    page = folder.read(pageFileName(kPageBearing, "SHIJI"));
    at = std::find(page.begin(), page.end(), "$0  VEZ_SJ65.PFM");
    ASSERT_LE(4, page.end() - at);
    EXPECT_EQ(*(at + 1), "01   -20.00");
    EXPECT_EQ(*(at + 2), "$0  VEZ_SJ67.PFM");
    EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.find("JIBF") != std::string::npos; }),
              0);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "Warning");
    EXPECT_NE(scope.notifier.shown[0].text.find("A断面のN値→φの表"), std::string::npos);
}

TEST(BearingDisplayRatio, ZeroDivisorsPrintZero) {
    EXPECT_DOUBLE_EQ(clayDisplayRatio(1, 2, 10, 30), 1.5);
    EXPECT_DOUBLE_EQ(clayDisplayRatio(2, 0, 10, 30), 0);
    EXPECT_DOUBLE_EQ(clayDisplayRatio(1, 2, 0, 30), 0);
    EXPECT_DOUBLE_EQ(clayDisplayRatio(3, 2, 10, 40), 0.5);
    EXPECT_DOUBLE_EQ(clayDisplayRatio(0, 2, 10, 0), 0);
}

}  // namespace
}  // namespace engine
