// What the two caisson editors (FrmBlkKsn, FrmBlkSlopKsn) share: their three pages, the
// boxes and value labels of their forms, the footing boxes, and the rooms of one direction
// with their numbers, the free size they must fill (label 10) and their total (label 11, blue
// when it fills the free size within 0.0001, else red).
#pragma once

#include <QString>

#include <array>

#include "design/blocks/caisson_editing.h"

class QColor;
class QLabel;
class QLineEdit;
class QWidget;

namespace design {

// The pages at the same place, only the first shown and enabled; the page number 0.
void openOnFirstPage(const std::array<QWidget*, 3>& pages, int& page);
// "前画面" (-1) and "次画面" (+1): the next page round, the others hidden and disabled.
void stepPage(const std::array<QWidget*, 3>& pages, int& page, int step);

// A right-aligned number box; `limit` (when above 0) limits typing, never a text set by the
// editor.
QLineEdit* editorBox(QWidget* parent, const QString& name, int x, int y, int w, int h, int limit = 0);
// A right-aligned label that shows a value.
QLabel* editorValueLabel(QWidget* parent, const QString& name, int x, int y, int w);

// A room box, in twips: wide enough for a size of "999.999" (the forms' 660 and 675 cut it).
inline constexpr int kRoomBoxWidth = 780;
// The widest values of the room frames: a room size, and so the free size, of "999.999",
// and the total of ten rooms of that size.
inline constexpr const char* kWidestRoomSize = "999.999";
inline constexpr const char* kWidestRoomTotal = "9999.990";
// The pixels a room frame's value label (label 10 the free size, 11 the total) needs for the
// widest value it shows at its font.
int roomValueWidth(const QLabel* label, bool total);
void setTextColour(QLabel* label, const QColor& colour);

// The footing boxes txt_KS2(9..11) and their captions lbl_KS2(13..16) of the dialog, shown
// unless the footing type is "5.なし".
void showFootingBoxes(QWidget* dialog, QLineEdit* const* dimensionBoxes, int footingIndex);
// The first page's boxes txt_KS1(i) when they lose the focus: the unit weights (1, 2) in
// "###0.00", the placement (3, 4) in "###0.000", the others as typed.
QString generalBoxText(const QString& text, int index);
// The first page's number boxes of a caisson editor (all but the name txt_KS1(0)) and its
// dimension and room boxes under the number rule, in their formats once left: the first
// page's as generalBoxText, the dimensions and rooms "###0.000". Called after the editor's own
// focus filter is installed, so that the editor sees a box's focus loss once the box was left.
void numberBoxRules(QLineEdit* const* general, QLineEdit* const* dimensions, int dimensionCount);
// The number a box of an editor shows (0 when empty).
double editorNumber(const QLineEdit* box);

struct RoomBoxes {
    QLineEdit* const* boxes;                // the ten room boxes
    const std::array<QLabel*, 12>& labels;  // the room numbers, the free size and the total

    // The boxes and numbers of rooms 0..lastIndex shown, the others hidden; the partition
    // box and its caption only from two rooms on.
    void show(int lastIndex, QWidget* partition, QWidget* partitionCaption) const;
    // The total of the first `rooms` boxes against the free size shown.
    void refreshTotal(int rooms) const;
    // The free size and the room texts of a spreading.
    void apply(const RoomSpread& spread) const;
};

}  // namespace design
