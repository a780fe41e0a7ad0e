/*
 * Turns each row of the eccentric-load results into a slope-stability data file, with helpers that
 * check the inputs and show the message boxes. The data set, the mound dimensions and the check
 * point are checked once, before the loop, so a refusal there leaves nothing written. For each
 * row, stripOf turns the slip direction and eccentricity into a loaded strip and a pass point. The
 * terrain is built from these, then an RlpDocument is filled and written. A failure inside the
 * loop ends the whole run, and files of earlier rows stay on disk.
 */
#include "design/checks/bishop_rlp.h"
#include "platform/write_failure_reason.h"

#include "design/checks/mound_terrain.h"
#include "design/checks/rlp_document.h"
#include "design/shell/datafiles.h"
#include "design/shell/installation.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"

namespace design {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// The loaded strip of a row, the x every slip circle passes and the slip direction.
struct Strip {
    double xL = 0, xR = 0, pass = 0;
    int slipDirection = 2;
};

// For direction 0 the strip is measured back from xc and the circles pass its left end; otherwise
// it is measured forward from xn and they pass the right end. Eccentric direction 1 puts the strip
// at the far edge of the wall width instead of at the check point. With xc 20, width 15 and loaded
// width 6 that gives 5 to 11 with pass 5, while eccentric direction 0 gives 14 to 20 with pass 14.
Strip stripOf(int direction, int eccentricDirection, double xc, double xn, double width, double loadedWidth) {
    Strip s;
    if (direction == 0) {
        s.xL = eccentricDirection == 1 ? xc - width : xc - loadedWidth;
        s.xR = eccentricDirection == 1 ? s.xL + loadedWidth : xc;
        s.pass = s.xL;
        s.slipDirection = 2;
    } else {
        s.xR = eccentricDirection == 1 ? xn + width : xn + loadedWidth;
        s.xL = eccentricDirection == 1 ? s.xR - loadedWidth : xn;
        s.pass = s.xR;
        s.slipDirection = 3;
    }
    return s;
}

// The 32 factor lines of the data set's method for the row's action.
void setPartialFactors(RlpDocument& doc, const DataSet& ds, int method, int action) {
    // The action selects the column of the factor table. Method 0 sets only the switch and leaves
    // the factors at the document's defaults.
    const auto a = static_cast<std::size_t>(action);
    doc.partialFactorSwitch = method;
    if (method == 1) {
        setH19SlipFactors(doc, ds, action);
    } else if (method == 2) {
        const H30PartialFactorTable& f = ds.h30Factors;
        doc.partialFactors[19] = f.bishopResistance[a];
        doc.partialFactors[20] = f.bishopLoad[a];
        doc.partialFactors[21] = f.bishopAdjustment[a];
    }
}

const char* const kTooLong =
    "ファイル名(フォルダ名含む)が255文字を超えます。\n"
    "フォルダ階層が深いことが原因として考えられます。\n\n"
    "ファイル名として、データ名に検討状態の文字列を付加しますので、\n"
    "フォルダ階層は深くならない様にして下さい。";

}  // namespace

void showCannotWrite(platform::Notifier& notifier, const fs::path& path) {
    notifier.show(std::string(kAppTitle),
                  platform::withWriteFailureReason("--- ERROR ---\n\nファイル[" + path.string() + "]に書き込めません!", path),
                  Buttons::Ok, Icon::Error);
}

void showPathTooLong(platform::Notifier& notifier) {
    notifier.show(std::string(kAppTitle), kTooLong, Buttons::Ok, Icon::None);
}

bool exportableDataSet(const DataSet& ds, platform::Notifier& notifier) {
    const std::string app(kAppTitle);
    // An untitled data set has no stem of its own: the stem left by another data file would
    // put the files beside that file.
    if (ds.working.DataName == kUntitled) {
        notifier.show(app, "データが読み込まれていません。\n対象ファイルを開いて下さい。", Buttons::Ok, Icon::None);
        return false;
    }
    const int count = ds.checkPoints.CheckPointCount;
    // writeBishopRlp reads the record at count - 1, so a count of 0 must be refused here or the
    // index would wrap round.
    if (count < 1 || count > static_cast<int>(kCheckPointCapacity)) {
        notifier.show(app, "検討点が登録されていません。\n検討点を入力して下さい。", Buttons::Ok, Icon::Warning);
        return false;
    }
    return true;
}

bool moundAccepted(double outsideCrest, double outsideBottom, double insideCrest, double insideBottom,
                   double outsideShoulder, double insideShoulder, platform::Notifier& notifier) {
    // The negated comparisons refuse equal levels as well as reversed ones, and also a level that
    // is not a number. Levels grow upwards, so a crest of -16 over a bottom of -20 passes.
    if (!(outsideCrest > outsideBottom) || !(insideCrest > insideBottom)) {
        notifier.show("エラー", "捨石天端高と下端高が逆転しています。\n寸法を正しく入力して下さい。", Buttons::Ok,
                      Icon::None);
        return false;
    }
    // One question covers both shoulders, even when both are 0, and any answer other than No goes
    // on.
    if (outsideShoulder == 0 || insideShoulder == 0)
        return notifier.show("入力確認", "法肩幅が0.0となっています。\nこのまま作成しますか？", Buttons::YesNo,
                             Icon::None) != Answer::No;
    return true;
}

void setH19SlipFactors(RlpDocument& doc, const DataSet& ds, int action) {
    const auto a = static_cast<std::size_t>(action);
    auto set = [&](int line, double value) { doc.partialFactors[static_cast<std::size_t>(line - 1)] = value; };
    const H19PartialFactorTable& f = ds.h19Factors;
    set(8, f.tanPhi[a]);
    set(9, f.cohesion[a]);
    set(10, f.slipStructuralFactor[a]);
    for (int line = 13; line <= 16; ++line) set(line, f.sliceWeight[a]);
    set(18, f.cohesion[a]);
    set(19, f.sliceWeight[a]);
}

void writeBishopRlp(int kind, const DataSet& ds, const BishopRowTable& rows, const SlopeExportInputs& in,
                    platform::Notifier& notifier) {
    const std::string app(kAppTitle);
    if (!exportableDataSet(ds, notifier)) return;
    auto v = [&](SlopeInput k) { return in[static_cast<std::size_t>(k)]; };
    if (!moundAccepted(v(kSiOutsideMoundCrestLevel), v(kSiOutsideMoundBottomLevel), v(kSiInsideMoundCrestLevel),
                       v(kSiInsideMoundBottomLevel), v(kSiOutsideShoulderWidth), v(kSiInsideShoulderWidth), notifier))
        return;
    const int count = ds.checkPoints.CheckPointCount;
    // The last registered check point is the one exported. Its point 0 supplies xc and yc, its
    // point 1 xn and yn.
    const CheckPointRecord& cp = ds.checkPoints.records[static_cast<std::size_t>(count - 1)];
    const double xc = cp.pointX[0], yc = cp.pointLevel[0], xn = cp.pointX[1], yn = cp.pointLevel[1];
    // A method outside 0 to 2 is treated as 0, so titles, factors and the allowable safety factor
    // all follow the same choice.
    const int method = ds.conditions.CalculationMethod >= 0 && ds.conditions.CalculationMethod <= 2
                           ? ds.conditions.CalculationMethod
                           : 0;
    const auto tides = bishopTideTitles(ds);
    const auto patterns = bishopPatternTitles(method);
    const double wall = v(kSiWallBottomLevel);
    std::string names;
    for (const BishopRow& row : rows.file.rows) {
        const auto& c = row.columns;
        const int tide = row.tideIndex(), pattern = row.caseCode();
        // Tide and pattern index the arrays of four and six titles below, so the range test has to
        // come before them.
        if (tide < 0 || tide > 3 || pattern < 0 || pattern > 5) continue;  // the reader admits none
        // A pattern packs action and direction as action * 2 + direction: pattern 5 is action 2,
        // direction 1.
        const int action = pattern / 2, direction = pattern % 2;
        const std::string tideTitle = platform::trimAscii(tides[static_cast<std::size_t>(tide)]);
        const std::string patternTitle = platform::trimAscii(patterns[static_cast<std::size_t>(pattern)]);
        // The tide number counts from 1 and keeps the files of two tides apart even when their
        // titles are equal.
        const std::string tail = std::to_string(tide + 1) + tideTitle + "-" + patternTitle;

        const Strip s = stripOf(direction, static_cast<int>(c[kBrDirection]), xc, xn, c[kBrWallWidth], c[kBrWidth]);
        // The pass point given here must be the one stored in doc.passPoint below, since the
        // terrain is built for circles through it.
        const auto terrain = buildMoundTerrain({xn, yn}, {xc, yc}, {s.pass, yc}, s.slipDirection, s.xL, s.xR, in,
                                               ds.conditions.SeawaterUnitWeight, ds.report.RoundingSwitches);
        if (!terrain) {
            notifier.show(app,
                          "[" + tideTitle + "-" + patternTitle +
                              "]のすべり円の中心が求められません。\n検討点と捨石の寸法を確認して下さい。",
                          Buttons::Ok, Icon::Warning);
            return;
        }
        const std::string path = ds.working.DataPathStem + "-Bishop-" + tail + ".RLP";
        // The length is tested on the full path with its extension, before anything of this row is
        // written.
        if (dataPathTooLong(path)) {
            showPathTooLong(notifier);
            return;
        }
        names += "\n" + ds.working.DataName + "-Bishop-" + tail;

        RlpDocument doc;
        doc.version = kind == 1 ? 3300 : 3401;
        doc.runDate = {rows.file.date[0], rows.file.date[1], rows.file.date[2]};
        doc.runTime = {rows.file.time[0], rows.file.time[1], rows.file.time[2]};
        const std::string& comment = ds.header.DataComment;
        doc.jobName = (comment.empty() ? "" : comment + "-") + "ビショップ-" + tideTitle + "-" + patternTitle;
        doc.method = RlpMethod::Bishop;
        const bool berm = static_cast<int>(c[kBrBermSwitch]) == 1;
        const double q = c[kBrLoad], pv = c[kBrBermPV];
        const TerrainPoint p1{terrain->points[1].x, terrain->points[1].y};
        const double x2 = terrain->points[2].x;
        // The three slots of the load and force arrays are the strip load, the berm and the slip
        // force. The berm surcharge starts and ends at the strip's right end, so its width is 0.
        // Without a berm the middle slot stays all 0.
        doc.loadXmin = {s.xL, berm ? s.xR : 0, 0};
        doc.loadXmax = {s.xR, berm ? s.xR : 0, 0};
        doc.loadAtXmin = {q, berm ? pv : 0, 0};
        // The strip load is uniform, so both ends carry the same intensity.
        doc.loadAtXmax = doc.loadAtXmin;
        doc.forceX = {0, berm ? p1.x : 0, x2};
        // The berm force acts at its height above the wall bottom: a bottom of -16 and a height of
        // 2.5 give -13.5. The slip force acts at the wall bottom itself.
        doc.forceY = {0, berm ? wall + c[kBrBermHeight] : 0, wall};
        doc.forceH = {0, berm ? c[kBrBermH] : 0, c[kBrSlipH]};
        // Only method 0 takes the allowable factor from the row; the other methods keep the
        // document's default and work through the partial factors.
        if (method == 0) doc.allowableSafetyFactor = c[kEclAllowableF];
        doc.roundingSwitch = ds.report.RoundingSwitches[0];
        doc.waterUnitWeight = ds.conditions.SeawaterUnitWeight;
        doc.bishopUsed = 1;
        doc.slipDirection = s.slipDirection;
        doc.passPoint = {1, s.pass, yc};
        doc.bishopFormula = 2;
        setPartialFactors(doc, ds, method, action);
        if (method == 1) doc.decimals = {3, 3, 3, 2, 3, 3, 3, 3};
        doc.points.assign(terrain->points.begin(), terrain->points.end());
        doc.segments = terrain->segments;
        doc.blocks = terrain->blocks;

        const fs::path file = platform::resolvePathNoCase(fs::path(path));
        if (!writeRlpDocument(file, doc)) {
            showCannotWrite(notifier, file);
            return;
        }
    }
    // Reached also when there are no rows, in which case the list of names is empty.
    notifier.show(app,
                  std::string(kind == 1 ? "Bishopデータ(RLP Ver2.0) 作成終了。"
                                        : "Bishopデータ(RLP：Tallowen６Ver1.0) 作成終了。") +
                      "\nデータフォルダを確認して下さい。\n" + names,
                  Buttons::Ok, Icon::None);
}

}  // namespace design
