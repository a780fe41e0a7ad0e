// The main window of the design program: its load with the installation settings, its
// frame (toolbar, page selector, nine pages, section picture, status bar), the menus, the
// page switching, and the commands on the data file.
//
// Its code is split by topic: mainwindow.cpp (frame, layout, load and close),
// mainwindow_pages.cpp (page switching), mainwindow_menus.cpp (menus, toolbar and the
// command table), filecommands.cpp (data files), helpcommands.cpp (help, update, about) and
// resultcommands.cpp (results and examinations).
#pragma once
#include "design/shell/datafiles.h"
#include "design/shell/layout.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/shell_notifier.h"
#include "platform/notifier.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace design {

class MainWindow : public QMainWindow {
public:
    struct Environment {
        std::filesystem::path programFolder;
        ShellNotifier* notifier = nullptr;
        std::string versionText;
        std::function<void()> closeSplash;  // closes the splash window (load step 15)
        platform::Clock* clock = nullptr;   // the date of time stamps (the system clock when null)
    };

    explicit MainWindow(Environment env);
    // Clears the page and window services: no hook outlives the window.
    ~MainWindow() override;

    // The load: builds everything before the window is shown.
    void load();

    // The program folder the window works in.
    const std::filesystem::path& programFolder() const { return env_.programFolder; }
    // The clock of time stamps: the one given at start, else the system clock.
    platform::Clock& clock() const;

    // Page switching.
    void selectPage(int page);           // the page selector's click
    void selectDataInputMenu(int item);  // inp_menu(item)
    void storeCurrentPage(int page);     // -1: all pages
    // Puts the ground page on its section-type sub-tab without storing the section shown
    // (the page's refill of that sub-tab).
    void showGroundSectionTypesTab();
    int tabNo() const { return tabNo_; }
    QTabWidget* page(int n) const { return pages_[n]; }
    QToolButton* pageButton(int n) const { return pageButtons_[n]; }
    QPushButton* dimensionTrialButton() const { return cmdSpTrial_; }
    QFrame* subTabFrame(int page, int index) const;
    QString statusHint() const;
    QWidget* sectionPicture() const { return picture_; }
    QScrollBar* verticalScroll() const { return vsb_; }
    QScrollBar* horizontalScroll() const { return hsb_; }

    // Menus and toolbar, by the system's control names ("open", "inp_menu_2",
    // "mnuRecentFile_3"); toolbar buttons by their index 1-16.
    QAction* menuAction(const std::string& name) const;
    QMenu* menu(const std::string& name) const;
    QAction* toolbarButton(int index) const;

    // The frame layout last applied, and the section view's drawing size.
    const FrameLayout& appliedLayout() const { return layout_; }
    TwipSize sectionDrawingSize() const { return sectionDrawing_; }
    // Applies the layout rules for an outer size in twips (the resize event's work).
    void applyLayout(int W, int H);

    // The section picture's edit modes (-1 none).
    int16_t edMode = -1, ktMode = -1, snMode = -1;
    // The switch of the tsunami formula help's buttons (Cmd_TsuFuncExp): on while they have
    // shown the help. Closing the help by its own close box leaves it on.
    bool formulaHelpShown = false;

    // Current file and state.
    const CurrentFile& currentFile() const { return file_; }
    std::string windowTitleText() const { return windowTitle_; }
    bool askSaveOnClose() const { return askSaveOnClose_; }
    bool verCheckFlag() const { return verCheckFlag_; }
    const std::string& dialogFileName() const { return dialogFileName_; }
    RecentList& recentFiles() { return recentFiles_; }
    RecentList& recentDirs() { return recentDirs_; }

    // Data-file commands.
    int askSaveChanges();         // 1 go on, 2 cancel
    std::string askSaveAsPath();  // "" when cancelled or refused
    void newData(bool prompt);
    bool saveDataFile(bool saveAs);  // false when nothing was saved

    // Opens a data file: mode 0 asks starting in DataFolder, 1 opens `path`, 2 asks
    // starting in `folder`.
    void openDataFile(const std::string& path, int mode, const std::string& folder = {});
    void openRecentFile(int index);  // mnuRecentFile(1..8)
    void openRecentDir(int index);   // mnuRecentDir(1..8)
    void saveTemplate();             // mnuNewDataOUT
    void settlementMove();           // mnuDataMov
    void importWallComposition();    // mnuFileOpenVEYBLK

    // Help, update and about.
    void openHelpDocument(const std::string& fileName);
    void openFaqPage();
    void openUpdateHistory();
    void runUpdateCheck();
    void showAbout();
    std::string timeStamp() const;  // "?yyyymmdd-hhnnss"

    // Result and examination commands (also run by buttons of the trial pages).
    void showResultsCommand();                    // kekka
    void summaryCommand();                        // matome
    void floatingStabilityCommand();              // MnuFuyuji
    void eccentricLoadCommand(bool fishingPort);  // henshin, henshin_OLD
    void straightSlipCommand();                   // mnuSuberi
    void showTsunamiTrialResults();               // Cmd_TuTrl(1)
    void exportTrialBishopData();                 // Cmd_TuTrlBsp
    void showWaveForceTrialResult(int index);     // Cmd_HtTrlDisp(0..3)
    void dimensionTrialCommand();                 // CmdSpTrial

    // The case-title dialog (Custom1), modal.
    void showCaseTitles();

    // Runs a command by the name of its menu item (as a click does).
    void runCommand(const std::string& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildMenus();
    void buildToolbar();
    void buildCommandTable();
    void buildPages();
    void placePagesAtLoad();
    void layoutForClient();
    // The page area's top in the client area (pixels), and a place of the client area as a
    // place of the page area.
    static int pageAreaTop();
    static QRect inPageArea(const QRect& inClient);
    void subTabClicked(int page, int now);
    void enterPage(int page);
    void enterOtherForcesPage();
    void setHint(const QString& text);
    void setCaptionForData();
    void refillPages(bool withWaveForceTrial);
    void reselectPage(int page);  // the option off and on again
    void refreshRecentMenus();
    void notBuilt(std::string_view what);
    void unload();
    platform::Answer box(const std::string& caption, const std::string& text, platform::Buttons buttons,
                         platform::Icon icon, int defaultButton = 0);
    bool writeWorkCopy(const char* name);
    void syncFileValues();
    void changeWarning(const std::string& firstLine);
    bool programFileExists(const std::string& name) const;
    bool dataSetNamed();
    std::string localAddress(const std::string& address) const;
    bool showSaveFailure(const std::string& path, const std::string& why = {});

    Environment env_;
    ShellNotifier& notifier_;
    std::string windowTitle_;
    CurrentFile file_;
    std::string dialogFileName_;
    bool askSaveOnClose_ = false;
    bool verCheckFlag_ = false;
    bool unloaded_ = false;
    int tabNo_ = 0;
    int groundSubTab_ = 0;
    std::array<int, kPageCount> lastSubTab_{};
    bool switchingTabs_ = false;

    QWidget* client_ = nullptr;      // the client area: toolbar, page selector and the page area
    QScrollArea* pageBody_ = nullptr;  // the page area, which scrolls
    QWidget* pageArea_ = nullptr;      // its content: the pages and the section picture
    QToolBar* toolbar_ = nullptr;
    QFrame* pageSelector_ = nullptr;
    std::array<QToolButton*, kPageCount> pageButtons_{};
    QPushButton* cmdSpTrial_ = nullptr;
    std::array<QTabWidget*, kPageCount> pages_{};
    std::array<std::vector<QFrame*>, kPageCount> frames_;
    QWidget* picture_ = nullptr;
    QScrollBar* vsb_ = nullptr;
    QScrollBar* hsb_ = nullptr;
    QLabel* hint_ = nullptr;
    std::map<std::string, std::function<void()>> commands_;  // runCommand's table
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::array<QAction*, 17> toolbarButtons_{};
    FrameLayout layout_{};
    TwipSize sectionDrawing_{6795, 6375};
    RecentList recentFiles_{"Recent Files2", "RecentFile"};
    RecentList recentDirs_{"Recent Dirs", "RecentDir"};
};

}  // namespace design
