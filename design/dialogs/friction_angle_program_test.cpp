// The ground page and the friction-angle dialog in the whole program, as a user works: the
// caisson example's section A gets φ from N values by layers (the profile and its values
// worked by hand in n_value_phi_test.cpp: mean φ 36.6), the file is saved, opened again and
// calculated by the engine; the N-value example's stored profile shows in the dialog and
// its φ agree with the engine's bearing page.
#include "design/dialogs/dialogs_test_support.h"
#include "design/dialogs/friction_angle_dialog.h"
#include "design/model/dataset.h"
#include "design/pages/ground_conditions_page.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/view_grid.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

class GroundProgramTest : public test::ProgramTest {
protected:
    MainWindow& startGround() {
        MainWindow* w = start({installGroundConditionsPage, installFrictionAngleDialog});
        EXPECT_TRUE(w);
        return *w;
    }
    template <class T = QWidget>
    T* find(MainWindow& w, const char* name) {
        T* c = w.findChild<T*>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
};

TEST_F(GroundProgramTest, PhiFromNValuesIsAdoptedSavedAndCalculated) {
    MainWindow& w = startGround();
    openExample(w, "caisson_breakwater");
    w.pageButton(kPageGround)->click();
    QTabWidget* tab = w.page(kPageGround);
    ASSERT_TRUE(tab->isTabEnabled(1));
    tab->setCurrentIndex(1);
    find<QComboBox>(w, "cbo_gm4")->setCurrentIndex(6);
    test::whenShown<FrictionAngleDialog>([](FrictionAngleDialog& d) {
        const char* n[] = {"10", "10", "13", "13", "15", "20", "21", "21",
                           "43", "30", "50", "10", "10", "37", "25", "25"};
        EditGrid* g = d.inputGrid();
        g->setText(1, 0, "-12.8");
        for (int k = 1; k <= 16; ++k) {
            g->setText(k + 1, 0, QString::number(k == 1 ? -14.3 : -15.3 - (k - 2), 'f', 1));
            g->setText(k + 1, 1, n[k - 1]);
        }
        d.calculateButton()->click();
        EXPECT_EQ(d.meanPhi()->text(), "36.6");
        d.adoptedBox()->setText(d.meanPhi()->text());
        d.endButton()->click();
    });
    find<QPushButton>(w, "cmd_gm4_5")->click();
    EXPECT_EQ(find<QLineEdit>(w, "txt_gm4_12")->text(), "36.600");

    // A sub-tab change and the store of all pages keep what was typed.
    find<QLineEdit>(w, "txt_gm4_10")->setText("0.75");
    tab->setCurrentIndex(0);
    tab->setCurrentIndex(1);
    EXPECT_EQ(find<QLineEdit>(w, "txt_gm4_10")->text(), "0.750");

    const fs::path saved = dataFolder.path() / "n値.QJ3";
    notifier.files = {(dataFolder.path() / "n値").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(saved));
    w.menuAction("new")->trigger();
    w.openDataFile(saved.string(), 1);
    const GroundSection& a = data().groundSections.sections[0];
    EXPECT_EQ(a.bearing.phiFormula, 7);
    EXPECT_DOUBLE_EQ(a.bearing.frictionAngle, 36.6);
    EXPECT_DOUBLE_EQ(a.bearing.shapeFactor, 0.75);
    EXPECT_EQ(a.nLayers.count, 17);
    EXPECT_DOUBLE_EQ(a.nLayerSummary.values[5], 36.6);
    EXPECT_DOUBLE_EQ(a.nLayers.frictionAngle[9], 41.3);

    // The engine calculates the file to its normal end.
    bool ended = false;
    windowServices().showResults = [&] { ended = true; };
    w.menuAction("sakusei")->trigger();
    EXPECT_TRUE(ended) << "the engine ended with status 0";
}

// The bearing page's lines of the N-value table: the φ of its layer rows ("06" after a row
// form) and its total.
std::vector<std::string> pagePhiLines(const fs::path& folder) {
    std::vector<std::string> phi;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.size() < 9 || name.substr(name.size() - 9) != "SHIJI.PDT") continue;
        const auto lines = platform::readTextLines(e.path());
        if (!lines) continue;
        bool table = false;
        for (const std::string& l : *lines) {
            if (l.rfind("$0  VEZ_SJ61.PFM", 0) == 0) table = true;
            if (l.rfind("$0  2行.PFM", 0) == 0 && table) return phi;
            if (table && l.rfind("06  ", 0) == 0) phi.push_back(platform::trimAscii(l.substr(4)));
        }
    }
    return phi;
}

TEST_F(GroundProgramTest, StoredProfileAgreesWithTheEnginesBearingPage) {
    MainWindow& w = startGround();
    openExample(w, "caisson_n_value");
    bool ended = false;
    windowServices().showResults = [&] { ended = true; };
    w.menuAction("sakusei")->trigger();
    ASSERT_TRUE(ended);
    const std::vector<std::string> printed = pagePhiLines(programFolder.path());
    ASSERT_GE(printed.size(), 2u) << "layer rows and the total";

    w.pageButton(kPageGround)->click();
    w.page(kPageGround)->setCurrentIndex(1);
    std::vector<std::string> shown;
    QString mean;
    test::whenShown<FrictionAngleDialog>([&](FrictionAngleDialog& d) {
        EXPECT_EQ(d.inputGrid()->text(2, 0), "-21.00") << "the stored profile";
        EXPECT_EQ(d.inputGrid()->text(2, 1), "8.0");
        d.calculateButton()->click();
        for (int r = 2; !d.resultGrid()->text(r, 2).isEmpty(); ++r)
            shown.push_back(d.resultGrid()->text(r, 2).toStdString());
        mean = d.meanPhi()->text();
        d.cancelButton()->click();
    });
    find<QPushButton>(w, "cmd_gm4_5")->click();
    ASSERT_EQ(shown.size() + 1, printed.size());
    double sum = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k], printed[k]) << "layer " << k + 1;
        sum += platform::leadingNumber(shown[k]);
    }
    EXPECT_EQ(platform::formatPattern(sum, "0.0"), printed.back()) << "the total of φ";
    // By hand: 3.2·√(100N/(pvo' + 70)) + 25 for N 8 .. 25 at pvo' 10 .. 85 gives 35.1, 36.4,
    // 36.8, 37.1, 37.7, 37.9; their mean 221.0 / 6 = 36.83 → 36.8.
    EXPECT_EQ(shown, (std::vector<std::string>{"35.1", "36.4", "36.8", "37.1", "37.7", "37.9"}));
    EXPECT_EQ(mean, "36.8");
}

}  // namespace
}  // namespace design
