// The pictures of the design program drawn through the recording canvas with real data and
// checked by the drawn-text audit: the ground page's sketches of every kind, the section view
// of every example in each of its overlays and of a data set of long names and wide values,
// the dimension-trial picture during a trial, the tsunami trial's two charts with rows, the
// fishing-port N charts, the friction-angle chart, and the fixed sketches of the pages and
// help windows. A text cut at its picture's edge, crossed by a line that is not its own, or
// lying over another text fails the test.
#include "design/audit/drawn_text_audit.h"
#include "design/checks/fishing_port_chart_picture.h"
#include "design/dialogs/friction_angle.h"
#include "design/dialogs/pressure_intensity.h"
#include "design/dialogs/pressure_view.h"
#include "design/dialogs/tsunami_help.h"
#include "design/drawing/section_paint.h"
#include "design/drawing/section_view.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "design/model/water_history.h"
#include "design/pages/backfill.h"
#include "design/pages/design_pictures.h"
#include "design/pages/ground_sketches.h"
#include "design/pages/wave_sketches.h"
#include "design/shell/page_test_support.h"
#include "design/trials/trial_charts.h"
#include "design/trials/trial_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>

namespace design::audit {
namespace {

namespace fs = std::filesystem;

std::string faultText(const std::vector<LayoutFault>& faults) {
    std::string s;
    for (const LayoutFault& f : faults) s += "  " + LayoutAudit::line(f) + "\n";
    return s;
}

// The faults of a recorded picture.
std::vector<LayoutFault> pictureFaults(const RecordingCanvas& c, const std::string& name,
                                       const std::vector<CoveredArea>& covered = {}) {
    return auditDrawnText(c.ops, c.innerWidth(), c.innerHeight(), "pictures", name, covered);
}

#define EXPECT_WHOLE(canvas, name, ...)                                                     \
    do {                                                                                    \
        const std::vector<LayoutFault> found = pictureFaults(canvas, name, ##__VA_ARGS__); \
        EXPECT_TRUE(found.empty()) << (name) << ":\n" << faultText(found);                  \
    } while (0)

// The example with the longest names the tide levels take (15 half-width letters, 7 full-width
// ones) and levels of four digits, which a block of 999.999 x 999.999 m beside the wall brings
// into the fitted view; the crest given at 999.999, above the view.
void longNamesAndWideValues(DataSet& ds) {
    resetDataToDefaults(ds);
    ASSERT_TRUE(loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    int slot = 0;
    while (ds.blocks.slots[static_cast<std::size_t>(slot)].blockType >= 0) ++slot;
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    b.blockType = kBlockRectangle;
    b.polygon.placementX = -999.999;
    b.polygon.placementY = -999.999;
    b.polygon.vertexCount = 4;
    b.polygon.vertexX[0] = 999.999;
    b.polygon.vertexY[0] = 999.999;
    ASSERT_EQ(buildBlockOutline(ds, slot), OutlineStatus::Built);
    computeBlockLabelPoint(ds, slot);
    ds.blocks.BlockCount = static_cast<int16_t>(ds.blocks.BlockCount + 1);
    const std::array<std::string, 4> names = {"ABCDEFGHIJKLMNO", "ＡＢＣＤＥＦＧ", "既往最高潮位満H", "L.W.L."};
    // (A level below -999 m takes no label: the sort starts from -999.)
    const std::array<double, 4> levels = {-998.5, -500.5, -123.456, 5.5};
    for (std::size_t i = 0; i < 4; ++i) {
        ds.tideLevels.names[i] = names[i];
        ds.tideLevels.levels[i] = levels[i];
        ds.tideLevels.inUse[i] = 1;
    }
    ds.conditions.waveUpperLimitMode = 1;
    ds.conditions.waveUpperLimitLevel = 999.999;
}

// A picture drawn on the painter backend, written to build/window-shots/ so that it can be
// looked at beside the windows.
void shoot(const std::string& name, int width, int height, const QColor& background,
           const std::function<void(Canvas&)>& draw) {
    const fs::path folder = fs::path(KZ_BUILD_DIR) / "window-shots" / "pictures";
    fs::create_directories(folder);
    QImage image(std::max(1, width / kPictureTwipsPerPixel), std::max(1, height / kPictureTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    PainterCanvas canvas(painter, width, height);
    draw(canvas);
    painter.end();
    image.save(QString::fromStdString((folder / (name + ".png")).string()));
}

// ---- Sketches of fixed content -------------------------------------------------------------

TEST(PictureTexts, GroundSketchesOfEveryKind) {
    test::ensureApplication();
    for (int picture : {1, 2, 3, 4, 5, 8, 9, 10}) {
        RecordingCanvas c(kGroundSketchWidth, groundSketchHeight(picture));
        drawGroundSketch(c, picture);
        EXPECT_WHOLE(c, "ground sketch " + std::to_string(picture));
        shoot("ground_sketch_" + std::to_string(picture), kGroundSketchWidth, groundSketchHeight(picture), Qt::black,
              [picture](Canvas& pc) { drawGroundSketch(pc, picture); });
    }
}

TEST(PictureTexts, SketchesOfThePagesAndTheHelpWindow) {
    test::ensureApplication();
    for (int picture = 1; picture <= 8; ++picture) {
        RecordingCanvas c(kDesignPictureWidth, kDesignPictureHeight);
        drawDesignPicture(c, picture);
        EXPECT_WHOLE(c, "design picture " + std::to_string(picture));
        shoot("design_picture_" + std::to_string(picture), kDesignPictureWidth, kDesignPictureHeight, Qt::white,
              [picture](Canvas& pc) { drawDesignPicture(pc, picture); });
    }
    for (int picture : {6, 7}) {
        RecordingCanvas c(kWaveSketchTwips, kWaveSketchTwips);
        drawWaveSketch(c, picture);
        EXPECT_WHOLE(c, "wave sketch " + std::to_string(picture));
    }
    for (int sketch = 1; sketch <= 4; ++sketch) {
        RecordingCanvas c(kBackFillSketchWidth, kBackFillSketchHeight);
        drawBackFillSketch(c, sketch);
        EXPECT_WHOLE(c, "back-fill sketch " + std::to_string(sketch));
        shoot("back_fill_sketch_" + std::to_string(sketch), kBackFillSketchWidth, kBackFillSketchHeight, Qt::white,
              [sketch](Canvas& pc) { drawBackFillSketch(pc, sketch); });
    }
    for (int tab = 0; tab < kTsunamiHelpTabs; ++tab) {
        RecordingCanvas c(kTsunamiFigureWidth, kTsunamiFigureHeight);
        drawTsunamiFigure(tab, c);
        EXPECT_WHOLE(c, "tsunami figure " + std::to_string(tab));
        shoot("tsunami_figure_" + std::to_string(tab), kTsunamiFigureWidth, kTsunamiFigureHeight, Qt::white,
              [tab](Canvas& pc) { drawTsunamiFigure(tab, pc); });
    }
}

// ---- The section view ------------------------------------------------------------------------

// The section view as the main window opens it: 6795 x 6375 twips inside its border, fitted
// to the blocks.
constexpr int kSectionWidth = 6795, kSectionHeight = 6375;

class SectionPictureTexts : public test::PageTest {
protected:
    // The picture in each overlay the section page draws: none, a check point chosen (its
    // blocks, every mark and label), the provisional back-fill's and the slope points' sub
    // pages, the dimension points.
    void checkEveryOverlay(const std::string& name) {
        SectionViewState& v = sectionView();
        v = SectionViewState{};
        v.pictureWidth = kSectionWidth;
        v.pictureHeight = kSectionHeight;
        fitSectionView(ds, v);
        std::vector<std::pair<std::string, SectionPaintModes>> overlays = {{"plain", {}}};
        const int points = std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
        for (int k = 0; k < points; ++k) {
            SectionPaintModes m;
            m.checkPointMode = 0;
            m.currentCheckPoint = k;
            overlays.push_back({"check point " + std::to_string(k), m});
            m.checkPointSubPageVisible = true;
            m.checkPointSubPage = 1;
            overlays.push_back({"back-fill of check point " + std::to_string(k), m});
        }
        SectionPaintModes slope;
        slope.checkPointSubPageVisible = true;
        slope.checkPointSubPage = 2;
        overlays.push_back({"slope points", slope});
        SectionPaintModes dimensions;
        dimensions.dimensionMode = 0;
        overlays.push_back({"dimension points", dimensions});
        for (const auto& [overlay, modes] : overlays) {
            RecordingCanvas c(kSectionWidth, kSectionHeight);
            paintSection(ds, v, modes, c);
            EXPECT_WHOLE(c, name + " section, " + overlay);
        }
        shoot("section_" + name, kSectionWidth, kSectionHeight, Qt::black,
              [this, &v, m = overlays.size() > 1 ? overlays[1].second : SectionPaintModes{}](Canvas& pc) {
                  paintSection(ds, v, m, pc);
              });
    }
};

TEST_F(SectionPictureTexts, EveryExampleInEveryOverlay) {
    for (const auto& entry : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".QJ3") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        loadExample(name);
        checkEveryOverlay(name);
    }
}

TEST_F(SectionPictureTexts, LongTideNamesAndWideLevels) {
    longNamesAndWideValues(ds);
    checkEveryOverlay("long_names");
}

// A tide above the top of the fitted view (the caisson's top at +5.5 m, the view reaching
// 3.2 m higher): its label stays at the picture's top, under the side captions.
TEST_F(SectionPictureTexts, ATideAboveThePicture) {
    loadExample("caisson_breakwater");
    ds.tideLevels.levels[0] = 30;
    ds.tideLevels.inUse[0] = 1;
    checkEveryOverlay("tide_above");
}

// ---- The dimension-trial picture -----------------------------------------------------------

constexpr int kTrialWidth = 7935, kTrialHeight = 7455;

class TrialPictureTexts : public test::PageTest {
protected:
    void check(const std::string& name) {
        convertRectanglesToShapes(ds);
        TrialViewExtents v = computeTrialViewExtents(ds);
        fitTrialView(ds, v, kTrialWidth, kTrialHeight);
        // A trial of the first check point: the first block moved, the second widened, the
        // first arbitrary shape's first two vertices moved, every mark of the point moving.
        TrialElementTable table;
        TrialElementSet& set = table.sets[0];
        int kinds = 0;
        for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
            const int type = ds.blocks.slots[static_cast<std::size_t>(slot)].blockType;
            if (type < 0) continue;
            if (type == kBlockArbitrary && kinds == 0) {
                set.blockElementKind[static_cast<std::size_t>(slot)] = kPointsMoved;
                set.pointMoveFlags[0][static_cast<std::size_t>(slot)] = 1;
                set.pointMoveFlags[1][static_cast<std::size_t>(slot)] = 1;
            } else {
                set.blockElementKind[static_cast<std::size_t>(slot)] = kinds % 2 == 0 ? kBlockMoved : kMembersDeformed;
            }
            ++kinds;
        }
        set.moveCheckPoint[0] = set.moveFrontToe[0] = set.moveRearToe[0] = set.moveNegativeCheckPoint[0] = 1;
        for (const char* pitch : {"0.5", "-0.5"}) {
            TrialPaintState state;
            state.currentCheckPoint = 0;
            state.mouseMode = 10;
            state.pitchText = pitch;
            RecordingCanvas c(kTrialWidth, kTrialHeight);
            paintTrialPicture(ds, v, table, state, c);
            EXPECT_WHOLE(c, name + " trial picture, pitch " + pitch);
            shoot("trial_" + name, kTrialWidth, kTrialHeight, Qt::black,
                  [&](Canvas& pc) { paintTrialPicture(ds, v, table, state, pc); });
        }
    }
};

TEST_F(TrialPictureTexts, EveryExampleDuringATrial) {
    for (const auto& entry : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".QJ3") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        loadExample(name);
        if (ds.checkPoints.CheckPointCount < 1) continue;
        check(name);
    }
}

TEST_F(TrialPictureTexts, LongTideNamesAndWideLevels) {
    longNamesAndWideValues(ds);
    check("long_names");
}

TEST_F(TrialPictureTexts, ATideAboveThePicture) {
    loadExample("caisson_breakwater");
    ds.tideLevels.levels[0] = 30;
    ds.tideLevels.inUse[0] = 1;
    check("tide_above");
}

// ---- The tsunami trial's charts --------------------------------------------------------------

// The frame and plot of the water-level window as it opens: 13680 x 7650, the frame
// 13680 - 2415 by 7650 - 2370, the plot inside its margins.
constexpr int kFrameW = 13680 - 2415, kFrameH = 7650 - 2370;
constexpr int kPlotW = kFrameW - 960, kPlotH = kFrameH - 360 - 480;

WaterLevelHistory historyOf(const std::vector<double>& times, const std::vector<double>& front,
                            const std::vector<double>& back) {
    WaterLevelHistory h;
    h.rowCount = static_cast<int32_t>(times.size());
    h.times = times;
    h.frontLevels = front;
    h.backLevels = back;
    for (std::size_t i = 0; i < times.size(); ++i) {
        h.frontMinusBack.push_back(front[i] - back[i]);
        h.backMinusFront.push_back(back[i] - front[i]);
    }
    summariseWaterLevelHistory(h);
    return h;
}

// The plot area lies over the frame's middle: a label that reaches under it is hidden.
std::vector<CoveredArea> plotOver(int plotWidth, int plotHeight) {
    return {{"Picture1", kChartLeft, kChartTop, plotWidth, plotHeight}};
}

TEST(PictureTexts, WaterLevelChartWithRows) {
    test::ensureApplication();
    const RoundingSwitches sw{1, 0};
    struct Case {
        const char* name;
        WaterLevelHistory history;
        double start, end, crest;
        ChartAxes axes{};  // the automatic ones when left at 0
    };
    const Case cases[] = {
        // Axes set by hand close to the levels: the curves and the crest run through the
        // legend's corner.
        {"close_axes", historyOf({0, 1800, 3600}, {0, 1, 4.9}, {0, 4.5, 4.8}), 0, 3600, 4.9, {0, 3600, 1800, -1, 5, 1}},
        {"rows", historyOf({0, 1200, 2400, 3599.5}, {0, 4.56, -3.21, 1.0}, {0, 1.2, -0.5, 2.0}), 600, 3000, 3.5},
        // Levels of two digits below zero, a day of rows and the crest among the levels.
        {"wide", historyOf({0, 30000, 60000, 86399.5}, {-49.999, 49.999, 0, -20}, {0, -49.999, 49.999, 1}), 0,
         86399.5, 51},
        // A window beyond the history, the crest below it.
        {"outside", historyOf({0, 600, 1200}, {0, 1, -1}, {0, 0.5, -0.5}), -300, 5000, -10},
    };
    for (const Case& c : cases) {
        WaterLevelChartState st;
        st.axes = c.axes.timeMax > 0 ? c.axes : waterLevelAxes(c.history, sw);
        st.calcStart = c.start;
        st.calcEnd = c.end;
        st.crestLevel = c.crest;
        RecordingCanvas frame(kFrameW, kFrameH), plot(kPlotW, kPlotH);
        drawWaterLevelChart(frame, plot, {kPlotW, kPlotH}, c.history, st);
        EXPECT_FALSE(frame.texts().empty()) << c.name;
        EXPECT_WHOLE(frame, std::string("water-level chart frame, ") + c.name, plotOver(kPlotW, kPlotH));
        EXPECT_WHOLE(plot, std::string("water-level chart plot, ") + c.name);
        const std::string shot = std::string("water_level_") + c.name;
        shoot(shot + "_frame", kFrameW, kFrameH, QColor(224, 224, 224), [&](Canvas& f) {
            RecordingCanvas unused(kPlotW, kPlotH);
            drawWaterLevelChart(f, unused, {kPlotW, kPlotH}, c.history, st);
        });
        shoot(shot + "_plot", kPlotW, kPlotH, Qt::white, [&](Canvas& p) {
            RecordingCanvas unused(kFrameW, kFrameH);
            drawWaterLevelChart(unused, p, {kPlotW, kPlotH}, c.history, st);
        });
    }
}

TEST(PictureTexts, FactorChartWithRows) {
    test::ensureApplication();
    const RoundingSwitches sw{1, 0};
    // The factor window as it opens: 12915 x 4710, the frame 12915 - 1740 by 4710 - 765.
    constexpr int fw = 12915 - 1740, fh = 4710 - 765, pw = fw - 960, ph = fh - 360 - 480;
    auto detail = [](const std::vector<std::array<const char*, 3>>& rows) {
        std::vector<std::string> l{"試験", "時刻,a,b,c,d,e,f,g,h,i,Fs,Fo"};
        for (const auto& r : rows) l.push_back(std::string(r[0]) + ",0,0,0,0,0,0,0,0,0," + r[1] + "," + r[2]);
        return parseTrialDetails(l);
    };
    const std::pair<const char*, TrialDetailRows> cases[] = {
        {"rows", detail({{"0.0", "0.83", "1.47"}, {"10.0", "----", "1.2"}, {"20.0", "1.0", "1.1"}})},
        // A day of rows, factors up to the cut at 100.
        {"wide", detail({{"0.0", "99.999", "0.001"}, {"43200.0", "1.5", "250"}, {"86399.5", "0.5", "2"}})},
    };
    for (const auto& [name, rows] : cases) {
        const ChartAxes axes = factorChartAxes(rows, sw);
        RecordingCanvas frame(fw, fh), plot(pw, ph);
        drawFactorChart(frame, plot, {pw, ph}, rows, axes);
        EXPECT_FALSE(frame.texts().empty()) << name;
        EXPECT_WHOLE(frame, std::string("factor chart frame, ") + name, plotOver(pw, ph));
        EXPECT_WHOLE(plot, std::string("factor chart plot, ") + name);
        shoot(std::string("factor_") + name + "_frame", fw, fh, QColor(224, 224, 224), [&](Canvas& f) {
            RecordingCanvas unused(pw, ph);
            drawFactorChart(f, unused, {pw, ph}, rows, axes);
        });
        shoot(std::string("factor_") + name + "_plot", pw, ph, Qt::white, [&](Canvas& p) {
            RecordingCanvas unused(fw, fh);
            drawFactorChart(unused, p, {pw, ph}, rows, axes);
        });
    }
}

// ---- Charts of the checks and dialogs ------------------------------------------------------

TEST(PictureTexts, FishingPortChartsWithThePointOfARow) {
    test::ensureApplication();
    const ChartCurveTable charts = readChartFiles(fs::path(KZ_TESTDATA_DIR) / "fishing_port").table;
    ChartCheckRow row;
    row.absEpsilon = 0.566;
    row.tanTheta = 0.419;
    // The pictures of both chart windows: 5000 x 4000 and 4000 x 3200 twips.
    for (const auto& [w, h] : {std::pair{5000, 4000}, std::pair{4000, 3200}})
        for (int chart = 0; chart < 4; ++chart) {
            RecordingCanvas c(w, h);
            drawChartPicture(c, chart, row, charts);
            EXPECT_WHOLE(c, "fishing-port chart " + std::to_string(chart) + " at " + std::to_string(w));
        }
}

TEST(PictureTexts, FrictionAngleChartOfAProfile) {
    test::ensureApplication();
    struct Case {
        const char* name;
        std::vector<std::array<double, 2>> levelsAndN;
    };
    const Case cases[] = {
        {"a few layers", {{-10, 0}, {-12, 10}, {-15, 20}, {-20, 35}, {-25, 50}}},
        {"deep layers", {{-900, 0}, {-920, 5}, {-950, 50}, {-999.99, 30}}},
    };
    for (const Case& c : cases) {
        FrictionAngleData d;
        clearFrictionAngleData(d);
        d.layers.count = static_cast<int16_t>(c.levelsAndN.size());
        for (std::size_t k = 0; k < c.levelsAndN.size(); ++k) {
            d.layers.level[k] = c.levelsAndN[k][0];
            d.layers.nValue[k] = c.levelsAndN[k][1];
            d.layers.unitWeight[k] = 18;
        }
        computeFrictionAngles(d);
        d.adoptedPhi() = d.phiMean();
        RecordingCanvas canvas(friction::kChartWidth, friction::kChartHeight);
        friction::drawChart(canvas, d);
        EXPECT_FALSE(canvas.texts().empty()) << c.name;
        EXPECT_WHOLE(canvas, std::string("friction-angle chart, ") + c.name);
        shoot(std::string("friction_angle_") + (c.name[0] == 'a' ? "layers" : "deep"), friction::kChartWidth,
              friction::kChartHeight, QColor(224, 224, 224), [&d](Canvas& pc) { friction::drawChart(pc, d); });
    }
}

// The pressure-intensity section view on the caisson example, waves and tsunami, each tab,
// with diagrams on both faces and uplift under the first check point: values of a few digits
// and of four before the point.
TEST(PictureTexts, PressureViewWithDiagrams) {
    test::ensureApplication();
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    ASSERT_TRUE(loadProjectData(*ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    for (double big : {1.0, 100.0}) {
        IntensityRecords records{};
        for (PressureIntensityRecord& r : records) {
            r.segmentCount = {2, 1};
            r.segments[0][0] = {5.5, 1.8, 0, 45.123 * big};
            r.segments[0][1] = {1.8, -16, 45.123 * big, 30.5 * big};
            r.segments[1][0] = {1.8, -16, 10 * big, 20 * big};
            r.uplift[0] = {25.25 * big, 5.5 * big, 3 * big, 1 * big};
        }
        for (int htSw : {0, 1})
            for (int tab = 0; tab < 8; ++tab) {
                const PressureViewData d{*ds, records, htSw, tab, wallExtentsOf(*ds)};
                PressureView v;
                setPressureViewSize(v, htSw);
                layoutPressureView(v, d);
                ASSERT_TRUE(fitPressureView(v, d));
                RecordingCanvas c(v.width, v.height);
                paintPressureView(v, d, c);
                const std::string name = "pressure view " + std::to_string(htSw) + "/" + std::to_string(tab) + " x" +
                                         std::to_string(static_cast<int>(big));
                EXPECT_WHOLE(c, name);
                if (tab == 0)
                    shoot("pressure_view_" + std::to_string(htSw) + "_x" + std::to_string(static_cast<int>(big)),
                          v.width, v.height, Qt::black, [&](Canvas& pc) { paintPressureView(v, d, pc); });
            }
    }
}

}  // namespace
}  // namespace design::audit
