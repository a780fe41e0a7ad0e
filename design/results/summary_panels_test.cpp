// What the summary's panels show for a record, on a table of controls: the signs, the leave
// check of the factor boxes, the entries shown and stored, the rows a record does not use,
// the check-point rows and the bearing and eccentric inclined load rows.
#include "design/results/summary_panels.h"

#include <gtest/gtest.h>

#include <map>

namespace design {
namespace {

// The controls as a table: text, visibility (all shown at first) and top (-1 until moved).
class Board : public SummaryControls {
public:
    struct Control {
        std::string text;
        bool visible = true;
        int top = -1;
    };
    static std::string key(std::string_view array, int index) {
        return std::string(array) + "_" + std::to_string(index);
    }
    std::string text(std::string_view array, int index) const override {
        const auto it = c.find(key(array, index));
        return it == c.end() ? std::string() : it->second.text;
    }
    void setText(std::string_view array, int index, const std::string& text) override {
        c[key(array, index)].text = text;
    }
    void setVisible(std::string_view array, int index, bool visible) override {
        c[key(array, index)].visible = visible;
    }
    void setTop(std::string_view array, int index, int twips) override { c[key(array, index)].top = twips; }
    const Control& operator()(std::string_view array, int index) { return c[key(array, index)]; }
    std::map<std::string, Control> c;
};

TEST(SummaryPanels, TheSignBetweenAFoundAndARequiredValue) {
    const struct {
        double found, required;
        const char* sign;
    } cases[] = {{1.2, 1.2, "="}, {1.3, 1.2, ">"}, {1.1, 1.2, "<"}, {-0.5, -0.5, "="}, {0, 0.0001, "<"}};
    for (const auto& c : cases) EXPECT_EQ(comparisonSign(c.found, c.required), c.sign) << c.found << " " << c.required;
}

TEST(SummaryPanels, TheLeaveCheckOfAFactorBox) {
    const struct {
        const char *typed, *shown;
    } cases[] = {{"abc", "0.000"},     {"", "0.000"},         {"-1", "0.000"},  {"100", "0.000"},
                 {"99.999", "99.999"}, {"99.9991", "0.000"},  {"1.5", "1.500"}, {"7", "7.000"},
                 {"  2.25", "2.250"},  {"12.3456", "12.346"}, {"0", "0.000"}};
    for (const auto& c : cases) EXPECT_EQ(checkedSafetyFactorText(c.typed), c.shown) << '"' << c.typed << '"';

    // 1.1 typed beside 1.200: the box shows 1.100 and its row's sign "<" once it is left.
    Board b;
    b.setText("TxtLLL", 1, "1.1");
    b.setText("TxtLLR", 1, "1.200");
    leaveSafetyFactorBox("TxtLLL", 1, b);
    EXPECT_EQ(b("TxtLLL", 1).text, "1.100");
    EXPECT_EQ(b("LblLLSign", 1).text, "<");
    // The right column's boxes renew the right sign only.
    b.setText("TxtRLL", 2, "2");
    b.setText("TxtRLR", 2, "150");
    leaveSafetyFactorBox("TxtRLR", 2, b);
    EXPECT_EQ(b("TxtRLR", 2).text, "0.000");
    EXPECT_EQ(b("LblRLSign", 2).text, ">");
    EXPECT_EQ(b("LblLLSign", 2).text, "");
}

TEST(SummaryPanels, EntriesShownAndStored) {
    SummaryRecord rec;
    rec.caseCode = {0, 1};
    rec.slipFmin[0] = {123.456, 1.3};  // a straight-slip Fmin above 99.999 read from VEXSBL.DAT
    rec.slipFa[0] = {1.2, 1.3};
    rec.slipFmin[1] = {1.05, 0};
    rec.slipFa[1] = {1.2, 0};
    setSummaryEntryTexts(rec, {"壁 体 底 面", " (-5.200m)", "砂 質 土 面", "", "", "", "偏心傾斜荷重", "a", "b", "c"});
    Board b;
    showSummaryEntries(rec, b);
    EXPECT_EQ(b("TxtLLL", 0).text, "123.456") << "shown as read";
    EXPECT_EQ(b("TxtLLR", 0).text, "1.200");
    EXPECT_EQ(b("LblLLSign", 0).text, ">");
    EXPECT_EQ(b("TxtRLL", 0).text, "1.300");
    EXPECT_EQ(b("LblRLSign", 0).text, "=");
    EXPECT_EQ(b("TxtLLL", 1).text, "1.050");
    EXPECT_EQ(b("LblLLSign", 1).text, "<");
    EXPECT_EQ(b("TxtRLR", 2).text, "0.000");
    EXPECT_EQ(b("TxtC", 1).text, " (-5.200m)") << "texts as stored";
    EXPECT_EQ(b("TxtC", 6).text, "偏心傾斜荷重");
    EXPECT_EQ(b("TxtC", 9).text, "c");

    // Stored: the number of each box, 0 without one; the texts as typed.
    b.setText("TxtLLL", 2, " 2.5");
    b.setText("TxtRLR", 1, "x");
    b.setText("TxtC", 7, " 直線 ");
    SummaryRecord out;
    storeSummaryEntries(out, b);
    EXPECT_EQ(out.slipFmin[0][0], 123.456);
    EXPECT_EQ(out.slipFa[0][0], 1.2);
    EXPECT_EQ(out.slipFmin[2][0], 2.5);
    EXPECT_EQ(out.slipFa[1][1], 0.0);
    EXPECT_EQ(out.slipFmin[0][1], 1.3);
    EXPECT_EQ(out.slipRowCaption[0], " 直線 ");
    EXPECT_EQ(out.bearingSurfaceName[1], "砂 質 土 面");
    EXPECT_EQ(out.eccentricLoadTitle, "偏心傾斜荷重");
}

TEST(SummaryPanels, RowsTheRecordDoesNotUseAreHidden) {
    SummaryRecord rec;
    rec.caseCode = {0, -1};
    rec.bearingSurfaceCount = 2;
    rec.eccentricLoadFlags = 0;
    Board b;
    updateEntryVisibility(rec, b);
    for (int n : {0, 1, 2, 3}) EXPECT_TRUE(b("TxtC", n).visible) << n;
    for (int n : {4, 5, 6}) EXPECT_FALSE(b("TxtC", n).visible) << n;
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(b("LblL", i).visible && b("LblR", i).visible) << i;
    for (int i = 12; i < 20; ++i) EXPECT_FALSE(b("LblL", i).visible || b("LblR", i).visible) << i;
    // One case: the right slip column goes, the left stays.
    for (int r = 0; r < 3; ++r) {
        for (const char* a : {"TxtRLL", "LblRLSign", "TxtRLR"}) EXPECT_FALSE(b(a, r).visible) << a << r;
        for (const char* a : {"TxtLLL", "LblLLSign", "TxtLLR"}) EXPECT_TRUE(b(a, r).visible) << a << r;
    }
    for (int i = 20; i <= 25; ++i) EXPECT_FALSE(b("LblR", i).visible) << i;
    for (int i = 20; i <= 25; ++i) EXPECT_TRUE(b("LblL", i).visible) << i;

    rec.caseCode = {0, 1};
    rec.bearingSurfaceCount = 3;
    rec.eccentricLoadFlags = 2;
    updateEntryVisibility(rec, b);
    for (int n = 0; n < 10; ++n) EXPECT_TRUE(b("TxtC", n).visible) << n;
    for (int i = 0; i <= 25; ++i) EXPECT_TRUE(b("LblL", i).visible && b("LblR", i).visible) << i;
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(b("TxtRLL", r).visible) << r;
}

TEST(SummaryPanels, CheckPointLabels) {
    const struct {
        int point;
        double level;
        int mode;
        const char* label;
    } cases[] = {{0, 1.5, 0, "a点(+1.500m)"},        {2, -12, 0, "c点(-12.000m)"},  {0, 0, 0, "a点(+0.000m)"},
                 {14, 3.25, 0, "o点(+3.250m)"},      {0, 1.5, 1, "Sec.1(+1.500m)"}, {14, -0.5, 7, "Sec.15(-0.500m)"},
                 {1, 1234.5, 1, "Sec.2(+1234.500m)"}};
    for (const auto& c : cases) EXPECT_EQ(checkPointLabel(c.point, c.level, c.mode, "Sec."), c.label) << c.label;
}

// The 21 labels of a row.
const char* const kRowLabels[21] = {"LblKK",  "LblLKL",  "LblLKSign",  "LblLKR",  "LblRKL",  "LblRKSign",  "LblRKR",
                                    "LblKT",  "LblLTL",  "LblLTSign",  "LblLTR",  "LblRTL",  "LblRTSign",  "LblRTR",
                                    "LblKTe", "LblLTeL", "LblLTeSign", "LblLTeR", "LblRTeL", "LblRTeSign", "LblRTeR"};

std::vector<std::string> row(Board& b, int r) {
    std::vector<std::string> out;
    for (const char* a : kRowLabels) out.push_back(b(a, r).text);
    return out;
}

TEST(SummaryPanels, SlidingOverturningAndEccentricityRows) {
    SummaryRecord rec;
    rec.caseCode = {0, 1};
    rec.checkPointLevel[4] = -12;
    rec.slidingValue[4] = {1.2, 0.9995};
    rec.slidingLimit[4] = {1.2, 1.2};
    rec.overturningValue[4] = {2.5, 1234.5678};
    rec.overturningLimit[4] = {1.1, 1.1};
    rec.eccentricity[4] = {0.5, 2.25};
    rec.eccentricityLimit[4] = {2, 1.5};
    rec.eccentricityLimitKind[4] = {0, 3};
    Board b;
    // Point 4 with point 3 in the top row: row 1. The found value 0.9995 rounds to 1.000.
    fillStabilityRow(rec, 4, 3, 0, "Sec.", b);
    EXPECT_EQ(row(b, 1), (std::vector<std::string>{
                             "e点(-12.000m)", "1.200",     "=", "1.200",     "1.000",     "<", "1.200",
                             "e点(-12.000m)", "2.500",     ">", "1.100",     "1234.568",  ">", "1.100",
                             "e点(-12.000m)", "|e|=0.500", "<", "B/6=2.000", "|e|=2.250", ">", "B/3=1.500"}));
    EXPECT_TRUE(row(b, 0)[0].empty()) << "other rows untouched";
    // One case: the right column of every panel stays empty, the point is still shown.
    rec.caseCode[1] = -1;
    fillStabilityRow(rec, 4, 4, 1, "Sec.", b);
    EXPECT_EQ(row(b, 0), (std::vector<std::string>{"Sec.5(-12.000m)", "1.200",     "=", "1.200",     "", "", "",
                                                   "Sec.5(-12.000m)", "2.500",     ">", "1.100",     "", "", "",
                                                   "Sec.5(-12.000m)", "|e|=0.500", "<", "B/6=2.000", "", "", ""}));
    // A row past the last check point: all 21 labels empty.
    clearStabilityRow(6, 4, b);
    fillStabilityRow(rec, 4, 2, 0, "Sec.", b);
    clearStabilityRow(4, 2, b);
    EXPECT_EQ(row(b, 2), std::vector<std::string>(21));
}

// A record of two cases with three bearing surfaces, slot s and surface k: P1 = 245.31 +
// 100k + s, P2 = 50 + k, b = 12.5 + k, qa = 500.
SummaryRecord bearingRecord() {
    SummaryRecord rec;
    rec.caseCode = {0, 1};
    rec.bearingSurfaceCount = 3;
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t s = 0; s < 2; ++s) {
            rec.bearingPressure1[k][s] = 245.31 + 100.0 * static_cast<double>(k) + static_cast<double>(s);
            rec.bearingPressure2[k][s] = 50.0 + static_cast<double>(k);
            rec.bearingWidth[k][s] = 12.5 + static_cast<double>(k);
            rec.bearingAllowable[k][s] = 500;
        }
    return rec;
}

TEST(SummaryPanels, BearingRowsByPressureKind) {
    SummaryRecord rec = bearingRecord();
    rec.groundPressureKind = {1, 0};
    rec.bearingPressure1[2][0] = 500;  // equal to its allowable value
    rec.bearingPressure2[1][1] = -0.5;
    Board b;
    showBearingPanel(rec, b);
    // Left: the composite reaction qg on the ground surfaces, one value level with "qg=".
    EXPECT_EQ(b("LblL", 6).text, "qg=");
    EXPECT_EQ(b("LblL", 12).text, "qg=");
    EXPECT_EQ(b("LblL", 0).text, "") << "the wall bottom keeps its design caption";
    EXPECT_EQ(b("LblLSL", 1).text, "345.310");
    EXPECT_EQ(b("LblLSL", 1).top, 840) << "180 + 660";
    EXPECT_FALSE(b("LblLSL", 5).visible);
    EXPECT_FALSE(b("LblLSL", 8).visible);
    EXPECT_EQ(b("LblLSSign", 2).text, "=");
    // The wall bottom: the pair and the width, 245.310 "<" 500.000.
    EXPECT_EQ(b("LblLSL", 0).text, "245.310");
    EXPECT_EQ(b("LblLSL", 0).top, 120);
    EXPECT_EQ(b("LblLSL", 4).text, "50.000");
    EXPECT_EQ(b("LblLSL", 7).text, "b=12.500");
    EXPECT_EQ(b("LblLSSign", 0).text, "<");
    EXPECT_EQ(b("LblLSR", 0).text, "500.000");
    // Right: "p =", two values and the width on every surface.
    EXPECT_EQ(b("LblR", 6).text, "p =");
    EXPECT_EQ(b("LblRSL", 1).text, "346.310");
    EXPECT_EQ(b("LblRSL", 1).top, 780) << "120 + 660";
    EXPECT_EQ(b("LblRSL", 5).text, "-0.500");
    EXPECT_EQ(b("LblRSL", 5).top, 960) << "300 + 660";
    EXPECT_EQ(b("LblRSL", 9).text, "b=14.500");
    EXPECT_TRUE(b("LblRSL", 9).visible);

    // A pair again in the same row moves the value back up and shows the second line.
    rec.groundPressureKind = {0, 1};
    showBearingPanel(rec, b);
    EXPECT_EQ(b("LblL", 6).text, "p =");
    EXPECT_EQ(b("LblR", 12).text, "qg=");
    EXPECT_EQ(b("LblLSL", 1).top, 780);
    EXPECT_TRUE(b("LblLSL", 5).visible);
    EXPECT_FALSE(b("LblRSL", 9).visible);
}

TEST(SummaryPanels, BearingRowsUnusedOrWithoutAllowableValue) {
    // qa 0 under the wall bottom of the left column: its allowable part hidden, the
    // reactions shown; a ground surface with qa 0 still shows 0.000 and its sign.
    SummaryRecord rec = bearingRecord();
    rec.bearingSurfaceCount = 2;
    rec.bearingAllowable[0][0] = 0;
    rec.bearingAllowable[1][0] = 0;
    Board b;
    showBearingPanel(rec, b);
    for (const auto& [a, i] : std::vector<std::pair<const char*, int>>{
             {"LblLSR", 0}, {"LblLSSign", 0}, {"LblL", 3}, {"LblL", 4}, {"LblL", 5}})
        EXPECT_FALSE(b(a, i).visible) << a << i;
    EXPECT_TRUE(b("LblRSR", 0).visible);
    EXPECT_EQ(b("LblLSL", 0).text, "245.310");
    EXPECT_TRUE(b("LblLSL", 7).visible);
    EXPECT_EQ(b("LblLSR", 1).text, "0.000");
    EXPECT_EQ(b("LblLSSign", 1).text, ">");
    // Surface 2 unused: its values empty in both columns.
    for (const char* a : {"LblLSL", "LblRSL"})
        for (int i : {2, 6, 9}) EXPECT_EQ(b(a, i).text, "") << a << i;
    for (const char* a : {"LblLSR", "LblLSSign", "LblRSR", "LblRSSign"}) EXPECT_EQ(b(a, 2).text, "") << a;

    // No surface at all: every row empty.
    rec.bearingSurfaceCount = 0;
    showBearingPanel(rec, b);
    for (int k = 0; k < 3; ++k)
        for (const char* a : {"LblLSL", "LblRSL", "LblLSR", "LblRSR", "LblLSSign", "LblRSSign"})
            EXPECT_EQ(b(a, k).text, "") << a << k;

    // One case: the right column of each surface empty, its captions hidden.
    rec = bearingRecord();
    rec.caseCode[1] = -1;
    Board one;
    showBearingPanel(rec, one);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(one("LblRSL", k).text, "") << k;
        EXPECT_EQ(one("LblRSR", k).text, "") << k;
        EXPECT_EQ(one("LblLSL", k).text,
                  (std::array<const char*, 3>{"245.310", "345.310", "445.310"}[static_cast<std::size_t>(k)]))
            << k;
        for (int i = 6 * k; i <= 6 * k + 5; ++i) EXPECT_FALSE(one("LblR", i).visible) << i;
        for (int i = 6 * k; i <= 6 * k + 5; ++i) EXPECT_TRUE(one("LblL", i).visible) << i;
    }
}

TEST(SummaryPanels, EccentricLoadRow) {
    struct Case {
        const char* what;
        int flags;
        PerSlot<double> f, fa;
        int16_t right;
        std::vector<std::string> texts;  // LblLSL(3), LblLSSign(3), LblLSR(3), the same right
        bool leftCaptions, rightCaptions;
    };
    const Case cases[] = {
        {"no result", 0, {1.5, 1.5}, {1.2, 1.2}, 1, {"", "", "", "", "", ""}, true, true},
        {"F on the right only", 2, {0, 1.25}, {1.2, 1.0}, 1, {"", "", "", "1.250", ">", "1.000"}, false, true},
        {"both", 3, {1.0, 0.95}, {1.0, 1.0}, 1, {"1.000", "=", "1.000", "0.950", "<", "1.000"}, true, true},
        {"one case", 1, {1.3, 1.5}, {1.2, 1.2}, -1, {"1.300", ">", "1.200", "", "", ""}, true, false},
        {"F without Fa beside a result",
         1,
         {1.3, 0.5},
         {1.2, 0},
         1,
         {"1.300", ">", "1.200", "0.500", ">", "0.000"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SummaryRecord rec;
        rec.caseCode = {0, c.right};
        rec.eccentricLoadFlags = static_cast<int16_t>(c.flags);
        rec.eccentricLoadF = c.f;
        rec.eccentricLoadFa = c.fa;
        Board b;
        showEccentricLoadPanel(rec, b);
        EXPECT_EQ((std::vector<std::string>{b("LblLSL", 3).text, b("LblLSSign", 3).text, b("LblLSR", 3).text,
                                            b("LblRSL", 3).text, b("LblRSSign", 3).text, b("LblRSR", 3).text}),
                  c.texts)
            << c.what;
        EXPECT_EQ(b("LblL", 18).visible && b("LblL", 19).visible, c.leftCaptions) << c.what;
        EXPECT_EQ(b("LblR", 18).visible && b("LblR", 19).visible, c.rightCaptions) << c.what;
    }
}

}  // namespace
}  // namespace design
