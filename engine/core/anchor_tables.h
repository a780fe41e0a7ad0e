// Anchor product tables (TIBULANK.DAT, EHDANK.DAT) and the hatch colours (HATCHCLR.DAT).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kProductNameBytes = 24;
inline constexpr int kMaxAnchorProducts = 1000;   // bound on the count line of a table

struct AnchorProduct {
    std::string productName;
    double ultimateLoad = 0;          // Tus (kN)
    double allowableLoads[3] = {};    // per action (kN), worked out by the reader
    double bondDimension = 0;         // perimeter (EHD) or diameter (tie-rod) (mm)
    double catalogueDrillDiameter = 0;
    double yieldLoad = 0;             // Tys (kN)
};

struct AnchorProductTable {
    int anchorProductCount = 0;
    std::vector<AnchorProduct> products;
};

struct HatchColour {
    int r = 0, g = 0, b = 0;
};

// Entries 1 to 10 (entry 0 unused).
struct HatchColourTable {
    std::array<HatchColour, 11> colours{};
};

extern AnchorProductTable anchorProducts;
extern HatchColourTable hatchColours;

// Reads the table of the data set's anchor kind; a missing table ends the run (status -1).
int readAnchorTables();
// 0 when HATCHCLR.DAT was read, 1 when the built-in colours were set.
int readHatchColours();

}  // namespace engine
