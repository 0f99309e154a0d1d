#pragma once
// Brushes shared by the tactic pieces: flames, glows, smoke, bursts, bolts.
// Only the makers in this folder include it.
#include <cstdint>
#include <vector>

#include "art/Canvas.h"

namespace art::tactic {

// One frame to paint: a canvas of w x h, frame `index` of `count` (count 1 for a still).
struct Frame {
    int w = 0, h = 0;
    int index = 0, count = 1;
    std::uint64_t seed = 0;   // the piece's own, the same for all its frames

    double T() const { return count > 1 ? double(index) / (count - 1) : 0.0; }   // 0 .. 1 over a one-shot
    double Phase() const { return count > 0 ? double(index) / count : 0.0; }     // 0 .. 1 round a loop
    Rng Stream() const { return Rng(seed); }                                      // shared by every frame
    Rng FrameStream() const { return Rng(seed ^ (0x9E37ull * (index + 1))); }      // this frame's own
};

using Painter = void (*)(cairo_t* cr, const Frame& f);

// Fire colours from the outside of a flame to its heart.
struct FireRamp { Rgb outer, mid, inner, core; };
inline constexpr FireRamp kFire{{0.62, 0.10, 0.03}, {0.93, 0.38, 0.07}, {1.00, 0.74, 0.20}, {1.00, 0.97, 0.80}};
inline constexpr FireRamp kGhostFire{{0.04, 0.32, 0.16}, {0.12, 0.68, 0.32}, {0.52, 0.95, 0.55}, {0.90, 1.00, 0.90}};
inline constexpr FireRamp kGoldFire{{0.60, 0.35, 0.05}, {0.90, 0.66, 0.16}, {1.00, 0.88, 0.42}, {1.00, 0.99, 0.88}};
inline constexpr FireRamp kMoonLight{{0.22, 0.32, 0.62}, {0.52, 0.66, 0.92}, {0.80, 0.88, 1.00}, {0.97, 0.99, 1.00}};

// A tongue of flame whose round foot sits on (x, y): tip h above it, swaying `sway` sideways.
void FlameTongue(cairo_t* cr, double x, double y, double w, double h, double sway, Rgb c, double alpha);
// A flame of four nested tongues, outside to heart.
void Flame(cairo_t* cr, double x, double y, double w, double h, double sway, const FireRamp& ramp, double alpha = 1);
// A flame whose round head is at (x, y), radius r, trailing `length` towards the angle (radians,
// 0 = +x, pi/2 = down the picture): a fire ball with its tail.
void Comet(cairo_t* cr, double x, double y, double r, double length, double angle, double wobble,
           const FireRamp& ramp, double alpha = 1);
// A round blend from `heart` at the centre to `rim` at rimAt of the radius, clear at r.
void Ball(cairo_t* cr, double x, double y, double r, Rgb heart, double heartAlpha, Rgb rim, double rimAt, double rimAlpha);
// A soft round light, `alpha` at its heart fading to nothing at r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha);
// A ragged puff of smoke or dust.
void Puff(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, Rng& rng);

// A burst at (x, y) reaching radius r, at progress t (0 the flash, 1 the last wisps).
struct BurstStyle {
    FireRamp fire = kFire;
    Rgb smoke{0.30, 0.27, 0.25};
    double smokeAmount = 1;   // 0: none
    int sparks = 10;
    bool ring = false;        // a shock ring
    int rays = 0;             // long straight rays of light
    int debris = 0;           // dark chunks flung out
    Rgb debrisColour{0.30, 0.22, 0.14};
};
void Burst(cairo_t* cr, double x, double y, double r, double t, const BurstStyle& style, Rng& shape);

// A jagged line from a to b, `roughness` of its length, split `depth` times.
std::vector<Point> Jagged(Point a, Point b, double roughness, int depth, Rng& rng);
// Strokes a bolt of light along the points: a wide halo, a coloured body and a white core.
void BoltStroke(cairo_t* cr, const std::vector<Point>& line, double width, Rgb halo, double alpha);

// A straight-line polygon, filled.
void FillPolygon(cairo_t* cr, const std::vector<Point>& pts, Rgb c, double alpha = 1);
// Outlines the current path in ink and clears it.
void InkOutline(cairo_t* cr, double width, double alpha = 0.85);

}  // namespace art::tactic
