// The design-wave diagrams of the tide-level trial: the lambda0 and H1/3/H0' diagrams of
// the surf zone, the shoaling-coefficient diagram of Shuto's theory and the
// small-amplitude diagram, each with the point of one design wave marked by guide lines to
// both axes and its values in boxes. The curves come from the design-wave tables.
//
// Each drawing writes one figure body (its height line and records) into the figure list;
// the caller writes the figure's name line before it and "$E" after it.
#pragma once
#include <array>
#include <string>

#include "engine/core/figures.h"

namespace engine {

// A label of a diagram: text and position in data units, angle in degrees.
struct DiagramLabel {
    std::string text;
    double x = 0, y = 0;
    int angle = 0;
};

// An arrow between two points in data units.
struct DiagramArrow {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct KsSaihaDiagramLabels {
    std::array<DiagramLabel, 8> labels;
    std::array<DiagramArrow, 4> arrows;
};

// The label sets of the run.
KsSaihaDiagramLabels& ksSaihaDiagramLabels();
std::array<DiagramLabel, 13>& ksDiagramLabels();

// The caption of a slope class: "1/10" ... "1/100" (any other class "1/100").
std::string slopeCaption(int slopeClass);

// Fill the label sets (once at the start of the trial). Each returns 0.
int setKsSaihaDiagramLabels(int slopeClass);
int setKsDiagramLabels();

// lambda0 against h/H0' (x = h/H0', y = lambda0). Returns 0.
int drawLambda0Diagram(int slopeClass, double x, double y, int xDecimals, int yDecimals, int left, int bottom,
                       FigureList& figureList);
// H1/3/H0' against h/H0' in the surf zone. Returns 0.
int drawKsSaihaDiagram(int slopeClass, double x, double y, int xDecimals, int yDecimals, int left, int bottom,
                       FigureList& figureList);
// Ks of Shuto's theory against h/L0 (x = h/L0, y = Ks). Returns 0.
int drawKsDiagram(double x, double y, int xDecimals, int yDecimals, int left, int bottom, FigureList& figureList);
// Ks of small-amplitude theory against h/L0, both axes logarithmic. A point or a table
// point that has no place on a logarithmic axis (a value not above 0) is left out and the
// user is told. Returns 0.
int drawKsBishoDiagram(double x, double y, int xDecimals, int yDecimals, int left, int bottom,
                       FigureList& figureList);

}  // namespace engine
