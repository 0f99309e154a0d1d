// HallsArt.cpp: the three halls behind the internal affairs, growing with the realm: a county
// hall, a governor's court and a throne hall, each a full screen painted in ink and washes and seen
// down its length. The menu and the king's summary cover the sides, so each hall keeps its seat of
// power in the middle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {
namespace {

constexpr int kWidth = 640, kHeight = 480;

// A one-point view down the hall: X across (0 the middle), Y up from the floor, Z away from the eye.
struct View {
    double vx = kWidth / 2.0, vy = 200;   // vanishing point
    double focal = 320;
    double eye = 1.6;                      // eye height
    Point P(double x, double y, double z) const { return {vx + focal * x / z, vy + focal * (eye - y) / z}; }
};

// An ellipse path about (cx, cy), left on cr.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Fill(cairo_t* cr, Rgb c, double alpha = 1.0) {
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

// A level box on the floor or on another box: its front, its top and the side that faces the middle.
void Box(cairo_t* cr, const View& v, double x0, double x1, double y0, double y1, double z0, double z1, Rgb c,
         double line = 1.0) {
    if (x1 < 0) {
        Quad(cr, v.P(x1, y0, z0), v.P(x1, y0, z1), v.P(x1, y1, z1), v.P(x1, y1, z0));
        FillInked(cr, c.Scale(0.72), line, 0.75);
    } else if (x0 > 0) {
        Quad(cr, v.P(x0, y0, z0), v.P(x0, y0, z1), v.P(x0, y1, z1), v.P(x0, y1, z0));
        FillInked(cr, c.Scale(0.72), line, 0.75);
    }
    if (y1 < v.eye) {
        Quad(cr, v.P(x0, y1, z0), v.P(x1, y1, z0), v.P(x1, y1, z1), v.P(x0, y1, z1));
        FillInked(cr, c.Mix({1, 1, 1}, 0.12), line, 0.75);
    }
    Quad(cr, v.P(x0, y0, z0), v.P(x1, y0, z0), v.P(x1, y1, z0), v.P(x0, y1, z0));
    FillInked(cr, c.Scale(0.88), line, 0.75);
}

enum class Floor { Bricks, Planks, Stone };

struct Hall {
    double halfWidth, height, depth;       // the room, in the view's units
    double pillarRadius;
    std::vector<double> pillarDepths;      // from far to near
    double pillarX;                        // pillars stand at +-pillarX
    Rgb wall, pillar, beam, floor;
    Floor floorKind;
    bool gilt;                             // gold bands on pillars and beams
};

// Floor, walls and ceiling of the room, with its tiles or boards drawn toward the vanishing point.
void PaintRoom(cairo_t* cr, const View& v, const Hall& h, Rng& rng) {
    const double nearZ = 1.0, W = h.halfWidth, H = h.height, D = h.depth;
    // Ceiling (the ground of the whole picture, so no seam shows through), side walls, back wall, floor.
    SetColor(cr, h.beam.Scale(0.45));
    cairo_paint(cr);
    Quad(cr, v.P(-W, 0, nearZ), v.P(-W, H, nearZ), v.P(-W, H, D), v.P(-W, 0, D));
    Fill(cr, h.wall.Scale(0.75));
    Quad(cr, v.P(W, 0, nearZ), v.P(W, H, nearZ), v.P(W, H, D), v.P(W, 0, D));
    Fill(cr, h.wall.Scale(0.75));
    Quad(cr, v.P(-W, 0, D), v.P(W, 0, D), v.P(W, H, D), v.P(-W, H, D));
    Fill(cr, h.wall);
    Quad(cr, v.P(-W, 0, nearZ), v.P(W, 0, nearZ), v.P(W, 0, D), v.P(-W, 0, D));
    Fill(cr, h.floor);
    // The joints of the floor.
    cairo_save(cr);
    Quad(cr, v.P(-W, 0, nearZ), v.P(W, 0, nearZ), v.P(W, 0, D), v.P(-W, 0, D));
    cairo_clip(cr);
    const double tile = h.floorKind == Floor::Planks ? 0.45 : h.floorKind == Floor::Bricks ? 0.5 : 0.9;
    cairo_set_line_width(cr, 1.0);
    for (double x = -W; x <= W + 1e-6; x += tile) {
        const Point a = v.P(x, 0, nearZ), b = v.P(x, 0, D);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    SetColor(cr, palette::ink, h.floorKind == Floor::Stone ? 0.25 : 0.35);
    cairo_stroke(cr);
    if (h.floorKind != Floor::Planks) {
        for (double z = D; z > nearZ; z -= tile) {
            const Point a = v.P(-W, 0, z), b = v.P(W, 0, z);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        SetColor(cr, palette::ink, h.floorKind == Floor::Stone ? 0.22 : 0.3);
        cairo_stroke(cr);
    }
    if (h.floorKind == Floor::Bricks) {
        // Each brick a little lighter or darker than the next.
        int row = 0;
        for (double z = D; z - tile > nearZ * 0.5; z -= tile, ++row)
            for (double x = -W + (row % 2) * tile / 2; x < W; x += tile) {
                Quad(cr, v.P(x, 0, z), v.P(x + tile, 0, z), v.P(x + tile, 0, z - tile), v.P(x, 0, z - tile));
                const Rgb tone = rng.Chance(0.5) ? palette::ink : Rgb{1, 0.97, 0.9};
                Fill(cr, tone, rng.Uniform(0.0, 0.08));
            }
    }
    // Scuffs and worn patches.
    for (int i = 0; i < 14; ++i) {
        const double z = rng.Uniform(nearZ + 0.3, D), x = rng.Uniform(-W, W);
        const Point p = v.P(x, 0, z);
        const Rgb tone = rng.Chance(0.5) ? palette::ink : Rgb{1, 0.96, 0.85};
        Wash(cr, p.x, p.y, 60 / z, 14 / z, tone, rng.Uniform(0.04, 0.1));
    }
    cairo_restore(cr);
    // The line where the back wall meets the floor, and the skirting.
    BrushStroke(cr, {v.P(-W, 0, D), v.P(0, 0, D), v.P(W, 0, D)}, 2.2, palette::ink, 0.8, 0.3);
    Quad(cr, v.P(-W, 0, D), v.P(W, 0, D), v.P(W, 0.18, D), v.P(-W, 0.18, D));
    Fill(cr, h.pillar.Scale(0.6));
    for (double side : {-1.0, 1.0}) {   // the corners of the room
        BrushStroke(cr, {v.P(side * W, 0, D), v.P(side * W, H / 2, D), v.P(side * W, H, D)}, 1.8, palette::ink, 0.6, 0.3);
        BrushStroke(cr, {v.P(side * W, 0, D), v.P(side * W, 0, (D + nearZ) / 2), v.P(side * W, 0, nearZ + 0.5)}, 2.0,
                    palette::ink, 0.5, 0.3);
    }
    // Damp and age on the plaster, as a painter's uneven wash.
    for (int i = 0; i < 10; ++i) {
        const double x = rng.Uniform(-W, W), y = rng.Uniform(0.3, H);
        const double rx = rng.Uniform(20, 60), ry = rng.Uniform(14, 40), alpha = rng.Uniform(0.08, 0.18);
        const Point p = v.P(x, y, D);
        Wash(cr, p.x, p.y, rx, ry, h.wall.Scale(0.8), alpha);
    }
}

// One upright pillar on a stone base, rounded by light from the left, with gilt bands when asked.
void Pillar(cairo_t* cr, const View& v, double x, double z, double r, double top, Rgb c, bool gilt) {
    const Point bl = v.P(x - r, 0, z), br = v.P(x + r, 0, z), tl = v.P(x - r, top, z);
    const double w = br.x - bl.x;
    // Base stone.
    const Point sb0 = v.P(x - r * 1.5, 0, z), sb1 = v.P(x + r * 1.5, 0.22, z);
    cairo_rectangle(cr, sb0.x, sb1.y, sb1.x - sb0.x, sb0.y - sb1.y);
    FillInked(cr, palette::paperDark.Mix(palette::iron, 0.35), 1.0, 0.75);
    cairo_rectangle(cr, tl.x, tl.y, w, sb1.y - tl.y);
    cairo_pattern_t* g = cairo_pattern_create_linear(tl.x, 0, tl.x + w, 0);
    const Rgb lit = c.Mix({1, 0.95, 0.85}, 0.25), dark = c.Scale(0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, c.Scale(0.7).r, c.Scale(0.7).g, c.Scale(0.7).b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (gilt) {
        // Gold bands and a coiling line for the dragon wound about it.
        for (double y : {0.5, top * 0.8}) {
            const Point a = v.P(x - r, y + 0.12, z), b = v.P(x + r, y, z);
            cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
            Fill(cr, palette::gold);
        }
        std::vector<Point> coil;
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0, y = 0.8 + t * (top * 0.75 - 0.9);
            coil.push_back(v.P(x + r * 0.85 * std::sin(t * 5 * M_PI), y, z));
        }
        BrushStroke(cr, coil, std::max(1.5, w * 0.16), palette::gold, 0.85);
    }
    BrushStroke(cr, {tl, {tl.x, (tl.y + sb1.y) / 2}, {tl.x, sb1.y}}, std::max(1.2, w * 0.06), palette::ink, 0.8, 0.2);
    BrushStroke(cr, {{tl.x + w, tl.y}, {tl.x + w, (tl.y + sb1.y) / 2}, {tl.x + w, sb1.y}}, std::max(1.2, w * 0.08),
                palette::ink, 0.85, 0.2);
}

// Cross beams at each pair of pillars, beams along the pillar tops, and brackets under them.
void PaintBeams(cairo_t* cr, const View& v, const Hall& h) {
    const double H = h.height, bh = 0.32;
    for (double z : h.pillarDepths) {
        Quad(cr, v.P(-h.halfWidth, H, z), v.P(h.halfWidth, H, z), v.P(h.halfWidth, H - bh, z),
             v.P(-h.halfWidth, H - bh, z));
        FillInked(cr, h.beam, 1.2, 0.75);
        if (h.gilt) {
            // A painted band along the beam: gold edge and a run of blue-green panels.
            const Point a = v.P(-h.halfWidth, H - bh * 0.3, z), b = v.P(h.halfWidth, H - bh * 0.7, z);
            cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
            Fill(cr, palette::jade.Mix(palette::indigo, 0.4));
            for (double x = -h.halfWidth + 0.5; x < h.halfWidth; x += 1.0) {
                const Point c = v.P(x, H - bh / 2, z);
                cairo_new_path(cr);
                cairo_arc(cr, c.x, c.y, (b.y - a.y) * 0.4, 0, 2 * M_PI);
                Fill(cr, palette::gold);
            }
        }
        // Brackets: stacked blocks under the beam above each pillar.
        for (double side : {-1.0, 1.0}) {
            const double x = side * h.pillarX;
            for (int k = 0; k < 2; ++k) {
                const double w = h.pillarRadius * (1.4 + k * 0.8), y1 = H - bh - k * 0.14, y0 = y1 - 0.14;
                const Point p0 = v.P(x - w, y0, z), p1 = v.P(x + w, y1, z);
                cairo_rectangle(cr, p0.x, p1.y, p1.x - p0.x, p0.y - p1.y);
                FillInked(cr, h.gilt ? palette::jade.Mix(palette::gold, 0.3) : h.beam.Scale(0.85), 0.9, 0.75);
            }
        }
    }
    for (double side : {-1.0, 1.0}) {   // beams running along the hall over the pillars
        const double x = side * h.pillarX;
        const double z0 = 1.2, z1 = h.depth;
        Quad(cr, v.P(x, H - bh, z0), v.P(x, H - bh, z1), v.P(x, H, z1), v.P(x, H, z0));
        FillInked(cr, h.beam.Scale(0.8), 1.0, 0.75);
    }
}

// A hanging banner from the beams, cloth swaying a little, with a plain emblem.
void Banner(cairo_t* cr, const View& v, double x, double z, double top, double length, Rgb c, Rgb mark) {
    const Point a = v.P(x - 0.28, top, z), b = v.P(x + 0.28, top - length, z);
    const double w = b.x - a.x, hgt = b.y - a.y;
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, a.x + w, a.y);
    cairo_line_to(cr, a.x + w, a.y + hgt * 0.92);
    cairo_line_to(cr, a.x + w / 2, a.y + hgt);
    cairo_line_to(cr, a.x, a.y + hgt * 0.92);
    cairo_close_path(cr);
    FillInked(cr, c, 1.0, 0.75);
    cairo_new_path(cr);
    cairo_arc(cr, a.x + w / 2, a.y + hgt * 0.35, w * 0.28, 0, 2 * M_PI);
    Fill(cr, mark, 0.9);
    cairo_rectangle(cr, a.x - 2, a.y - 2, w + 4, 3);
    Fill(cr, palette::wood);
}

// A lattice window in the back wall, glowing with daylight.
void LatticeWindow(cairo_t* cr, const View& v, double x0, double x1, double y0, double y1, double z) {
    const Point a = v.P(x0, y1, z), b = v.P(x1, y0, z);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    Fill(cr, {1.0, 0.96, 0.84});
    Wash(cr, (a.x + b.x) / 2, (a.y + b.y) / 2, (b.x - a.x) * 0.7, (b.y - a.y) * 0.7, {1, 1, 0.92}, 0.5);
    cairo_set_line_width(cr, 1.4);
    const int n = 5;
    for (int i = 1; i < n; ++i) {
        const double x = a.x + (b.x - a.x) * i / n, y = a.y + (b.y - a.y) * i / n;
        cairo_move_to(cr, x, a.y);
        cairo_line_to(cr, x, b.y);
        cairo_move_to(cr, a.x, y);
        cairo_line_to(cr, b.x, y);
    }
    SetColor(cr, palette::wood.Scale(0.7), 0.9);
    cairo_stroke(cr);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    SetColor(cr, palette::wood.Scale(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A painted screen of mountains and water, in a frame on feet.
void LandscapeScreen(cairo_t* cr, const View& v, double x0, double x1, double y0, double y1, double z, Rgb frame,
                     Rgb sky, bool blueGreen, Rng& rng) {
    const Point a = v.P(x0, y1, z), b = v.P(x1, y0, z);
    const double w = b.x - a.x, h = b.y - a.y;
    cairo_rectangle(cr, a.x - 6, a.y - 6, w + 12, h + 12);
    FillInked(cr, frame, 1.4, 0.75);
    cairo_save(cr);
    cairo_rectangle(cr, a.x, a.y, w, h);
    cairo_clip(cr);
    SetColor(cr, sky);
    cairo_paint(cr);
    // Three ranges of peaks, paler with distance, and mist between.
    for (int layer = 0; layer < 3; ++layer) {
        const double base = a.y + h * (0.55 + 0.16 * layer);
        std::vector<Point> ridge{{a.x - 5, a.y + h + 5}, {a.x - 5, base}};
        double x = a.x - 5;
        while (x < a.x + w + 5) {
            const double step = rng.Uniform(w * 0.06, w * 0.16);
            ridge.push_back({x + step * 0.5, base - rng.Uniform(h * 0.12, h * (0.42 - 0.1 * layer))});
            ridge.push_back({x + step, base - rng.Uniform(0, h * 0.08)});
            x += step;
        }
        ridge.push_back({a.x + w + 5, a.y + h + 5});
        cairo_new_path(cr);
        SmoothPath(cr, ridge, true);
        Rgb hill = blueGreen ? palette::jade.Mix(palette::indigo, 0.3 * layer) : palette::inkWash;
        hill = hill.Mix(sky, 0.55 - 0.22 * layer);
        SetColor(cr, hill);
        cairo_fill(cr);
        Wash(cr, a.x + w * rng.Uniform(0.2, 0.8), base + h * 0.04, w * 0.4, h * 0.06, sky, 0.7);
    }
    if (blueGreen) Wash(cr, a.x + w * 0.78, a.y + h * 0.2, w * 0.07, w * 0.07, palette::vermilion, 0.8);   // the sun
    cairo_restore(cr);
    // Panels of the folding screen.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, a.x + w * i / 4, a.y);
        cairo_line_to(cr, a.x + w * i / 4, a.y + h);
    }
    SetColor(cr, frame.Scale(0.7));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The high back of a chair or throne from top left a to bottom right b, rounded over its top.
void SeatBack(cairo_t* cr, Point a, Point b, double round, Rgb c, double line) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, b.y);
    cairo_line_to(cr, a.x, a.y + round);
    cairo_curve_to(cr, a.x, a.y - round, b.x, a.y - round, b.x, a.y + round);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    FillInked(cr, c, line, 0.75);
}

// A desk on the dais with brushes, slips and a seal box.
void Desk(cairo_t* cr, const View& v, double z, double y, double halfWidth, Rgb wood) {
    Box(cr, v, -halfWidth, halfWidth, y, y + 0.55, z, z + 0.55, wood);
    for (double side : {-1.0, 1.0}) Box(cr, v, side * halfWidth - 0.08, side * halfWidth + 0.08, y, y + 0.55, z - 0.05, z, wood.Scale(0.8));
    // Slips, a brush stand and a seal box on the top.
    const Point slips = v.P(-halfWidth * 0.45, y + 0.58, z + 0.25);
    cairo_rectangle(cr, slips.x - 10, slips.y - 4, 20, 5);
    FillInked(cr, palette::bronze.Mix(palette::paper, 0.5), 0.8, 0.75);
    const Point seal = v.P(halfWidth * 0.5, y + 0.62, z + 0.3);
    cairo_rectangle(cr, seal.x - 5, seal.y - 6, 10, 7);
    FillInked(cr, palette::vermilion, 0.8, 0.75);
    const Point brush = v.P(halfWidth * 0.15, y + 0.55, z + 0.3);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, brush.x + i * 2, brush.y);
        cairo_line_to(cr, brush.x + i * 3.5, brush.y - 13);
    }
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A plaque above the seat: a framed board with a gold medallion between cloud scrolls.
void Plaque(cairo_t* cr, const View& v, double y, double z, double halfWidth, Rgb board) {
    const Point a = v.P(-halfWidth, y + 0.6, z), b = v.P(halfWidth, y, z);
    cairo_rectangle(cr, a.x - 4, a.y - 4, b.x - a.x + 8, b.y - a.y + 8);
    FillInked(cr, palette::gold.Scale(0.85), 1.2, 0.75);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    Fill(cr, board);
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, r = (b.y - a.y) * 0.33;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, palette::gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Wash(cr, cx, cy, r * 0.6, r * 0.6, palette::gold, 1);
    for (double side : {-1.0, 1.0}) {
        for (int k = 0; k < 2; ++k) {
            const double x = cx + side * (r * 2.2 + k * r * 2.2);
            cairo_new_path(cr);
            cairo_arc(cr, x, cy, r * 0.55, 0, 1.6 * M_PI);
            cairo_move_to(cr, x + side * r * 0.55, cy);
            cairo_line_to(cr, x + side * r * 1.4, cy);
            SetColor(cr, palette::gold, 0.85);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
}

// A great drum on a stand, for those who come with a grievance.
void Drum(cairo_t* cr, const View& v, double x, double z) {
    const Point c = v.P(x, 1.0, z);
    const double r = 160 / z;
    for (double side : {-1.0, 1.0}) {
        const Point foot = v.P(x + side * 0.45, 0, z);
        BrushStroke(cr, {{c.x + side * r * 0.3, c.y}, foot}, 4, palette::wood, 1, 0);
    }
    Ellipse(cr, c.x, c.y, r * 0.55, r);
    FillInked(cr, palette::lacquer, 1.4, 0.75);
    Ellipse(cr, c.x - r * 0.12, c.y, r * 0.42, r * 0.92);
    FillInked(cr, palette::paperDark.Mix(palette::paper, 0.5), 1.0, 0.75);
    for (int i = 0; i < 10; ++i) {   // the studs round the rim
        const double a = i * 2 * M_PI / 10;
        Wash(cr, c.x + std::cos(a) * r * 0.5, c.y + std::sin(a) * r * 0.95, 1.5, 1.5, palette::gold, 1);
    }
}

// A weapon rack of halberds and spears.
void WeaponRack(cairo_t* cr, const View& v, double x, double z) {
    const Point b0 = v.P(x - 0.5, 0, z), b1 = v.P(x + 0.5, 0.15, z);
    cairo_rectangle(cr, b0.x, b1.y, b1.x - b0.x, b0.y - b1.y);
    FillInked(cr, palette::wood, 1, 0.75);
    const Point r0 = v.P(x - 0.55, 1.3, z), r1 = v.P(x + 0.55, 1.2, z);
    cairo_rectangle(cr, r0.x, r0.y, r1.x - r0.x, r1.y - r0.y);
    FillInked(cr, palette::wood, 1, 0.75);
    for (int i = 0; i < 4; ++i) {
        const double px = x - 0.38 + i * 0.25;
        const Point foot = v.P(px, 0.1, z), top = v.P(px, 2.3, z);
        BrushStroke(cr, {foot, top}, 2.0, palette::wood.Scale(0.8), 1, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, top.x, top.y - 10);
        cairo_line_to(cr, top.x + 3, top.y);
        cairo_line_to(cr, top.x - 3, top.y);
        cairo_close_path(cr);
        if (i % 2) {   // a crescent blade on the halberds
            cairo_move_to(cr, top.x, top.y + 2);
            cairo_curve_to(cr, top.x + 9, top.y, top.x + 9, top.y + 9, top.x, top.y + 9);
            cairo_close_path(cr);
        }
        FillInked(cr, palette::steel, 0.8, 0.75);
        Wash(cr, top.x, top.y + 3, 3, 2.5, palette::vermilion, 0.9);
    }
}

// A hanging lantern with its glow.
void Lantern(cairo_t* cr, const View& v, double x, double y, double z) {
    const Point c = v.P(x, y, z), top = v.P(x, y + 0.9, z);
    const double r = 70 / z;
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, c.x, c.y - r);
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Wash(cr, c.x, c.y, r * 3, r * 3, {1, 0.75, 0.35}, 0.25);
    Ellipse(cr, c.x, c.y, r * 0.8, r);
    FillInked(cr, palette::vermilion.Mix({1, 0.7, 0.3}, 0.35), 1.0, 0.75);
    Wash(cr, c.x - r * 0.2, c.y - r * 0.2, r * 0.5, r * 0.6, {1, 0.95, 0.7}, 0.6);
    cairo_rectangle(cr, c.x - r * 0.45, c.y - r * 1.08, r * 0.9, r * 0.2);
    cairo_rectangle(cr, c.x - r * 0.45, c.y + r * 0.9, r * 0.9, r * 0.2);
    Fill(cr, palette::gold.Scale(0.8));
    BrushStroke(cr, {{c.x, c.y + r * 1.1}, {c.x, c.y + r * 1.9}}, 2, palette::vermilion, 1);
}

// A bronze tripod censer, with smoke rising.
void Censer(cairo_t* cr, const View& v, double x, double z, Rng& rng) {
    const Point c = v.P(x, 0.6, z);
    const double r = 130 / z;
    for (double side : {-1.0, 0.0, 1.0}) {
        const Point foot = v.P(x + side * 0.28, 0, z + (side == 0 ? 0.2 : 0));
        BrushStroke(cr, {{c.x + side * r * 0.5, c.y}, foot}, 3, palette::bronze.Scale(0.7), 1, 0.3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - r, c.y - r * 0.3);
    cairo_curve_to(cr, c.x - r, c.y + r * 0.9, c.x + r, c.y + r * 0.9, c.x + r, c.y - r * 0.3);
    cairo_close_path(cr);
    FillInked(cr, palette::bronze, 1.2, 0.75);
    cairo_rectangle(cr, c.x - r * 1.1, c.y - r * 0.45, r * 2.2, r * 0.2);
    FillInked(cr, palette::bronze.Mix(palette::gold, 0.4), 0.8, 0.75);
    for (double side : {-1.0, 1.0}) {   // the ear handles
        cairo_new_path(cr);
        cairo_arc(cr, c.x + side * r * 0.7, c.y - r * 0.7, r * 0.22, 0, 2 * M_PI);
        SetColor(cr, palette::bronze.Scale(0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    std::vector<Point> smoke{{c.x, c.y - r * 0.5}};
    for (int i = 1; i < 7; ++i) smoke.push_back({c.x + std::sin(i * 1.3 + rng.Uniform(0, 0.5)) * r * 0.5, c.y - r * 0.5 - i * r * 0.9});
    BrushStroke(cr, smoke, r * 0.35, {0.95, 0.93, 0.9}, 0.45);
}

// Light through the doors behind the eye: a warm pool down the middle, darker corners.
void Light(cairo_t* cr, const View& v, const Hall& h) {
    const Point p = v.P(0, 0, h.depth * 0.55);
    Wash(cr, p.x, p.y + 40, 300, 120, {1, 0.92, 0.7}, 0.18);
    cairo_pattern_t* g = cairo_pattern_create_radial(kWidth / 2.0, kHeight * 0.45, 120, kWidth / 2.0, kHeight * 0.45, 460);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, palette::ink.r, palette::ink.g, palette::ink.b, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void Pillars(cairo_t* cr, const View& v, const Hall& h) {
    for (double z : h.pillarDepths)
        for (double side : {-1.0, 1.0}) Pillar(cr, v, side * h.pillarX, z, h.pillarRadius, h.height - 0.32, h.pillar, h.gilt);
}

// ---------------------------------------------------------------- the three halls

// A county hall: brick floor, plain plaster and dark wood; the magistrate's desk before a screen
// of ink bamboo, a plaque above, the petition drum and the lattice windows' daylight.
void CountyHall(cairo_t* cr, Rng& rng) {
    View v;
    const Hall h{3.4, 3.6, 6.0, 0.2, {5.2, 3.4}, 2.7, palette::paper.Mix(palette::paperDark, 0.45),
                 palette::wood.Scale(0.8), palette::wood.Scale(0.75), palette::iron.Mix(palette::paperDark, 0.55),
                 Floor::Bricks, false};
    PaintRoom(cr, v, h, rng);
    LatticeWindow(cr, v, -3.0, -1.9, 1.0, 2.6, h.depth);
    LatticeWindow(cr, v, 1.9, 3.0, 1.0, 2.6, h.depth);
    // The screen: ink bamboo on silk.
    const Point a = v.P(-1.5, 2.7, h.depth), b = v.P(1.5, 0.4, h.depth);
    cairo_rectangle(cr, a.x - 5, a.y - 5, b.x - a.x + 10, b.y - a.y + 10);
    FillInked(cr, palette::wood.Scale(0.7), 1.4, 0.75);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    Fill(cr, palette::paper.Mix({1, 1, 1}, 0.3));
    for (int i = 0; i < 5; ++i) {
        const double x = a.x + (b.x - a.x) * (0.15 + 0.18 * i) + rng.Uniform(-4, 4);
        BrushStroke(cr, {{x, b.y}, {x + rng.Uniform(-3, 3), (a.y + b.y) / 2}, {x + rng.Uniform(-6, 6), a.y + 4}}, 3.0,
                    palette::inkWash.Mix(palette::jade, 0.3), 0.85, 0.2);
        for (int j = 0; j < 4; ++j) {   // leaves
            const double ly = rng.Uniform(a.y + 10, b.y - 20), dir = rng.Chance(0.5) ? 1 : -1;
            BrushStroke(cr, {{x, ly}, {x + dir * 8, ly + 3}, {x + dir * 15, ly + 8}}, 3.2, palette::inkWash, 0.8);
        }
    }
    Plaque(cr, v, 2.95, h.depth - 0.01, 1.1, palette::ink.Mix(palette::wood, 0.3));
    PaintBeams(cr, v, h);
    // The dais: a single step, the desk and its chair behind.
    Box(cr, v, -1.6, 1.6, 0, 0.22, h.depth - 1.5, h.depth - 0.2, palette::wood.Scale(0.85));
    const Point chair = v.P(0, 1.25, h.depth - 0.5), seat = v.P(0.45, 0.5, h.depth - 0.5);
    cairo_rectangle(cr, chair.x - (seat.x - chair.x), chair.y, 2 * (seat.x - chair.x), seat.y - chair.y);
    FillInked(cr, palette::wood.Scale(0.6), 1.2, 0.75);
    Desk(cr, v, h.depth - 1.3, 0.22, 1.0, palette::wood.Scale(0.9));
    Banner(cr, v, -2.2, h.depth - 0.3, h.height - 0.35, 1.6, palette::lacquer, palette::paper);
    Banner(cr, v, 2.2, h.depth - 0.3, h.height - 0.35, 1.6, palette::lacquer, palette::paper);
    Pillars(cr, v, h);
    Drum(cr, v, -1.9, 3.0);
    Light(cr, v, h);
}

// A governor's court: red lacquer pillars, a carpet to a raised dais, a blue-green landscape screen,
// racks of halberds, standards and lanterns.
void GovernorsCourt(cairo_t* cr, Rng& rng) {
    View v;
    v.vy = 190;
    const Hall h{4.2, 4.4, 8.0, 0.26, {7.2, 5.2, 3.3}, 3.4, palette::paper.Mix(palette::bronze, 0.2),
                 palette::lacquer.Mix(palette::vermilion, 0.3), palette::wood.Scale(0.7),
                 palette::inkWash.Mix(palette::paperDark, 0.35), Floor::Stone, false};
    PaintRoom(cr, v, h, rng);
    // The carpet, then the screen and the two-step dais.
    Quad(cr, v.P(-0.9, 0.002, 1.0), v.P(0.9, 0.002, 1.0), v.P(0.9, 0.002, h.depth - 1.9), v.P(-0.9, 0.002, h.depth - 1.9));
    Fill(cr, palette::lacquer.Mix(palette::vermilion, 0.2));
    for (double x : {-0.75, 0.75}) {
        Quad(cr, v.P(x - 0.05, 0.003, 1.0), v.P(x + 0.05, 0.003, 1.0), v.P(x + 0.05, 0.003, h.depth - 1.9),
             v.P(x - 0.05, 0.003, h.depth - 1.9));
        Fill(cr, palette::gold, 0.9);
    }
    LandscapeScreen(cr, v, -2.3, 2.3, 0.6, 3.3, h.depth - 0.05, palette::lacquer.Scale(0.8), palette::paper, true, rng);
    PaintBeams(cr, v, h);
    Box(cr, v, -2.0, 2.0, 0, 0.2, h.depth - 1.9, h.depth - 0.1, palette::wood.Mix(palette::lacquer, 0.4));
    Box(cr, v, -1.6, 1.6, 0.2, 0.4, h.depth - 1.5, h.depth - 0.1, palette::wood.Mix(palette::lacquer, 0.5));
    // The governor's chair, with a high back.
    const Point back0 = v.P(-0.55, 1.7, h.depth - 0.55), back1 = v.P(0.55, 0.6, h.depth - 0.55);
    SeatBack(cr, back0, back1, 6, palette::lacquer.Scale(0.8), 1.3);
    Wash(cr, (back0.x + back1.x) / 2, (back0.y + back1.y) / 2, 10, 14, palette::gold, 0.5);
    Desk(cr, v, h.depth - 1.4, 0.4, 1.1, palette::lacquer.Mix(palette::wood, 0.5));
    LatticeWindow(cr, v, -3.9, -2.9, 1.2, 3.2, h.depth);
    LatticeWindow(cr, v, 2.9, 3.9, 1.2, 3.2, h.depth);
    WeaponRack(cr, v, -2.7, 6.0);
    WeaponRack(cr, v, 2.7, 6.0);
    for (double x : {-2.6, 2.6}) Banner(cr, v, x, h.depth - 0.2, h.height - 0.35, 2.0, palette::indigo, palette::gold);
    Pillars(cr, v, h);
    Lantern(cr, v, -1.6, 2.9, 4.3);
    Lantern(cr, v, 1.6, 2.9, 4.3);
    Light(cr, v, h);
}

// A throne hall: vermilion pillars wound with gold dragons, painted beams, a polished stone floor
// that mirrors them, a gold carpet up a three-step dais to the throne and its gold screen,
// censers smoking either side, silk swags from the beams.
void ThroneHall(cairo_t* cr, Rng& rng) {
    View v;
    v.vy = 215;
    v.eye = 1.7;
    const Hall h{5.4, 6.2, 10.0, 0.34, {9.0, 6.9, 5.0, 3.2}, 4.4, palette::vermilion.Mix(palette::paperDark, 0.35),
                 palette::vermilion, palette::lacquer.Scale(0.8), palette::ink.Mix(palette::indigo, 0.3).Mix(palette::paper, 0.25),
                 Floor::Stone, true};
    PaintRoom(cr, v, h, rng);
    // Reflections of the pillars in the polished floor.
    for (double z : h.pillarDepths)
        for (double side : {-1.0, 1.0}) {
            const Point a = v.P(side * h.pillarX - h.pillarRadius, 0, z), b = v.P(side * h.pillarX + h.pillarRadius, 0, z);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, a.y, 0, a.y + (b.x - a.x) * 2.5);
            cairo_pattern_add_color_stop_rgba(g, 0, h.pillar.r, h.pillar.g, h.pillar.b, 0.35);
            cairo_pattern_add_color_stop_rgba(g, 1, h.pillar.r, h.pillar.g, h.pillar.b, 0);
            cairo_rectangle(cr, a.x, a.y, b.x - a.x, (b.x - a.x) * 2.5);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    // Lattice doors either side of the screen, daylight behind them.
    LatticeWindow(cr, v, -4.9, -3.5, 0.2, 3.8, h.depth);
    LatticeWindow(cr, v, 3.5, 4.9, 0.2, 3.8, h.depth);
    // The gold carpet.
    Quad(cr, v.P(-1.1, 0.002, 1.0), v.P(1.1, 0.002, 1.0), v.P(1.1, 0.002, h.depth - 3.0), v.P(-1.1, 0.002, h.depth - 3.0));
    Fill(cr, palette::gold.Mix(palette::vermilion, 0.15));
    for (double x : {-0.95, 0.95}) {
        Quad(cr, v.P(x - 0.07, 0.003, 1.0), v.P(x + 0.07, 0.003, 1.0), v.P(x + 0.07, 0.003, h.depth - 3.0),
             v.P(x - 0.07, 0.003, h.depth - 3.0));
        Fill(cr, palette::lacquer);
    }
    // The gold screen behind the throne, with a red sun over clouds.
    const Point s0 = v.P(-2.8, 4.6, h.depth - 0.05), s1 = v.P(2.8, 0.9, h.depth - 0.05);
    cairo_rectangle(cr, s0.x - 7, s0.y - 7, s1.x - s0.x + 14, s1.y - s0.y + 14);
    FillInked(cr, palette::lacquer, 1.5, 0.75);
    cairo_rectangle(cr, s0.x, s0.y, s1.x - s0.x, s1.y - s0.y);
    cairo_pattern_t* g = cairo_pattern_create_linear(s0.x, s0.y, s1.x, s1.y);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.80, 0.40);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.52, 0.20);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const double sw = s1.x - s0.x, sh = s1.y - s0.y;
    Wash(cr, s0.x + sw / 2, s0.y + sh * 0.3, sh * 0.22, sh * 0.22, palette::vermilion, 1);
    for (int i = 0; i < 6; ++i) {   // clouds in scrolls
        const double cx = s0.x + sw * (0.12 + 0.15 * i), cy = s0.y + sh * (0.55 + 0.15 * (i % 2));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, sh * 0.07, M_PI, 2.5 * M_PI);
        cairo_arc_negative(cr, cx + sh * 0.1, cy, sh * 0.05, 1.5 * M_PI, 0);
        SetColor(cr, palette::paper, 0.85);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, s0.x + sw * i / 5, s0.y);
        cairo_line_to(cr, s0.x + sw * i / 5, s1.y);
    }
    SetColor(cr, palette::lacquer, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    PaintBeams(cr, v, h);
    // Three steps up to the throne.
    const Rgb stone = palette::paper.Mix(palette::paperDark, 0.4);
    Box(cr, v, -3.0, 3.0, 0, 0.25, h.depth - 3.0, h.depth - 0.1, stone);
    Box(cr, v, -2.5, 2.5, 0.25, 0.5, h.depth - 2.4, h.depth - 0.1, stone.Mix({1, 1, 1}, 0.1));
    Box(cr, v, -2.0, 2.0, 0.5, 0.75, h.depth - 1.8, h.depth - 0.1, stone.Mix({1, 1, 1}, 0.2));
    // Gold rails at the sides of the steps.
    for (double x : {-1.2, 1.2}) {
        BrushStroke(cr, {v.P(x, 0.5, h.depth - 3.0), v.P(x, 1.1, h.depth - 1.8)}, 3, palette::gold, 1, 0);
    }
    // The throne: a broad gilt seat with a high, rounded back and arms.
    const double tz = h.depth - 0.9;
    const Point t0 = v.P(-1.25, 2.9, tz), t1 = v.P(1.25, 0.75, tz);
    SeatBack(cr, t0, t1, 13, palette::gold, 1.6);
    cairo_new_path(cr);
    cairo_rectangle(cr, t0.x + (t1.x - t0.x) * 0.2, t0.y + 12, (t1.x - t0.x) * 0.6, (t1.y - t0.y) * 0.55);
    FillInked(cr, palette::vermilion, 1.0, 0.75);
    Wash(cr, (t0.x + t1.x) / 2, t0.y + 4, 8, 8, palette::vermilion, 1);
    Box(cr, v, -1.4, 1.4, 0.75, 1.3, tz - 0.6, tz, palette::gold.Scale(0.9), 1.3);
    for (double x : {-1.4, 1.1}) Box(cr, v, x, x + 0.3, 1.3, 1.75, tz - 0.55, tz, palette::gold.Scale(0.85), 1.1);
    Box(cr, v, -1.0, 1.0, 1.3, 1.42, tz - 0.5, tz - 0.02, palette::vermilion.Mix(palette::lacquer, 0.3), 0.9);
    // Censers either side of the steps, and silk swags high up.
    Censer(cr, v, -2.2, h.depth - 3.5, rng);
    Censer(cr, v, 2.2, h.depth - 3.5, rng);
    for (double z : {h.depth - 0.5, 6.9}) {
        const Point l = v.P(-h.pillarX, h.height - 0.35, z), r = v.P(h.pillarX, h.height - 0.35, z);
        const double sag = 70 / z;
        for (int k = 0; k < 3; ++k) {
            const double x0 = l.x + (r.x - l.x) * k / 3, x1 = l.x + (r.x - l.x) * (k + 1) / 3;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, l.y);
            cairo_curve_to(cr, x0, l.y + sag * 1.4, x1, l.y + sag * 1.4, x1, l.y);
            cairo_curve_to(cr, x1, l.y + sag * 0.5, x0, l.y + sag * 0.5, x0, l.y);
            FillInked(cr, k == 1 ? palette::gold.Mix(palette::paper, 0.2) : palette::vermilion.Mix(palette::gold, 0.2), 0.9, 0.75);
            Wash(cr, x1, l.y + 2, 4, 5, palette::gold, 1);
        }
    }
    Pillars(cr, v, h);
    Lantern(cr, v, -2.4, 4.2, 4.2);
    Lantern(cr, v, 2.4, 4.2, 4.2);
    Light(cr, v, h);
}

Image DrawHall(int level, std::uint64_t seed) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    switch (level) {
        case 0: CountyHall(cr, rng); break;
        case 1: GovernorsCourt(cr, rng); break;
        default: ThroneHall(cr, rng); break;
    }
    // Painted on paper: uneven washes, a veil of parchment over it all, then the grain.
    for (int i = 0; i < 24; ++i) {
        const double x = rng.Uniform(0, kWidth), y = rng.Uniform(0, kHeight);
        const double rx = rng.Uniform(40, 140), ry = rng.Uniform(30, 100);
        const Rgb tone = rng.Chance(0.5) ? palette::paperDark : palette::inkWash;
        Wash(cr, x, y, rx, ry, tone, rng.Uniform(0.04, 0.1));
    }
    SetColor(cr, palette::paper, 0.12);
    cairo_paint(cr);
    canvas.Grain(seed ^ 0x77, 0.08);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterHalls() {
    for (int level = 0; level < 3; ++level) {
        const std::string name = "IA/Background" + std::to_string(level);
        AddPicture(name, false, [level](std::string_view n) -> std::optional<Image> { return DrawHall(level, Seed(n)); });
    }
}

}  // namespace builtin
}  // namespace art
