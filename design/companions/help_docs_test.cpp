// The operation guide as the help menu opens it (Kestrune6操作説明.pdf of the program folder):
// every step of a first design is in the PDF, in the order the program needs, down to the
// guide's last paragraph (a guide longer than a page runs on over further pages).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

// The PDF's text without blanks and line ends, so that a phrase broken over two lines is found.
std::string guideText() {
    const fs::path folder = fs::temp_directory_path() / ("kz_help_docs_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path text = folder / "guide.txt";
    const fs::path pdf = fs::path(KZ_PROGRAM_DIR) / "Kestrune6操作説明.pdf";
    std::string all;
    if (platform::runAndWait("/usr/bin/pdftotext", {pdf.string(), text.string()}, folder) == 0) {
        std::ifstream in(text);
        std::ostringstream s;
        s << in.rdbuf();
        for (char c : s.str())
            if (c != ' ' && c != '\n' && c != '\r' && c != '\f') all += c;
    }
    fs::remove_all(folder);
    return all;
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

}  // namespace
