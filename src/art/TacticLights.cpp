// Tactic pieces of light and steel: moon, sun and dart with their bursts, the shared explosion,
// half-moon blades, the ghost halberd, slashes, the eight-gate seal and its lock, motes and
// sparks, lightning bolts and the flying swords.
#include <algorithm>
#include <cmath>

#include "art/TacticPaint.h"

namespace art::tactic {
namespace {

// The four stops run from the darkest tint to near white. SlashArc lays them down in the order
// outer, mid, inner, core, so the strokes must get lighter and narrower together for the slash to
// look lit from within.
constexpr FireRamp kSwordLight{{0.25, 0.45, 0.70}, {0.55, 0.80, 0.95}, {0.85, 0.96, 1.00}, {1.00, 1.00, 1.00}};
constexpr FireRamp kSpirit{{0.45, 0.05, 0.20}, {0.80, 0.20, 0.35}, {1.00, 0.65, 0.70}, {1.00, 0.97, 0.97}};
constexpr Rgb kBoltHalo{0.55, 0.60, 1.00};

// Fills a crescent: the disc (x, y, rx, ry) less the disc moved `cut` to the right, shrunk by k.
void Crescent(cairo_t* cr, double x, double y, double rx, double ry, double cut, double k, cairo_pattern_t* fill) {
    // The disc is drawn in a group of its own so that the cut below erases only the disc. Done
    // straight on the picture, it would also punch a hole in the glow and streaks already there.
    cairo_push_group(cr);
    // Save and restore confine the scale to building the path: the arc stays an ellipse, while the
    // fill pattern is set afterwards in the caller's unscaled coordinates.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    // DEST_OUT removes what the second disc covers. With HalfMoon's numbers the disc spans x 8 to
    // 44 and the cut disc, centred at 35 with radius 16.2, spans 18.8 to 51.2, which leaves a
    // blade 10.8 thick on the left and nothing on the right. Popping the group brings back the
    // caller's operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_save(cr);
    cairo_translate(cr, x + cut, y);
    cairo_scale(cr, rx * k, ry * k);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // For DEST_OUT only the alpha of the source counts, so the black never shows; it must be
    // opaque to erase fully.
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The caller owns the returned pattern and must destroy it. It may do so as soon as the pattern
// has been used as a source, since cairo_set_source holds its own reference.
cairo_pattern_t* Ramp(double x0, double y0, double x1, double y1, Rgb a, Rgb b, double alpha = 1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alpha);
    return p;
}

// Streaks of a flight trailing to the right of (x, y).
void Trail(cairo_t* cr, double x, double y, double spread, double length, int count, Rgb c, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        // Spreads the streaks evenly from -spread to +spread: 5 streaks over 16 start at -16, -8,
        // 0, 8 and 16. A single streak takes the middle, which also avoids dividing by zero.
        const double dy = count > 1 ? spread * (2.0 * i / (count - 1) - 1) : 0;
        // The outermost streaks come out 30% shorter than the middle one would with the same draw,
        // which tapers the trail. The tiny addend keeps a spread of 0 from giving 0/0. Each streak
        // uses one draw, so changing the count shifts whatever the caller draws next from the same
        // rng.
        const double len = length * rng.Uniform(0.6, 1.0) * (1 - 0.3 * std::fabs(dy) / (spread + 1e-9));
        BrushStroke(cr, {{x, y + dy}, {x + len * 0.5, y + dy * 1.1}, {x + len, y + dy * 1.25}}, 2.4, c, 0.55, 1);
    }
}

// A slash of light along the points: a coloured halo, the blade's body and a white edge.
void SlashArc(cairo_t* cr, const std::vector<Point>& pts, double width, const FireRamp& ramp) {
    // Widest and faintest first, because each later stroke covers the middle of the one before. A
    // width of 15 gives strokes of 33, 21, 15 and 6.75, so `width` is the bright body and the halo
    // reaches well past it.
    BrushStroke(cr, pts, width * 2.2, ramp.outer, 0.35);
    BrushStroke(cr, pts, width * 1.4, ramp.mid, 0.7);
    BrushStroke(cr, pts, width, ramp.inner, 0.95);
    BrushStroke(cr, pts, width * 0.45, ramp.core, 1);
}

}  // namespace

namespace {
// A crescent flying to the left: its glow, the streaks of its flight, the glint running along its rim.
struct CrescentLook { double x, y, rx, ry, cut, k, glow, trailSpread, trailLength; int trails; const FireRamp& ramp; };
// Paints from back to front: glow, streaks, crescent, glint. The streaks start at the centre of
// the cut-out disc, so they seem to leave the hollow side, and the crescent must come after them
// to stay crisp on top.
void FlyingCrescent(cairo_t* cr, const Frame& f, const CrescentLook& c) {
    Rng rng = f.FrameStream();
    // The glow's strength alternates between 0.35 and 0.43 on even and odd frames, which makes it
    // flicker.
    Glow(cr, c.x, c.y, c.glow, c.ramp.mid, 0.35 + 0.08 * (f.index % 2));
    Trail(cr, c.x + c.cut, c.y, c.trailSpread, c.trailLength, c.trails, c.ramp.inner, rng);
    // The gradient runs from the brightest stop at the upper left to the middle stop at the lower
    // right, in picture coordinates. Crescent only borrows the pattern; it is released here after
    // use.
    cairo_pattern_t* fill = Ramp(c.x - c.rx, c.y - c.ry, c.x + c.rx, c.y + c.ry * 0.3, c.ramp.core, c.ramp.mid);
    Crescent(cr, c.x, c.y, c.rx, c.ry, c.cut, c.k, fill);
    cairo_pattern_destroy(fill);
    // Moves the glint 0.27 of a half turn per frame. With y pointing down, frame 0 (0.72 pi) is at
    // the lower left, frame 1 (0.99 pi) almost due left and frame 2 (1.26 pi) at the upper left,
    // so it climbs the solid rim. The 1 taken off each radius keeps it just inside the edge.
    const double a = M_PI * (0.72 + 0.27 * f.index);
    Glow(cr, c.x + std::cos(a) * (c.rx - 1), c.y + std::sin(a) * (c.ry - 1), 5.5, {1, 1, 1}, 0.9);
}
}  // namespace

// The values fill CrescentLook by position: centre (30, 28), radii 20 by 22, cut 10, shrink 0.86,
// glow 28, trail spread 16 and length 54, 5 streaks. Reordering the struct's fields would change
// the picture without an error. The ramp is held by reference.
void MoonArrow(cairo_t* cr, const Frame& f) { FlyingCrescent(cr, f, {30, 28, 20, 22, 10, 0.86, 28, 16, 54, 5, kMoonLight}); }

void MoonBurst(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    BurstStyle s;
    s.fire = kMoonLight;
    s.smokeAmount = 0;
    s.sparks = 14;
    s.ring = true;
    Burst(cr, 40, 40, 34, f.T(), s, rng);
}

void SunArrow(cairo_t* cr, const Frame& f) {
    const double x = 30, y = 32, r = 15;
    const double wobble[] = {-2, 2, 0.5};
    // The flames stream back; a corona of rays turns round the disc.
    Comet(cr, x, y, r * 0.9, 58, 0, wobble[f.index % 3], kGoldFire, 0.9);
    Glow(cr, x, y, r * 2.1, kGoldFire.mid, 0.55);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart, and Phase() turns them all together; a gain of 1
        // equals one ray spacing.
        const double a = (i + f.Phase()) * M_PI / 6;
        // Even rays reach 28.5 and odd ones 22.5. Their bases lie at 13.5, inside the disc of
        // radius 15, so the disc painted afterwards hides the joints.
        const double len = (i % 2) ? r * 1.5 : r * 1.9;
        FillPolygon(cr, {{x + std::cos(a - 0.12) * r * 0.9, y + std::sin(a - 0.12) * r * 0.9},
                         {x + std::cos(a) * len, y + std::sin(a) * len},
                         {x + std::cos(a + 0.12) * r * 0.9, y + std::sin(a + 0.12) * r * 0.9}},
                    kGoldFire.inner, 0.85);
    }
    // The inner circle sits 4 units up and left of the centre, so the highlight is off centre and
    // the disc reads as a ball.
    cairo_pattern_t* disc = cairo_pattern_create_radial(x - 4, y - 4, 1, x, y, r);
    cairo_pattern_add_color_stop_rgba(disc, 0, 1, 1, 0.92, 1);
    cairo_pattern_add_color_stop_rgba(disc, 0.6, 1, 0.86, 0.35, 1);
    cairo_pattern_add_color_stop_rgba(disc, 1, 0.95, 0.52, 0.10, 1);
    cairo_set_source(cr, disc);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
}

void SunBurst(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    BurstStyle s;
    s.fire = kGoldFire;
    s.smokeAmount = 0.35;
    s.smoke = {0.45, 0.36, 0.26};
    s.sparks = 14;
    s.ring = true;
    s.rays = 12;
    Burst(cr, 40, 40, 34, f.T(), s, rng);
}

void Dart(cairo_t* cr, const Frame& f) {
    const double c = 24;
    // The blur of the spin, then the knife itself turned a quarter each frame.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 19, 0, 2 * M_PI);
    SetColor(cr, palette::steel, 0.12);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // A quarter turn anticlockwise on screen per frame, so four frames make a full turn.
    const double turn = -f.index * M_PI / 2;
    // Ghosts are drawn first and the solid knife last, so it lies on top. They sit 0.70 and 0.35
    // radians back against the spin, with alpha 0.125 and 0.25, so the older position is the
    // fainter.
    for (int ghost = 2; ghost >= 0; --ghost) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, turn + ghost * 0.35);
        const double alpha = ghost == 0 ? 1.0 : 0.25 / ghost;
        // A willow-leaf blade, a short grip and a red tassel.
        cairo_new_path(cr);
        cairo_move_to(cr, -21, 0);
        cairo_curve_to(cr, -14, -5.5, -4, -5, 2, -2.5);
        cairo_line_to(cr, 2, 2.5);
        cairo_curve_to(cr, -4, 5, -14, 5.5, -21, 0);
        cairo_close_path(cr);
        if (ghost == 0) {
            // The shading runs across the blade in the knife's own turned coordinates, so the
            // bright side spins with it. The fill keeps the path because the ink outline traces
            // the same shape.
            cairo_pattern_t* p = Ramp(0, -5, 0, 5, {0.95, 0.97, 1.0}, palette::iron);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            InkOutline(cr, 0.8);
            BrushStroke(cr, {{-19, 0}, {0, 0}}, 0.8, palette::ink, 0.5, 0.4);
            cairo_rectangle(cr, 2, -3.5, 2.5, 7);
            SetColor(cr, palette::gold);
            cairo_fill(cr);
            cairo_rectangle(cr, 4.5, -1.8, 9, 3.6);
            SetColor(cr, palette::wood);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, 15.5, 0, 2.2, 0, 2 * M_PI);
            SetColor(cr, palette::gold);
            cairo_fill(cr);
            BrushStroke(cr, {{17, 0}, {21, 2}, {23, 5}}, 2.5, palette::vermilion, 1, 0.5);
        } else {
            SetColor(cr, palette::steel, alpha);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void Explode(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    BurstStyle s;
    s.sparks = 10;
    Burst(cr, 32, 34, 26, f.T(), s, rng);
}

// The same drawing as MoonArrow with other proportions: an ellipse of 18 by 44 with a shallower
// cut makes a tall thin blade, and the short wide trail follows its height.
void HalfMoon(cairo_t* cr, const Frame& f) { FlyingCrescent(cr, f, {26, 48, 18, 44, 9, 0.9, 34, 30, 26, 4, kSwordLight}); }

void GhostHalberd(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    const double wobble[] = {-3, 2.5, 0};
    Glow(cr, 40, 32, 40, kGhostFire.mid, 0.5);
    // Green fire licking up from the whole weapon, leaning back with its flight.
    Wash(cr, 80, 33, 80, 16, kGhostFire.mid, 0.45);
    for (int i = 0; i < 10; ++i) {
        // The ten flames stand about 15 apart from x = 12 to 147, each shifted by up to 3.
        const double x = 12 + 15 * i + rng.Uniform(-3, 3);
        // Flames 0 to 3, near the head, have a base height of 34; behind them it falls from 24 at
        // i = 4 to 16.5 at i = 9. The sine adds up to 6 either way, out of step from flame to
        // flame, so they don't rise and sink as one.
        const double h = (i < 4 ? 34 : 30 - 1.5 * i) + 6 * std::sin(i * 1.7 + f.index * 2.1);
        Flame(cr, x, 42, 22 - i, h, 7 + wobble[(i + f.index) % 3], kGhostFire, 0.8);
    }
    Comet(cr, 150, 33, 5, 14, 0, wobble[f.index % 3], kGhostFire, 0.8);
    const Rgb bone{0.84, 1.0, 0.88}, edge{0.05, 0.30, 0.15};
    // Shaft, spear point, the crescent blade, a ghostly tassel.
    BrushStroke(cr, {{158, 33}, {90, 32}, {34, 32}}, 6, edge, 0.9, 0);
    // Laid over the wider dark stroke along the same line, which leaves a dark rim of about 1.2 on
    // each side of the shaft.
    BrushStroke(cr, {{156, 33}, {90, 32}, {34, 32}}, 3.6, bone, 0.95, 0);
    const std::vector<Point> point{{1, 32}, {20, 25}, {36, 29}, {36, 35}, {20, 39}};
    FillPolygon(cr, point, bone);
    cairo_new_path(cr);
    // The first point must start the path and the rest extend it, so the cairo function itself is
    // chosen by the index.
    for (std::size_t i = 0; i < point.size(); ++i) (i ? cairo_line_to : cairo_move_to)(cr, point[i].x, point[i].y);
    cairo_close_path(cr);
    SetColor(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    BrushStroke(cr, {{4, 32}, {34, 32}}, 1.2, edge, 0.8, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 29);
    cairo_curve_to(cr, 38, 14, 52, 4, 68, 5);
    cairo_curve_to(cr, 56, 11, 50, 20, 50, 29);
    cairo_close_path(cr);
    SetColor(cr, bone);
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The collar covers x 36 to 41, where the spear point, the crescent blade and the shaft meet.
    // It is drawn after all three so that it hides their joints.
    cairo_rectangle(cr, 36, 27, 5, 10);
    SetColor(cr, kGhostFire.mid);
    cairo_fill(cr);
    BrushStroke(cr, {{42, 37}, {48, 46}, {58, 52}, {66, 50}}, 6, kGhostFire.mid, 0.85, 0.7);
    // The glint moves 5 units along the spear point with each frame, starting at x = 10.
    Glow(cr, 10 + 5 * f.index, 32, 7, {1, 1, 1}, 0.85);
}

void Slash1(cairo_t* cr, const Frame&) {
    // The frame is not used, so the picture is the same for every frame. The stroke enters at the
    // right, sags to its lowest point at y = 88 and leaves at the upper left.
    SlashArc(cr, {{120, 52}, {90, 80}, {56, 88}, {24, 76}, {6, 54}}, 15, kSpirit);
}
void Slash2(cairo_t* cr, const Frame&) {
    SlashArc(cr, {{116, 120}, {100, 84}, {78, 52}, {48, 26}, {12, 10}}, 15, kSpirit);
}
void Slash3(cairo_t* cr, const Frame&) {
    SlashArc(cr, {{114, 8}, {102, 42}, {80, 76}, {50, 102}, {10, 118}}, 15, kSpirit);
}
void Slash4(cairo_t* cr, const Frame&) {
    Glow(cr, 64, 64, 50, kSpirit.mid, 0.35);
    // Both strokes pass through (64, 64). The second necessarily covers the first there, and the
    // white glow painted last hides which one lies on top.
    SlashArc(cr, {{118, 16}, {92, 44}, {64, 64}, {36, 86}, {10, 114}}, 13, kSpirit);
    SlashArc(cr, {{116, 114}, {92, 86}, {64, 64}, {36, 40}, {12, 12}}, 13, kSpirit);
    Glow(cr, 64, 64, 16, {1, 1, 1}, 0.9);
}

// ---- the eight-gate seal ----

namespace {
// Three bars, each whole or broken, across a width w centred on the origin, bar 0 outermost.
void Trigram(cairo_t* cr, int bits, double w, Rgb c) {
    for (int i = 0; i < 3; ++i) {
        const double y = -7 + 7 * i;
        // A set bit gives a whole bar and a clear bit a broken one. With bits = 3, bars 0 and 1
        // are whole and bar 2 is broken. For a width of 30 the broken bar runs from -15 to -2.4
        // and from 2.4 to 15.
        if (bits >> i & 1) {
            cairo_rectangle(cr, -w / 2, y - 2, w, 4);
        } else {
            cairo_rectangle(cr, -w / 2, y - 2, w * 0.42, 4);
            cairo_rectangle(cr, w * 0.08, y - 2, w * 0.42, 4);
        }
    }
    // One fill paints all the rectangles collected in the loop, so the path must hold nothing else
    // when the trigram starts.
    SetColor(cr, c);
    cairo_fill(cr);
}

void Octagon(cairo_t* cr, double cx, double cy, double r) {
    // Only builds the path; the caller fills or strokes it. Since both of those use the path up,
    // Seal calls this again before each stroke.
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides, not corners, at the multiples of 45 degrees,
        // which is where Seal places its trigrams.
        const double a = M_PI / 8 + i * M_PI / 4;
        (i ? cairo_line_to : cairo_move_to)(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}
}  // namespace

void Seal(cairo_t* cr, const Frame&) {
    const double c = 160;
    const Rgb gold = palette::gold, deep{0.55, 0.36, 0.08}, bright{1.0, 0.93, 0.60};
    Glow(cr, c, c, 158, gold, 0.45);
    // The plate of the seal, translucent gold between the rims.
    Octagon(cr, c, c, 140);
    cairo_pattern_t* plate = cairo_pattern_create_radial(c, c, 40, c, c, 145);
    cairo_pattern_add_color_stop_rgba(plate, 0, 1.0, 0.90, 0.50, 0.55);
    cairo_pattern_add_color_stop_rgba(plate, 1, 0.80, 0.55, 0.15, 0.35);
    cairo_set_source(cr, plate);
    cairo_fill(cr);
    cairo_pattern_destroy(plate);
    // Each rim is a dark stroke with a bright one half as wide on top: 8 and 4 for the outer rim,
    // 4 and 2 for the inner. That leaves dark edges on both sides of the gold.
    for (double r : {140.0, 122.0}) {
        Octagon(cr, c, c, r);
        SetColor(cr, deep);
        cairo_set_line_width(cr, r > 130 ? 8 : 4);
        cairo_stroke(cr);
        Octagon(cr, c, c, r);
        SetColor(cr, bright);
        cairo_set_line_width(cr, r > 130 ? 4 : 2);
        cairo_stroke(cr);
    }
    // The eight trigrams, each on its side of the octagon, and the eight gates within.
    static const int kBits[8] = {7, 3, 5, 1, 6, 2, 4, 0};
    for (int i = 0; i < 8; ++i) {
        // Position 0 is due right, and with y pointing down the positions go round clockwise.
        const double a = i * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(a) * 104, c + std::sin(a) * 104);
        // The extra quarter turn points the local up direction away from the centre, so the bar at
        // y = -7 is the outer one. The gates below use the same turn, so their roofs face
        // outwards.
        cairo_rotate(cr, a + M_PI / 2);
        Trigram(cr, kBits[i], 30, deep);
        cairo_restore(cr);
        // Each ornament has its own save and restore, so both are placed from the centre of the
        // seal; without them the offsets and turns would add up round the ring.
        cairo_save(cr);
        // Gates sit half a step, 22.5 degrees, past the trigrams. That leaves the angle `a` itself
        // free for the spokes.
        cairo_translate(cr, c + std::cos(a + M_PI / 8) * 74, c + std::sin(a + M_PI / 8) * 74);
        cairo_rotate(cr, a + M_PI / 8 + M_PI / 2);
        // A gate: two posts under a curved roof.
        cairo_rectangle(cr, -8, -4, 3, 14);
        cairo_rectangle(cr, 5, -4, 3, 14);
        SetColor(cr, deep);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -12, -4);
        cairo_curve_to(cr, -6, -8, 6, -8, 12, -4);
        cairo_line_to(cr, 10, -8);
        cairo_curve_to(cr, 4, -11, -4, -11, -10, -8);
        cairo_close_path(cr);
        // The roof has no colour call of its own; it is filled with the dark gold set for the
        // posts.
        cairo_fill(cr);
        cairo_restore(cr);
        // Spokes between the gates.
        cairo_new_path(cr);
        // The spokes run from radius 58 to 90, the same radii as the two rings drawn after the
        // loop, which cover the spoke ends. Change the radii together.
        cairo_move_to(cr, c + std::cos(a) * 58, c + std::sin(a) * 58);
        cairo_line_to(cr, c + std::cos(a) * 90, c + std::sin(a) * 90);
        SetColor(cr, deep, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (double r : {90.0, 58.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        SetColor(cr, deep);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        SetColor(cr, bright);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    Glow(cr, c, c, 58, bright, 0.5);
}

void SealLock(cairo_t* cr, const Frame&) {
    const Rgb deep{0.50, 0.32, 0.06}, bright{1.0, 0.93, 0.60};
    Glow(cr, 48, 76, 50, palette::gold, 0.45);
    // The shackle.
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 62);
    cairo_line_to(cr, 26, 30);
    cairo_curve_to(cr, 26, 6, 70, 6, 70, 30);
    cairo_line_to(cr, 70, 62);
    SetColor(cr, deep);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 62);
    cairo_line_to(cr, 26, 30);
    cairo_curve_to(cr, 26, 6, 70, 6, 70, 30);
    cairo_line_to(cr, 70, 62);
    SetColor(cr, palette::gold.Mix(bright, 0.3));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The body: a cloud-headed plate with a keyhole.
    std::vector<Point> body{{8, 66}, {24, 52}, {48, 58}, {72, 52}, {88, 66}, {84, 98}, {64, 120}, {48, 124}, {32, 120}, {12, 98}};
    cairo_new_path(cr);
    SmoothPath(cr, body, true);
    cairo_pattern_t* p = cairo_pattern_create_linear(10, 52, 80, 124);
    cairo_pattern_add_color_stop_rgba(p, 0, bright.r, bright.g, bright.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, palette::gold.r, palette::gold.g, palette::gold.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, deep.r, deep.g, deep.b, 1);
    cairo_set_source(cr, p);
    // Keeps the plate's path, so the rim stroke below follows exactly the same curve.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, deep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Engraved rim and scrolls.
    cairo_new_path(cr);
    SmoothPath(cr, {{18, 70}, {28, 62}, {48, 67}, {68, 62}, {78, 70}, {75, 95}, {60, 112}, {48, 115}, {36, 112}, {21, 95}}, true);
    SetColor(cr, deep, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // Mirrors one scroll about the middle line x = 48, giving centres at x = 31 and 65.
        cairo_arc(cr, 48 + s * 17, 80, 5, 0, 2 * M_PI);
        SetColor(cr, deep, 0.75);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 48, 88, 5, 0, 2 * M_PI);
    cairo_move_to(cr, 45.5, 90);
    cairo_line_to(cr, 44, 104);
    cairo_line_to(cr, 52, 104);
    cairo_line_to(cr, 50.5, 90);
    cairo_close_path(cr);
    SetColor(cr, {0.18, 0.10, 0.04});
    cairo_fill(cr);
    Glow(cr, 34, 66, 10, {1, 1, 1}, 0.6);
}

void HealMote(cairo_t* cr, const Frame&) {
    Glow(cr, 8, 8, 8, palette::gold.Mix({1, 1, 0.6}, 0.4), 0.85);
    for (int i = 0; i < 4; ++i) {
        // Four thin points a quarter turn apart, each a triangle with its tip at 7.5 and its base
        // corners at 1.5 from the centre. The white core is drawn last to cover the place where
        // the bases meet.
        const double a = i * M_PI / 2;
        FillPolygon(cr, {{8 + std::cos(a + 0.5) * 1.5, 8 + std::sin(a + 0.5) * 1.5}, {8 + std::cos(a) * 7.5, 8 + std::sin(a) * 7.5},
                         {8 + std::cos(a - 0.5) * 1.5, 8 + std::sin(a - 0.5) * 1.5}},
                    {1, 0.96, 0.75}, 0.95);
    }
    Glow(cr, 8, 8, 3.2, {1, 1, 1}, 1);
}

void DragonSpark(cairo_t* cr, const Frame&) {
    Glow(cr, 8, 8, 8, kGoldFire.mid, 0.9);
    for (int i = 0; i < 6; ++i) {
        // Six points 60 degrees apart; the offset of 0.26 radians, about 15 degrees, keeps them
        // off the axes. They are shorter and broader than HealMote's, which keeps the two apart at
        // this small size.
        const double a = i * M_PI / 3 + 0.26;
        FillPolygon(cr, {{8 + std::cos(a + 0.6) * 1.6, 8 + std::sin(a + 0.6) * 1.6}, {8 + std::cos(a) * 7, 8 + std::sin(a) * 7},
                         {8 + std::cos(a - 0.6) * 1.6, 8 + std::sin(a - 0.6) * 1.6}},
                    kGoldFire.inner, 0.9);
    }
    Glow(cr, 8, 8, 3, {1, 1, 0.9}, 1);
}

// ---- lightning ----

namespace {
// Squeezes the line's sideways wander about x = centre into [lo, hi], keeping its shape.
void FitAcross(std::vector<Point>& line, double centre, double lo, double hi) {
    // Finds the one factor that brings the farthest stray point back to its limit. With centre 50
    // and hi 90, a point at 130 gives 40 / 80 = 0.5, and every sideways offset is then halved. A
    // line already inside keeps k = 1 and is unchanged. Heights are never touched.
    double k = 1;
    for (const Point& p : line) {
        if (p.x > hi) k = std::min(k, (hi - centre) / (p.x - centre));
        if (p.x < lo) k = std::min(k, (centre - lo) / (centre - p.x));
    }
    // `centre` should lie within [lo, hi]. If it lies outside, k can turn negative; clamping it to
    // 0 then flattens the line onto the centre instead of mirroring it.
    for (Point& p : line) p.x = centre + (p.x - centre) * std::max(0.0, k);
}

void BoltFrames(cairo_t* cr, const Frame& f, double width, int strands, int branches, Rgb halo) {
    const double cx = f.w / 2.0, h = f.h;
    // Frames 0-2 are one stroke; frame 3 strikes again along a new path.
    const double alphas[] = {1.0, 0.95, 0.45, 1.0, 0.55, 0.22};
    // Indexes past 5 keep the last, faintest alpha instead of reading beyond the table.
    const double alpha = alphas[std::clamp(f.index, 0, 5)];
    // The generator is built anew on each call, so frames with the same seed repeat the same path
    // only while they make the same draws in the same order. Any draw added before the line is
    // made must be made in every frame.
    Rng rng(f.seed ^ (f.index >= 3 ? 0x5A5Aull : 0));
    Glow(cr, cx, h - 8, f.w * 0.48, halo, 0.6 * alpha);
    Wash(cr, cx, h - 4, f.w * 0.45, 6, {1, 1, 1}, 0.7 * alpha);
    for (int s = 0; s < strands; ++s) {
        // Sideways wander is a share of the width, so a tall narrow bolt stays in its picture.
        const Point top{cx + rng.Uniform(-f.w * 0.2, f.w * 0.2), 0};
        // The sideways wander is passed relative to the height: half the picture's width divided
        // by h.
        auto line = Jagged(top, {cx, h - 2}, 0.5 * f.w / h, 7, rng);
        const double margin = width * 2.4;   // the halo's half-width: no cut edges
        FitAcross(line, cx, margin, f.w - margin);
        BoltStroke(cr, line, width * (s == 0 ? 1.0 : 0.5), halo, alpha);
        // A lone strand shows its branches in frames 1, 3 and 4 only; its path is already drawn
        // from the rng by then, so it does not change. With several strands the branch draws come
        // before the next strand's, so they must happen in every frame, or that strand would jump
        // between frames.
        const bool showBranches = f.index == 1 || f.index == 3 || f.index == 4 || strands > 1;
        for (int b = 0; b < branches && showBranches; ++b) {
            // Keeps the forks off the very top and the foot of the strand. The line needs at least
            // 12 points, or the upper bound would drop below 4.
            const Point from = line[std::size_t(rng.Range(4, int(line.size()) - 8))];
            const double reach = rng.Uniform(0.12, 0.3) * f.w;
            const double dx = rng.Chance(0.5) ? reach : -reach;
            // The end always lies lower than the fork, by 8 to 20% of the height, and 12 to 30% of
            // the width to one side unless the margin stops it.
            const Point to{std::clamp(from.x + dx, margin, f.w - margin), from.y + rng.Uniform(0.08, 0.2) * h};
            auto branch = Jagged(from, to, 0.2, 4, rng);
            // Squeezing about from.x leaves the first point where it is, so the branch stays
            // joined to its strand. Half the margin is enough because the branch is only 0.4 as
            // wide.
            FitAcross(branch, from.x, margin * 0.5, f.w - margin * 0.5);
            BoltStroke(cr, branch, width * 0.4, halo, alpha * 0.85);
        }
    }
}
}  // namespace

void Bolt(cairo_t* cr, const Frame& f) { BoltFrames(cr, f, 2.6, 1, 3, kBoltHalo); }
void HeavyBolt(cairo_t* cr, const Frame& f) { BoltFrames(cr, f, 6, 2, 6, {0.75, 0.55, 1.0}); }

// ---- swords ----

namespace {
// A straight double-edged sword, point up, in a box of w x h from the top; `glow` around the blade.
void Jian(cairo_t* cr, double w, double h, double glow) {
    // All parts are sized from w and h. For 20 by 100 the blade ends at y = 68, the guard at 73.5
    // and the grip at 93.5. `bw` is half the blade's width, so the blade takes up 44% of the box.
    const double c = w / 2, blade = h * 0.68, bw = w * 0.22;
    Wash(cr, c, blade * 0.55, w / 2 - 0.5, blade * 0.55, kSwordLight.mid, glow);   // inside the picture: no cut edges
    cairo_new_path(cr);
    cairo_move_to(cr, c, 1);
    cairo_line_to(cr, c + bw, h * 0.08);
    cairo_line_to(cr, c + bw, blade);
    cairo_line_to(cr, c - bw, blade);
    cairo_line_to(cr, c - bw, h * 0.08);
    cairo_close_path(cr);
    cairo_pattern_t* p = Ramp(c - bw, 0, c + bw, 0, {0.98, 1.0, 1.0}, palette::steel.Scale(0.85));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    InkOutline(cr, 0.8, 0.7);
    BrushStroke(cr, {{c, h * 0.06}, {c, blade}}, 0.9, palette::iron, 0.7, 0.3);   // the ridge
    // Guard, grip wound in red, pommel.
    cairo_rectangle(cr, c - w * 0.45, blade, w * 0.9, h * 0.045 + 1);
    FillLit(cr, palette::gold, 0.4, c - w * 0.45, blade, w * 0.9, h * 0.05);
    cairo_rectangle(cr, c - bw * 0.8, blade + h * 0.045 + 1, bw * 1.6, h * 0.2);
    SetColor(cr, palette::lacquer);
    cairo_fill(cr);
    // The windings are a fixed 3 units apart, so a longer sword gets more of them: at h = 100 they
    // start at y = 74, 77, 80, 83, 86 and 89.
    for (double y = blade + h * 0.06; y < blade + h * 0.24; y += 3)
        BrushStroke(cr, {{c - bw * 0.8, y}, {c + bw * 0.8, y + 1.5}}, 0.8, palette::vermilion, 0.9, 0);
    cairo_new_path(cr);
    // The centre is raised so that the pommel's lower edge ends 0.2 above the bottom of the box.
    cairo_arc(cr, c, h - w * 0.12 - 1, w * 0.12 + 0.8, 0, 2 * M_PI);
    SetColor(cr, palette::gold);
    cairo_fill(cr);
}
}  // namespace

void SwordUp(cairo_t* cr, const Frame& f) { Jian(cr, f.w, f.h, 0.45); }

void SwordDown(cairo_t* cr, const Frame& f) {
    // Moving to the far corner and then turning by half a circle maps (x, y) to (w - x, h - y), so
    // the sword still fills the same box and its tip lands at h - 1. The order matters: turning
    // first would send the drawing off the picture. The transform is still in force on return.
    cairo_translate(cr, f.w, f.h);
    cairo_rotate(cr, M_PI);   // point down at the pivot
    Jian(cr, f.w, f.h, 0.4);
}

void GreatSword(cairo_t* cr, const Frame& f) {
    cairo_translate(cr, f.w, f.h);
    cairo_rotate(cr, M_PI);
    Jian(cr, f.w, f.h, 0.6);
}

void SwordFlash(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    BurstStyle s;
    s.fire = kSwordLight;
    s.smokeAmount = 0;
    s.sparks = 16;
    s.ring = true;
    s.rays = 8;
    Burst(cr, 48, 50, 44, f.T(), s, rng);
    // A cross of sword light across the flash, fading out.
    const double k = 1 - f.T();
    // The strokes thin from 5 and 4 at the start to 3 and 2.5 halfway. Because of the added 1 they
    // never reach zero width, so the cross is dropped outright in the last twentieth of the flash.
    if (k > 0.05) {
        SlashArc(cr, {{2, 50}, {48, 49}, {94, 50}}, 4 * k + 1, kSwordLight);
        SlashArc(cr, {{48, 2}, {47, 50}, {48, 94}}, 3 * k + 1, kSwordLight);
    }
}

}  // namespace art::tactic
