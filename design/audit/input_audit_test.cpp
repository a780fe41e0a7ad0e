// The input audit over the windows of the design program: every control that takes a number,
// on the pages and tabs of the main window and in every window that the program's hooks and
// their buttons open, given the audit's table of slips and plain values.
#include "design/audit/input_audit.h"
#include "design/audit/layout_audit_program.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <iostream>

namespace design::audit {
namespace {

namespace fs = std::filesystem;

TEST(InputAudit, EveryWindowOfTheExample) {
    auditApplication();
    AuditedProgram* program = nullptr;
    InputAudit audit;
    AuditedProgram p(audit);
    program = &p;
    ASSERT_TRUE(p.started.window);
    p.notifier.onBox = [&](const platform::MessageBoxRequest& box) { audit.boxShown(box.text); };
    p.walker->subWindows = {{"FrmBlkKsn", {"Command1"}}, {"FrmTuWtl", {"Command1"}}};
    p.openExample("caisson_breakwater");
    p.calculate();
    const char* only = std::getenv("KZ_ONLY");
    for (const Opener& o : windowOpeners(p.main(), p.notifier)) {
        if (only && std::string(only).find(o.name) == std::string::npos) continue;
        QElapsedTimer t;
        t.start();
        audit.run(*p.walker, o);
        std::cerr << "TIME " << o.name << " " << t.elapsed() << std::endl;
    }
    if (!only) {
        audit.beginMainWindow();
        QElapsedTimer t;
        t.start();
        p.visitMainWindow("example");
        std::cerr << "TIME Form1 " << t.elapsed() << std::endl;
    }
    (void)program;
    EXPECT_TRUE(audit.report()) << audit.summary();
}

}  // namespace
}  // namespace design::audit
