/*
 * Writes the frame of a DXF drawing as pairs of lines, a group code and its value: header
 * variables, classes, symbol tables, arrowhead blocks and closing objects. DxfConversionState
 * holds the item counts, the handle bases worked out from them, the name tables and the output
 * buffer, and the text passes through its group(). Counting must come first, then finishCounting
 * and allocateTables, because handles are computed from the counts and written before the objects
 * they point to. Writers run in file order: header start, header tail, line types, layers, blocks,
 * entities, objects. The last line type or layer, or the header tail if there are none, starts the
 * next part itself.
 */
#include <charconv>
#include "converter/dxf_document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace converter {

const char* const kGothicFontFace = "ＭＳ ゴシック";

namespace {

// Width of the value of an integer group code; 0 for codes that are not integers.
int integerWidth(int code) {
    // Integer values are right-aligned to the width returned here, so group 62 with value 7 is
    // written as five spaces and a 7. A wrong range here changes column padding, not the value
    // itself.
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) ||
        (code >= 270 && code <= 289) || code == 290 || (code >= 370 && code <= 389) ||
        code == 1070)
        return 6;
    // The 32-bit integer codes get nine columns: 1071 with 32817 is preceded by four spaces. Codes
    // outside both tests return 0, which group() takes to mean no padding.
    if ((code >= 90 && code <= 99) || code == 1071) return 9;
    return 0;
}

// HEADER variables 7 to 197, one entry a variable: "$NAME|code value|code value ...".
// Values %1.. are the arguments of writeDxfHeaderTail (formatted by the caller).
const char* const kHeaderTail[] = {
    "$LIMMIN|10 %1|20 %2",
    "$LIMMAX|10 %3|20 %4",
    "$ORTHOMODE|70 0",
    "$REGENMODE|70 1",
    "$FILLMODE|70 1",
    "$QTEXTMODE|70 0",
    "$MIRRTEXT|70 1",
    "$LTSCALE|40 %5",
    "$ATTMODE|70 1",
    "$TEXTSIZE|40 0.2",
    "$TRACEWID|40 0.05",
    "$TEXTSTYLE|7 Standard",
    "$CLAYER|8 0",
    "$CELTYPE|6 CONTINUOUS",
    "$CECOLOR|62 256",
    "$CELTSCALE|40 1.0",
    "$DISPSILH|70 0",
    "$DIMSCALE|40 1.0",
    "$DIMASZ|40 0.18",
    "$DIMEXO|40 0.0625",
    "$DIMDLI|40 0.38",
    "$DIMRND|40 0.0",
    "$DIMDLE|40 0.0",
    "$DIMEXE|40 0.18",
    "$DIMTP|40 0.0",
    "$DIMTM|40 0.0",
    "$DIMTXT|40 0.18",
    "$DIMCEN|40 0.09",
    "$DIMTSZ|40 0.0",
    "$DIMTOL|70 0",
    "$DIMLIM|70 0",
    "$DIMTIH|70 1",
    "$DIMTOH|70 1",
    "$DIMSE1|70 0",
    "$DIMSE2|70 0",
    "$DIMTAD|70 0",
    "$DIMZIN|70 0",
    "$DIMBLK|1 ",
    "$DIMASO|70 1",
    "$DIMSHO|70 1",
    "$DIMPOST|1 ",
    "$DIMAPOST|1 ",
    "$DIMALT|70 0",
    "$DIMALTD|70 2",
    "$DIMALTF|40 25.4",
    "$DIMLFAC|40 1.0",
    "$DIMTOFL|70 0",
    "$DIMTVP|40 0.0",
    "$DIMTIX|70 0",
    "$DIMSOXD|70 0",
    "$DIMSAH|70 0",
    "$DIMBLK1|1 ",
    "$DIMBLK2|1 ",
    "$DIMSTYLE|2 Standard",
    "$DIMCLRD|70 0",
    "$DIMCLRE|70 0",
    "$DIMCLRT|70 0",
    "$DIMTFAC|40 1.0",
    "$DIMGAP|40 0.09",
    "$DIMJUST|70 0",
    "$DIMSD1|70 0",
    "$DIMSD2|70 0",
    "$DIMTOLJ|70 1",
    "$DIMTZIN|70 0",
    "$DIMALTZ|70 0",
    "$DIMALTTZ|70 0",
    "$DIMUPT|70 0",
    "$DIMDEC|70 4",
    "$DIMTDEC|70 4",
    "$DIMALTU|70 2",
    "$DIMALTTD|70 2",
    "$DIMTXSTY|7 Standard",
    "$DIMAUNIT|70 0",
    "$DIMADEC|70 0",
    "$DIMALTRND|40 0.0",
    "$DIMAZIN|70 0",
    "$DIMDSEP|70 46",
    "$DIMATFIT|70 3",
    "$DIMFRAC|70 0",
    "$DIMLDRBLK|1 ",
    "$DIMLUNIT|70 2",
    "$DIMLWD|70 -2",
    "$DIMLWE|70 -2",
    "$DIMTMOVE|70 0",
    "$LUNITS|70 2",
    "$LUPREC|70 4",
    "$SKETCHINC|40 0.1",
    "$FILLETRAD|40 0.0",
    "$AUNITS|70 0",
    "$AUPREC|70 0",
    "$MENU|1 acad",
    "$ELEVATION|40 0.0",
    "$PELEVATION|40 0.0",
    "$THICKNESS|40 0.0",
    "$LIMCHECK|70 0",
    "$CHAMFERA|40 0.0",
    "$CHAMFERB|40 0.0",
    "$CHAMFERC|40 0.0",
    "$CHAMFERD|40 0.0",
    "$SKPOLY|70 0",
    "$TDCREATE|40 0.000000000",
    "$TDUCREATE|40 0.000000000",
    "$TDUPDATE|40 0.000000000",
    "$TDUUPDATE|40 0.000000000",
    "$TDINDWG|40 0.0000000000",
    "$TDUSRTIMER|40 0.0000000000",
    "$USRTIMER|70 1",
    "$ANGBASE|50 0.0",
    "$ANGDIR|70 0",
    "$PDMODE|70 0",
    "$PDSIZE|40 0.0",
    "$PLINEWID|40 0.0",
    "$SPLFRAME|70 0",
    "$SPLINETYPE|70 6",
    "$SPLINESEGS|70 8",
    "$HANDSEED|5 %6",
    "$SURFTAB1|70 6",
    "$SURFTAB2|70 6",
    "$SURFTYPE|70 6",
    "$SURFU|70 6",
    "$SURFV|70 6",
    "$UCSBASE|2 ",
    "$UCSNAME|2 ",
    "$UCSORG|10 0.0|20 0.0|30 0.0",
    "$UCSXDIR|10 1.0|20 0.0|30 0.0",
    "$UCSYDIR|10 0.0|20 1.0|30 0.0",
    "$UCSORTHOREF|2 ",
    "$UCSORTHOVIEW|70 0",
    "$UCSORGTOP|10 0.0|20 0.0|30 0.0",
    "$UCSORGBOTTOM|10 0.0|20 0.0|30 0.0",
    "$UCSORGLEFT|10 0.0|20 0.0|30 0.0",
    "$UCSORGRIGHT|10 0.0|20 0.0|30 0.0",
    "$UCSORGFRONT|10 0.0|20 0.0|30 0.0",
    "$UCSORGBACK|10 0.0|20 0.0|30 0.0",
    "$PUCSBASE|2 ",
    "$PUCSNAME|2 ",
    "$PUCSORG|10 0.0|20 0.0|30 0.0",
    "$PUCSXDIR|10 1.0|20 0.0|30 0.0",
    "$PUCSYDIR|10 0.0|20 1.0|30 0.0",
    "$PUCSORTHOREF|2 ",
    "$PUCSORTHOVIEW|70 0",
    "$PUCSORGTOP|10 0.0|20 0.0|30 0.0",
    "$PUCSORGBOTTOM|10 0.0|20 0.0|30 0.0",
    "$PUCSORGLEFT|10 0.0|20 0.0|30 0.0",
    "$PUCSORGRIGHT|10 0.0|20 0.0|30 0.0",
    "$PUCSORGFRONT|10 0.0|20 0.0|30 0.0",
    "$PUCSORGBACK|10 0.0|20 0.0|30 0.0",
    "$USERI1|70 0",
    "$USERI2|70 0",
    "$USERI3|70 0",
    "$USERI4|70 0",
    "$USERI5|70 0",
    "$USERR1|40 0.0",
    "$USERR2|40 0.0",
    "$USERR3|40 0.0",
    "$USERR4|40 0.0",
    "$USERR5|40 0.0",
    "$WORLDVIEW|70 1",
    "$SHADEDGE|70 3",
    "$SHADEDIF|70 70",
    "$TILEMODE|70 1",
    "$MAXACTVP|70 16",
    "$PINSBASE|10 0.0|20 0.0|30 0.0",
    "$PLIMCHECK|70 0",
    "$PEXTMIN|10 1.000000E+20|20 1.000000E+20|30 1.000000E+20",
    "$PEXTMAX|10 -1.000000E+20|20 -1.000000E+20|30 -1.000000E+20",
    "$PLIMMIN|10 0.0|20 0.0",
    "$PLIMMAX|10 12.0|20 9.0",
    "$UNITMODE|70 0",
    "$VISRETAIN|70 0",
    "$PLINEGEN|70 0",
    "$PSLTSCALE|70 1",
    "$TREEDEPTH|70 3020",
    "$CMLSTYLE|2 Standard",
    "$CMLJUST|70 0",
    "$CMLSCALE|40 1.0",
    "$PROXYGRAPHICS|70 0",
    "$MEASUREMENT|70 0",
    "$CELWEIGHT|370 0",
    "$ENDCAPS|280 0",
    "$JOINSTYLE|280 0",
    "$LWDISPLAY|290 0",
    "$INSUNITS|70 4",
    "$HYPERLINKBASE|1 ",
    "$XEDIT|290 1",
    "$CEPSNTYPE|380 0",
    "$PSTYLEMODE|290 1",
    "$FINGERPRINTGUID|2 ",
    "$VERSIONGUID|2 ",
    "$EXTNAMES|290 1",
    "$PSVPSCALE|40 0.0",
};

// Writes one header variable "$NAME|code value|...".
void writeHeaderVariable(DxfConversionState& st, std::string_view entry,
                         std::initializer_list<std::string> args) {
    // The part before the first bar becomes the value of group 9, and the rest goes to groups() as
    // an ordinary list. An entry must therefore contain a bar. "$LIMMIN|10 %1|20 %2" gives three
    // groups: 9 with the name, then 10 and 20 with the first two arguments.
    const std::size_t bar = entry.find('|');
    st.group(9, entry.substr(0, bar));
    st.groups(entry.substr(bar + 1), args);
}

// The DIMSTYLE values of Standard and DIM1, in the order they are written.
struct DimStyleValue {
    // The values are kept as text and written unchanged, so the number of decimals in the table is
    // the number in the drawing.
    int code;
    const char* standard;
    const char* dim1;
};
// The two styles differ in codes 73, 74, 77, 78, 172 and 173 and agree in the other rows. The
// handles they refer to (340 to 344) are missing here because the text style depends on the
// drawing; writeFixedTablesAndBlocks adds them after these rows.
const DimStyleValue kDimStyleValues[] = {
    {40, "1.0", "1.0"},     {41, "0.18", "0.18"},   {42, "0.0625", "0.0625"},
    {43, "0.38", "0.38"},   {44, "0.18", "0.18"},   {45, "0.0", "0.0"},
    {46, "0.0", "0.0"},     {47, "0.0", "0.0"},     {48, "0.0", "0.0"},
    {71, "0", "0"},         {72, "0", "0"},         {73, "1", "0"},
    {74, "1", "0"},         {75, "0", "0"},         {76, "0", "0"},
    {77, "0", "1"},         {78, "0", "8"},         {79, "0", "0"},
    {140, "0.18", "0.18"},  {141, "0.09", "0.09"},  {142, "0.0", "0.0"},
    {143, "25.4", "25.4"},  {144, "1.0", "1.0"},    {145, "0.0", "0.0"},
    {146, "1.0", "1.0"},    {147, "0.09", "0.09"},  {148, "0.0", "0.0"},
    {170, "0", "0"},        {171, "2", "2"},        {172, "0", "1"},
    {173, "0", "1"},        {174, "0", "0"},        {175, "0", "0"},
    {176, "0", "0"},        {177, "0", "0"},        {178, "0", "0"},
    {179, "0", "0"},        {271, "4", "4"},        {272, "4", "4"},
    {273, "2", "2"},        {274, "2", "2"},        {275, "0", "0"},
    {276, "0", "0"},        {277, "2", "2"},        {278, "46", "46"},
    {279, "0", "0"},        {280, "0", "0"},        {281, "0", "0"},
    {282, "0", "0"},        {283, "1", "1"},        {284, "0", "0"},
    {285, "0", "0"},        {286, "0", "0"},        {288, "0", "0"},
    {289, "3", "3"},
};

// Arrowhead blocks: name and the groups of their entities (after the entity's common
// start). Handles are H2 + the offsets: BLOCK at `first`, then one per entity, ENDBLK last.
struct ArrowBlockEntity {
    const char* type;
    // An empty string adds nothing to the entity's common start, as for SEQEND, since groups()
    // skips empty items.
    const char* groups;
};
struct ArrowBlock {
    const char* name;
    // Offset from H2 of the BLOCK handle. It must equal the previous block's offset plus its
    // entity count plus 2, for BLOCK and ENDBLK: _CLOSEDBLANK at 0x30 has three lines, so the next
    // block starts at 0x35. A gap wastes handles and an overlap makes two objects share one.
    int first;
    std::vector<ArrowBlockEntity> entities;
};

const char* const kLine = "LINE";
// The list is built on the first call and shared afterwards. Its order matters as well as its
// offsets, because the BLOCK_RECORD handles are dealt out by position from H + 0x23. The blocks
// use the handles from H2 + 0x2e to H2 + 0x60; another entity or block moves everything behind it,
// including the Dim_txt style at H2 + 0x61 and the seed value 98.
const std::vector<ArrowBlock>& arrowBlocks() {
    static const std::vector<ArrowBlock> blocks = {
        {"_NONE", 0x2e, {}},
        {"_CLOSEDBLANK", 0x30,
         {{kLine, "100 AcDbLine|10 -1.0|20 0.166667|30 0.0|11 0.0|21 0.0|31 0.0"},
          {kLine, "100 AcDbLine|10 0.0|20 0.0|30 0.0|11 -1.0|21 -0.166667|31 0.0"},
          {kLine, "100 AcDbLine|10 -1.0|20 0.166667|30 0.0|11 -1.0|21 -0.166667|31 0.0"}}},
        {"_BOXBLANK", 0x35,
         {{kLine, "100 AcDbLine|10 -0.5|20 -0.5|30 0.0|11 0.5|21 -0.5|31 0.0"},
          {kLine, "100 AcDbLine|10 0.5|20 -0.5|30 0.0|11 0.5|21 0.5|31 0.0"},
          {kLine, "100 AcDbLine|10 0.5|20 0.5|30 0.0|11 -0.5|21 0.5|31 0.0"},
          {kLine, "100 AcDbLine|10 -0.5|20 0.5|30 0.0|11 -0.5|21 -0.5|31 0.0"},
          {kLine, "100 AcDbLine|10 -0.5|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
        {"_DOTBLANK", 0x3c,
         {{"CIRCLE", "100 AcDbCircle|10 0.0|20 0.0|30 0.0|40 0.5"},
          {kLine, "100 AcDbLine|10 -0.5|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
        {"_ORIGIN", 0x40,
         {{"CIRCLE", "100 AcDbCircle|10 0.0|20 0.0|30 0.0|40 0.5"},
          {kLine, "100 AcDbLine|10 0.0|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
        {"_BOXFILLED", 0x44,
         {{"SOLID",
           "100 AcDbTrace|10 -0.5|20 0.5|30 0.0|11 0.5|21 0.5|31 0.0|12 -0.5|22 -0.5|32 0.0|"
           "13 0.5|23 -0.5|33 0.0"},
          {kLine, "100 AcDbLine|10 -0.5|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
        {"_DOT", 0x48,
         {{"POLYLINE",
           "100 AcDb2dPolyline|66 1|10 0.0|20 0.0|30 0.0|70 1|40 0.5|41 0.5"},
          {"VERTEX", "100 AcDbVertex|100 AcDb2dVertex|10 -0.25|20 0.0|30 0.0|42 1.0"},
          {"VERTEX", "100 AcDbVertex|100 AcDb2dVertex|10 0.25|20 0.0|30 0.0|42 1.0"},
          {"SEQEND", ""},
          {kLine, "100 AcDbLine|10 -0.5|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
        {"_INTEGRAL", 0x4f,
         {{"ARC",
           "100 AcDbCircle|10 0.444888|20 -0.091335|30 0.0|40 0.454167|100 AcDbArc|"
           "50 102.0|51 168.0"},
          {"ARC",
           "100 AcDbCircle|10 -0.444888|20 0.091335|30 0.0|40 0.454167|100 AcDbArc|"
           "50 282.0|51 348.0"}}},
        {"_OPEN", 0x53,
         {{kLine, "100 AcDbLine|10 -1.0|20 0.166667|30 0.0|11 0.0|21 0.0|31 0.0"},
          {kLine, "100 AcDbLine|10 0.0|20 0.0|30 0.0|11 -1.0|21 -0.166667|31 0.0"},
          {kLine, "100 AcDbLine|10 0.0|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
        {"_OBLIQUE", 0x58,
         {{kLine, "100 AcDbLine|10 -0.5|20 -0.5|30 0.0|11 0.5|21 0.5|31 0.0"}}},
        {"_CLOSED", 0x5b,
         {{kLine, "100 AcDbLine|10 -1.0|20 0.166667|30 0.0|11 0.0|21 0.0|31 0.0"},
          {kLine, "100 AcDbLine|10 0.0|20 0.0|30 0.0|11 -1.0|21 -0.166667|31 0.0"},
          {kLine, "100 AcDbLine|10 -1.0|20 0.166667|30 0.0|11 -1.0|21 -0.166667|31 0.0"},
          {kLine, "100 AcDbLine|10 0.0|20 0.0|30 0.0|11 -1.0|21 0.0|31 0.0"}}},
    };
    return blocks;
}

// Its first group closes the LTYPE table, so it must run once, after the last line type. Layer 0
// is written here and not by writeLayer; L counts it, which is why the table's count is L and a
// caller's layers start at 1. Its handle 0x13 + n directly follows those of the line types.
void writeLayerHeadAndLayerZero(DxfConversionState& st) {
    st.groups(
        "0 ENDTAB|0 TABLE|2 LAYER|5 2|100 AcDbSymbolTable|70 %1|0 LAYER|5 %2|"
        "100 AcDbSymbolTableRecord|100 AcDbLayerTableRecord|2 0|70 0|62 7|6 CONTINUOUS|"
        "290 1|370 0|390 %3",
        {std::to_string(st.L), dxfHex(0x13 + st.n), dxfHex(st.H + 0x1d)});
}

// The groups gathered before they go to the drawing's file.
constexpr std::size_t kDxfWriteChunk = 1 << 15;

}  // namespace

std::string dxfReal(double value) {
    if (!std::isfinite(value)) value = 0.0;   // never write "nan" or "inf" into a drawing
    return platform::formatFixed(value, 6);
}

// to_chars gives lower-case digits, which are raised to upper case here: 0x2e becomes "2E". The
// value is treated as unsigned, so a negative handle would come out as its 64-bit pattern, 16
// digits long, and not with a minus sign.
std::string dxfHex(long long handle) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(handle), 16);
    for (char* c = buf; c != res.ptr; ++c)
        if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
    return std::string(buf, res.ptr);
}

void DxfConversionState::reset() {
    // discard() has to come before close(), since closing is what completes the replacement of the
    // target, as in writeDxfObjectsAndClose.
    file.discard();  // a drawing left unfinished replaces nothing
    file.close();
    out = nullptr;
    pending.clear();
    n = 0;
    // Layer 0 exists in a drawing without layers of its own, so the count starts at 1.
    L = 1;
    D = 0;
    S = -1;
    // 98 is 0x62, the first handle behind the fixed ones when H2 is 0; the last fixed one is H2 +
    // 0x61.
    handleSeed = 98;
    H = H2 = E = 0;
    lineTypeNames.clear();
    layerNames.clear();
    textPoints.clear();
}

std::string DxfConversionState::fileFailure() const { return platform::writeErrorText(file.error(), file.path()); }

// Fixes the handle layout once n, L and D are final. Handles from 0x13 go to line types and
// layers, those from H + 0x13 to fixed objects, those from H + 0x2e to dimension block records,
// and those from H2 + 0x2e to arrowhead blocks. With n = 2, L = 3 and D = 1, H is 5 and H2 is 6;
// the last layer has 0x17 and the viewport 0x18. Changing a count afterwards would make handles
// collide.
void DxfConversionState::finishCounting(long long countedHandles) {
    H = n + L;
    H2 = H + D;
    // The seed must lie above every handle in the drawing. With H2 = 6 and 10 counted handles it
    // is 98 + 10 + 6 = 114, hexadecimal 72, while the counted handles can start at H2 + 0x62 =
    // 0x68.
    handleSeed = 98 + countedHandles + H2;
}

// Needs the final counts. Slot 0 of both name tables holds the default, so writeLineType stores
// line type i in slot i + 1, while writeLayer stores layer j in slot j. The names are empty until
// those writers have run.
void DxfConversionState::allocateTables() {
    lineTypeNames.assign(static_cast<std::size_t>(n) + 2, std::string());
    lineTypeNames[0] = "CONTINUOUS";
    layerNames.assign(static_cast<std::size_t>(L) + 1, std::string());
    layerNames[0] = "0";
    textPoints.assign(static_cast<std::size_t>(D) + 1, Point{});
}

const std::string& DxfConversionState::lineTypeName(int k) const {
    static const std::string continuous = "CONTINUOUS";
    // Numbers run from 0 for CONTINUOUS to n for the last line type of the drawing; others fall
    // back to slot 0. The static string covers a call before allocateTables. The reference
    // returned points into the table, so it must not be kept across reset() or allocateTables().
    if (k >= 0 && k <= n && static_cast<std::size_t>(k) < lineTypeNames.size())
        return lineTypeNames[static_cast<std::size_t>(k)];
    return lineTypeNames.empty() ? continuous : lineTypeNames[0];
}

const std::string& DxfConversionState::layerName(int k) const {
    static const std::string zero = "0";
    // The upper bound is L and not L + 1, because layer 0 is already counted in L; the spare last
    // slot is not reachable. Other numbers give layer "0".
    if (k >= 0 && k < L && static_cast<std::size_t>(k) < layerNames.size())
        return layerNames[static_cast<std::size_t>(k)];
    return layerNames.empty() ? zero : layerNames[0];
}

void DxfConversionState::group(int code, std::string_view value) {
    // Without an output stream groups are dropped silently, so writers called after a failed open
    // do no harm and need no checks of their own.
    if (!out) return;
    // The code ("%3d" below 100, "%d" from 100), its value right-aligned in the code's
    // integer width, each on a line of its own.
    char num[16];
    const auto res = std::to_chars(num, num + sizeof num, code);
    const std::size_t digits = static_cast<std::size_t>(res.ptr - num);
    // Codes below 100 take three columns: 0 becomes two spaces and a 0, and 62 gets one space.
    // Longer codes are written as they are.
    if (code < 100 && digits < 3) pending.append(3 - digits, ' ');
    pending.append(num, digits);
    pending += "\r\n";
    const int width = integerWidth(code);
    // The padding is measured on the value before its conversion to CP932. That is exact for
    // integer values, which are plain ASCII digits; a value already as wide as its column is not
    // cut.
    if (width > 0 && static_cast<int>(value.size()) < width)
        pending.append(static_cast<std::size_t>(width) - value.size(), ' ');
    platform::appendUtf8AsCp932(pending, value);
    pending += "\r\n";
    // The test follows a whole group, so a chunk ends between groups and may run past 32768 bytes
    // by part of the last one. What stays below the limit waits for the next group or an explicit
    // flush().
    if (pending.size() >= kDxfWriteChunk) flush();
}

void DxfConversionState::flush() {
    if (out && !pending.empty()) out->write(pending.data(), static_cast<std::streamsize>(pending.size()));
    // The buffer is emptied even when there is no stream, so text left from one drawing can't run
    // into the next.
    pending.clear();
}

void DxfConversionState::groupInt(int code, long long value) { group(code, std::to_string(value)); }

void DxfConversionState::groupReal(int code, double value) { group(code, dxfReal(value)); }

void DxfConversionState::groupHandle(int code, long long handle) { group(code, dxfHex(handle)); }

// Expands a list such as "0 LAYER|5 %1" into group() calls. Arguments are put in after the list
// has been split and are not scanned again, so a layer name containing a bar or a percent sign
// goes through unchanged. Literal text in the list can't contain a bar. An argument may be used
// more than once, as %2 is for a block's two name groups.
void DxfConversionState::groups(std::string_view list, std::initializer_list<std::string> args) {
    std::size_t pos = 0;
    while (pos <= list.size()) {
        std::size_t bar = list.find('|', pos);
        if (bar == std::string_view::npos) bar = list.size();
        const std::string_view item = list.substr(pos, bar - pos);
        // At the last item bar equals the length, so pos becomes length + 1 and the loop ends.
        pos = bar + 1;
        if (item.empty()) continue;
        const std::size_t space = item.find(' ');
        int code = 0;
        const std::string_view codeText = item.substr(0, std::min(space, item.size()));
        std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        // Only the first space separates code and value, so "1000 MS Gothic" keeps its inner
        // space. "1 " and a code without a space both give an empty value, which is still written
        // as an empty line.
        std::string_view value =
            space == std::string_view::npos ? std::string_view() : item.substr(space + 1);
        // A placeholder must be the whole value and has one digit, so a list can take at most nine
        // arguments and "*D%1" would be written literally. That is why callers build such names
        // themselves. A number beyond the arguments given also falls through and is written as it
        // stands.
        if (value.size() == 2 && value[0] == '%' && value[1] >= '1' && value[1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(value[1] - '1');
            if (k < args.size()) {
                group(code, *(args.begin() + k));
                continue;
            }
        }
        group(code, value);
    }
}

// Leaves the HEADER section open. writeDxfHeaderTail must follow to add the remaining variables
// and the ENDSEC.
void writeDxfHeaderStart(DxfConversionState& st, double extMinX, double extMinY, double extMaxX,
                         double extMaxY) {
    st.groups("0 SECTION|2 HEADER");
    st.groups("9 $ACADVER|1 AC1015|9 $ACADMAINTVER|70 6|9 $DWGCODEPAGE|3 DOS932|"
              "9 $INSBASE|10 0.0|20 0.0|30 0.0");
    st.groups("9 $EXTMIN|10 %1|20 %2|30 0.0|9 $EXTMAX|10 %3|20 %4|30 0.0",
              {dxfReal(extMinX), dxfReal(extMinY), dxfReal(extMaxX), dxfReal(extMaxY)});
}

bool writeDxfHeader(DxfConversionState& st, const std::filesystem::path& path, double extMinX,
                    double extMinY, double extMaxX, double extMaxY) {
    // A drawing still open in this state is given up, together with its buffered groups, before
    // the next one starts.
    st.file.discard();
    st.file.close();
    st.pending.clear();
    // The drawing is written beside the one it replaces and takes its place only when it
    // was written whole (writeDxfObjectsAndClose). A target that is no regular file (a FIFO,
    // a socket, a folder, a device) is refused without being opened.
    if (!st.file.openReplacing(path)) {
        // With out cleared, group() ignores whatever is written until a later open succeeds. The
        // caller learns of the failure from the return value.
        st.out = nullptr;
        return false;
    }
    st.out = &st.file.stream();
    writeDxfHeaderStart(st, extMinX, extMinY, extMaxX, extMaxY);
    return true;
}

void writeDxfHeaderTail(DxfConversionState& st, double limMinX, double limMinY, double limMaxX,
                        double limMaxY, double viewMinX, double viewMinY, double viewMaxX,
                        double viewMaxY, long long handSeed) {
    // The order here is the numbering %1 to %6 in kHeaderTail: four limits, S for $LTSCALE and the
    // handle seed for $HANDSEED. The strings live as long as args, which is the whole function, so
    // passing it on in the loop is valid.
    const std::initializer_list<std::string> args = {
        dxfReal(limMinX), dxfReal(limMinY), dxfReal(limMaxX), dxfReal(limMaxY),
        dxfReal(static_cast<double>(st.S)), dxfHex(handSeed)};
    for (const char* entry : kHeaderTail) writeHeaderVariable(st, entry, args);
    st.groups("0 ENDSEC");

    // CLASSES
    st.groups("0 SECTION|2 CLASSES");
    struct ClassRow {
        const char* record;
        const char* name;
        int proxy;
        int entity;
    };
    static const ClassRow classes[] = {
        {"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", 0, 0},
        {"ACDBPLACEHOLDER", "AcDbPlaceHolder", 0, 0},
        {"LAYOUT", "AcDbLayout", 0, 0},
        {"DICTIONARYVAR", "AcDbDictionaryVar", 0, 0},
        {"LWPOLYLINE", "AcDbPolyline", 32768, 1},
        {"PLOTSETTINGS", "AcDbPlotSettings", 32768, 0},
    };
    for (const ClassRow& c : classes) {
        st.groups("0 CLASS|1 %1|2 %2|3 AutoCAD 2000|90 %3|280 0|281 %4",
                  {c.record, c.name, std::to_string(c.proxy), std::to_string(c.entity)});
    }
    st.groups("0 ENDSEC");

    // TABLES head and VPORT. A sheet of no height has no aspect ratio: 1 is written then.
    const double cx = (viewMinX + viewMaxX) * 0.5;
    const double cy = (viewMinY + viewMaxY) * 0.5;
    const double vh = viewMaxY - viewMinY;
    // A view from 0, 0 to 420, 297 gives the centre 210, 148.5, the height 297 and the ratio
    // 1.414141. Without the test a zero height would divide to infinity or NaN, which dxfReal
    // would turn into a ratio of 0.
    const double ar = vh != 0.0 ? (viewMaxX - viewMinX) / vh : 1.0;
    st.groups(
        "0 SECTION|2 TABLES|0 TABLE|2 VPORT|5 7|100 AcDbSymbolTable|70 1|0 VPORT|5 %1|"
        "100 AcDbSymbolTableRecord|100 AcDbViewportTableRecord|2 *ACTIVE|70 0|10 0.0|20 0.0|"
        "11 1.0|21 1.0|12 %2|22 %3|13 0.0|23 0.0|14 1.0|24 1.0|15 0.0|25 0.0|16 0.0|26 0.0|"
        "36 1.0|17 0.0|27 0.0|37 0.0|40 %4|41 %5|42 50.0|43 0.0|44 0.0|50 0.0|51 0.0|71 0|"
        "72 100|73 1|74 1|75 0|76 0|77 0|78 0|281 0|65 0|110 0.0|120 0.0|130 0.0|111 1.0|"
        "121 0.0|131 0.0|112 0.0|122 1.0|132 0.0|345 0|346 0|79 0|146 0.0|0 ENDTAB",
        {dxfHex(st.H + 0x13), dxfReal(cx), dxfReal(cy), dxfReal(vh), dxfReal(ar)});

    // LTYPE head with its three fixed records.
    st.groups("0 TABLE|2 LTYPE|5 4|100 AcDbSymbolTable|70 %1", {std::to_string(st.n + 3)});
    st.groups("0 LTYPE|5 10|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|"
              "2 ByBlock|70 0|3 |72 65|73 0|40 0.0");
    st.groups("0 LTYPE|5 11|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|"
              "2 ByLayer|70 0|3 |72 65|73 0|40 0.0");
    st.groups("0 LTYPE|5 12|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|"
              "2 CONTINUOUS|70 0|3 実線|72 65|73 0|40 0.0");

    // With no line types writeLineType is not called, so the step it takes after the last one is
    // taken here. Likewise with L = 1 no layer follows layer 0, and the fixed tables have to be
    // started at once.
    if (st.n == 0) {
        writeLayerHeadAndLayerZero(st);
        if (st.L == 1) writeFixedTablesAndBlocks(st);
    }
}

void writeLineType(DxfConversionState& st, int i, double dash, double gap, int kind,
                   const std::string& name) {
    // Line type i has the number i + 1 in layers, as number 0 means CONTINUOUS.
    const std::size_t slot = static_cast<std::size_t>(i) + 1;
    const bool known = kind >= 1 && kind <= 4;
    // An unknown kind gets no LTYPE record, so its number is mapped to CONTINUOUS; otherwise a
    // layer would name a line type that the table lacks. Its handle simply stays unused, since the
    // others depend on i and do not move.
    if (slot < st.lineTypeNames.size()) st.lineTypeNames[slot] = known ? name : "CONTINUOUS";
    if (known) {
        const double a = dash;
        const double b = gap;
        const char* description = "";
        int elements = 0;
        double total = 0.0;
        std::vector<double> lengths;
        switch (kind) {
        case 1:
            description = "点線";
            elements = 2;
            total = a + b;
            lengths = {a, -b};
            break;
        case 2:
            description = "破線";
            elements = 2;
            total = a + b;
            lengths = {a, -b};
            break;
        case 3:
            description = "一点鎖線";
            elements = 4;
            // The total must be the sum of the lengths without their signs, and elements their
            // number. Positive lengths are drawn and negative ones are gaps. With dash 6 and gap
            // 1.5 this case writes 6, -1.5, 1.5, -1.5 and the total 10.5; the next case has two
            // more elements and the total 13.5.
            total = a + 3 * b;
            lengths = {a, -b, b, -b};
            break;
        default:
            description = "二点鎖線";
            elements = 6;
            total = a + 5 * b;
            lengths = {a, -b, b, -b, b, -b};
            break;
        }
        st.groups("0 LTYPE|5 %1|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|"
                  "2 %2|70 0|3 %3|72 65|73 %4|40 %5",
                  {dxfHex(0x13 + i), name, description, std::to_string(elements),
                   dxfReal(total)});
        for (double len : lengths) st.groups("49 %1|74 0", {dxfReal(len)});
    }
    // Stands outside the test for a known kind, so the LAYER table is started even if the last
    // line type is skipped. The caller must pass i in rising order, with n - 1 last.
    if (i == st.n - 1) {
        writeLayerHeadAndLayerZero(st);
        if (st.L == 1) writeFixedTablesAndBlocks(st);
    }
}

// Takes layers j = 1 to L - 1, after all line types, because lineTypeName() reads the names that
// writeLineType stored. The call with j = L - 1 must be the last, as it closes the table and
// writes everything up to the blocks. Handle H + 0x1d belongs to an object that
// writeDxfObjectsAndClose writes at the end; both places must agree.
void writeLayer(DxfConversionState& st, int j, int colour, int lineTypeNumber, int lineWeight,
                const std::string& name) {
    if (j >= 0 && static_cast<std::size_t>(j) < st.layerNames.size())
        st.layerNames[static_cast<std::size_t>(j)] = name;
    st.groups("0 LAYER|5 %1|100 AcDbSymbolTableRecord|100 AcDbLayerTableRecord|2 %2|70 0|"
              "62 %3|6 %4|290 1|370 %5|390 %6",
              {dxfHex(0x13 + st.n + j), name, std::to_string(colour),
               st.lineTypeName(lineTypeNumber), std::to_string(lineWeight),
               dxfHex(st.H + 0x1d)});
    if (j == st.L - 1) writeFixedTablesAndBlocks(st);
}

void writeFixedTablesAndBlocks(DxfConversionState& st) {
    const long long H = st.H;
    const long long H2 = st.H2;
    // STYLE
    st.groups("0 ENDTAB|0 TABLE|2 STYLE|5 3|100 AcDbSymbolTable|70 3");
    st.groups("0 STYLE|5 %1|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|"
              "2 Standard|70 0|40 0.0|41 1.0|50 0.0|71 0|42 0.0|3 monotxt|4 bigfont",
              {dxfHex(H + 0x15)});
    st.groups("0 STYLE|5 %1|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|"
              "2 Gothic|70 0|40 0.0|41 1.0|50 0.0|71 0|42 0.0|3 MS Gothic.ttf|4 |"
              "1001 ACAD|1000 MS Gothic|1071 32817",
              {dxfHex(H + 0x21)});
    // H2 + 0x61 is the handle directly after the ENDBLK of the last arrowhead block.
    st.groups("0 STYLE|5 %1|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|"
              "2 Dim_txt|70 0|40 0.0|41 0.55|50 0.0|71 0|42 0.0|3 monotxt|4 bigfont",
              {dxfHex(H2 + 0x61)});
    st.groups("0 ENDTAB");
    // VIEW, UCS, APPID
    st.groups("0 TABLE|2 VIEW|5 5|100 AcDbSymbolTable|70 0|0 ENDTAB|"
              "0 TABLE|2 UCS|5 6|100 AcDbSymbolTable|70 0|0 ENDTAB");
    st.groups("0 TABLE|2 APPID|5 8|100 AcDbSymbolTable|70 1|0 APPID|5 %1|"
              "100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD|70 0|0 ENDTAB",
              {dxfHex(H + 0x14)});
    // DIMSTYLE
    st.groups("0 TABLE|2 DIMSTYLE|5 9|100 AcDbSymbolTable|70 2|100 AcDbDimStyleTable|71 0");
    for (int k = 0; k < 2; ++k) {
        const bool dim1 = k == 1;
        // DIMSTYLE records carry their handle in group 105, not in group 5 like the other records.
        st.groups("0 DIMSTYLE|105 %1|100 AcDbSymbolTableRecord|100 AcDbDimStyleTableRecord|"
                  "2 %2|70 0|3 |4 ",
                  {dxfHex(dim1 ? H + 0x22 : H + 0x16), dim1 ? "DIM1" : "Standard"});
        for (const DimStyleValue& v : kDimStyleValues) st.group(v.code, dim1 ? v.dim1 : v.standard);
        // Standard refers to the Standard text style. DIM1 takes Gothic or Dim_txt according to
        // gothic(), and both exist in the STYLE table above whichever is chosen.
        const long long textStyle = !dim1 ? H + 0x15 : (st.gothic() ? H + 0x21 : H2 + 0x61);
        st.groupHandle(340, textStyle);
        st.groups("341 0|342 0|343 0|344 0|371 -2|372 -2");
    }
    st.groups("0 ENDTAB");
    // BLOCK_RECORD
    st.groups("0 TABLE|2 BLOCK_RECORD|5 1|100 AcDbSymbolTable|70 %1", {std::to_string(st.D + 11)});
    const char* const recordHead =
        "0 BLOCK_RECORD|5 %1|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 %2|340 %3";
    // The space records have the fixed handles A and B, and their group 340 names the layouts H +
    // 0x1e and H + 0x1f. The layouts point back with A and B in writeDxfObjectsAndClose.
    st.groups(recordHead, {"A", "*MODEL_SPACE", dxfHex(H + 0x1e)});
    st.groups(recordHead, {"B", "*PAPER_SPACE", dxfHex(H + 0x1f)});
    long long h = H + 0x23;
    for (const ArrowBlock& b : arrowBlocks()) st.groups(recordHead, {dxfHex(h++), b.name, "0"});
    // Record i belongs to the block *D(i + 1). The handles end at H + 0x2e + D - 1, just before H2
    // + 0x2e, where the arrowhead blocks start; this is why H2 is H + D.
    for (int i = 0; i < st.D; ++i)
        st.groups(recordHead, {dxfHex(H + 0x2e + i), "*D" + std::to_string(i + 1), "0"});
    st.groups("0 ENDTAB|0 ENDSEC");
    // BLOCKS head: the two spaces, then the arrowhead blocks.
    st.groups("0 SECTION|2 BLOCKS");
    st.groups("0 BLOCK|5 C|100 AcDbEntity|8 0|100 AcDbBlockBegin|2 *MODEL_SPACE|70 0|10 0.0|"
              "20 0.0|30 0.0|3 *MODEL_SPACE|1 |0 ENDBLK|5 D|100 AcDbEntity|8 0|100 AcDbBlockEnd");
    st.groups("0 BLOCK|5 E|100 AcDbEntity|67 1|8 0|100 AcDbBlockBegin|2 *PAPER_SPACE|70 0|"
              "10 0.0|20 0.0|30 0.0|3 *PAPER_SPACE|1 |0 ENDBLK|5 F|100 AcDbEntity|67 1|8 0|"
              "100 AcDbBlockEnd");
    for (const ArrowBlock& b : arrowBlocks()) {
        // Counts through BLOCK, the entities and ENDBLK. _DOT runs from 0x48 to 0x4E, because its
        // VERTEX and SEQEND entries each take a handle too.
        long long bh = H2 + b.first;
        st.groups("0 BLOCK|5 %1|100 AcDbEntity|8 0|100 AcDbBlockBegin|2 %2|70 0|10 0.0|20 0.0|"
                  "30 0.0|3 %2|1 ",
                  {dxfHex(bh++), b.name});
        for (const ArrowBlockEntity& e : b.entities) {
            // ByBlock and colour 0 let an arrowhead take the line type and colour of the insertion
            // that uses it.
            st.groups("0 %1|5 %2|100 AcDbEntity|8 0|6 ByBlock|62 0", {e.type, dxfHex(bh++)});
            st.groups(e.groups);
        }
        st.groups("0 ENDBLK|5 %1|100 AcDbEntity|8 0|100 AcDbBlockEnd", {dxfHex(bh)});
    }
    // Without dimensions the BLOCKS section is complete and ENTITIES can begin. With D above 0 it
    // stays open, because the blocks *D1 to *D(D) still have to go into it.
    if (st.D == 0) st.groups("0 ENDSEC|0 SECTION|2 ENTITIES");
}

// Expects the ENTITIES section to be open, as its first group ends that section. The return value
// tells whether the finished file was closed successfully; with no file open it is true, so a
// failed open is reported by writeDxfHeader alone.
bool writeDxfObjectsAndClose(DxfConversionState& st) {
    const long long H = st.H;
    st.groups("0 ENDSEC|0 SECTION|2 OBJECTS");
    // The root dictionary comes first in the OBJECTS section. Each handle it lists must be written
    // below as an object with H + 0x17 as its owner.
    st.groups("0 DICTIONARY|5 %1|100 AcDbDictionary|280 0|281 1|3 ACAD_GROUP|350 %2|"
              "3 ACAD_MLINESTYLE|350 %3|3 ACAD_LAYOUT|350 %4|3 ACAD_PLOTSETTINGS|350 %5|"
              "3 ACAD_PLOTSTYLENAME|350 %6",
              {dxfHex(H + 0x17), dxfHex(H + 0x18), dxfHex(H + 0x19), dxfHex(H + 0x1c),
               dxfHex(H + 0x20), dxfHex(H + 0x1d)});
    // Writes just the start of an object: its type, its handle and its owner within the reactor
    // brackets. The groups that follow each call complete it, so nothing else may be written in
    // between.
    auto owned = [&](const char* type, long long handle, long long owner) {
        st.groups("0 %1|5 %2|102 {ACAD_REACTORS|330 %3|102 }",
                  {type, dxfHex(handle), dxfHex(owner)});
    };
    owned("DICTIONARY", H + 0x18, H + 0x17);
    st.groups("100 AcDbDictionary|280 0|281 1");
    owned("DICTIONARY", H + 0x19, H + 0x17);
    st.groups("100 AcDbDictionary|280 0|281 1|3 Standard|350 %1", {dxfHex(H + 0x1a)});
    owned("MLINESTYLE", H + 0x1a, H + 0x19);
    st.groups("100 AcDbMlineStyle|2 Standard|70 0|3 |62 256|51 90.0|52 90.0|71 2|49 0.5|"
              "62 256|6 ByLayer|49 -0.5|62 256|6 ByLayer");
    owned("ACDBDICTIONARYWDFLT", H + 0x1d, H + 0x17);
    st.groups("100 AcDbDictionary|281 1|3 Normal|350 %1|100 AcDbDictionaryWithDefault|340 %1",
              {dxfHex(H + 0x1b)});
    owned("ACDBPLACEHOLDER", H + 0x1b, H + 0x1d);
    // %1 is the plot flag value, %2 the layout name and %3 the handle of the space's BLOCK_RECORD,
    // which closes the link made in that table.
    const char* const layoutBody =
        "100 AcDbPlotSettings|1 |2 |4 |6 |40 0.0|41 0.0|42 0.0|43 0.0|44 0.0|45 0.0|46 0.0|"
        "47 0.0|48 0.0|49 0.0|140 0.0|141 0.0|142 1.0|143 1.0|70 %1|72 0|73 0|74 0|7 |75 0|"
        "147 1.0|148 0.0|149 0.0|100 AcDbLayout|1 %2|70 0|71 0|10 0.0|20 0.0|11 0.0|21 0.0|"
        "12 0.0|22 0.0|32 0.0|14 0.0|24 0.0|34 0.0|15 0.0|25 0.0|35 0.0|146 0.0|13 0.0|"
        "23 0.0|33 0.0|16 0.0|26 0.0|36 0.0|17 0.0|27 0.0|37 0.0|76 0|330 %3|331 0|345 0|"
        "346 0";
    owned("LAYOUT", H + 0x1e, H + 0x1c);
    st.groups(layoutBody, {"1024", "Model", "A"});
    owned("LAYOUT", H + 0x1f, H + 0x1c);
    st.groups(layoutBody, {"0", "Layout1", "B"});
    owned("DICTIONARY", H + 0x1c, H + 0x17);
    st.groups("100 AcDbDictionary|280 0|281 1|3 Layout1|350 %1|3 Model|350 %2",
              {dxfHex(H + 0x1f), dxfHex(H + 0x1e)});
    owned("DICTIONARY", H + 0x20, H + 0x17);
    st.groups("100 AcDbDictionary|280 0|281 1");
    st.groups("0 ENDSEC|0 EOF");
    // The tail of the drawing is usually smaller than a chunk and still in the buffer. It has to
    // reach the stream before close(), or the file would lack its end.
    st.flush();
    bool written = true;
    if (st.file.isOpen()) written = st.file.close();
    // The stream belongs to the file just closed, so the pointer is dropped; later groups are then
    // ignored until the next writeDxfHeader.
    st.out = nullptr;
    return written;
}

}  // namespace converter
