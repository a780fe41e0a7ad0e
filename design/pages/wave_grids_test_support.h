// Wave grid tests without widgets (included by tests only): a data set at its defaults, and
// the cells of a grid as a store reads them, what a build wrote and then the test's changes.
#pragma once
#include "design/model/defaults.h"
#include "design/pages/wave_grids.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace design::test {

struct DefaultDataSetTest : ::testing::Test {
    DefaultDataSetTest() : ds(std::make_unique<DataSet>()) { resetDataToDefaults(*ds); }
    std::unique_ptr<DataSet> ds;
};

struct GridCells {
    std::map<std::pair<int, int>, std::string> texts;
    void setRow(int row, const std::string& tabbed) {
        std::stringstream s(tabbed);
        std::string field;
        for (int c = 0; std::getline(s, field, '\t'); ++c) texts[{row, c}] = field;
    }
    void setRows(const WaveGridRows& rows) {
        for (std::size_t i = 0; i < rows.rows.size(); ++i) setRow(static_cast<int>(i) + 1, rows.rows[i]);
    }
    std::string at(int row, int column) const {
        auto it = texts.find({row, column});
        return it == texts.end() ? std::string() : it->second;
    }
    CellText reader() const {
        return [this](int r, int c) { return at(r, c); };
    }
};

}  // namespace design::test
