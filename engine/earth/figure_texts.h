// The free texts of the earth figures (the back-fill and the fill pull-out figures): a text
// that the placing places (figure_geometry::placeTexts), naming the part of the figure it
// belongs to.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/figures.h"

namespace engine {

// The family of the texts of the plane angles of a figure (each stands nearer its own mark
// than any other).
inline constexpr int kPlaneAngles = 101;

// A free text of `size` at (x, y), turned by `angle`, naming `names`, of `family` (0: none),
// with the places of its form after its own (`spots`, at its angle), on a leader of at most
// 250 units where it must leave them. The lines of its group are its own, but it keeps off them
// as off every other line. Its "K" line is written with
// `tail` after its size (its angle and kind in its figure's form), or, null, in the list's
// standard form.
void freeFigureText(FigureList& f, int x, int y, int size, const std::string& text, int angle, const char* tail,
                    figure_geometry::Part names, int family, std::initializer_list<figure_geometry::Point> spots = {});

// The stretch from (x1, y1) to (x2, y2), a point when they coincide.
figure_geometry::Segment stretch(int x1, int y1, int x2, int y2);

}  // namespace engine
