// The member table of the floating examination: everything that floats (the caisson's
// concrete members, ballast, stabiliser layers, friction mat, displaced water) as rows of
// simple solids with their sizes, pieces, shape divisor and common centre; and the
// caisson's own rows built from its block record, with the centres of its rooms across.
//
// Coordinates (m): x across the section, landwards from the sea-side edge of the caisson's
// footprint (the sea-side end of the footing for footing types 1 to 4, the sea-side face of
// the body for types 5 to 7); y upwards from the caisson's underside. A row's width is its
// size across, its length its size along the caisson, its height its size in y.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design/model/dataset.h"

namespace design {

// Rows a table can hold. The caisson needs at most 34; the stabiliser layer of a centred
// caisson one row per room group (at most 10 distinct widths x 10 distinct lengths) and
// 23 haunch rows (one vertical, 10 across, 10 along, two corner).
inline constexpr int kMemberRowCapacity = 123;

struct MemberRow {
    std::string memberName;  // first label column
    std::string memberNote;  // second label column
    double memberWidth = 0;
    double memberLength = 0;
    double memberHeight = 0;
    double memberCentreX = 0;
    double memberCentreY = 0;
    int16_t memberPieceCount = 0;
    // 1 box, 2 triangular prism, 3 pyramid; -2 and -3 the same shapes deducted from a layer.
    int16_t memberShapeDivisor = 1;
    double memberUnitWeight = 0;
    // Filled by sumMemberTable.
    double memberVolume = 0;  // width x length x height / divisor x pieces
    double memberWeight = 0;
    double memberMomentY = 0;
    double memberMomentX = 0;
};

struct CaissonMemberTable {
    int16_t memberCount = 0;  // rows in use, from row 0
    std::vector<MemberRow> rows = std::vector<MemberRow>(kMemberRowCapacity);
    double totalVolume = 0;
    double totalWeight = 0;
    double totalMomentY = 0;
    double totalMomentX = 0;
    double gravityCentreX = 0;
    double gravityCentreY = 0;

    // The next row, emptied, counted in; nullptr when the table is full (nothing is
    // written past it).
    MemberRow* append();
};

// Fills a row anew: labels, sizes, divisor, pieces, centre and unit weight; the results 0.
void setMemberRow(MemberRow& row, const std::string& name, const std::string& note, double width, double length,
                  double height, int divisor, int pieces, double centreX, double centreY, double unitWeight);

// The caisson as the examination reads it from its block record, in the symbols of the
// member formulas. Room counts are taken as 0 to 10 (the block record's room tables).
struct CaissonDimensions {
    int16_t footingType = 5;            // 1-2 both sides, 3-4 sea side, 5 none, 6-7 land side
    double gamma = 0;                   // unit weight above water
    double H = 0;                       // height of the body
    double s = 0;                       // bottom-slab thickness
    double f = 0;                       // footing height
    double B = 0;                       // width of the body
    double b = 0;                       // footing length beyond the wall face
    double t = 0;                       // side walls along the caisson
    double p = 0;                       // partitions across (between rooms across)
    double L = 0;                       // length
    double tL = 0;                      // end walls
    double pL = 0;                      // partitions along (between rooms along)
    double h = 0;                       // leg of the 45-degree haunches in the room corners
    double g = 0;                       // leg of the horizontal haunches and of the top band (h2)
    double k = 0;                       // rise of the footing haunch
    int nA = 0;                         // rooms across
    int nL = 0;                         // rooms along
    std::array<double, kRoomsMax> W{};  // room widths across, room 0 next to the sea-side wall
    std::array<double, kRoomsMax> V{};  // room lengths along
    int16_t hasTopBand = 0;
    int16_t partitionsLowered = 0;
    double Hb = 0;  // top-band height
    double D = 0;   // from the caisson top down to the top of the band
    double Hh = 0;  // haunch height under the band
    double Ts = 0;  // band thickness on the side and end walls
    double Tp = 0;  // band thickness on the partitions

    // The sea-side toe of the body: b with a sea-side footing (types 1 to 4), else 0.
    double x0() const;
    bool hasSeaSideFooting() const { return footingType >= 1 && footingType <= 4; }
};

CaissonDimensions caissonDimensions(const CaissonBlockPart& caisson);

// The centres across of the caisson's rooms (m, x as in the member table).
struct RoomCentres {
    double roomCentreMean = 0;                    // mean of the room centres
    double roomCentreByWidth = 0;                 // weighted by the room widths
    double roomCentreByClearWidth = 0;            // weighted by the widths less both haunches
    double partitionCentreMean = 0;               // mean of the partition centres, 0 with one room
    std::array<double, kRoomsMax> roomCentres{};  // room i, 0 beyond the last room
};

// One corner piece of the top band, gathered before it becomes a row.
struct CornerPiece {
    std::string memberName;
    std::string memberNote;
    double width = 0;
    double length = 0;
    double height = 0;
    double centreX = 0;
    double centreY = 0;
    int16_t pieces = 1;
    int16_t divisor = 1;
    int16_t kind = 0;  // 7 band corner A, 8 band corner B, 11 band-haunch corner A, 12 band-haunch corner B
};

struct CornerPieceEntry {
    CornerPiece piece;  // the first piece of the group, pieces summed into it
    double centreXSum = 0;
    int16_t mergedCount = 0;
};
using CornerPieceList = std::vector<CornerPieceEntry>;

// Adds a piece to the list: dropped when its height is below 0.0001; merged into the first
// entry of its kind whose width, length, height and centre y each lie within 0.0001 of it;
// else appended.
void mergeCornerHaunchPiece(CornerPieceList& list, const CornerPiece& piece);

// Rebuilds the caisson's rows from row 0 and the room centres. Nothing is rounded here.
// Rows in order: bottom slab, side walls, end walls, partitions along, partitions across,
// vertical haunches (and those stopping at lowered partitions), horizontal haunches along
// and across, corner haunches, footing, footing haunch; with a top band its eight band and
// band-haunch rows and its corner rows. Every row takes the caisson's unit weight.
void caissonMemberVolumes(const CaissonDimensions& caisson, CaissonMemberTable& table, RoomCentres& rooms);

// The footing and footing-haunch rows: the first two rows named "フーチング" (blanks at the
// end ignored), wherever they stand; -1 for a row not found.
struct FootingRows {
    int footing = -1;
    int haunch = -1;
};
FootingRows findFootingRows(const CaissonMemberTable& table);

}  // namespace design
