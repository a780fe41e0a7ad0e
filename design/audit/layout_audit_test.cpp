// The layout audit over every window of the design program and the report viewer, on a
// 1280x800 desktop: the program started with its own list of pages and windows, the example
// data set opened and calculated; every page and tab of the main window under each
// pressure-formula family and each method; every window that a hook of the program opens,
// and the dialogs their buttons open; the viewer's window on the example's report. Every
// window's frame must stand on the screen when it opens and after every change of its size.
// Pictures of all of them are written to window-shots/ of the build folder.
#include "design/audit/layout_audit_program.h"

#include "platform/files.h"
#include "viewer/app/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <iostream>

namespace design::audit {
namespace {

namespace fs = std::filesystem;

// The pressure-formula families and methods that change the pages: the option buttons of the
// design conditions page, clicked as the user does.
struct Variant {
    const char* name;
    const char* standard;  // Opt_gm1_0 port, Opt_gm1_1 fishing port
    const char* formula;   // Opt_gm1_19 older formulas, Opt_gm1_20 Goda (fishing port)
    const char* method;    // Opt_AGm_0..2
};

const Variant kLayoutAuditVariants[] = {
    {"port-safety", "Opt_gm1_0", nullptr, "Opt_AGm_0"},
    {"port-2007", "Opt_gm1_0", nullptr, "Opt_AGm_1"},
    {"port-2018", "Opt_gm1_0", nullptr, "Opt_AGm_2"},
    {"fishing-older-safety", "Opt_gm1_1", "Opt_gm1_19", "Opt_AGm_0"},
    {"fishing-older-2007", "Opt_gm1_1", "Opt_gm1_19", "Opt_AGm_1"},
    {"fishing-goda-safety", "Opt_gm1_1", "Opt_gm1_20", "Opt_AGm_0"},
    {"fishing-goda-2018", "Opt_gm1_1", "Opt_gm1_20", "Opt_AGm_2"},
};

void clickOption(MainWindow& main, const char* name) {
    if (!name) return;
    auto* b = main.findChild<QAbstractButton*>(name);
    ASSERT_TRUE(b) << name;
    main.selectPage(kPageDesignConditions);
    b->click();
    QApplication::processEvents();
}

TEST(LayoutAudit, EveryWindowOfTheProgramAndTheViewer) {
    // The viewer is a program of its own, at the desktop's font; the design program sets its own.
    auditApplication();
    const QFont desktopFont = QApplication::font();
    AuditedProgram p("program");
    ASSERT_TRUE(p.started.window);
    // The dialogs that buttons of the windows open.
    p.walker->subWindows = {
        {"frmSettle", {"cmnClose"}},  // the decimals of the summary, then it closes
        {"FrmBlkSho", {"Command1"}},  // the shape library
        {"FrmBlkKsn", {"Command1"}},  // the slits of a cellular block
        {"FrmTuWtl", {"Command1"}},   // the axes of the water-level chart
    };
    p.openExample("caisson_breakwater");
    // The calculation, so that the result windows have results to show; it ends by showing
    // the results window.
    p.calculate();
    ASSERT_TRUE(fs::exists(platform::resolveNoCase(p.program.path(), "VEXRES.DAT"))) << "the calculation ran";

    // The windows, on the example as it was calculated.
    p.visitWindows();

    // The main window under every variant.
    p.visitMainWindow("example");
    for (const Variant& v : kLayoutAuditVariants) {
        clickOption(p.main(), v.standard);
        clickOption(p.main(), v.formula);
        clickOption(p.main(), v.method);
        p.visitMainWindow(v.name);
    }

    // The viewer's window on the pages of the calculation.
    {
        QApplication::setFont(desktopFont);
        const viewer::Report report = viewer::buildReport(p.program.path());
        viewer::QtNotifier boxes;
        viewer::ViewerWindow window(report, boxes);
        window.setObjectName(window.objectName().isEmpty() ? QString("viewplk2007") : window.objectName());
        window.show();
        QApplication::processEvents();
        p.audit.visit(&window, "viewplk2007");
        window.close();
    }
    EXPECT_TRUE(p.report()) << p.audit.summary();
}

}  // namespace
}  // namespace design::audit
