// Figures: the records of figure lists (*.PZA) and figure files (*.PZK) in drawing units
// (integers, x to the right, y downwards).
#pragma once
#include <cstdint>
#include <filesystem>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "figure_geometry/records.h"

namespace viewer {

namespace fs = std::filesystem;

using figure_geometry::AngleRecord;
using figure_geometry::ArrowRecord;
using figure_geometry::CircleRecord;
using figure_geometry::Colour;
using figure_geometry::FigureRecord;
using figure_geometry::ImageRecord;
using figure_geometry::LineRecord;
using figure_geometry::Point;
using figure_geometry::PolygonRecord;
using figure_geometry::TextRecord;

struct Figure {
    std::string name;
    std::string source;     // file it was read from
    int kind = 0;           // first number of the height line
    int heightUnits = 0;    // the height line's hundreds, times 100
    std::vector<FigureRecord> records;
    int unreadRecords = 0;  // record lines that could not be read
    std::vector<std::string> imageFiles;   // the file names of its image records
    // A figure that FigureIndex read from a file holds no records: they stay in the file
    // (from the byte `fileOffset`, line `firstLine` of `fileLines`) until the figure is
    // drawn; `extentOnFile` is their extent.
    bool recordsOnFile = false;
    Point extentOnFile;
    std::uint64_t fileOffset = 0;
    std::size_t firstLine = 0, fileLines = 0;
};

// "0x" and six hexadecimal digits blue, green, red; blanks stand for zeros ("0x 3 2 1").
// nullopt when there are not six digits and blanks after "0x".
std::optional<Colour> parseColour(std::string_view text);

// The figures of a list or file (UTF-8 lines). A figure begins with a name line and a
// height line and ends with "$E" (or the end of the file).
std::vector<Figure> parseFigures(const std::vector<std::string>& lines, const std::string& source);

// True for a file name without a folder: not empty, no "/" or "\", no "..".
bool isBareFileName(std::string_view name);

// The extent of the records: the greatest x and y (at least 0).
Point figureExtent(const Figure& figure);

// Every figure of the figure lists and figure files of a folder, by name. Figures read
// from files are held without their records (a report's figure lists can be far larger
// than its pages): withRecords() reads them again when a figure is drawn.
class FigureIndex {
public:
    // Reads *.PZA and *.PZK of the folder, figure by figure. A file that cannot be read is
    // told in `notes`.
    void load(const fs::path& folder, std::vector<std::string>& notes);
    void add(Figure figure);
    // The figure with its records: the figure itself when it holds them, else the records
    // read again from its file (kept until the next call; no records when the file cannot
    // be read any more).
    const Figure& withRecords(const Figure& figure) const;
    // The figure of that name (ignoring ASCII case); where several files hold it, the one
    // of `preferredSource` (the page's own list) wins, else the first read.
    const Figure* find(const std::string& name, const std::string& preferredSource = {}) const;
    std::size_t size() const { return figures_.size(); }
    // The file names of every figure's image records, once each (in the folder it was
    // loaded from).
    std::vector<std::string> imageFiles() const;
    const fs::path& folder() const { return folder_; }

private:
    std::deque<Figure> figures_;   // stable addresses for find()
    std::multimap<std::string, std::size_t> byName_;
    fs::path folder_;
    mutable Figure loaded_;        // the last figure read again, with its records
    mutable const Figure* loadedFor_ = nullptr;
};

}  // namespace viewer
