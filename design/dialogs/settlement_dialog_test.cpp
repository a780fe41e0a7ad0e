// FrmMovXY offscreen: its window and boxes, the opener's OK, Cancel and close box, and once
// in the whole program: shift the caisson example, save, reopen and run the engine on it.
#include "design/dialogs/settlement_dialog.h"

#include "design/dialogs/dialogs_test_support.h"
#include "design/drawing/section_view.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/startup.h"
#include "design/widgets/screen_fit.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

std::string s(const QString& q) { return q.toStdString(); }

class SettlementDialogTest : public test::PageTest {};

// Visible within the dialog's client area.
bool visibleIn(const QDialog& d, const QWidget* w) { return QRect(QPoint(0, 0), d.size()).contains(w->geometry()); }

TEST_F(SettlementDialogTest, TheWindowAndItsHeightSwitch) {
    SettlementMoveDialog d(parent.get());
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.objectName(), "FrmMovXY");
    EXPECT_EQ(s(d.windowTitle()), "沈下によるデータ移動");
    EXPECT_EQ(s(d.settlementBox()->text()), "0.000");
    EXPECT_EQ(s(d.shiftBox()->text()), "0.000");
    EXPECT_EQ(s(d.okButton()->text()), "OK");
    EXPECT_EQ(s(d.cancelButton()->text()), "Cancel");
    const auto* note = d.findChild<QLabel*>("Label2_0");
    ASSERT_TRUE(note);
    EXPECT_EQ(s(note->text()), "設定した沈下量分、ブロックや検討点の位置を移動させます。");
    EXPECT_TRUE(note->font().bold());
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(d.width(), 4440 / 15);

    // Short: the settlement, the note and the buttons show, the horizontal shift does not.
    // Each double-click on the background switches the height.
    for (bool tall : {false, true, false}) {
        SCOPED_TRACE(tall ? "tall" : "short");
        EXPECT_EQ(d.tall(), tall);
        EXPECT_TRUE(visibleIn(d, d.settlementBox()));
        EXPECT_TRUE(visibleIn(d, note));
        EXPECT_TRUE(visibleIn(d, d.okButton()));
        EXPECT_TRUE(visibleIn(d, d.cancelButton()));
        EXPECT_EQ(visibleIn(d, d.shiftBox()), tall);
        EXPECT_EQ(d.shiftBox()->y(), 1380 / 15) << "1380 twips from the top";
        const QPointF at(d.width() - 3, 3);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, d.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&d, &click);
        QApplication::processEvents();
    }
    EXPECT_TRUE(d.tall());
}

// Made taller at the foot of the screen (where the user moved it), the dialog moves up the
// least needed to stay on its screen, its frame included.
TEST_F(SettlementDialogTest, MadeTallerAtTheFootOfTheScreenItStaysOnIt) {
    SettlementMoveDialog d(parent.get());
    d.show();
    QApplication::processEvents();
    const QRect area = availableAreaOf(&d);
    const QRect frame = windowFrameRect(&d);
    d.move(d.pos() + QPoint(area.right() - frame.right(), area.bottom() - frame.bottom()));
    QApplication::processEvents();
    ASSERT_EQ(windowFrameRect(&d).bottom(), area.bottom());
    const int shortHeight = d.height();
    const QPointF at(d.width() - 3, 3);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, d.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&d, &click);
    QApplication::processEvents();
    ASSERT_TRUE(d.tall());
    ASSERT_GT(d.height(), shortHeight);
    const QRect tall = windowFrameRect(&d);
    EXPECT_TRUE(area.contains(tall)) << "frame " << tall.width() << "x" << tall.height() << "+" << tall.x() << "+"
                                     << tall.y() << " on " << area.width() << "x" << area.height();
    EXPECT_EQ(tall.bottom(), area.bottom()) << "moved up the least needed";
    EXPECT_EQ(tall.right(), area.right()) << "not moved sideways";
}

TEST_F(SettlementDialogTest, BoxesShowTheirNumberWhenLeft) {
    SettlementMoveDialog d(parent.get());
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    // Typed key by key over the whole text the box selects: a text that is no number of
    // ordinary size gives back the value before ("2,5" never becomes 25).
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "0.500"},     {"abc", "0.500"},    {"-1.2346", "-1.235"}, {"2,5", "-1.235"},
        {"1e400", "-1.235"}, {"1e", "-1.235"}, {"１．２５", "1.250"}};
    for (auto [typed, shown] : cases) {
        d.settlementBox()->setFocus();
        QApplication::processEvents();
        test::typeKeys(typed);
        d.shiftBox()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(s(d.settlementBox()->text()), shown) << typed;
    }
    d.settlementBox()->setFocus();
    d.settlementBox()->setText("");
    d.shiftBox()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s(d.settlementBox()->text()), "0.000") << "an empty box is 0";
    // The box that gets the focus has its whole text selected.
    EXPECT_EQ(s(d.shiftBox()->selectedText()), "0.000");
}

TEST_F(SettlementDialogTest, OnlyOkMovesTheDataSet) {
    loadExample("caisson_breakwater");
    ASSERT_GE(ds.checkPoints.CheckPointCount, 1);
    const auto before = std::make_unique<DataSet>(ds);
    // Cancel, and the close box, with values typed: nothing changes.
    for (bool closeBox : {false, true}) {
        test::whenShown<SettlementMoveDialog>([closeBox](SettlementMoveDialog& d) {
            d.settlementBox()->setText("0.5");
            if (closeBox)
                d.close();
            else
                d.cancelButton()->click();
        });
        EXPECT_FALSE(editSettlementShift(parent.get(), ds));
        EXPECT_TRUE(ds == *before) << (closeBox ? "close box" : "Cancel");
    }
    // OK: the values of both boxes, the hidden horizontal shift too.
    test::whenShown<SettlementMoveDialog>([](SettlementMoveDialog& d) {
        d.settlementBox()->setText("0.5");
        d.shiftBox()->setText("2");
        d.okButton()->click();
    });
    EXPECT_TRUE(editSettlementShift(parent.get(), ds));
    const CheckPointRecord &r = ds.checkPoints.records[0], &r0 = before->checkPoints.records[0];
    EXPECT_NEAR(r.pointLevel[0], r0.pointLevel[0] - 0.5, 1e-9);
    EXPECT_NEAR(r.pointX[0], r0.pointX[0] + 2, 1e-9);
    EXPECT_NEAR(ds.anchor.anchorY, before->anchor.anchorY - 0.5, 1e-9);
}

// The example's check points as the engine's check list shows them: "(   x,   level)".
std::vector<std::string> listedCheckPoints(const DataSet& ds, double lowered) {
    std::vector<std::string> out;
    for (int j = 0; j < ds.checkPoints.CheckPointCount; ++j) {
        const CheckPointRecord& r = ds.checkPoints.records[j];
        out.push_back(std::string(1, static_cast<char>('a' + j)) + "点   検討点    (" +
                      platform::formatFixedWidth(r.pointX[0], 8, 3) + "," +
                      platform::formatFixedWidth(r.pointLevel[0] - lowered, 8, 3) + ")");
    }
    return out;
}

class SettlementDialogProgram : public test::ProgramTest {};

TEST_F(SettlementDialogProgram, ShiftSaveReopenAndRun) {
    MainWindow* program = start({installSettlementMove});
    ASSERT_TRUE(program);
    MainWindow& main = *program;
    const fs::path file = openExample(main, "caisson_breakwater");
    const auto before = std::make_unique<DataSet>(data());
    const SectionViewState viewBefore = sectionView();
    main.selectDataInputMenu(0);
    ASSERT_EQ(main.tabNo(), kPageDesignConditions);

    test::whenShown<SettlementMoveDialog>([](SettlementMoveDialog& d) {
        d.settlementBox()->setText("0.5");
        d.okButton()->click();
    });
    main.menuAction("mnuDataMov")->trigger();
    EXPECT_EQ(main.tabNo(), kPageWallComposition);
    EXPECT_NEAR(sectionView().blockYMin, viewBefore.blockYMin - 0.5, 1e-9) << "the view is fitted anew";
    EXPECT_NEAR(sectionView().blockYMax, viewBefore.blockYMax - 0.5, 1e-9);

    // Saved and opened again: the section stands 0.5 m lower, the tide levels stay.
    main.menuAction("save")->trigger();
    main.openDataFile(file.string(), 1);
    const DataSet& after = data();
    EXPECT_EQ(after.tideLevels, before->tideLevels);
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        const BlockRecord &b = after.blocks.slots[slot], &b0 = before->blocks.slots[slot];
        if (b0.blockType == kBlockCaisson || b0.blockType == kBlockCellular) {
            EXPECT_NEAR(b.caisson.placementY, b0.caisson.placementY - 0.5, 1e-9) << slot;
            EXPECT_NEAR(b.caisson.outlineY[0], b0.caisson.outlineY[0] - 0.5, 1e-9) << slot;
        }
        if (b0.blockType == kBlockRectangle) {
            EXPECT_NEAR(b.polygon.placementY, b0.polygon.placementY - 0.5, 1e-9) << slot;
        }
    }
    for (int j = 0; j < before->checkPoints.CheckPointCount; ++j)
        EXPECT_NEAR(after.checkPoints.records[j].pointLevel[0], before->checkPoints.records[j].pointLevel[0] - 0.5,
                    1e-9);

    // The engine lists the check points 0.5 m lower.
    main.menuAction("sakusei")->trigger();
    const auto list = platform::readTextLines(programFolder.path() / "CHECKLIST.TXT");
    ASSERT_TRUE(list);
    std::string text;
    for (const std::string& l : *list) text += l + "\n";
    const std::size_t heading = text.find("【検討点】");
    ASSERT_NE(heading, std::string::npos);
    for (const std::string& point : listedCheckPoints(*before, 0.5))
        EXPECT_NE(text.find(point, heading), std::string::npos) << point;
}

}  // namespace
}  // namespace design
