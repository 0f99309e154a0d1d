// DuelSelectionArt.cpp: the duel selection's own pieces, in the kit's parchment and ink: the troop
// type icons ("SG/ArmsIcon", one frame per type in type order), the ground of a row in the two
// columns of generals (red for the computer's side, green for the player's) and the two frames of
// the blinking selection around a row.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {
namespace {

constexpr int kIcon = 32;
constexpr int kArmsTypes = 11;
constexpr int kRowW = 196, kRowH = 68;
constexpr int kBlinkW = kRowW + 10, kBlinkH = kRowH + 8;

// ---------------------------------------------------------------- troop type icons

// A blade or head along the line from a to b (the weapon's axis), in the icon's 32 px.
struct Axis {
    Point a, b;
    Point At(double t) const { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    Point Dir() const {
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        return {(b.x - a.x) / len, (b.y - a.y) / len};
    }
    Point Normal() const { const Point d = Dir(); return {-d.y, d.x}; }
};

Point Off(Point p, Point d, double k) { return {p.x + d.x * k, p.y + d.y * k}; }

void Shaft(cairo_t* cr, Point a, Point b, double width) {
    BrushStroke(cr, {a, {(a.x + b.x) / 2, (a.y + b.y) / 2}, b}, width + 1.2, palette::ink, 0.95, 0);
    BrushStroke(cr, {a, {(a.x + b.x) / 2, (a.y + b.y) / 2}, b}, width, palette::wood.Mix(palette::gold, 0.2), 1, 0);
}

void Tassel(cairo_t* cr, Point p, Point dir) {
    BrushStroke(cr, {p, Off(p, dir, 2.2), Off(Off(p, dir, 4.2), {dir.y, -dir.x}, 1.0)}, 2.6, palette::vermilion, 1, 0.6);
}

// 朴刀: a broad single-edged blade, its back straight and its edge bellied, on a short grip with a
// ring pommel.
void Broadsword(cairo_t* cr) {
    const Axis ax{{6, 28}, {27, 4}};
    const Point d = ax.Dir(), n = ax.Normal();
    const Point guard = ax.At(0.27);
    Shaft(cr, Off(ax.a, d, 2.5), guard, 2.2);
    cairo_new_path(cr);
    cairo_arc(cr, ax.a.x, ax.a.y, 2.0, 0, 2 * M_PI);
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    const Point b0 = Off(guard, d, 0.8), tip = ax.b;
    const Point backTip = Off(Off(tip, d, -1.0), n, -1.6), edgeTip = Off(Off(tip, d, -4.0), n, 4.0);
    const Point belly = Off(ax.At(0.68), n, 6.4);
    cairo_move_to(cr, Off(b0, n, -1.8).x, Off(b0, n, -1.8).y);
    cairo_line_to(cr, backTip.x, backTip.y);
    cairo_line_to(cr, Off(tip, n, 1.0).x, Off(tip, n, 1.0).y);
    cairo_curve_to(cr, edgeTip.x, edgeTip.y, belly.x, belly.y, Off(b0, n, 3.6).x, Off(b0, n, 3.6).y);
    cairo_close_path(cr);
    FillInked(cr, palette::steel, 1.0, 0.95);
    BrushStroke(cr, {Off(b0, n, -0.6), Off(ax.At(0.8), n, -0.6)}, 0.9, {1, 1, 1}, 0.7, 0);   // the light on the back
    BrushStroke(cr, {Off(guard, n, -3.6), Off(guard, n, 4.6)}, 2.4, palette::bronze, 1, 0);
    Tassel(cr, Off(ax.a, n, 1.8), {-d.x + n.x, -d.y + n.y});
}

// 长枪: a long shaft with a leaf-shaped head and a red tassel.
void Spear(cairo_t* cr) {
    const Axis ax{{4, 29}, {24, 8}};
    const Point d = ax.Dir(), n = ax.Normal();
    Shaft(cr, ax.a, ax.b, 1.6);
    const Point tip = Off(ax.b, d, 7.5), mid = Off(ax.b, d, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, ax.b.x, ax.b.y);
    cairo_curve_to(cr, Off(mid, n, 3).x, Off(mid, n, 3).y, Off(tip, n, 0.5).x, Off(tip, n, 0.5).y, tip.x, tip.y);
    cairo_curve_to(cr, Off(tip, n, -0.5).x, Off(tip, n, -0.5).y, Off(mid, n, -3).x, Off(mid, n, -3).y, ax.b.x, ax.b.y);
    FillInked(cr, palette::steel, 1.0, 0.95);
    const Point collar = Off(ax.b, d, -0.5);
    BrushStroke(cr, {Off(collar, n, 2.6), Off(Off(collar, d, -3.5), n, 3.6), Off(Off(collar, d, -6.0), n, 2.2)}, 2.6,
                palette::vermilion, 1, 0.5);
    BrushStroke(cr, {Off(collar, n, -2.4), Off(Off(collar, d, -3.5), n, -3.2), Off(Off(collar, d, -6.0), n, -1.6)}, 2.4,
                palette::vermilion, 1, 0.5);
}

// 大刀: the long-handled great blade: a broad, curved head far bigger than a spear's, a notch on its
// back, a gold collar and a tassel.
void GreatBlade(cairo_t* cr) {
    const Axis ax{{4, 31}, {15, 16}};
    const Point d = ax.Dir(), n = ax.Normal();
    Shaft(cr, ax.a, ax.b, 1.8);
    const Point base = ax.b;
    auto at = [&](double along, double across) { return Off(Off(base, d, along), n, across); };
    cairo_new_path(cr);
    // The back bends away from the edge toward a point swept forward: a crescent, not a leaf.
    const Point back0 = at(0, -1.4), notch = at(6, -3.6), point = at(16.5, 7.5);
    const Point belly = at(9, 10.5), edge0 = at(0.5, 4.0);
    cairo_move_to(cr, back0.x, back0.y);
    cairo_line_to(cr, at(5, -1.4).x, at(5, -1.4).y);
    cairo_line_to(cr, notch.x, notch.y);
    cairo_line_to(cr, at(7.2, -1.2).x, at(7.2, -1.2).y);
    cairo_curve_to(cr, at(12, 0.0).x, at(12, 0.0).y, at(15.5, 3.0).x, at(15.5, 3.0).y, point.x, point.y);
    cairo_curve_to(cr, at(13.5, 10.5).x, at(13.5, 10.5).y, belly.x, belly.y, at(4, 7.5).x, at(4, 7.5).y);
    cairo_line_to(cr, edge0.x, edge0.y);
    cairo_close_path(cr);
    FillInked(cr, palette::steel, 1.0, 0.95);
    BrushStroke(cr, {at(2, 1.0), at(9, 3.2), at(14.5, 5.5)}, 0.9, {1, 1, 1}, 0.6);   // the blade's sheen
    cairo_new_path(cr);
    cairo_arc(cr, base.x, base.y, 2.4, 0, 2 * M_PI);
    FillInked(cr, palette::gold, 0.7, 0.9);
    Tassel(cr, Off(base, d, -2.2), {-d.x + n.x * 0.4, -d.y + n.y * 0.4});
    BrushStroke(cr, {ax.At(0.06), ax.At(0.0)}, 2.6, palette::bronze, 1, 0);   // the butt spike
}

// 弓箭: a recurved bow drawn with an arrow on the string.
void Bow(cairo_t* cr) {
    const Point top{21, 4}, bottom{21, 28};
    std::vector<Point> limb = {{top.x + 2, top.y}, {top.x - 1, top.y + 2}, {10, 12}, {9, 16}, {10, 20}, {bottom.x - 1, bottom.y - 2},
                               {bottom.x + 2, bottom.y}};
    BrushStroke(cr, limb, 4.4, palette::ink, 1, 0.4);
    BrushStroke(cr, limb, 2.8, palette::lacquer.Mix(palette::wood, 0.4), 1, 0.4);
    cairo_new_path(cr);   // the string, pulled back
    cairo_move_to(cr, top.x + 1, top.y + 1);
    cairo_line_to(cr, 25, 16);
    cairo_line_to(cr, bottom.x + 1, bottom.y - 1);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    BrushStroke(cr, {{27, 16}, {15, 16}, {3, 16}}, 1.3, palette::wood, 1, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 1.0, 16);
    cairo_line_to(cr, 4.5, 13.8);
    cairo_line_to(cr, 4.5, 18.2);
    cairo_close_path(cr);
    FillInked(cr, palette::steel, 0.7, 0.95);
    for (double s : {-1.0, 1.0}) BrushStroke(cr, {{29, 16}, {26.5, 16 + s * 2.6}}, 1.6, palette::paper, 1, 0);   // fletching
    BrushStroke(cr, {{29.5, 16}, {25, 16}}, 0.6, palette::ink, 0.7, 0);
}

// 鍊锤: a spiked iron ball on a chain from a short grip.
void ChainFlail(cairo_t* cr) {
    Shaft(cr, {5, 28}, {11, 19}, 2.4);
    BrushStroke(cr, {{4, 29.5}, {6, 27}}, 3.2, palette::bronze, 1, 0);
    const Point links[] = {{12, 17.5}, {14, 15}, {16.5, 13.5}, {18.5, 12.5}};
    for (const Point& p : links) {
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, 1.1, 0, 2 * M_PI);
        SetColor(cr, palette::iron.Scale(0.8));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    const Point c{23, 10};
    for (int i = 0; i < 8; ++i) {   // the spikes
        const double a = i * M_PI / 4 + 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x + std::cos(a) * 8.2, c.y + std::sin(a) * 8.2);
        cairo_line_to(cr, c.x + std::cos(a + 0.35) * 5, c.y + std::sin(a + 0.35) * 5);
        cairo_line_to(cr, c.x + std::cos(a - 0.35) * 5, c.y + std::sin(a - 0.35) * 5);
        cairo_close_path(cr);
        FillInked(cr, palette::steel, 0.6, 0.9);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, 5.4, 0, 2 * M_PI);
    FillInked(cr, palette::iron, 1.0, 0.95);
    Wash(cr, c.x - 1.8, c.y - 1.8, 1.8, 1.5, {1, 1, 1}, 0.6);
}

// 飞刀: three slim throwing knives fanned out, each with a red ribbon.
void FlyingKnives(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 4 - 0.5 + i * 0.5;
        const Point d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        const Point base = {14 + i * 1.5, 22 - i * 0.5};
        const Point tip = Off(base, d, 12), grip = Off(base, d, -4.5);
        cairo_new_path(cr);
        cairo_move_to(cr, Off(base, n, -1.6).x, Off(base, n, -1.6).y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, Off(base, n, 1.6).x, Off(base, n, 1.6).y);
        cairo_close_path(cr);
        FillInked(cr, palette::steel, 0.8, 0.95);
        BrushStroke(cr, {base, grip}, 1.8, palette::ink, 1, 0);
        cairo_new_path(cr);
        cairo_arc(cr, Off(grip, d, -0.8).x, Off(grip, d, -0.8).y, 1.1, 0, 2 * M_PI);
        SetColor(cr, palette::ink);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        const Point r0 = Off(grip, d, -1.8);
        BrushStroke(cr, {r0, Off(Off(r0, d, -3), n, 1.5), Off(Off(r0, d, -6), n, -0.5)}, 1.8, palette::vermilion, 1, 0.5);
    }
}

// 武斗: a clenched fist, knuckles forward, a cloth wrap on the wrist, and strokes of its blow.
void Fist(cairo_t* cr) {
    for (int i = 0; i < 3; ++i)
        BrushStroke(cr, {{2.5, 11.0 + i * 4.5}, {7.5, 11.0 + i * 4.5}}, 1.4, palette::ink, 0.6, 1.0);
    cairo_new_path(cr);   // the back of the hand and the fingers curled under
    cairo_move_to(cr, 11, 9);
    cairo_curve_to(cr, 16, 6.5, 24, 7, 27, 10);
    cairo_curve_to(cr, 29, 13, 29, 19, 27, 22);
    cairo_curve_to(cr, 24, 24.5, 16, 24.5, 12, 23);
    cairo_curve_to(cr, 9.5, 19, 9.5, 13, 11, 9);
    FillInked(cr, {0.90, 0.72, 0.55}, 1.2, 0.95);
    for (int i = 1; i < 4; ++i) {   // finger joints
        const double y = 10 + i * 3.4;
        BrushStroke(cr, {{19.5, y}, {24.5, y + 0.3}, {27.5, y + 0.5}}, 0.9, palette::ink, 0.8, 0.5);
    }
    cairo_new_path(cr);   // the thumb across the front
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, 17, 17.5, 22, 18.5, 24.5, 20.5);
    SetColor(cr, palette::ink, 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 7.5, 10, 4.2, 13);   // the wrist wrap
    FillInked(cr, palette::paper, 0.9, 0.9);
    for (int i = 0; i < 3; ++i) BrushStroke(cr, {{7.7, 12.5 + i * 4}, {11.5, 11.5 + i * 4}}, 0.7, palette::ink, 0.6, 0);
}

// 蛮族: a southern tribesman's horned mask, its face painted with red bars.
void BarbarianMask(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {   // horns sweeping up
        BrushStroke(cr, {{16 + s * 6, 11}, {16 + s * 11, 7}, {16 + s * 12, 1.5}}, 4.2, palette::ink, 1, 0.7);
        BrushStroke(cr, {{16 + s * 6, 11}, {16 + s * 11, 7}, {16 + s * 12, 1.5}}, 2.8, palette::paper.Mix(palette::bronze, 0.3), 1, 0.7);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 6.5);
    cairo_curve_to(cr, 23, 6.5, 25, 12, 24.5, 18);
    cairo_curve_to(cr, 24, 25, 19, 29.5, 16, 29.5);
    cairo_curve_to(cr, 13, 29.5, 8, 25, 7.5, 18);
    cairo_curve_to(cr, 7, 12, 9, 6.5, 16, 6.5);
    FillInked(cr, palette::wood.Mix(palette::bronze, 0.4), 1.2, 0.95);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);   // slanted eyes, fierce
        cairo_move_to(cr, 16 + s * 1.6, 15.5);
        cairo_line_to(cr, 16 + s * 6, 13.2);
        cairo_line_to(cr, 16 + s * 5, 16.6);
        cairo_close_path(cr);
        FillInked(cr, palette::paper, 0.8, 1.0);
        BrushStroke(cr, {{16 + s * 2.2, 19.5}, {16 + s * 6.2, 19}}, 1.6, palette::vermilion, 1, 0);   // war paint
    }
    BrushStroke(cr, {{16, 8}, {16, 13}}, 1.8, palette::vermilion, 1, 0);
    cairo_new_path(cr);   // a bared mouth
    cairo_rectangle(cr, 12.5, 23, 7, 2.6);
    FillInked(cr, palette::paper, 0.8, 0.95);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 12.5 + i * 1.75, 23);
        cairo_line_to(cr, 12.5 + i * 1.75, 25.6);
    }
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

// 铁鎚: a heavy iron hammer, its square head banded, on a stout handle.
void IronHammer(cairo_t* cr) {
    Shaft(cr, {6, 29}, {19, 12}, 2.6);
    cairo_save(cr);
    cairo_translate(cr, 21, 9.5);
    cairo_rotate(cr, 0.92);
    cairo_rectangle(cr, -8, -5, 16, 10);
    FillInked(cr, palette::iron, 1.2, 0.95);
    cairo_rectangle(cr, -8, -5, 3, 10);
    cairo_rectangle(cr, 5, -5, 3, 10);
    FillInked(cr, palette::iron.Scale(0.7), 0.8, 0.9);
    Wash(cr, -1, -2.5, 3.5, 1.5, {1, 1, 1}, 0.45);
    cairo_restore(cr);
    BrushStroke(cr, {{5, 30}, {7.5, 27}}, 3.4, palette::bronze, 1, 0);
}

// 藤甲: a round shield of woven rattan, in straw yellow, with its weave.
void RattanShield(cairo_t* cr) {
    const Point c{16, 16};
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, 12.5, 0, 2 * M_PI);
    FillInked(cr, palette::gold.Mix(palette::wood, 0.35), 1.4, 0.95);
    cairo_save(cr);
    cairo_arc(cr, c.x, c.y, 12, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 1; i < 6; ++i) {   // rings of coiled cane
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, i * 2.2, 0, 2 * M_PI);
        SetColor(cr, palette::wood, 0.75);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {   // the binding running out from the boss
        const double a = i * M_PI / 6;
        cairo_move_to(cr, c.x + std::cos(a) * 3, c.y + std::sin(a) * 3);
        cairo_line_to(cr, c.x + std::cos(a + 0.3) * 12, c.y + std::sin(a + 0.3) * 12);
    }
    SetColor(cr, palette::wood.Scale(0.8), 0.6);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, 3.2, 0, 2 * M_PI);
    FillInked(cr, palette::wood.Scale(0.7), 0.8, 0.95);
    Wash(cr, c.x - 4, c.y - 5, 5, 3.5, {1, 1, 0.9}, 0.3);
}

// 黄巾: the yellow kerchief tied round the head, its knot and two tails flying.
void YellowTurban(cairo_t* cr) {
    const Rgb yellow{0.93, 0.78, 0.16};
    cairo_new_path(cr);   // the band seen as a ring in perspective
    cairo_save(cr);
    cairo_translate(cr, 14, 15);
    cairo_scale(cr, 11, 6.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, palette::ink, 0.95);
    cairo_set_line_width(cr, 6.4);
    cairo_stroke_preserve(cr);
    SetColor(cr, yellow);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke(cr);
    cairo_new_path(cr);   // folds of the cloth
    cairo_save(cr);
    cairo_translate(cr, 14, 15);
    cairo_scale(cr, 11, 6.5);
    cairo_arc(cr, 0, 0, 1, 0.2, M_PI - 0.2);
    cairo_restore(cr);
    SetColor(cr, yellow.Scale(0.7));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The knot at the back, and its tails.
    for (int k = 0; k < 2; ++k) {
        const double dy = k == 0 ? -1 : 1;
        BrushStroke(cr, {{24, 15}, {27, 15 + dy * 4}, {30, 16 + dy * 8}}, 4.6, palette::ink, 1, 0.5);
        BrushStroke(cr, {{24, 15}, {27, 15 + dy * 4}, {30, 16 + dy * 8}}, 3.2, yellow, 1, 0.5);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 24.5, 15, 2.6, 0, 2 * M_PI);
    FillInked(cr, yellow.Scale(0.85), 1.0, 0.95);
}

Image ArmsIcon(int type) {
    Canvas canvas(kIcon, kIcon);
    cairo_t* cr = canvas.Cr();
    // A parchment roundel in an ink ring, then the type's emblem over it.
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(12, 11, 2, 16, 16, 16);
    cairo_pattern_add_color_stop_rgb(g, 0, palette::paper.Mix({1, 1, 1}, 0.3).r, palette::paper.Mix({1, 1, 1}, 0.3).g,
                                     palette::paper.Mix({1, 1, 1}, 0.3).b);
    cairo_pattern_add_color_stop_rgb(g, 1, palette::paperDark.r, palette::paperDark.g, palette::paperDark.b);
    FillInked(cr, g, 1.4, 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
    SetColor(cr, palette::lacquer, 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    switch (type) {
        case 0: Broadsword(cr); break;
        case 1: Spear(cr); break;
        case 2: GreatBlade(cr); break;
        case 3: Bow(cr); break;
        case 4: ChainFlail(cr); break;
        case 5: FlyingKnives(cr); break;
        case 6: Fist(cr); break;
        case 7: BarbarianMask(cr); break;
        case 8: IronHammer(cr); break;
        case 9: RattanShield(cr); break;
        default: YellowTurban(cr); break;
    }
    return canvas.Finish();
}

// ---------------------------------------------------------------- rows and the selection

// The ground of one general's row: a parchment strip in an ink frame, a sunken well at the left
// for the portrait, and the side's colour along the outer edge (red left, green right).
Image RowGround(Rgb side, bool sideOnLeft, std::uint64_t seed) {
    Canvas canvas(kRowW, kRowH);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    RoundedRect(cr, 1.5, 2, kRowW - 2, kRowH - 2.5, 6);
    SetColor(cr, palette::ink, 0.35);
    cairo_fill(cr);
    ParchmentBox(cr, 0.5, 0.5, kRowW - 2.5, kRowH - 2.5, 6, rng, 1.6, 0.9, {side, sideOnLeft ? -1 : 1, 9});
    // The portrait's well: 52 x 62, its top left at (12, 3).
    cairo_rectangle(cr, 12.5, 3.5, 52, 60);
    SetColor(cr, palette::inkWash, 0.35);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::ink, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Faint ruled lines where the name and figures sit, and the icon's roundel on the right.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 72, 3 + i * 15.5);
        cairo_line_to(cr, kRowW - 48, 3 + i * 15.5);
    }
    SetColor(cr, palette::bronze, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    canvas.Grain(rng.Next(), 0.06);
    return canvas.Finish();
}

// The selection round a row: a double brush frame in vermilion and gold with a glow. The two
// frames swap every 0.05 s: the second lights the gold and dims the red, so the frame shimmers.
Image BlinkFrame(int frame) {
    Canvas canvas(kBlinkW, kBlinkH);
    cairo_t* cr = canvas.Cr();
    const bool bright = frame == 0;
    const Rgb outer = bright ? palette::vermilion : palette::vermilion.Mix(palette::gold, 0.5);
    const Rgb inner = bright ? palette::gold : palette::gold.Mix({1, 1, 0.9}, 0.6);
    RoundedRect(cr, 1.5, 1.5, kBlinkW - 3, kBlinkH - 3, 8);
    SetColor(cr, outer.Mix({1, 1, 1}, 0.2), bright ? 0.35 : 0.55);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    RoundedRect(cr, 2.5, 2.5, kBlinkW - 5, kBlinkH - 5, 7);
    SetColor(cr, outer);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    RoundedRect(cr, 5, 5, kBlinkW - 10, kBlinkH - 10, 5);
    SetColor(cr, inner, bright ? 0.85 : 1.0);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Corner flourishes.
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? kBlinkW - 3 : 3, y = i / 2 ? kBlinkH - 3 : 3, sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
        BrushStroke(cr, {{x, y + sy * 12}, {x, y}, {x + sx * 16, y}}, 3.2, bright ? inner : outer, 1, 0.4);
    }
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterDuelSelection() {
    AddPicture("SG/ArmsIcon/", true, [](std::string_view n) { return ClipFrame(n, "SG/ArmsIcon", kArmsTypes, ArmsIcon); });
    AddPicture("SG/Blink/", true, [](std::string_view n) { return ClipFrame(n, "SG/Blink", 2, BlinkFrame); });
    AddPicture("SG/RowBGRed", false, [](std::string_view n) -> std::optional<Image> {
        return RowGround(palette::vermilion, true, Seed(n));
    });
    AddPicture("SG/RowBGGreen", false, [](std::string_view n) -> std::optional<Image> {
        return RowGround(palette::jade, false, Seed(n));
    });
}

}  // namespace builtin
}  // namespace art
