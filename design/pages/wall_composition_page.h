// The wall-composition page (page 3, tab_gm(3) "壁体構成") of the main window: the edit
// options opt_mgm12, the block kinds opt_gm12 in the frame "ブロックタイプ", the button
// "詳細設定" and the section picture's popup menu PopEditBlk. The editing itself lives in
// wall_composition.h; this file holds the widgets, and opens the block editors through
// the window services' entry of each block kind.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <cstdint>

#include "design/model/dataset.h"
#include "design/pages/wall_composition.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

class QAction;
class QButtonGroup;

namespace design {

class MainWindow;

class WallCompositionPage : public QObject, public WallCompositionHost {
public:
    // The controls go onto `parent` (the page's tab); `edMode` is the main window's ed_mode;
    // prompts go to `hintPanel` (the status bar's first panel). The entries of `popup` (the
    // main window's PopEditBlk) are made anew.
    WallCompositionPage(QWidget* parent, DataSet& ds, ShellNotifier& notifier, int16_t& edMode, QLabel* hintPanel,
                        QMenu* popup);

    void mouseDown(int button, double x, double y) { editing_.mouseDown(button, x, y); }  // editBlocksByMouse
    void updateBlockEditModes();
    // The page's own steps when it is entered: "登録" selected, the sloping-top kind shown
    // only with its switch file.
    void enter();
    // A popup choice: group 1 an edit option (selected, then its prompt), group 4 a kind
    // option (selected, then "詳細設定").
    void selectPopupOption(int group, int index);
    // "キャンセル" of the popup menu: no edit option stays selected.
    void cancelEditOptions();

    const form::Form& controls() const { return form_; }
    QButtonGroup* editOptions() const { return editGroup_; }
    QButtonGroup* kindOptions() const { return kindGroup_; }
    QMenu* popupMenu() const { return popup_; }
    // A popup entry by its name ("PopEditBlkMov", "PopEditBlkAddKsn" ...).
    QAction* popupEntry(const char* name) const;

    // WallCompositionHost
    int selectedEditOption() const override;
    void setPrompt(std::string_view text) override;
    void fitView() override;
    void repaint() override;
    void updateEditModes() override { updateBlockEditModes(); }
    void openEditor(int16_t kind, int slot, bool adding) override;
    void showPopupMenu(bool editEntriesEnabled) override;
    void showCrownHeight(double level) override;
    platform::Notifier& notifier() override { return notifier_; }

protected:
    // The options' focus: their prompts.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPopup();
    void editOptionSelected(int option);
    void enableKinds();

    DataSet& ds_;
    ShellNotifier& notifier_;
    int16_t& edMode_;
    QPointer<QLabel> hint_;
    QPointer<QMenu> popup_;
    form::Form form_;
    QButtonGroup* editGroup_ = nullptr;
    QButtonGroup* kindGroup_ = nullptr;
    BlockMouseEditing editing_;
};

void installWallCompositionPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
