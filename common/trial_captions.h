// The captions of the values of the two trial pages as the checks of a trial name them: the
// design program's check before the trial and the engine's check of the condition file it
// reads (one list for both, in the order of the pages' boxes).
#pragma once
#include <array>

namespace design {

inline constexpr const char* kWaveForceTrialPage = "波力トライアル";
inline constexpr const char* kTsunamiTrialPage = "津波トライアル";

// The wave-force trial page (page 8), box by box.
namespace wave_force_caption {
inline constexpr const char* kStartTideLevel = "開始潮位(高い方)";
inline constexpr const char* kEndTideLevel = "終了潮位(低い方)";
inline constexpr const char* kTideStep = "潮位計算ピッチ";
inline constexpr const char* kDepthStep = "5波高沖区間水深計算ピッチ";
inline constexpr const char* kDeepWaterHeight = "換算沖波波高 H0'";
inline constexpr const char* kDeepWaterPeriod = "沖波周期 T0";
inline constexpr const char* kHbLevel = "水深hb(5波高沖)位置の標高";
inline constexpr const char* kFrontGroundLevel = "堤前の標高(水深h位置)";
inline constexpr const char* kWallBottomLevel = "壁体底面の標高(水深h'位置)";
inline constexpr const char* kFootProtectionLevel = "根固天端の標高(水深d 位置)";
inline constexpr const char* kIncidenceAngle = "入射角β(度)";
inline constexpr const char* kWavePeriod = "周期T";
inline constexpr const char* kWaveLength = "波長L";
inline constexpr std::array<const char*, 3> kLambdas = {"補正係数λ1", "補正係数λ2", "補正係数λ3"};
}  // namespace wave_force_caption

// The values of the wave-force trial page's boxes that both checks look at, as each program's
// record of the trial holds them.
struct WaveForceTrialBoxes {
    double startTideLevel = 0, endTideLevel = 0, tideStep = 0, depthStep = 0;
    double deepWaterHeight = 0, deepWaterPeriod = 0, hbLevel = 0, frontGroundLevel = 0;
    double wallBottomLevel = 0, footProtectionLevel = 0, incidenceAngle = 0, wavePeriod = 0;
    double waveLength = 0;
    std::array<double, 3> lambdas{};
};

struct CaptionedValue {
    double value;
    const char* caption;
};

// The values with their captions, in the order of the page's boxes.
inline std::array<CaptionedValue, 16> captionedWaveForceTrialValues(const WaveForceTrialBoxes& b) {
    namespace cap = wave_force_caption;
    return {{
        {b.startTideLevel, cap::kStartTideLevel},   {b.endTideLevel, cap::kEndTideLevel},
        {b.tideStep, cap::kTideStep},               {b.depthStep, cap::kDepthStep},
        {b.deepWaterHeight, cap::kDeepWaterHeight}, {b.deepWaterPeriod, cap::kDeepWaterPeriod},
        {b.hbLevel, cap::kHbLevel},                 {b.frontGroundLevel, cap::kFrontGroundLevel},
        {b.wallBottomLevel, cap::kWallBottomLevel}, {b.footProtectionLevel, cap::kFootProtectionLevel},
        {b.incidenceAngle, cap::kIncidenceAngle},   {b.wavePeriod, cap::kWavePeriod},
        {b.waveLength, cap::kWaveLength},           {b.lambdas[0], cap::kLambdas[0]},
        {b.lambdas[1], cap::kLambdas[1]},           {b.lambdas[2], cap::kLambdas[2]},
    }};
}

// The tsunami trial page (page 7): the water-level pattern of each formula set (set 4, the pull
// wave at or below the still water level, is filled from the row above it), then the boxes.
namespace tsunami_caption {
inline constexpr std::array<const char*, 6> kPatterns = {
    "【押し波時】前面水位≦天端高(非越流)・前面水位＞静水位", "【押し波時】前面水位≦天端高(非越流)・前面水位≦静水位",
    "【押し波時】前面水位＞天端高(越流)",                   "【引き波時】背面水位≦天端高(非越流)",
    "【引き波時】背面水位≦天端高(非越流)・背面水位≦静水位", "【引き波時】背面水位＞天端高(越流)"};
inline constexpr const char* kFront = "前面";
inline constexpr const char* kBack = "背面";
inline constexpr const char* kTideLevel = "検討潮位";
inline constexpr const char* kCoverAlpha = "谷本式（消波被覆時） α";
inline constexpr const char* kCoverLambda = "谷本式（消波被覆時） λ";
inline constexpr const char* kCoverGroundLevel = "谷本式（消波被覆時） 水深hの地盤高";
inline constexpr const char* kStartTime = "計算時間 開始時刻";
inline constexpr const char* kEndTime = "計算時間 終了時刻";
inline constexpr const char* kHistoryRow = "時刻歴水位データ";  // + " N行目 " and the column
inline constexpr const char* kHistoryTime = "時刻";
inline constexpr const char* kHistoryFront = "前面水位";
inline constexpr const char* kHistoryBack = "背面水位";
// The other forces of the two trial cases, per side, and their columns.
inline constexpr std::array<const char*, 2> kForceSides = {"水位トライアル - 押し波時", "水位トライアル - 引き波時"};
inline constexpr std::array<const char*, 10> kForceColumns = {
    "鉛直力(kN/m)", "水平力(kN/m)", "Ｘ座標 (m)", "Ｙ座標 (m)", "MV (kN・m/m)", "MH (kN・m/m)",
    "部分係数 滑動用", "部分係数 転倒用", "平均値の偏り", "部分係数 支持力用"};
}  // namespace tsunami_caption

}  // namespace design
