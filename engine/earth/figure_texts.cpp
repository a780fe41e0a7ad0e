#include "engine/earth/figure_texts.h"

#include <utility>

namespace engine {

void freeFigureText(FigureList& f, int x, int y, int size, const std::string& text, int angle, const char* tail,
                    figure_geometry::Part names, int family, std::initializer_list<figure_geometry::Point> spots) {
    figure_geometry::FreeText t = figure_geometry::freeTextAt(x, y, size, text, angle);
    t.names = std::move(names);
    t.family = family;
    // Off its own lines too (a dimension's value off its arrow and ticks), by their pens and
    // a little air.
    t.mayTouchOwnLines = false;
    t.lineRoom = 2;
    // A leader to it no longer than five heights of the figure's texts (11 mm on the sheet),
    // short enough to read at a glance as joining the text to what it names.
    t.leaderReach = 250;
    for (const figure_geometry::Point p : spots) t.spots.push_back({p, angle, false});
    if (tail) f.freeText(std::move(t), tail);
    else f.freeText(std::move(t));
}

figure_geometry::Segment stretch(int x1, int y1, int x2, int y2) { return {double(x1), double(y1), double(x2), double(y2)}; }

}  // namespace engine
