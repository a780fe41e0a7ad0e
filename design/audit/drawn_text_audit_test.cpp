// The drawn-text check on small pictures drawn through the recording canvas: texts cut at an
// edge, crossed by a line, a dot or a circle, lying over each other; the lines and texts that
// may touch (the grid, a text's own leader, a label at a point of the data); turned texts;
// and the picture boxes of a window found through their picture sources.
//
// The picture font sets a half-width letter 6 pixels (90 twips) wide and a full-width one 12
// pixels (180 twips), its line 11 pixels above the base line and 2 below: 13 pixels, 195
// twips high. A text at (x, y) so covers x .. x + 90 n and y .. y + 195 for n half-width
// letters. The fixtures keep to whole pixels (multiples of 15 twips), except where they show
// how a point is taken to its pixel: a text's corner to the nearest, a line's ends to the one
// they fall in.
#include "design/audit/drawn_text_audit.h"
#include "design/drawing/picture_source.h"
#include "design/shell/test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace design::audit {
namespace {

void text(RecordingCanvas& c, int x, int y, const std::string& t, DrawRole role = DrawRole::Plain) {
    RoleScope scope(c, role);
    c.setCurrentPosition(x, y);
    c.print(t);
}

void line(RecordingCanvas& c, int x1, int y1, int x2, int y2, DrawRole role = DrawRole::Plain) {
    RoleScope scope(c, role);
    c.line(x1, y1, x2, y2);
}

std::vector<LayoutFault> faultsOf(const RecordingCanvas& c) { return auditDrawnText(c.ops, 1200, 1200, "W", "pic"); }

std::string joined(const std::vector<LayoutFault>& faults) {
    std::string s;
    for (const LayoutFault& f : faults) s += LayoutAudit::line(f) + "\n";
    return s;
}

TEST(DrawnTextAudit, BoxesOfTextsAsTheFontSetsThem) {
    test::ensureApplication();
    struct Case {
        const char* name;
        DrawOp op;
        double left, top, right, bottom;
    };
    auto at = [](int x, int y, const std::string& t, int angle = 0, int points = 0) {
        DrawOp o;
        o.kind = DrawOp::Text;
        o.x1 = x;
        o.y1 = y;
        o.text = t;
        o.angle = angle;
        o.pointSize = points;
        return o;
    };
    const Case cases[] = {
        // Four half-width letters: 360 across, 195 down.
        {"half-width", at(105, 210, "ABCD"), 105, 210, 465, 405},
        // Three full-width letters: 3 x 180.
        {"full-width", at(105, 210, "港外側"), 105, 210, 645, 405},
        // The blank before "12" shows nothing: the box starts one letter (90) further right.
        {"leading blank", at(105, 210, " 12 "), 195, 210, 375, 405},
        // (100, 200) lies in pixel (6.67, 13.33): the text is set at pixel (7, 13).
        {"between pixels", at(100, 200, "ABCD"), 105, 195, 465, 390},
        // 9 points are 12 pixels at 96 dpi, the picture font's size. Turned by 90 degrees
        // the text runs upward from (510, 600), its letters to the right of x: x 510 .. 705,
        // y 600 - 360 .. 600.
        {"turned 90", at(510, 600, "ABCD", 90, 9), 510, 240, 705, 600},
    };
    for (const Case& c : cases) {
        const DrawnTextBox b = drawnTextBox(c.op);
        EXPECT_FALSE(b.blank) << c.name;
        EXPECT_DOUBLE_EQ(b.left(), c.left) << c.name;
        EXPECT_DOUBLE_EQ(b.top(), c.top) << c.name;
        EXPECT_DOUBLE_EQ(b.right(), c.right) << c.name;
        EXPECT_DOUBLE_EQ(b.bottom(), c.bottom) << c.name;
    }
    EXPECT_TRUE(drawnTextBox(at(0, 0, "  \xE3\x80\x80")).blank) << "blanks only";
}

TEST(DrawnTextAudit, TextsCutAtTheEdges) {
    test::ensureApplication();
    struct Case {
        const char* name;
        int x, y;
        std::string text;
        int angle;
        const char* fault;  // a part of the fault's text; null: none
    };
    // The picture is 1200 x 1200 twips.
    const Case cases[] = {
        {"inside", 0, 0, "ABCD", 0, nullptr},
        {"at the lower right corner exactly", 840, 1005, "ABCD", 0, nullptr},  // 840 + 360, 1005 + 195
        {"right", 900, 0, "ABCD", 0, "right edge by 60 twips"},
        {"left", -15, 0, "ABCD", 0, "left edge by 15 twips"},
        {"bottom", 0, 1095, "ABCD", 0, "bottom edge by 90 twips"},
        {"top", 0, -15, "ABCD", 0, "top edge by 15 twips"},
        // A blank hanging off the edge hides nothing.
        {"leading blank off the left edge", -90, 0, " 12", 0, nullptr},
        // Turned upward from y 300: its end lies at 300 - 360.
        {"turned text out at the top", 105, 300, "ABCD", 90, "top edge by 60 twips"},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(1200, 1200);
        if (c.angle != 0)
            canvas.printRotated(c.x, c.y, c.text, 9, c.angle);
        else
            text(canvas, c.x, c.y, c.text, DrawRole::PointLabel);  // a label at a point is kept inside all the same
        const std::vector<LayoutFault> faults = faultsOf(canvas);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << joined(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.name << ": " << joined(faults);
        EXPECT_EQ(faults[0].window, "W");
        EXPECT_EQ(faults[0].control, "pic");
        EXPECT_NE(faults[0].what.find(c.fault), std::string::npos) << c.name << ": " << faults[0].what;
        EXPECT_NE(faults[0].what.find("\"" + c.text + "\""), std::string::npos) << faults[0].what;
    }
}

TEST(DrawnTextAudit, TextsCrossedByLinesButNotByTheGridOrTheirLeader) {
    test::ensureApplication();
    // "ABCD" at (105, 105) covers x 105 .. 465 and y 105 .. 300 (its last pixel at 450, 285).
    struct Case {
        const char* name;
        std::function<void(RecordingCanvas&)> draw;
        bool fault;
    };
    auto plain = [](int x1, int y1, int x2, int y2) {
        return [=](RecordingCanvas& c) { line(c, x1, y1, x2, y2); };
    };
    auto frame = [](int left, int top, int right, int bottom) {
        return [=](RecordingCanvas& c) {
            line(c, left, top, right, top);
            line(c, right, top, right, bottom);
            line(c, right, bottom, left, bottom);
            line(c, left, bottom, left, top);
        };
    };
    const Case cases[] = {
        {"a line through its foot", plain(0, 285, 1200, 285), true},
        {"a line along its top row", plain(0, 105, 1200, 105), true},
        {"a line just under it", plain(0, 300, 1200, 300), false},
        {"a line just above it", plain(0, 90, 1200, 90), false},
        // 299 twips fall in the pixel row from 285, the text's last.
        {"a line at 299 twips", plain(0, 299, 1200, 299), true},
        {"a line through its last column", plain(450, 0, 450, 1200), true},
        {"a line just right of it", plain(465, 0, 465, 1200), false},
        {"a slanted line through it", plain(0, 0, 600, 400), true},
        // 104 twips fall in the pixel from 90, left of the text.
        {"a line that ends short of it", plain(0, 210, 104, 210), false},
        {"a dotted line through it", [](RecordingCanvas& c) {
             c.setPenStyle(PenStyle::Dotted);
             line(c, 0, 210, 1200, 210);
         }, true},
        {"the grid through it", [](RecordingCanvas& c) { line(c, 0, 210, 1200, 210, DrawRole::Grid); }, false},
        // An underline from two pixels left of the text to far right of it: its own leader;
        // from three pixels left, another text's.
        {"its underline", [](RecordingCanvas& c) { line(c, 75, 285, 900, 285, DrawRole::Leader); }, false},
        {"an underline three pixels off", [](RecordingCanvas& c) { line(c, 60, 285, 900, 285, DrawRole::Leader); },
         true},
        // A pointer that ends inside the text's box.
        {"a pointer ending in it", [](RecordingCanvas& c) { line(c, 705, 705, 300, 255, DrawRole::Leader); }, false},
        // A leader of another text, both of whose ends lie well away from this one.
        {"another text's leader", [](RecordingCanvas& c) { line(c, 0, 285, 1200, 285, DrawRole::Leader); }, true},
        // A frame round the text with its lower side through the text's foot; its corners lie
        // two pixels from the text, and it is no leader either.
        {"its frame cutting its foot", frame(75, 75, 495, 285), true},
        {"its frame clear of it", frame(75, 75, 495, 315), false},
        {"a dot on it", [](RecordingCanvas& c) { c.dot(210, 210, Rgb{255, 0, 0}); }, true},
        // A ground filled under the text hides the lines drawn before it, not those after.
        {"a line under its ground", [](RecordingCanvas& c) {
             line(c, 0, 210, 1200, 210);
             c.fillBox(90, 90, 480, 315, Rgb{255, 255, 255});
         }, false},
        {"a line over its ground", [](RecordingCanvas& c) {
             c.fillBox(90, 90, 480, 315, Rgb{255, 255, 255});
             line(c, 0, 210, 1200, 210);
         }, true},
        {"a ground that holds half the text", [](RecordingCanvas& c) {
             line(c, 0, 210, 1200, 210);
             c.fillBox(90, 90, 300, 315, Rgb{255, 255, 255});
         }, true},
        {"a circle through it", [](RecordingCanvas& c) { c.circle(105, 105, 45); }, true},
        // The farthest corner of the box lies hypot(180, 105) = 208 from (285, 210).
        {"a circle round it", [](RecordingCanvas& c) { c.circle(285, 210, 400); }, false},
        {"a circle beside it", [](RecordingCanvas& c) { c.circle(705, 210, 100); }, false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(1200, 1200);
        c.draw(canvas);
        text(canvas, 105, 105, "ABCD");
        const std::vector<LayoutFault> faults = faultsOf(canvas);
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << c.name << ": " << joined(faults);
        if (c.fault && !faults.empty()) {
            EXPECT_NE(faults[0].what.find("\"ABCD\" at (105, 105) crossed by"), std::string::npos) << faults[0].what;
        }
    }

    // A label at a point of the data may stand on the lines of the drawing.
    RecordingCanvas canvas(1200, 1200);
    line(canvas, 0, 210, 1200, 210);
    text(canvas, 105, 105, "A", DrawRole::PointLabel);
    EXPECT_TRUE(faultsOf(canvas).empty()) << joined(faultsOf(canvas));
}

TEST(DrawnTextAudit, TextsOverEachOther) {
    test::ensureApplication();
    struct Case {
        const char* name;
        int x2, y2;
        std::string text2;
        DrawRole role1, role2;
        bool fault;
    };
    // The first text "ABCD" at (105, 105): x 105 .. 465, y 105 .. 300.
    const Case cases[] = {
        {"overlapping", 405, 210, "EF", DrawRole::Plain, DrawRole::Plain, true},
        {"a point label over a caption", 405, 210, "EF", DrawRole::Plain, DrawRole::PointLabel, true},
        {"two point labels", 405, 210, "EF", DrawRole::PointLabel, DrawRole::PointLabel, false},
        {"the next line", 105, 300, "EF", DrawRole::Plain, DrawRole::Plain, false},
        // Lines 180 apart (the charts' pitch) share one pixel row: allowed; 165 apart, more.
        {"lines 180 apart", 105, 285, "EF", DrawRole::Plain, DrawRole::Plain, false},
        {"lines 165 apart", 105, 270, "EF", DrawRole::Plain, DrawRole::Plain, true},
        {"side by side", 465, 105, "EF", DrawRole::Plain, DrawRole::Plain, false},
        {"side by side, one letter into it", 375, 105, "EF", DrawRole::Plain, DrawRole::Plain, true},
        {"drawn again at its place", 105, 105, "ABCD", DrawRole::Plain, DrawRole::Plain, false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(1200, 1200);
        text(canvas, 105, 105, "ABCD", c.role1);
        text(canvas, c.x2, c.y2, c.text2, c.role2);
        const std::vector<LayoutFault> faults = faultsOf(canvas);
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << c.name << ": " << joined(faults);
        if (c.fault && !faults.empty()) {
            EXPECT_NE(faults[0].what.find("lie over each other"), std::string::npos) << faults[0].what;
        }
    }
    // A turned text beside an upright one: "ABCD" turned at (480, 405) covers x 480 .. 675,
    // y 45 .. 405, clear of the first; at (405, 405) it covers x 405 .. 600 and meets it.
    for (const auto& [x, fault] : {std::pair{480, false}, std::pair{405, true}}) {
        RecordingCanvas canvas(1200, 1200);
        text(canvas, 105, 105, "ABCD");
        canvas.printRotated(x, 405, "ABCD", 9, 90);
        EXPECT_EQ(faultsOf(canvas).size(), fault ? 1u : 0u) << x << ": " << joined(faultsOf(canvas));
    }
}

TEST(DrawnTextAudit, TextsUnderACoveringControl) {
    test::ensureApplication();
    // "ABCD" at (105, 105) covers x 105 .. 465; the plot area from x 480, or from 450.
    for (const auto& [left, fault] : {std::pair{480, false}, std::pair{450, true}}) {
        RecordingCanvas canvas(1200, 1200);
        text(canvas, 105, 105, "ABCD");
        const auto faults = auditDrawnText(canvas.ops, 1200, 1200, "W", "pic", {{"plot", left, 0, 600, 1200}});
        ASSERT_EQ(faults.size(), fault ? 1u : 0u) << left << ": " << joined(faults);
        if (fault) {
            EXPECT_NE(faults[0].what.find("\"ABCD\" at (105, 105) reaches under plot"), std::string::npos);
        }
    }
}

TEST(DrawnTextAudit, PictureBoxesOfAWindow) {
    test::ensureApplication();
    QWidget window;
    window.setObjectName("frmTest");
    window.resize(400, 300);
    auto* shown = new QLabel(&window);
    shown->setObjectName("picShown");
    shown->setGeometry(0, 0, 100, 100);
    PictureSource::attach(shown, 1000, 1000, [](Canvas& c) {
        c.setCurrentPosition(900, 0);  // 900 + 360: cut by 260
        c.print("ABCD");
    });
    auto* hidden = new QLabel(&window);
    hidden->setObjectName("picHidden");
    PictureSource::attach(hidden, 1000, 1000, [](Canvas& c) {
        c.setCurrentPosition(-100, 0);
        c.print("ABCD");
    });
    hidden->hide();
    new QLabel("no picture", &window);
    // A box whose canvas starts inside a border of 2 pixels, with a control laid over it from
    // pixel (14, 14) of the box: from pixel (12, 12) of the canvas, twips (180, 180), over the
    // foot of the text (195 high). Seen from the box's corner it would lie clear of it (210).
    auto* framed = new QLabel(&window);
    framed->setObjectName("picFramed");
    framed->setGeometry(200, 0, 100, 100);
    PictureSource::attach(framed, 1200, 1200, [](Canvas& c) {
        c.setCurrentPosition(0, 0);  // "ABCD" covers 0 .. 360 x 0 .. 195
        c.print("ABCD");
    })->setOrigin({2, 2});
    auto* over = new QLabel(framed);
    over->setObjectName("over");
    over->setGeometry(14, 14, 50, 50);
    window.show();

    LayoutAudit audit({}, {});
    EXPECT_EQ(auditPictures(audit, &window), 2);
    ASSERT_EQ(audit.faults().size(), 2u) << audit.summary();
    EXPECT_EQ(audit.faults()[0].window, "frmTest");
    EXPECT_EQ(audit.faults()[0].control, "picShown");
    EXPECT_NE(audit.faults()[0].what.find("right edge by 260 twips"), std::string::npos) << audit.faults()[0].what;
    EXPECT_EQ(audit.faults()[1].control, "picFramed");
    EXPECT_NE(audit.faults()[1].what.find("reaches under picFramed/over"), std::string::npos) << audit.faults()[1].what;

    // Attaching again replaces the drawing: the picture is whole now.
    PictureSource::attach(shown, 1000, 1000, [](Canvas& c) {
        c.setCurrentPosition(0, 0);
        c.print("ABCD");
    });
    over->hide();
    LayoutAudit again({}, {});
    EXPECT_EQ(auditPictures(again, &window), 2);
    EXPECT_TRUE(again.faults().empty()) << again.summary();
}

}  // namespace
}  // namespace design::audit
