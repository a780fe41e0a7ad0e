// FrmBlkKsnSL, "スリット形状": the slits of a cellular block in 40 boxes of four columns
// (slit_shape.h). Value in, value out: the dialog edits a copy of the five slit records it is
// handed; "終了" gives them back with the four columns stored, "取消" and the close box give
// nothing back.
#pragma once
#include "design/blocks/slit_shape.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace design {

class MainWindow;
class ShellNotifier;

class SlitShapeDialog : public QDialog {
public:
    SlitShapeDialog(QWidget* owner, const SlitRecords& records);
    // The records handed in with the boxes of the four columns stored (the spare one as it was).
    SlitRecords result() const;

    QLineEdit* box(int i) const { return text1_[static_cast<std::size_t>(i)]; }  // Text1(i)
    QPushButton* finishButton() const { return command1_[0]; }                   // "終了"
    QPushButton* cancelButton() const { return command1_[1]; }                   // "取消"

private:
    void finish();
    SlitRecords records_;
    std::array<QLineEdit*, kSlitBoxes> text1_{};
    std::array<QPushButton*, 2> command1_{};
};

// Shows the dialog modally on `buffer`; after "終了" the buffer holds what was entered and the
// result is true (EndSw); otherwise the buffer is as it was and the result false.
bool editSlitShapes(QWidget* parent, SlitRecords& buffer);

// The same on the caisson and cellular block editor's slit buffer (its "スリット形状"), which
// installSlitShapeDialog makes the editor's opener.
struct SlitEditBuffer;
bool editSlitShapes(QWidget* parent, SlitEditBuffer& slits);
void installSlitShapeDialog(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
