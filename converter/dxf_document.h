// The DXF (AutoCAD R2000, AC1015) document around the entities: HEADER, CLASSES, TABLES,
// BLOCKS and OBJECTS, the handle scheme and the group formatting. The document is streamed:
// every group is written as soon as its plot record has been read.
#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textfile.h"

namespace converter {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// Style of an entity: layer number, colour index, line-type number, line weight (1/100 mm).
// A negative colour, line-type number or weight is not written: the layer's value applies.
struct EntityStyle {
    int layer = 0;
    int colour = -1;
    int lineType = -1;
    int weight = -1;
};

// The font face for which texts and dimensions use the style "Gothic".
extern const char* const kGothicFontFace;

// The converter's state for one plot file, shared by the driver, the record reader and
// every writer.
struct DxfConversionState {
    std::ostream* out = nullptr;   // the DXF being written (the file below, or a test stream)
    platform::RewrittenFile file;
    std::string pending;           // groups not yet handed to `out` (flush)

    int n = 0;                     // line-type records
    int L = 1;                     // layers, layer "0" included
    int D = 0;                     // dimension blocks
    int S = -1;                    // plot scale (-1: not yet set)
    long long handleSeed = 98;
    long long H = 0;               // n + L: base of the object handles
    long long H2 = 0;              // H + D: base of the arrowhead block contents
    long long E = 0;               // next entity handle

    std::vector<std::string> lineTypeNames;   // n + 2 slots, slot 0 "CONTINUOUS"
    std::vector<std::string> layerNames;      // L + 1 slots, slot 0 "0"
    std::vector<Point> textPoints;            // D + 1 dimension text points

    std::string fontFace;          // line 3 of the job file

    DxfConversionState() = default;
    DxfConversionState(const DxfConversionState&) = delete;
    DxfConversionState& operator=(const DxfConversionState&) = delete;
    // A drawing still unfinished when the conversion ends (an error thrown midway) replaces
    // nothing.
    ~DxfConversionState() { file.discard(); }

    // Back to the state before a plot file's counting pass (the font face stays).
    void reset();
    // After the counting pass: H, H2 and the handle seed from n, L, D and the counted
    // handles; the name tables and the text points for this plot file.
    void finishCounting(long long countedHandles);
    void allocateTables();

    bool gothic() const { return fontFace == kGothicFontFace; }
    // Why the drawing's file could not be made or written whole, in the words of the
    // system's boxes; empty when nothing failed.
    std::string fileFailure() const;
    const std::string& lineTypeName(int k) const;
    const std::string& layerName(int k) const;

    // One group: the code right-aligned in three characters below 100, as it is above.
    // Text values are UTF-8 and go out in CP932; integer codes are right-aligned in six
    // (nine for 90-99 and 1071) characters.
    void group(int code, std::string_view value);
    // Hands the groups gathered so far to `out`: a drawing's groups go in large pieces.
    void flush();
    void groupInt(int code, long long value);
    void groupReal(int code, double value);      // six decimals
    void groupHandle(int code, long long handle); // upper-case hexadecimal
    // A list of groups "code value|code value|...": a value "%1".."%9" takes the k-th
    // argument (already formatted). An empty value writes an empty line.
    void groups(std::string_view list, std::initializer_list<std::string> args = {});
};

// Number texts of the DXF file.
std::string dxfReal(double value);      // "%f": six decimals, ties away from zero
std::string dxfHex(long long handle);   // "%X"

// HEADER start with the first six variables; creates (replaces) the file. False when the
// file cannot be created (the caller tells the user and ends the run).
bool writeDxfHeader(DxfConversionState& st, const std::filesystem::path& path, double extMinX,
                    double extMinY, double extMaxX, double extMaxY);
// The same onto an already attached stream (tests).
void writeDxfHeaderStart(DxfConversionState& st, double extMinX, double extMinY, double extMaxX,
                         double extMaxY);
// The rest of HEADER, CLASSES, the TABLES head, VPORT and the LTYPE head.
void writeDxfHeaderTail(DxfConversionState& st, double limMinX, double limMinY, double limMaxX,
                        double limMaxY, double viewMinX, double viewMinY, double viewMaxX,
                        double viewMaxY, long long handSeed);
void writeLineType(DxfConversionState& st, int i, double dash, double gap, int kind,
                   const std::string& name);
void writeLayer(DxfConversionState& st, int j, int colour, int lineTypeNumber, int lineWeight,
                const std::string& name);
void writeFixedTablesAndBlocks(DxfConversionState& st);
// Ends ENTITIES, writes OBJECTS and the end of file, closes the file.
// false when the drawing could not be written whole (a full disk, a write error).
bool writeDxfObjectsAndClose(DxfConversionState& st);

// The longest a layer or line-type name may be, in CP932 bytes.
constexpr int kMaxNameBytes = 63;

}  // namespace converter
