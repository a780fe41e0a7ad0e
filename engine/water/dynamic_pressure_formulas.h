// Westergaard's approximation of the dynamic water pressure on an upright face in an
// earthquake, and its reduction over a band of levels. Pure functions of their inputs, not
// rounded: the step rounds what it stores.
//
// Symbols: khd design seismic coefficient (-), w0 unit weight of sea water (kN/m3), H water
// depth of the face (m, still water level down to the ground), y depth below the still
// water level (m). Intensity at depth z: p(z) = 7/8 khd w0 sqrt(H z).
#pragma once

namespace engine {

// Intensity at depth y (kN/m2): 7/8 khd w0 sqrt(H y). H y must not be negative.
double westergaardPressure(double khd, double w0, double depth, double y);

// Resultant of the intensity from the still water level down to depth y (kN/m):
// 7/12 khd w0 sqrt(H) y^1.5. H and y must not be negative.
double westergaardForce(double khd, double w0, double depth, double y);

// Depth of the line of action of that resultant below the still water level (m): 3/5 y.
double westergaardArm(double y);

// Where a level of the reduction band lies against the loaded band of a face.
enum class BandPlace { Above, Within, Below };

// `level` against the loaded band from `bottomLevel` up to `topLevel` (m), with a tolerance
// of 0.00001 m: Above when it equals the top or lies above it, Below when (not above) it
// equals the bottom or lies below it, Within otherwise.
BandPlace placeInBand(double level, double topLevel, double bottomLevel);

struct WestergaardResultant {
    double force = 0;   // kN/m
    double arm = 0;     // m below the still water level
};

// The inputs of the band reduction of one face.
struct BandReductionInput {
    double khd = 0;            // design seismic coefficient (-)
    double w0 = 0;             // unit weight of sea water (kN/m3)
    double depth = 0;          // H of the face (m)
    double waterLevel = 0;     // still water level L (m)
    double lowerEndLevel = 0;  // level down to which the face is loaded, L - y (m)
    double rate = 0;           // reduction rate rho (-), applied to the intensity in the band
    double upperLevel = 0;     // upper level U of the band (m)
    double lowerLevel = 0;     // lower level V of the band (m)
};

// The resultant (force, arm) of the face from L down to lowerEndLevel, unreduced, changed
// by the band reduction: the intensity between U and V is multiplied by rho. A band that
// lies wholly outside the loaded range, or that starts below it, leaves the resultant as
// it is. Returns the unchanged resultant when the reduced force comes out 0 (rho 0 over the
// whole range, or khd 0): its arm is then left as it was.
WestergaardResultant reduceWestergaardResultant(const BandReductionInput& in,
                                                const WestergaardResultant& unreduced);

}  // namespace engine
