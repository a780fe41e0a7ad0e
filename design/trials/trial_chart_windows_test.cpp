// The chart windows driven offscreen: the bitmap of an unshown chart, "終了" and the close
// box, the axis dialog and refused axes, the safety-factor chart on a detail file.
#include "design/trials/trial_chart_windows.h"

#include "design/model/water_history.h"
#include "design/shell/page_test_support.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace design {
namespace {

namespace fs = std::filesystem;

// The fixture keeps everything in one temporary folder: the bitmap goes to the program folder and
// the detail file is found through the data path stem, so tests share no files.
class ChartWindowTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ds.working.ProgramFolder = dir.path().string();
        ds.working.DataName = "case";
        ds.working.DataPathStem = (dir.path() / "case").string();
        WaterLevelHistory& h = ds.waterLevelHistory;
        h.fileTitle = "wave.txt";
        // Only the first four entries count as rows; the zero that ends each vector lies beyond
        // rowCount and takes no part in axes or curves.
        h.rowCount = 4;
        h.times = {0, 1200, 2400, 3599.5, 0};
        h.frontLevels = {0, 4.56, -3.21, 1.00, 0};
        h.backLevels = {0, 1.20, -0.50, 2.00, 0};
        h.frontMinusBack = {0, 3.36, -2.71, -1.0, 0};
        h.backMinusFront = {0, -3.36, 2.71, 1.0, 0};
        summariseWaterLevelHistory(h);
        // The window lies inside the time axis, 0 to 3600, and differs from the numbers typed by
        // the tests, so a stored change shows.
        ds.waterLevelTrial.startTime = 100;
        ds.waterLevelTrial.endTime = 3000;
    }
    fs::path bitmap() const { return dir.path() / "TSUWTL.BMP"; }
    test::TempFolder dir;
};

TEST_F(ChartWindowTest, AnUnshownChartSavesItsBitmapAtTheFirstSizes) {
    // Frame picture 11385 x 5790 twips: 759 x 386 pixels.
    ASSERT_TRUE(makeWaterLevelBitmap(parent.get(), ds, notifier, dir.path()));
    const QImage image(QString::fromStdString(bitmap().string()));
    EXPECT_EQ(image.width(), 759);
    EXPECT_EQ(image.height(), 386);
    EXPECT_EQ(ds.working.WaterLevelChartFile, "TSUWTL.BMP");
    EXPECT_EQ(ds.working.WaterLevelChartSize, (std::array<int16_t, 2>{759, 386}));
    // The plot area's white lies inside the grey frame at 480, 360 twips (32, 24 pixels).
    EXPECT_EQ(image.pixelColor(10, 10), QColor(224, 224, 224));
    // This pixel is 8 right of and 6 below the plot's corner, clear of the time line at its left
    // edge and of the first level line, 55 pixels down (2 of 12 units over 4950 twips).
    EXPECT_EQ(image.pixelColor(40, 30), QColor(255, 255, 255));
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

TEST_F(ChartWindowTest, ABitmapThatCannotBeWrittenIsToldAndNotRecorded) {
    // The folder is never created, so the save has to fail.
    const fs::path none = dir.path() / "none";
    EXPECT_FALSE(makeWaterLevelBitmap(parent.get(), ds, notifier, none));
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_NE(notifier.boxes.shown[0].text.find("TSUWTL.BMP"), std::string::npos);
    EXPECT_EQ(ds.working.WaterLevelChartFile, "");
}

TEST_F(ChartWindowTest, EndStoresTheWindowAndTheCloseBoxDoesNot) {
    {
        WaterLevelChartWindow w(parent.get(), ds, notifier, dir.path());
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("水位データ [wave.txt]"));
        EXPECT_EQ(w.timeBox(0)->text(), "100");
        w.timeBox(0)->setText("200");
        // Setting the text by code moves no focus, so the leaving is called by hand. It changes
        // the window's state only; the data set still holds 100 after the close.
        w.timeBoxLeft(0);
        EXPECT_DOUBLE_EQ(w.state().calcStart, 200);
        w.close();
    }
    EXPECT_DOUBLE_EQ(ds.waterLevelTrial.startTime, 100);
    EXPECT_FALSE(fs::exists(bitmap()));
    WaterLevelChartWindow w(parent.get(), ds, notifier, dir.path());
    // Neither box is left here: the end command itself has to take both texts.
    w.timeBox(0)->setText("200");
    w.timeBox(1)->setText("2500");
    w.endButton()->click();
    EXPECT_DOUBLE_EQ(ds.waterLevelTrial.startTime, 200);
    EXPECT_DOUBLE_EQ(ds.waterLevelTrial.endTime, 2500);
    EXPECT_TRUE(fs::exists(bitmap()));
}

TEST_F(ChartWindowTest, SeriesBoxesAndAxesRedrawAndBadAxesAreRefused) {
    WaterLevelChartWindow w(parent.get(), ds, notifier, dir.path());
    w.seriesBox(0)->click();
    RecordingCanvas frame(20000, 20000), plot(20000, 20000);
    w.drawOn(frame, plot);
    for (const DrawOp& o : plot.texts()) EXPECT_NE(o.text, "前面水位");
    // The axis dialog shows the axes, "0.00" and "0"; a pitch of 0 is refused with a box.
    test::whenShown<ChartAxisDialog>([](ChartAxisDialog& d) {
        // The lowest level, -3.21, less half the pitch of 2 gives -4.21, which goes down to the
        // multiple -6. The last time, 3599.5, goes up to 3600.
        EXPECT_EQ(d.box(0)->text(), "-6.00");
        EXPECT_EQ(d.box(4)->text(), "3600");
        d.box(2)->setText("0");
        d.endButton()->click();
    });
    // The handler must be registered before this click, because the dialog runs inside it.
    w.axisButton()->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(w.state().axes.valuePitch, 2.0);
    // Accepted values are taken as they come.
    ChartAxes a = w.state().axes;
    a.valueMin = -5;
    a.valuePitch = 2.5;
    w.applyAxes(a);
    EXPECT_DOUBLE_EQ(w.state().axes.valueMin, -5);
    EXPECT_EQ(notifier.boxes.shown.size(), 1u);
}

TEST_F(ChartWindowTest, FactorChartReadsTheDetailFile) {
    {
        FactorChartWindow w(parent.get(), ds, notifier);
        ASSERT_EQ(notifier.boxes.shown.size(), 1u);
        EXPECT_EQ(notifier.boxes.shown[0].text,
                  "水位トライアル結果詳細ファイルが見つかりません。\n計算を実行して下さい。");
        EXPECT_EQ(w.rows().rowCount(), 0);
    }
    // The heading is found by its first field, so the line before it is skipped. Fs and Fo in
    // fields 11 and 12 make one pair, and P1 ends the count. The "----" cell is flagged missing
    // and kept out of the value range.
    ASSERT_TRUE(platform::writeTextLines(
        dir.path() / "case_TUTRL.CSV",
        {"a", "時刻,前面水位,背面水位,水位差,静水位,,,,,,Fs,Fo,P1", "0.0,1,0,1,0,,押し波,越流,谷本式,,0.830,1.470,9",
         "10.0,1,0,1,0,,押し波,越流,谷本式,,----,1.200,9"}));
    FactorChartWindow w(parent.get(), ds, notifier);
    EXPECT_EQ(w.rows().rowCount(), 2);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("水位トライアル 滑動・転倒"));
    // 0.83 .. 1.47: 1.6 .. 0.8 by 0.2; 10 s up to 5 s stays 10.
    EXPECT_NEAR(w.axes().valueMax, 1.6, 1e-12);
    // Step 0.1 would span 15 - 8 = 7 steps, more than 5. Step 0.2 gives top 8 and bottom 4, so the
    // axis runs from 0.8 to 1.6.
    EXPECT_NEAR(w.axes().valueMin, 0.8, 1e-12);
    EXPECT_NEAR(w.axes().valuePitch, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(w.axes().timeMax, 10);
    RecordingCanvas frame(20000, 20000), plot(20000, 20000);
    w.drawOn(frame, plot);
    std::vector<std::string> labels;
    // Value labels end in a blank and time labels do not, which separates them on the frame.
    for (const DrawOp& o : frame.texts())
        if (o.text.back() == ' ') labels.push_back(o.text);
    // Labels are drawn from the top down, with one decimal as in the pitch 0.2.
    EXPECT_EQ(labels, (std::vector<std::string>{"1.6 ", "1.4 ", "1.2 ", "1.0 ", "0.8 "}));
}

}  // namespace
}  // namespace design
