// The check-point page's editing, without Qt: the table operations (register, insert,
// delete, related blocks, arrow shifts), the mouse steps on the section picture (the point
// stage of the toes and the negative check point, the slope points), browsing and the
// choice of the edit option. The page (check_points_page.h) gives it its options, marks,
// fields and picture through CheckPointHost.
//
// Insert and delete move every entry that the data set keeps by check-point position with
// its check point: the check-point switches of the other, limit-state and trial force rows,
// the anchor tension flags, the berm values and the uplift rows of the entered intensities.
// A new check point gets zeros there.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "design/drawing/section_view.h"
#include "design/model/dataset.h"
#include "platform/notifier.h"

namespace design {

// The "▼" marks, by the index of their label lbl_KT: beside the rows of the check point,
// front toe, rear toe and negative check point (5 to 8; a pending stage's kt_mode names its
// row), and beside the slope points Ａ and Ｂ.
enum CheckPointMark : int {
    kMarkCheckPoint = 5,
    kMarkFrontToe = 6,
    kMarkRearToe = 7,
    kMarkNegativePoint = 8,
    kMarkSlopeA = 22,
    kMarkSlopeB = 23,
};

// The edit options opt_KT1(0..5): 0 register, 1 insert, 2 move, 3 related blocks, 4 delete
// (no mouse action), 5 the slope points' "登録".
inline constexpr int kCheckPointOptionCount = 6;
inline constexpr int kSlopePointOption = 5;

// "検討点数が最大値( 15)に達しています。これ以上の追加はできません。" (insert: "…挿入はできません。")
std::string checkPointCapacityText(bool inserting);
inline constexpr std::string_view kDeleteCheckPointQuestion = "現在表示中の検討点を削除します。";

// The prompt of an edit option 0-3; empty for the others.
std::string_view checkPointOptionPrompt(int option);

// The label of check point j (0-based) in the force grids and on the picture: "a", "b", ...
// for notation 0, "1", "2", ... otherwise.
std::string checkPointColumnLabel(int j, int16_t notation);

// "<n/count>".
std::string checkPointPositionText(int number, int count);

// Makes room at position `at` (0-14): records at..13 move one place down (record 14 is
// lost), and so does every entry kept by check-point position; the entries at `at` become 0.
// The record at `at` keeps the copy of its former occupant.
void openCheckPointPosition(DataSet& ds, int at);
// Closes position `at`: records at+1..14 and every entry kept by position move one place
// up; record 14 is cleared (not in use, points unset, no blocks, μ as a new data set has
// it, back-fill fields kept) and the entries at position 14 become 0.
void closeCheckPointPosition(DataSet& ds, int at);

// Adds or removes a block slot (0-19) from a check point, counting its blocks again.
void toggleRelatedBlock(DataSet& ds, int checkPoint, int slot);

// The arrow buttons Cmd_knt(0..3) ("↑", "↓", "→", "←"): moves the chosen kinds of points
// (check point, front toe, rear toe, negative check point) of every check point in use by
// 0.1 m. A point that is not set (a coordinate 9999) stays as it is.
void shiftCheckPoints(DataSet& ds, int arrow, const std::array<bool, 4>& kinds);

// What the editing asks of the page.
class CheckPointHost {
public:
    virtual ~CheckPointHost() = default;
    // The option chosen among opt_KT1(0..4), -1 none.
    virtual int chosenOption() const = 0;
    // Whether opt_KT1(5) (the slope points' option) is chosen.
    virtual bool slopeOptionChosen() const = 0;
    virtual int subTab() const = 0;
    virtual void setMark(int label, bool shown) = 0;
    virtual void setPrompt(std::string_view text) = 0;
    // Writes the number (index + 1, 0 none) into lbl_KT1 and fills the fields from it.
    virtual void showCheckPoint(int number) = 0;
    virtual void refreshSlopeFields() = 0;
    virtual void repaint() = 0;
    // An insert or delete moved the entries kept by check-point position: what shows them
    // by position (the force grids' switch columns) is built anew.
    virtual void positionsMoved() = 0;
    // Shows the popup menu at the pointer, its check-point entries enabled or not.
    virtual void showPopupMenu(bool entriesEnabled) = 0;
    virtual platform::Notifier& notifier() = 0;
};

class CheckPointEditing {
public:
    CheckPointEditing(DataSet& ds, SectionViewState& view, int16_t& ktMode, CheckPointHost& host)
        : ds_(ds), view_(view), ktMode_(ktMode), host_(host) {}

    // The option that last had the focus (kt_mode2); -1 only during a deletion that must
    // not ask.
    int16_t lastOption = 0;

    // A mouse button on the picture at (x, y) twips: 1 left, 2 right; any other code
    // continues a pending stage as the left button does, without starting one.
    void mouseDown(int button, double x, double y);
    // Ends a point stage: a moved check point keeps what was set, a registered or inserted
    // one goes.
    void endPendingPointStage();
    // An edit option took the focus (or was chosen from the popup).
    void chooseEditOption(int option);
    // Deletes the current check point, after a question unless lastOption is -1.
    void deleteCurrent();
    // "<" (0) and ">" (1) with wrap-around.
    void step(int direction);
    bool stagePending() const { return ktMode_ >= 6 && ktMode_ <= 8; }

private:
    int current() const { return ds_.working.SelectedCheckPoint; }
    bool snap(double x, double y, double& vx, double& vy) const;
    void startAction(double x, double y);
    void rightButton();
    void startPointStage();
    void deleteWithoutAsking();

    DataSet& ds_;
    SectionViewState& view_;
    int16_t& ktMode_;
    CheckPointHost& host_;
};

}  // namespace design
