// FrmTrialSpKnt (移動する検討点の設定): the modal dialog choosing which of the four marks of
// one check point a trial step moves (the check point itself, its front toe, its rear toe,
// its negative check point). Value in, value out: the opener puts the marks in and takes
// result() after OK; CANCEL leaves them as they were.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/trial_editing.h"
#include "design/widgets/form_kit.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace design {

class TrialMarkDialog : public QDialog {
public:
    // `owner`: the trial window, whose right edge the dialog shares, 3600 twips below its top.
    TrialMarkDialog(QWidget* owner, const DataSet& ds, int checkPoint, const TrialMarks& marks);

    // The boxes ticked (after OK).
    TrialMarks result() const;

    QCheckBox* box(int i) const;       // Check1(i)
    QLabel* coordinates(int i) const;  // Label1(i)
    QGroupBox* frame() const;          // Frame1

private:
    form::Form form_;
};

// Shows the dialog modally for check point k; true, with `marks` replaced, after OK.
bool editTrialMarks(QWidget* owner, const DataSet& ds, int k, TrialMarks& marks);

}  // namespace design
