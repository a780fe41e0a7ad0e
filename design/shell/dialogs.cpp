#include "design/shell/dialogs.h"

#include "design/model/dataset.h"
#include "design/shell/installation.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace design {

namespace {

int px(int twips) { return twips / 15; }

QString u(const char* s) { return QString::fromUtf8(s); }

QLabel* label(QWidget* parent, const QString& text, int x, int y, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(text, parent);
    l->adjustSize();
    l->setAlignment(align);
    l->move(px(x), px(y));
    return l;
}

// A read-only line that opens the product page when clicked.
class LinkLine : public QLineEdit {
public:
    std::function<void()> clicked;
protected:
    void mousePressEvent(QMouseEvent* e) override {
        QLineEdit::mousePressEvent(e);
        if (clicked) clicked();
    }
};

}  // namespace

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
    auto* title = label(this, u("Morvane6"), 1080, 360);
    title->setObjectName("lblTitle_0");
    QFont f = title->font();
    f.setPointSize(12);
    f.setBold(true);
    title->setFont(f);
    title->adjustSize();
    version_ = label(this, u("ﾊﾞｰｼﾞｮﾝ ") + QString::fromStdString(versionText), 780, 1050);
    version_->setObjectName("lblVersion");
    // The contact lines: this project publishes no telephone, fax or mail address.
    const char* heads[4] = {"TEL：", "FAX：", "E-Mail：", "URL："};
    const char* values[4] = {"-", "-", "-", "PRODUCT.html"};
    for (int i = 0; i < 4; ++i) {
        label(this, u(heads[i]), i == 2 ? 840 : 960, 1800 + 240 * i, Qt::AlignRight);
        QLineEdit* t = i == 3 ? new LinkLine : new QLineEdit;
        t->setParent(this);
        t->setObjectName(QString("Text%1").arg(i + 2));
        t->setText(u(values[i]));
        t->setReadOnly(true);
        t->setFrame(false);
        t->setGeometry(px(1740), px(1800 + 240 * i), px(3000), px(240));
        if (i == 3) {
            text5_ = t;
            t->setStyleSheet("color: blue; text-decoration: underline; background: transparent;");
            t->setCursor(Qt::PointingHandCursor);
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
    text1_->setGeometry(px(120), px(2910), px(4725), px(285));
    ok_ = new QPushButton(u("OK"), this);
    ok_->setObjectName("cmdOk");
    ok_->setGeometry(px(2760), px(3300), px(1260), px(375));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

CaseTitleDialog::CaseTitleDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("Custom1");
    setWindowTitle(u("カスタマイズ"));
    setFixedSize(px(13140), px(9150));
    const DataSet& ds = design::data();
    const int frameAt[4][2] = {{60, 0}, {5100, 60}, {60, 2160}, {5160, 2160}};
    const char* states[3] = {"波圧時", "地震時", "津波時"};
    const char* rows[6] = {"波の山", "波の谷", "港外側", "港内側", "押し波", "引き波"};
    QFont mincho(u("IPAMincho"), 9);
    for (int t = 0; t < 4; ++t) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString("Frame3_%1").arg(t));
        frame->setGeometry(px(frameAt[t][0]), px(frameAt[t][1]), px(4935), px(2055));
        label(frame, u("潮位") + QChar('A' + t), 120, 900);
        for (int s = 0; s < 3; ++s) label(frame, u(states[s]), 720, 300 + 600 * s);
        for (int r = 0; r < 6; ++r) {
            label(frame, u(rows[r]), 1440, 210 + 300 * r);
            auto* e = new QLineEdit(frame);
            e->setObjectName(QString("Text1_%1").arg(6 * t + r));
            e->setFont(mincho);
            e->setGeometry(px(2160), px(180 + 300 * r), px(2595), px(270));
            e->setText(QString::fromStdString(ds.working.CustomCaseTitles[6 * t + r]));
            texts_[6 * t + r] = e;
        }
    }
    auto* frame1 = new QGroupBox(u("Frame1"), this);
    frame1->setGeometry(px(60), px(4320), px(11115), px(4695));
    auto* order = new QButtonGroup(this);
    const char* orderCaptions[3] = {"潮位-状態-方向", "状態-方向-潮位", "状態-潮位-方向"};
    const int orderX[3] = {300, 3900, 7620};
    const std::vector<std::vector<const char*>> samples = {
        {"8 壁体の安定検討", " 8-1 H.W.L. +9.999m", "  [1] H.W.L. +9.999m 波圧時 波の山"},
        {"8 壁体の安定検討", " 8-1 波圧時", "  [1] 波圧時 波の山 H.W.L. +9.999m", "  [2] 波圧時 波の山 L.W.L. +9.999m"},
        {"8 壁体の安定検討", "  [1] 波圧時 波の山 H.W.L. +9.999m", "  [2] 波圧時 波の谷 H.W.L. +9.999m"},
    };
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(u(orderCaptions[i]), frame1);
        o->setObjectName(QString("Option1_%1").arg(i));
        o->move(px(orderX[i]), px(360));
        order->addButton(o, i);
        options_[i] = o;
        for (std::size_t k = 0; k < samples[i].size(); ++k) {
            QLabel* l = label(frame1, u(samples[i][k]), orderX[i], 780 + 240 * static_cast<int>(k));
            l->setFont(mincho);
            l->adjustSize();
        }
    }
    auto* frame2 = new QGroupBox(u("Frame2"), this);
    frame2->setGeometry(px(10380), px(2880), px(2535), px(1155));
    auto* heading = new QButtonGroup(this);
    const char* headingCaptions[2] = {"見出し1　印字しない", "見出し1　印字する"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(u(headingCaptions[i]), frame2);
        o->setObjectName(QString("Option1_%1").arg(3 + i));
        o->move(px(120), px(300 + 360 * i));
        heading->addButton(o, 3 + i);
        options_[3 + i] = o;
    }
    const char* cmdCaptions[2] = {"O K", "ｷｬﾝｾﾙ"};
    const int cmdY[2] = {4680, 5280};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(u(cmdCaptions[i]), this);
        b->setObjectName(QString("cmd_%1").arg(i));
        b->setGeometry(px(11700), px(cmdY[i]), px(1125), px(435));
        cmd_[i] = b;
    }
    connect(cmd_[0], &QPushButton::clicked, this, &CaseTitleDialog::accept);
    connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    // Load: the options of the data set's order and heading switch.
    const int orderIndex = ds.report.CaseOrder;
    if (orderIndex >= 0 && orderIndex <= 2) options_[orderIndex]->setChecked(true);
    const int headingIndex = 3 + ds.report.headingSwitch;
    if (headingIndex >= 3 && headingIndex <= 4) options_[headingIndex]->setChecked(true);
}

void CaseTitleDialog::accept() {
    DataSet& ds = design::data();
    for (int i = 0; i < 24; ++i) ds.working.CustomCaseTitles[i] = texts_[i]->text().toStdString();
    ds.report.CaseOrder = options_[0]->isChecked() ? 0 : options_[1]->isChecked() ? 1 : 2;
    ds.report.headingSwitch = options_[3]->isChecked() ? 0 : 1;
    QDialog::accept();
}

}  // namespace design
