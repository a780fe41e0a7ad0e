// The operation guide as the help menu opens it (Kestrune6操作説明.pdf of the program folder):
// every step of a first design is in the PDF, in the order the program needs, down to the
// guide's last paragraph (a guide longer than a page runs on over further pages); the
// example it quotes exists and holds the values the guide gives for it; the window's name is
// the one the program shows; file and program names keep their underscores.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGuide = fs::path(KZ_PROGRAM_DIR) / "Kestrune6操作説明.pdf";

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a poppler tool prints for the guide (pdftotext: the text it writes to standard output).
std::string popplerOutput(const std::string& tool, const std::string& options = {}) {
    const std::string command = "/usr/bin/" + tool + " " + options + " '" + kGuide.string() + "'" +
                                (tool == "pdftotext" ? " -" : "") + " 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// The PDF's text without blanks and line ends, so that a phrase broken over two lines is found.
std::string guideText() {
    std::string all;
    for (char c : popplerOutput("pdftotext"))
        if (c != ' ' && c != '\n' && c != '\r' && c != '\f') all += c;
    return all;
}

std::string fixed3(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

TEST(OperationGuide, WalksThroughAFirstDesignInTheProgramsOrder) {
    const std::string text = guideText();
    ASSERT_FALSE(text.empty());
    const char* const steps[] = {
        "設計の順序", "1.壁体構成", "「ケーソン詳細設定」", "2.検討点と関連ブロック", "検討点□",
        "前趾点×", "後趾点＋", "検討点負◇", "「関連ﾌﾞﾛｯｸ」", "3.潮位と波", "「検討潮位」", "4.地盤",
        "5.計算", "「計算・帳票作成」", "6.結果と帳票", "「帳票印刷」", "7.トライアル", "「潮位トライアル計算」",
        "「水位トライアル計算」", "8.その他の検討", "先に「計算・帳票作成」を行います。",
    };
    std::size_t from = 0;
    for (const char* step : steps) {
        const std::size_t at = text.find(step, from);
        EXPECT_NE(at, std::string::npos) << step;
        if (at != std::string::npos) from = at;
    }
}

// The guide is titled by the window's name, and the caption it quotes is the one the main
// window shows for a new data set: "Morvane6 Ver." and the version of SYSVER.DAT.
TEST(OperationGuide, NamesTheWindowAsTheProgramShowsIt) {
    const std::string text = guideText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("Morvane6操作説明", 0), 0u) << text.substr(0, 60);
    std::smatch version;
    const std::string sysver = readAll(fs::path(KZ_SOURCE_DIR) / "program" / "SYSVER.DAT");
    ASSERT_TRUE(std::regex_search(sysver, version, std::regex("\"([^\"]+)\"")));
    EXPECT_NE(text.find("「Morvane6Ver." + version[1].str() + "-無題」"), std::string::npos);
    EXPECT_NE(text.find("Kestrune6操作説明.pdf"), std::string::npos) << "the file the help menu opens";
    EXPECT_NE(popplerOutput("pdfinfo").find("Morvane6 操作説明"), std::string::npos) << "the document's title";
}

// Every example the guide names is a data file of examples/, and the values the guide gives
// as 「caption」value are those the example holds, as its pages show them (three decimals,
// the friction coefficients two).
TEST(OperationGuide, QuotesTheExampleAsItIs) {
    const std::string text = guideText();
    ASSERT_FALSE(text.empty());
    const std::regex named("examples/([A-Za-z0-9_]+\\.QJ3)");
    int examples = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
        ++examples;
        EXPECT_TRUE(fs::is_regular_file(fs::path(KZ_SOURCE_DIR) / "examples" / (*it)[1].str())) << (*it)[1].str();
    }
    EXPECT_GT(examples, 0);

    auto ds = std::make_unique<design::DataSet>();
    design::resetDataToDefaults(*ds);
    ASSERT_TRUE(design::loadProjectData(*ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    const design::WaveConditions& w = ds->waves;
    const design::GroundSection& g = ds->groundSections.sections[0];
    const design::CaissonBlockPart& k = ds->blocks.slots[0].caisson;
    // The wave rows the guide gives once for both tide levels hold the same values.
    for (auto* v : {&w.significantWaveHeight, &w.maximumWaveHeight, &w.wavePeriod, &w.incidenceAngle,
                    &w.frontGroundLevel, &w.offshoreGroundLevel})
        EXPECT_EQ((*v)[0], (*v)[1]);
    auto friction = [&](int r) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", ds->checkPoints.records[r].frictionCoefficient);
        return std::string(buf);
    };
    const std::pair<std::string, std::string> quoted[] = {
        {"「水の単位体積重量」", fixed3(ds->conditions.SeawaterUnitWeight)},
        {"「設計震度」", fixed3(ds->conditions.designSeismicCoefficients[0])},
        {ds->tideLevels.names[0] + "の「検討潮位」", fixed3(ds->tideLevels.levels[0])},
        {ds->tideLevels.names[1] + "の「検討潮位」", fixed3(ds->tideLevels.levels[1])},
        {"「波高H1/3(m)」", fixed3(w.significantWaveHeight[0])},
        {"「波高Hmax(m)」", fixed3(w.maximumWaveHeight[0])},
        {"「周期T(s)」", fixed3(w.wavePeriod[0])},
        {"「A位置標高(m)」", fixed3(w.offshoreGroundLevel[0])},
        {"「B位置標高(m)」", fixed3(w.frontGroundLevel[0])},
        {"「入射角β(度)」", fixed3(w.incidenceAngle[0])},
        {"「Ｃ位置（水深d）の標高(m)」", fixed3(w.depthDLevel)},
        {"「Ｄ位置（水深h'）の標高(m)」", fixed3(w.depthHPrimeLevel)},
        {"「ﾏｳﾝﾄﾞ前肩幅BM(m)」", fixed3(w.moundShoulderWidth)},
        {"「X=」", fixed3(w.seaBedSlope)},
        {"「ＤS1」", fixed3(g.embedment[0])},
        {"「ＤS2」", fixed3(g.embedment[1])},
        {"「γa」", fixed3(g.unitWeights[0][0])},
        {"「γa’」", fixed3(g.unitWeights[0][1])},
        {"「γb」", fixed3(g.unitWeights[1][0])},
        {"「γb’」", fixed3(g.unitWeights[1][1])},
        {"「γc」", fixed3(g.unitWeights[2][0])},
        {"「γc’」", fixed3(g.unitWeights[2][1])},
        {"「β」", fixed3(g.bearing.shapeFactor)},
        {"「φ」", fixed3(g.bearing.frictionAngle)},
        {"「水上」", fixed3(k.unitWeights[0])},
        {"「水中」", fixed3(k.unitWeights[1])},
        {"「Ｘ」", fixed3(k.placementX)},
        {"「Ｙ」", fixed3(k.placementY)},
        {"上部工、「摩擦係数μ」", friction(0)},
        {"ケーソンと上部工、「摩擦係数μ」", friction(1)},
    };
    for (const auto& [caption, value] : quoted)
        EXPECT_NE(text.find(caption + value), std::string::npos) << caption + value;
    // The sandy section's factors come from φ by the port standard's formula (Nγ 15.67 and
    // Nq 18.40 at 30 degrees, the values worked for the formula), nothing entered.
    EXPECT_EQ(g.groundKind, 1);
    EXPECT_EQ(g.bearing.factorSource, 1);
    EXPECT_EQ(g.bearing.frictionAngle, 30);
    EXPECT_NE(text.find("例題は「計算値（港湾）」で、φ30.000からNγ15.67、Nq18.40です。"), std::string::npos);
}

// A name with an underscore is set in the code font, whose underscore does not vanish at a
// screen's sizes as the text font's does: every word of the guide's source that holds one
// stands inside <code>, and the PDF carries that font.
TEST(OperationGuide, SetsNamesWithUnderscoresInTheCodeFont) {
    std::string html = readAll(fs::path(KZ_SOURCE_DIR) / "design" / "companions" / "operation_guide.html");
    ASSERT_FALSE(html.empty());
    html = std::regex_replace(html, std::regex("<code>[^<]*</code>"), "");
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    EXPECT_EQ(html.find('_'), std::string::npos)
        << html.substr(html.find('_') - std::min<std::size_t>(html.find('_'), 40), 80);
    EXPECT_NE(popplerOutput("pdffonts").find("DejaVuSansMono"), std::string::npos);
}

}  // namespace
