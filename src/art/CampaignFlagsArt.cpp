// CampaignFlagsArt.cpp: the kings' banners on the campaign map, "Flag1" .. "Flag30", each a clip of
// a cloth waving on a pole. The pole stands at the picture's bottom centre, so a flag mirrored with
// its army keeps its pole in place; the cloth flies to the right of it.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"
#include "engine/Log.h"

namespace art {
namespace {

// Turns a name such as "Flag7/2" into a picture of flag 7 at step 2 of its wave. The registered
// maker parses the name, takes the flag's row from the design table and paints the cloth flat on a
// surface of its own. That flat cloth is copied to the canvas in one-pixel columns, each shifted
// by the wave for the frame, and the pole goes on last, over the hoist. Random draws are seeded
// from the flag number alone, so the four frames show the same cloth with the same tears and
// stains.
constexpr int kWidth = 32, kHeight = 28;
// Each frame moves the wave on by 1/kFrames of a cycle, so a frame 4 would equal frame 0 and the
// clip loops without a jump.
constexpr int kFrames = 4;
constexpr int kDesignCount = 30;
// Counted from 1, so its row is kDesigns[18]. The drawing code knows this flag by Emblem::Rags,
// not by its number; the assertion below the table ties the two together.
constexpr int kRemnant = 19;                   // the remnant king's: the bandits' tattered banner
constexpr double kPoleX = kWidth / 2.0;
constexpr double kClothX = kPoleX + 1;         // the cloth's hoist edge, beside the pole
constexpr double kClothTop = 3.0;
constexpr int kClothLength = 15, kClothDepth = 12;

// Rags is more than a mark: it also tears the cloth's outline, weakens the wave, adds a droop and
// splinters the pole's top.
enum class Emblem { Disc, Ring, Diamond, Star, Cross, Saltire, Crescent, Bars, Square, Chevron, Stripe, Half, Rags };
enum class Cut { Straight, Swallow, Pennant, Flame };

namespace colour {
constexpr Rgb red{0.80, 0.16, 0.10}, black{0.13, 0.11, 0.11}, blue{0.15, 0.25, 0.58}, green{0.14, 0.50, 0.30};
constexpr Rgb yellow{0.93, 0.74, 0.16}, white{0.96, 0.94, 0.87}, purple{0.46, 0.20, 0.55}, orange{0.93, 0.46, 0.10};
constexpr Rgb teal{0.10, 0.56, 0.60}, brown{0.52, 0.30, 0.14}, sky{0.50, 0.72, 0.92}, pink{0.88, 0.45, 0.60};
constexpr Rgb lime{0.58, 0.72, 0.18}, soot{0.20, 0.19, 0.18}, rust{0.45, 0.17, 0.10};
}  // namespace colour

// `field` fills the cloth; `mark` paints the emblem and also tints the flame-cut hem and the tuft
// under a spear tip.
struct Design {
    Rgb field, mark;
    Emblem emblem;
    Cut cut;
    // Has no effect on a ragged flag: PaintPole returns with the splintered top before reading it.
    bool spearTip;   // else a gilt knob tops the pole
};

// One row per flag number; no two share a field colour and an emblem.
constexpr Design kDesigns[kDesignCount] = {
    {colour::red,    colour::yellow, Emblem::Disc,     Cut::Flame,    true},   //  1
    {colour::blue,   colour::white,  Emblem::Ring,     Cut::Straight, true},   //  2
    {colour::green,  colour::yellow, Emblem::Diamond,  Cut::Swallow,  false},  //  3
    {colour::yellow, colour::red,    Emblem::Star,     Cut::Straight, true},   //  4
    {colour::black,  colour::white,  Emblem::Cross,    Cut::Straight, true},   //  5
    {colour::white,  colour::red,    Emblem::Disc,     Cut::Straight, false},  //  6
    {colour::purple, colour::yellow, Emblem::Crescent, Cut::Swallow,  true},   //  7
    {colour::orange, colour::black,  Emblem::Bars,     Cut::Straight, true},   //  8
    {colour::teal,   colour::white,  Emblem::Saltire,  Cut::Flame,    false},  //  9
    {colour::brown,  colour::yellow, Emblem::Square,   Cut::Straight, true},   // 10
    {colour::sky,    colour::blue,   Emblem::Chevron,  Cut::Pennant,  true},   // 11
    {colour::pink,   colour::white,  Emblem::Diamond,  Cut::Straight, false},  // 12
    {colour::red,    colour::white,  Emblem::Stripe,   Cut::Swallow,  true},   // 13
    {colour::blue,   colour::yellow, Emblem::Star,     Cut::Flame,    true},   // 14
    {colour::green,  colour::white,  Emblem::Ring,     Cut::Pennant,  false},  // 15
    {colour::yellow, colour::blue,   Emblem::Cross,    Cut::Swallow,  true},   // 16
    {colour::black,  colour::red,    Emblem::Disc,     Cut::Flame,    true},   // 17
    {colour::white,  colour::blue,   Emblem::Bars,     Cut::Pennant,  false},  // 18
    {colour::soot,   colour::rust,   Emblem::Rags,     Cut::Straight, true},   // 19, the remnant
    {colour::purple, colour::white,  Emblem::Square,   Cut::Straight, false},  // 20
    {colour::orange, colour::white,  Emblem::Disc,     Cut::Pennant,  true},   // 21
    {colour::teal,   colour::white,  Emblem::Crescent, Cut::Straight, true},   // 22
    {colour::brown,  colour::white,  Emblem::Star,     Cut::Swallow,  false},  // 23
    {colour::sky,    colour::red,    Emblem::Disc,     Cut::Straight, true},   // 24
    {colour::pink,   colour::black,  Emblem::Saltire,  Cut::Swallow,  true},   // 25
    {colour::lime,   colour::black,  Emblem::Diamond,  Cut::Straight, false},  // 26
    {colour::red,    colour::black,  Emblem::Half,     Cut::Straight, true},   // 27
    {colour::blue,   colour::white,  Emblem::Half,     Cut::Swallow,  false},  // 28
    {colour::green,  colour::white,  Emblem::Bars,     Cut::Straight, true},   // 29
    {colour::yellow, colour::black,  Emblem::Ring,     Cut::Flame,    false},  // 30
};
static_assert(kDesigns[kRemnant - 1].emblem == Emblem::Rags);

// The outline of the flat cloth, hoist at x = 0, in cloth units (L x D).
void ClothPath(cairo_t* cr, Cut cut, Rng& rng, bool ragged) {
    // Leaves a closed path for the caller to clip with and copy. Only the Straight cut reads
    // `ragged` or draws from `rng`, so a Rags design with another cut would get that cut's whole,
    // untorn outline.
    const double L = kClothLength, D = kClothDepth;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    switch (cut) {
        case Cut::Straight:
            if (ragged) {
                // Torn fly: deep uneven tongues.
                cairo_line_to(cr, L - 2, 0.5);
                // Goes down the fly two units at a time, switching between notches near x = 9.5
                // and tongues near x = 14, each shifted by up to 1.2 either way.
                for (int i = 0; i <= 6; ++i) {
                    const double y = D * i / 6.0;
                    cairo_line_to(cr, (i % 2 ? L - 1 : L - 5.5) + rng.Uniform(-1.2, 1.2), y);
                }
                cairo_line_to(cr, L * 0.7, D - 1);
                cairo_line_to(cr, L * 0.55, D + 0.5);
                cairo_line_to(cr, L * 0.35, D - 1.5);
                cairo_line_to(cr, L * 0.2, D);
            } else {
                cairo_line_to(cr, L, 0);
                cairo_line_to(cr, L, D);
            }
            break;
        case Cut::Swallow:
            cairo_line_to(cr, L, 0);
            cairo_line_to(cr, L * 0.70, D / 2);
            cairo_line_to(cr, L, D);
            break;
        case Cut::Pennant:
            cairo_line_to(cr, L + 1, D * 0.45);
            cairo_line_to(cr, 0, D);
            cairo_close_path(cr);
            // Returns instead of breaking because the path is already closed: the shared ending
            // would add a second outline down the hoist.
            return;
        case Cut::Flame:
            // The flame-toothed edge of a war banner, along the fly and the foot.
            cairo_line_to(cr, L - 2.5, 0);
            // Four teeth, each 3 units high: i = 1 gives y = 3, a tip at (15.5, 4.5) and a root at
            // (12.5, 6). The last root, (12.5, 12), is where the foot begins.
            for (int i = 0; i < 4; ++i) {
                const double y = D * i / 4.0;
                cairo_line_to(cr, L + 0.5, y + D / 8.0);
                cairo_line_to(cr, L - 2.5, y + D / 4.0);
            }
            // Runs back along the foot from x = 12.5 to 0 in steps of 3.125, with tips at y = 14
            // and roots at 11.5.
            for (int i = 0; i < 4; ++i) {
                const double x = (L - 2.5) * (1 - i / 4.0);
                cairo_line_to(cr, x - (L - 2.5) / 8.0, D + 2);
                cairo_line_to(cr, x - (L - 2.5) / 4.0, D - 0.5);
            }
            break;
    }
    cairo_line_to(cr, 0, D);
    cairo_close_path(cr);
}

// Ten corners, 36 degrees apart, switch between r and 0.45 r. The first is at -90 degrees, which
// points up because y runs down. The path is left for the caller to fill.
void Star(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// Relies on the caller's clip: some emblems run to the edge of the cloth or past it and are
// trimmed there.
void PaintEmblem(cairo_t* cr, const Design& d, Rng& rng) {
    const double L = kClothLength, D = kClothDepth;
    // A pennant narrows toward its tip, so its emblem is smaller and nearer the hoist. At x = 5.4
    // the pennant is about 8 units deep, enough for a disc 6.6 across; at x = 6.9 it is about 6.8,
    // too shallow for the 7.6 used on the other cuts.
    const double cx = d.cut == Cut::Pennant ? L * 0.36 : L * 0.46, cy = D * 0.5;
    const double r = d.cut == Cut::Pennant ? 3.3 : 3.8;
    cairo_new_path(cr);
    SetColor(cr, d.mark);
    switch (d.emblem) {
        case Emblem::Disc:
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case Emblem::Ring:
            cairo_arc(cr, cx, cy, r - 0.6, 0, 2 * M_PI);
            cairo_set_line_width(cr, 1.7);
            cairo_stroke(cr);
            break;
        case Emblem::Diamond:
            cairo_move_to(cr, cx, cy - r - 0.6);
            cairo_line_to(cr, cx + r, cy);
            cairo_line_to(cr, cx, cy + r + 0.6);
            cairo_line_to(cr, cx - r, cy);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Emblem::Star:
            // A star of radius 4.4 reaches 4.4 above its centre but only 4.4 * cos 36 = 3.6 below
            // it; lowering it by 0.4 evens the space at top and bottom.
            Star(cr, cx, cy + 0.4, r + 0.6);
            cairo_fill(cr);
            break;
        case Emblem::Cross:
            cairo_rectangle(cr, cx - r, cy - 0.9, 2 * r, 1.8);
            cairo_rectangle(cr, cx - 0.9, cy - r, 1.8, 2 * r);
            cairo_fill(cr);
            break;
        case Emblem::Saltire:
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, L, D);
            cairo_move_to(cr, L, 0);
            cairo_line_to(cr, 0, D);
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
            break;
        case Emblem::Crescent:
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx + 1.6, cy - 0.9, r * 0.82, 2 * M_PI, 0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case Emblem::Bars:
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 2.5, D * (0.22 + 0.24 * i) - 0.8, L - 5.5, 1.7);
            cairo_fill(cr);
            break;
        case Emblem::Square:
            cairo_rectangle(cr, cx - r + 0.4, cy - r + 0.4, 2 * r - 0.8, 2 * r - 0.8);
            cairo_fill(cr);
            cairo_rectangle(cr, cx - 1.2, cy - 1.2, 2.4, 2.4);
            SetColor(cr, d.field);
            cairo_fill(cr);
            break;
        case Emblem::Chevron:
            cairo_move_to(cr, 2, 1.5);
            // The point is at y = 5.4, the same height as a pennant's tip.
            cairo_line_to(cr, L * 0.55, D * 0.45);
            cairo_line_to(cr, 2, D - 1.5);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            break;
        case Emblem::Stripe:
            cairo_rectangle(cr, L * 0.38, 0, 3.2, D);
            cairo_fill(cr);
            break;
        case Emblem::Half:
            // Covers the cloth below the diagonal from (0, 12) to (16, 0). The corners overshoot
            // the cloth, so the clip decides the outer edges.
            cairo_move_to(cr, 0, D);
            cairo_line_to(cr, L + 1, 0);
            cairo_line_to(cr, L + 1, D + 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Emblem::Rags:
            // A faded, smeared mark, soot stains and burnt holes.
            cairo_arc(cr, cx - 0.5, cy, r - 0.5, 0.3, 2 * M_PI - 0.6);
            cairo_set_line_width(cr, 1.4);
            SetColor(cr, d.mark, 0.9);
            cairo_stroke(cr);
            for (int i = 0; i < 3; ++i) {   // one draw a statement: every compiler draws in this order
                const double x = rng.Uniform(2, L - 3), y = rng.Uniform(1, D - 1);
                const double rx = rng.Uniform(2, 3.5), ry = rng.Uniform(1.5, 3);
                Wash(cr, x, y, rx, ry, palette::ink, 0.6);
            }
            cairo_save(cr);
            // CLEAR takes the cloth's pixels away, leaving real holes instead of dark spots. The
            // save and restore around it keep the operator from reaching the shading and ink edge
            // drawn later.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_arc(cr, L * 0.62, D * 0.72, 1.1, 0, 2 * M_PI);
            cairo_arc(cr, L * 0.25, D * 0.25, 0.8, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
    }
}

// The flat cloth: field, emblem and an ink edge; a hem of the mark's colour on the fly of flame-cut ones.
cairo_surface_t* FlatCloth(const Design& d, std::uint64_t seed) {
    // The 3 spare pixels hold the flame teeth, down to y = 14, the pennant's tip at x = 16, the
    // half-pixel margin and the ink line. DrawFlag walks the same 18 columns, so change both
    // together.
    const int w = kClothLength + 3, h = kClothDepth + 3;
    // Handed to the caller, who has to destroy it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 0.5, 0.5);
    const bool ragged = d.emblem == Emblem::Rags;
    Rng shape(seed);
    ClothPath(cr, d.cut, shape, ragged);
    // Copied now because cairo_clip uses up the current path. Calling ClothPath again for the ink
    // edge would draw new random tears that no longer match the clip.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    SetColor(cr, d.field);
    cairo_paint(cr);
    // The bands start at x = 12.5 and y = 11.5, the tooth roots in ClothPath; if either place
    // changes, the other must follow.
    if (d.cut == Cut::Flame) {
        // The teeth take the mark's colour: an inner field, then the toothed hem around it.
        cairo_rectangle(cr, kClothLength - 2.5, 0, 4, kClothDepth + 3);
        cairo_rectangle(cr, 0, kClothDepth - 0.5, kClothLength, 3);
        SetColor(cr, d.mark.Mix(d.field, 0.15));
        cairo_fill(cr);
    }
    // A separate generator, so the stains do not depend on how many draws the outline took.
    Rng marks(seed ^ 0x9e37);
    PaintEmblem(cr, d, marks);
    // A little fold shading along the hoist and the fly.
    Wash(cr, 0, kClothDepth / 2.0, 2.5, kClothDepth, palette::ink, 0.18);
    // The clip has to go before the edge is stroked, or the outer half of the ink line would be
    // cut off.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    SetColor(cr, palette::ink, 0.85);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// Height of the cloth's wave at u (0 hoist .. 1 fly) in frame k: fixed at the pole, freer toward the fly.
double Wave(double u, int frame, double amplitude) {
    // The power term holds the cloth still at the pole and lets it swing at the fly, and rising
    // phase sends the wave outward. With amplitude 1.8 at u = 1, frame 0 gives 1.8 * sin(2 pi *
    // 1.15) = 1.46, which is downward, and frame 1 gives 1.8 * sin(2 pi * 0.9) = -1.06.
    const double phase = double(frame) / kFrames;
    return amplitude * std::pow(u, 1.2) * std::sin(2 * M_PI * (1.15 * u - phase));
}

void PaintPole(cairo_t* cr, const Design& d, bool ragged) {
    const double top = ragged ? 2.5 : 1.5;
    // Starts one pixel below `top`, so that the splinters, spear tip or knob painted next cover
    // the staff's end.
    Staff(cr, kPoleX, top + 1, kHeight);
    if (ragged) {
        // A splintered top.
        cairo_move_to(cr, kPoleX - 1.2, top + 1.5);
        cairo_line_to(cr, kPoleX - 0.4, top - 1.5);
        cairo_line_to(cr, kPoleX + 0.3, top + 0.4);
        cairo_line_to(cr, kPoleX + 1.2, top - 0.8);
        cairo_line_to(cr, kPoleX + 1.2, top + 1.5);
        cairo_close_path(cr);
        SetColor(cr, palette::wood.Scale(0.7));
        cairo_fill(cr);
        return;
    }
    if (d.spearTip) {
        cairo_move_to(cr, kPoleX, 0.2);
        cairo_line_to(cr, kPoleX + 1.3, 2.6);
        cairo_line_to(cr, kPoleX, 3.4);
        cairo_line_to(cr, kPoleX - 1.3, 2.6);
        cairo_close_path(cr);
        FillInked(cr, palette::steel, 0.6, 0.8);
        // A tuft of dyed hair under the blade.
        Wash(cr, kPoleX - 0.8, 4.2, 1.6, 1.3, d.mark.Mix(colour::red, 0.5), 0.95);
    } else {
        cairo_arc(cr, kPoleX, 2.0, 1.5, 0, 2 * M_PI);
        FillInked(cr, palette::gold, 0.6, 0.8);
    }
}

// `number` indexes the table directly, so it must already be 1 to 30, as ParseFlagName leaves it.
Image DrawFlag(int number, int frame) {
    const Design& d = kDesigns[number - 1];
    const bool ragged = d.emblem == Emblem::Rags;
    // The frame is left out of the seed: with it, tears and stains would jump about as the flag
    // waves.
    const std::uint64_t seed = Seed("Flag" + std::to_string(number));
    cairo_surface_t* flat = FlatCloth(d, seed);
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    // The cloth column by column, each lifted by the wave and lit by its slope.
    const double amplitude = ragged ? 1.3 : 1.8;
    const double droop = ragged ? 0.18 : 0.0;   // the torn cloth hangs
    // Covers the full width of the flat surface, so u runs a little past 1: the last column, c =
    // 17, has u = 1.17.
    for (int c = 0; c < kClothLength + 3; ++c) {
        const double u = (c + 0.5) / kClothLength;
        const double y = Wave(u, frame, amplitude) + droop * c;
        const double slope = Wave(u + 0.05, frame, amplitude) - Wave(u - 0.05, frame, amplitude);
        // Clips can only shrink, so without a restore for each column the next one would have
        // nothing left to paint in, and the ATOP operator would carry over to it as well.
        cairo_save(cr);
        cairo_rectangle(cr, kClothX - 0.5 + c, 0, 1, kHeight);
        cairo_clip(cr);
        // The x offset matches the clip's, so column c of the flat cloth lands in strip c and only
        // its height changes.
        cairo_set_source_surface(cr, flat, kClothX - 0.5, kClothTop - 0.5 + y);
        cairo_paint(cr);
        // Folds facing up catch the light, those facing down fall into shade.
        const double shade = std::clamp(slope * 0.55, -0.3, 0.3);
        // ATOP keeps the alpha already on the canvas, so the tint stays on the cloth and out of
        // its holes and the empty space around it.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        if (shade > 0) SetColor(cr, palette::ink, shade);
        else SetColor(cr, {1, 0.97, 0.9}, -shade * 0.8);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(flat);
    PaintPole(cr, d, ragged);
    return canvas.Finish();
}

// "FlagN/k" -> N and k; false for any other name.
bool ParseFlagName(std::string_view name, int& number, int& frame) {
    // The name must have at least the four characters dropped here. "Flag19/2" becomes "19/2", and
    // the slash splits it into number 19 and frame 2; "Flag19" has no slash and is refused. The
    // caller uses the two results only when this returns true.
    name.remove_prefix(4);
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return false;
    return builtin::ParseIndex(name.substr(0, slash), 1, kDesignCount, number) &&
           builtin::ParseIndex(name.substr(slash + 1), 0, kFrames - 1, frame);
}

}  // namespace

namespace builtin {

// One maker serves all 30 * 4 = 120 pictures, and each is drawn when the maker is called, not
// here. A name that does not parse is logged and answered with nullopt.
void RegisterCampaignFlags() {
    AddPicture("Flag", true, [](std::string_view name) -> std::optional<Image> {
        int number = 0, frame = 0;
        if (!ParseFlagName(name, number, frame)) {
            engine::Log::Error("art::DrawPicture: no flag picture '" + std::string(name) + "'; flags are Flag1/0 .. Flag" +
                               std::to_string(kDesignCount) + "/" + std::to_string(kFrames - 1));
            return std::nullopt;
        }
        return DrawFlag(number, frame);
    });
}

}  // namespace builtin
}  // namespace art
