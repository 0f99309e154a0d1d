// BattleArt.cpp: the battlefield's scenery and head-up display. Scenery in three layers: the sky and
// the far hills ride with the camera and drift a little against it, the ground is the field itself
// (a tile repeated across it). The display fills the bottom quarter: a lacquer band with three
// parchment panels, portrait mounts, bar grooves and bars, the sword gauges, the timer's seal, the
// mini-map with its frame and view mark, the speech bubble and the speed-up button.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Builtins.h"
#include "art/Canvas.h"
#include "art/Landscape.h"

namespace art {
namespace {

// Scenery sizes: the view is 640x480; the sky drifts 45 units each way and the far hills 135
// against the camera, so they are that much wider. They hang from the view's top edge and reach
// 256 down: at the highest camera (y 180) the ground is solid from the view's middle down, so
// nothing lower of them is ever seen, and every row drawn costs the software renderer. The ground
// tile is 680 wide, repeated across the field; its top edge stands at the field's y 230 (past the
// far rank at 200) and it reaches 430 below the field's middle, under the lowest view (camera
// y -180, view bottom -420).
constexpr int kSkyW = 640 + 2 * 45 + 6, kSkyH = 256;
constexpr int kHillsW = 640 + 2 * 135 + 10, kHillsH = 256;
constexpr int kGroundW = 680, kGroundH = 660;
constexpr double kGroundFade = 50;   // the ground's top fades into the hills' plain over this
constexpr double kPlainTop = 190;    // in the hills picture: where the plain below the hills begins

const Rgb kFarGrass = Rgb{0.55, 0.68, 0.42}.Mix(palette::paper, 0.45);
const Rgb kNearGrass = Rgb{0.40, 0.55, 0.22}.Mix(palette::wood, 0.25);

Rgb GrassAt(double depth) { return kFarGrass.Mix(kNearGrass, std::pow(depth, 0.8)); }

// ---------------------------------------------------------------- scenery

// The sky: blue above, pale toward the hills, soft banks of cloud and a pale sun.
Image Sky(std::uint64_t seed) {
    Canvas canvas(kSkyW, kSkyH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kSkyH);
    const Rgb top{0.42, 0.60, 0.80}, mid{0.66, 0.78, 0.88};
    const Rgb low = palette::paper.Mix({1, 1, 1}, 0.35).Mix(mid, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, low.r, low.g, low.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Wash(cr, kSkyW * 0.78, 70, 120, 90, {1, 0.96, 0.85}, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, kSkyW * 0.78, 70, 17, 0, 2 * M_PI);
    SetColor(cr, {1, 0.97, 0.88}, 0.9);
    cairo_fill(cr);
    // Cloud banks: clusters of soft blobs, lit above and grey below, and long thin streaks.
    for (int bank = 0; bank < 7; ++bank) {
        const double cx = rng.Uniform(0, kSkyW), cy = rng.Uniform(30, 200);
        const double w = rng.Uniform(60, 150);
        for (int k = 0; k < 9; ++k) {
            const double x = cx + rng.Uniform(-w, w), y = cy + rng.Uniform(-12, 12);
            const double r = rng.Uniform(14, 30);
            Wash(cr, x, y + r * 0.35, r * 1.5, r * 0.7, palette::inkWash.Mix(palette::indigo, 0.3), 0.14);
            Wash(cr, x, y, r * 1.4, r * 0.8, {1, 1, 0.98}, 0.55);
        }
    }
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Uniform(0, kSkyW), y = rng.Uniform(150, 260), len = rng.Uniform(80, 200);
        BrushStroke(cr, {{x - len, y}, {x, y - 2}, {x + len, y}}, rng.Uniform(3, 6), {1, 1, 1}, 0.4, 1.0);
    }
    canvas.Grain(rng.Next(), 0.05);
    return canvas.Finish();
}

// The far hills: pale peaks in two ranks with mist between, a nearer line of wooded hills, then
// the plain in the far grass colour down to the bottom (the ground's faded top edge lies over it).
Image FarHills(std::uint64_t seed) {
    Canvas canvas(kHillsW, kHillsH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    const Rgb farthest = Rgb{0.60, 0.68, 0.80}.Mix(palette::paper, 0.35), far = palette::jade.Mix(palette::indigo, 0.45).Mix(palette::paper, 0.45);
    const Rgb nearer = palette::jade.Mix(palette::indigo, 0.3).Mix(palette::paper, 0.3);
    // Far peaks in groups with gaps between, some tall, then a nearer rank, smaller and greener.
    for (double x = rng.Uniform(-40, 20); x < kHillsW + 60;) {
        const int group = rng.Range(1, 4);
        for (int k = 0; k < group; ++k) {
            const double w = rng.Uniform(70, 170), h = rng.Uniform(60, 175);
            const double dx = rng.Uniform(-20, 20);
            Peak(cr, x + dx, kPlainTop - 24, w, h, farthest, 0.15, rng);
            x += w * 0.55;
        }
        x += rng.Uniform(30, 120);
    }
    Mist(cr, kPlainTop - 40, 28, palette::paper, 0.6, rng, kHillsW);
    for (double x = rng.Uniform(-30, 30); x < kHillsW + 40;) {
        const double w = rng.Uniform(50, 110), h = rng.Uniform(35, 85);
        Peak(cr, x, kPlainTop - 2, w, h, far, 0.35, rng);
        x += w * rng.Uniform(0.7, 1.6);
    }
    Mist(cr, kPlainTop - 14, 18, palette::paper, 0.5, rng, kHillsW);
    // Low wooded hills at the edge of the plain.
    Range(cr, RidgeLine(-10, kHillsW + 10, kPlainTop + 6, 26, 1.1, rng), kPlainTop + 20, nearer, 0.3, 1.0, rng);
    for (int i = 0; i < 60; ++i) {
        const double x = rng.Uniform(0, kHillsW), y = rng.Uniform(kPlainTop - 6, kPlainTop + 10), r = rng.Uniform(3, 6);
        Wash(cr, x, y, r * 1.5, r, palette::jade.Mix(palette::ink, 0.4), 0.55);
    }
    // The plain, from the hills' feet to the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kPlainTop + 8, 0, kPlainTop + 30);
    cairo_pattern_add_color_stop_rgba(g, 0, kFarGrass.r, kFarGrass.g, kFarGrass.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, kFarGrass.r, kFarGrass.g, kFarGrass.b, 1);
    cairo_rectangle(cr, 0, kPlainTop + 8, kHillsW, kHillsH - kPlainTop - 8);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Mist(cr, kPlainTop + 22, 10, palette::paper, 0.35, rng, kHillsW);
    canvas.Grain(rng.Next(), 0.04);
    return canvas.Finish();
}

// Something small on the ground at (x, y), drawn again one tile-width to each side when it
// straddles an edge, so the tile repeats without a seam.
template <class Paint>
void Wrapped(double x, double reach, Paint paint) {
    paint(x);
    if (x < reach) paint(x + kGroundW);
    if (x > kGroundW - reach) paint(x - kGroundW);
}

// The field: grass from a hazy far edge to a rich near one, trodden patches, stones, tufts and
// flowers, smaller with distance; repeats across without a seam; its top edge fades out.
Image Ground(std::uint64_t seed) {
    Canvas canvas(kGroundW, kGroundH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kGroundH);
    for (int i = 0; i <= 8; ++i) {
        const Rgb c = GrassAt(i / 8.0);
        cairo_pattern_add_color_stop_rgb(g, i / 8.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    auto depthAt = [](double y) { return std::clamp(y / kGroundH, 0.0, 1.0); };
    // Mottling: broad soft patches, lighter and darker.
    for (int i = 0; i < 70; ++i) {
        const double x = rng.Uniform(0, kGroundW), y = rng.Uniform(0, kGroundH), d = depthAt(y);
        const double rx = rng.Uniform(40, 110) * (0.4 + d), ry = rx * rng.Uniform(0.18, 0.3);
        const Rgb c = rng.Chance(0.5) ? palette::paper.Mix(palette::gold, 0.3) : palette::ink.Mix(palette::jade, 0.4);
        const double alpha = rng.Uniform(0.05, 0.14);
        Wrapped(x, rx, [&](double px) { Wash(cr, px, y, rx, ry, c, alpha); });
    }
    // Trodden earth where troops have crossed.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Uniform(0, kGroundW), y = rng.Uniform(kGroundH * 0.25, kGroundH), d = depthAt(y);
        const double rx = rng.Uniform(50, 120) * (0.5 + d), ry = rx * 0.22;
        Wrapped(x, rx, [&](double px) { Wash(cr, px, y, rx, ry, palette::wood.Mix(palette::paperDark, 0.5), 0.3); });
    }
    // Long bands of lighter and darker grass across the field, narrower with distance.
    for (int i = 0; i < 16; ++i) {
        const double y = rng.Uniform(0, kGroundH), d = depthAt(y), alpha = rng.Uniform(0.06, 0.14);
        const Rgb c = i % 2 ? palette::ink.Mix(palette::jade, 0.5) : Rgb{1, 1, 0.8};
        const double thick = 6 + d * 30;
        for (double x = -60; x < kGroundW + 60; x += 90) Wash(cr, x, y, 80, thick, c, alpha);
    }
    // Cart tracks and trodden paths running across the field.
    for (int i = 0; i < 3; ++i) {
        const double y0 = rng.Uniform(kGroundH * 0.3, kGroundH * 0.95), d = depthAt(y0);
        const double wave = rng.Uniform(4, 14) * (0.5 + d), phase = rng.Uniform(0, 2 * M_PI);
        std::vector<Point> path;
        for (double x = -20; x <= kGroundW + 20; x += 20)
            path.push_back({x, y0 + wave * std::sin(x / kGroundW * 2 * M_PI + phase)});   // one whole wave: it tiles
        const Rgb earth = palette::wood.Mix(palette::paperDark, 0.55);
        BrushStroke(cr, path, 6 + d * 22, earth, 0.35, 0.0);
        BrushStroke(cr, path, 2 + d * 6, earth.Scale(0.8), 0.25, 0.0);
    }
    // Grass strokes in rows, finer with distance.
    for (double y = 6; y < kGroundH; y += 2.2 + depthAt(y) * 5) {
        const double d = depthAt(y), size = 1.5 + d * 7;
        const int count = int(kGroundW / (5 + d * 9));
        for (int i = 0; i < count; ++i) {
            const double x = rng.Uniform(0, kGroundW), lean = rng.Uniform(-0.4, 0.4) * size;
            const bool light = rng.Chance(0.45);
            const double alpha = rng.Uniform(0.35, 0.7) * (0.5 + d * 0.5);
            const Rgb c = light ? GrassAt(d).Mix({1, 1, 0.8}, 0.45) : GrassAt(d).Mix(palette::ink, 0.35);
            Wrapped(x, size, [&](double px) {
                cairo_move_to(cr, px, y);
                cairo_line_to(cr, px + lean, y - size);
                SetColor(cr, c, alpha);
                cairo_set_line_width(cr, 0.5 + d * 0.9);
                cairo_stroke(cr);
            });
        }
    }
    // Stones, tufts and a few flowers.
    for (int i = 0; i < 55; ++i) {
        const double x = rng.Uniform(0, kGroundW), y = rng.Uniform(20, kGroundH), d = depthAt(y);
        const double s = 1.5 + d * 6;
        const int kind = rng.Range(0, 3);
        const double spin = rng.Uniform(-0.3, 0.3);
        Wrapped(x, s * 2, [&](double px) {
            if (kind == 0) {   // a stone with its shadow
                Wash(cr, px + s * 0.3, y + s * 0.25, s * 1.3, s * 0.45, palette::ink, 0.3);
                cairo_save(cr);
                cairo_translate(cr, px, y);
                cairo_rotate(cr, spin);
                cairo_scale(cr, s, s * 0.6);
                cairo_new_path(cr);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                FillInked(cr, palette::paperDark.Mix(palette::iron, 0.5), 0.4 + d * 0.5, 0.6);
            } else if (kind == 1) {   // a tuft
                for (int k = -2; k <= 2; ++k)
                    BrushStroke(cr, {{px + k * s * 0.15, y}, {px + k * s * 0.4, y - s * (1.3 - std::abs(k) * 0.2)}}, 0.4 + d * 1.2,
                                kNearGrass.Scale(0.75), 0.8, 0.8);
            } else {   // flowers
                for (int k = 0; k < 3; ++k)
                    Wash(cr, px + (k - 1) * s * 0.6, y - s * 0.4 * (k % 2), 0.6 + d * 1.2, 0.6 + d * 1.2,
                         k % 2 ? palette::paper : palette::gold, 0.9);
            }
        });
    }
    // The top edge fades out, into the hills' plain behind it.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, kGroundFade);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_rectangle(cr, 0, 0, kGroundW, kGroundFade);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return canvas.Finish();
}

// ---------------------------------------------------------------- the display

constexpr int kHudW = 640, kHudH = 120;

// The display's band: lacquer with a gold rule, three parchment panels (the sides' with their
// colour along the outer edge), the panels' edges inked.
Image HudBack(std::uint64_t seed) {
    Canvas canvas(kHudW, kHudH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    cairo_rectangle(cr, 0, 0, kHudW, kHudH);
    FillLit(cr, palette::lacquer.Scale(0.8), 0.45, 0, 0, kHudW, kHudH);
    cairo_rectangle(cr, 0, 1.5, kHudW, 2);
    SetColor(cr, palette::gold, 0.9);
    cairo_fill(cr);
    struct PanelBox { double x, w; Rgb side; int edge; };   // edge: -1 outer left, 1 outer right, 0 none
    const PanelBox panels[] = {{5, 243, palette::vermilion, -1}, {253, 134, {}, 0}, {392, 243, palette::jade, 1}};
    for (const PanelBox& p : panels) ParchmentBox(cr, p.x, 7, p.w, kHudH - 12, 5, rng, 1.4, 0.85, {p.side, p.edge, 6});
    canvas.Grain(rng.Next(), 0.06);
    return canvas.Finish();
}

// The mount under a portrait: dark wood, a gold rim and the side's colour round the outside; the
// 64x80 portrait covers its middle.
Image PortraitMount(Rgb side) {
    constexpr int w = 72, h = 90;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, side.Scale(0.8));
    cairo_fill(cr);
    WoodMount(cr, 2, 2, w - 4, h - 4, palette::wood.Scale(0.8));
    return canvas.Finish();
}

// The groove behind a bar: 2 units of dark rim round the bar's 150x10.
Image BarGroove() {
    constexpr int w = 154, h = 14;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
    SetColor(cr, palette::ink.Mix(palette::wood, 0.25));
    cairo_fill_preserve(cr);
    SetColor(cr, palette::gold.Scale(0.7), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    SetColor(cr, palette::ink, 0.7);
    cairo_fill(cr);
    return canvas.Finish();
}

// A bar's filling: lit along its top, darker below, with a bright core line.
Image Bar(Rgb c) {
    constexpr int w = 150, h = 10;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb lit = c.Mix({1, 1, 1}, 0.45), dark = c.Scale(0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 0.4, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 0, 2, w, 1.2);
    SetColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    for (int x = 15; x < w; x += 15) {   // faint ticks every tenth
        cairo_rectangle(cr, x, 0, 0.8, h);
    }
    SetColor(cr, palette::ink, 0.18);
    cairo_fill(cr);
    return canvas.Finish();
}

constexpr int kSwordW = 132, kSwordH = 16;

// The sword gauge: a straight sword lying with its hilt at the left and its point at the right,
// the blade glowing gold; the gauge shows it from the hilt up to its value.
Image SwordGauge() {
    Canvas canvas(kSwordW, kSwordH);
    cairo_t* cr = canvas.Cr();
    const double mid = kSwordH / 2.0;
    // Pommel, grip bound in red, guard.
    cairo_new_path(cr);
    cairo_arc(cr, 4, mid, 3, 0, 2 * M_PI);
    FillInked(cr, palette::gold, 0.8, 0.9);
    cairo_rectangle(cr, 6.5, mid - 2.3, 17, 4.6);
    FillInked(cr, palette::lacquer, 0.8, 0.9);
    for (int i = 0; i < 5; ++i) BrushStroke(cr, {{9.0 + i * 3.2, mid - 2.2}, {10.6 + i * 3.2, mid + 2.2}}, 0.8, palette::gold, 0.9, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, mid - 6.5);
    cairo_curve_to(cr, 27, mid - 4, 27, mid + 4, 24, mid + 6.5);
    cairo_line_to(cr, 28.5, mid + 3);
    cairo_line_to(cr, 28.5, mid - 3);
    cairo_close_path(cr);
    FillInked(cr, palette::gold, 0.8, 0.9);
    // The blade: a glow, then steel with a ridge, narrowing to the point.
    Wash(cr, 80, mid, 56, 9, palette::gold.Mix({1, 1, 0.8}, 0.4), 0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, 28.5, mid - 2.8);
    cairo_line_to(cr, kSwordW - 10, mid - 2.4);
    cairo_line_to(cr, kSwordW - 1, mid);
    cairo_line_to(cr, kSwordW - 10, mid + 2.4);
    cairo_line_to(cr, 28.5, mid + 2.8);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, mid - 3, 0, mid + 3);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 0.5, palette::steel.r, palette::steel.g, palette::steel.b);
    cairo_pattern_add_color_stop_rgb(g, 1, palette::iron.r, palette::iron.g, palette::iron.b);
    FillInked(cr, g, 0.8, 0.85);
    BrushStroke(cr, {{30, mid}, {kSwordW - 6, mid}}, 0.8, palette::iron.Scale(0.7), 0.8, 0.3);
    return canvas.Finish();
}

// The empty gauge: the sword's dark shape sunk in a groove, so the unfilled part still reads.
Image SwordGroove() {
    constexpr int w = kSwordW + 4, h = kSwordH + 4;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
    SetColor(cr, palette::ink.Mix(palette::wood, 0.2), 0.85);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::gold.Scale(0.7), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);   // the blade's shadow
    cairo_move_to(cr, 30, h / 2.0 - 2.6);
    cairo_line_to(cr, w - 12, h / 2.0 - 2.2);
    cairo_line_to(cr, w - 3, h / 2.0);
    cairo_line_to(cr, w - 12, h / 2.0 + 2.2);
    cairo_line_to(cr, 30, h / 2.0 + 2.6);
    cairo_close_path(cr);
    SetColor(cr, palette::inkWash, 0.9);
    cairo_fill(cr);
    return canvas.Finish();
}

// The timer's ground: a vermilion seal with a gold rim; the seconds are written over it.
Image TimerSeal() {
    constexpr int w = 56, h = 40;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 1, 1, w - 2, h - 2, 9);
    FillLit(cr, palette::vermilion.Mix(palette::lacquer, 0.3), 0.4, 0, 0, w, h);
    RoundedRect(cr, 1, 1, w - 2, h - 2, 9);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, 4, 4, w - 8, h - 8, 6);
    SetColor(cr, palette::gold, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return canvas.Finish();
}

constexpr int kMiniW = 113, kMiniH = 28;

// The mini-map: the field in small, hills along its far edge, the red end left, the green right.
Image MiniMapGround(std::uint64_t seed) {
    Canvas canvas(kMiniW, kMiniH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kMiniH);
    cairo_pattern_add_color_stop_rgb(g, 0, kFarGrass.r, kFarGrass.g, kFarGrass.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kNearGrass.r, kNearGrass.g, kNearGrass.b);
    cairo_rectangle(cr, 0, 0, kMiniW, kMiniH);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 30; ++i) {
        const double x = rng.Uniform(0, kMiniW), y = rng.Uniform(0, kMiniH), r = rng.Uniform(3, 8);
        Wash(cr, x, y, r, r * 0.4, palette::ink.Mix(palette::jade, 0.4), 0.12);
    }
    Wash(cr, 0, kMiniH / 2.0, 18, kMiniH, palette::vermilion, 0.25);
    Wash(cr, kMiniW, kMiniH / 2.0, 18, kMiniH, palette::jade.Scale(0.8), 0.3);
    cairo_move_to(cr, kMiniW / 2.0, 2);   // the middle line
    cairo_line_to(cr, kMiniW / 2.0, kMiniH - 2);
    SetColor(cr, palette::paper, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    return canvas.Finish();
}

// The frame round the mini-map: a gilt-edged lacquer border, open in the middle.
Image MiniMapFrame() {
    constexpr int w = kMiniW + 8, h = kMiniH + 8;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, 4, 4, kMiniW, kMiniH);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillLit(cr, palette::lacquer, 0.4, 0, 0, w, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 3.5, 3.5, kMiniW + 1, kMiniH + 1);
    SetColor(cr, palette::gold, 0.95);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {   // gold studs at the corners
        Wash(cr, i % 2 ? w - 2 : 2, i / 2 ? h - 2 : 2, 1.8, 1.8, palette::gold, 1);
    }
    return canvas.Finish();
}

// The view's mark on the mini-map: the camera's 640x480 at the mini-map's scale, a bright outline.
Image MiniMapView() {
    constexpr int w = 31, h = 19;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    SetColor(cr, {1, 1, 1}, 0.12);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::ink, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    SetColor(cr, {1, 0.95, 0.6});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.Finish();
}

constexpr int kBubbleW = 300, kBubbleH = 96, kBubbleBody = 76;

// The speech bubble: a rounded parchment cloud with an ink edge, its tail at the lower left (the
// speaker stands there; mirror it for a speaker at the right). The text sits in the body, the top 76.
Image Bubble(std::uint64_t seed) {
    Canvas canvas(kBubbleW, kBubbleH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    // One outline round the body and the tail, so the tail joins without a seam.
    auto outline = [&] {
        const double x0 = 3, y0 = 3, x1 = kBubbleW - 3, y1 = kBubbleBody - 3, r = 22;
        cairo_new_path(cr);
        cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
        cairo_line_to(cr, 84, y1);   // along the bottom to the tail's root
        cairo_curve_to(cr, 66, y1 + 6, 44, kBubbleH - 10, 16, kBubbleH - 2);
        cairo_curve_to(cr, 34, kBubbleH - 14, 46, y1 + 6, 50, y1);
        cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    outline();
    SetColor(cr, palette::ink, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    outline();
    cairo_save(cr);
    cairo_clip(cr);
    PaintParchment(cr, 0, 0, kBubbleW, kBubbleH, rng);
    cairo_restore(cr);
    outline();
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    RoundedRect(cr, 9, 9, kBubbleW - 18, kBubbleBody - 18, 16);
    SetColor(cr, palette::lacquer, 0.5);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    return canvas.Finish();
}

constexpr int kSpeedW = 76, kSpeedH = 24;

// The speed-up button: a lacquer tablet with a gold double chevron at its left; its caption
// ("加速" or "正常") is written in its right two thirds.
Image SpeedUpButton(bool held) {
    Canvas canvas(kSpeedW, kSpeedH);
    cairo_t* cr = canvas.Cr();
    const double press = held ? 1.0 : 0.0;
    if (!held) {
        RoundedRect(cr, 1.5, 2.0, kSpeedW - 2.5, kSpeedH - 2.5, kSpeedH / 2.0 - 1);
        SetColor(cr, palette::ink, 0.4);
        cairo_fill(cr);
    }
    const Rgb body = held ? palette::jade.Scale(0.6) : palette::jade.Mix(palette::indigo, 0.3).Scale(0.85);
    RoundedRect(cr, 0.5 + press, 0.5 + press, kSpeedW - 2.5, kSpeedH - 2.5, kSpeedH / 2.0 - 1);
    if (held) FillLit(cr, body, 0.35, 0, kSpeedH, kSpeedW, -kSpeedH);
    else FillLit(cr, body, 0.35, 0, 0, kSpeedW, kSpeedH);
    RoundedRect(cr, 0.5 + press, 0.5 + press, kSpeedW - 2.5, kSpeedH - 2.5, kSpeedH / 2.0 - 1);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    RoundedRect(cr, 3 + press, 3 + press, kSpeedW - 7.5, kSpeedH - 7.5, kSpeedH / 2.0 - 4);
    SetColor(cr, palette::gold, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (int k = 0; k < 2; ++k) {
        const double x = 9 + k * 6 + press, y = kSpeedH / 2.0 + press;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 5);
        cairo_line_to(cr, x + 5, y);
        cairo_line_to(cr, x, y + 5);
        SetColor(cr, palette::gold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterBattleScenery() {
    AddPicture("Battle/Sky", false, [](std::string_view n) -> std::optional<Image> { return Sky(Seed(n)); });
    AddPicture("Battle/FarHills", false, [](std::string_view n) -> std::optional<Image> { return FarHills(Seed(n)); });
    AddPicture("Battle/Ground", false, [](std::string_view n) -> std::optional<Image> { return Ground(Seed(n)); });
    AddPicture("Battle/HudBack", false, [](std::string_view n) -> std::optional<Image> { return HudBack(Seed(n)); });
    AddPicture("Battle/PortraitRed", false, [](std::string_view) -> std::optional<Image> {
        return PortraitMount(palette::vermilion);
    });
    AddPicture("Battle/PortraitGreen", false, [](std::string_view) -> std::optional<Image> { return PortraitMount(palette::jade); });
    AddPicture("Battle/BarBG", false, [](std::string_view) -> std::optional<Image> { return BarGroove(); });
    AddPicture("Battle/HealthBar", false, [](std::string_view) -> std::optional<Image> {
        return Bar(palette::vermilion.Mix({1, 0.3, 0.2}, 0.2));
    });
    AddPicture("Battle/ManaBar", false, [](std::string_view) -> std::optional<Image> {
        return Bar(palette::indigo.Mix({0.3, 0.55, 1}, 0.45));
    });
    AddPicture("Battle/SwordGauge", false, [](std::string_view) -> std::optional<Image> { return SwordGauge(); });
    AddPicture("Battle/SwordGaugeBG", false, [](std::string_view) -> std::optional<Image> { return SwordGroove(); });
    AddPicture("Battle/TimerBack", false, [](std::string_view) -> std::optional<Image> { return TimerSeal(); });
    AddPicture("Battle/MiniMap", false, [](std::string_view n) -> std::optional<Image> { return MiniMapGround(Seed(n)); });
    AddPicture("Battle/MiniMapFrame", false, [](std::string_view) -> std::optional<Image> { return MiniMapFrame(); });
    AddPicture("Battle/MiniMapView", false, [](std::string_view) -> std::optional<Image> { return MiniMapView(); });
    AddPicture("Battle/Bubble", false, [](std::string_view n) -> std::optional<Image> { return Bubble(Seed(n)); });
    AddPicture("Battle/SpeedUp/Normal", false, [](std::string_view) -> std::optional<Image> { return SpeedUpButton(false); });
    AddPicture("Battle/SpeedUp/Held", false, [](std::string_view) -> std::optional<Image> { return SpeedUpButton(true); });
}

}  // namespace builtin
}  // namespace art
