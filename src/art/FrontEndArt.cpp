// FrontEndArt.cpp: the front end's painted backdrops, in ink and washes on paper: "Title/Back"
// (mountains over a walled city, banners), "GameOver/Back" (a field at dusk, a fallen banner) and
// "GameVictory/Back" (dawn over the capital, a tall scroll that rides up with the epilogue).
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "art/Builtins.h"
#include "art/Canvas.h"
#include "art/Landscape.h"

namespace art {
namespace {

constexpr int kWidth = 640, kHeight = 480;
// The epilogue rises 1950 units (from -250 to 1700) while the view shows 480: a picture riding
// with it covers the view throughout when it is 1950 + 480 tall.
constexpr int kScrollHeight = 1950 + kHeight;

// A Chinese roof with upturned eaves, ridge at y - h, eaves along y.
void Roof(cairo_t* cr, double cx, double y, double w, double h, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, y - h * 0.32);
    cairo_curve_to(cr, cx - w * 0.45, y - h * 0.05, cx - w * 0.42, y, cx - w * 0.38, y);
    cairo_line_to(cr, cx + w * 0.38, y);
    cairo_curve_to(cr, cx + w * 0.42, y, cx + w * 0.45, y - h * 0.05, cx + w / 2, y - h * 0.32);
    cairo_curve_to(cr, cx + w * 0.40, y - h * 0.38, cx + w * 0.34, y - h * 0.7, cx + w * 0.30, y - h);
    cairo_line_to(cr, cx - w * 0.30, y - h);
    cairo_curve_to(cr, cx - w * 0.34, y - h * 0.7, cx - w * 0.40, y - h * 0.38, cx - w / 2, y - h * 0.32);
    cairo_close_path(cr);
    FillInked(cr, c, std::max(0.8, w * 0.012));
    // The ridge beam and its raised ends.
    BrushStroke(cr, {{cx - w * 0.33, y - h - h * 0.12}, {cx, y - h}, {cx + w * 0.33, y - h - h * 0.12}},
                std::max(1.5, h * 0.14), palette::ink, 0.9, 0.2);
}

// A tower: a storey of red pillars under a roof, on the wall or on a terrace; `tiers` roofs.
void Tower(cairo_t* cr, double cx, double base, double w, double storey, int tiers, Rgb roof) {
    double y = base;
    for (int t = 0; t < tiers; ++t) {
        const double bw = w * (1 - 0.18 * t);
        cairo_rectangle(cr, cx - bw * 0.36, y - storey, bw * 0.72, storey);
        FillInked(cr, palette::vermilion.Mix(palette::lacquer, 0.3), 1, 0.8);
        for (int i = 1; i < 4; ++i) {   // the openings between pillars
            const double x = cx - bw * 0.36 + bw * 0.72 * i / 4;
            cairo_rectangle(cr, x - bw * 0.05, y - storey * 0.8, bw * 0.1, storey * 0.6);
        }
        SetColor(cr, palette::ink, 0.55);
        cairo_fill(cr);
        y -= storey;
        Roof(cr, cx, y + storey * 0.12, bw * 1.15, storey * 0.55, roof);
        y -= storey * 0.4;
    }
}

// A city wall with its merlons from x0 to x1, top at y, down to `base`; a gate in it at gateX.
void Wall(cairo_t* cr, double x0, double x1, double y, double base, double gateX, Rgb stone) {
    const double h = base - y;
    cairo_rectangle(cr, x0, y, x1 - x0, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, base);
    cairo_pattern_add_color_stop_rgb(g, 0, stone.r, stone.g, stone.b);
    cairo_pattern_add_color_stop_rgb(g, 1, stone.Scale(0.75).r, stone.Scale(0.75).g, stone.Scale(0.75).b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const double m = std::max(3.0, h * 0.18);
    for (double x = x0; x + m * 0.6 < x1; x += m * 1.6) cairo_rectangle(cr, x, y - m * 0.7, m * 0.9, m * 0.7);
    FillInked(cr, stone, 0.8, 0.6);
    // Courses of stone, lightly.
    for (double yy = y + h * 0.25; yy < base; yy += h * 0.25) {
        cairo_move_to(cr, x0, yy);
        cairo_line_to(cr, x1, yy);
    }
    SetColor(cr, palette::ink, 0.18);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0, y, x1 - x0, h);
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    if (gateX > x0 && gateX < x1) {
        const double gw = h * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, gateX - gw / 2, base);
        cairo_line_to(cr, gateX - gw / 2, base - h * 0.5);
        cairo_arc(cr, gateX, base - h * 0.5, gw / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, gateX + gw / 2, base);
        cairo_close_path(cr);
        SetColor(cr, palette::ink, 0.85);
        cairo_fill(cr);
    }
}

// Tiled roofs of the town behind a wall, in rows.
void Rooftops(cairo_t* cr, double x0, double x1, double y, double size, Rgb c, Rng& rng) {
    for (int row = 0; row < 2; ++row) {
        for (double x = x0 + rng.Uniform(0, size); x < x1 - size * 0.3; x += size * rng.Uniform(1.0, 1.6)) {
            const double w = size * rng.Uniform(0.9, 1.4);
            Roof(cr, x, y - row * size * 0.25 + rng.Uniform(-1, 1), w, size * 0.35, c.Scale(1 - 0.1 * row));
        }
    }
}

// A war banner on a tall pole, the cloth streaming right in waves, a toothed edge and a disc.
void Banner(cairo_t* cr, double x, double base, double height, double cloth, Rgb c, Rgb mark, double phase,
            double lean = 0) {
    const Point top{x + lean * height, base - height};
    BrushStroke(cr, {{x, base}, {(x + top.x) / 2, (base + top.y) / 2}, top}, std::max(1.2, height * 0.018),
                palette::wood.Scale(0.8), 1, 0);
    const double w = cloth * 1.35, h = cloth;
    std::vector<Point> upper, lower;
    for (int i = 0; i <= 12; ++i) {
        const double u = i / 12.0;
        const double wave = std::sin(u * 5 + phase) * h * 0.12 * u;
        upper.push_back({top.x + w * u, top.y + h * 0.05 + wave + u * h * 0.1});
        lower.push_back({top.x + w * u * 0.96, top.y + h + wave + u * h * 0.05});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, upper[0].x, upper[0].y);
    for (const Point& p : upper) cairo_line_to(cr, p.x, p.y);
    // The fly end: teeth.
    const Point a = upper.back(), b = lower.back();
    for (int k = 1; k <= 4; ++k) {
        const double t = (k - 0.5) / 4;
        cairo_line_to(cr, a.x + (b.x - a.x) * t + h * 0.18, a.y + (b.y - a.y) * t);
        cairo_line_to(cr, a.x + (b.x - a.x) * k / 4, a.y + (b.y - a.y) * k / 4);
    }
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
    FillInked(cr, c, std::max(0.8, h * 0.03), 0.8);
    const Point m{(upper[5].x + lower[5].x) / 2, (upper[5].y + lower[5].y) / 2};
    cairo_new_path(cr);
    cairo_arc(cr, m.x, m.y, h * 0.26, 0, 2 * M_PI);
    SetColor(cr, mark);
    cairo_fill(cr);
    Wash(cr, m.x + h * 0.3, m.y + h * 0.2, h * 0.5, h * 0.3, palette::ink, 0.15);
}

// A bank of dawn cloud: soft lobes, pale above and rose beneath, gilded along the top.
void CloudBank(cairo_t* cr, double x, double y, double size, Rng& rng) {
    for (int k = 0; k < 7; ++k) {
        const double dx = rng.Uniform(-1.6, 1.6) * size, dy = rng.Uniform(-0.3, 0.3) * size;
        const double r = rng.Uniform(0.6, 1.0) * size;
        Wash(cr, x + dx, y + dy + r * 0.35, r * 1.6, r * 0.6, palette::vermilion.Mix(palette::paper, 0.5), 0.35);
        Wash(cr, x + dx, y + dy, r * 1.5, r * 0.7, {1, 0.99, 0.95}, 0.8);
    }
    // Lit along its top by the sun below the horizon.
    Wash(cr, x, y - size * 0.45, size * 1.8, size * 0.25, palette::gold.Mix({1, 1, 1}, 0.5), 0.5);
}

// A veil of paper over the painting, for the ground of the words written over it.
void Veil(cairo_t* cr, double alpha) {
    SetColor(cr, palette::paper, alpha);
    cairo_paint(cr);
}

void Vignette(cairo_t* cr, double w, double h, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, palette::ink.r, palette::ink.g, palette::ink.b, alpha);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// ---------------------------------------------------------------- the three backdrops

// The title: far peaks, a walled city on its rise in the middle distance with banners along the
// wall, dark foreground hills with pines and two great banners. The sky's upper middle is left
// clear for the game's name, which the scene writes there.
Image TitleBack(std::uint64_t seed) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    VerticalGradient(cr, 0, kHeight, {{0, palette::paper.Mix(palette::paperDark, 0.35)}, {0.4, palette::paper},
                                      {0.7, palette::paper.Mix(palette::gold, 0.3)}, {1, palette::paperDark}});
    Sun(cr, 505, 96, 22, palette::vermilion.Mix(palette::gold, 0.2), 0.35);
    Birds(cr, 150, 110, 6, 5, rng);
    // Far to near: pale peaks in mist, a nearer range of blue-green ones.
    const Rgb far = palette::indigo.Mix(palette::paper, 0.7), nearer = palette::jade.Mix(palette::indigo, 0.45).Mix(palette::paper, 0.42);
    for (const auto& [x, w, h] : {std::tuple{40.0, 120.0, 130.0}, {140.0, 90.0, 95.0}, {470.0, 130.0, 160.0}, {575.0, 110.0, 120.0},
                                  {390.0, 80.0, 85.0}})
        Peak(cr, x, 280, w, h, far, 0.3, rng);
    Mist(cr, 262, 34, palette::paper, 0.6, rng);
    for (const auto& [x, w, h] : {std::tuple{-10.0, 150.0, 120.0}, {95.0, 110.0, 88.0}, {545.0, 120.0, 100.0}, {650.0, 150.0, 130.0}})
        Peak(cr, x, 330, w, h, nearer, 0.5, rng);
    Range(cr, RidgeLine(-10, kWidth + 10, 322, 30, 0.8, rng), 372, nearer, 0.35, 0.2, rng);
    Mist(cr, 318, 24, palette::paper, 0.5, rng);
    // The city on its rise.
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 372);
    cairo_curve_to(cr, 220, 320, 460, 318, 560, 372);
    cairo_close_path(cr);
    SetColor(cr, palette::paperDark.Mix(palette::jade, 0.25));
    cairo_fill(cr);
    Rooftops(cr, 235, 470, 316, 24, palette::inkWash.Mix(palette::indigo, 0.2), rng);
    Tower(cr, 352, 318, 70, 14, 2, palette::inkWash.Mix(palette::indigo, 0.3));
    Wall(cr, 200, 500, 330, 356, 352, palette::paperDark.Mix(palette::iron, 0.3));
    for (double x : {200.0, 500.0}) Tower(cr, x, 330, 34, 10, 1, palette::inkWash);
    Tower(cr, 352, 330, 56, 12, 1, palette::inkWash.Mix(palette::indigo, 0.3));
    for (int i = 0; i < 9; ++i) {   // banners along the wall
        const double x = 215 + i * 34;
        const Rgb c = i % 3 == 0 ? palette::vermilion : i % 3 == 1 ? palette::gold : palette::lacquer;
        Banner(cr, x, 326, 22, 6, c, palette::paper, i * 0.9);
    }
    Mist(cr, 372, 20, palette::paper, 0.45, rng);
    // The road from the gate down the valley toward us.
    BrushStroke(cr, {{352, 358}, {338, 385}, {360, 420}, {325, 455}, {345, 485}}, 30, palette::paperDark.Mix(palette::paper, 0.5), 0.9,
                0.75);
    BrushStroke(cr, {{352, 358}, {338, 385}, {360, 420}, {325, 455}, {345, 485}}, 1.2, palette::wood, 0.4, 0.5);
    // Foreground: dark hills, pines, two great banners.
    Range(cr, RidgeLine(-20, 300, 420, 75, 0.6, rng, false, true), kHeight + 10, palette::ink.Mix(palette::jade, 0.3), 0.8, 0.95, rng);
    Range(cr, RidgeLine(360, kWidth + 20, 436, 85, 0.6, rng, true, false), kHeight + 10, palette::ink.Mix(palette::jade, 0.25), 0.8,
          0.95, rng);
    Pine(cr, 70, 395, 80, rng);
    Pine(cr, 120, 410, 55, rng);
    Pine(cr, 590, 405, 75, rng);
    Banner(cr, 32, 470, 210, 48, palette::vermilion, palette::gold, 0.3, 0.03);
    Banner(cr, 548, 470, 170, 38, palette::lacquer.Mix(palette::vermilion, 0.3), palette::paper, 1.4, -0.02);
    Vignette(cr, kWidth, kHeight, 0.45);
    canvas.Grain(rng.Next(), 0.07);
    return canvas.Finish();
}

// The end of a fallen king: a field at dusk, the sun sinking red behind the hills, spears left
// standing in the grass, crows, and a torn banner fallen across the foreground. The upper middle is
// the calm sky for the scene's words.
Image GameOverBack(std::uint64_t seed) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    VerticalGradient(cr, 0, kHeight, {{0, palette::indigo.Mix(palette::ink, 0.35)}, {0.35, palette::lacquer.Mix(palette::indigo, 0.45)},
                                      {0.58, palette::vermilion.Mix(palette::gold, 0.45)}, {0.66, palette::gold.Mix(palette::paper, 0.2)},
                                      {1, palette::wood.Scale(0.6)}});
    Sun(cr, 420, 300, 30, palette::vermilion.Mix(palette::gold, 0.15), 0.45);
    // Long thin clouds lit from below.
    for (int i = 0; i < 6; ++i) {
        const double y = rng.Uniform(120, 270), x = rng.Uniform(0, kWidth);
        const double sag = rng.Uniform(-4, 4), width = rng.Uniform(4, 8);
        BrushStroke(cr, {{x - 120, y}, {x, y - sag}, {x + 120, y + 2}}, width, palette::lacquer.Mix(palette::ink, 0.3), 0.45, 1.0);
    }
    Range(cr, RidgeLine(-10, kWidth + 10, 300, 55, 0.7, rng), 360, palette::ink.Mix(palette::indigo, 0.35), 0.5, 1.0, rng);
    // The field: dry grass rolling toward us from the foot of the hills, darkening as it comes.
    std::vector<Point> edge;
    for (int i = 0; i <= 8; ++i) edge.push_back({-20 + i * 85.0, 334 + rng.Uniform(-6, 6)});
    cairo_new_path(cr);
    SmoothPath(cr, edge, false);
    cairo_line_to(cr, kWidth + 20, kHeight + 5);
    cairo_line_to(cr, -20, kHeight + 5);
    cairo_close_path(cr);
    cairo_pattern_t* field = cairo_pattern_create_linear(0, 326, 0, kHeight);
    const Rgb grass = palette::bronze.Mix(palette::ink, 0.35), dusk = palette::ink.Mix(palette::wood, 0.3);
    cairo_pattern_add_color_stop_rgb(field, 0, grass.Mix(palette::vermilion, 0.15).r, grass.Mix(palette::vermilion, 0.15).g,
                                     grass.Mix(palette::vermilion, 0.15).b);
    cairo_pattern_add_color_stop_rgb(field, 1, dusk.r, dusk.g, dusk.b);
    cairo_set_source(cr, field);
    cairo_fill(cr);
    cairo_pattern_destroy(field);
    Mist(cr, 338, 10, palette::vermilion.Mix(palette::gold, 0.4), 0.25, rng);
    for (int i = 0; i < 420; ++i) {
        const double y = 330 + std::pow(rng.Unit(), 0.7) * 150, x = rng.Uniform(0, kWidth), len = 3 + (y - 320) * 0.09;
        const double lean = rng.Uniform(-2, 3);
        const Rgb blade = rng.Chance(0.5) ? palette::ink : palette::bronze.Scale(0.6);
        BrushStroke(cr, {{x, y}, {x + lean, y - len}}, 0.8 + (y - 320) * 0.006, blade, 0.7, 0.8);
    }
    // Spears and a broken standard left in the field, black against the sky.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Uniform(30, 610), y = rng.Uniform(335, 380), len = 20 + (y - 330) * 0.8;
        const double lean = rng.Uniform(-0.35, 0.35);
        BrushStroke(cr, {{x, y}, {x + lean * len, y - len}}, 1.2 + (y - 330) * 0.02, palette::ink, 0.95, 0);
        if (rng.Chance(0.6)) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + lean * len * 1.15, y - len * 1.15);
            cairo_line_to(cr, x + lean * len + 2, y - len);
            cairo_line_to(cr, x + lean * len - 2, y - len);
            cairo_close_path(cr);
            SetColor(cr, palette::ink);
            cairo_fill(cr);
        }
    }
    Birds(cr, 200, 190, 5, 6, rng);
    Birds(cr, 520, 150, 3, 5, rng);
    // The fallen banner: its pole across the foreground, the cloth torn and trailing on the ground.
    BrushStroke(cr, {{40, 455}, {260, 420}, {470, 392}}, 6, palette::wood.Scale(0.55), 1, 0.15);
    std::vector<Point> upper, lower;
    for (int i = 0; i <= 14; ++i) {
        const double u = i / 14.0;
        upper.push_back({420 - u * 190, 398 + u * 8 + std::sin(u * 6) * 4});
        lower.push_back({430 - u * 175, 440 + u * 18 + std::sin(u * 5 + 1) * 5});
    }
    cairo_new_path(cr);
    for (const Point& p : upper) cairo_line_to(cr, p.x, p.y);
    for (int k = 0; k < 7; ++k) {   // the torn end
        const Point a = upper.back(), b = lower.back();
        const double t = (k + 0.5) / 7;
        cairo_line_to(cr, a.x + (b.x - a.x) * t - rng.Uniform(6, 22), a.y + (b.y - a.y) * t);
    }
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
    FillInked(cr, palette::lacquer.Scale(0.75), 1.5, 0.85);
    cairo_new_path(cr);
    cairo_arc(cr, 350, 426, 13, 0, 2 * M_PI);
    SetColor(cr, palette::gold.Scale(0.7), 0.8);
    cairo_fill(cr);
    Wash(cr, 330, 430, 60, 22, palette::ink, 0.35);   // a shadow of mud over it
    Wash(cr, 300, 470, 340, 30, palette::ink, 0.5);
    Vignette(cr, kWidth, kHeight, 0.6);
    canvas.Grain(rng.Next(), 0.07);
    return canvas.Finish();
}

// Dawn over the capital, a tall hanging scroll: the sky, the rising sun and cranes at the top,
// peaks in morning mist, the palace on its terraces in gold light, the city, its river and fields
// at the foot. Its top 480 rows show first; the last 480 as the epilogue ends.
Image VictoryBack(std::uint64_t seed) {
    const int H = kScrollHeight;
    Canvas canvas(kWidth, H);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    VerticalGradient(cr, 0, H, {{0, Rgb{0.42, 0.52, 0.72}.Mix(palette::paper, 0.25)}, {0.12, Rgb{0.70, 0.72, 0.82}.Mix(palette::paper, 0.4)},
                                {0.24, palette::gold.Mix(palette::paper, 0.55)}, {0.30, palette::vermilion.Mix(palette::paper, 0.55)},
                                {0.42, palette::paper}, {1, palette::paper.Mix(palette::jade, 0.25)}});
    // Sky: the sun rising over clouds, cranes flying to it.
    Sun(cr, 320, 620, 60, palette::vermilion.Mix(palette::gold, 0.35), 0.5);
    for (int i = 0; i < 12; ++i) {   // the sun's rays through the clouds
        const double a = M_PI + (i + 0.5) * M_PI / 12;
        BrushStroke(cr, {{320 + std::cos(a) * 80, 620 + std::sin(a) * 80}, {320 + std::cos(a) * 300, 620 + std::sin(a) * 300}},
                    14, palette::gold.Mix(palette::paper, 0.4), 0.25, 1.0);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Uniform(40, 600), y = rng.Uniform(160, 700), size = rng.Uniform(18, 34);
        CloudBank(cr, x, y, size, rng);
    }
    for (int i = 0; i < 7; ++i) {   // cranes: white wings, a black tail, a red crown
        const double x = 110 + i * 70 + rng.Uniform(-20, 20), y = 300 + rng.Uniform(-60, 60), s = rng.Uniform(10, 16);
        BrushStroke(cr, {{x - s * 1.6, y - s * 0.7}, {x - s * 0.6, y - s * 0.2}, {x, y}}, s * 0.35, {0.98, 0.97, 0.94}, 1);
        BrushStroke(cr, {{x, y}, {x + s * 0.7, y - s * 0.5}, {x + s * 1.6, y - s * 0.9}}, s * 0.35, {0.98, 0.97, 0.94}, 1);
        BrushStroke(cr, {{x - s * 1.2, y + s * 0.15}, {x, y + s * 0.05}, {x + s * 1.0, y - s * 0.05}}, s * 0.12, palette::ink, 0.9);
        Wash(cr, x + s * 1.05, y - s * 0.08, s * 0.12, s * 0.12, palette::vermilion, 1);
    }
    // Peaks in morning mist, ever nearer.
    for (double x = -30; x < kWidth + 60;) {   // tall far peaks, pale with distance
        const double w = rng.Uniform(110, 200), h = rng.Uniform(200, 330);
        Peak(cr, x, 960, w, h, Rgb{0.56, 0.64, 0.78}.Mix(palette::paper, 0.45), 0.2, rng);
        x += w * rng.Uniform(0.55, 0.9);
    }
    Mist(cr, 930, 60, palette::paper, 0.6, rng);
    Range(cr, RidgeLine(-10, kWidth + 10, 1040, 200, 0.9, rng), 1240, palette::jade.Mix(palette::indigo, 0.35).Mix(palette::paper, 0.45),
          0.35, 0.0, rng);
    Mist(cr, 1080, 60, palette::paper, 0.6, rng);
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Uniform(20, 620), base = rng.Uniform(1090, 1150), height = rng.Uniform(40, 70);
        Pine(cr, x, base, height, rng);
    }
    // The palace on its terraces: three white terraces, the great hall with a double roof, side halls,
    // red walls, gilt roofs lit by the sun, banners.
    const Rgb gilt = palette::gold.Mix(palette::bronze, 0.25), stone = palette::paper.Mix({1, 1, 1}, 0.35);
    for (int t = 0; t < 3; ++t) {
        const double w = 420 - t * 90, y = 1500 - t * 34;
        cairo_rectangle(cr, 320 - w / 2, y - 34, w, 34);
        FillInked(cr, stone.Scale(1 - 0.04 * t), 1.2, 0.7);
        for (double x = 320 - w / 2 + 8; x < 320 + w / 2; x += 14) {   // balustrade posts
            cairo_move_to(cr, x, y - 34);
            cairo_line_to(cr, x, y - 42);
        }
        SetColor(cr, palette::ink, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 296, 1398, 48, 102);   // the stair up the middle
    SetColor(cr, stone.Mix(palette::gold, 0.15));
    cairo_fill(cr);
    for (double x : {170.0, 470.0}) Tower(cr, x, 1466, 110, 34, 1, gilt);
    Tower(cr, 320, 1398, 230, 56, 2, gilt);
    Wash(cr, 320, 1300, 180, 80, palette::gold, 0.2);
    for (int i = 0; i < 6; ++i) Banner(cr, 135 + i * 74, 1466, 70, 14, i % 2 ? palette::gold : palette::vermilion, palette::paper, i);
    // The red palace wall and its gate towers.
    Wall(cr, 20, 620, 1530, 1600, 320, palette::vermilion.Mix(palette::lacquer, 0.35));
    Roof(cr, 320, 1532, 640, 14, gilt);
    for (double x : {120.0, 320.0, 520.0}) Tower(cr, x, 1530, 90, 24, x == 320 ? 2 : 1, gilt);
    Mist(cr, 1640, 40, palette::paper, 0.5, rng);
    // The city below in the morning mist: white-walled houses under grey roofs, trees between
    // them, and the main street running down from the palace gate.
    for (int row = 0; row < 8; ++row) {
        const double y = 1680 + row * 50, size = 30 + row * 4;
        double x = -20 + rng.Uniform(0, size);
        while (x < kWidth + 20) {
            const double w = size * rng.Uniform(0.8, 1.6);
            if (std::abs(x + w / 2 - 320) < 26 + row * 4) {   // keep the street clear
                x += w * 0.7;
                continue;
            }
            if (rng.Chance(0.22)) {   // a tree
                const Rgb leaf = palette::jade.Mix(palette::ink, rng.Uniform(0.1, 0.4)).Mix(palette::paper, 0.15);
                BrushStroke(cr, {{x + w / 2, y}, {x + w / 2, y - size * 0.5}}, 2, palette::ink.Mix(palette::wood, 0.4), 0.9, 0);
                for (int k = 0; k < 3; ++k) {
                    const double lx = x + w / 2 + rng.Uniform(-w * 0.2, w * 0.2), ly = y - size * rng.Uniform(0.5, 0.8);
                    Wash(cr, lx, ly, w * 0.35, size * 0.28, leaf, 0.9);
                }
            } else {
                const double wallH = size * 0.32;
                cairo_rectangle(cr, x + w * 0.1, y - wallH, w * 0.8, wallH);
                FillInked(cr, palette::paper.Mix({1, 1, 1}, 0.4), 0.8, 0.6);
                cairo_rectangle(cr, x + w * 0.45, y - wallH * 0.7, w * 0.1, wallH * 0.7);   // a door
                SetColor(cr, palette::wood.Scale(0.7));
                cairo_fill(cr);
                Roof(cr, x + w / 2, y - wallH, w, size * 0.3, palette::inkWash.Mix(palette::indigo, 0.25).Mix(palette::paper, 0.2));
            }
            x += w * rng.Uniform(0.85, 1.05);
        }
        Mist(cr, y + 10, 8, palette::paper, 0.35, rng);
    }
    // People on the street, walking in the morning: a dot of a head over a coloured robe.
    for (int i = 0; i < 36; ++i) {
        const double t = rng.Unit(), y = 1690 + t * 380, x = 320 + rng.Uniform(-1, 1) * (20 + t * 28), s = 2.5 + t * 2.5;
        const Rgb robe = rng.Chance(0.3) ? palette::vermilion : rng.Chance(0.5) ? palette::indigo : palette::paperDark;
        BrushStroke(cr, {{x, y - s * 1.6}, {x + 0.3, y}}, s, robe, 0.95, 0.3);
        Wash(cr, x, y - s * 2.1, s * 0.45, s * 0.45, palette::ink, 0.9);
    }
    // The river, with a stone bridge on a high arch and willows along the banks.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 2110);
    cairo_curve_to(cr, 200, 2080, 420, 2150, 650, 2110);
    cairo_line_to(cr, 650, 2200);
    cairo_curve_to(cr, 420, 2240, 200, 2170, -10, 2200);
    cairo_close_path(cr);
    SetColor(cr, palette::indigo.Mix(palette::jade, 0.4).Mix(palette::paper, 0.45));
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Uniform(0, kWidth), y = rng.Uniform(2115, 2195);
        BrushStroke(cr, {{x - 10, y}, {x + 10, y + 1}}, 1.2, palette::paper, 0.6, 1.0);
    }
    cairo_new_path(cr);   // the bridge: a deck over a half-round arch, its reflection closing the circle
    cairo_move_to(cr, 230, 2150);
    cairo_curve_to(cr, 270, 2100, 370, 2100, 410, 2150);
    cairo_line_to(cr, 410, 2168);
    cairo_line_to(cr, 380, 2168);
    cairo_arc_negative(cr, 320, 2168, 60, 0, M_PI);
    cairo_line_to(cr, 230, 2168);
    cairo_close_path(cr);
    FillInked(cr, stone.Scale(0.92), 1.4, 0.75);
    cairo_new_path(cr);
    cairo_arc(cr, 320, 2168, 60, 0.15, M_PI - 0.15);
    SetColor(cr, stone.Scale(0.8), 0.4);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (double x = 245; x < 400; x += 16) {   // railing posts along the deck
        const double yy = 2150 - 36 * std::sin((x - 230) / 180 * M_PI) - 2;
        cairo_move_to(cr, x, yy);
        cairo_line_to(cr, x, yy - 7);
    }
    SetColor(cr, palette::ink, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double x : {60.0, 170.0, 480.0, 590.0}) {   // willows: a trunk, then long strands falling from the crown
        const double top = 2110 + rng.Uniform(-8, 8);
        BrushStroke(cr, {{x, 2250}, {x + 4, 2180}, {x - 2, top}}, 6, palette::ink.Mix(palette::wood, 0.4), 0.9, 0.3);
        Wash(cr, x, top + 10, 44, 22, palette::jade.Mix(palette::gold, 0.35).Mix(palette::paper, 0.2), 0.7);
        for (int k = 0; k < 16; ++k) {
            const double sx = x + rng.Uniform(-38, 38), sy = top + rng.Uniform(0, 16), len = rng.Uniform(40, 80);
            const double arc = (sx - x) * 0.25;
            BrushStroke(cr, {{sx - arc, sy - 6}, {sx, sy + len * 0.4}, {sx + arc * 0.2, sy + len}}, 1.5,
                        palette::jade.Mix(palette::gold, 0.3).Scale(0.8), 0.75);
        }
    }
    // Fields below the river: a patchwork of plots in green and ripening gold, with dikes between.
    for (int row = 0; row < 4; ++row) {
        const double y0 = 2250 + row * 44, y1 = y0 + 44;
        double x = -30 + rng.Uniform(0, 40);
        while (x < kWidth + 30) {
            const double w = rng.Uniform(90, 170), skew = rng.Uniform(-20, 20);
            const Rgb c = rng.Chance(0.5) ? palette::jade.Mix(palette::paper, rng.Uniform(0.3, 0.5))
                                          : palette::gold.Mix(palette::paper, rng.Uniform(0.3, 0.5));
            Quad(cr, {x + skew, y0}, {x + w + skew, y0}, {x + w, y1}, {x, y1});
            SetColor(cr, c);
            cairo_fill_preserve(cr);
            SetColor(cr, palette::wood.Mix(palette::paper, 0.3), 0.8);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            for (int k = 1; k < 5; ++k) {   // furrows
                const double t = k / 5.0;
                cairo_move_to(cr, x + skew * (1 - t) + 6, y0 + (y1 - y0) * t);
                cairo_line_to(cr, x + w + skew * (1 - t) - 6, y0 + (y1 - y0) * t);
            }
            SetColor(cr, c.Scale(0.8), 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            x += w;
        }
    }
    Veil(cr, 0.18);
    canvas.Grain(rng.Next(), 0.06);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterFrontEnd() {
    AddPicture("Title/Back", false, [](std::string_view n) -> std::optional<Image> { return TitleBack(Seed(n)); });
    AddPicture("GameOver/Back", false, [](std::string_view n) -> std::optional<Image> { return GameOverBack(Seed(n)); });
    AddPicture("GameVictory/Back", false, [](std::string_view n) -> std::optional<Image> { return VictoryBack(Seed(n)); });
}

}  // namespace builtin
}  // namespace art
