// The room boxes of the caisson editors (see the header).
#include "design/blocks/room_boxes.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "design/model/number_rule.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

namespace design {

// Shared behaviour of the caisson editors' pages and boxes. The page number belongs to the caller:
// it is set to 0 here and then changed by stepPage, which uses it as an index and so needs it
// within 0 to 2. Numbers are read back from the texts of boxes and labels, so the room total is
// compared with the free size as shown. That makes the order matter: RoomBoxes::apply writes the
// free size and the rooms, and refreshTotal has to run afterwards.
void openOnFirstPage(const std::array<QWidget*, 3>& pages, int& page) {
    for (QWidget* p : pages) {
        p->move(0, 0);
        p->hide();
        p->setEnabled(false);
    }
    pages[0]->setEnabled(true);
    pages[0]->show();
    page = 0;
}

void stepPage(const std::array<QWidget*, 3>& pages, int& page, int step) {
    QWidget* old = pages[static_cast<std::size_t>(page)];
    old->hide();
    old->setEnabled(false);
    // Adding 3 keeps the remainder from going negative: from page 0, step -1 gives (0 - 1 + 3) % 3
    // = 2, and from page 2, step +1 gives 0.
    page = (page + step + 3) % 3;
    QWidget* now = pages[static_cast<std::size_t>(page)];
    now->setEnabled(true);
    now->show();
}

QLineEdit* editorBox(QWidget* parent, const QString& name, int x, int y, int w, int h, int limit) {
    QLineEdit* e = form::lineEdit(parent, name.toStdString(), x, y, w, h);
    e->setAlignment(Qt::AlignRight);
    if (limit > 0) limitTyping(e, limit);
    return e;
}

QLabel* editorValueLabel(QWidget* parent, const QString& name, int x, int y, int w) {
    QLabel* l = form::label(parent, name.toStdString(), "", x, y, w, 210);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

int roomValueWidth(const QLabel* label, bool total) {
    // The text, the label's frame on both sides and 2 pixels to spare.
    return label->fontMetrics().horizontalAdvance(total ? kWidestRoomTotal : kWidestRoomSize) +
           2 * label->frameWidth() + 2;
}

void setTextColour(QLabel* label, const QColor& colour) {
    // Changes a copy of the label's own palette, so its other colours stay as they are.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

void showFootingBoxes(QWidget* dialog, QLineEdit* const* dimensionBoxes, int footingIndex) {
    const bool shown = footingIndex != kNoFootingIndex;
    for (int b = 9; b <= 11; ++b) dimensionBoxes[b]->setVisible(shown);
    // The captions are looked up by name and used at once, so they must have been created before
    // this is called.
    for (int l = 13; l <= 16; ++l) dialog->findChild<QWidget*>(form::controlName("lbl_KS2", l))->setVisible(shown);
}

QString generalBoxText(const QString& text, int index) {
    const double value = controlNumber(text.toStdString());
    // "22.6" becomes "22.60" as a unit weight and "22.600" as a placement.
    if (index == 1 || index == 2) return QString::fromStdString(platform::formatPattern(value, "###0.00"));
    if (index == 3 || index == 4) return QString::fromStdString(platform::formatPattern(value, "###0.000"));
    return text;
}

void numberBoxRules(QLineEdit* const* general, QLineEdit* const* dimensions, int dimensionCount) {
    // The index is captured by value, because the rule runs long after the loop has ended.
    for (int i = 1; i < 6; ++i) numberRule(general[i], [i](const QString& t) { return generalBoxText(t, i); });
    for (int i = 0; i < dimensionCount; ++i) numberRule(dimensions[i], numberTextIn("###0.000"));
}

double editorNumber(const QLineEdit* box) { return controlNumber(box->text().toStdString()); }

void RoomBoxes::show(int lastIndex, QWidget* partition, QWidget* partitionCaption) const {
    for (int i = 0; i < kEditorRoomsMax; ++i) {
        boxes[i]->setVisible(i <= lastIndex);
        labels[static_cast<std::size_t>(i)]->setVisible(i <= lastIndex);
    }
    // A last index of 0 is a single room, which has no partition.
    partition->setVisible(lastIndex > 0);
    partitionCaption->setVisible(lastIndex > 0);
}

void RoomBoxes::refreshTotal(int rooms) const {
    double total = 0;
    // The cap keeps a larger room count within the ten boxes.
    for (int i = 0; i < std::min(rooms, kEditorRoomsMax); ++i) total += editorNumber(boxes[i]);
    labels[11]->setText(QString::fromStdString(platform::formatPattern(total, "0.000")));
    const double free = controlNumber(labels[10]->text().toStdString());
    setTextColour(labels[11], roomTotalAgrees(total, free) ? QColor(0, 0, 255) : QColor(255, 0, 0));
}

void RoomBoxes::apply(const RoomSpread& spread) const {
    labels[10]->setText(QString::fromStdString(spread.freeText));
    // Boxes beyond the rooms of the spreading keep their old text, and the total is not refreshed
    // here.
    for (std::size_t i = 0; i < spread.rooms.size() && i < kEditorRoomsMax; ++i)
        boxes[i]->setText(QString::fromStdString(spread.rooms[i]));
}

}  // namespace design
