/*
 * Holds the program's single data set and derives block letters and output file stems from values
 * passed in.
 */
#include "design/model/dataset.h"

#include <filesystem>

namespace design {

DataSet& data()
{
    static DataSet instance;
    return instance;
}

std::string blockLetter(const DataSet& ds, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(kBlockSlotCapacity)) return std::string();
    int v = ds.blocks.BlockLetterIndex[static_cast<std::size_t>(slot)] % 26;
    // The remainder of a negative index is negative in C++; -1 becomes 25, the letter Z.
    if (v < 0) v += 26;
    return std::string(1, static_cast<char>('A' + v));
}

std::string outputFileStem(std::string_view dataName, const std::string& dataPathStem,
                           const std::string& programFolder)
{
    if (dataName == kUntitled) return (std::filesystem::path(programFolder) / "untitled").string();
    return dataPathStem;
}

}  // namespace design
