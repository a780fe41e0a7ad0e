#include "figure_geometry/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace figure_geometry {

namespace {

// Whether a text's angle is a whole quarter turn: its area is then its upright box.
bool upright(const LabelArea& a) { return a.angle == 0 || a.angle == 90 || std::fmod(std::fabs(a.angle), 90.0) == 0; }

}  // namespace

void Scene::addRecord(const FigureRecord& record, int owner, double unitsPerMm) {
    if (items_.capacity() == 0) items_.reserve(1024), entries_.reserve(4096);
    if (const auto* t = std::get_if<TextRecord>(&record)) {
        if (t->text.find_first_not_of(' ') != std::string::npos) addText(labelArea(*t), owner);
        return;
    }
    // Lines, most of a figure's records, and polygons without a stroke of their own.
    if (const auto* l = std::get_if<LineRecord>(&record)) {
        setLineStroke(*l, unitsPerMm, line_);
        addPieces(line_, owner, false);
        return;
    }
    if (const auto* d = std::get_if<PolygonRecord>(&record)) {
        if (d->points.empty()) return;
        setPolygonStroke(*d, unitsPerMm, line_);
        addPieces(line_, owner, false);
        return;
    }
    strokes_.clear();
    appendStrokes(record, unitsPerMm, strokes_);
    for (Stroke& s : strokes_) addPieces(s, owner, true);
}

Scene::Item Scene::textItem(const LabelArea& area, int owner) {
    Item item;
    item.owner = owner;
    item.text = true;
    item.upright = upright(area);
    item.area = area;
    area.bounds(item.l, item.t, item.r, item.b);
    return item;
}

void Scene::setBox(Item& item) {
    const Stroke& stroke = item.stroke;
    item.l = item.t = 1e300;
    item.r = item.b = -1e300;
    for (const Corner& c : stroke.points) {
        item.l = std::min(item.l, c.first - stroke.halfPen), item.r = std::max(item.r, c.first + stroke.halfPen);
        item.t = std::min(item.t, c.second - stroke.halfPen), item.b = std::max(item.b, c.second + stroke.halfPen);
    }
}

Scene::Item Scene::strokeItem(Stroke stroke, int owner) {
    Item item;
    item.owner = owner;
    item.stroke = std::move(stroke);
    setBox(item);
    return item;
}

Scene::Item& Scene::newItem(int owner) {
    Item& item = items_.emplace_back();
    item.owner = owner;
    if (!sparePoints_.empty()) {
        item.stroke.points = std::move(sparePoints_.back());
        sparePoints_.pop_back();
    }
    return item;
}

void Scene::spareFrom(std::size_t from) {
    for (std::size_t i = from; i < items_.size(); ++i) {
        std::vector<Corner>& points = items_[i].stroke.points;
        if (points.capacity() == 0) continue;
        points.clear();
        sparePoints_.push_back(std::move(points));
    }
}

void Scene::addText(const LabelArea& area, int owner) {
    items_.push_back(textItem(area, owner));
    index(items_.size() - 1);
}

void Scene::addStroke(Stroke stroke, int owner) { addPieces(stroke, owner, true); }

void Scene::addPieces(Stroke& stroke, int owner, bool take) {
    if (stroke.points.empty()) return;
    const std::size_t n = stroke.points.size();
    // A line is kept in pieces no longer than four cells: a long sloping line's box would
    // take in most of the figure, and every question about a place under it would look at it.
    if (stroke.filled || stroke.kind == Stroke::AngleMark ||
        (n == 2 && !stroke.closed &&
         withinLength(stroke.points[1].first - stroke.points[0].first, stroke.points[1].second - stroke.points[0].second,
                      4 * kCell))) {
        if (take) {
            Item& item = items_.emplace_back();
            item.owner = owner;
            item.stroke = std::move(stroke);
        } else {
            Item& item = newItem(owner);
            item.stroke.kind = stroke.kind;
            item.stroke.points.assign(stroke.points.begin(), stroke.points.end());
            item.stroke.closed = stroke.closed;
            item.stroke.filled = stroke.filled;
            item.stroke.halfPen = stroke.halfPen;
        }
        setBox(items_.back());
        index(items_.size() - 1);
        return;
    }
    const std::size_t sides = stroke.closed ? n : n - 1;
    for (std::size_t i = 0; i < std::max<std::size_t>(sides, 1); ++i) {
        const Corner a = stroke.points[i], b = stroke.points[n == 1 ? 0 : (i + 1) % n];
        const double length = std::hypot(b.first - a.first, b.second - a.second);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / (4 * kCell))));
        for (int k = 0; k < pieces; ++k) {
            const double u = double(k) / pieces, v = double(k + 1) / pieces;
            Item& item = newItem(owner);
            item.stroke.kind = stroke.kind;
            item.stroke.points.assign({{a.first + u * (b.first - a.first), a.second + u * (b.second - a.second)},
                                       {a.first + v * (b.first - a.first), a.second + v * (b.second - a.second)}});
            item.stroke.halfPen = stroke.halfPen;
            setBox(item);
            index(items_.size() - 1);
        }
    }
}

void Scene::index(std::size_t i) {
    const Item& item = items_[i];
    const int c0 = column(item.l), c1 = column(item.r), r0 = rowOf(item.t), r1 = rowOf(item.b);
    if (rows_ <= r1) {
        rows_ = r1 + 1;
        heads_.resize(static_cast<std::size_t>(rows_) * kColumns, -1);
    }
    for (int cy = r0; cy <= r1; ++cy)
        for (int cx = c0; cx <= c1; ++cx) {
            int& head = heads_[static_cast<std::size_t>(cy * kColumns + cx)];
            entries_.push_back({static_cast<std::uint32_t>(i), head});
            head = static_cast<int>(entries_.size() - 1);
        }
}

void Scene::clear() {
    // The marks of what a question has looked at stay: their stamps are older than any
    // question to come. A scene kept for a whole run (a trial's many calculations) starts
    // its stamps again long before they could come round to an old mark.
    if (stamp_ > (1u << 31)) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        stamp_ = 0;
    }
    spareFrom(0);
    items_.clear();
    entries_.clear();
    heads_.clear();
    rows_ = 0;
}

void Scene::truncate(std::size_t count) {
    // The later items' entries are the last ones and stand at the heads of their cells' lists,
    // the latest first: each cell goes back to the entry it held before.
    for (std::size_t i = items_.size(); i-- > count;) {
        const Item& item = items_[i];
        const int c0 = column(item.l), c1 = column(item.r), r0 = rowOf(item.t), r1 = rowOf(item.b);
        for (int cy = r0; cy <= r1; ++cy)
            for (int cx = c0; cx <= c1; ++cx) {
                int& head = heads_[static_cast<std::size_t>(cy * kColumns + cx)];
                head = entries_[static_cast<std::size_t>(head)].next;
            }
    }
    std::size_t kept = entries_.size();
    while (kept > 0 && entries_[kept - 1].item >= count) --kept;
    entries_.resize(kept);
    spareFrom(count);
    items_.resize(std::min(count, items_.size()));
}

bool Scene::itemMeetsTurned(const Item& item, double l, double t, double r, double b) {
    if (item.text) return overlaps({0, 0, 0, l, t, r, b}, item.area);
    return strokeCrosses(item.stroke, {0, 0, 0, l, t, r, b});
}

bool Scene::itemMeets(const Item& item, const LabelArea& area, double room) {
    const LabelArea g = area.grown(room);
    if (upright(g)) {
        // A level or upright text is its box.
        double l, t, r, b;
        g.bounds(l, t, r, b);
        return itemMeetsBox(item, l, t, r, b);
    }
    if (!item.text) return strokeCrosses(item.stroke, g);
    return overlaps(g, item.area);
}

LentScene::LentScene() : scene_(std::make_unique<Scene>()) {}

LentScene::~LentScene() = default;

}  // namespace figure_geometry
