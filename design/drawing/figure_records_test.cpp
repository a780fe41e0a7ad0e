/*
 * Checks the figure record writers by the bytes they leave on disk. A helper opens a text writer
 * on a temporary file, passes it to a callback, closes it and returns the raw content, so line
 * ends and encoding are seen as stored. One test runs a table of calls against the expected
 * records; the other expects an empty file from the calls that have nothing to draw.
 */
#include "design/drawing/figure_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;

// Runs the writers on a fresh figure file and returns its raw bytes.
template <typename F>
std::string written(F&& write)
{
    // The process id keeps test programs that run at the same time apart. Calls within one process
    // share the path, which works because each call removes the file before it returns.
    const fs::path path = fs::temp_directory_path() / ("kz_figure_records_" + std::to_string(::getpid()) + ".PZK");
    {
        platform::TextWriter file(path);
        EXPECT_TRUE(file.isOpen());
        write(file);
        // The file is closed before it is read back, so that text still held by the writer cannot
        // be missing from the bytes compared.
        EXPECT_TRUE(file.close());
    }
    // The fallback differs from an empty string, so a test that expects "" fails when the file
    // could not be read.
    const std::string bytes = platform::readFileBytes(path).value_or("<missing>");
    fs::remove(path);
    return bytes;
}

TEST(FigureRecords, FieldWidthsOfEveryRecord)
{
    struct Case {
        const char* what;
        std::string expected;
        std::function<void(platform::TextWriter&)> write;
    };
    const std::vector<Case> cases = {
        {"line of the worked example", "L  100 2990 4100 2990 0 2\r\n",
         [](platform::TextWriter& f) { figLine(f, 100, 2990, 4100, 2990, 0, 2); }},
        {"line one unit long", "L    0    0    1    0 1 2\r\n",
         [](platform::TextWriter& f) { figLine(f, 0, 0, 1, 0, 1, 2); }},
        {"negative coordinate fills its field", "L-1234   10   20   30 0 2\r\n",
         [](platform::TextWriter& f) { figLine(f, -1234, 10, 20, 30, 0, 2); }},
        {"arrow", "Y   10   20  110   20  30  18   2\r\n",
         [](platform::TextWriter& f) { figArrow(f, 10, 20, 110, 20, 30, 18, 2); }},
        {"wide value touches the field before it", "Y   10   20  110   2012345  18   2\r\n",
         [](platform::TextWriter& f) { figArrow(f, 10, 20, 110, 20, 12345, 18, 2); }},
        {"angle mark, always written", "P    5    5    5    5    5    5   2\r\n",
         [](platform::TextWriter& f) { figAngleMark(f, 5, 5, 5, 5, 5, 5, 2); }},
        {"circle", "A  300  400  50 2\r\n", [](platform::TextWriter& f) { figCircle(f, 300, 400, 50, 2); }},
        {"negative radius", "A  300  400  -5 2\r\n", [](platform::TextWriter& f) { figCircle(f, 300, 400, -5, 2); }},
        {"text and its line", "K  100  200  60  60  90 2\r\n断面図\r\n",
         [](platform::TextWriter& f) { figText(f, 100, 200, 60, 60, 90, 2, "断面図"); }},
        {"text of blanks", "K    0    0  60  60   0 2\r\n   \r\n",
         [](platform::TextWriter& f) { figText(f, 0, 0, 60, 60, 0, 2, "   "); }},
    };
    for (const Case& c : cases) {
        std::string expected = c.expected;
        // The text line is CP932 on disk: compare the record part only, then the length.
        const std::string got = written(c.write);
        // The first line end closes the record, so +2 takes it into the comparison while the text
        // line of a "K" record stays out.
        const auto crlf = expected.find("\r\n");
        EXPECT_EQ(got.substr(0, crlf + 2), expected.substr(0, crlf + 2)) << c.what;
        // The three characters take 2 bytes each in CP932, hence 6, and the line end 2 more. The
        // size of the expected literal cannot serve here, since its encoding differs from the one
        // on disk.
        if (std::string(c.what) == "text and its line") EXPECT_EQ(got.size(), crlf + 2 + 6 + 2) << c.what;
        else EXPECT_EQ(got.size(), expected.size()) << c.what;
    }
}

TEST(FigureRecords, SkipRules)
{
    EXPECT_EQ(written([](platform::TextWriter& f) { figLine(f, 7, 8, 7, 8, 0, 2); }), "");
    EXPECT_EQ(written([](platform::TextWriter& f) { figArrow(f, 10, 10, 10, 10, 30, 18, 2); }), "");
    EXPECT_EQ(written([](platform::TextWriter& f) { figCircle(f, 10, 10, 0, 2); }), "");
    EXPECT_EQ(written([](platform::TextWriter& f) { figText(f, 10, 10, 60, 60, 0, 2, ""); }), "");
}

}  // namespace
}  // namespace design
