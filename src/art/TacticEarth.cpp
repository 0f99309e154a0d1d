// Tactic pieces of earth and wind: dust of a landing stone, stone spikes, the whirlwind and the
// eruption of a mine.
#include <algorithm>
#include <cmath>

#include "art/TacticPaint.h"

namespace art::tactic {
namespace {

constexpr Rgb kDust{0.66, 0.56, 0.42};
constexpr Rgb kEarth{0.36, 0.27, 0.18};
constexpr Rgb kRock{0.56, 0.50, 0.43};

// Rubble chunks thrown from (x, y) in arcs, at progress t.
void Rubble(cairo_t* cr, double x, double y, double reach, double t, int count, Rgb c, Rng& shape) {
    for (int i = 0; i < count; ++i) {
        // y grows downwards, so a negative angle throws a chunk up. It rises by at most reach * t
        // and falls by 1.4 * reach * t * t, so even the fastest is back at its starting height by
        // t = 1 / 1.4, about 0.71.
        const double a = shape.Uniform(-M_PI * 0.95, -M_PI * 0.05);   // upwards
        const double v = reach * shape.Uniform(0.5, 1.0), size = shape.Uniform(1.5, 3.5);
        const double px = x + std::cos(a) * v * t, py = y + std::sin(a) * v * t + reach * 1.4 * t * t;
        // Skipped only after the three random draws, so a landed chunk does not shift the numbers
        // of those that follow.
        if (py > y + 2) continue;   // back on the ground
        FillPolygon(cr, {{px - size, py}, {px - size * 0.3, py - size}, {px + size, py - size * 0.4}, {px + size * 0.6, py + size * 0.7}},
                    c, std::min(1.0, 1.4 - t));
    }
}

}  // namespace

void Dust(cairo_t* cr, const Frame& f) {
    Rng shape = f.Stream();
    const double t = f.T();
    const double x = 48, y = 68;
    // Quickly up, slowly down: 0.45 at t = 0, 0.95 at 0.2, where both branches meet, and 0.2 at t
    // = 1.
    const double alpha = t < 0.2 ? 0.45 + 2.5 * t : 0.95 - 0.75 * (t - 0.2) / 0.8;
    Wash(cr, x, y - 2, 20 + 24 * t, 4, kEarth, 0.5 * alpha);
    struct P { double dir, dist, size; };
    std::vector<P> puffs;
    for (int i = 0; i < 10; ++i) puffs.push_back({shape.Uniform(-1, 1), shape.Uniform(0.1, 1), shape.Uniform(10, 16)});
    // The puffs get their own generator, so whatever Puff draws leaves shape, and with it the
    // rubble below, unaffected.
    Rng tex(shape.Next());
    for (const P& p : puffs) {
        // The square root opens the cloud fast and then slows it: 0.45 at t = 0, 0.725 at 0.25, 1
        // at t = 1.
        const double spread = 0.45 + 0.55 * std::sqrt(t);
        Puff(cr, x + p.dir * 32 * spread, y - 10 - p.dist * 26 * spread, p.size * (0.7 + 0.5 * t), kDust, alpha, tex);
    }
    Rubble(cr, x, y - 4, 40, 0.15 + 0.85 * t, 12, kEarth, shape);
}

void StoneSpikes(cairo_t* cr, const Frame& f) {
    Rng shape = f.Stream();
    // Share of full height by frame: none in 0, an overshoot to 1.08 in 2, then settled at 1. The
    // clamp keeps the index inside the array.
    const double rise[] = {0.0, 0.45, 1.08, 1.0, 1.0};
    const double k = rise[std::clamp(f.index, 0, 4)];
    const double x = 64, ground = 122;
    // Cracks in the ground from the first frame on.
    Wash(cr, x, ground, 54, 7, kEarth, 0.55);
    // Seeded afresh from the clip's seed in each call, so the cracks lie alike in all frames and
    // do not disturb the spikes' draws.
    Rng crackRng(f.seed ^ 0xC7ull);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * (0.1 + 0.8 * i / 5.0);
        const auto crack = Jagged({x, ground}, {x + std::cos(a) * 56 * (i % 2 ? -1 : 1), ground + std::sin(a) * 5}, 0.2, 3, crackRng);
        cairo_new_path(cr);
        cairo_move_to(cr, crack[0].x, crack[0].y);
        for (const Point& p : crack) cairo_line_to(cr, p.x, p.y);
        SetColor(cr, palette::ink, 0.75);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    if (f.index == 0) Wash(cr, x, ground - 6, 30, 10, kDust, 0.6);
    // The spikes, back ones first: lit on the left, shadowed on the right.
    struct Spike { double dx, height, width, lean; };
    std::vector<Spike> spikes;
    for (int i = 0; i < 5; ++i) {
        const double dx = (i - 2) * 20 + shape.Uniform(-5, 5);
        // Spikes lean away from the middle: one at dx = 40 leans 14, give or take 4.
        spikes.push_back({dx, shape.Uniform(60, 104) * (i == 2 ? 1.12 : 1.0), shape.Uniform(22, 30), dx * 0.35 + shape.Uniform(-4, 4)});
    }
    std::swap(spikes[2], spikes[4]);   // the tallest in front
    for (const Spike& s : spikes) {
        if (k <= 0) break;
        const double h = s.height * k;
        const Point base{x + s.dx, ground};
        // The lean grows with k as the height does, so a spike slides out along its own slant
        // instead of tilting as it rises.
        const Point tip{base.x + s.lean * k, ground - h};
        const Point l{base.x - s.width / 2, ground + 2}, r{base.x + s.width / 2, ground + 2};
        const Point mid{base.x + s.lean * k * 0.5 + s.width * 0.08, ground - h * 0.45};
        FillPolygon(cr, {l, mid, tip}, kRock.Mix({1, 1, 1}, 0.15));
        FillPolygon(cr, {mid, r, tip}, kRock.Scale(0.62));
        FillPolygon(cr, {l, {mid.x, mid.y + h * 0.2}, r}, kRock.Scale(0.8));
        cairo_new_path(cr);
        cairo_move_to(cr, l.x, l.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, r.x, r.y);
        InkOutline(cr, 1.1);
        BrushStroke(cr, {{mid.x - 2, mid.y + 10}, {mid.x + 1, mid.y}, {tip.x - 1, tip.y + h * 0.2}}, 0.8, palette::ink, 0.5, 0.5);
    }
    // Dust and chips thrown up while they burst out.
    if (f.index >= 1 && f.index <= 3) {
        Rng tex(shape.Next());
        const double a = f.index == 3 ? 0.4 : 0.75;
        for (int i = 0; i < 5; ++i) Puff(cr, x + (i - 2) * 22, ground - 6 - (f.index - 1) * 4, 9 + 3 * f.index, kDust, a, tex);
        // Progress is 0.25, 0.5, then 0.75, when even the fastest chunk is 60 * (1.4 * 0.5625 -
        // 0.75) = 2.25 below its start, past Rubble's limit of 2, and the puffs remain alone.
        Rubble(cr, x, ground - 10, 60, 0.25 * f.index, 14, kEarth, shape);
    }
}

void Whirlwind(cairo_t* cr, const Frame& f) {
    Rng shape = f.Stream();
    const double w = f.w, h = f.h;
    const double spin = f.Phase() * 2 * M_PI;
    auto centre = [&](double y) { return w / 2 + 7 * std::sin(2 * M_PI * (y / 150.0) + 0.6); };
    // The radius is 45 at y = 0 and 5 at y = h. y must not exceed h, as pow of a negative base
    // with this exponent gives NaN.
    auto radius = [&](double y) { return 5 + 40 * std::pow(1 - y / h, 1.25); };
    // Dust swept up at its foot.
    Rng tex(shape.Next());
    for (int i = 0; i < 5; ++i) Puff(cr, w / 2 + (i - 2) * 12, h - 8 - (i % 2) * 4, 12, kDust, 0.5, tex);
    // The funnel's body: a pale veil.
    cairo_new_path(cr);
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    for (double y = 8; y <= h - 4; y += 8) cairo_line_to(cr, centre(y) - radius(y), y);
    for (double y = h - 4; y >= 8; y -= 8) cairo_line_to(cr, centre(y) + radius(y), y);
    cairo_close_path(cr);
    cairo_pattern_t* veil = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(veil, 0, 0.75, 0.74, 0.72, 0.15);
    cairo_pattern_add_color_stop_rgba(veil, 0.45, 0.90, 0.90, 0.88, 0.45);
    cairo_pattern_add_color_stop_rgba(veil, 1, 0.55, 0.53, 0.50, 0.25);
    cairo_set_source(cr, veil);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this drops only the local one.
    cairo_pattern_destroy(veil);
    // Bands of wind wrapping round it; each turns with the frame, front arcs bright, back ones dim.
    for (int i = 0; i < 16; ++i) {
        const double y = 10 + (h - 18) * i / 15.0;
        const double cx = centre(y), rx = radius(y), ry = std::max(2.0, rx * 0.22);
        const double start = spin + i * 0.9;
        for (int side = 0; side < 2; ++side) {
            const double a0 = start + side * M_PI, a1 = a0 + M_PI * 0.8;
            // With y pointing down, the lower half of the ring is the near side; the arc's middle
            // angle decides for the whole arc.
            const bool front = std::sin((a0 + a1) / 2) > 0;
            cairo_save(cr);
            cairo_translate(cr, cx, y);
            cairo_scale(cr, rx, ry);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, a0, a1);
            // Restored before the stroke: the path keeps its squashed shape, while the pen gets an
            // even width instead of being stretched by rx and ry.
            cairo_restore(cr);
            const Rgb c = i > 11 ? kDust.Mix({0.9, 0.9, 0.88}, 0.3) : Rgb{0.93, 0.93, 0.92};
            SetColor(cr, front ? c : c.Scale(0.7), front ? 0.85 : 0.35);
            cairo_set_line_width(cr, front ? 2.6 : 1.6);
            cairo_stroke(cr);
        }
    }
    // Leaves and grit whirled round.
    for (int i = 0; i < 9; ++i) {
        const double y = shape.Uniform(20, h - 20), a = shape.Uniform(0, 2 * M_PI) + spin * 1.5;
        // The same 0.22 flattening as the bands, a little outside them, so the leaves circle the
        // funnel.
        const double px = centre(y) + std::cos(a) * radius(y) * 1.05, py = y + std::sin(a) * radius(y) * 0.22;
        Glow(cr, px, py, 2.2, i % 3 ? kEarth : palette::jade, std::sin(a) > 0 ? 1.0 : 0.5);
    }
}

void Mine(cairo_t* cr, const Frame& f) {
    Rng shape = f.Stream();
    const double t = f.T();
    const double x = f.w / 2.0, ground = f.h - 6;
    // The scorched pit widens.
    Wash(cr, x, ground, 16 + 24 * std::min(1.0, t * 2), 6, {0.10, 0.07, 0.05}, 0.8);
    if (f.index == 0) {
        // The ground heaves and glows through cracks.
        Glow(cr, x, ground - 4, 20, kFire.mid, 0.8);
        Wash(cr, x, ground - 6, 22, 9, kEarth, 0.9);
        Rng crackRng(f.seed ^ 0x33ull);
        for (int i = 0; i < 4; ++i) {
            const auto crack = Jagged({x, ground - 8}, {x + (i - 1.5) * 14, ground - 2}, 0.3, 2, crackRng);
            BoltStroke(cr, crack, 1.2, kFire.mid, 0.9);
        }
        return;
    }
    // A column of fire, tallest in the middle of the clip.
    const double column = std::sin(M_PI * std::min(1.0, (t - 0.1) / 0.75));
    BurstStyle s;
    s.smoke = {0.28, 0.24, 0.21};
    s.sparks = 8;
    s.debris = 14;
    s.debrisColour = kEarth;
    Burst(cr, x, ground - 32, 28, std::min(1.0, t * 1.1), s, shape);
    // The column peaks at t = 0.475 and is gone from 0.85 on. Before 0.1 it is negative, which
    // this test also rejects.
    if (column > 0.02) {
        Flame(cr, x, ground, 28, 90 * column, shape.Uniform(-6, 6), kFire, 0.95);
        Flame(cr, x - 14, ground, 16, 50 * column, -5, kFire, 0.85);
        Flame(cr, x + 14, ground, 16, 56 * column, 5, kFire, 0.85);
    }
    // Reads shape last, so adding or removing a draw above changes the chunks.
    Rubble(cr, x, ground - 10, 60, t, 16, kEarth, shape);
}

}  // namespace art::tactic
