// FrmPSafetyFactor offscreen: its boxes and labels, Finish, Cancel and the close box, the
// list of factor tables, and the import and export of partial-factor files through the
// file dialogs and boxes.
#include "design/dialogs/partial_factors_2007_dialog.h"
#include "design/widgets/shown_text_test_support.h"

#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "platform/textfile.h"

#include "design/widgets/refusal_signal.h"
#include "design/widgets/screen_fit.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;

std::string s(const QString& q) { return q.toStdString(); }

const std::array<std::string, 4> kTideNames = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
const char* const kZeroText = "係数が0.0となっている項目があります。入力値を確認して下さい。";

class PartialFactors2007Test : public test::PageTest {
protected:
    std::unique_ptr<PartialFactors2007Dialog> open() {
        auto d = std::make_unique<PartialFactors2007Dialog>(parent.get(), ds.h19Factors, kTideNames, notifier,
                                                            folder.path().string());
        d->show();
        d->activateWindow();
        QApplication::processEvents();
        return d;
    }
    // Types into a box and leaves it for another.
    static void type(QLineEdit* box, const char* text, QLineEdit* next) {
        box->setFocus();
        QApplication::processEvents();
        box->setText(QString::fromUtf8(text));
        next->setFocus();
        QApplication::processEvents();
    }
    // Edits the data set's table through the opener, with `act` on the shown dialog.
    template <class F>
    void edit(F act) {
        test::whenShown<PartialFactors2007Dialog>(act);
        editPartialFactors2007(parent.get(), ds, kTideNames, notifier, folder.path().string());
    }
    test::TempFolder folder;
};

// A factor box that cannot be edited still shows its value legibly: dark text on its grey.
TEST_F(PartialFactors2007Test, ADisabledBoxShowsItsValueDarkOnGrey) {
    auto d = open();
    QLineEdit* box = nullptr;
    for (int i = 0; i < kFactorTableBoxes && !box; ++i)
        if (!d->tableBox(i)->isEnabled() && !d->tableBox(i)->text().isEmpty()) box = d->tableBox(i);
    ASSERT_TRUE(box) << "a disabled box with a value";
    const QImage img = box->grab().toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 96;
    EXPECT_GT(dark, 10) << "the value's strokes stand out from the grey";
}

TEST_F(PartialFactors2007Test, TheWindowItsBoxesAndTheTableList) {
    auto d = open();
    EXPECT_EQ(d->objectName(), "FrmPSafetyFactor");
    EXPECT_EQ(s(d->windowTitle()), "部分係数設定");
    // The form's size (its controls scroll inside the window on a screen smaller than it).
    const QWidget* form = scrollingBodyOf(d.get())->widget();
    EXPECT_EQ(form->width(), (10725 + kPartialFactors2007Growth) / 15);
    // Tide rows carry the names handed over; a tide level without a name leaves its row bare.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s(d->rowLabel(5 + i)->text()), kTideNames[i]);
    EXPECT_EQ(s(d->rowLabel(0)->text()), "摩擦係数  f");
    EXPECT_EQ(s(d->rowLabel(16)->text()), "構造解析係数");
    // Disabled boxes are filled as the others: friction, earthquake overturning.
    EXPECT_FALSE(d->tableBox(5)->isEnabled());
    EXPECT_EQ(s(d->tableBox(5)->text()), "1.00");
    EXPECT_TRUE(d->tableBox(4)->isEnabled());
    EXPECT_EQ(s(d->tableBox(14)->text()), "0.740");  // PH, bias of the mean value
    EXPECT_EQ(s(d->bishopBox(0)->text()), "0.91");
    EXPECT_EQ(s(d->frameBox(6)->text()), "0.66");

    // The list of tables lies outside the narrow window; each press switches.
    EXPECT_EQ(d->tables()->count(), 7);
    EXPECT_EQ(s(d->tables()->tabText(6)), "消波ブロック被覆上部斜面堤");
    const struct {
        int width;
        const char* caption;
        bool listShown;
    } steps[] = {{10725 + kPartialFactors2007Growth, "係数一覧 >>", false},
                 {17610 + kPartialFactors2007Growth - kPartialFactors2007ListNarrowing, "係数一覧 <<", true},
                 {10725 + kPartialFactors2007Growth, "係数一覧 >>", false}};
    for (const auto& step : steps) {
        EXPECT_EQ(form->width(), px(step.width));
        EXPECT_EQ(form->height(), px(11400));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (px(step.width) + 10 <= screen.width())
            EXPECT_EQ(d->width(), px(step.width)) << "as wide as its form where the screen holds it";
        else
            EXPECT_LE(d->width(), screen.width()) << "no wider than the screen";
        EXPECT_EQ(s(d->listButton()->text()), step.caption);
        EXPECT_EQ(QRect(QPoint(0, 0), form->size()).contains(d->tables()->geometry()), step.listShown);
        EXPECT_EQ(d->tables()->isVisibleTo(d.get()), step.listShown);
        if (step.listShown) {
            // Every tab's caption whole, across, and every tab on the strip.
            const QTabBar* bar = d->tables()->tabBar();
            const QFontMetrics fm(bar->font());
            for (int k = 0; k < bar->count(); ++k) {
                EXPECT_GE(bar->tabRect(k).width(), fm.horizontalAdvance(bar->tabText(k)) + 8) << k;
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(k))) << k;
            }
            EXPECT_TRUE(QRect(QPoint(0, 0), form->size()).contains(d->tables()->geometry()));
        }
        d->listButton()->click();
        QApplication::processEvents();
    }
}

// A tide name of 15 bytes stands whole at its row, clear of the group label "潮位" and of the
// row's boxes: seven kanji and a letter, fifteen capitals (A to O, and of the wide W and M),
// fifteen half-width kana.
TEST_F(PartialFactors2007Test, TideNamesOfFifteenBytesStandWholeAtTheirRows) {
    const test::ProgramFont font;
    const std::array<std::string, 4> nameSets[] = {
        {"既往最高潮位満H", "ABCDEFGHIJKLMNO", "ｷｷﾞｮｳｻｲｺｳﾁｮｳｲﾏﾝ", "H.W.L."},
        {"WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMM"}};
    for (const auto& names : nameSets) {
        PartialFactors2007Dialog d(parent.get(), ds.h19Factors, names, notifier, folder.path().string());
        d.show();
        QApplication::processEvents();
        const QWidget* group = d.findChild<QLabel*>("Lbl_Psf_4");
        ASSERT_TRUE(group);
        for (int i = 0; i < 4; ++i) {
            QLabel* l = d.rowLabel(5 + i);
            ASSERT_EQ(s(l->text()), names[static_cast<std::size_t>(i)]);
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << names[i];
            EXPECT_FALSE(l->geometry().intersects(group->geometry())) << names[i];
            EXPECT_LT(l->geometry().right(), d.tableBox(12 * (4 + i))->geometry().left()) << names[i];
            EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << names[i];
        }
    }
}

TEST_F(PartialFactors2007Test, FinishStoresTheBoxesAndRefusesAZero) {
    const auto before = std::make_unique<DataSet>(ds);
    // Finish at once: a new data set comes out unchanged.
    edit([](PartialFactors2007Dialog& d) { d.finishButton()->click(); });
    EXPECT_TRUE(ds == *before);
    EXPECT_TRUE(notifier.boxes.shown.empty());

    // 0.00004 shows as 0.00 and Finish is refused; the dialog stays until Cancel.
    bool stayedOpen = false;
    edit([&](PartialFactors2007Dialog& d) {
        type(d.tableBox(0), "0.00004", d.tableBox(4));
        EXPECT_EQ(s(d.tableBox(0)->text()), "0.00");
        d.finishButton()->click();
        stayedOpen = d.isVisible();
        d.cancelButton()->click();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, kZeroText);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(notifier.boxes.shown[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::None);
    EXPECT_TRUE(ds == *before);

    // -1 is taken; a text that is not a number stays as typed until it is stored.
    edit([&](PartialFactors2007Dialog& d) {
        type(d.tableBox(0), "-1", d.tableBox(4));
        EXPECT_EQ(s(d.tableBox(0)->text()), "-1.00");
        type(d.frameBox(1), "abc", d.tableBox(4));
        EXPECT_EQ(s(d.frameBox(1)->text()), "abc");
        type(d.frameBox(1), "1.3", d.tableBox(4));
        type(d.tableBox(12 * 12 + 4), "1.15", d.tableBox(4));  // seismic coefficient, earthquake sliding
        d.finishButton()->click();
    });
    EXPECT_EQ(ds.h19Factors.frictionCoefficient[1], -1);
    EXPECT_EQ(ds.h19Factors.backFillStructuralFactor, 1.3);
    EXPECT_EQ(ds.h19Factors.seismicCoefficient[5], 1.15);
    EXPECT_EQ(ds.h19Factors.dynamicWaterPressure[5], 1.15);
}

// A decimal comma in 構造解析係数 滑動 (wave action), pasted or typed key by key: the box shows
// "1,5" as given, Finish refuses it whole (never 15) with the sign drawn beside the box, which
// shows its 1.20 again, and goes no further: the dialog stays open, the factor is kept.
TEST_F(PartialFactors2007Test, ADecimalCommaIsRefusedWholeWithTheSignDrawn) {
    ds.h19Factors.structuralAnalysisFactor[1] = 1.2;  // "1,5" would read as 1 by its leading number
    for (const bool pasted : {true, false}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        bool stayedOpen = false;
        edit([&](PartialFactors2007Dialog& d) {
            QLineEdit* box = d.tableBox(12 * 14);  // row 14 構造解析係数, column 0 sliding under waves
            EXPECT_EQ(box->text(), "1.20");
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            box->selectAll();
            if (pasted) {
                QApplication::clipboard()->setText("1,5");
                box->paste();
            } else {
                for (const char* key : {"1", ",", "5"}) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(key));
                    QApplication::sendEvent(box, &press);
                }
            }
            EXPECT_EQ(box->text(), "1,5") << "every keystroke taken";
            d.finishButton()->click();
            stayedOpen = d.isVisible();
            EXPECT_EQ(box->text(), "1.20");
            const QLabel* sign = refusalSign(&d);
            ASSERT_TRUE(sign);
            EXPECT_TRUE(sign->isVisible());
            EXPECT_EQ(refusalSignControl(sign), box);
            EXPECT_TRUE(sign->text().contains("1,5")) << s(sign->text());
            EXPECT_TRUE(sign->text().contains("1.20")) << s(sign->text());
            d.cancelButton()->click();
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(ds.h19Factors.structuralAnalysisFactor[1], 1.2);
    }
}

// The same comma typed key by key and 終了 clicked with the mouse, as the user clicks: the press
// moves the focus out of the box, which refuses the text there and shows its 1.20 again; the
// refusal stays with the box, so 終了 goes no further (the dialog stays open, the box has the
// focus again and its sign, which names the factor by its row and column). Typing the old
// value again ends the refusal, and 終了 then closes the dialog.
TEST_F(PartialFactors2007Test, AClickOnFinishAfterARefusedCommaKeepsTheDialogOpen) {
    ds.h19Factors.structuralAnalysisFactor[1] = 1.2;
    bool stayedOpen = false, closedOnceRetyped = false;
    edit([&](PartialFactors2007Dialog& d) {
        QApplication::setActiveWindow(&d);
        QLineEdit* box = d.tableBox(12 * 14);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        test::typeKeys("1,5");
        ASSERT_EQ(box->text(), "1,5");
        QTest::mouseClick(d.finishButton(), Qt::LeftButton);
        QApplication::processEvents();
        stayedOpen = d.isVisible();
        EXPECT_EQ(box->text(), "1.20");
        EXPECT_EQ(QApplication::focusWidget(), box);
        const QLabel* sign = refusalSign(&d);
        ASSERT_TRUE(sign);
        EXPECT_EQ(refusalSignControl(sign), box);
        EXPECT_TRUE(sign->text().contains("1,5")) << s(sign->text());
        EXPECT_TRUE(sign->text().contains("構造解析係数")) << s(sign->text());
        box->selectAll();
        test::typeKeys("1.20");
        QTest::mouseClick(d.finishButton(), Qt::LeftButton);
        QApplication::processEvents();
        closedOnceRetyped = !d.isVisible();
        if (d.isVisible()) d.cancelButton()->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(closedOnceRetyped);
    EXPECT_EQ(ds.h19Factors.structuralAnalysisFactor[1], 1.2);
}

TEST_F(PartialFactors2007Test, CancelCloseBoxAndImports) {
    const H19PartialFactorTable defaults = ds.h19Factors;
    // A file whose friction factor for waves is 0.7 and whose disabled earthquake overturning
    // box of the friction row holds 0.
    H19PartialFactorTable other = defaults;
    other.frictionCoefficient[1] = 0.7;
    const fs::path file = folder.path() / "other.psf";
    ASSERT_TRUE(writePartialFactorFile(file, other));
    other.frictionCoefficient[6] = 0;
    const fs::path zeroFile = folder.path() / "zero.psf";
    ASSERT_TRUE(writePartialFactorFile(zeroFile, other));

    // Import, then Cancel: the table as it was at opening. Box edits are lost either way.
    notifier.files = {file.string()};
    edit([](PartialFactors2007Dialog& d) {
        d.importButton()->click();
        EXPECT_EQ(s(d.tableBox(0)->text()), "0.70");
        d.cancelButton()->click();
    });
    EXPECT_TRUE(ds.h19Factors == defaults);
    ASSERT_EQ(notifier.dialogs.size(), 1u);
    EXPECT_FALSE(notifier.dialogs[0].save);
    EXPECT_EQ(notifier.dialogs[0].folder, folder.path().string());
    EXPECT_EQ(notifier.dialogs[0].filters, std::vector<std::string>{"部分係数ファイル (*.psf *.PSF)"});

    // Import, edit a box, close box: the import stays, the edit does not.
    notifier.files = {file.string()};
    edit([](PartialFactors2007Dialog& d) {
        d.importButton()->click();
        d.tableBox(12)->setText("2.00");
        d.close();
    });
    EXPECT_EQ(ds.h19Factors.frictionCoefficient[1], 0.7);
    EXPECT_EQ(ds.h19Factors.horizontalWaveForce[1], 1.04);
    EXPECT_TRUE(notifier.boxes.shown.empty());

    // An imported 0 in a disabled box blocks Finish until another import replaces it.
    ds.h19Factors = defaults;
    notifier.files = {zeroFile.string(), file.string()};
    int refused = 0;
    edit([&](PartialFactors2007Dialog& d) {
        d.importButton()->click();
        EXPECT_FALSE(d.tableBox(5)->isEnabled());
        EXPECT_EQ(s(d.tableBox(5)->text()), "0.00");
        d.finishButton()->click();
        refused = static_cast<int>(notifier.boxes.shown.size());
        d.importButton()->click();
        d.finishButton()->click();
    });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(ds.h19Factors.frictionCoefficient[6], 1);
    EXPECT_EQ(ds.h19Factors.frictionCoefficient[1], 0.7);
}

TEST_F(PartialFactors2007Test, FilesThatFailToReadChangeNothing) {
    const fs::path cut = folder.path() / "cut.psf";
    ASSERT_TRUE(writePartialFactorFile(cut, ds.h19Factors));
    const std::vector<std::string> lines = platform::splitLines(test::readFile(cut));
    std::string firstTen;
    for (int i = 0; i < 10; ++i) firstTen += lines[i] + "\r\n";
    test::writeFile(cut, firstTen);
    const fs::path small = folder.path() / "small.psf";
    test::writeFile(small, "\"qms0002\"\r\n");

    const struct {
        fs::path file;
        const char* caption;
        const char* text;
    } cases[] = {
        {folder.path() / "missing.psf", "Morvane6", "係数が正しく読めない！"},
        {cut, "Morvane6", "係数が正しく読めない！"},
        {small, "インポートエラー", "Morvane2007の形式ではありません。\nファイルを選択し直して下さい。"},
    };
    ds.h19Factors.frictionCoefficient[1] = 0.75;
    const auto before = std::make_unique<DataSet>(ds);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        notifier.boxes.shown.clear();
        notifier.files = {c.file.string()};
        edit([](PartialFactors2007Dialog& d) {
            d.importButton()->click();
            EXPECT_EQ(s(d.tableBox(0)->text()), "0.75");
            d.close();
        });
        ASSERT_EQ(notifier.boxes.shown.size(), 1u);
        EXPECT_EQ(notifier.boxes.shown[0].caption, c.caption);
        EXPECT_EQ(notifier.boxes.shown[0].text, c.text);
        EXPECT_TRUE(ds == *before) << "also after the close box";
    }
}

TEST_F(PartialFactors2007Test, ExportWritesTheStoredBoxes) {
    const fs::path file = folder.path() / "out.psf";
    // Cancel in the file dialog: the boxes are stored, nothing is written.
    notifier.files = {""};
    edit([](PartialFactors2007Dialog& d) {
        d.tableBox(0)->setText("0.8");
        d.exportButton()->click();
        d.close();
    });
    EXPECT_EQ(ds.h19Factors.frictionCoefficient[1], 0.8) << "the export's store stays after the close box";
    ASSERT_EQ(notifier.dialogs.size(), 1u);
    EXPECT_TRUE(notifier.dialogs[0].save);
    EXPECT_FALSE(fs::exists(file));

    // A box that holds 0: refused before the file dialog.
    notifier.dialogs.clear();
    notifier.files = {file.string()};
    edit([](PartialFactors2007Dialog& d) {
        d.tableBox(0)->setText("0");
        d.exportButton()->click();
        d.cancelButton()->click();
    });
    EXPECT_TRUE(notifier.dialogs.empty());
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, kZeroText);
    EXPECT_FALSE(fs::exists(file));

    // Written: line 2 holds what the box shows.
    notifier.boxes.shown.clear();
    edit([](PartialFactors2007Dialog& d) {
        d.tableBox(0)->setText("0.85");
        d.exportButton()->click();
        d.cancelButton()->click();
    });
    EXPECT_TRUE(notifier.boxes.shown.empty());
    EXPECT_EQ(ds.h19Factors.frictionCoefficient[1], 0.8) << "Cancel puts the table back";
    const std::string written = test::readFile(file);
    EXPECT_EQ(platform::splitLines(written)[1], "1,0.85,1,1,1,1,1,1,1,1,1,1,1");

    // A write that fails after ten lines: the box, and the earlier file as it was.
    notifier.files = {file.string()};
    edit([](PartialFactors2007Dialog& d) {
        d.setLineOutput([](platform::TextWriter& out, const std::vector<std::string>& lines) {
            for (int i = 0; i < 10; ++i) out.line(lines[i]);
            return false;
        });
        d.tableBox(0)->setText("0.9");
        d.exportButton()->click();
        d.cancelButton()->click();
    });
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "係数を正しく書き込めない！");
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(test::readFile(file), written);
}

}  // namespace
}  // namespace design
