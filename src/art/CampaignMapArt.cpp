// CampaignMapArt.cpp: the campaign map's picture, "Map/Campaign": sea and land,
// the great rivers and lakes, mountain ranges, the roads along their nodes and
// a mark at each city, drawn from the shapes the game hands over, one pixel
// per map unit.
#include "art/CampaignMapArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"
#include "engine/Log.h"

namespace art {
namespace {

// Registers a maker that paints the campaign map from shapes converted to pixels once, at
// registration, and shared read-only by every drawing. Each drawing gets its own canvas and lays
// the layers down from back to front, so the order of the Paint calls decides what covers what.
// One random generator, seeded from the picture's name, passes through sea, land and mountains in
// turn; a change in the number of draws in one of them alters the layers after it. The same shapes
// and name therefore give the same marks each time.
constexpr const char* kPictureName = "Map/Campaign";
// Limit for each side, in pixels. The error text in RegisterCampaignMap spells out 2048 itself, so
// change both.
constexpr int kMaxExtent = 2048;

struct River {
    // Full width, approached at the last point; PaintRivers starts at 0.4 of it, so the points
    // must run from source to mouth.
    double width = 3;
    std::vector<Point> points;
};
struct Road {
    bool sea = false;
    std::vector<Point> points;
};

// What the picture needs of the map, in pixels (y down).
struct MapShapes {
    // ToPixels lets in only land and lakes of three or more points, and ranges, rivers and roads
    // of two or more. PaintRivers needs this: it divides by the number of sampled points less one.
    int width = 0, height = 0;
    std::vector<std::vector<Point>> land, lakes, ranges;
    std::vector<River> rivers;
    std::vector<Road> roads;
    std::vector<Point> cities;
};

// Map units (origin at the centre, y up) to pixels (origin top left, y down).
MapShapes ToPixels(const CampaignMapShapes& in) {
    MapShapes m;
    m.width = in.width;
    m.height = in.height;
    // On an 800 x 600 map, (-400, 300) becomes (0, 0) and (100, 50) becomes (500, 250).
    const double hw = in.width / 2.0, hh = in.height / 2.0;
    auto px = [&](CampaignMapShapes::Point p) { return Point{p.x + hw, hh - p.y}; };
    auto line = [&](const std::vector<CampaignMapShapes::Point>& pts) {
        std::vector<Point> out;
        out.reserve(pts.size());
        for (const auto& p : pts) out.push_back(px(p));
        return out;
    };
    for (const auto& l : in.land) if (l.size() >= 3) m.land.push_back(line(l));
    for (const auto& l : in.lakes) if (l.size() >= 3) m.lakes.push_back(line(l));
    for (const auto& r : in.ranges) if (r.size() >= 2) m.ranges.push_back(line(r));
    for (const auto& r : in.rivers) if (r.points.size() >= 2) m.rivers.push_back({r.width, line(r.points)});
    for (const auto& r : in.roads) if (r.points.size() >= 2) m.roads.push_back({r.sea, line(r.points)});
    m.cities = line(in.cities);
    return m;
}

// ---------------------------------------------------------------- geometry

double SegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // t is the nearest place on the segment, from 0 at a to 1 at b. For a = (0, 0), b = (10, 0), p
    // = (13, 4), t is held at 1 and the distance is 5. A segment of no length uses t = 0 and so
    // measures to a.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Counts the edges crossed by a ray from p toward larger x; an odd count means inside. The uneven
// comparison of a.y and b.y counts a shared corner once and skips level edges, which would
// otherwise divide by zero. With an empty polygon the loop does not run and the answer is false.
bool Inside(Point p, const std::vector<Point>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Points along a smooth curve through `pts`, about `step` apart.
std::vector<Point> Sample(const std::vector<Point>& pts, double step) {
    // A Catmull-Rom spline, which passes through each given point. The index clamp in `at` repeats
    // the first and last points as the missing neighbours. Each span emits its start but not its
    // end, as the next span emits that; the last point is added after the loop. Points (0, 0) and
    // (25, 0) with step 10 give two steps, so x = 0, 12.5 and 25.
    std::vector<Point> out;
    const int n = int(pts.size());
    auto at = [&](int i) -> const Point& { return pts[size_t(std::clamp(i, 0, n - 1))]; };
    for (int i = 0; i + 1 < n; ++i) {
        const Point &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        // At least one step, so two points at the same place still yield a sample and no division
        // by zero.
        const int steps = std::max(1, int(std::hypot(p2.x - p1.x, p2.y - p1.y) / step));
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    if (n > 0) out.push_back(pts.back());
    return out;
}

// Leaves the closed path for the caller to stroke or fill. The first line_to acts as a move_to,
// since the path was just emptied.
void Polygon(cairo_t* cr, const std::vector<Point>& pts) {
    cairo_new_path(cr);
    for (const Point& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------- layers

const Rgb kSea = palette::indigo.Mix(palette::jade, 0.45).Mix(palette::paper, 0.42);
const Rgb kShallows = kSea.Mix(palette::paper, 0.45);
const Rgb kWater = palette::indigo.Mix(palette::jade, 0.35).Mix(palette::paper, 0.3);
const Rgb kHighland = palette::paperDark.Mix(palette::bronze, 0.25);
const Rgb kSouth = palette::paper.Mix(palette::jade, 0.35);
const Rgb kRoad = palette::wood.Mix(palette::lacquer, 0.35);

void PaintSea(cairo_t* cr, const MapShapes& m, Rng& rng) {
    SetColor(cr, kSea);
    cairo_paint(cr);
    // Wave marks: short arcs in rows, lighter and darker.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The count depends on the map's size alone: 800 x 600 gives 533 marks. Those that fall on
    // land are hidden when PaintLand fills it.
    for (int i = 0; i < m.width * m.height / 900; ++i) {
        const double x = rng.Uniform(0, m.width), y = rng.Uniform(0, m.height), r = rng.Uniform(4, 8);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, M_PI * 0.15, M_PI * 0.85);
        SetColor(cr, rng.Chance(0.5) ? kShallows : palette::indigo, 0.35);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void PaintLand(cairo_t* cr, const MapShapes& m, Rng& rng) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // All the strokes come before any fill, so one land's shallows cannot tint a neighbour's
    // ground. The fills hide the inner half, leaving 7 of the 14 pixels on the sea side.
    for (const auto& land : m.land) {   // shallows: the sea side of a wide coast stroke
        Polygon(cr, land);
        SetColor(cr, kShallows, 0.55);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    for (const auto& land : m.land) {
        Polygon(cr, land);
        SetColor(cr, palette::paper);
        cairo_fill(cr);
    }
    // Relief: broad washes under the ranges, and the western highlands.
    cairo_save(cr);
    // Joins the lands in one path, since clipping to them one after another would keep only their
    // overlap. The clip holds the soft washes off the sea.
    cairo_new_path(cr);
    for (const auto& land : m.land) {
        cairo_new_sub_path(cr);
        for (const Point& p : land) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    }
    cairo_clip(cr);
    // One draw per statement, so every compiler draws in the same order (last argument first).
    auto wash = [&](double x0, double x1, double y0, double y1, double rx0, double rx1, double ry0, double ry1,
                    Rgb colour, double alpha) {
        const double ry = rng.Uniform(ry0, ry1), rx = rng.Uniform(rx0, rx1);
        const double y = rng.Uniform(y0, y1), x = rng.Uniform(x0, x1);
        Wash(cr, x, y, rx, ry, colour, alpha);
    };
    for (const auto& range : m.ranges)
        for (const Point& p : Sample(range, 18)) wash(p.x - 6, p.x + 6, p.y - 6, p.y + 6, 22, 34, 14, 24, kHighland, 0.22);
    // The western highlands brown, the green south.
    for (int i = 0; i < 40; ++i) wash(0, m.width * 0.3, 0, m.height, 60, 120, 40, 90, kHighland, 0.14);
    // Starts at 20% of the width while the highland washes reach 30%, so the two colours blend in
    // the strip between them.
    for (int i = 0; i < 50; ++i) wash(m.width * 0.2, m.width, m.height * 0.55, m.height, 60, 120, 40, 80, kSouth, 0.12);
    cairo_restore(cr);
}

// Runs after PaintRivers, so the shoreline is drawn over the river mouths.
void PaintCoast(cairo_t* cr, const MapShapes& m) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& land : m.land) {
        Polygon(cr, land);
        SetColor(cr, palette::inkWash, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// A river widens from its source to its mouth; a darker edge, then the water.
void PaintRivers(cairo_t* cr, const MapShapes& m) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // All the dark edges go down before any water, so where rivers meet, the edge of one does not
    // cut across the water of another.
    for (int pass = 0; pass < 2; ++pass) {
        for (const River& river : m.rivers) {
            const std::vector<Point> line = Sample(river.points, 6);
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                // The line is stroked piece by piece because its width changes. For width 5 and 11
                // samples, the first piece is 5 * 0.4 = 2 wide and the last, with t = 0.9, is 4.7.
                const double t = double(i) / double(line.size() - 1);
                const double w = river.width * (0.4 + 0.6 * t);
                cairo_new_path(cr);
                cairo_move_to(cr, line[i].x, line[i].y);
                cairo_line_to(cr, line[i + 1].x, line[i + 1].y);
                SetColor(cr, pass == 0 ? palette::indigo : kWater, pass == 0 ? 0.6 : 1.0);
                cairo_set_line_width(cr, pass == 0 ? w + 1.4 : w);
                cairo_stroke(cr);
            }
        }
    }
    // Lakes come after the rivers and cover any stretch that runs through them.
    for (const auto& lake : m.lakes) {
        cairo_new_path(cr);
        SmoothPath(cr, lake, true);
        SetColor(cr, kWater);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::indigo, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// One peak: a lit face, a shaded face, ink on both slopes and a few hatches.
void Peak(cairo_t* cr, double x, double y, double h, double w, Rng& rng) {
    // (x, y) is the middle of the foot. The summit leans by up to 15% of the width, and every
    // face, slope and hatch is built from it so they still meet.
    const double ax = x + rng.Uniform(-0.15, 0.15) * w, ay = y - h;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, ax, ay);
    cairo_line_to(cr, x + w / 2, y);
    cairo_close_path(cr);
    SetColor(cr, palette::paper.Mix(palette::paperDark, 0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w * 0.05, y);
    cairo_close_path(cr);
    SetColor(cr, kHighland.Mix(palette::bronze, 0.4));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, ax, ay);
    cairo_line_to(cr, x + w / 2, y);
    SetColor(cr, palette::ink, 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int i = 1; i <= 2; ++i) {
        // The hatches start 0.55 and 0.8 of the way down the right slope and run back across the
        // shaded face.
        const double t = 0.3 + 0.25 * i;
        cairo_new_path(cr);
        cairo_move_to(cr, ax + (x + w / 2 - ax) * t, ay + h * t);
        cairo_line_to(cr, ax + (x + w * 0.05 - ax) * t * 0.8, ay + h * t * 0.95);
        SetColor(cr, palette::ink, 0.45);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// Peaks along each range, back to front; none over a road, a city or water.
void PaintMountains(cairo_t* cr, const MapShapes& m, Rng& rng) {
    struct P { double x, y, h, w; };
    std::vector<P> peaks;
    // Tests a peak's foot point: 16 pixels clear of cities, 8 clear of the straight lines between
    // road nodes, sea lanes included, outside the lakes and on some land. With no land, no peak
    // passes.
    auto clearOf = [&](Point p) {
        if (p.x < 6 || p.y < 12 || p.x > m.width - 6 || p.y > m.height - 4) return false;
        for (const Point& c : m.cities)
            if (std::hypot(p.x - c.x, p.y - c.y) < 16) return false;
        for (const Road& r : m.roads)
            for (size_t i = 0; i + 1 < r.points.size(); ++i)
                if (SegmentDistance(p, r.points[i], r.points[i + 1]) < 8) return false;
        for (const auto& lake : m.lakes)
            if (Inside(p, lake)) return false;
        return std::any_of(m.land.begin(), m.land.end(), [&](const auto& land) { return Inside(p, land); });
    };
    for (const auto& range : m.ranges) {
        const std::vector<Point> line = Sample(range, 10);
        for (size_t i = 0; i < line.size(); ++i) {
            // The neighbours on either side give the range's direction; at the ends the point
            // itself stands in for the missing one. Taking the maximum before subtracting keeps
            // the unsigned index from wrapping at i = 0.
            const Point& a = line[std::max<size_t>(i, 1) - 1];
            const Point& b = line[std::min(i + 1, line.size() - 1)];
            // The floor avoids dividing by zero when the neighbours coincide. A direction of (6,
            // 8) has length 10 and gives the sideways unit vector (-0.8, 0.6).
            const double len = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
            const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
            const int count = rng.Range(1, 3);
            for (int k = 0; k < count; ++k) {
                const double off = rng.Uniform(-8, 8);
                // Braces fix the order of the two draws from left to right; ordinary call
                // arguments would not.
                const Point p{line[i].x + nx * off + rng.Uniform(-2, 2), line[i].y + ny * off + rng.Uniform(-2, 2)};
                // A rejected spot skips the draws for height and width, so moving a city or road
                // can also change peaks elsewhere.
                if (!clearOf(p)) continue;
                peaks.push_back({p.x, p.y, rng.Uniform(8, 16), rng.Uniform(10, 17)});
            }
        }
    }
    // Lower on the picture means nearer, so those peaks are painted later and overlap the ones
    // behind. The stable sort keeps ties in a fixed order, which matters because Peak draws from
    // `rng` too.
    std::stable_sort(peaks.begin(), peaks.end(), [](const P& a, const P& b) { return a.y < b.y; });
    for (const P& p : peaks) Peak(cr, p.x, p.y, p.h, p.w, rng);
}

// Roads as dashed lines over a pale verge, sea lanes dotted in ink blue.
void PaintRoads(cairo_t* cr, const MapShapes& m) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The verges get a loop of their own, so that none covers the dashes of a road it crosses.
    for (const Road& r : m.roads) {
        if (r.sea) continue;
        cairo_new_path(cr);
        SmoothPath(cr, r.points, false);
        SetColor(cr, palette::paper, 0.75);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    for (const Road& r : m.roads) {
        cairo_new_path(cr);
        SmoothPath(cr, r.points, false);
        // Round caps lengthen each dash by the line width: a land dash of 5 shows as 7 with a gap
        // of 1, and a sea dash of 1 shows as 2.6 with a gap of 2.4.
        const double landDash[] = {5.0, 3.0};
        const double seaDash[] = {1.0, 4.0};
        cairo_set_dash(cr, r.sea ? seaDash : landDash, 2, 0);
        SetColor(cr, r.sea ? palette::indigo : kRoad, r.sea ? 0.8 : 0.95);
        cairo_set_line_width(cr, r.sea ? 1.6 : 2.0);
        cairo_stroke(cr);
    }
    // The dash pattern stays set on the context, so without this the city walls and the frame
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A walled city: a vermilion square in an ink wall, a pale gate, a soft shadow.
void PaintCities(cairo_t* cr, const MapShapes& m) {
    for (const Point& c : m.cities) {
        Wash(cr, c.x + 1.5, c.y + 2, 10, 8, palette::ink, 0.25);
        cairo_new_path(cr);
        cairo_rectangle(cr, c.x - 5.5, c.y - 5.5, 11, 11);
        SetColor(cr, palette::vermilion);
        cairo_fill_preserve(cr);
        SetColor(cr, palette::ink);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, c.x - 2, c.y - 2, 4, 4);
        SetColor(cr, palette::gold);
        cairo_fill(cr);
    }
}

void PaintFrame(cairo_t* cr, const MapShapes& m) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, 2, m.width - 4, m.height - 4);
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 8, 8, m.width - 16, m.height - 16);
    SetColor(cr, palette::ink, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

Image DrawCampaignMap(const MapShapes& m, std::string_view name) {
    Canvas canvas(m.width, m.height);
    cairo_t* cr = canvas.Cr();
    Rng rng(Seed(name));
    PaintSea(cr, m, rng);
    PaintLand(cr, m, rng);
    PaintRivers(cr, m);
    PaintCoast(cr, m);
    PaintMountains(cr, m, rng);
    PaintRoads(cr, m);
    PaintCities(cr, m);
    // Comes before the frame, so the grain does not touch the border. The seed is one higher than
    // that of the layers, giving it a sequence of its own.
    canvas.Grain(Seed(name) + 1, 0.08);
    PaintFrame(cr, m);
    return canvas.Finish();
}

}  // namespace

// An extent out of range is logged and nothing is registered.
void RegisterCampaignMap(CampaignMapShapes shapes) {
    if (shapes.width < 1 || shapes.height < 1 || shapes.width > kMaxExtent || shapes.height > kMaxExtent) {
        engine::Log::Error("art::RegisterCampaignMap: " + std::string(kPictureName) + " of " +
                           std::to_string(shapes.width) + "x" + std::to_string(shapes.height) +
                           " cannot be drawn; give it an extent of 1 to 2048 units each way");
        return;
    }
    // Shared by every drawing: the maker is copied wherever the registry hands it out.
    auto pixels = std::make_shared<const MapShapes>(ToPixels(shapes));
    // The maker and its copies hold the converted shapes alive; `shapes` itself is gone when this
    // function returns.
    RegisterPicture(kPictureName, [pixels](std::string_view name) -> std::optional<Image> {
        return DrawCampaignMap(*pixels, name);
    });
}

}  // namespace art
