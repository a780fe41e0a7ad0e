// The wave-force trial page's values with their captions: every box's value under the caption
// of the box on the page (design/pages/wave_force_trial_page.cpp), in the page's order.
#include "common/trial_captions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WaveForceTrialCaptions, EveryValueCarriesTheCaptionOfItsBox) {
    design::WaveForceTrialBoxes b;
    b.startTideLevel = 1, b.endTideLevel = 2, b.tideStep = 3, b.depthStep = 4;
    b.deepWaterHeight = 5, b.deepWaterPeriod = 6, b.hbLevel = 7, b.frontGroundLevel = 8;
    b.wallBottomLevel = 9, b.footProtectionLevel = 10, b.incidenceAngle = 11, b.wavePeriod = 12;
    b.waveLength = 13, b.lambdas = {14, 15, 16};
    const char* const expected[] = {
        "開始潮位(高い方)", "終了潮位(低い方)", "潮位計算ピッチ", "5波高沖区間水深計算ピッチ",
        "換算沖波波高 H0'", "沖波周期 T0", "水深hb(5波高沖)位置の標高", "堤前の標高(水深h位置)",
        "壁体底面の標高(水深h'位置)", "根固天端の標高(水深d 位置)", "入射角β(度)", "周期T",
        "波長L", "補正係数λ1", "補正係数λ2", "補正係数λ3",
    };
    const auto values = design::captionedWaveForceTrialValues(b);
    for (std::size_t k = 0; k < values.size(); ++k) {
        EXPECT_EQ(values[k].value, static_cast<double>(k + 1)) << k;
        EXPECT_EQ(std::string(values[k].caption), expected[k]) << k;
    }
}

}  // namespace
