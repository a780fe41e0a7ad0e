#include "engine/core/growing_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// A record whose cleared state is not all zero bytes.
struct Rec {
    int owner = -1;
    double factor = 1.0;
    std::string name;
};

// Three records per chunk, so that a few writes cross chunk boundaries.
using Table = GrowingTable<Rec, 10, 3>;

void expectCleared(const Rec& r, const char* where) {
    EXPECT_EQ(r.owner, -1) << where;
    EXPECT_EQ(r.factor, 1.0) << where;
    EXPECT_TRUE(r.name.empty()) << where;
}

TEST(GrowingTable, RecordsNotWrittenReadAsClearedAndWritingBringsTheGapIntoUse) {
    Table t;
    EXPECT_EQ(t.used(), 0u);
    expectCleared(std::as_const(t)[9], "last record of a new table");
    EXPECT_EQ(t.used(), 0u);   // reading takes nothing into use

    t[4].owner = 4;
    EXPECT_EQ(t.used(), 5u);
    for (std::size_t i = 0; i < 4; ++i) expectCleared(std::as_const(t)[i], "record before the written one");
    EXPECT_EQ(std::as_const(t)[4].owner, 4);
    expectCleared(std::as_const(t)[5], "record after the written one");
}

TEST(GrowingTable, ReferencesStayValidWhileTheTableGrows) {
    Table t;
    Rec& first = t[0];
    first.name = "first";
    for (std::size_t i = 1; i < Table::capacity(); ++i) t[i].owner = static_cast<int>(i);
    first.owner = 100;   // written through the reference taken before four more chunks came
    EXPECT_EQ(std::as_const(t)[0].owner, 100);
    EXPECT_EQ(std::as_const(t)[0].name, "first");
    EXPECT_EQ(&first, &t[0]);
    EXPECT_EQ(std::as_const(t)[9].owner, 9);
}

TEST(GrowingTable, ClearReturnsEveryUsedRecordToTheClearedState) {
    Table t;
    for (std::size_t i = 0; i < 7; ++i) {
        t[i].owner = static_cast<int>(i);
        t[i].factor = 0.5;
        t[i].name = "used";
    }
    t.clear();
    EXPECT_EQ(t.used(), 0u);
    for (std::size_t i = 0; i < 7; ++i) expectCleared(std::as_const(t)[i], "read after clear");
    // Writing record 6 again brings records 0-5 back into use: cleared, not as they were.
    t[6].owner = 60;
    for (std::size_t i = 0; i < 6; ++i) expectCleared(std::as_const(t)[i], "record reused after clear");
    EXPECT_EQ(std::as_const(t)[6].owner, 60);
    EXPECT_EQ(std::as_const(t)[6].factor, 1.0);
    EXPECT_TRUE(std::as_const(t)[6].name.empty());
}

TEST(GrowingTable, CopiesAreIndependent) {
    Table a;
    a[2].name = "a";
    Table b = a;
    b[2].name = "b";
    b[5].owner = 5;
    EXPECT_EQ(std::as_const(a)[2].name, "a");
    EXPECT_EQ(a.used(), 3u);
    expectCleared(std::as_const(a)[5], "original after the copy grew");

    a = b;
    EXPECT_EQ(a.used(), 6u);
    EXPECT_EQ(std::as_const(a)[2].name, "b");
    EXPECT_EQ(std::as_const(a)[5].owner, 5);

    Table c;
    c[8].owner = 8;
    c = a;   // assigning a shorter table leaves nothing of the longer one behind
    EXPECT_EQ(c.used(), 6u);
    expectCleared(std::as_const(c)[8], "record beyond the assigned ones");

    Table moved = std::move(c);
    EXPECT_EQ(moved.used(), 6u);
    EXPECT_EQ(std::as_const(moved)[5].owner, 5);
}

TEST(GrowingTable, IndexBeyondTheCapacityIsRefused) {
    Table t;
    EXPECT_THROW(t[Table::capacity()], std::out_of_range);
    EXPECT_THROW(std::as_const(t)[Table::capacity()], std::out_of_range);
    EXPECT_EQ(t.used(), 0u);
}

using Sparse = SparseTable<Rec, 6>;

// Only the records written come into use, in any order; the rest read as cleared. Clearing
// keeps a record where it stands, in the cleared state; a copy holds the same records.
TEST(SparseTable, OnlyWrittenRecordsComeIntoUse) {
    Sparse t;
    t[4].name = "four";
    t[1].owner = 1;
    for (std::size_t i = 0; i < Sparse::size(); ++i) EXPECT_EQ(t.inUse(i), i == 1 || i == 4) << i;
    expectCleared(std::as_const(t)[0], "never written");
    EXPECT_FALSE(t.inUse(0));   // reading did not bring it into use

    int visited = 0;
    t.forEachInUse([&](Rec& r) { r.factor = ++visited; });
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(std::as_const(t)[1].factor, 1.0);
    EXPECT_EQ(std::as_const(t)[4].factor, 2.0);

    Sparse copy = t;
    Rec& four = t[4];
    t.clear();
    expectCleared(four, "record in use after clear");
    expectCleared(std::as_const(t)[1], "other record after clear");
    EXPECT_EQ(std::as_const(copy)[4].name, "four");
    EXPECT_EQ(std::as_const(copy)[1].owner, 1);

    copy = t;   // assigning cleared records leaves nothing of the old ones
    expectCleared(std::as_const(copy)[4], "assigned over");
    EXPECT_THROW(t[Sparse::size()], std::out_of_range);
    EXPECT_THROW(std::as_const(t)[Sparse::size()], std::out_of_range);
}

}  // namespace
}  // namespace engine
