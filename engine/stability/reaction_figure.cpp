#include "engine/stability/reaction_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/core/section_polygons.h"
#include "engine/stability/anchors.h"

namespace engine {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kText = 50;          // text height and width
constexpr int kHeadLength = 25, kHeadWidth = 12;
constexpr int kDimensionOffset = 75;
constexpr int kLeader = 300;
constexpr int kCharWidth = 25;     // a character counts as 25 units

int truncUnits(double v) { return drawingUnits(v); }

double baseLevelOf(int direction) {
    const int n = usedCheckPoints();
    if (n <= 0) return 0;
    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(n - 1)];
    return direction == 0 ? p.checkLevel : p.negativePressureLevel;
}

int textUnits(const std::string& text) {
    // Byte width on the page: a half-width character 1, a full-width one 2, each 25 units
    // per byte-column pair counted as one character of 25 units.
    int chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
        i += len;
    }
    return chars * kCharWidth;
}

void label(FigureList& f, int x, int y, const std::string& text, int angle = 0) {
    f.text(x, y, kText, kText, text, angle);
}

// A dimension: a double arrow with its text 5 units above it, centred on the arrow, or
// beside its right end when the text is wider than the arrow.
void dimension(FigureList& f, int x1, int x2, int y, const std::string& text) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    f.arrow(left, y, right, y, kHeadLength, kHeadWidth, 2);
    const int w = textUnits(text);
    const int tx = w <= right - left ? left + (right - left - w) / 2 : right + 5;
    label(f, tx, y - 5, text);
}

std::string pressureText(const char* name, double p) { return cformat("%s%s kN/m\\U2", {name, cformat("%1.3f", {p})}); }

// ---------------------------------------------------------------------------------------
// Free places. The θ text and the finite figure's band labels may stand anywhere, and the
// finite figure's excavation chain on any row: each is placed where no line crosses it and
// no text overlaps it. A figure is drawn twice: the first time without them, noting where
// each would like to stand and which records are its own; then each is placed on the
// nearest free spot of what was drawn, and the figure is drawn again with them.

// Room kept between a placed text and anything else: a pen's half width and some air.
constexpr int kClearance = 12;
// Room kept between a text and an extension line left out where it passes the text.
constexpr int kPenRoom = 6;
// The widest figure drawn at the common scale of the page.
constexpr int kFigureWidth = 4200;

struct Area {
    double l = 0, t = 0, r = 0, b = 0;   // y downwards
};

// Cells of a figure text as the report prints it: a one-byte character one, a two-byte
// character two; the marks of a subscript or superscript take none.
int textCells(const std::string& text) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' && i + 1 < text.size() && std::string("DdUZ").find(text[i + 1]) != std::string::npos) {
            i += 2;
            continue;
        }
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned code = c;
        if (len == 3)
            code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        cells += c < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) ? 1 : 2;
        i += len;
    }
    return cells;
}

// The area a text of `size` takes with its lower left corner at (x, y), turned by `angle`
// degrees counter-clockwise; a lowered character reaches below the line, a raised one above.
Area textArea(int x, int y, int size, const std::string& text, int angle) {
    const double w = textCells(text) * size / 2.0;
    const double below = text.find("\\D") != std::string::npos ? 0.15 * size : 0.0;
    const double above = size + (text.find("\\U") != std::string::npos ? 0.12 * size : 0.0);
    // The corners of the text's own frame, turned onto the sheet.
    const double a = angle * kPi / 180, c = std::cos(a), sn = std::sin(a);
    Area out{1e300, 1e300, -1e300, -1e300};
    for (const double u : {0.0, w})
        for (const double v : {-above, below}) {
            const double px = x + u * c + v * sn, py = y - u * sn + v * c;
            out.l = std::min(out.l, px), out.r = std::max(out.r, px);
            out.t = std::min(out.t, py), out.b = std::max(out.b, py);
        }
    return out;
}

bool overlap(const Area& a, const Area& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }

// Whether the segment passes through the inside of the area (Liang-Barsky).
bool through(double ax, double ay, double bx, double by, const Area& box) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.l, box.r - ax, ay - box.t, box.b - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double v = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, v);
        else t1 = std::min(t1, v);
        if (t0 >= t1) return false;
    }
    return true;
}

// What a drawn figure holds: the segments of its lines, arrows and angle marks and the
// areas of its texts, each with the index of its record line.
struct Scene {
    struct Segment {
        double ax, ay, bx, by;
        std::size_t record;
        bool line = false;   // of a line record (not an arrow or a mark)
    };
    struct Text {
        Area area;
        std::size_t record;
        int x = 0, y = 0, angle = 0;   // its anchor and angle
    };
    std::vector<Segment> segments;
    std::vector<Text> texts;
    int height = 0;   // the figure's height in units

    // Reads the records of `lines`, the record of line i numbered `first` + i.
    void read(const std::vector<std::string>& lines, std::size_t first = 0) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& l = lines[n];
            const std::size_t i = first + n;
            int v[7] = {};
            if (l.rfind("L ", 0) == 0 && std::sscanf(l.c_str() + 2, "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]) == 4) {
                segments.push_back({double(v[0]), double(v[1]), double(v[2]), double(v[3]), i, true});
            } else if (l.rfind("Y ", 0) == 0 &&
                       std::sscanf(l.c_str() + 2, "%d %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]) == 7) {
                segments.push_back({double(v[0]), double(v[1]), double(v[2]), double(v[3]), i});
                head(v[2], v[3], v[0], v[1], v[4], v[5], i);
                if (v[6] != 1) head(v[0], v[1], v[2], v[3], v[4], v[5], i);
            } else if (l.rfind("P ", 0) == 0 &&
                       std::sscanf(l.c_str() + 2, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
                const double r = std::hypot(v[0] - v[2], v[1] - v[3]);
                const double a1 = std::atan2(v[1] - v[3], v[0] - v[2]);
                double span = std::atan2(v[5] - v[3], v[4] - v[2]) - a1;
                while (span > kPi) span -= 2 * kPi;
                while (span <= -kPi) span += 2 * kPi;
                for (int k = 0; k < 16; ++k) {
                    const double u = a1 + span * k / 16, w = a1 + span * (k + 1) / 16;
                    segments.push_back({v[2] + r * std::cos(u), v[3] + r * std::sin(u), v[2] + r * std::cos(w),
                                        v[3] + r * std::sin(w), i});
                }
            } else if (l.rfind("K ", 0) == 0 && n + 1 < lines.size() &&
                       std::sscanf(l.c_str() + 2, "%d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) {
                texts.push_back({textArea(v[0], v[1], v[3], lines[n + 1], v[4]), i, v[0], v[1], v[4]});
                ++n;
            }
        }
    }
    // The head of an arrow at (x, y) coming from (fx, fy): its three sides.
    void head(int x, int y, int fx, int fy, int length, int width, std::size_t record) {
        const double dx = x - fx, dy = y - fy, len = std::hypot(dx, dy);
        if (len <= 0) return;
        const double ux = dx / len, uy = dy / len;
        const double bx = x - ux * length, by = y - uy * length;
        const double px = bx - uy * width / 2.0, py = by + ux * width / 2.0;
        const double qx = bx + uy * width / 2.0, qy = by - ux * width / 2.0;
        segments.push_back({double(x), double(y), px, py, record});
        segments.push_back({px, py, qx, qy, record});
        segments.push_back({qx, qy, double(x), double(y), record});
    }

    // Whether the area stands inside the figure, clear (by `room`) of every segment and
    // text but those of the records `own`.
    bool clear(const Area& a, const std::vector<std::size_t>& own, int room = kClearance) const {
        if (a.l < room || a.t < room || a.r > kFigureWidth - 50 || a.b > height - room) return false;
        const Area g{a.l - room, a.t - room, a.r + room, a.b + room};
        auto mine = [&](std::size_t r) { return std::find(own.begin(), own.end(), r) != own.end(); };
        for (const Segment& s : segments)
            if (!mine(s.record) && through(s.ax, s.ay, s.bx, s.by, g)) return false;
        for (const Text& t : texts)
            if (!mine(t.record) && overlap(g, t.area)) return false;
        return true;
    }
    // The texts of the scene (kept `room` off) that the segments of `other` pass through:
    // those crossed by its lines, and whether one of its arrows or marks crosses any.
    std::vector<Area> crossedTexts(const Scene& other, int room, bool& byArrow) const {
        std::vector<Area> out;
        byArrow = false;
        for (const Text& t : texts) {
            const Area g{t.area.l - room, t.area.t - room, t.area.r + room, t.area.b + room};
            bool crossed = false;
            for (const Segment& s : other.segments) {
                if (!through(s.ax, s.ay, s.bx, s.by, g)) continue;
                crossed = true;
                byArrow = byArrow || !s.line;
            }
            if (crossed) out.push_back(g);
        }
        return out;
    }
};

std::size_t recordCount(const FigureList& f) {
    std::size_t n = 0;
    for (std::size_t at = f.contents().find("\r\n"); at != std::string::npos; at = f.contents().find("\r\n", at + 2)) ++n;
    return n;
}

// The grid offsets around a wished place, nearest first (25 units apart, up to 1500 away).
const std::vector<std::pair<int, int>>& nearestOffsets() {
    static const std::vector<std::pair<int, int>> offsets = [] {
        std::vector<std::pair<int, int>> out;
        for (int dx = -1500; dx <= 1500; dx += 25)
            for (int dy = -1500; dy <= 1500; dy += 25)
                if (dx * dx + dy * dy <= 1500 * 1500) out.push_back({dx, dy});
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
        });
        return out;
    }();
    return offsets;
}

// An extension line from (x, from) to (x, to), left out where it would pass through one of
// the areas `gaps` (those it does not reach are passed over).
void extensionLine(FigureList& f, int x, int from, int to, const std::vector<Area>& gaps) {
    std::vector<std::pair<double, double>> cut;
    for (const Area& g : gaps)
        if (g.l < x && x < g.r && g.t < std::max(from, to) && g.b > std::min(from, to)) cut.push_back({g.t, g.b});
    if (cut.empty()) {
        f.line(x, from, x, to, 0, 1);
        return;
    }
    // The pieces, from `from` towards `to`.
    const int dir = to >= from ? 1 : -1;
    std::sort(cut.begin(), cut.end(),
              [&](const auto& a, const auto& b) { return dir > 0 ? a.first < b.first : a.second > b.second; });
    int at = from;
    for (const auto& [top, bottom] : cut) {
        const int enter = dir > 0 ? static_cast<int>(std::floor(top)) : static_cast<int>(std::ceil(bottom));
        const int leave = dir > 0 ? static_cast<int>(std::ceil(bottom)) : static_cast<int>(std::floor(top));
        if ((enter - at) * dir > 0 && (to - enter) * dir > 0) f.line(x, at, x, enter, 0, 1);
        if ((leave - at) * dir > 0) at = leave;
    }
    if ((to - at) * dir > 0) f.line(x, at, x, to, 0, 1);
}

// The texts and the row that a figure places itself (see above).
struct FreePlaces {
    struct Text {
        std::string text;
        int angle = 0;
        int x = 0, y = 0;                 // wished, then chosen
        std::vector<std::size_t> own;     // its own records in the first drawing
        // A band's label: it may stand upright or level, beside either end of the band;
        // of the free spots nearest to each, the one nearest the band wins.
        bool turnable = false;
        Area band;
    };
    bool firstDrawing = true;
    std::vector<Text> texts;
    std::size_t next = 0;
    // The finite figure's excavation chain: its row and the shift of the panel whose
    // excavation it measures; the shift of the lowest panel and the lowest row of its band's
    // dimensions.
    int excavationRow = 0, excavationShift = 0;
    int lowestPanelShift = 0, lowestPanelBottom = 0, middlePanelBottom = 0;
    std::vector<Area> chainGaps;   // where its extension lines are left out, not to cross a text
    // All texts once placed: the extension lines of the dimensions are left out where they
    // pass one (drawn whole in the first drawing).
    std::vector<Scene::Text> placedTexts;

    // The areas, a pen's width wider and with some air above and below, of the texts that an
    // extension line has to leave out.
    std::vector<Area> textGaps() const { return textGaps([](const Scene::Text&) { return false; }); }
    template <class Keep>
    std::vector<Area> textGaps(Keep keep) const {
        std::vector<Area> out;
        for (const Scene::Text& t : placedTexts)
            if (!keep(t)) out.push_back({t.area.l - 2, t.area.t - kPenRoom, t.area.r + 2, t.area.b + kPenRoom});
        return out;
    }
    // The extension line at x from `from` to `to`, left out where it passes a text other than
    // the pressure label turned beside the diagram's corner at (x, from), from which it starts.
    void extension(FigureList& f, int x, int from, int to) const {
        extensionLine(f, x, from, to, textGaps([&](const Scene::Text& t) {
                          return t.angle == 90 && t.y == from + 25 && (t.x == x - 5 || t.x == x + 55);
                      }));
    }

    // A free text: noted in the first drawing, drawn where it was placed in the second.
    void text(FigureList& f, int x, int y, const std::string& t, int angle, std::vector<std::size_t> own,
              const Area* band = nullptr) {
        if (firstDrawing) {
            texts.push_back({t, angle, x, y, std::move(own), band != nullptr, band ? *band : Area{}});
            return;
        }
        const Text& placed = texts[next++];
        label(f, placed.x, placed.y, placed.text, placed.angle);
    }

    // Places each text on the free spot nearest its wish, in the order noted; a text that
    // finds none keeps its wish.
    void place(Scene& scene) {
        // The free spot nearest (x, y) for the text turned by `angle`; false when none.
        auto nearest = [&](const Text& t, int angle, int& x, int& y) {
            for (const auto& [dx, dy] : nearestOffsets()) {
                if (!scene.clear(textArea(x + dx, y + dy, kText, t.text, angle), t.own)) continue;
                x += dx;
                y += dy;
                return true;
            }
            return false;
        };
        auto gap = [](const Area& a, const Area& b) {
            return std::hypot(std::max({0.0, b.l - a.r, a.l - b.r}), std::max({0.0, b.t - a.b, a.t - b.b}));
        };
        for (Text& t : texts) {
            int x = t.x, y = t.y;
            if (!t.turnable) {
                nearest(t, t.angle, x, y);
            } else {
                const int length = textCells(t.text) * kText / 2;
                const int mid = static_cast<int>((t.band.t + t.band.b) / 2) + 25;
                const int left = static_cast<int>(t.band.l), right = static_cast<int>(t.band.r);
                const struct {
                    int angle, x, y;
                } wishes[] = {{90, t.x, t.y}, {0, right + 20, mid}, {90, left - 5, t.y}, {0, left - 20 - length, mid}};
                double best = 1e300;
                for (const auto& w : wishes) {
                    int wx = w.x, wy = w.y;
                    if (!nearest(t, w.angle, wx, wy)) continue;
                    const double g = gap(textArea(wx, wy, kText, t.text, w.angle), t.band);
                    if (g >= best) continue;
                    best = g;
                    x = wx, y = wy;
                    t.angle = w.angle;
                }
            }
            t.x = x, t.y = y;
            scene.texts.push_back(
                {textArea(t.x, t.y, kText, t.text, t.angle), static_cast<std::size_t>(-1), t.x, t.y, t.angle});
        }
        placedTexts = scene.texts;
        firstDrawing = false;
        next = 0;
    }
};

}  // namespace

int drawReactionArrows(int left, int right, int baseY, int leftY, int rightY, int spacing, FigureList& list) {
    const int w = right - left;
    if (static_cast<double>(w) < 1.5 * spacing) return -1;
    int x = w % spacing < 1 ? left + spacing : left + (spacing + w % spacing) / 2;
    for (; x < right; x += spacing) {
        const int edge = leftY + truncUnits(static_cast<double>(rightY - leftY) * (x - left) / w);
        if (edge - baseY > kHeadLength)
            list.arrow(x, edge, x, baseY, kHeadLength, kHeadWidth, 1);
        else
            list.line(x, baseY, x, edge, 0, 2);
    }
    return 0;
}

ReactionFigureSetup setupReactionFigure(int direction, const BottomReaction& r, const GroundSectionBearing& g) {
    ReactionFigureSetup st;
    st.x.assign(18, 0.0);
    st.level.assign(18, 0.0);
    const double s = direction == 1 ? 1.0 : -1.0;
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    const double y = baseLevelOf(direction);
    const double B = r.baseWidth;
    const double h = B < 3 ? B : 3.0;
    auto set = [&](int i, double x, double lv) {
        st.x[static_cast<std::size_t>(i)] = x;
        st.level[static_cast<std::size_t>(i)] = lv;
    };
    set(0, B, y);
    set(1, 0, y);
    set(2, B, y + h);
    set(3, 0, y + h);
    set(4, B / 2, y);
    set(5, B / 2 - s * r.eccentricity, y);

    const double ds1 = g.ds1;
    const double t2 = g.layer1TopLevel - g.layer2TopLevel;
    st.layer1 = (std::fabs(g.layer1.pressure1) >= 0.0001 || std::fabs(g.layer1.pressure2) >= 0.0001) && ds1 >= 0.0001;
    st.layer2 = st.layer1 && (std::fabs(g.layer2.pressure1) >= 0.0001 || std::fabs(g.layer2.pressure2) >= 0.0001) &&
                t2 >= 0.0001;
    const double p1 = r.edgePressure1, p2 = r.edgePressure2;
    double l = p1 / 2 / 0.7;
    if (st.layer1) l = p1 / ds1 / 0.7;
    if (st.layer2) l = std::max(p1 / ds1 / 0.7, g.layer1.pressure1 / t2 / 0.7);
    // A reaction without edge pressure has no height to scale: the diagram is drawn flat.
    if (!(l > 1e-9) || !std::isfinite(l)) l = 1;
    st.pressureScale = l;

    st.p1Left = s * k == 1;
    const double b = r.reactionWidth;
    if (st.p1Left) {
        set(6, 0, y);
        set(7, b, y);
        set(8, b, y - p2 / l);
        set(9, 0, y - p1 / l);
    } else {
        set(6, B - b, y);
        set(7, B, y);
        set(8, B, y - p1 / l);
        set(9, B - b, y - p2 / l);
    }
    const double tan1 = std::tan(r.frontSpreadAngle);
    // A layer spread from the top corners (i, i+1) of the diagram above, `depth` down.
    auto spread = [&](int from, int at, double depth, double top, const SpreadReaction& layer) {
        const double width = layer.spreadWidth;
        if (direction == 1) {
            set(at, st.x[static_cast<std::size_t>(from)] - depth * tan1, top);
            set(at + 1, st.x[static_cast<std::size_t>(at)] + width, top);
        } else {
            set(at + 1, st.x[static_cast<std::size_t>(from + 1)] + depth * tan1, top);
            set(at, st.x[static_cast<std::size_t>(at + 1)] - width, top);
        }
        const double left = st.p1Left ? layer.pressure1 : layer.pressure2;
        const double right = st.p1Left ? layer.pressure2 : layer.pressure1;
        set(at + 2, st.x[static_cast<std::size_t>(at + 1)], top - right / l);
        set(at + 3, st.x[static_cast<std::size_t>(at)], top - left / l);
    };
    st.count = 10;
    if (st.layer1) {
        spread(6, 10, ds1, y - ds1, g.layer1);
        st.count = 14;
    }
    if (st.layer2) {
        spread(10, 14, t2, y - ds1 - t2, g.layer2);
        st.count = 18;
    }
    st.xmin = st.levelMin = 999;
    st.xmax = st.levelMax = -999;
    for (int i = 0; i < st.count; ++i) {
        st.xmin = std::min(st.xmin, st.x[static_cast<std::size_t>(i)]);
        st.xmax = std::max(st.xmax, st.x[static_cast<std::size_t>(i)]);
        st.levelMin = std::min(st.levelMin, st.level[static_cast<std::size_t>(i)]);
        st.levelMax = std::max(st.levelMax, st.level[static_cast<std::size_t>(i)]);
    }
    const double xe = st.xmax - st.xmin, le = st.levelMax - st.levelMin;
    st.scale = std::min(xe > 0 ? 2500 / xe : 1e9, le > 0 ? 2500 / le : 1e9);
    if (st.scale >= 1e9) st.scale = 1;
    st.xOrigin = direction == 1 ? 600 : 400;
    const int height = truncUnits((st.levelMax - st.levelMin) * st.scale);
    st.heightLine = height / 100 + 5;
    st.X.assign(18, 0);
    st.Y.assign(18, 0);
    for (int i = 0; i < st.count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        st.X[ii] = truncUnits((st.x[ii] - st.xmin) * st.scale) + st.xOrigin;
        st.Y[ii] = height + 200 - truncUnits((st.level[ii] - st.levelMin) * st.scale);
    }
    return st;
}

namespace {

void drawReactionFigure(FigureList& f, int direction, const BottomReaction& r, const GroundSectionBearing& g,
                        const ReactionFigureSetup& st, FreePlaces& free) {
    const auto& X = st.X;
    const auto& Y = st.Y;
    const double s = direction == 1 ? 1.0 : -1.0;
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    auto L = [&](int a, int b, int kind = 0, int width = 2) {
        f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)], X[static_cast<std::size_t>(b)],
               Y[static_cast<std::size_t>(b)], kind, width);
    };
    // 1. The wall base.
    L(0, 1);
    L(1, 3);
    L(2, 0);
    const int baseY = Y[1], topY = Y[3];

    // 2. The anchor through the base, when the anchor method holds the wall with uplift.
    if (condition.anchorCheck == 1 && anchorDesign.tensionInUse == 1 && condition.upliftConsidered == 1) {
        const double alpha = condition.anchorAngle * kPi / 180;
        const double t = std::tan(alpha);
        if (std::fabs(t) > 1e-9) {
            const int n = usedCheckPoints();
            const double seaToe = n > 0 ? checkPoints[static_cast<std::size_t>(n - 1)].negativePressureX : 0;
            const double y = st.level[1];
            // Where the anchor line from its head crosses the base level, from the sea-side toe.
            const double xb = condition.anchorX + (condition.anchorY - y) / t - seaToe;
            const int Xb = truncUnits((xb - st.xmin) * st.scale) + st.xOrigin;
            const int Xt = Xb - truncUnits((baseY - topY) / t);
            f.line(Xb, baseY, Xt, topY, 0, 2);
            f.raw(cformat("K %4d %4d %4d %4d %3d  2", {Xt, topY, kText, kText, 360 - static_cast<int>(condition.anchorAngle)}));
            f.raw("グラウンドアンカー");
            f.line(Xb, baseY, Xb + truncUnits(100 / t), baseY + 100, 1, 2);
        }
    }

    // 3. The reaction diagram, its arrows and the edge pressures.
    L(6, 7);
    L(7, 8);
    L(8, 9);
    L(9, 6);
    drawReactionArrows(X[6], X[7], Y[6], Y[9], Y[8], 100, f);
    auto pressureLabels = [&](int leftCorner, int rightCorner, const char* n1, const char* n2, double p1, double p2) {
        const auto l = static_cast<std::size_t>(leftCorner), rr = static_cast<std::size_t>(rightCorner);
        label(f, X[l] - 5, Y[l] + 25, pressureText(st.p1Left ? n1 : n2, st.p1Left ? p1 : p2), 90);
        label(f, X[rr] + 55, Y[rr] + 25, pressureText(st.p1Left ? n2 : n1, st.p1Left ? p2 : p1), 90);
    };
    pressureLabels(9, 8, "p\\D1=", "p\\D2=", r.edgePressure1, r.edgePressure2);

    // 4. The layers.
    int rightmost = X[0];
    auto layer = [&](int from, int at, const SpreadReaction& lr) {
        L(from, at);
        L(from + 1, at + 1);
        L(at, at + 1);
        L(at + 1, at + 2);
        L(at + 2, at + 3);
        L(at + 3, at);
        const auto a = static_cast<std::size_t>(at);
        drawReactionArrows(X[a], X[a + 1], Y[a], Y[a + 3], Y[a + 2], 100, f);
        pressureLabels(at + 3, at + 2, "p\\D1'=", "p\\D2'=", lr.pressure1, lr.pressure2);
        const int lower = std::max(Y[a + 2], Y[a + 3]) + kDimensionOffset;
        free.extension(f, X[a], Y[a + 3], lower + 25);
        free.extension(f, X[a + 1], Y[a + 2], lower + 25);
        dimension(f, X[a], X[a + 1], lower, cformat("%1.3fm", {lr.spreadWidth}));
        rightmost = X[a + 1];
    };
    if (st.layer1) layer(6, 10, g.layer1);
    if (st.layer2) layer(10, 14, g.layer2);

    // 5. The centre line and the resultant line.
    const int clTop = topY - 50;
    f.line(X[4], clTop, X[4], Y[4], 3, 2);
    f.line(X[5], (baseY + topY) / 2, X[5], Y[5], 1, 2);

    // 6. Dimensions above the base line.
    const int p1Edge = st.p1Left ? 1 : 0;
    int row = baseY - 33;
    const std::string xText = r.rawDistributionKind == 2 ? cformat("x=%1.3fm", {r.resultantPosition})
                              : k < 0                    ? cformat("x'=%1.3fm", {r.loadHalfWidth})
                                                         : cformat("x=%1.3fm", {r.loadHalfWidth});
    dimension(f, X[static_cast<std::size_t>(p1Edge)], X[5], row, xText);
    row -= 100;
    dimension(f, X[5], X[4], row, cformat("e=%1.3fm", {r.eccentricity}));
    if (r.distributionKind == 1 || r.distributionKind == 4) {
        row -= 100;
        dimension(f, X[6], X[7], row, cformat("b'=%1.3fm", {r.reactionWidth}));
        const int inner = st.p1Left ? X[7] : X[6];
        free.extension(f, inner, baseY, row - 25);
    }
    row -= 100;
    dimension(f, X[1], X[0], row, cformat("b=%1.3fm", {r.baseWidth}));

    // 7. The load inclination.
    const double theta = r.inclinationDeg;
    if (std::fabs(theta) > 0.00001) {
        const double phi = (90 - s * theta) * kPi / 180;
        const int ex = X[5] + truncUnits(100 * std::cos(phi)), ey = Y[5] - truncUnits(100 * std::sin(phi));
        const std::size_t own = recordCount(f);
        f.line(X[5], Y[5], ex, ey, 0, 2);
        free.text(f, ex + 10, ey - 10, cformat("θ=%1.1fﾟ", {theta}), 0, {own, own + 1});
        const int vx = X[5], vy = Y[5] - kDimensionOffset;
        const int ax = X[5] + truncUnits(kDimensionOffset * std::cos(phi));
        const int ay = Y[5] - truncUnits(kDimensionOffset * std::sin(phi));
        const double chord = std::hypot(ax - vx, ay - vy);
        if (chord < 25)
            f.raw(cformat("L %4d %4d %4d %4d 0 2", {vx, vy, ax, ay}));
        else
            f.raw(cformat("P %4d %4d %4d %4d %4d %4d 2", {X[5], Y[5], vx, vy, ax, ay}));
    }

    // 8. Level leaders at the right.
    const int lx = std::max(X[0], rightmost) + 100;
    auto leader = [&](int y, double level) {
        f.line(lx, y, lx + kLeader, y, 0, 1);
        const std::string t = cformat("%1.3f m", {level});
        label(f, lx + kLeader - textUnits(t), y - 5, t);
    };
    leader(baseY, st.level[1]);
    if (st.layer1) leader(Y[10], g.layer1TopLevel);
    if (st.layer2) leader(Y[14], g.layer2TopLevel);

    // 9. The centre-line mark.
    label(f, X[4], clTop, "C");
    label(f, X[4] + 10, clTop + 20, "L");
}

}  // namespace


namespace {

// The highest level of the wall's block outlines (m); `fallback` when no block is drawn.
double wallCrestLevel(double fallback) {
    double top = -1e30;
    const auto& table = std::as_const(SectionOutlineTable);
    for (std::size_t i = 0; i < 20; ++i) {
        const SectionPolygon& p = table[i];
        for (int k = 0; k < p.count; ++k) top = std::max(top, p.y[k]);
    }
    return top > -1e29 ? top : fallback;
}

// The mound and excavation of a section around the wall base, in metres: the wall from
// its base (level y, 0..B) to its crest, the reaction diagram and the layer-1 diagram as in
// the ordinary figure, the mound top and slopes, the excavation and the sea bed.
struct MoundFigure {
    std::vector<double> x, level;
    std::vector<int> X, Y;
    std::vector<bool> used;
    bool layer1 = false, excavation = false, moundSlopes = false;
    bool p1Left = true;
    double scale = 1, xmin = 0, levelMin = 0;
    int xOrigin = 0, height = 0, heightLine = 0;
    double pressureScale = 1;
};

enum MoundPoint : int {
    kBaseRight = 0, kBaseLeft, kCrestRight, kCrestLeft, kCentre, kResultant,
    kDiagram0, kDiagram1, kDiagram2, kDiagram3,
    kLayer0, kLayer1, kLayer2, kLayer3,
    kMoundLeft, kMoundRight, kSlopeFootLeft, kSlopeFootRight,
    kExcavationLeft, kExcavationRight, kExcavationTopLeft, kExcavationTopRight,
    kLoadPoint, kMoundPoints
};

// DS1 below 0.0001 (a wall standing on the sea bed without a mound) gives no layer-1 leg:
// the figure is drawn without the spread and the layer-1 diagram, its pressure scale taken
// as in the ordinary figure without a layer (p1 / 2 / 0.9).
MoundFigure setupMoundFigure(int direction, const BottomReaction& r, const GroundSectionBearing& g, const GroundSection& gs,
                             int scaleTarget, int xOrigin) {
    MoundFigure m;
    m.x.assign(kMoundPoints, 0.0);
    m.level.assign(kMoundPoints, 0.0);
    m.used.assign(kMoundPoints, false);
    auto set = [&](int i, double x, double lv) {
        m.x[static_cast<std::size_t>(i)] = x;
        m.level[static_cast<std::size_t>(i)] = lv;
        m.used[static_cast<std::size_t>(i)] = true;
    };
    const double s = direction == 1 ? 1.0 : -1.0;
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    const double y = baseLevelOf(direction);
    const double B = r.baseWidth;
    const double ds1 = g.ds1, ds2 = g.ds2;
    const double l1 = gs.moundShoulders[0], s1 = gs.moundShoulders[1], l2 = gs.moundShoulders[2], s2 = gs.moundShoulders[3];
    const double tl1 = gs.moundShoulders[4], ts1 = gs.moundShoulders[5], tl2 = gs.moundShoulders[6], ts2 = gs.moundShoulders[7];
    const double seabed = y - ds1 + ds2;
    set(kBaseRight, B, y);
    set(kBaseLeft, 0, y);
    const double crest = wallCrestLevel(y + (B < 3 ? B : 3.0));
    set(kCrestRight, B, crest);
    set(kCrestLeft, 0, crest);
    set(kCentre, B / 2, y);
    set(kResultant, B / 2 - s * r.eccentricity, y);
    set(kLoadPoint, B / 2 - s * r.loadEccentricity, y);

    m.layer1 = (std::fabs(g.layer1.pressure1) >= 0.0001 || std::fabs(g.layer1.pressure2) >= 0.0001) && ds1 >= 0.0001;
    const double p1 = r.edgePressure1, p2 = r.edgePressure2;
    double l = ds1 >= 0.0001 ? p1 / ds1 / 0.9 : p1 / 2 / 0.9;
    if (!(l > 1e-9) || !std::isfinite(l)) l = 1;
    m.pressureScale = l;
    m.p1Left = s * k == 1;
    const double b = r.reactionWidth;
    if (m.p1Left) {
        set(kDiagram0, 0, y);
        set(kDiagram1, b, y);
        set(kDiagram2, b, y - p2 / l);
        set(kDiagram3, 0, y - p1 / l);
    } else {
        set(kDiagram0, B - b, y);
        set(kDiagram1, B, y);
        set(kDiagram2, B, y - p1 / l);
        set(kDiagram3, B - b, y - p2 / l);
    }
    if (m.layer1) {
        const double t = std::tan(r.frontSpreadAngle), w = g.layer1.spreadWidth;
        if (direction == 1) {
            set(kLayer0, m.x[kDiagram0] - ds1 * t, y - ds1);
            set(kLayer1, m.x[kLayer0] + w, y - ds1);
        } else {
            set(kLayer1, m.x[kDiagram1] + ds1 * t, y - ds1);
            set(kLayer0, m.x[kLayer1] - w, y - ds1);
        }
        const double left = m.p1Left ? g.layer1.pressure1 : g.layer1.pressure2;
        const double right = m.p1Left ? g.layer1.pressure2 : g.layer1.pressure1;
        set(kLayer2, m.x[kLayer1], y - ds1 - right / l);
        set(kLayer3, m.x[kLayer0], y - ds1 - left / l);
    }
    m.excavation = ds2 >= 0.0001;
    if (m.excavation) {
        set(kExcavationLeft, -tl1, y - ds1);
        set(kExcavationRight, B + tl2, y - ds1);
        set(kExcavationTopLeft, -tl1 - ts1, seabed);
        set(kExcavationTopRight, B + tl2 + ts2, seabed);
    }
    if (!m.excavation || ds1 > ds2) {
        m.moundSlopes = true;
        const double foot = m.excavation ? seabed : y - ds1;
        set(kMoundLeft, -l1, y);
        set(kMoundRight, B + l2, y);
        set(kSlopeFootLeft, -l1 - s1, foot);
        set(kSlopeFootRight, B + l2 + s2, foot);
    } else {
        // The mound fills the excavation up to the base level; its top meets the slopes.
        set(kMoundLeft, -tl1 - ds1 * ts1 / ds2, y);
        set(kMoundRight, B + tl2 + ds1 * ts2 / ds2, y);
    }
    double xmin = 999, xmax = -999, lmin = 999, lmax = -999;
    for (int i = 0; i < kMoundPoints; ++i) {
        if (!m.used[static_cast<std::size_t>(i)]) continue;
        xmin = std::min(xmin, m.x[static_cast<std::size_t>(i)]);
        xmax = std::max(xmax, m.x[static_cast<std::size_t>(i)]);
        lmin = std::min(lmin, m.level[static_cast<std::size_t>(i)]);
        lmax = std::max(lmax, m.level[static_cast<std::size_t>(i)]);
    }
    const double xe = xmax - xmin, le = lmax - lmin;
    m.scale = std::min(xe > 0 ? scaleTarget / xe : 1e9, le > 0 ? scaleTarget / le : 1e9);
    if (m.scale >= 1e9) m.scale = 1;
    m.xmin = xmin;
    m.levelMin = lmin;
    m.xOrigin = xOrigin;
    m.height = truncUnits(le * m.scale);
    m.X.assign(kMoundPoints, 0);
    m.Y.assign(kMoundPoints, 0);
    for (int i = 0; i < kMoundPoints; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        m.X[ii] = truncUnits((m.x[ii] - xmin) * m.scale) + xOrigin;
        m.Y[ii] = m.height + 200 - truncUnits((m.level[ii] - lmin) * m.scale);
    }
    return m;
}

struct Chain {
    int from, to;
    double value;
};

// A chain of dimensions along one row with vertical extension lines at every end.
void dimensionChain(FigureList& f, const MoundFigure& m, const std::vector<Chain>& chain, int row,
                    const std::vector<Area>& gaps = {}) {
    for (const Chain& c : chain) {
        const int x1 = m.X[static_cast<std::size_t>(c.from)], x2 = m.X[static_cast<std::size_t>(c.to)];
        extensionLine(f, x1, m.Y[static_cast<std::size_t>(c.from)], row, gaps);
        extensionLine(f, x2, m.Y[static_cast<std::size_t>(c.to)], row, gaps);
        dimension(f, x1, x2, row, cformat("%1.3fm", {c.value}));
    }
}

// The elements shared by the two mound figures: wall, reaction diagram, the layer-1 spread
// (shoulder figure), mound and excavation, centre and resultant lines, x, e, b', b, θ and
// the centre-line mark. Returns the row of the b dimension.
int drawMoundCommon(FigureList& f, int direction, const BottomReaction& r, const MoundFigure& m, bool thinDiagram,
                    FreePlaces& free) {
    const auto& X = m.X;
    const auto& Y = m.Y;
    auto L = [&](int a, int b, int kind = 0, int width = 2) {
        f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)], X[static_cast<std::size_t>(b)],
               Y[static_cast<std::size_t>(b)], kind, width);
    };
    // The wall.
    L(kBaseRight, kBaseLeft);
    L(kBaseLeft, kCrestLeft);
    L(kCrestLeft, kCrestRight);
    L(kCrestRight, kBaseRight);
    const int baseY = Y[kBaseLeft], topY = Y[kCrestLeft];
    // The mound top beside the wall and its slopes; the excavation and the sea bed.
    L(kMoundLeft, kBaseLeft);
    L(kBaseRight, kMoundRight);
    if (m.moundSlopes) {
        L(kMoundLeft, kSlopeFootLeft);
        L(kMoundRight, kSlopeFootRight);
    }
    if (m.excavation) {
        L(kExcavationLeft, kExcavationRight);
        L(kExcavationLeft, kExcavationTopLeft);
        L(kExcavationRight, kExcavationTopRight);
        const int seaKind = thinDiagram ? 1 : 0;
        if (m.moundSlopes && thinDiagram) L(kSlopeFootLeft, kSlopeFootRight, 1, 2);
        f.line(X[kExcavationTopLeft] - 100, Y[kExcavationTopLeft], X[kExcavationTopLeft], Y[kExcavationTopLeft], seaKind, 2);
        f.line(X[kExcavationTopRight], Y[kExcavationTopRight], X[kExcavationTopRight] + 100, Y[kExcavationTopRight], seaKind, 2);
    }
    // The reaction diagram.
    if (thinDiagram) {
        L(kDiagram0, kDiagram1, 1, 1);
        L(kDiagram1, kDiagram2, 1, 1);
        L(kDiagram2, kDiagram3, 1, 1);
        L(kDiagram3, kDiagram0, 1, 1);
    } else {
        L(kDiagram0, kDiagram1);
        L(kDiagram1, kDiagram2);
        L(kDiagram2, kDiagram3);
        L(kDiagram3, kDiagram0);
        drawReactionArrows(X[kDiagram0], X[kDiagram1], Y[kDiagram0], Y[kDiagram3], Y[kDiagram2], 100, f);
        label(f, X[kDiagram3] - 5, Y[kDiagram3] + 25,
              pressureText(m.p1Left ? "p\\D1=" : "p\\D2=", m.p1Left ? r.edgePressure1 : r.edgePressure2), 90);
        label(f, X[kDiagram2] + 55, Y[kDiagram2] + 25,
              pressureText(m.p1Left ? "p\\D2=" : "p\\D1=", m.p1Left ? r.edgePressure2 : r.edgePressure1), 90);
    }
    // Centre line and resultant line.
    const int clTop = topY - 50;
    f.line(X[kCentre], clTop, X[kCentre], baseY, 3, 2);
    f.line(X[kResultant], (baseY + topY) / 2, X[kResultant], baseY, 1, 2);
    label(f, X[kCentre], clTop, "C");
    label(f, X[kCentre] + 10, clTop + 20, "L");
    // x, e, b' and b above the base line.
    const double k = r.rawDistributionKind > 2 ? -1.0 : 1.0;
    const int p1Edge = m.p1Left ? kBaseLeft : kBaseRight;
    int row = baseY - 33;
    const std::string xText = r.rawDistributionKind == 2 ? cformat("x=%1.3fm", {r.resultantPosition})
                              : k < 0                    ? cformat("x'=%1.3fm", {r.loadHalfWidth})
                                                         : cformat("x=%1.3fm", {r.loadHalfWidth});
    dimension(f, X[static_cast<std::size_t>(p1Edge)], X[kResultant], row, xText);
    row -= 100;
    dimension(f, X[kResultant], X[kCentre], row, cformat("e=%1.3fm", {r.eccentricity}));
    if (r.distributionKind == 1 || r.distributionKind == 4) {
        row -= 100;
        dimension(f, X[kDiagram0], X[kDiagram1], row, cformat("b'=%1.3fm", {r.reactionWidth}));
        const int inner = m.p1Left ? X[kDiagram1] : X[kDiagram0];
        free.extension(f, inner, baseY, row - 25);
    }
    row -= 100;
    dimension(f, X[kBaseLeft], X[kBaseRight], row, cformat("b=%1.3fm", {r.baseWidth}));
    // θ.
    const double s = direction == 1 ? 1.0 : -1.0;
    const double theta = r.inclinationDeg;
    if (std::fabs(theta) > 0.00001) {
        const double phi = (90 - s * theta) * kPi / 180;
        const int x5 = X[kResultant], y5 = Y[kResultant];
        const int ex = x5 + truncUnits(100 * std::cos(phi)), ey = y5 - truncUnits(100 * std::sin(phi));
        const std::size_t own = recordCount(f);
        f.line(x5, y5, ex, ey, 0, 2);
        free.text(f, ex + 10, ey - 10, cformat("θ=%1.1fﾟ", {theta}), 0, {own, own + 1});
        const int vx = x5, vy = y5 - kDimensionOffset;
        const int ax = x5 + truncUnits(kDimensionOffset * std::cos(phi)), ay = y5 - truncUnits(kDimensionOffset * std::sin(phi));
        if (std::hypot(ax - vx, ay - vy) < 25)
            f.raw(cformat("L %4d %4d %4d %4d 0 2", {vx, vy, ax, ay}));
        else
            f.raw(cformat("P %4d %4d %4d %4d %4d %4d 2", {x5, y5, vx, vy, ax, ay}));
    }
    return row;
}

void excavationChain(FigureList& f, const MoundFigure& m, const GroundSection& gs, int row, int shift,
                     const std::vector<Area>& gaps = {});

// The mound chain on the b row and, when `excavationRow` is not 0, the excavation chain on
// that row, measured on the excavation drawn `excavationShift` units lower.
void moundChains(FigureList& f, const MoundFigure& m, const GroundSection& gs, double ds1, double ds2, int bRow,
                 const std::vector<Area>& textGaps, int excavationRow, int excavationShift,
                 const std::vector<Area>& gaps) {
    if (ds1 - ds2 > 0.0001 && m.moundSlopes)
        dimensionChain(f, m,
                       {{kSlopeFootLeft, kMoundLeft, gs.moundShoulders[1]},
                        {kMoundLeft, kBaseLeft, gs.moundShoulders[0]},
                        {kBaseRight, kMoundRight, gs.moundShoulders[2]},
                        {kMoundRight, kSlopeFootRight, gs.moundShoulders[3]}},
                       bRow, textGaps);
    if (ds2 > 0.0001 && m.excavation && excavationRow != 0) excavationChain(f, m, gs, excavationRow, excavationShift, gaps);
}

// The excavation chain on `row`, its extension lines from the excavation: ts1, tl1, B, tl2
// and ts2.
void excavationChain(FigureList& f, const MoundFigure& m, const GroundSection& gs, int row, int shift,
                     const std::vector<Area>& gaps) {
    {
        MoundFigure e = m;
        for (int& y : e.Y) y += shift;
        e.X[kBaseLeft] = m.X[kBaseLeft];
        e.Y[kBaseLeft] = e.Y[kExcavationLeft];
        e.Y[kBaseRight] = e.Y[kExcavationRight];
        dimensionChain(f, e,
                       {{kExcavationTopLeft, kExcavationLeft, gs.moundShoulders[5]},
                        {kExcavationLeft, kBaseLeft, gs.moundShoulders[4]},
                        {kBaseLeft, kBaseRight, m.x[kBaseRight] - m.x[kBaseLeft]},
                        {kBaseRight, kExcavationRight, gs.moundShoulders[6]},
                        {kExcavationRight, kExcavationTopRight, gs.moundShoulders[7]}},
                       row, gaps);
    }
}

void levelLeader(FigureList& f, int x, int y, double level) {
    f.line(x, y, x + kLeader, y, 0, 1);
    const std::string t = cformat("%1.3f m", {level});
    label(f, x + kLeader - textUnits(t), y - 5, t);
}

void drawShoulderFigure(FigureList& f, int direction, const BottomReaction& r, const GroundSectionBearing& g,
                        const GroundSection& gs, const MoundFigure& m, FreePlaces& free) {
    const int bRow = drawMoundCommon(f, direction, r, m, false, free);
    const auto& X = m.X;
    const auto& Y = m.Y;
    int lower = Y[kBaseLeft];
    if (m.layer1) {
        auto L = [&](int a, int b) {
            f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)], X[static_cast<std::size_t>(b)],
                   Y[static_cast<std::size_t>(b)], 0, 2);
        };
        L(kDiagram0, kLayer0);
        L(kDiagram1, kLayer1);
        L(kLayer0, kLayer1);
        L(kLayer1, kLayer2);
        L(kLayer2, kLayer3);
        L(kLayer3, kLayer0);
        drawReactionArrows(X[kLayer0], X[kLayer1], Y[kLayer0], Y[kLayer3], Y[kLayer2], 100, f);
        label(f, X[kLayer3] - 5, Y[kLayer3] + 25,
              pressureText(m.p1Left ? "p\\D1'=" : "p\\D2'=", m.p1Left ? g.layer1.pressure1 : g.layer1.pressure2), 90);
        label(f, X[kLayer2] + 55, Y[kLayer2] + 25,
              pressureText(m.p1Left ? "p\\D2'=" : "p\\D1'=", m.p1Left ? g.layer1.pressure2 : g.layer1.pressure1), 90);
        lower = std::max(Y[kLayer2], Y[kLayer3]);
        const int row = lower + kDimensionOffset;
        free.extension(f, X[kLayer0], Y[kLayer3], row + 25);
        free.extension(f, X[kLayer1], Y[kLayer2], row + 25);
        dimension(f, X[kLayer0], X[kLayer1], row, cformat("%1.3fm", {g.layer1.spreadWidth}));
    }
    moundChains(f, m, gs, g.ds1, g.ds2, bRow, free.textGaps(), lower + 200, 0, free.textGaps());
    int right = X[kBaseRight];
    for (int i : {kMoundRight, kSlopeFootRight, kExcavationTopRight, kLayer1})
        if (m.used[static_cast<std::size_t>(i)]) right = std::max(right, X[static_cast<std::size_t>(i)]);
    levelLeader(f, right + 100, Y[kBaseLeft], m.level[kBaseLeft]);
    if (m.layer1) levelLeader(f, right + 100, Y[kLayer0], g.layer1TopLevel);
}

// The finite upper layer: three panels stacked downwards, each the mound and excavation
// with its band: the equivalent load q over 2b' at the base and q' over the spread widths at
// the top of the lower layer (panel 1), the overburden σ over the reach (panel 2) and the
// equivalent pressure over the equivalent widths (panel 3).
void drawFiniteLayerFigure(FigureList& f, int direction, const BottomReaction& r, const GroundSectionBearing& g,
                           const GroundSection& gs, const MoundFigure& m, FreePlaces& free) {
    const int bRow = drawMoundCommon(f, direction, r, m, true, free);
    const auto& X = m.X;
    const auto& Y = m.Y;
    const double sc = m.scale, l = m.pressureScale;
    const int baseY = Y[kBaseLeft];
    const int layerDepth = truncUnits(g.ds1 * sc);
    // Each band's label stands as near beside the band's right end as it stands clear of
    // everything else, upright or level.
    auto band = [&](int left, int right, int y, int depth, const std::string& text) {
        f.line(left, y, right, y, 0, 2);
        f.line(right, y, right, y + depth, 0, 2);
        f.line(right, y + depth, left, y + depth, 0, 2);
        f.line(left, y + depth, left, y, 0, 2);
        drawReactionArrows(left, right, y, y + depth, y + depth, 100, f);
        const Area area{double(left), double(y), double(right), double(y + depth)};
        free.text(f, right + 55, y + depth + 25, text, 90, {}, &area);
        return y + depth;
    };
    auto unitsX = [&](double x) { return truncUnits((x - m.xmin) * sc) + m.xOrigin; };
    const FiniteLayer& fl = g.finite;
    // Side 1 is the side towards which the load leans and the load point lies off the
    // centre: the harbour inside (right) for direction 0, the outside (left) for direction 1.
    // The spread widths and the equivalent widths are measured from the load point, the
    // reaches (B/2 + l + s/2) from the centre of the wall.
    const double side1 = direction == 1 ? -1.0 : 1.0;
    const double load = m.x[kLoadPoint], wallCentre = m.x[kCentre];
    // The left and right ends in units of a band of width w1 on side 1 and w2 on side 2 of x.
    auto ends = [&](double x, double w1, double w2) {
        const int a = unitsX(x + side1 * w1), b = unitsX(x - side1 * w2);
        return std::pair<int, int>{std::min(a, b), std::max(a, b)};
    };
    // Dimensions of the two parts of a band, from x outwards, one row below the band.
    auto bandDimensions = [&](double x, double w1, double w2, int row) {
        const int at = unitsX(x), e1 = unitsX(x + side1 * w1), e2 = unitsX(x - side1 * w2);
        dimension(f, std::min(at, e1), std::max(at, e1), row, cformat("%1.3fm", {w1}));
        dimension(f, std::min(at, e2), std::max(at, e2), row, cformat("%1.3fm", {w2}));
    };
    // Panel 1: q over 2b' at the base, the spread to the lower layer, q' there.
    const double halfWidth = r.equivalentWidth / 2;
    const int qDepth = truncUnits(r.equivalentLoad / l * sc);
    const auto [qLeft, qRight] = ends(load, halfWidth, halfWidth);
    band(qLeft, qRight, baseY, qDepth, cformat("ｑ=%1.3f kN/m\\U2", {r.equivalentLoad}));
    const int lowerTop = baseY + layerDepth;
    const auto [sLeft, sRight] = ends(load, fl.spreadWidth1, fl.spreadWidth2);
    f.line(qLeft, baseY, sLeft, lowerTop, 0, 2);
    f.line(qRight, baseY, sRight, lowerTop, 0, 2);
    const int q1Depth = truncUnits(fl.lowerLoad / l * sc);
    const int panel1 = band(sLeft, sRight, lowerTop, q1Depth, cformat("ｑ'=%1.3f kN/m\\U2", {fl.lowerLoad}));
    bandDimensions(load, fl.spreadWidth1, fl.spreadWidth2, panel1 + kDimensionOffset);
    // Panels 2 and 3: the mound again below, each band on its own top of the lower layer.
    auto panel = [&](int top, double from, double w1, double w2, double value, const std::string& text) {
        const int shift = top - baseY;
        auto LS = [&](int a, int b, int kind) {
            f.line(X[static_cast<std::size_t>(a)], Y[static_cast<std::size_t>(a)] + shift, X[static_cast<std::size_t>(b)],
                   Y[static_cast<std::size_t>(b)] + shift, kind, 2);
        };
        LS(kMoundLeft, kMoundRight, 0);
        if (m.moundSlopes) {
            LS(kMoundLeft, kSlopeFootLeft, 0);
            LS(kMoundRight, kSlopeFootRight, 0);
        }
        if (m.excavation) {
            LS(kExcavationLeft, kExcavationRight, 0);
            LS(kExcavationLeft, kExcavationTopLeft, 0);
            LS(kExcavationRight, kExcavationTopRight, 0);
        }
        const int bandTop = top + layerDepth;
        const auto [xl, xr] = ends(from, w1, w2);
        const int depth = truncUnits(value / l * sc);
        const int bottom = band(xl, xr, bandTop, depth, text);
        bandDimensions(from, w1, w2, bottom + kDimensionOffset);
        return bottom;
    };
    const int panel2 = panel(panel1, wallCentre, fl.reachOut1, fl.reachOut2, fl.upperOverburden,
                             cformat("ｑ\\DR=%1.3f kN/m\\U2", {fl.upperOverburden}));
    const int panel3 = panel(panel2, load, fl.equivalentWidth1, fl.equivalentWidth2, fl.equivalentPressure,
                             cformat("ｑ\\DG=%1.3f kN/m\\U2", {fl.equivalentPressure}));
    // The resultant line down through the panels to 150 units below the last band.
    f.line(X[kResultant], baseY, X[kResultant], panel3 + 150, 1, 2);
    free.lowestPanelShift = panel2 - baseY;
    free.middlePanelBottom = panel2 + kDimensionOffset;
    free.lowestPanelBottom = panel3 + kDimensionOffset;
    moundChains(f, m, gs, g.ds1, g.ds2, bRow, free.textGaps(), free.excavationRow, free.excavationShift,
                free.chainGaps);
    int right = X[kBaseRight];
    for (int i : {kMoundRight, kSlopeFootRight, kExcavationTopRight})
        if (m.used[static_cast<std::size_t>(i)]) right = std::max(right, X[static_cast<std::size_t>(i)]);
    levelLeader(f, right + 100, baseY, m.level[kBaseLeft]);
    levelLeader(f, right + 100, lowerTop, m.level[kBaseLeft] - g.ds1);
    if (std::fabs(g.ds2) > 0) levelLeader(f, right + 100, lowerTop - truncUnits(g.ds2 * sc), m.level[kBaseLeft] - g.ds1 + g.ds2);
}

// The row of the finite figure's excavation chain, where it crosses nothing of the middle
// panel: above the excavation of the upper panel (its extension lines rising from it), or
// above or below the excavation of the lowest panel. Of the rows whose texts stand clear and
// whose arrows cross no text, the one nearest its excavation whose extension lines cross no
// text either; when every such row has an extension line passing a text, the one with the
// fewest, its extension lines left out where they pass a text. The chain joins the scene.
void chooseExcavationRow(Scene& scene, FreePlaces& free, const MoundFigure& m, const GroundSection& gs, int upperPanelBottom) {
    constexpr std::size_t kChainRecords = 1u << 30;   // numbers apart from the figure's records
    // The chain's extension lines at the wall's sides run on the wall's own lines, beside
    // which the x text may stand: only a pen's width is kept from texts.
    constexpr int kChainClearance = 3;
    auto chainAt = [&](int row, int shift, const std::vector<Area>& gaps) {
        FigureList f;
        excavationChain(f, m, gs, row, shift, gaps);
        Scene chain;
        chain.read(f.lines(), kChainRecords);
        return chain;
    };
    // The texts its extension lines cross, or nothing when the row cannot hold the chain.
    auto crossings = [&](int row, int shift) -> std::optional<std::vector<Area>> {
        const Scene chain = chainAt(row, shift, {});
        for (const Scene::Text& t : chain.texts)
            if (!scene.clear(t.area, {}, kChainClearance)) return std::nullopt;
        bool byArrow = false;
        auto crossed = scene.crossedTexts(chain, kChainClearance, byArrow);
        if (byArrow) return std::nullopt;
        return crossed;
    };
    const int seaBed = std::min(m.Y[kExcavationTopLeft], m.Y[kExcavationTopRight]);
    const int bottom = std::max(m.Y[kExcavationLeft], m.Y[kExcavationRight]);
    const int lowest = free.lowestPanelShift;
    struct Try {
        int from, to, step, shift;
    };
    // Upwards from the upper panel's sea bed; in the lowest panel upwards from its sea bed
    // (below the middle panel's dimensions), and downwards below its band's dimensions.
    const Try tries[] = {{seaBed - 10, 75, -5, 0},
                         {seaBed + lowest - 10, upperPanelBottom + 150, -5, lowest},
                         {std::max(bottom + lowest, free.lowestPanelBottom) + 100, scene.height - 25, 5, lowest}};
    struct Choice {
        int row = 0, shift = 0;
        std::size_t crossed = std::numeric_limits<std::size_t>::max();
        int distance = std::numeric_limits<int>::max();
        std::vector<Area> gaps;
    } best;
    for (const Try& t : tries) {
        for (int row = t.from; t.step < 0 ? row >= t.to : row <= t.to; row += t.step) {
            const int distance = std::abs(row - (t.step < 0 ? seaBed + t.shift : bottom + t.shift));
            if (best.crossed == 0 && distance >= best.distance) break;
            const auto crossed = crossings(row, t.shift);
            if (!crossed) continue;
            if (crossed->size() < best.crossed || (crossed->size() == best.crossed && distance < best.distance))
                best = {row, t.shift, crossed->size(), distance, *crossed};
        }
    }
    if (best.row == 0) best.row = seaBed - 75;   // no row holds it: next to the upper panel's sea bed
    free.excavationRow = best.row;
    free.excavationShift = best.shift;
    free.chainGaps = best.gaps;
    const Scene chain = chainAt(best.row, best.shift, best.gaps);
    scene.segments.insert(scene.segments.end(), chain.segments.begin(), chain.segments.end());
    scene.texts.insert(scene.texts.end(), chain.texts.begin(), chain.texts.end());
}

}  // namespace

int writeGroundReactionFigure(FigureList& list, int caseIndex, int direction, int section, const BottomReaction& reaction,
                              const GroundSectionBearing& bearing) {
    const int verdict = bearing.limitShoulderVerdict;
    if (verdict == 1 || verdict == 2 || verdict == 3) {
        const GroundSection& gs = groundSections[static_cast<std::size_t>(std::clamp(section, 0, kGroundSections - 1))];
        const bool finite = verdict == 1;
        const MoundFigure m = setupMoundFigure(direction, reaction, bearing, gs, finite ? 3000 : 2500, finite ? 300 : 200);
        int heightLine = m.height / 100 + 7;
        if (finite) heightLine = m.height / 100 + 15 + (bearing.ds2 > 0.0001 ? 1 : 0);
        auto draw = [&](FigureList& f, FreePlaces& free) {
            if (finite)
                drawFiniteLayerFigure(f, direction, reaction, bearing, gs, m, free);
            else
                drawShoulderFigure(f, direction, reaction, bearing, gs, m, free);
        };
        FreePlaces free;
        FigureList first;
        draw(first, free);
        Scene scene;
        scene.height = heightLine * 100;
        scene.read(first.lines());
        if (finite && bearing.ds2 > 0.0001 && m.excavation) chooseExcavationRow(scene, free, m, gs, free.middlePanelBottom);
        free.place(scene);
        list.raw(cformat("JIB%02d%c.PZK", {caseIndex, static_cast<char>('A' + section)}));
        list.raw(cformat("46 %d", {heightLine}));
        draw(list, free);
        list.endFigure();
        return 0;
    }
    const ReactionFigureSetup st = setupReactionFigure(direction, reaction, bearing);
    FreePlaces free;
    FigureList first;
    drawReactionFigure(first, direction, reaction, bearing, st, free);
    Scene scene;
    scene.height = st.heightLine * 100;
    scene.read(first.lines());
    free.place(scene);
    list.raw(cformat("JIB%02d%c.PZK", {caseIndex, static_cast<char>('A' + section)}));
    list.raw(cformat("46 %d", {st.heightLine}));
    drawReactionFigure(list, direction, reaction, bearing, st, free);
    list.endFigure();
    return 0;
}

}  // namespace engine
