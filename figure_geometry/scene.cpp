#include "figure_geometry/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace figure_geometry {

namespace {

// Whether a text's angle is a whole quarter turn: its area is then its upright box.
bool upright(const LabelArea& a) { return std::fmod(std::fabs(a.angle), 90.0) == 0; }

}  // namespace

void Scene::addRecord(const FigureRecord& record, int owner, double unitsPerMm) {
    if (const auto* t = std::get_if<TextRecord>(&record)) {
        if (t->text.find_first_not_of(' ') != std::string::npos) addText(labelArea(*t), owner);
        return;
    }
    for (Stroke& s : strokesOf(record, unitsPerMm)) addStroke(std::move(s), owner);
}

void Scene::addText(const LabelArea& area, int owner) {
    Item item;
    item.owner = owner;
    item.text = true;
    item.area = area;
    area.bounds(item.l, item.t, item.r, item.b);
    items_.push_back(std::move(item));
    index(items_.size() - 1);
}

void Scene::addStroke(Stroke stroke, int owner) {
    Item item;
    item.owner = owner;
    item.l = item.t = 1e300;
    item.r = item.b = -1e300;
    for (const Corner& c : stroke.points) {
        item.l = std::min(item.l, c.first - stroke.halfPen), item.r = std::max(item.r, c.first + stroke.halfPen);
        item.t = std::min(item.t, c.second - stroke.halfPen), item.b = std::max(item.b, c.second + stroke.halfPen);
    }
    if (stroke.points.empty()) return;
    item.stroke = std::move(stroke);
    items_.push_back(std::move(item));
    index(items_.size() - 1);
}

void Scene::index(std::size_t i) {
    const Item& item = items_[i];
    for (int cx = cellOf(item.l); cx <= cellOf(item.r); ++cx)
        for (int cy = cellOf(item.t); cy <= cellOf(item.b); ++cy) grid_[key(cx, cy)].push_back(i);
}

bool Scene::meetsItem(const Item& item, const LabelArea& area, double room) {
    const LabelArea g = area.grown(room);
    if (!item.text) return strokeCrosses(item.stroke, g);
    if (upright(g) && upright(item.area)) {
        double l, t, r, b;
        g.bounds(l, t, r, b);
        constexpr double kSlack = 1e-6;
        return l < item.r - kSlack && item.l < r - kSlack && t < item.b - kSlack && item.t < b - kSlack;
    }
    return overlaps(g, item.area);
}

}  // namespace figure_geometry
