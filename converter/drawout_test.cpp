// Whole conversions: job file, plot files of our own (one per record kind), the DXF read
// back group by group, and by ezdxf.
#include "converter/drawout.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "converter/dxf_test_support.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;
using converter::test::Entity;
using converter::test::ExpectedGroup;
using converter::test::Group;

namespace {

// The build must define KZ_TESTDATA_DIR. The fixtures are only read from here: copyFixture puts a
// copy into the test's own folder, and the converter works on that copy.
const fs::path kFixtures = fs::path(KZ_TESTDATA_DIR) / "converter";
// UTF-8 here, CP932 once writeJob has written it. The style names expected in the fixture table
// (group 7 "Gothic") hold for this face only; with another face the texts take Standard and the
// dimension texts Dim_txt.
const std::string kGothic = "ＭＳ ゴシック";

// A program folder of its own for each test.
class DrawoutTest : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time apart, and the counter keeps
    // the tests of one process apart. Removing the folder first matters when a failed run with the
    // same process id left its files behind: several tests count the files or check that a drawing
    // does not exist.
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("drawout_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // After a failure the folder stays, so that the job, the plot and the DXF can be looked
        // at.
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // Writes the job file: CP932 lines with CR LF; the last line without its line end when
    // `lastLineEnded` is false.
    void writeJob(const std::vector<std::string>& lines, bool lastLineEnded = true,
                  const std::string& name = "DXF_CONV.TMP") {
        // The lines are given in UTF-8 and stand for dx, dy, the font face and then pairs of plot
        // path and DXF path. The default file name is in upper case while the converter asks for
        // "dxf_conv.tmp", so nearly every test here also relies on the lookup that ignores case.
        std::string bytes;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            bytes += platform::utf8ToCp932(lines[k]);
            // The line end carries meaning for the converter: a plot path without one ends the
            // job, while the DXF path that closes a pair may lack it. {"a", "b"} with
            // `lastLineEnded` false becomes "a\r\nb".
            if (k + 1 < lines.size() || lastLineEnded) bytes += "\r\n";
        }
        writeFile(dir_ / name, bytes);
    }
    static void writeFile(const fs::path& p, const std::string& bytes) {
        // Binary mode keeps CR LF and CP932 bytes as given, and an existing file is replaced. The
        // stream closes when the function returns, so the content is on disk before run() reads
        // it.
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    static std::string plotBytes(const std::vector<std::string>& lines) {
        std::string bytes;
        // Every line gets its CR LF, the last one as well; an empty list gives an empty file,
        // which the test of refused plot files uses as a case.
        for (const std::string& l : lines) bytes += platform::utf8ToCp932(l) + "\r\n";
        return bytes;
    }
    void copyFixture(const std::string& name, const std::string& as) {
        // Overwriting is needed because the tests that loop over cases copy to the same name again
        // and again; without it the second copy would throw.
        fs::copy_file(kFixtures / name, dir_ / as, fs::copy_options::overwrite_existing);
    }
    // Runs the converter inside the test process, so its boxes land in `notifier_` and no window
    // opens. The result is the plain return value: a failure is -1 here but 255 when the converter
    // runs as a program.
    int run() { return converter::convertPlotFiles(dir_, notifier_); }
    std::vector<Group> groupsOf(const std::string& dxf) {
        bool endsOk = false;
        // The parser reports through `endsOk` whether the line ends were right. A wrong one fails
        // the test but still returns the groups, so the checks that follow can say more about what
        // went wrong.
        std::vector<Group> g = converter::test::parseGroups(converter::test::readBytes(dir_ / dxf), &endsOk);
        EXPECT_TRUE(endsOk) << dxf << ": every line must end with CR LF";
        return g;
    }

    fs::path dir_;
    // The boxes pile up over several runs of one test, so a test that counts them per run has to
    // clear `shown` before the next run.
    platform::RecordingNotifier notifier_;
};

// The frame a plot file needs before its drawing records, in the order the converter insists on:
// scale, extent, sheet size. Here the scale is 100 and the sheet 420 by 297, which makes a drawing
// of 42000 by 29700.
const std::vector<std::string> kHeader = {"SC100,0,0", "EM0,0,420,297", "SZ420,297"};

// DXF handles are hexadecimal text: "6C" is 108. Text that does not start with a hexadecimal
// number, the empty one included, makes std::stoll throw, which ends the test as failed.
long long hexValue(const std::string& s) { return std::stoll(s, nullptr, 16); }

// Handles of the file (codes 5 and 105 outside HEADER): all distinct, the largest one right
// below $HANDSEED.
void checkHandles(const std::vector<Group>& groups, const std::string& what) {
    // Handles are compared as numbers, so that the largest one can be found and two spellings of
    // the same value would count as a duplicate.
    std::set<long long> seen;
    bool inHeader = false;
    long long largest = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        // A section's name is the group 2 right after "0 SECTION". The flag changes only there, so
        // it stays set through the whole HEADER section and is cleared by the name of the next
        // one.
        if (g.code == 2 && i > 0 && groups[i - 1].value == "SECTION") inHeader = g.value == "HEADER";
        // Inside HEADER, code 5 is the value of $HANDSEED and no handle of an object. Counted as
        // one, it would be the largest itself and the last check could not hold.
        if (inHeader || (g.code != 5 && g.code != 105)) continue;
        const long long h = hexValue(g.value);
        // insert() reports false in `second` when the value was already in the set, which is how a
        // handle given out twice shows.
        EXPECT_TRUE(seen.insert(h).second) << what << ": handle " << g.value << " twice";
        largest = std::max(largest, h);
    }
    // The seed is the next free handle. For lines.plt the last one used is 63, so the seed has to
    // be 64; a lower seed would let a later editor give out a handle that is taken, and a higher
    // one means the count went wrong.
    EXPECT_EQ(hexValue(converter::test::headerValue(groups, "$HANDSEED", 5)), largest + 1) << what;
}

// ---------------------------------------------------------------------------------------
// One plot file per record kind: the entities of ENTITIES and of the dimension blocks, in
// file order, against values worked out by hand (scale 100, no offsets).

struct ExpectedEntity {
    // Where the entity stands: "ENTITIES" or the name of a dimension's block such as "*D1".
    std::string container;
    std::string type;
    // Groups that have to appear in this order, with others allowed in between: the LINE of
    // lines.plt is listed from its group 8 on although a handle comes first. Repeated codes such
    // as the 10 and 20 of a hatch boundary are therefore told apart by their position.
    std::vector<ExpectedGroup> groups;
    // Codes the entity must not carry at all. `groups` alone cannot show this, since it passes
    // over groups that are not listed.
    std::vector<int> absent = {};
};

// One plot file with all that is expected of its drawing. The entity list has to be complete,
// because the test compares the counts before it compares the entities.
struct FixtureCase {
    const char* file;
    // H2 is the number of line-type records, layers and dimensions together. One layer gives 1 +
    // 98 = 99 = 0x63; a dimension added gives 2 + 98 = 0x64; four line types and three layers give
    // 7 + 98 = 105 = 0x69. It is the BLOCK handle of the first dimension if there is one,
    // otherwise the handle of the first entity.
    long long firstHandle;   // H2 + 98
    std::vector<ExpectedEntity> entities;
};

// Containers by a short name, to keep the rows of the table readable.
const char* E = "ENTITIES";
// The block of the first dimension in a drawing. The dimension fixtures below have one dimension
// each, so no further block name is needed.
const char* D1 = "*D1";

// Blocks come before ENTITIES in a DXF file, so the rows of "*D1" stand ahead of the DIMENSION
// that refers to them. Handles run on without a gap, which gives the DIMENSION its number: in
// linear.plt the block is 64, its text, three lines and two arrowheads are 65 to 6A, the block's
// end is 6B and the DIMENSION 6C. An entity added to a block therefore moves the expected group 5
// as well.
std::vector<FixtureCase> fixtureCases() {
    // How some of the numbers come about. A triangle mark of radius 100 round (2000, 2000) has its
    // lower corners at 2000 ± 100 cos 30° = 1913.397460 and 2086.602540. A dimension text is
    // centred with half its height per character: "12.50" at height 2.5 is 6.25 wide, so it starts
    // at 50 - 3.125 = 46.875. An angular dimension's arc is shortened by the arrow's chord, 2
    // asin(1.5 / 20) = 8.602445°, at both ends, and each arrow is turned by half of that. An
    // arrowhead with no rotation has no group 50.
    return {
        {"lines.plt", 0x63,
         {{E, "LINE",
           {{8, "0"}, {10, "100.000000"}, {20, "200.000000"}, {30, "0.0"}, {11, "300.000000"},
            {21, "400.000000"}, {31, "0.0"}},
           {6, 62, 370}}}},
        {"tables.plt", 0x69,   // n = 4, L = 3: H2 = 7
         {{E, "LINE",
           {{8, "ブロック形状"}, {6, "DOT10-10"}, {62, "5"}, {370, "13"}, {10, "0.000000"},
            {11, "100.000000"}}},
          {E, "LINE", {{8, "0"}, {6, "CONTINUOUS"}}, {62, 370}},
          {E, "LINE", {{8, "L2"}, {6, "CONTINUOUS"}}},
          {E, "LINE", {{8, "0"}, {6, "CONTINUOUS"}}},
          {E, "LINE", {{8, "L2"}}, {6, 62, 370}}}},
        {"scale_last.plt", 0x63,
         {{E, "LINE", {{10, "50.000000"}, {20, "100.000000"}, {11, "150.000000"}, {21, "200.000000"}}}}},
        {"polyline.plt", 0x63,
         {{E, "POLYLINE", {{100, "AcDb2dPolyline"}, {70, "1"}}, {66}},
          {E, "VERTEX", {{100, "AcDbVertex"}, {100, "AcDb2dVertex"}, {10, "0.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "100.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "100.000000"}, {20, "100.000000"}}},
          {E, "SEQEND", {}},
          {E, "HATCH",
           {{100, "AcDbHatch"}, {2, "SOLID"}, {70, "1"}, {71, "1"}, {91, "1"}, {92, "2"}, {72, "0"},
            {73, "1"}, {93, "3"}, {10, "0.000000"}, {20, "0.000000"}, {10, "100.000000"},
            {20, "0.000000"}, {10, "100.000000"}, {20, "100.000000"}, {97, "0"}, {75, "0"},
            {76, "1"}, {98, "1"}, {10, "0.0"}, {20, "0.0"}}},
          {E, "POLYLINE", {{70, "1"}}},
          {E, "VERTEX", {{10, "200.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "300.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "300.000000"}, {20, "100.000000"}}},
          {E, "SEQEND", {}},
          {E, "POLYLINE", {}, {70}},
          {E, "VERTEX", {{10, "400.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "500.000000"}, {20, "100.000000"}}},
          {E, "SEQEND", {}}}},
        {"text.plt", 0x63,
         {{E, "TEXT",
           {{100, "AcDbText"}, {10, "1000.000000"}, {20, "500.000000"}, {30, "0.0"}, {40, "200.000000"},
            {1, "ABC"}, {50, "0.000000"}, {7, "Gothic"}, {72, "5"}, {11, "1340.000000"},
            {21, "500.000000"}, {31, "0.0"}, {100, "AcDbText"}}},
          {E, "TEXT", {{10, "0.000000"}, {20, "0.000000"}, {40, "200.000000"}, {1, "X"}, {11, "100.000000"}, {21, "0.000000"}}},
          {E, "TEXT", {{10, "100.000000"}, {20, "100.000000"}, {40, "100.000000"}, {1, "2"}, {11, "150.000000"}, {21, "100.000000"}}},
          {E, "TEXT", {{10, "0.000000"}, {20, "0.000000"}, {1, "X"}, {50, "90.000000"}, {11, "0.000000"}, {21, "100.000000"}}},
          {E, "TEXT", {{10, "-100.000000"}, {20, "100.000000"}, {40, "100.000000"}, {1, "2"}, {11, "-100.000000"}, {21, "150.000000"}}},
          {E, "TEXT", {{1, "漢字"}, {11, "400.000000"}, {21, "0.000000"}}},
          {E, "TEXT", {{1, "a,b"}, {11, "300.000000"}}},
          {E, "TEXT", {{1, "Y"}, {11, "100.000000"}}},
          {E, "TEXT", {{10, "100.000000"}, {20, "0.000000"}, {40, "100.000000"}, {1, "Z"}, {11, "150.000000"}, {21, "0.000000"}}}}},
        {"marks.plt", 0x63,
         {{E, "POLYLINE", {{70, "1"}}},
          {E, "VERTEX", {{10, "4500.000000"}, {20, "4500.000000"}}},
          {E, "VERTEX", {{10, "4500.000000"}, {20, "5500.000000"}}},
          {E, "VERTEX", {{10, "5500.000000"}, {20, "5500.000000"}}},
          {E, "VERTEX", {{10, "5500.000000"}, {20, "4500.000000"}}},
          {E, "SEQEND", {}},
          {E, "LINE", {{10, "4500.000000"}, {20, "4500.000000"}, {11, "5500.000000"}, {21, "5500.000000"}}},
          {E, "LINE", {{10, "4500.000000"}, {20, "5500.000000"}, {11, "5500.000000"}, {21, "4500.000000"}}},
          {E, "CIRCLE", {{100, "AcDbCircle"}, {10, "1000.000000"}, {20, "1000.000000"}, {40, "100.000000"}}},
          {E, "CIRCLE", {{10, "1000.000000"}, {20, "1000.000000"}, {40, "0.100000"}}},
          {E, "POLYLINE", {{70, "1"}}},
          {E, "VERTEX", {{10, "1913.397460"}, {20, "1950.000000"}}},
          {E, "VERTEX", {{10, "2000.000000"}, {20, "2100.000000"}}},
          {E, "VERTEX", {{10, "2086.602540"}, {20, "1950.000000"}}},
          {E, "SEQEND", {}},
          {E, "LINE", {{10, "1950.000000"}, {20, "2000.000000"}, {11, "2050.000000"}, {21, "2000.000000"}}},
          {E, "LINE", {{10, "2000.000000"}, {20, "2050.000000"}, {11, "2000.000000"}, {21, "1950.000000"}}}}},
        {"ellipse.plt", 0x63,
         {{E, "ELLIPSE",
           {{100, "AcDbEllipse"}, {10, "5000.000000"}, {20, "5000.000000"}, {11, "2000.000000"},
            {21, "0.000000"}, {230, "1.0"}, {40, "0.500000"}, {41, "0.000000"}, {42, "6.283185"}}},
          {E, "HATCH",
           {{92, "0"}, {93, "1"}, {72, "3"}, {10, "5000.000000"}, {20, "5000.000000"}, {11, "2000.000000"},
            {21, "0.000000"}, {40, "0.500000"}, {50, "0.000000"}, {51, "360.000000"}, {73, "1"}}},
          {E, "ELLIPSE", {{11, "0.000000"}, {21, "2000.000000"}, {41, "0.000000"}, {42, "3.141593"}}}}},
        {"arcs.plt", 0x63,
         {{E, "ARC",
           {{100, "AcDbCircle"}, {10, "0.000000"}, {20, "0.000000"}, {40, "10.000000"}, {100, "AcDbArc"},
            {50, "0.000000"}, {51, "90.000000"}}},
          {E, "ARC", {{50, "90.000000"}, {51, "360.000000"}}},
          {E, "CIRCLE", {{10, "0.000000"}, {20, "0.000000"}, {40, "10.000000"}}},
          {E, "HATCH", {{72, "2"}, {10, "0.000000"}, {20, "0.000000"}, {40, "10.000000"}, {50, "0.0"}, {51, "360.0"}, {73, "1"}}},
          {E, "ARC", {{40, "5.000025"}, {50, "0.000000"}, {51, "90.000000"}}}}},
        {"arrows.plt", 0x63,
         {{E, "LINE", {{10, "0.000000"}, {20, "0.000000"}, {11, "100.000000"}, {21, "0.000000"}}},
          {E, "POLYLINE", {}, {70}},
          {E, "VERTEX", {{10, "90.000000"}, {20, "-2.000000"}}},
          {E, "VERTEX", {{10, "100.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "90.000000"}, {20, "2.000000"}}},
          {E, "SEQEND", {}},
          {E, "POLYLINE", {}},
          {E, "VERTEX", {{10, "2.000000"}, {20, "10.000000"}}},
          {E, "VERTEX", {{10, "0.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "-2.000000"}, {20, "10.000000"}}},
          {E, "SEQEND", {}},
          {E, "LINE", {{10, "0.000000"}, {20, "0.000000"}, {11, "0.000000"}, {21, "100.000000"}}},
          {E, "POLYLINE", {}},
          {E, "VERTEX", {{10, "2.000000"}, {20, "90.000000"}}},
          {E, "VERTEX", {{10, "0.000000"}, {20, "100.000000"}}},
          {E, "VERTEX", {{10, "-2.000000"}, {20, "90.000000"}}},
          {E, "SEQEND", {}},
          {E, "POLYLINE", {}},
          {E, "VERTEX", {{10, "90.000000"}, {20, "-2.000000"}}},
          {E, "VERTEX", {{10, "100.000000"}, {20, "0.000000"}}},
          {E, "VERTEX", {{10, "90.000000"}, {20, "2.000000"}}},
          {E, "SEQEND", {}}}},
        {"linear.plt", 0x64,
         {{D1, "TEXT",
           {{10, "46.875000"}, {20, "60.000000"}, {40, "2.500000"}, {1, "12.50"}, {50, "0.000000"},
            {7, "Gothic"}, {72, "1"}, {11, "50.000000"}, {21, "60.000000"}}},
          {D1, "LINE", {{10, "0.000000"}, {20, "1.000000"}, {11, "0.000000"}, {21, "52.000000"}}},
          {D1, "LINE", {{10, "100.000000"}, {20, "1.000000"}, {11, "100.000000"}, {21, "52.000000"}}},
          {D1, "LINE", {{10, "3.750000"}, {20, "50.000000"}, {11, "96.250000"}, {21, "50.000000"}}},
          {D1, "INSERT",
           {{100, "AcDbBlockReference"}, {2, "_CLOSED"}, {10, "0.000000"}, {20, "50.000000"},
            {41, "3.750000"}, {42, "3.750000"}, {43, "3.750000"}, {50, "180.000000"}}},
          {D1, "INSERT", {{2, "_CLOSED"}, {10, "100.000000"}, {20, "50.000000"}, {41, "3.750000"}}, {50}},
          {E, "DIMENSION",
           {{5, "6C"}, {100, "AcDbDimension"}, {2, "*D1"}, {10, "100.000000"}, {20, "50.000000"},
            {11, "50.000000"}, {21, "61.250000"}, {70, "160"}, {1, "12.50"}, {71, "5"},
            {53, "0.000000"}, {3, "DIM1"}, {100, "AcDbAlignedDimension"}, {13, "0.000000"},
            {23, "0.000000"}, {14, "100.000000"}, {24, "0.000000"}, {100, "AcDbRotatedDimension"},
            {1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}, {1070, "343"}, {1005, "2E"},
            {1070, "344"}, {1005, "2E"}, {1070, "41"}, {1040, "3.750000"}, {1070, "44"},
            {1040, "2.000000"}, {1070, "42"}, {1040, "1.000000"}, {1070, "140"}, {1040, "2.500000"},
            {1002, "}"}},
           {50}}}},
        {"angular.plt", 0x64,
         {{D1, "TEXT", {{10, "3.750000"}, {20, "5.000000"}, {1, "90"}, {72, "1"}, {11, "5.000000"}, {21, "5.000000"}}},
          {D1, "ARC", {{10, "0.000000"}, {20, "0.000000"}, {40, "10.000000"}, {50, "8.602445"}, {51, "81.397555"}}},
          {D1, "INSERT", {{2, "_CLOSED"}, {10, "10.000000"}, {20, "0.000000"}, {41, "1.500000"}, {50, "274.301222"}}},
          {D1, "INSERT", {{2, "_CLOSED"}, {10, "0.000000"}, {20, "10.000000"}, {41, "1.500000"}, {50, "175.698778"}}},
          {E, "DIMENSION",
           {{5, "6A"}, {2, "*D1"}, {10, "7.071068"}, {20, "7.071068"}, {11, "5.000000"}, {21, "6.250000"},
            {70, "165"}, {71, "5"}, {3, "DIM1"}, {100, "AcDb3PointAngularDimension"}, {13, "10.000000"},
            {23, "0.000000"}, {14, "0.000000"}, {24, "10.000000"}, {15, "0.000000"}, {25, "0.000000"},
            {1070, "343"}, {1005, "2E"}, {1070, "344"}, {1005, "2E"}, {1070, "41"}, {1040, "1.500000"},
            {1070, "75"}, {1070, "1"}, {1070, "76"}, {1070, "1"}, {1070, "44"}, {1040, "0.000000"},
            {1070, "42"}, {1040, "0.000000"}, {1070, "140"}, {1040, "2.500000"}, {1070, "275"},
            {1070, "1"}, {1070, "179"}, {1070, "5"}, {1002, "}"}},
           {1}}}},
        {"exploded.plt", 0x63,
         {{E, "TEXT", {{10, "3.125000"}, {20, "5.000000"}, {1, "ang"}, {7, "Gothic"}, {72, "5"}, {11, "6.875000"}, {21, "5.000000"}}},
          {E, "LINE", {{10, "5.000000"}, {20, "0.000000"}, {11, "10.000000"}, {21, "0.000000"}}},
          {E, "LINE", {{10, "0.000000"}, {20, "5.000000"}, {11, "0.000000"}, {21, "10.000000"}}},
          {E, "ARC", {{40, "10.000000"}, {50, "0.000000"}, {51, "90.000000"}}},
          {E, "INSERT", {{2, "_OBLIQUE"}, {10, "10.000000"}, {20, "0.000000"}, {41, "0.707107"}, {50, "270.000000"}}},
          {E, "INSERT", {{2, "_OBLIQUE"}, {10, "0.000000"}, {20, "10.000000"}, {41, "0.707107"}, {50, "180.000000"}}}}},
        {"radial.plt", 0x64,
         {{D1, "TEXT", {{10, "13.125000"}, {20, "2.000000"}, {1, "R10"}, {72, "1"}, {11, "15.000000"}, {21, "2.000000"}}},
          {D1, "LINE", {{10, "0.000000"}, {20, "0.000000"}, {11, "8.500000"}, {21, "0.000000"}}},
          {D1, "LINE", {{10, "20.000000"}, {20, "0.000000"}, {11, "25.000000"}, {21, "0.000000"}}},
          {D1, "INSERT", {{2, "_CLOSED"}, {10, "10.000000"}, {20, "0.000000"}, {41, "1.500000"}}, {50}},
          {E, "DIMENSION",
           {{5, "6A"}, {2, "*D1"}, {10, "0.000000"}, {20, "0.000000"}, {11, "15.000000"}, {21, "3.250000"},
            {70, "164"}, {1, "R10"}, {71, "5"}, {3, "DIM1"}, {100, "AcDbRadialDimension"},
            {15, "10.000000"}, {25, "0.000000"}, {40, "0.0"}, {1070, "344"}, {1005, "2E"}, {1070, "41"},
            {1040, "1.500000"}, {1070, "140"}, {1040, "2.500000"}, {1070, "172"}, {1070, "0"},
            {1002, "}"}}}}},
        {"leader.plt", 0x63,
         {{E, "TEXT", {{10, "47.500000"}, {20, "50.000000"}, {1, "note"}, {72, "5"}, {11, "52.500000"}, {21, "50.000000"}}},
          {E, "LEADER",
           {{100, "AcDbLeader"}, {3, "DIM1"}, {71, "1"}, {73, "3"}, {74, "1"}, {75, "0"}, {76, "3"},
            {10, "0.000000"}, {20, "0.000000"}, {10, "10.000000"}, {20, "0.000000"}, {10, "20.000000"},
            {20, "10.000000"}, {1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}, {1070, "341"},
            {1005, "2E"}, {1070, "41"}, {1040, "1.500000"}, {1002, "}"}}},
          {E, "LEADER", {{76, "2"}, {10, "20.000000"}, {20, "10.000000"}, {10, "30.000000"}, {20, "10.000000"}}}}},
    };
}

// Runs every fixture through the same steps: convert, compare the entities, compare the first
// handle and the handle seed, then have ezdxf read the drawing. SCOPED_TRACE adds the fixture's
// name to each failure message.
TEST_F(DrawoutTest, EachRecordKindBecomesItsEntities) {
    for (const FixtureCase& c : fixtureCases()) {
        SCOPED_TRACE(c.file);
        copyFixture(c.file, "in.plt");
        // The drawing of the fixture before would otherwise still be there, and a run that wrote
        // nothing would be judged by it.
        fs::remove(dir_ / "out.dxf");
        writeJob({"0.000000", "0.000000", kGothic, "in.plt", "out.dxf"});
        ASSERT_EQ(run(), 0);
        // A run that returns 0 may still have skipped its plot file with a box, so the return
        // value alone does not show a conversion.
        EXPECT_TRUE(notifier_.shown.empty());
        const std::vector<Group> groups = groupsOf("out.dxf");
        std::vector<Entity> all = converter::test::parseEntities(groups);
        // Other blocks, such as those of the arrowheads, are left out here; the frame test looks
        // at them. rfind with position 0 is a test for the prefix "*D".
        std::vector<Entity> got;
        for (const Entity& e : all)
            if (e.container == "ENTITIES" || e.container.rfind("*D", 0) == 0) got.push_back(e);
        // This has to end the test: the loop below reads c.entities at the same index as `got`,
        // and with unequal counts it would run past the end.
        ASSERT_EQ(got.size(), c.entities.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            SCOPED_TRACE("entity " + std::to_string(k));
            EXPECT_EQ(got[k].container, c.entities[k].container);
            EXPECT_EQ(got[k].type, c.entities[k].type);
            // matchInOrder returns an empty text when everything matches, otherwise a text that
            // the failure message then shows.
            EXPECT_EQ(converter::test::matchInOrder(got[k], c.entities[k].groups), "");
            for (int code : c.entities[k].absent) EXPECT_FALSE(got[k].has(code)) << "group " << code;
        }
        // The first handle of the drawing records, and the handle seed right above the last.
        long long first = -1;
        // Goes through the file from the top and stops at the first hit, so a dimension block in
        // BLOCKS wins over the entities that come later.
        for (std::size_t i = 0; i + 1 < groups.size() && first < 0; ++i) {
            // In a BLOCK the handle is the next group and the name stands five groups after the
            // "BLOCK" itself. The name is what separates a dimension's block from the blocks every
            // drawing has; the test of i + 5 keeps the look ahead inside the list.
            const bool dimBlock = groups[i].value == "BLOCK" && groups[i + 1].code == 5 &&
                                  i + 5 < groups.size() && groups[i + 5].value.rfind("*D", 0) == 0;
            if (dimBlock) first = hexValue(groups[i + 1].value);
            if (groups[i].code == 2 && groups[i].value == "ENTITIES" && first < 0)
                for (std::size_t k = i + 1; k < groups.size(); ++k)
                    if (groups[k].code == 5) {
                        // Reached only in a drawing without dimension blocks: the first handle
                        // after the name of the ENTITIES section belongs to the first entity.
                        first = hexValue(groups[k].value);
                        break;
                    }
        }
        EXPECT_EQ(first, c.firstHandle);
        checkHandles(groups, c.file);

        // ezdxf reads it back, audits it, and finds the plot's entities and coordinates.
        const int rc = platform::runAndWait(
            "/usr/bin/python3",
            {(fs::path(KZ_SOURCE_DIR) / "converter" / "dxf_readback_check.py").string(),
             (dir_ / "in.plt").string(), (dir_ / "out.dxf").string()},
            dir_);
        // The script gets the plot as well as the DXF and answers with its exit code. As a reader
        // of its own it can notice a mistake that the writer and the test's parser have in common.
        EXPECT_EQ(rc, 0) << "ezdxf read-back of " << c.file;
    }
}

// ---------------------------------------------------------------------------------------
// The document frame.

TEST_F(DrawoutTest, FrameWithoutTablesOrDimensions) {
    copyFixture("lines.plt", "in.plt");
    writeJob({"0.000000", "0.000000", kGothic, "in.plt", "out.dxf"});
    ASSERT_EQ(run(), 0);
    // The raw bytes are needed for the layout of the lines: the column widths and line ends asked
    // for below are no longer visible in parsed groups.
    const std::string bytes = converter::test::readBytes(dir_ / "out.dxf");
    // Group codes right-aligned in three characters, lines ended by CR LF.
    EXPECT_EQ(bytes.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n  9\r\n", 0), 0u);
    // Whole numbers are padded too: the value of a code 70 is right-aligned in six characters,
    // that of a code 90 further down in nine ("    32768").
    EXPECT_NE(bytes.find("  9\r\n$ACADMAINTVER\r\n 70\r\n     6\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  9\r\n$CECOLOR\r\n 62\r\n   256\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  9\r\n$CELWEIGHT\r\n370\r\n     0\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("  0\r\nCLASS\r\n  1\r\nLWPOLYLINE\r\n  2\r\nAcDbPolyline\r\n  3\r\nAutoCAD 2000\r\n"
                         " 90\r\n    32768\r\n280\r\n     0\r\n281\r\n     1\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"), std::string::npos);
    // "EOF" with its line end is 5 bytes, so a distance of 5 from the end of the file means that
    // nothing follows it.
    EXPECT_EQ(bytes.size() - bytes.rfind("EOF\r\n"), 5u);

    const std::vector<Group> g = groupsOf("out.dxf");
    using converter::test::headerValue;
    // The extents are in drawing units, the limits in sheet units: 420 × 100 = 42000 and 297 × 100
    // = 29700 for $EXTMAX, but 420 and 297 for $LIMMAX. $LTSCALE is the plot's scale itself.
    EXPECT_EQ(headerValue(g, "$EXTMIN", 10), "0.000000");
    EXPECT_EQ(headerValue(g, "$EXTMIN", 20), "0.000000");
    EXPECT_EQ(headerValue(g, "$EXTMAX", 10), "42000.000000");
    EXPECT_EQ(headerValue(g, "$EXTMAX", 20), "29700.000000");
    EXPECT_EQ(headerValue(g, "$LIMMAX", 10), "420.000000");
    EXPECT_EQ(headerValue(g, "$LIMMAX", 20), "297.000000");
    EXPECT_EQ(headerValue(g, "$LTSCALE", 40), "100.000000");
    EXPECT_EQ(headerValue(g, "$DWGCODEPAGE", 3), "DOS932");
    EXPECT_EQ(headerValue(g, "$PEXTMIN", 10), "1.000000E+20");
    EXPECT_EQ(headerValue(g, "$TDINDWG", 40), "0.0000000000");
    EXPECT_EQ(headerValue(g, "$PSVPSCALE", 40), "0.0");
    // n = 0, L = 1, D = 0: H = H2 = 1; one line takes handle 0x63, the seed is 0x64.
    EXPECT_EQ(headerValue(g, "$HANDSEED", 5), "64");

    // The text of the whole file, group by group, for the table order checks.
    std::string seq;
    // Each group becomes "code value|", so one search text can cover several groups and proves
    // that they follow each other directly and in that order. A group added to a table record
    // breaks the texts that span its place.
    for (const Group& x : g) seq += std::to_string(x.code) + " " + x.value + "|";
    auto has = [&](const std::string& s) { return seq.find(s) != std::string::npos; };
    EXPECT_TRUE(has("0 VPORT|5 14|100 AcDbSymbolTableRecord|100 AcDbViewportTableRecord|2 *ACTIVE|"
                    "70 0|10 0.0|20 0.0|11 1.0|21 1.0|12 21000.000000|22 14850.000000|"));
    // The view shows the whole sheet: the centre is half the extent, 21000 and 14850, the height
    // is 29700, and the ratio of width to height is 42000 / 29700 = 1.414141.
    EXPECT_TRUE(has("|40 29700.000000|41 1.414141|42 50.0|"));
    // A plot without line-type records still gets three line types. They hold the handles 10 to
    // 12, so layer "0" below comes at 13.
    EXPECT_TRUE(has("0 TABLE|2 LTYPE|5 4|100 AcDbSymbolTable|70 3|0 LTYPE|5 10|"));
    EXPECT_TRUE(has("2 CONTINUOUS|70 0|3 実線|72 65|73 0|40 0.0|0 ENDTAB|0 TABLE|2 LAYER|5 2|"
                    "100 AcDbSymbolTable|70 1|0 LAYER|5 13|100 AcDbSymbolTableRecord|"
                    "100 AcDbLayerTableRecord|2 0|70 0|62 7|6 CONTINUOUS|290 1|370 0|390 1E|"
                    "0 ENDTAB|0 TABLE|2 STYLE|5 3|"));
    EXPECT_TRUE(has("0 STYLE|5 16|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|2 Standard|"));
    // The Gothic style has the fixed handle 22 in this drawing, and it is the one that DIM1 has to
    // name in group 340 further down.
    EXPECT_TRUE(has("0 STYLE|5 22|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|2 Gothic|"
                    "70 0|40 0.0|41 1.0|50 0.0|71 0|42 0.0|3 MS Gothic.ttf|4 |1001 ACAD|"
                    "1000 MS Gothic|1071 32817|"));
    // Dim_txt sits at H2 + 0x61, here 1 + 0x61 = 0x62, right before the first drawing record at
    // 63. Its width factor 0.55 is seen again on the dimension texts when another font face is
    // chosen.
    EXPECT_TRUE(has("0 STYLE|5 62|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|2 Dim_txt|"
                    "70 0|40 0.0|41 0.55|"));
    // DIM1 takes the Gothic style for the font face "ＭＳ ゴシック".
    EXPECT_TRUE(has("2 DIM1|70 0|3 |4 |40 1.0|41 0.18|"));
    // Group 340 is the dimension style's link to its text style, so 22 means Gothic. With another
    // face the same place holds the handle of Dim_txt.
    EXPECT_TRUE(has("289 3|340 22|341 0|342 0|343 0|344 0|371 -2|372 -2|0 ENDTAB"));
    EXPECT_TRUE(has("0 TABLE|2 BLOCK_RECORD|5 1|100 AcDbSymbolTable|70 11|0 BLOCK_RECORD|5 A|"));
    // With no dimension in the plot, _CLOSED is the last block record and no record of a "*D"
    // block follows it.
    EXPECT_TRUE(has("2 _CLOSED|340 0|0 ENDTAB|0 ENDSEC|0 SECTION|2 BLOCKS|0 BLOCK|5 C|"));
    // ENTITIES opens right after the last arrowhead block (_CLOSED, ENDBLK H2 + 0x60).
    EXPECT_TRUE(has("0 ENDBLK|5 61|100 AcDbEntity|8 0|100 AcDbBlockEnd|0 ENDSEC|0 SECTION|2 ENTITIES|"
                    "0 LINE|5 63|"));
    EXPECT_TRUE(has("0 LAYOUT|5 1F|102 {ACAD_REACTORS|330 1D|102 }|100 AcDbPlotSettings|"));
    checkHandles(g, "lines.plt");
}

TEST_F(DrawoutTest, LineTypeAndLayerTables) {
    copyFixture("tables.plt", "in.plt");
    writeJob({"0.000000", "0.000000", kGothic, "in.plt", "out.dxf"});
    ASSERT_EQ(run(), 0);
    const std::vector<Group> g = groupsOf("out.dxf");
    // The same flat text of all groups as in the frame test, so that neighbouring records can be
    // checked in one search.
    std::string seq;
    for (const Group& x : g) seq += std::to_string(x.code) + " " + x.value + "|";
    auto has = [&](const std::string& s) { return seq.find(s) != std::string::npos; };
    // Four line-type records, the second of an unknown kind: count 7, three records written,
    // handle 14 left free. n = 4, L = 3: H = 7.
    EXPECT_TRUE(has("2 LTYPE|5 4|100 AcDbSymbolTable|70 7|"));
    // The total in group 40 is the sum of the dash and gap lengths without their signs: 1 + 1 = 2
    // here, 10 + 1 + 1 + 1 = 13 for the next one. Group 73 is the number of those lengths. The
    // handle after 13 is 15, because the unknown record in between has used up 14.
    EXPECT_TRUE(has("0 LTYPE|5 13|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|2 DOT10-10|"
                    "70 0|3 点線|72 65|73 2|40 2.000000|49 1.000000|74 0|49 -1.000000|74 0|"
                    "0 LTYPE|5 15|"));
    EXPECT_TRUE(has("2 CENTER100-10|70 0|3 一点鎖線|72 65|73 4|40 13.000000|49 10.000000|74 0|"
                    "49 -1.000000|74 0|49 1.000000|74 0|49 -1.000000|74 0|0 LTYPE|5 16|"));
    EXPECT_TRUE(has("2 PHANTOM100-10|70 0|3 二点鎖線|72 65|73 6|40 15.000000|"));
    // The search text starts with "|", so only a whole group 5 can match and not the tail of a
    // longer code.
    EXPECT_FALSE(has("|5 14|"));
    EXPECT_FALSE(has("BAD7"));
    // The three built-in line types take 10 to 12 and the four records 13 to 16, the unknown one
    // included, so the layers start at 17.
    EXPECT_TRUE(has("0 ENDTAB|0 TABLE|2 LAYER|5 2|100 AcDbSymbolTable|70 3|0 LAYER|5 17|"));
    // Group 390 moves with the number of table records: it is 1E with H = 1 in the frame test and
    // 24 with H = 7 here, six higher in both cases. Group 6 names the line type by the name its
    // record was given.
    EXPECT_TRUE(has("0 LAYER|5 18|100 AcDbSymbolTableRecord|100 AcDbLayerTableRecord|2 ブロック形状|"
                    "70 0|62 7|6 DOT10-10|290 1|370 25|390 24|"));
    EXPECT_TRUE(has("0 LAYER|5 19|100 AcDbSymbolTableRecord|100 AcDbLayerTableRecord|2 L2|70 0|62 3|"
                    "6 CONTINUOUS|290 1|370 18|390 24|0 ENDTAB|0 TABLE|2 STYLE|"));
    // The layer name is written with its CP932 bytes.
    const std::string bytes = converter::test::readBytes(dir_ / "out.dxf");
    // The groups above were compared as UTF-8 after parsing; only the raw bytes show which
    // encoding is in the file.
    EXPECT_NE(bytes.find("  2\r\n" + platform::utf8ToCp932("ブロック形状") + "\r\n"), std::string::npos);
}

TEST_F(DrawoutTest, OtherFontFaceUsesStandardAndDimensionTextStyles) {
    // Two plots in one job, one with a dimension and one with plain texts, because the face works
    // on the two kinds of text differently: Dim_txt for the first, Standard for the second.
    copyFixture("linear.plt", "a.plt");
    copyFixture("text.plt", "b.plt");
    writeJob({"0.000000", "0.000000", "ＭＳ 明朝", "a.plt", "a.dxf", "b.plt", "b.dxf"});
    ASSERT_EQ(run(), 0);
    const std::vector<Group> a = groupsOf("a.dxf");
    std::string seq;
    for (const Group& x : a) seq += std::to_string(x.code) + " " + x.value + "|";
    // n = 0, L = 1, D = 1: H2 = 2, Dim_txt at H2 + 0x61 = 0x63.
    EXPECT_NE(seq.find("289 3|340 63|341 0|"), std::string::npos);
    const std::vector<Entity> dimText =
        converter::test::entitiesIn(converter::test::parseEntities(a), "*D1");
    // Without an entity in the block, dimText[0] below would read past the end.
    ASSERT_FALSE(dimText.empty());
    // Dim_txt's width factor has to appear on the text itself as well, in group 41 between the
    // angle and the style name.
    EXPECT_EQ(converter::test::matchInOrder(dimText[0], {{1, "12.50"}, {50, "0.000000"}, {41, "0.55"}, {7, "Dim_txt"}, {72, "1"}}), "");
    const std::vector<Entity> texts =
        converter::test::entitiesIn(converter::test::parseEntities(groupsOf("b.dxf")), "ENTITIES");
    // Needed so that the loop below cannot pass by checking nothing.
    ASSERT_FALSE(texts.empty());
    for (const Entity& t : texts) EXPECT_EQ(t.get(7), "Standard");
}

TEST_F(DrawoutTest, LargeFilledPolygonGetsOneHatchOfAllItsVertices) {
    // The polygon is far larger than any fixture's, so a fixed limit on the number of vertices, or
    // a hatch split into parts, would show.
    std::vector<std::string> lines = kHeader;
    const int n = 2500;
    // The points fill a grid of 50 by 50: k = 0 is (0, 0), k = 51 is (1, 1) and k = 2499 is (49,
    // 49). The eighth field marks the place in the chain: 0 for the first record, 1 for those in
    // between, 2 for the last.
    for (int k = 0; k < n; ++k)
        lines.push_back("LL0,0,-1,-1,-1," + std::to_string(k % 50) + "," + std::to_string(k / 50) + "," +
                        std::to_string(k == 0 ? 0 : (k == n - 1 ? 2 : 1)) + ",1,1");
    writeFile(dir_ / "big.plt", plotBytes(lines));
    writeJob({"0.000000", "0.000000", kGothic, "big.plt", "big.dxf"});
    ASSERT_EQ(run(), 0);
    const std::vector<Group> g = groupsOf("big.dxf");
    const std::vector<Entity> e = converter::test::entitiesIn(converter::test::parseEntities(g), "ENTITIES");
    // One POLYLINE, 2500 VERTEX, one SEQEND and one HATCH make 2503. The polyline is e[0] and the
    // vertices e[1] to e[2500], hence SEQEND at n + 1 and the hatch at n + 2.
    ASSERT_EQ(e.size(), static_cast<std::size_t>(1 + n + 1 + 1));
    EXPECT_EQ(e[n + 1].type, "SEQEND");
    EXPECT_EQ(e[n + 2].type, "HATCH");
    EXPECT_EQ(e[n + 2].get(93), "2500");
    int boundary = 0;
    // The comparison counts as 1 or 0, so this adds up the groups with code 10.
    for (const Group& x : e[n + 2].groups) boundary += x.code == 10;
    EXPECT_EQ(boundary, n + 2);   // the vertices, the elevation point and the seed point
    checkHandles(g, "big.plt");
}

// ---------------------------------------------------------------------------------------
// The job file.

TEST_F(DrawoutTest, JobWithItsThreeFirstLinesOnlyConvertsNothing) {
    // The pairs would start at the fourth line. There is none, so the run ends before it converts
    // anything, and that is a good end with code 0.
    writeJob({"0.000000", "0.000000", kGothic});
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(notifier_.shown.empty());
    // The one file is the job itself: neither a drawing nor a leftover of one has been made.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DrawoutTest, EngineJobWithoutLastLineEndIsConverted) {
    // The engine's job: a relative plot path, no line end after the DXF path; the file
    // names differ from the files on disk in case only.
    writeFile(dir_ / "寸法図.PLT", plotBytes({"SC100,0,0", "EM0,0,420,297", "SZ420,297", "DL0,0,-1,-1,-1,0,0,1,1"}));
    // The missing line end is on the DXF path, not on the plot path, so the pair counts as
    // complete. After it no line is left and the run returns 0.
    writeJob({"0.000000", "0.000000", kGothic, "寸法図.plt", "寸法図.DXF"}, false, "dxf_conv.tmp");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(notifier_.shown.empty());
    ASSERT_TRUE(fs::exists(dir_ / "寸法図.DXF"));
    const std::vector<Entity> e =
        converter::test::entitiesIn(converter::test::parseEntities(groupsOf("寸法図.DXF")), "ENTITIES");
    ASSERT_EQ(e.size(), 1u);
    // The end point x = 1 of the DL record times the scale 100.
    EXPECT_EQ(e[0].get(11), "100.000000");
}

TEST_F(DrawoutTest, MissingFirstPlotFileIsToldAndSkipped) {
    copyFixture("lines.plt", "two.plt");
    // An absolute path, which the converter takes as it stands and does not put behind the program
    // folder.
    const std::string missing = (dir_ / "none.plt").string();
    writeJob({"0.000000", "0.000000", kGothic, missing, "one.dxf", "two.plt", "two.dxf"});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
    // The box repeats the path as the job has it, and a plot file that is not there does not end
    // the run: the return value above is 0 and the second pair is converted.
    EXPECT_EQ(notifier_.shown[0].text, "error not found " + missing);
    EXPECT_EQ(notifier_.shown[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(notifier_.shown[0].icon, platform::Icon::None);
    EXPECT_FALSE(fs::exists(dir_ / "one.dxf"));
    EXPECT_TRUE(fs::exists(dir_ / "two.dxf"));
}

TEST_F(DrawoutTest, PlotPathNamingAFolderIsNotFound) {
    // A folder, or an empty plot-path line (the program folder itself), is no plot file: the
    // user is told it is not found, nothing is written for it and the next pair goes on.
    fs::create_directories(dir_ / "sub");
    copyFixture("lines.plt", "two.plt");
    // Three pairs: a folder, an empty line and a real plot. The empty line is kept as a line of
    // the job; dropping it would shift every later pair by one.
    writeJob({"0.000000", "0.000000", kGothic, "sub", "one.dxf", "", "empty.dxf", "two.plt", "two.dxf"});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(notifier_.shown.size(), 2u);
    EXPECT_EQ(notifier_.shown[0].text, "error not found sub");
    // The path in the job is empty, so the text ends with the blank after "found".
    EXPECT_EQ(notifier_.shown[1].text, "error not found ");
    EXPECT_FALSE(fs::exists(dir_ / "one.dxf"));
    EXPECT_FALSE(fs::exists(dir_ / "empty.dxf"));
    EXPECT_TRUE(fs::exists(dir_ / "two.dxf"));
}

TEST_F(DrawoutTest, DxfInMissingFolderEndsTheRunWithMinusOne) {
    copyFixture("lines.plt", "a.plt");
    // The second pair could be converted without trouble. It is there to show that a drawing that
    // cannot be created ends the whole run, unlike a missing plot file, which only costs its own
    // pair.
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "nofolder/a.dxf", "a.plt", "b.dxf"});
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
    EXPECT_EQ(notifier_.shown[0].text,
              "can not open nofolder/a.dxf\n" +
                  platform::writeErrorText({platform::WriteError::At::Folder, ENOENT}, dir_ / "nofolder" / "a.dxf"));
    EXPECT_FALSE(fs::exists(dir_ / "b.dxf"));
}

TEST_F(DrawoutTest, SameDxfPathTwiceKeepsTheSecondDrawing) {
    copyFixture("lines.plt", "a.plt");
    copyFixture("arcs.plt", "b.plt");
    // An existing drawing may be replaced, even one made earlier in the same run. Only the plot
    // files of the job are protected.
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "same.dxf", "b.plt", "same.dxf"});
    EXPECT_EQ(run(), 0);
    const std::vector<Entity> e =
        converter::test::entitiesIn(converter::test::parseEntities(groupsOf("same.dxf")), "ENTITIES");
    // arcs.plt gives five entities and begins with an ARC, while lines.plt gives a single LINE, so
    // both checks tell the two drawings apart.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].type, "ARC");
}

TEST_F(DrawoutTest, OffsetsOfTheJobMoveEveryPoint) {
    // dx = 10, dy = -5, scale 100: the plot point (1, 1) is the drawing point (1100, -400).
    writeFile(dir_ / "a.plt", plotBytes({"SC100,0,0", "EM0,0,420,297", "SZ420,297", "DL0,0,-1,-1,-1,1,1,2,2"}));
    // The offsets are read as leading numbers: blanks in front and the unit behind are passed
    // over, and "  10 mm" counts as 10.
    writeJob({"  10 mm", "-5.0", kGothic, "a.plt", "a.dxf"});
    EXPECT_EQ(run(), 0);
    const std::vector<Group> g = groupsOf("a.dxf");
    const std::vector<Entity> e = converter::test::entitiesIn(converter::test::parseEntities(g), "ENTITIES");
    ASSERT_EQ(e.size(), 1u);
    // The offset is added before scaling: (1 + 10) × 100 = 1100 and (1 - 5) × 100 = -400. Scaling
    // first and adding then would give 110 and 95.
    EXPECT_EQ(converter::test::matchInOrder(e[0], {{10, "1100.000000"}, {20, "-400.000000"}, {11, "1200.000000"}, {21, "-300.000000"}}), "");
    // The extent moves with the points, (0 + 10) × 100 and (0 - 5) × 100, while $LIMMIN below
    // stays at 0: the limits describe the sheet.
    EXPECT_EQ(converter::test::headerValue(g, "$EXTMIN", 10), "1000.000000");
    EXPECT_EQ(converter::test::headerValue(g, "$EXTMIN", 20), "-500.000000");
    EXPECT_EQ(converter::test::headerValue(g, "$LIMMIN", 10), "0.000000");
}

TEST_F(DrawoutTest, MissingJobFileIsAnError) {
    // SetUp leaves the folder empty and no job is written, so the first read of the run fails.
    EXPECT_NE(run(), 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
}

TEST_F(DrawoutTest, PlotPathWithoutDxfPathNeverOverwritesThePlotFile) {
    copyFixture("lines.plt", "a.plt");
    // Kept as bytes, to show afterwards that the plot file has not been changed in any way.
    const std::string before = converter::test::readBytes(dir_ / "a.plt");
    // Both forms of the incomplete pair: with its line end the plot path counts as a line whose
    // partner is missing, without it the converter takes it as the end of the job. Neither is an
    // error in the return value.
    for (bool ended : {true, false}) {
        SCOPED_TRACE(ended);
        // Only the boxes of this round may be counted below.
        notifier_.shown.clear();
        writeJob({"0.000000", "0.000000", kGothic, "a.plt"}, ended);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(converter::test::readBytes(dir_ / "a.plt"), before);
        // With its line end the incomplete pair is told; without it the job simply ends.
        EXPECT_EQ(notifier_.shown.size(), ended ? 1u : 0u);
        if (ended) {
            EXPECT_EQ(notifier_.shown[0].caption, "error");
        }
    }
}

TEST_F(DrawoutTest, DxfPathNamingThePlotFileLeavesThePlotFileAlone) {
    copyFixture("lines.plt", "a.plt");
    const std::string before = converter::test::readBytes(dir_ / "a.plt");
    // The DXF path differs from the plot path in case only. A comparison of the two texts would
    // let it pass, yet with the lookup that ignores case both lead to the same file.
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "A.PLT", "a.plt", "b.dxf"});
    // A refused pair is skipped like one whose plot file is missing, so the run still returns 0.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(converter::test::readBytes(dir_ / "a.plt"), before);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
    // The next pair of the job is still converted.
    EXPECT_TRUE(fs::exists(dir_ / "b.dxf"));
}

// A job whose pairs are shifted (a DXF line missing) names plot files in the places of
// drawings: no drawing is written over a plot file of the job, wherever the job names it.
TEST_F(DrawoutTest, NoDrawingOverAnyPlotFileOfTheJob) {
    // `job` holds the lines after the first three, `spared` the plot file that a drawing was aimed
    // at, and `written` a drawing that has to come out all the same.
    struct Case { const char* what; std::vector<std::string> job; const char* spared; const char* written; };
    const std::vector<Case> cases = {
        // b.dxf is missing: b.plt is paired with c.plt, and c.dxf is left without a DXF.
        {"dxf line missing", {"a.plt", "a.dxf", "b.plt", "c.plt", "c.dxf"}, "c.plt", "a.dxf"},
        // The drawing of a.plt would replace b.plt, the plot file of the next pair.
        {"plot file of a later pair", {"a.plt", "b.plt", "b.plt", "b.dxf"}, "b.plt", "b.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notifier_.shown.clear();
        // A drawing from the case before would make the last check pass without this run having
        // written it.
        for (const char* name : {"a.dxf", "b.dxf", "c.dxf"}) fs::remove(dir_ / name);
        // Fresh copies for every case, so that a plot file damaged in one case cannot mislead the
        // next.
        copyFixture("lines.plt", "a.plt");
        copyFixture("arcs.plt", "b.plt");
        copyFixture("lines.plt", "c.plt");
        const std::string before = converter::test::readBytes(dir_ / c.spared);
        std::vector<std::string> job = {"0.000000", "0.000000", kGothic};
        // The fixed three lines come first, so that the pairs of the case start at the fourth
        // line.
        job.insert(job.end(), c.job.begin(), c.job.end());
        writeJob(job);
        EXPECT_EQ(run(), 0);
        // Compared inside EXPECT_TRUE, which keeps whole plot files out of the message when it
        // fails.
        EXPECT_TRUE(converter::test::readBytes(dir_ / c.spared) == before);
        // Any box may carry the text. In the first case there is a second box as well, because
        // c.dxf is left over as a plot path without its partner.
        EXPECT_TRUE(notifier_.anyTextContains(std::string("error dxf path is the plot file ") + c.spared));
        EXPECT_TRUE(fs::exists(dir_ / c.written));
    }
}

// Something that is no regular file where a drawing goes (a FIFO, a socket, a folder, a
// device) is refused without being opened: the converter ends at once with -1, its box and
// its word to the program that started it say why, later pairs are not converted and the
// thing stays as it was. The converter runs as a program, so that a hang shows as one.
TEST_F(DrawoutTest, TargetsThatAreNoFileAreRefusedWithoutBlocking) {
    // Found before anything else is set up; `program` is dereferenced in the loop, so a missing
    // program has to end the test here.
    const auto program = platform::findProgram(KZ_PROGRAM_DIR, "DRAWOUT.EXE");
    ASSERT_TRUE(program.has_value());
    copyFixture("lines.plt", "a.plt");
    using At = platform::WriteError::At;
    const fs::path fifo = dir_ / "fifo.dxf", socket = dir_ / "socket.dxf", folder = dir_ / "folder.dxf";
    // Opening a FIFO for writing normally waits until someone reads from it. With no reader here,
    // a converter that opened it would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    {
        // bind() creates the socket's entry in the folder, and the entry stays after the
        // descriptor is closed, so nothing has to listen while the converter runs.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a short array of fixed size. The strict comparison leaves room for the
        // closing zero that strcpy writes; a long temporary path ends the test here and does not
        // overrun the array.
        ASSERT_LT(socket.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, socket.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    fs::create_directory(folder);
    // The targets with the system error each has to be refused with. A folder has an error of its
    // own, EISDIR; the others share EINVAL. /dev/full is an absolute path outside the test folder,
    // so it is there without being made.
    const struct {
        fs::path target;
        int why;
    } rows[] = {{fifo, EINVAL}, {socket, EINVAL}, {folder, EISDIR}, {"/dev/full", EINVAL}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.target.string());
        struct stat before {};
        // lstat reads the entry itself without opening it or following a link, so the check cannot
        // block on the FIFO either.
        ASSERT_EQ(::lstat(row.target.c_str(), &before), 0);
        // The second pair is sound and must not be converted: b.dxf is looked for after the run.
        writeJob({"0.000000", "0.000000", kGothic, "a.plt", row.target.string(), "a.plt", "b.dxf"});
        platform::ChildProcess child;
        // The offscreen platform lets the Qt program run on a machine without a display.
        ASSERT_TRUE(child.startReadingOutput(*program, {}, dir_, {"QT_QPA_PLATFORM=offscreen"}));
        std::string said;
        const auto start = std::chrono::steady_clock::now();
        // Collects the output until readOutput returns false, but for no longer than 30 seconds,
        // so that a hanging converter fails the test and does not block the whole test program.
        while (child.readOutput(said, 200) && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        }
        // The output can end a moment before the process does, so a child that still runs gets
        // another half second. Only then does it count as hanging.
        if (!child.poll()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (!child.poll()) {
                // Killed and waited for before the next target, so that no converter is left
                // working in the folder while the next job is written. The checks below are
                // skipped for this target.
                child.kill();
                child.wait();
                ADD_FAILURE() << "the converter hangs";
                continue;
            }
        }
        // An exit status keeps only the low eight bits, so the run's -1 arrives as 255.
        EXPECT_EQ(child.wait(), 255);
        // The whole output is compared, so it must hold the text of one box and a line end, and
        // nothing else.
        EXPECT_EQ(said, "can not open " + row.target.string() + "\n" +
                            platform::writeErrorText({At::Target, row.why}, row.target) + "\n");
        EXPECT_FALSE(fs::exists(dir_ / "b.dxf"));
        struct stat after {};
        ASSERT_EQ(::lstat(row.target.c_str(), &after), 0);
        // The mode includes the kind of file and the inode number identifies the entry: together
        // they show that the target was not replaced by a regular file of the same name.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // In the run itself: the box names the drawing and says why.
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "folder.dxf"});
    EXPECT_EQ(run(), -1);
    // The boxes of the child processes above went to their output and not to `notifier_`, so this
    // run's box is the only one.
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
    EXPECT_EQ(notifier_.shown[0].text,
              "can not open folder.dxf\n" + platform::writeErrorText({At::Target, EISDIR}, folder));
}

// A disk that fills up while a drawing is written: the run ends failed with its box, the
// earlier drawing of that name stays as it was and nothing unfinished is left beside it.
TEST_F(DrawoutTest, ADrawingCutShortLeavesTheEarlierOneWhole) {
    copyFixture("lines.plt", "a.plt");
    const std::string earlier = "0\r\nSECTION\r\nthe drawing of an earlier run\r\n";
    {
        // The inner block closes the stream, so that the earlier drawing is completely on disk
        // before the run starts.
        std::ofstream out(dir_ / "a.dxf", std::ios::binary);
        out << earlier;
    }
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "a.dxf"});
    // Counted after the job is written: the plot, the earlier drawing and the job file. A
    // temporary file left behind would raise the number.
    const std::size_t filesBefore = std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
    // Set only now, after the test's own files are written, since the setting is made in this
    // process, where the converter runs as well.
    platform::failWritesAfter(100);
    const int status = run();
    // Taken back before the first check: an ASSERT that fails leaves the function at once, and the
    // limit would then reach into the tests that follow.
    platform::failWritesAfter(std::nullopt);
    EXPECT_EQ(status, -1);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    // This box says "can not write" where a drawing that could not even be started says "can not
    // open", and the reason is the full disk, ENOSPC.
    EXPECT_EQ(notifier_.shown[0].text, "can not write a.dxf\n" + platform::writeErrorText(
                                                                      {platform::WriteError::At::Writing, ENOSPC},
                                                                      dir_ / "a.dxf"));
    EXPECT_EQ(converter::test::readBytes(dir_ / "a.dxf"), earlier);
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())),
              filesBefore);
    // With room the drawing replaces it.
    notifier_.shown.clear();
    // The same job again without the limit shows that the failed run left nothing behind that
    // stands in the way of the next one.
    EXPECT_EQ(run(), 0);
    EXPECT_NE(converter::test::readBytes(dir_ / "a.dxf"), earlier);
}

TEST_F(DrawoutTest, PlotFilesWithoutTheirFrameOrOutOfOrderAreRefused) {
    // The name of the broken rule, for the failure message, and the complete lines of the plot
    // file.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    // A valid drawing record, a line from (0, 0) to (1, 1), so that a refusal comes from the frame
    // round it or from the order of the records.
    const std::string dl = "DL0,0,-1,-1,-1,0,0,1,1";
    // The rules behind the cases: a positive scale, one extent and a sheet size must be there; the
    // extent comes before the sheet size and before any drawing record; line types come before
    // layers, and both before the drawing records. A new record kind that has to stand in a
    // certain place belongs in this list.
    const std::vector<Case> cases = {
        {"no scale", {"EM0,0,420,297", "SZ420,297", dl}},
        {"negative scale only", {"SC-100,0,0", "EM0,0,420,297", "SZ420,297", dl}},
        {"no extent", {"SC100,0,0", "SZ420,297", dl}},
        {"no sheet size", {"SC100,0,0", "EM0,0,420,297", dl}},
        {"sheet size before extent", {"SC100,0,0", "SZ420,297", "EM0,0,420,297", dl}},
        {"extent after the sheet size", {"SC100,0,0", "EM0,0,420,297", "SZ420,297", "EM0,0,100,100", dl}},
        {"two extents", {"SC100,0,0", "EM0,0,420,297", "EM0,0,100,100", "SZ420,297", dl}},
        {"extent after a drawing record", {"SC100,0,0", dl, "EM0,0,420,297", "SZ420,297"}},
        {"layer before a line type", {"SC100,0,0", "EM0,0,420,297", "SZ420,297", "LY7,0,25,1,A", "LT1,1,1,1,D"}},
        {"layer after a drawing record", {"SC100,0,0", "EM0,0,420,297", "SZ420,297", dl, "LY7,0,25,1,A"}},
        {"line type after a drawing record", {"SC100,0,0", "EM0,0,420,297", "SZ420,297", dl, "LT1,1,1,1,D"}},
        {"empty file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notifier_.shown.clear();
        writeFile(dir_ / "bad.plt", plotBytes(c.lines));
        // A drawing of an earlier run stands at the target. It has to survive, so the plot must be
        // judged before the drawing is replaced.
        writeFile(dir_ / "bad.dxf", "kept");
        copyFixture("lines.plt", "good.plt");
        // good.dxf is made anew in every round; the one from the round before would prove nothing.
        fs::remove(dir_ / "good.dxf");
        writeJob({"0.000000", "0.000000", kGothic, "bad.plt", "bad.dxf", "good.plt", "good.dxf"});
        // A refused plot file costs only its own pair, as a missing one does, and the run goes on
        // to good.plt.
        EXPECT_EQ(run(), 0);
        ASSERT_EQ(notifier_.shown.size(), 1u);
        EXPECT_EQ(notifier_.shown[0].caption, "error");
        EXPECT_EQ(notifier_.shown[0].text, "error invalid plot file bad.plt");
        EXPECT_EQ(converter::test::readBytes(dir_ / "bad.dxf"), "kept");
        EXPECT_TRUE(fs::exists(dir_ / "good.dxf"));
    }
}

TEST_F(DrawoutTest, LeaderCutOffByTheEndOfFileEndsTheDrawingThere) {
    // The line is complete, but the file ends after two points of the leader that follows it.
    writeFile(dir_ / "a.plt",
              plotBytes({"SC100,0,0", "EM0,0,420,297", "SZ420,297", "DL0,0,-1,-1,-1,0,0,1,1",
                         "LD0,0,-1,-1,-1,3,1,11,0.002,0,0,0,0,0,0,0,", "P 0,0,0", "P 1,0,0"}));
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "a.dxf"});
    EXPECT_EQ(run(), 0);
    const std::vector<Group> g = groupsOf("a.dxf");
    const std::vector<Entity> e = converter::test::entitiesIn(converter::test::parseEntities(g), "ENTITIES");
    // Only the line is left: the unfinished leader is dropped whole and not drawn with the points
    // it has.
    ASSERT_EQ(e.size(), 1u);
    // The drawing is still closed in the regular way, down to its EOF group.
    EXPECT_EQ(g.back().value, "EOF");
    // The dropped leader must not leave a mark on the handles either: the seed has to be right
    // above the last handle that was written.
    checkHandles(g, "cut leader");
}

TEST_F(DrawoutTest, ProgramEndsWith255WhenTheDxfCannotBeCreated) {
    const auto program = platform::findProgram(KZ_PROGRAM_DIR, "DRAWOUT.EXE");
    // The program is dereferenced below, so the test cannot go on without it.
    ASSERT_TRUE(program.has_value());
    copyFixture("lines.plt", "a.plt");
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "nofolder/a.dxf"});
    // The text of its box goes to the program that started it, on standard output.
    std::string said;
    // The run's -1 as a program's exit status: its low eight bits are 255.
    EXPECT_EQ(platform::runAndWait(*program, {}, dir_, said), 255);
    // Only the first line is compared; the reason after it is checked in the test that runs inside
    // this process.
    EXPECT_EQ(said.rfind("can not open nofolder/a.dxf\n", 0), 0u) << said;
    // Replaces the job file of the first half. The folder is the same, so this time only the DXF
    // path differs.
    writeJob({"0.000000", "0.000000", kGothic, "a.plt", "a.dxf"});
    // Emptied so that the text of the failed run cannot be taken for output of this one.
    said.clear();
    EXPECT_EQ(platform::runAndWait(*program, {}, dir_, said), 0);
    EXPECT_EQ(said, "") << "a run that ends well says nothing";
    EXPECT_TRUE(fs::exists(dir_ / "a.dxf"));
}

}  // namespace
