/*
 * Checks the round trip between a data set and the controls of the design conditions page,
 * together with the rules for typed text and for selections. Most of the binding tests start from
 * the defaults, fill a set of controls, edit them, store them into a copy and compare fields.
 * Option codes that a fill cannot show travel beside the controls, so a store must be given the
 * same record that its fill wrote. The remaining tests call the formatting, checks, hints and
 * selection rules directly, mostly with small tables of inputs.
 */
#include "design/pages/design_conditions.h"

#include "design/model/defaults.h"
#include "design/model/projectfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace design {
namespace {

std::unique_ptr<DataSet> defaults() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

// The controls a fill shows for a data set (no handlers run).
PageControls shown(const DataSet& ds, KeptOptionCodes* keptOut = nullptr) {
    // The fill always needs somewhere to put the codes it keeps. Callers that go on to store pass
    // keptOut to receive them; the others leave it null and the codes are dropped.
    KeptOptionCodes kept;
    PageControls c = controlsAfter(designConditionsFill(ds, kept));
    if (keptOut) *keptOut = kept;
    return c;
}

// Fill, change the controls, store.
template <class Edit>
std::unique_ptr<DataSet> storedAfter(const DataSet& from, Edit edit) {
    // The record filled here goes on to the store below; with an empty one, codes that no control
    // can show would be replaced by the code of the option displayed.
    KeptOptionCodes kept;
    PageControls c = controlsAfter(designConditionsFill(from, kept));
    edit(c);
    // Storing into a copy of the source keeps whatever the page does not write, so a test can
    // compare whole data sets and also see that the source stays as it was.
    auto to = std::make_unique<DataSet>(from);
    storeDesignConditions(c, kept, *to);
    return to;
}

TEST(DesignConditionsBinding, EveryExampleSurvivesFillAndStoreUnchanged) {
    const auto folder = std::filesystem::path(KZ_SOURCE_DIR) / "examples";
    int examples = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        // The comparison is case-sensitive, so a file ending in .qj3 would be skipped and not
        // counted.
        if (e.path().extension() != ".QJ3") continue;
        ++examples;
        auto ds = defaults();
        ASSERT_TRUE(loadProjectData(*ds, e.path()).ok()) << e.path();
        // An empty edit means that a difference can come only from the fill or the store.
        auto after = storedAfter(*ds, [](PageControls&) {});
        // The store copies the partial-factor names into columns 2 and 5.
        for (auto& row : ds->caseTitles.titles) {
            // The expected data is adjusted only after the store has run, so the store still
            // worked on the names as loaded.
            row[2] = row[1];
            row[5] = row[4];
        }
        // The parts are compared before the whole so that a failure names the part that differs;
        // the last comparison covers the members not listed.
        EXPECT_TRUE(after->conditions == ds->conditions) << e.path();
        EXPECT_TRUE(after->safetyFactors == ds->safetyFactors) << e.path();
        EXPECT_TRUE(after->anchor == ds->anchor) << e.path();
        EXPECT_TRUE(after->report == ds->report) << e.path();
        EXPECT_TRUE(after->caseTitles == ds->caseTitles) << e.path();
        EXPECT_TRUE(after->tideLevels == ds->tideLevels) << e.path();
        EXPECT_TRUE(*after == *ds) << e.path();
    }
    // Without a minimum count, a folder with no matching files would let the loop pass without
    // checking anything.
    EXPECT_GE(examples, 4);
    auto ds = defaults();
    auto after = storedAfter(*ds, [](PageControls&) {});
    for (auto& row : ds->caseTitles.titles) {
        row[2] = row[1];
        row[5] = row[4];
    }
    EXPECT_TRUE(*after == *ds) << "a new data set";
}

TEST(DesignConditionsBinding, TabZeroCodesAndTexts) {
    auto ds = defaults();
    // A standard other than 1 and 2 selects neither option; the store then writes 2.
    ds->conditions.DesignStandard = 0;
    // The tick box carries only on or off, so the 2 set here comes back as 1.
    ds->conditions.eccentricityOverturningCheck = 2;
    // The store reads the displayed text and not the original number: 1.23456 is shown as 1.235,
    // and 1.235 is what is stored even though nobody touched the box.
    ds->tideLevels.levels[1] = 1.23456;
    PageControls c = shown(*ds);
    EXPECT_EQ(c.groups.count("standard"), 0u);
    EXPECT_TRUE(c.checks["Chk_TNT"]) << "any non-zero value ticks the box";
    EXPECT_EQ(c.texts["txt_gm1_13"], "1.235");
    auto after = storedAfter(*ds, [](PageControls& c) {
        // Line breaks are removed and outer blanks trimmed, while the blank inside the text stays.
        c.texts["txt_gm1_0"] = "  港湾 A\r\n地区 \n";
        c.texts["txt_gmFa_0"] = "1.25";
        // Text that is no number and an empty box both read as 0 and do not leave the previous
        // factor in place.
        c.texts["txt_gmFa_1"] = "abc";
        c.texts["txt_gmFa_2"] = "";
        c.texts["txt_gm1_1"] = "1E400";
        c.texts["txt_gm1_9"] = " L.W.L. ";
        c.checks["chk_gm1_0"] = false;
        // The box index counts tide, then action, then direction: 3 * 6 + 2 * 2 + 1 = 23 gives
        // caseSwitch[3][2][1]. In the switches 1 means on and 2 means off.
        c.checks["chk_gm1_23"] = true;
    });
    EXPECT_EQ(after->conditions.DesignStandard, 2);
    EXPECT_EQ(after->conditions.eccentricityOverturningCheck, 1);
    EXPECT_EQ(after->header.DataComment, "港湾 A地区");
    EXPECT_EQ(after->safetyFactors.sliding[0], 1.25);
    EXPECT_EQ(after->safetyFactors.overturning[0], 0);
    EXPECT_EQ(after->safetyFactors.bearingSandy[0], 0);
    EXPECT_EQ(after->conditions.SeawaterUnitWeight, 0) << "a number beyond a double reads as 0";
    EXPECT_EQ(after->tideLevels.names[1], " L.W.L. ") << "tide names are stored as typed";
    EXPECT_EQ(after->tideLevels.levels[1], 1.235);
    // chk_gm1(23): tide 3, tsunami, pull wave; alone in its row it puts tide 3 in use.
    EXPECT_EQ(after->activeCases.caseSwitch[3][2][1], 1);
    EXPECT_EQ(after->tideLevels.inUse[3], 1);
    EXPECT_EQ(after->tideLevels.inUse[0], 2) << "no case of tide 0 is on";
    EXPECT_EQ(after->activeCases.caseSwitch[0][0][0], 2);
    // A job name of blanks only is stored empty.
    EXPECT_EQ(storedJobName("   "), "");
}

// Covers option groups that turn an unlisted code into one of their members. A group holds the
// member's position, not its code, so the two can differ: an anchorCheck of 3 selects member 1,
// which is stored as 0. Unlike the codes in the next test, the original value is not kept, and a
// fill and store without any edit already normalises it.
TEST(DesignConditionsBinding, OptionCodesWithTheirFallbacks) {
    auto ds = defaults();
    ds->conditions.depthLowerLimitMode = 1;
    ds->conditions.dynamicPressureGroundMode = 5;
    ds->conditions.frictionCoefficientDigits = 4;
    ds->limitStateForces.caissonRangeCutMode = 7;
    ds->report.RoundingSwitches[1] = 1;
    ds->conditions.upliftReductionTarget = 9;
    ds->anchor.anchorCheck = 3;
    PageControls c = shown(*ds);
    EXPECT_EQ(c.groups["depthFloor"], 1) << "前趾点";
    EXPECT_EQ(c.groups["dynamicGround"], 2) << "入力位置を使用";
    EXPECT_EQ(c.groups["frictionDigits"], 1) << "3桁";
    EXPECT_EQ(c.groups["caissonCut"], 2);
    EXPECT_EQ(c.groups["roundingDigits"], 1) << "2桁";
    EXPECT_EQ(c.groups["reductionTarget"], 4);
    EXPECT_EQ(c.groups["anchorCheck"], 1) << "検討しない";
    auto after = storedAfter(*ds, [](PageControls&) {});
    EXPECT_EQ(after->conditions.depthLowerLimitMode, 2) << "前趾点 is stored as 2";
    EXPECT_EQ(after->conditions.dynamicPressureGroundMode, 2);
    EXPECT_EQ(after->conditions.frictionCoefficientDigits, 3);
    EXPECT_EQ(after->limitStateForces.caissonRangeCutMode, 2);
    EXPECT_EQ(after->report.RoundingSwitches[1], 1);
    EXPECT_EQ(after->conditions.upliftReductionTarget, 4);
    EXPECT_EQ(after->anchor.anchorCheck, 0);
}

// For these controls an unknown code is shown as the first entry but must survive a store,
// otherwise opening and closing the page would silently change the data.
TEST(DesignConditionsBinding, ACodeOutsideItsListIsKeptUntilTheControlChanges) {
    auto ds = defaults();
    ds->conditions.CalculationMethod = 5;
    ds->safetyFactors.eccentricityLimitChoice[1] = 7;
    ds->report.CaseOrder = -1;
    ds->conditions.upliftFishingPortRule = 2;
    KeptOptionCodes kept;
    PageControls c = shown(*ds, &kept);
    EXPECT_EQ(c.groups["method"], 0) << "the first member is shown";
    EXPECT_EQ(c.lists["Cbo_gm1_1"], 0) << "the first item is shown";
    EXPECT_EQ(c.groups["caseOrder"], 0);
    auto same = storedAfter(*ds, [](PageControls&) {});
    EXPECT_EQ(same->conditions.CalculationMethod, 5);
    EXPECT_EQ(same->safetyFactors.eccentricityLimitChoice[1], 7);
    EXPECT_EQ(same->report.CaseOrder, -1);
    // Code 2 leaves this box unticked and is still written back as 2, whereas Chk_TNT is ticked by
    // any non-zero value and stored as 1.
    EXPECT_FALSE(c.checks["Chk_Yat"]);
    EXPECT_EQ(same->conditions.upliftFishingPortRule, 2);
    // A control the user changed writes its own code (the page forgets the kept code).
    kept.erase("method");
    // The kept code of this group is not erased, yet the new selection must win over the kept -1.
    c.groups["caseOrder"] = 2;
    DataSet to = *ds;
    storeDesignConditions(c, kept, to);
    EXPECT_EQ(to.conditions.CalculationMethod, 0);
    EXPECT_EQ(to.report.CaseOrder, 2);
    EXPECT_EQ(to.safetyFactors.eccentricityLimitChoice[1], 7);
}

TEST(DesignConditionsBinding, NumberFormatsOfTheFill) {
    auto ds = defaults();
    // The reduction mode decides the decimals of this box: three in mode 1, as many as the number
    // needs in mode 0, and one in mode 2.
    ds->conditions.upliftReductionFactor = 1.5;
    ds->conditions.upliftReductionMode = 1;
    EXPECT_EQ(shown(*ds).texts["Txt_YkTeiRt"], "1.500");
    ds->conditions.upliftReductionMode = 0;
    EXPECT_EQ(shown(*ds).texts["Txt_YkTeiRt"], "1.5");
    // 1.26 under "×1/n" is shown as 1.3 and stored back so.
    ds->conditions.upliftReductionMode = 2;
    ds->conditions.upliftReductionFactor = 1.26;
    EXPECT_EQ(shown(*ds).texts["Txt_YkTeiRt"], "1.3");
    EXPECT_EQ(storedAfter(*ds, [](PageControls&) {})->conditions.upliftReductionFactor, 1.3);
    // Defaults: tsunami Fs 2.5, γR 0.64, m 1.67, K 0.6.
    PageControls c = shown(*defaults());
    // The number of decimals belongs to the box and not to the value, so 0.6 appears as 0.60 here
    // while 400 appears as 400.000.
    EXPECT_EQ(c.texts["Txt_Anka_16"], "2.5");
    EXPECT_EQ(c.texts["Txt_Anka_24"], "0.64");
    EXPECT_EQ(c.texts["Txt_Anka_29"], "1.67");
    EXPECT_EQ(c.texts["Txt_seru_0"], "0.60");
    EXPECT_EQ(c.texts["txt_gm1_1"], "10.100");
    EXPECT_EQ(c.texts["txt_gmFa_6"], "400.000");
}

TEST(DesignConditionsBinding, AnAnchorAngleOfAlmostZeroIsStoredAsOneDegree) {
    // Empty and unreadable texts count as 0, and the sign does not matter: -0.00009 is as close to
    // zero as 0.00005 and is replaced as well.
    for (const char* text : {"0.00005", "0", "", "abc", "-0.00009"}) {
        auto after = storedAfter(*defaults(), [text](PageControls& c) { c.texts["Txt_Anka_0"] = text; });
        EXPECT_EQ(after->anchor.anchorAngle, 1.0) << text;
        EXPECT_EQ(shown(*after).texts["Txt_Anka_0"], "1.000");
    }
    // The store replaces only values next to zero. It does not enforce the range of the angle, so
    // a small negative number passes through; refusing it is the task of anchorAngleCheck.
    auto after = storedAfter(*defaults(), [](PageControls& c) { c.texts["Txt_Anka_0"] = "-0.0002"; });
    EXPECT_EQ(after->anchor.anchorAngle, -0.0002);
}

TEST(DesignConditionsBinding, ReportNamesCopyThePartialFactorColumns) {
    // Boxes 1 and 4 both belong to row 1. Their texts also overwrite columns 2 and 5, so a
    // different name held there before is lost.
    auto after = storedAfter(*defaults(), [](PageControls& c) {
        c.texts["txt_gm1B_1"] = "地震時L1";
        c.texts["txt_gm1B_4"] = "L1";
    });
    EXPECT_EQ(after->caseTitles.titles[1][1], "地震時L1");
    EXPECT_EQ(after->caseTitles.titles[1][2], "地震時L1");
    EXPECT_EQ(after->caseTitles.titles[1][4], "L1");
    EXPECT_EQ(after->caseTitles.titles[1][5], "L1");
    EXPECT_EQ(after->caseTitles.titles[0][0], "波圧作用時") << "the safety-factor names stay";
}

TEST(DesignConditionsBinding, LoadLayersMoveUpOverDroppedRows) {
    // Each row gives the upper level, the lower level, the unit weight and a fourth load value;
    // tops lists the upper levels expected after packing.
    struct Case {
        const char* what;
        std::array<LoadLayerRow, 3> rows;
        int count;
        std::array<double, 3> tops;
    };
    // A row counts when its top lies clearly above its bottom and its third or fourth value is
    // clearly positive. A gap of 0.00005 is dropped and one of 0.0002 kept; in the last case
    // 0.00009 is too small and 0.0001 is enough. Row 3 of the first case stays with no unit weight
    // because its fourth value is 10.
    const Case cases[] = {
        {"rows 1 and 3", {{{5, 3, 18, 10}, {0, 0, 0, 0}, {2, 1, 0, 10}}}, 2, {5, 2, 0}},
        {"equal levels", {{{2, 2, 18, 10}, {3, 1, 18, 0}, {0, 0, 0, 0}}}, 1, {3, 0, 0}},
        {"top below bottom", {{{1, 2, 18, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 0, {0, 0, 0}},
        {"levels 0.00005 apart", {{{1.00005, 1, 18, 10}, {1.0002, 1, 18, 10}, {0, 0, 0, 0}}}, 1, {1.0002, 0, 0}},
        {"no unit weight", {{{2, 1, 0, 0}, {2, 1, -5, 0.00009}, {2, 1, 0.0001, 0}}}, 1, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        DesignConditions d;
        // Starting from 9 shows that the slots behind the packed rows are reset to 0 and do not
        // keep old levels.
        d.pullOutLoadLayers.upperLevel = {9, 9, 9, 9};
        EXPECT_EQ(storeLoadLayers(c.rows, d), c.count) << c.what;
        EXPECT_EQ(d.pullOutLoadLayerCount, c.count) << c.what;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d.pullOutLoadLayers.upperLevel[k], c.tops[k]) << c.what << " " << k;
    }
    // Through the page: rows 1 and 3 entered; the next fill shows them in rows 1 and 2.
    auto after = storedAfter(*defaults(), [](PageControls& c) {
        // Each row takes four boxes, starting at 2, 6 and 10. Row 2 is left at its defaults and is
        // dropped by the store.
        for (auto [box, text] : {std::pair{"Txt_seru_2", "5"},
                                 {"Txt_seru_3", "3"},
                                 {"Txt_seru_4", "18"},
                                 {"Txt_seru_10", "2"},
                                 {"Txt_seru_11", "1"},
                                 {"Txt_seru_13", "10"}})
            c.texts[box] = text;
    });
    EXPECT_EQ(after->conditions.pullOutLoadLayerCount, 2);
    PageControls again = shown(*after);
    // The former row 3 now fills boxes 6 to 9, and the boxes it came from show zeros.
    EXPECT_EQ(again.texts["Txt_seru_6"], "2.000");
    EXPECT_EQ(again.texts["Txt_seru_9"], "10.000");
    EXPECT_EQ(again.texts["Txt_seru_10"], "0.000");
}

TEST(DesignConditionsEntry, FormatsWhenTheFocusLeaves) {
    struct Case {
        const char* box;
        const char* text;
        int reduction;
        const char* shown;
    };
    // The boxes differ in what they do with text that is no number: txt_gm1_1 turns it into 0.000,
    // while txt_gmFa_0 leaves it as typed. Empty text becomes zero in some boxes and stays empty
    // in Txt_YkTeiRt and Txt_Anka_0. The reduction value matters only for Txt_YkTeiRt here. An
    // angle of 0.0004 is rewritten as 0.000, which a later store reads as zero.
    const Case cases[] = {
        {"txt_gm1_1", "10.1", 0, "10.100"},   {"txt_gm1_1", "", 0, "0.000"},
        {"txt_gm1_1", "abc", 0, "0.000"},     {"txt_gm1_0", "12.5", 0, "12.5"},
        {"txt_gm1_9", "1", 0, "1"},           {"txt_gmFa_0", "abc", 0, "abc"},
        {"txt_gmFa_0", "1.2346", 0, "1.235"}, {"txt_gmFa_0", "1.25abc", 0, "1.25abc"},
        {"Txt_Anka_21", "0.5", 0, "0.5"},     {"Txt_Anka_24", "0.5", 0, "0.50"},
        {"Txt_Anka_0", "0.5", 0, "0.500"},    {"Txt_Anka_0", "0.0004", 0, "0.000"},
        {"Txt_Anka_17", "3", 0, "3.00"},      {"Txt_seru_1", "0.7", 0, "0.70"},
        {"Txt_seru_14", "", 0, "0.000"},      {"txt_Yk", "2", 0, "2.000"},
        {"txt_gmFa_0", "", 0, "0.000"},       {"Txt_Anka_24", "", 0, "0.00"},
        {"Txt_YkTeiRt", "", 0, ""},           {"Txt_Anka_0", "", 0, ""},
        {"Txt_YkTeiRt", "3", 1, "3.000"},     {"Txt_YkTeiRt", "3", 2, "3.0"},
        {"Txt_YkTeiRt", "3", 0, "3"},         {"txt_gm1B_0", "1", 0, "1"},
        {"Txt_Anka_6", "1E400", 0, "1E400"},
    };
    for (const Case& c : cases) EXPECT_EQ(leaveText(c.box, c.text, c.reduction), c.shown) << c.box << " " << c.text;
}

TEST(DesignConditionsEntry, TheAnchorAngleCheck) {
    // Both ends have a small margin: 0.00009 and 179.9999 are refused although they lie inside the
    // range, while 0.0001 and 179.999 are accepted. An empty box counts as 0 and is refused too.
    for (const char* refused : {"0", "", "180", "179.9999", "-5", "0.00009"})
        EXPECT_EQ(anchorAngleCheck(refused), CheckMessages{"傾斜角 0度＜α＜180度 の範囲で設定して下さい。"}) << refused;
    for (const char* accepted : {"179.999", "0.0004", "0.0001"})
        EXPECT_TRUE(anchorAngleCheck(accepted).empty()) << accepted;
    // A text that is no whole number is the number rule's to refuse as the box is left.
    for (const char* notNumber : {"1e", "-", "1e999"}) EXPECT_TRUE(anchorAngleCheck(notNumber).empty()) << notNumber;
}

TEST(DesignConditionsEntry, TheTideNameCheck) {
    EXPECT_TRUE(tideNameCheck("ABCDEFGHIJKLMNO").empty()) << "15 half-width characters";
    // Width is counted per character and not per byte; half-width katakana count 1 each although
    // they take several bytes in UTF-8.
    EXPECT_TRUE(tideNameCheck("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ").empty()) << "15 half-width katakana";
    // Eight full-width characters count 2 each, which gives 16.
    EXPECT_EQ(tideNameCheck("満潮位満潮位満潮"),
              CheckMessages{"潮位名称は半角15文字までとして下さい。\n[満潮位満潮位満潮] = 16文字"});
    // Seven characters up to the colon, six digits and three full-width characters give 7 + 6 + 3
    // * 2 = 19. The name breaks both rules, and the length message comes first.
    const CheckMessages both = tideNameCheck("H.W.L.:2026年12月分");
    // The size must be asserted before the elements are read, since a shorter result would make
    // the indexing below invalid.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], "潮位名称は半角15文字までとして下さい。\n[H.W.L.:2026年12月分] = 19文字");
    EXPECT_EQ(both[1], "ファイル名に使用できない文字 \\/\"<>?:|* は入力しないで下さい。\n[H.W.L.:2026年12月分]");
    EXPECT_EQ(tideNameCheck("a/b").size(), 1u);
}

TEST(DesignConditionsEntry, Hints) {
    EXPECT_EQ(focusHint("txt_gm1_8"),
              "※ ファイル名で使用する場合がありますので、使用出来ない文字 \\/\"<>?:|* は入力しないで下さい。");
    EXPECT_EQ(focusHint("txt_gm1B_22"), "作用方向（港外→港内）の名称(短い場合)を設定して下さい。");
    EXPECT_EQ(focusHint("txt_gmFa_0"), "") << "other safety factors clear the hint line";
    EXPECT_EQ(focusHint("txt_gmFa_18"), "地震時の暫定裏込検討は、漁港基準の式を選択した場合に行うことができます。");
    // No value means that the hint line keeps its present text, whereas an empty string clears it;
    // callers must tell the two apart.
    EXPECT_EQ(focusHint("txt_gm1_1"), std::nullopt);
    EXPECT_EQ(mouseHint("Fra_Anka_5", 1), "");
    EXPECT_EQ(mouseHint("Fra_Anka_5", 2), "部分係数法(H30) Tas=fs･Tys → fs={0.5 or 0.6}");
    EXPECT_EQ(mouseHint("Fra_Anka_0", 0), "") << "the anchor tab's background clears the hint";
    EXPECT_EQ(mouseHint("fra_gm1_6", 0), std::nullopt) << "other frames of fra_gm1 leave the hint";
    // Option indexes start at 0 and pictures at 1, so opt_a_4 gives 5. The fra_b frames follow
    // from picture 6, so index 2 gives 8, and 0 stands for no picture.
    EXPECT_EQ(mousePicture("opt_a_4"), 5);
    EXPECT_EQ(mousePicture("fra_b_2"), 8);
    EXPECT_EQ(mousePicture("fra_b_3"), 0);
}

TEST(DesignConditionsLogic, SelectionRules) {
    EXPECT_EQ(formulaFamily(0, 1), 0) << "the port standard, whatever the formula option";
    EXPECT_EQ(formulaFamily(1, 0), 1);
    EXPECT_EQ(formulaFamily(1, 1), 2);
    EXPECT_TRUE(anchorsAvailable(0, true));
    EXPECT_FALSE(anchorsAvailable(1, false));
    // With 2 as the first argument the flag decides, and it works in reverse: true makes the
    // anchors unavailable.
    EXPECT_TRUE(anchorsAvailable(2, false));
    EXPECT_FALSE(anchorsAvailable(2, true));
    // The order is that of the chk_gm1 boxes, six per tide: two wave, two earthquake and two
    // tsunami cases. Index 7 is therefore 1 * 6 + 1, and index 22 is 3 * 6 + 4.
    std::array<bool, 24> cases{};
    cases[2] = cases[3] = true;  // earthquake cases only
    // The first result follows the wave cases and the second the tsunami cases, at whatever tide;
    // earthquake cases enable neither. A false first argument switches both off regardless of the
    // cases.
    EXPECT_EQ(pressureIntensityButtons(true, cases), (std::array<bool, 2>{false, false}));
    cases[22] = true;  // tide 3, tsunami push
    EXPECT_EQ(pressureIntensityButtons(true, cases), (std::array<bool, 2>{false, true}));
    cases[7] = true;  // tide 1, wave trough
    EXPECT_EQ(pressureIntensityButtons(true, cases), (std::array<bool, 2>{true, true}));
    EXPECT_EQ(pressureIntensityButtons(false, cases), (std::array<bool, 2>{false, false}));
}

TEST(DesignConditionsLogic, TwoDigitsRoundTheFrictionCoefficients) {
    auto ds = defaults();
    ds->checkPoints.CheckPointCount = 2;
    ds->checkPoints.records[0].frictionCoefficient = 0.567;
    ds->checkPoints.records[1].frictionCoefficient = 0.6;
    // The record past the count holds the same value as the first one, so rounding every record
    // without regard to the count would be noticed.
    ds->checkPoints.records[2].frictionCoefficient = 0.567;  // beyond the count
    roundFrictionCoefficients(*ds);
    // The rounded value is compared with a small tolerance because the arithmetic need not give
    // exactly the double nearest to 0.57.
    EXPECT_DOUBLE_EQ(ds->checkPoints.records[0].frictionCoefficient, 0.57);
    EXPECT_EQ(ds->checkPoints.records[1].frictionCoefficient, 0.6);
    EXPECT_EQ(ds->checkPoints.records[2].frictionCoefficient, 0.567);
}

}  // namespace
}  // namespace design
