// The check of the texts drawn in a picture through the canvas (section view, ground
// sketches, charts, trial picture): every text lies whole inside its picture; a text that must
// stand clear (a caption, legend, axis label or fixed label: the canvas role Plain) is crossed
// by no line, circle or dot but the background grid's, its own leader's and those drawn before
// a ground filled under it, and lies over no other text by more than a pixel. Texts that mark a point of the data (role PointLabel) are only checked for
// lying inside. Boxes are measured with the painter backend's fonts, a turned text turned
// with its box; blanks at either end of a text show nothing and are left out. Points are
// taken to the pixels the painter puts them on: a text's corner to the nearest pixel (15
// twips), a line's ends and a mark to the pixel they fall in.
//
// No widgets in the check itself (the fonts need the Qt application); `auditPictures` applies
// it to the picture boxes of a window.
#pragma once
#include "design/audit/layout_audit.h"
#include "design/drawing/canvas.h"

#include <array>
#include <string>
#include <vector>

class QWidget;

namespace design::audit {

// A Leader line belongs to the text whose box holds one of its ends, or has it no further
// outside than this (two pixels: the line's end and the text's corner each fall on their own
// pixel): an underline or a pointer drawn to the text.
inline constexpr int kLeaderReachTwips = 30;
// Two texts lie over each other when their boxes share more than this (one pixel) both
// across and down. Lines of text stacked at the charts' pitch of 180 twips (12 pixels) share
// the last pixel row of the upper line's box, which holds no more than the lowest pixel of a
// few full-width letters.
inline constexpr int kTextOverlapSlackTwips = 15;

// The box of a recorded text as drawn, in twips of the picture: its corners in the order
// top left, top right, bottom right, bottom left of the text (turned with it).
struct DrawnTextBox {
    std::array<double, 4> x{}, y{};
    bool blank = true;  // nothing but blanks: nothing shows
    double left() const;
    double right() const;
    double top() const;
    double bottom() const;
};
DrawnTextBox drawnTextBox(const DrawOp& text);

// A part of a picture that a control laid over it hides (the plot area over a chart's frame),
// in twips of the picture.
struct CoveredArea {
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;
};

// The faults of one picture of width x height twips drawn as `ops`; each told with the given
// window and picture name. A text that reaches under a covered area is cut there.
std::vector<LayoutFault> auditDrawnText(const std::vector<DrawOp>& ops, int width, int height,
                                        const std::string& window, const std::string& picture,
                                        const std::vector<CoveredArea>& covered = {});

// Every shown picture box of `window` that has a picture source (design/drawing/
// picture_source.h) drawn again on a recording canvas and checked, the shown controls inside
// the box covering it; the faults are added to the audit under the window's object name and
// the box's path in it. Returns the number of pictures checked.
int auditPictures(LayoutAudit& audit, QWidget* window);

}  // namespace design::audit
