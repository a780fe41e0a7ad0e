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

Scene::Item Scene::textItem(const LabelArea& area, int owner) {
    Item item;
    item.owner = owner;
    item.text = true;
    item.area = area;
    area.bounds(item.l, item.t, item.r, item.b);
    return item;
}

Scene::Item Scene::strokeItem(Stroke stroke, int owner) {
    Item item;
    item.owner = owner;
    item.l = item.t = 1e300;
    item.r = item.b = -1e300;
    for (const Corner& c : stroke.points) {
        item.l = std::min(item.l, c.first - stroke.halfPen), item.r = std::max(item.r, c.first + stroke.halfPen);
        item.t = std::min(item.t, c.second - stroke.halfPen), item.b = std::max(item.b, c.second + stroke.halfPen);
    }
    item.stroke = std::move(stroke);
    return item;
}

void Scene::addText(const LabelArea& area, int owner) {
    items_.push_back(textItem(area, owner));
    index(items_.size() - 1);
}

void Scene::addStroke(Stroke stroke, int owner) {
    if (stroke.points.empty()) return;
    items_.push_back(strokeItem(std::move(stroke), owner));
    index(items_.size() - 1);
}

void Scene::index(std::size_t i) {
    const Item& item = items_[i];
    const int r1 = rowOf(item.b);
    if (static_cast<int>(rows_.size()) <= r1)
        rows_.resize(static_cast<std::size_t>(r1) + 1, std::vector<std::vector<std::uint32_t>>(kColumns));
    for (int cy = rowOf(item.t); cy <= r1; ++cy)
        for (int cx = column(item.l); cx <= column(item.r); ++cx)
            rows_[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)].push_back(static_cast<std::uint32_t>(i));
}

bool Scene::itemMeets(const Item& item, const LabelArea& area, double room) {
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
