// What a drawn figure holds, for finding where a text may stand: the strokes of its records
// and the areas of its texts, each with the number of the record it comes from, kept in a
// grid of cells so that a question about one place looks only at what stands near it.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "figure_geometry/geometry.h"
#include "figure_geometry/records.h"

namespace figure_geometry {

class Scene {
public:
    struct Item {
        int owner = -1;            // the record it comes from (-1: none)
        bool text = false;
        LabelArea area;            // a text's area
        Stroke stroke;             // else the stroke
        double l = 0, t = 0, r = 0, b = 0;   // the upright box holding it
    };

    // The strokes (or the area) of a record, its pens at `unitsPerMm`.
    void addRecord(const FigureRecord& record, int owner, double unitsPerMm = kFigureUnitsPerMm);
    void addText(const LabelArea& area, int owner);
    void addStroke(Stroke stroke, int owner);

    // Whether anything but what `skip(item)` passes over meets the area kept `room` off it:
    // a text overlapping it or a stroke passing through it.
    template <class Skip>
    bool meets(const LabelArea& area, double room, Skip skip) const {
        bool found = false;
        visitNear(area, room, [&](const Item& item) {
            if (skip(item) || !meetsItem(item, area, room)) return true;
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
        visitNear(area, room, [&](const Item& item) { return !meetsItem(item, area, room) || visit(item); });
    }

    const std::vector<Item>& items() const { return items_; }

private:
    static constexpr int kCell = 128;
    static std::int64_t key(int cx, int cy) { return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy); }
    void index(std::size_t item);
    static bool meetsItem(const Item& item, const LabelArea& area, double room);
    // Calls `visit` once for each item whose box meets the area's box grown by `room`, while
    // it returns true.
    template <class Visit>
    void visitNear(const LabelArea& area, double room, Visit visit) const {
        double l, t, r, b;
        area.bounds(l, t, r, b);
        l -= room, t -= room, r += room, b += room;
        ++stamp_;
        if (seen_.size() < items_.size()) seen_.resize(items_.size(), 0);
        for (int cx = cellOf(l); cx <= cellOf(r); ++cx)
            for (int cy = cellOf(t); cy <= cellOf(b); ++cy) {
                const auto found = grid_.find(key(cx, cy));
                if (found == grid_.end()) continue;
                for (const std::size_t i : found->second) {
                    if (seen_[i] == stamp_) continue;
                    seen_[i] = stamp_;
                    const Item& item = items_[i];
                    if (item.r < l || item.l > r || item.b < t || item.t > b) continue;
                    if (!visit(item)) return;
                }
            }
    }
    static int cellOf(double v) { return static_cast<int>(v >= 0 ? v / kCell : v / kCell - 1); }

    std::vector<Item> items_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> grid_;
    mutable std::vector<unsigned> seen_;
    mutable unsigned stamp_ = 0;
};

}  // namespace figure_geometry
