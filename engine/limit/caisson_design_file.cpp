// The caisson detailed-design file (data path stem + ".KSN"): the caisson in use and the
// force records of the stability set (normal run) or of the two limit-state sets (limit-state
// pass), for the caisson member design.
#include "engine/limit/caisson_design_file.h"

#include <algorithm>

#include "engine/core/checklist_format.h"
#include "engine/core/dt_path.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/steps.h"
#include "engine/limit/limit_cases.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

std::string f3(double v) { return fixedText(v, 3); }

// Joins the values with commas at three decimals, so {1.5, 2} becomes "1.500,2.000". The comma
// goes in before each value but the first, which leaves no trailing separator.
std::string joined(std::initializer_list<double> values) {
    std::string s;
    for (double v : values) {
        if (!s.empty()) s += ",";
        s += f3(v);
    }
    return s;
}

// Puts the room count and the room sizes on one line: a count of 3 with 4, 4.5 and 4 gives
// "3,4.000,4.500,4.000", and a count of 0 gives "0" alone. The clamp keeps the reads within the
// kMaxRooms entries of the array.
std::string rooms(int count, const double* sizes) {
    std::string s = std::to_string(count);
    for (int i = 0; i < std::clamp(count, 0, kMaxRooms); ++i) s += "," + f3(sizes[i]);
    return s;
}

void writeBlock(std::vector<std::string>& out, const LimitStateCase& r, bool stability) {
    out.push_back(caseBlockHeading(r, stability));
    // The two sets code their cases the other way round: the stability set keeps the tide in
    // primaryCode, the limit-state sets keep it in secondaryCode. The swap puts the action or
    // limit state first and the tide second in both files.
    const int a = stability ? r.secondaryCode : r.primaryCode;
    const int b = stability ? r.primaryCode : r.secondaryCode;
    out.push_back(std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(r.direction) + "," +
                  joined({r.tideLevel, r.designWaveHeight, r.significantWaveHeight, r.maximumWaveHeight}));
    out.push_back(joined({r.reactionSea, r.reactionHarbour, r.reactionWidth}) + "," + std::to_string(r.reactionShape));
    out.push_back(std::to_string(r.profileCount));
    // One line for each profile point, as level and pressure. The preceding count line tells how
    // many follow, so the count and both vectors must agree.
    for (int i = 0; i < r.profileCount; ++i)
        out.push_back(joined({r.profileLevel[static_cast<std::size_t>(i)], r.profilePressure[static_cast<std::size_t>(i)]}));
    out.push_back(joined({r.upliftFront, r.upliftBack, r.upliftWidth}));
}

// The lines are built in full before the file is written, so an error while gathering data comes
// before any output. A failed write ends in fatalError with the reason added to the message.
void writeFile(bool stability) {
    const std::string stem = dataPathStemOrEnd("データパスファイル (DT_PATH) がオープンできません。");
    const std::filesystem::path path(stem + ".KSN");
    const OutputScope scope(path.filename().string());
    const std::vector<std::string> lines = caissonDesignFileLines(stability);
    if (!platform::writeTextLines(path, lines))
        fatalError("ケーソン細部設計用ファイル (" + path.string() + ") がオープンできません。" +
                       writeFailureReason(path.filename().string()),
                   "error", platform::Icon::Error);
}

}  // namespace

// The pieces are padded to add up to 80 bytes in CP932, where a full-width character takes two.
// For stability this is 15 for the tide, 17 for the action and 48 dashes; a changed text needs its
// padding or dash count changed with it.
std::string caseBlockHeading(const LimitStateCase& r, bool stability) {
    if (stability) {
        static const char* const tides[] = {"---- H.W.L.  ／", "---- L.W.L.  ／", "---- H.H.W.L.／"};
        static const char* const actions[] = {" 波圧時 ／ 波の山", " 波圧時 ／ 波の谷", " 地震時 ／ 港外側",
                                              " 地震時 ／ 港内側"};
        std::string s = r.primaryCode >= 0 && r.primaryCode <= 2 ? tides[r.primaryCode] : "---- 任意潮位／";
        // Secondary code and direction together pick the action: secondary 1 with direction 1
        // gives 3, the earthquake case toward the harbour side. An index outside 0 to 3 adds no
        // action text.
        const int a = r.secondaryCode * 2 + r.direction;
        if (a >= 0 && a <= 3) s += actions[a];
        return s + std::string(48, '-');
    }
    const char* const direction = r.direction == 0 ? " 波の山作用時 " : " 波の谷作用時 ";
    // Fatigue headings carry no tide piece. That piece takes 10 bytes, hence 50 dashes here
    // against 40 in the other limit states.
    if (r.primaryCode == 3 || r.primaryCode == 4)
        return std::string("---- 疲労限界 ／") + (r.primaryCode == 4 ? " 静穏時       " : direction) +
               std::string(50, '-');
    static const char* const states[] = {"---- 終局限界 ／", "---- 使用限界 ／", "---- 終局&使用／"};
    std::string s = r.primaryCode >= 0 && r.primaryCode <= 2 ? states[r.primaryCode] : "";
    s += r.secondaryCode == 0 ? " H.W.L. ／" : " L.W.L. ／";
    s += r.primaryCode == 2 ? " 静穏時       " : direction;
    return s + std::string(40, '-');
}

// The format is positional: a line has no key, so the order of these pushes is the layout itself,
// and adding or dropping one shifts everything after it.
std::vector<std::string> caissonDesignFileLines(bool stability) {
    std::vector<std::string> out;
    // A negative caissonSlot falls back to block 0.
    const BlockRecord& c = block(std::max(caissonSlot, 0));
    out.push_back("#2");
    out.push_back("1");
    out.push_back(stability ? "1" : "0");
    out.push_back(condition.jobName);
    out.push_back(std::to_string(condition.designStandard));
    out.push_back("0.000,0.000,0.000");
    out.push_back(std::to_string(c.footingType) + "," + joined({c.aboveWaterUnitWeight, c.caissonSubmergedUnitWeight}));
    out.push_back(joined({c.caissonWidth, c.sideWallThicknessAcross, c.partitionThicknessAcross}));
    out.push_back(joined({c.caissonLength, c.sideWallThicknessAlong, c.partitionThicknessAlong}));
    out.push_back(joined({WorkingPressureTopLevel, c.caissonHeight, c.placementY, c.bottomSlabThickness, c.verticalHaunch}));
    out.push_back(joined({c.footingLength, c.footingHeight, c.footingHaunch}));
    out.push_back(rooms(c.roomsAcross, c.roomWidths));
    out.push_back(rooms(c.roomsAlong, c.roomLengths));
    // The clamped count is the one written, so it matches the number of layer entries below, each
    // of which takes two lines: the name, then the values.
    const int layers = std::clamp(c.fillLayerCount, 0, kMaxFillLayers);
    out.push_back(std::to_string(layers));
    for (int i = 0; i < layers; ++i) {
        const FillLayer& l = c.fillLayers[i];
        out.push_back(l.layerName);
        out.push_back(joined({l.layerThickness[0], l.saturatedUnitWeight, l.wetUnitWeight, l.submergedUnitWeight}));
    }
    out.push_back("0.000");
    out.push_back("0.000,0.000");
    const auto blocks = [&](const LimitStateCaseSet& s, int n) {
        for (int i = 0; i < n && i < static_cast<int>(s.records.size()); ++i)
            writeBlock(out, s.records[static_cast<std::size_t>(i)], stability);
    };
    if (stability) {
        out.push_back(std::to_string(stabilityCaseSet.count));
        // Two count lines precede the blocks in both kinds of file. The stability file has one
        // set, so its second count is zero.
        out.push_back("0");
        blocks(stabilityCaseSet, stabilityCaseSet.count);
    } else {
        out.push_back(std::to_string(ultimateServiceabilityCaseSet.count));
        out.push_back(std::to_string(fatigueCaseSet.count));
        blocks(ultimateServiceabilityCaseSet, ultimateServiceabilityCaseSet.count);
        blocks(fatigueCaseSet, fatigueCaseSet.count);
    }
    return out;
}

int writeCaissonDesignFile() {
    writeFile(true);
    return 0;
}

int writeLimitStateDesignFile() {
    writeFile(false);
    return 0;
}

}  // namespace engine
