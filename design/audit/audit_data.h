// The data sets of the layout audit's own, made from the examples (no Qt): what the examples
// leave off switched on, so that every page, tab and frame of the program is shown with data;
// and one data set of the longest texts and the widest numbers that the fields take.
#pragma once
#include "design/model/dataset.h"

#include <string>

namespace design::audit {

// Every fishing-port ground section that is checked as finite or infinite upper ground gets
// mound and excavation widths (the fishing-port examples leave the excavation widths at 0,
// which the program's input check refuses before a run).
void addExcavationWidths(DataSet& ds);

// All four tide levels in use (the third and fourth as a copy of the first two, 0.7 m
// higher and lower), every load case examined, the tsunami of tide 0 at every tide.
void useEveryTideLevel(DataSet& ds);

// Five ground sections, one of each kind but rock: sand with N-value layers (as section A
// stands), sand over clay, clay, sand over sand piles, sand piles.
void useEveryGroundKind(DataSet& ds);

// Ground section A on rock.
void useRockGround(DataSet& ds);

// The anchor check on: a tie-bar anchor through the caisson.
void useAnchor(DataSet& ds);

// Texts written in the audit's long data set: `count` times the half-width letter `letter`
// (the widest at the program's font, so that a name of any letters fits where it fits), or
// full-width kanji and kana for half that count.
std::string halfWidthText(int count, char letter);
std::string fullWidthText(int bytes);

// Beside the section, a block of each kind that the block editors show and the data set
// lacks (arbitrary shape, rectangle, cellular block, upright wave-dissipating block,
// sloping-top caisson), made from its caisson; nothing when it has no caisson.
void useEveryBlockKind(DataSet& ds);

// Every text field whose limit the program states holds that many bytes, in the half-width
// letter `letter` or, with `fullWidth`, in full-width characters: tide names 15, block and filling
// layer names 16, other-force names 20 (two rows in every case), the job name 58 (its box's
// limit), the report names 30 (the longest title that the report headings take; their boxes,
// which take 58 characters, are filled to that by the audit on the page).
void fillLongTexts(DataSet& ds, bool fullWidth, char letter);

// Every number field a wide value of its kind: levels -999.999, lengths 999.999, x positions
// -999.999, forces and moments -9999.999, pressures 9999.999, unit weights 99.999, factors
// -9.99, coefficients 0.999, angles 89.999 (also where a box takes fewer characters as
// typed: a value read from a data file is shown whole); a caisson and a sloping-top caisson
// get ten rooms either way, each with its own layer thickness.
void fillWideNumbers(DataSet& ds);

}  // namespace design::audit
