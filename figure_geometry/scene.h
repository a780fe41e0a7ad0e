// What a drawn figure holds, for finding where a text may stand: the strokes of its records
// and the areas of its texts, each with the number of the record it comes from, kept in a
// grid of cells so that a question about one place looks only at what stands near it.
#pragma once
#include <cstdint>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "figure_geometry/geometry.h"
#include "figure_geometry/records.h"

namespace figure_geometry {

class Scene {
public:
    struct Item {
        int owner = -1;            // the record it comes from (-1: none)
        bool text = false;
        bool upright = false;      // a text at a whole quarter turn: its area is its box
        LabelArea area;            // a text's area
        Stroke stroke;             // else the stroke
        double l = 0, t = 0, r = 0, b = 0;   // the upright box holding it
    };

    // The strokes (or the area) of a record, its pens at `unitsPerMm`.
    void addRecord(const FigureRecord& record, int owner, double unitsPerMm = kFigureUnitsPerMm);
    void addText(const LabelArea& area, int owner);
    void addStroke(Stroke stroke, int owner);

    // Empties the scene, keeping its storage for the next figure.
    void clear();
    // Takes away the items added after the first `count`, as though they had never been
    // added: a trial placing goes back to what stood before it.
    void truncate(std::size_t count);

    // Whether anything but what `skip(item)` passes over meets the area kept `room` off it:
    // a text overlapping it or a stroke passing through it.
    template <class Skip>
    bool meets(const LabelArea& area, double room, Skip skip) const {
        bool found = false;
        visitNear(area, room, [&](const Item& item) {
            if (skip(item) || !itemMeets(item, area, room)) return true;
            found = true;
            return false;
        });
        return found;
    }
    bool meets(const LabelArea& area, double room) const {
        return meets(area, room, [](const Item&) { return false; });
    }
    // Calls `visit(item)` for every item that meets the area kept `room` off it, while it
    // returns true.
    template <class Visit>
    void eachMeeting(const LabelArea& area, double room, Visit visit) const {
        visitNear(area, room, [&](const Item& item) { return !itemMeets(item, area, room) || visit(item); });
    }

    const std::vector<Item>& items() const { return items_; }

    // Whether the item meets the area kept `room` off it; the upright box (left, top, right,
    // bottom: a level or upright text's area, grown by its room).
    static bool itemMeets(const Item& item, const LabelArea& area, double room);
    static bool itemMeetsBox(const Item& item, double l, double t, double r, double b) {
        constexpr double kSlack = 1e-6;
        if (item.text) {
            if (item.upright)
                return l < item.r - kSlack && item.l < r - kSlack && t < item.b - kSlack && item.t < b - kSlack;
            return itemMeetsTurned(item, l, t, r, b);
        }
        const double p = item.stroke.halfPen;
        if (item.r < l - p || item.l > r + p || item.b < t - p || item.t > b + p) return false;
        if (item.stroke.filled || item.stroke.points.size() < 2) return itemMeetsTurned(item, l, t, r, b);
        // Each piece clipped to the box on the sheet.
        const auto& pts = item.stroke.points;
        const std::size_t n = pts.size(), sides = item.stroke.closed ? n : n - 1;
        for (std::size_t i = 0; i < sides; ++i) {
            const Corner& a = pts[i];
            const Corner& c = pts[(i + 1) % n];
            double t0, t1;
            if (clipToBox(a.first, a.second, c.first, c.second, l - p, t - p, r + p, b + p, t0, t1)) return true;
        }
        return false;
    }
    // The item of a record's stroke or text, as addStroke and addText make it.
    static Item strokeItem(Stroke stroke, int owner);
    static Item textItem(const LabelArea& area, int owner);

    // Calls `visit(item)` once for each item whose box meets the box (left, top, right,
    // bottom), while it returns true.
    template <class Visit>
    void eachInBox(double l, double t, double r, double b, Visit visit) const {
        ++stamp_;
        if (seen_.size() < items_.size()) seen_.resize(items_.size(), 0);
        const int c0 = column(l), c1 = column(r), r0 = rowOf(t), r1 = std::min(rowOf(b), rows_ - 1);
        for (int cy = r0; cy <= r1; ++cy)
            for (int cx = c0; cx <= c1; ++cx)
                for (int at = heads_[static_cast<std::size_t>(cy * kColumns + cx)]; at >= 0;
                     at = entries_[static_cast<std::size_t>(at)].next) {
                    const std::uint32_t i = entries_[static_cast<std::size_t>(at)].item;
                    if (seen_[i] == stamp_) continue;
                    seen_[i] = stamp_;
                    const Item& item = items_[i];
                    if (item.r < l || item.l > r || item.b < t || item.t > b) continue;
                    if (!visit(item)) return;
                }
    }

private:
    // The same for a turned text or a filled shape.
    static bool itemMeetsTurned(const Item& item, double l, double t, double r, double b);
    // A grid of cells over the sheet: columns from kOrigin to kOrigin + kColumns cells, rows
    // from kOrigin down as far as something stands; what lies beyond sits in the edge cells.
    static constexpr int kCell = 128, kOrigin = -1024, kColumns = 64, kMaxRows = 4096;
    static int cellOf(double v) {
        // The cell's number is the floor of c, which for c from 0 on is its truncation.
        const double c = (v - kOrigin) / kCell;
        return c < 0 ? 0 : c >= kMaxRows ? kMaxRows : static_cast<int>(c);
    }
    static int column(double v) { return std::min(cellOf(v), kColumns - 1); }
    static int rowOf(double v) { return std::min(cellOf(v), kMaxRows - 1); }
    void index(std::size_t item);
    // Appends an item of the owner, its box still to be set; its stroke's points, empty, in
    // the storage of an item given up before where there is one.
    Item& newItem(int owner);
    // Adds a stroke as items: whole, or a long line in pieces (`take`: its points may be
    // taken, else they are copied).
    void addPieces(Stroke& stroke, int owner, bool take);
    // Keeps the storage of the points of the items from `from` on, which are given up.
    void spareFrom(std::size_t from);
    static void setBox(Item& item);
    template <class Visit>
    void visitNear(const LabelArea& area, double room, Visit visit) const {
        double l, t, r, b;
        area.bounds(l, t, r, b);
        eachInBox(l - room, t - room, r + room, b + room, visit);
    }

    std::vector<Item> items_;
    // Per cell (row by row) the first of its entries, each entry an item and the next entry
    // of the cell (-1: none).
    struct Entry {
        std::uint32_t item;
        int next;
    };
    std::vector<int> heads_;
    std::vector<Entry> entries_;
    std::vector<Stroke> strokes_;   // a record's strokes while it is added
    Stroke line_;                   // a line or polygon record's stroke while it is added
    // The storage of the points of items given up, for the items to come: a trial placing
    // taken back, or a scene cleared for the next figure, does not allocate its points afresh.
    std::vector<std::vector<Corner>> sparePoints_;
    int rows_ = 0;
    mutable std::vector<unsigned> seen_;
    mutable unsigned stamp_ = 0;
};

// A scene of its own for one placing, freed when the placing ends: the memory a figure's
// scene held then serves what the run allocates next, where a scene kept for the figures to
// come would hold it apart and the run would touch more fresh pages.
class LentScene {
public:
    LentScene();
    ~LentScene();
    LentScene(const LentScene&) = delete;
    LentScene& operator=(const LentScene&) = delete;
    Scene& operator*() const { return *scene_; }
    Scene* operator->() const { return scene_.get(); }

private:
    std::unique_ptr<Scene> scene_;
};

}  // namespace figure_geometry
