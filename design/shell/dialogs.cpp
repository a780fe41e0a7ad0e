/*
 * Builds the about box and the case-title dialog from form_kit controls placed at fixed positions.
 * The about box only shows text and hands a click on its link to a callback from its opener. The
 * case-title dialog is filled from a copy of the data set's values, and its controls hold the
 * edits until result() reads them back. Nothing reaches the data set before editCaseTitles applies
 * that result, which it does only after the dialog was accepted.
 */
#include "design/shell/dialogs.h"

#include "design/shell/installation.h"
#include "design/widgets/form_kit.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace design {

using form::u;

namespace {

// Adds an alignment to form::label and passes an empty object name; a caller that needs a name
// sets it afterwards, as the title and version labels do.
QLabel* label(QWidget* parent, std::string_view text, int x, int y, Qt::Alignment align = Qt::AlignLeft) {
    QLabel* l = form::label(parent, "", text, x, y);
    l->setAlignment(align);
    return l;
}

// A read-only line that opens the product page when clicked.
class LinkLine : public QLineEdit {
public:
    // May be left empty; a click then does only what a plain line edit does.
    std::function<void()> clicked;
protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The base class goes first, so that the cursor and selection are handled as usual before
        // the callback runs.
        QLineEdit::mousePressEvent(e);
        if (clicked) clicked();
    }
};

}  // namespace

// For example, 2026 and 2026 give "2026", while 2026 and 2028 give "2026-2028".
std::string aboutYears(int firstYear, int currentYear) {
    if (currentYear == firstYear) return std::to_string(firstYear);
    return std::to_string(firstYear) + "-" + std::to_string(currentYear);
}

AboutDialog::AboutDialog(QWidget* owner, const std::string& versionText, int currentYear,
                         std::function<void(const std::string&)> openProductPage)
    : QDialog(owner) {
    setObjectName("frmAbout");
    setWindowTitle(QString::fromUtf8(kAppTitle.data(), static_cast<int>(kAppTitle.size())) + u("のﾊﾞｰｼﾞｮﾝ情報"));
    setFixedSize(px(4950), px(3855));
    auto* title = label(this, "Morvane6", 1080, 360);
    title->setObjectName("lblTitle_0");
    QFont f = title->font();
    f.setPointSize(12);
    f.setBold(true);
    title->setFont(f);
    // The label was sized before the larger bold font was set, so it has to be measured again or
    // the text could be cut.
    title->adjustSize();
    version_ = label(this, "ﾊﾞｰｼﾞｮﾝ " + versionText, 780, 1050);
    version_->setObjectName("lblVersion");
    // The contact lines: this project publishes no telephone, fax or mail address.
    const char* heads[4] = {"TEL：", "FAX：", "E-Mail：", "URL："};
    const char* values[4] = {"-", "-", "-", "PRODUCT.html"};
    // Rows 0 to 3 become Text2 to Text5, 240 units apart. Only the last one is a link: it gets the
    // LinkLine class, the blue style and the callback.
    for (int i = 0; i < 4; ++i) {
        label(this, heads[i], i == 2 ? 840 : 960, 1800 + 240 * i, Qt::AlignRight);
        QLineEdit* t = i == 3 ? new LinkLine : new QLineEdit;
        t->setParent(this);
        t->setObjectName(QString("Text%1").arg(i + 2));
        t->setText(u(values[i]));
        t->setReadOnly(true);
        t->setFrame(false);
        t->setGeometry(form::pxRect(1740, 1800 + 240 * i, 3000, 240));
        form::markCutText(t);
        if (i == 3) {
            text5_ = t;
            t->setStyleSheet("color: blue; text-decoration: underline; background: transparent;");
            t->setCursor(Qt::PointingHandCursor);
            // The callback is stored in the very line it captures, so `t` cannot outlive its
            // target. The opener's function is captured by value and may be empty. The visited
            // colour is set before the page is opened and stays for the life of the dialog.
            static_cast<LinkLine*>(t)->clicked = [t, openProductPage] {
                t->setStyleSheet("color: rgb(128,0,128); text-decoration: underline; background: transparent;");
                if (openProductPage) openProductPage("PRODUCT.html");
            };
        } else {
            t->setStyleSheet("background: transparent;");
        }
    }
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setText(QString::fromStdString(aboutYears(kAboutFirstYear, currentYear)) + u(" KZPN プロジェクト"));
    text1_->setReadOnly(true);
    text1_->setFrame(false);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setStyleSheet("background: transparent;");
    text1_->setGeometry(form::pxRect(120, 2910, 4725, 285));
    form::markCutText(text1_);
    ok_ = form::commandButton(this, "cmdOk", "OK", 2760, 3300, 1260, 375);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// Counterpart of apply(): a field added to CaseTitles has to be added to both, or an edit of it is
// lost.
CaseTitles caseTitlesOf(const DataSet& ds) {
    CaseTitles t;
    t.titles = ds.working.CustomCaseTitles;
    t.order = ds.report.CaseOrder;
    t.heading = ds.report.headingSwitch;
    return t;
}

void apply(const CaseTitles& titles, DataSet& ds) {
    ds.working.CustomCaseTitles = titles.titles;
    ds.report.CaseOrder = titles.order;
    ds.report.headingSwitch = titles.heading;
}

// Fills the controls from `titles` and keeps no reference to it, so the opener may pass a
// temporary.
CaseTitleDialog::CaseTitleDialog(QWidget* owner, const CaseTitles& titles) : QDialog(owner) {
    setObjectName("Custom1");
    setWindowTitle(u("カスタマイズ"));
    setFixedSize(px(13140), px(9150));
    const int frameAt[4][2] = {{60, 0}, {5100, 60}, {60, 2160}, {5160, 2160}};
    const char* states[3] = {"波圧時", "地震時", "津波時"};
    const char* rows[6] = {"波の山", "波の谷", "港外側", "港内側", "押し波", "引き波"};
    QFont mincho(u("IPAMincho"), 9);
    // One frame for each tide, A to D, with six rows. The title of tide t and row r has index 6 *
    // t + r, the same in the titles, in texts_ and in the control names: tide C (2) with "波の谷" (1)
    // is 13.
    for (int t = 0; t < 4; ++t) {
        QGroupBox* frame = form::frame(this, form::controlName("Frame3", t).toStdString(), "", frameAt[t][0],
                                       frameAt[t][1], 4935, 2055);
        form::label(frame, "", "潮位" + std::string(1, static_cast<char>('A' + t)), 120, 900);
        // Each state stands beside two rows: state s belongs to rows 2s and 2s + 1.
        for (int s = 0; s < 3; ++s) label(frame, states[s], 720, 300 + 600 * s);
        for (int r = 0; r < 6; ++r) {
            label(frame, rows[r], 1440, 210 + 300 * r);
            QLineEdit* e = form::lineEdit(frame, form::controlName("Text1", 6 * t + r).toStdString(), 2160,
                                          180 + 300 * r, 2595, 270);
            e->setFont(mincho);
            e->setText(u(titles.titles[6 * t + r]));
            texts_[6 * t + r] = e;
        }
    }
    QGroupBox* frame1 = form::frame(this, "Frame1", "Frame1", 60, 4320, 11115, 4695);
    const char* orderCaptions[3] = {"潮位-状態-方向", "状態-方向-潮位", "状態-潮位-方向"};
    const int orderX[3] = {300, 3900, 7620};
    // Sample headings for each order. The lists differ in length, so the loop below goes by the
    // size of each one.
    const std::vector<std::vector<const char*>> samples = {
        {"8 壁体の安定検討", " 8-1 H.W.L. +9.999m", "  [1] H.W.L. +9.999m 波圧時 波の山"},
        {"8 壁体の安定検討", " 8-1 波圧時", "  [1] 波圧時 波の山 H.W.L. +9.999m", "  [2] 波圧時 波の山 L.W.L. +9.999m"},
        {"8 壁体の安定検討", "  [1] 波圧時 波の山 H.W.L. +9.999m", "  [2] 波圧時 波の谷 H.W.L. +9.999m"},
    };
    for (int i = 0; i < 3; ++i) {
        options_[i] =
            form::option(frame1, form::controlName("Option1", i).toStdString(), orderCaptions[i], orderX[i], 360);
        for (std::size_t k = 0; k < samples[i].size(); ++k) {
            QLabel* l = label(frame1, samples[i][k], orderX[i], 780 + 240 * static_cast<int>(k));
            l->setFont(mincho);
            l->adjustSize();
        }
    }
    // options_ holds two separate choices: 0 to 2 are the report order, 3 and 4 the heading
    // switch. They are grouped apart so that a choice in one does not clear the other.
    form::optionGroup(this, {options_[0], options_[1], options_[2]});
    QGroupBox* frame2 = form::frame(this, "Frame2", "Frame2", 10380, 2880, 2535, 1155);
    const char* headingCaptions[2] = {"見出し1　印字しない", "見出し1　印字する"};
    for (int i = 0; i < 2; ++i)
        options_[3 + i] = form::option(frame2, form::controlName("Option1", 3 + i).toStdString(), headingCaptions[i],
                                       120, 300 + 360 * i);
    form::optionGroup(this, {options_[3], options_[4]});
    const char* cmdCaptions[2] = {"O K", "ｷｬﾝｾﾙ"};
    const int cmdY[2] = {4680, 5280};
    for (int i = 0; i < 2; ++i)
        cmd_[i] = form::commandButton(this, form::controlName("cmd", i).toStdString(), cmdCaptions[i], 11700, cmdY[i],
                                      1125, 435);
    connect(cmd_[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    // Load: the options of the order and heading switch.
    if (titles.order >= 0 && titles.order <= 2) options_[titles.order]->setChecked(true);
    // The heading options start at index 3, so heading 1 checks options_[4]. A value outside the
    // range is not used as an index.
    if (titles.heading >= 0 && titles.heading <= 1) options_[3 + titles.heading]->setChecked(true);
    titles_ = titles;
}

CaseTitles CaseTitleDialog::result() const {
    // Starts from the loaded values and overwrites them with what the controls show; the dialog's
    // own copy stays as loaded.
    CaseTitles t = titles_;
    for (std::size_t i = 0; i < texts_.size(); ++i) t.titles[i] = texts_[i]->text().toStdString();
    // The last option is not asked for: when neither 0 nor 1 is checked, the order is 2. The
    // heading works the same way, with 1 as the remaining case.
    t.order = options_[0]->isChecked() ? 0 : options_[1]->isChecked() ? 1 : 2;
    t.heading = options_[3]->isChecked() ? 0 : 1;
    return t;
}

bool editCaseTitles(QWidget* owner, DataSet& ds) {
    CaseTitleDialog dialog(owner, caseTitlesOf(ds));
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog is closed but not yet destroyed here, so its controls can still be read.
    apply(dialog.result(), ds);
    return true;
}

}  // namespace design
