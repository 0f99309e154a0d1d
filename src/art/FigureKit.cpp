// FigureKit.cpp: limbs, dress, weapons and horses of the battlefield figures.
#include "art/FigureKit.h"

#include <algorithm>
#include <cmath>

namespace art::fig {

namespace {

// Draws the figures with cairo in a frame where x runs forward, y runs up and the ground lies at y
// = 0. EnterStage sets up that frame and has to come first, because the shading, the shadows and
// the ground clip all count on it. For a man, Solve turns a pose into joint positions, and DrawMan
// hands these to the limb, torso, head and weapon routines. For a horse, DrawHorse places points
// through the pitch, bob and neck angle of its pose. There is no depth sorting: whatever is
// painted later covers what came before, so the order of calls is the layering. The helpers share
// the current path, source colour and line width of one cairo context.
constexpr double kThigh = 7.4, kShin = 7.4;
// The bones differ in length, so a hand can be at most 10.6 from its shoulder and no nearer than
// 0.2. Joint keeps just inside both limits.
constexpr double kUpperArm = 5.4, kForearm = 5.2;
constexpr double kTorso = 9.4, kHeadR = 3.6;
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kWood{0.42, 0.27, 0.15};
constexpr Rgb kDarkWood{0.28, 0.18, 0.11};
constexpr Rgb kSteel{0.80, 0.82, 0.86};
constexpr Rgb kIron{0.42, 0.44, 0.48};
constexpr Rgb kBrass{0.80, 0.62, 0.26};

// Comes last for a shape, because cairo_stroke uses up the current path. That is why the fills
// before it use the preserving call, and why the next piece can start on an empty path.
void Stroke(const Stage& st, double alpha = 0.95) {
    SetColor(st.cr, palette::ink, alpha);
    cairo_set_line_width(st.cr, st.Ink());
    cairo_stroke(st.cr);
}

// Reads pts[0] straight away, so the list must hold at least one point; Shape turns away lists
// shorter than three. It does not clear the current path, so an outline left over there would be
// filled together with this one.
void PolyPath(cairo_t* cr, const std::vector<Point>& pts) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Lit from above: a little paler at the top of the box, darker at its foot.
void FillShaded(cairo_t* cr, Rgb c, double shade, double top, double bottom) {
    // The gradient lives in the frame current at the time of the fill. For limbs and torso that
    // keeps the light overhead; inside a weapon's turned frame the same code lights the +y side of
    // the piece.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    // One number drives both ends. With shade 0.3 the top is mixed with white by 0.18 and the foot
    // is scaled to 0.7; with shade 0.2 the figures are 0.12 and 0.8.
    const Rgb lit = c.Mix(kWhite, 0.18 * shade / 0.3), dark = c.Scale(1 - shade);
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    // Preserve keeps the path alive so that the caller can ink the same outline with Stroke.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so dropping ours
    // here leaks nothing and leaves the source usable.
    cairo_pattern_destroy(g);
}

// A piece drawn in a frame turned to `angle` at `origin`: x along the piece.
struct Local {
    cairo_t* cr;
    // Translate comes before rotate so that the piece turns about `origin`; the other way round,
    // the offset itself would be turned. The object must be a named local: a temporary would
    // restore the frame at the end of its own statement.
    Local(cairo_t* c, Point origin, double angle) : cr(c) {
        cairo_save(cr);
        cairo_translate(cr, origin.x, origin.y);
        cairo_rotate(cr, angle);
    }
    // Undoes the matrix along with any source, line width or clip set inside the scope. The
    // current path is not part of what cairo saves, so pieces must finish their paths before the
    // scope ends.
    ~Local() { cairo_restore(cr); }
};

// A metal piece in a weapon's frame: light along its back (+y), dark at the edge.
void Metal(const Stage& st, const std::vector<Point>& pts, Rgb c, bool smooth = false) {
    // Neither branch clears the path first. This relies on the previous piece having ended in a
    // stroke or fill that emptied it.
    if (smooth) SmoothPath(st.cr, pts, true);
    else PolyPath(st.cr, pts);
    // The start values lie far outside any drawing coordinate, so the first point replaces both.
    double lo = 1e9, hi = -1e9;
    for (const auto& p : pts) { lo = std::min(lo, p.y); hi = std::max(hi, p.y); }
    // Runs from the highest y to the lowest, so the first stop is the pale back. The Broadsword
    // blade spans 1.4 down to -2.5: pale at 1.4, plain steel at -0.55, dark at -2.5. As y belongs
    // to the weapon's frame, the bright side stays on the back of the blade however it is swung.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, hi, 0, lo);
    const Rgb a = c.Mix(kWhite, 0.55), b = c.Scale(0.62);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(st.cr, g);
    cairo_fill_preserve(st.cr);
    cairo_pattern_destroy(g);
    Stroke(st, 0.9);
}

// Centred on the axis, so a shaft of width 1.2 has its edges at 0.6 and -0.6. Heads and fittings
// are placed against those edges.
void Shaft(const Stage& st, double x0, double x1, double w, Rgb c) {
    cairo_rectangle(st.cr, x0, -w / 2, x1 - x0, w);
    FillShaded(st.cr, c, 0.3, w / 2, -w / 2);
    Stroke(st, 0.9);
}

// Here x is the middle of the band, not its start: at 12.8 with length 0.9 it covers 12.35 to
// 13.25. The width w lies across the shaft and is normally larger than the shaft's, so that the
// band stands proud.
void Band(const Stage& st, double x, double w, double len, Rgb c) {
    cairo_rectangle(st.cr, x - len / 2, -w / 2, len, w);
    SetColor(st.cr, c);
    cairo_fill_preserve(st.cr);
    Stroke(st, 0.8);
}

}  // namespace

// Tests for Red only; any other value gets the green set.
Livery LiveryOf(Army army) {
    if (army == Army::Red) return {{0.76, 0.16, 0.11}, {0.45, 0.08, 0.06}, {0.96, 0.30, 0.18}};
    return {{0.16, 0.52, 0.26}, {0.07, 0.30, 0.14}, {0.36, 0.80, 0.38}};
}

// Changes the matrix without saving it, so a caller that needs the old frame must save before and
// restore after. With width 200, ground 180 and scale 2, the point (10, 5) lands at (120, 170)
// facing right and at (80, 170) facing left.
void EnterStage(const Stage& st, int width, double ground, bool facesRight) {
    cairo_translate(st.cr, width / 2.0, ground);
    // A negative x scale mirrors the whole figure, which is why all the drawing below is written
    // facing right only. It must follow the translate, or the offset to the middle of the picture
    // would be scaled and flipped as well.
    cairo_scale(st.cr, facesRight ? st.scale : -st.scale, -st.scale);   // +y up
}

Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point Mul(Point a, double k) { return {a.x * k, a.y * k}; }
// Positive angles turn from +x towards +y, so {1, 0} turned by a quarter becomes {0, 1}. For a
// figure facing +x, a positive turn therefore tips it over backwards.
Point Turn(Point p, double a) { return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)}; }
// The length may be negative, which steps back against the angle; DrawWeapon finds the butt from
// the hand that way.
Point Along(Point from, double angle, double length) {
    return {from.x + std::cos(angle) * length, from.y + std::sin(angle) * length};
}

// Places the middle joint of a two-bone limb from a towards b by the law of cosines, with `bend`
// (1 or -1) choosing the side it folds to. With bones of 7.4 and a target 12 straight below, the
// angle at a is acos(144 / 177.6), about 35.8 degrees; bend 1 puts the knee at (4.33, -6.0) from
// the hip, that is, in front.
Point Joint(Point a, Point b, double l1, double l2, double bend, Point* end) {
    const Point d = Sub(b, a);
    const double dist = std::hypot(d.x, d.y);
    // A target out of range is pulled in along the same direction: a hand asked for at 12 with
    // bones 5.4 and 5.2 stops at 10.599. The margin also keeps the divisor below above zero when
    // the bones are equal and the target sits on a. Both bones must be longer than 0.001, or the
    // limits of the clamp would cross.
    const double reach = std::clamp(dist, std::fabs(l1 - l2) + 1e-3, l1 + l2 - 1e-3);
    // With a and b in the same place there is no direction to follow, so the limb points straight
    // down.
    const double base = dist > 1e-9 ? std::atan2(d.y, d.x) : -M_PI / 2;
    const double cosA = (l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach);
    // The second clamp catches rounding that would carry the cosine just past 1 and make acos
    // return NaN.
    const double turn = bend * std::acos(std::clamp(cosA, -1.0, 1.0));
    // Reports where the limb really ends, which is not b when the reach was clamped. Hands, feet
    // and hooves are drawn at this point so that they stay attached to the bones. A null `end` is
    // allowed.
    if (end) *end = Along(a, base, reach);
    return Along(a, base + turn, l1);
}

// A tapered capsule, w0 wide at a and w1 wide at b. If the two points coincide, atan2(0, 0) gives
// 0 and a round blob results.
void Limb(const Stage& st, Point a, Point b, double w0, double w1, Rgb c) {
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    cairo_t* cr = st.cr;
    cairo_new_path(cr);
    // Both half circles run with rising angle, the first round b and the second round a. cairo_arc
    // joins each arc to the current point by a straight line, and those lines form the two long
    // sides.
    cairo_arc(cr, b.x, b.y, w1 / 2, ang - M_PI / 2, ang + M_PI / 2);
    cairo_arc(cr, a.x, a.y, w0 / 2, ang + M_PI / 2, ang + 3 * M_PI / 2);
    cairo_close_path(cr);
    FillShaded(cr, c, 0.22, std::max(a.y, b.y) + w0 / 2, std::min(a.y, b.y) - w0 / 2);
    Stroke(st);
}

// Draws nothing for fewer than three points, which also keeps PolyPath from reading an empty list.
// The shading spans the highest to the lowest point given, so a smoothed curve that bulges past
// them simply takes the end colours.
void Shape(const Stage& st, const std::vector<Point>& pts, Rgb c, bool smooth, double shade) {
    if (pts.size() < 3) return;
    double lo = 1e9, hi = -1e9;
    for (const auto& p : pts) { lo = std::min(lo, p.y); hi = std::max(hi, p.y); }
    cairo_new_path(st.cr);
    if (smooth) SmoothPath(st.cr, pts, true);
    else PolyPath(st.cr, pts);
    FillShaded(st.cr, c, shade, hi, lo);
    Stroke(st);
}

void Disc(const Stage& st, Point c, double r, Rgb colour) {
    // Needed before an arc: with a current point left over, cairo_arc would first draw a line from
    // there to the start of the circle.
    cairo_new_path(st.cr);
    cairo_arc(st.cr, c.x, c.y, r, 0, 2 * M_PI);
    FillShaded(st.cr, colour, 0.3, c.y + r, c.y - r);
    Stroke(st);
}

// A plain coloured stroke without an ink outline. The width is in figure units, so it grows and
// shrinks with the stage scale.
void Line(const Stage& st, Point a, Point b, double width, Rgb c, double alpha) {
    cairo_new_path(st.cr);
    cairo_move_to(st.cr, a.x, a.y);
    cairo_line_to(st.cr, b.x, b.y);
    SetColor(st.cr, c, alpha);
    cairo_set_line_width(st.cr, width);
    cairo_stroke(st.cr);
}

// Centred on the ground line and flattened: the horse's rx of 15 gives 3.3 for the other radius.
void GroundShadow(const Stage& st, double x, double rx, double alpha) {
    Wash(st.cr, x, 0, rx, rx * 0.22, palette::ink, alpha);
}

// The clip spans x from -100 to 100 and starts 0.2 below the ground, leaving a little room for ink
// on the line itself. A cairo clip can only shrink until a restore, so call this after EnterStage
// and inside the caller's own save and restore.
void KeepAboveGround(const Stage& st) {
    cairo_rectangle(st.cr, -100, -0.2, 200, 150);
    cairo_clip(st.cr);
}

// Builds a crescent from an outer arc of fixed radius and an inner one that dips in by a varying
// width. DrawMan passes a width of 0.3 r, so the inner edge stays at 0.7 r or more.
void SwingArc(const Stage& st, Point c, double r, double a0, double a1, double width, double alpha) {
    const int n = 16;
    std::vector<Point> outer, inner;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, a = a0 + (a1 - a0) * t;
        // The sine makes both ends run out to a point and the last factor puts the weight towards
        // a1, where the swing finishes. At a quarter of the way the thickness is about 0.40 of
        // `width`, at half 0.675, at three quarters about 0.66.
        const double w = width * std::pow(std::sin(M_PI * t), 0.7) * (0.35 + 0.65 * t);
        outer.push_back(Along(c, a, r));
        inner.push_back(Along(c, a, r - w));
    }
    cairo_new_path(st.cr);
    cairo_move_to(st.cr, outer[0].x, outer[0].y);
    for (const auto& p : outer) cairo_line_to(st.cr, p.x, p.y);
    // Walks the inner edge backwards so that the outline goes round once; in forward order the two
    // edges would cross. The index must be signed, since the loop ends by going below zero.
    for (int i = n; i >= 0; --i) cairo_line_to(st.cr, inner[i].x, inner[i].y);
    cairo_close_path(st.cr);
    SetColor(st.cr, {0.98, 0.97, 0.90}, alpha);
    cairo_fill_preserve(st.cr);
    SetColor(st.cr, {0.70, 0.80, 0.95}, alpha * 0.6);
    cairo_set_line_width(st.cr, st.Ink() * 0.6);
    cairo_stroke(st.cr);
}

// Three parallel lines that start behind `at` and run away from the direction of motion.
void Streaks(const Stage& st, Point at, double angle, double length, double alpha) {
    const Point back = {-std::cos(angle), -std::sin(angle)};
    const Point side = {-back.y, back.x};
    for (int i = -1; i <= 1; ++i) {
        // The middle line starts 1.5 behind the point, the outer two 2.5 behind and 1.3 to either
        // side. With length 5 the middle one is 5 long and the others 3.5, which gives an arrow
        // shape.
        const Point a = Add(Add(at, Mul(back, 1.5 + std::abs(i))), Mul(side, i * 1.3));
        Line(st, a, Add(a, Mul(back, length * (i == 0 ? 1.0 : 0.7))), 0.6, {0.98, 0.97, 0.9}, alpha);
    }
}

// Tassel threads hanging from a point on a shaft, blown back from the way it points.
void Tassel(const Stage& st, Point at, double angle, Rgb c) {
    // Only this part follows the shaft. The drops of 1.4 and 3.0 below are added in the caller's
    // frame, so the caller must be in the upright figure frame for the threads to hang down.
    const Point back = {-std::cos(angle), -std::sin(angle)};
    for (int i = 0; i < 3; ++i) {
        const double spread = (i - 1) * 0.6;
        const Point mid = Add(at, Add(Mul(back, 1.2), Point{spread * 0.5, -1.4}));
        const Point end = Add(at, Add(Mul(back, 2.4 + i * 0.4), Point{spread, -3.0}));
        BrushStroke(st.cr, {at, mid, end}, 1.1, c.Scale(0.9 + 0.06 * i), 1.0, 0.5);
    }
    // Painted last, so that the knot covers the place where the three threads begin.
    Disc(st, at, 0.55, kBrass);
}


// ---- weapons ----

WeaponLook LookOf(Weapon w) {
    // Each row gives the length from butt to tip, the distance from the butt to the near hand, and
    // how far beyond the near hand the far hand holds. The Spear's 28, 9, 6 puts the butt 9 behind
    // the fist, the tip 19 in front and the far hand 6 in front. A last value of 0 means that
    // Solve never moves the far hand onto the weapon.
    switch (w) {
        case Weapon::None: return {0, 0, 0};
        case Weapon::Broadsword: return {22, 5, 5};
        case Weapon::Spear: return {28, 9, 6};
        case Weapon::GreatBlade: return {25, 8, 6};
        case Weapon::Bow: return {17, 8.5, 0};
        // The ball drawn for it is centred at 9.4, so a length of 10 puts WeaponTip inside the
        // ball.
        case Weapon::Flail: return {10, 0, 0};
        case Weapon::Knife: return {6.5, 1.0, 0};
        case Weapon::Club: return {13, 2, 0};
        case Weapon::Hammer: return {21, 6, 6};
        case Weapon::Machete: return {11, 1.5, 0};
        case Weapon::Cudgel: return {23, 8, 7};
        case Weapon::Glaive: return {36, 12, 8};
        case Weapon::Halberd: return {36, 12, 8};
        case Weapon::SerpentSpear: return {37, 12, 8};
        case Weapon::LongSpear: return {38, 12, 8};
        case Weapon::Sword: return {14, 1.8, 0};
        case Weapon::Sabre: return {14, 1.8, 0};
        case Weapon::Poleaxe: return {32, 11, 7};
        case Weapon::Mace: return {14, 2, 0};
        case Weapon::Axe: return {14, 2, 0};
        case Weapon::Trident: return {35, 12, 8};
        case Weapon::IronWhip: return {14, 1.8, 0};
        case Weapon::MelonHammer: return {30, 10, 7};
        case Weapon::HookBlade: return {34, 12, 8};
        case Weapon::StarSword: return {15, 1.8, 0};
        case Weapon::TwinSpear: return {36, 15, 7};
        case Weapon::IronStaff: return {34, 12, 9};
        case Weapon::BrowBlade: return {34, 12, 8};
    }
    // Reached only by a value outside the list. With no default in the switch, compilers that
    // check enum switches can point out a newly added weapon that has no row.
    return {0, 0, 0};
}

// For the LongSpear that is 38 - 12 = 26 in front of the hand. Weapon::None has zero length and
// grip, so the tip is the hand itself.
Point WeaponTip(Weapon w, Point hand, double angle) {
    const WeaponLook look = LookOf(w);
    return Along(hand, angle, look.length - look.grip);
}

namespace {

// A leaf that is widest at 45 percent of its length. Its base is 0.35 of the half width w, narrow
// enough to look socketed into the shaft.
void SpearHead(const Stage& st, double x, double len, double w) {
    Metal(st, {{x, w * 0.35}, {x + len * 0.45, w}, {x + len, 0}, {x + len * 0.45, -w}, {x, -w * 0.35}}, kSteel, true);
}

void WavyBlade(const Stage& st, double x, double len) {
    std::vector<Point> top, bottom;
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
        // Both edges get the same wave, so the blade snakes without changing thickness, while the
        // half width falls evenly from 1.12 to 0.12. One and a half waves fit the length, and the
        // sine is zero at both ends, so root and point lie on the shaft's axis.
        const double t = double(i) / n, w = 1.0 * (1 - t) + 0.12, wave = std::sin(t * 3 * M_PI) * 0.9;
        top.push_back({x + t * len, wave + w});
        bottom.push_back({x + t * len, wave - w});
    }
    std::vector<Point> shape = top;
    // Goes back along the lower edge from the tip to close the outline.
    for (int i = n; i >= 0; --i) shape.push_back(bottom[i]);
    Metal(st, shape, kSteel);
}

// `side` is 1 or -1 and mirrors the blade across the shaft. At size 2.4 the outer edge swells to
// 3.48 from the axis, while the horns come in to 0.6, the edge of a shaft 1.2 thick.
void Crescent(const Stage& st, double x, double side, double size) {
    const double s = side * size;
    Metal(st, {{x - size * 0.8, side * 0.6}, {x - size * 0.7, s * 1.0}, {x, s * 1.45}, {x + size * 0.7, s * 1.0},
               {x + size * 0.8, side * 0.6}, {x + size * 0.3, s * 0.75}, {x, s * 0.9}, {x - size * 0.3, s * 0.75}},
          kSteel, true);
}

// The spikes are painted first with their bases at 0.9 r, inside the ball, and the ball then hides
// those bases. Their tips stand at 1.55 r, so a ball of radius 2 reaches 3.1.
void SpikedBall(const Stage& st, Point c, double r, Rgb metal) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2;
        Metal(st, {Along(c, a + 0.35, r * 0.9), Along(c, a, r * 1.55), Along(c, a - 0.35, r * 0.9)}, metal);
    }
    cairo_new_path(st.cr);
    cairo_arc(st.cr, c.x, c.y, r, 0, 2 * M_PI);
    FillShaded(st.cr, metal, 0.45, c.y + r, c.y - r);
    Stroke(st);
}

void SwordBlade(const Stage& st, double from, double to, double w, bool stars) {
    // The taper to the point begins 1.6 before `to`, so the blade must be longer than that or the
    // outline folds over itself.
    Metal(st, {{from, w}, {to - 1.6, w * 0.9}, {to, 0}, {to - 1.6, -w * 0.9}, {from, -w}}, kSteel);
    if (stars)
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(st.cr);
            // Taking 3 off the length keeps the dots clear of the point. For a blade from 3.6 to
            // 15.2 they sit 1.72 apart, from 4.9 to 11.78.
            cairo_arc(st.cr, from + 1.3 + i * (to - from - 3) / 5, 0, 0.3, 0, 2 * M_PI);
            SetColor(st.cr, palette::gold);
            cairo_fill(st.cr);
        }
}

// The grip goes down first, so that the guard and the pommel cover its two ends.
void Hilt(const Stage& st, double guardAt, Rgb wrap, Rgb guard) {
    Shaft(st, 0, guardAt, 1.1, wrap);
    Band(st, guardAt, 2.8, 0.8, guard);
    Disc(st, {-0.2, 0}, 0.65, guard);
}

}  // namespace

// Each weapon is laid out along x with its butt at 0, and `hand` marks the place `grip` further
// along. The coordinates in a case must therefore agree with the row in LookOf, or the fist will
// not sit on the handle and the tip effects will miss the blade.
void DrawWeapon(const Stage& st, Weapon w, Point hand, double angle, Army army) {
    const WeaponLook look = LookOf(w);
    const Point butt = Along(hand, angle, -look.grip);
    const Livery liv = LiveryOf(army);
    // A case only notes where its tassel goes. The drawing waits until the turned frame has been
    // left.
    Point tasselAt{};
    bool tassel = false;
    {
        Local frame(st.cr, butt, angle);
        switch (w) {
            // A bow is not drawn along the weapon angle; DrawMan draws it from both hands through
            // DrawBow.
            case Weapon::None: case Weapon::Bow: break;
            case Weapon::Broadsword:
                Shaft(st, 0, 13, 1.3, kWood);
                Band(st, 0.6, 1.5, 1.2, kIron);
                Metal(st, {{12.6, 1.1}, {20.5, 1.4}, {22.2, 0.3}, {21.0, -2.3}, {16.0, -2.5}, {12.6, -1.2}}, kSteel);
                // Painted after shaft and blade, because it hides the stretch from 12.6 to 13
                // where they overlap. The other collars work the same way, so keep them behind the
                // parts they cover.
                Band(st, 12.8, 2.6, 0.9, kBrass);
                break;
            case Weapon::Spear:
                Shaft(st, 0, 24.6, 1.1, {0.50, 0.22, 0.14});
                SpearHead(st, 24.4, 4.0, 1.2);
                tasselAt = {24.2, 0};
                tassel = true;
                break;
            case Weapon::GreatBlade:
                Shaft(st, 0, 16.5, 1.4, kDarkWood);
                Metal(st, {{16.0, 1.1}, {19.5, 1.5}, {21.0, 3.0}, {22.0, 1.8}, {24.6, 2.3}, {25.6, 0.6}, {24.2, -2.7},
                           {20.0, -3.7}, {16.6, -2.1}},
                      kSteel);
                Band(st, 16.2, 2.8, 1.0, kBrass);
                tasselAt = {15.6, 0};
                tassel = true;
                break;
            case Weapon::Flail: {
                // The chain in links, then the spiked ball.
                Line(st, {0, 0}, {7.6, 0}, 0.9, palette::ink, 0.8);
                // The rings are 1.3 apart with a radius of 0.55, which leaves gaps of about 0.2.
                // The dark line beneath shows through there and holds the chain together.
                for (int i = 0; i < 6; ++i) {
                    cairo_new_path(st.cr);
                    cairo_arc(st.cr, 0.8 + i * 1.3, 0, 0.55, 0, 2 * M_PI);
                    SetColor(st.cr, kSteel);
                    cairo_set_line_width(st.cr, 0.45);
                    cairo_stroke(st.cr);
                }
                SpikedBall(st, {9.4, 0}, 2.2, kIron.Mix(kSteel, 0.4));
                Disc(st, {9.9, 0.6}, 0.6, kWhite.Mix(kSteel, 0.3));
                break;
            }
            case Weapon::Knife:
                Shaft(st, 0, 2.0, 1.0, palette::lacquer);
                Metal(st, {{2.0, 0.9}, {6.6, 0}, {2.0, -0.9}}, kSteel.Mix(kWhite, 0.3));
                break;
            case Weapon::Club:
                Shape(st, {{0, 0.6}, {7, 1.0}, {12.6, 1.9}, {13.4, 0}, {12.6, -1.9}, {7, -1.0}, {0, -0.6}}, kWood, true);
                // Studs alternate between the two sides of the head, at x = 8.2, 9.6, 11.0 and
                // 12.4.
                for (int i = 0; i < 4; ++i) Disc(st, {8.2 + i * 1.4, (i % 2 ? 1.1 : -1.1)}, 0.45, kIron.Mix(kWhite, 0.3));
                break;
            case Weapon::Hammer:
                Shaft(st, 0, 18, 1.3, kDarkWood);
                Metal(st, {{16.6, 2.8}, {21.2, 2.8}, {21.2, -2.8}, {16.6, -2.8}}, kIron);
                Band(st, 17.4, 6.0, 0.6, kBrass);
                Band(st, 20.4, 6.0, 0.6, kBrass);
                break;
            case Weapon::Machete:
                Shaft(st, 0, 3, 1.1, palette::ink.Mix(kWood, 0.3));
                Band(st, 3.1, 2.2, 0.7, kBrass);
                Metal(st, {{3.2, 0.7}, {8.5, 1.0}, {11.3, 0.4}, {10.6, -1.5}, {7, -1.9}, {3.2, -0.9}}, kSteel, true);
                break;
            case Weapon::Cudgel:
                Shaft(st, 0, 23, 1.5, {0.55, 0.40, 0.22});
                Band(st, 0.8, 1.8, 1.2, kIron);
                Band(st, 22.2, 1.8, 1.2, kIron);
                break;
            case Weapon::Glaive:
                Shaft(st, 0, 27.5, 1.2, {0.14, 0.30, 0.20});
                Metal(st, {{27.0, 1.0}, {31.5, 1.0}, {35.6, 3.0}, {37.0, 1.2}, {35.5, -1.8}, {31.0, -3.4}, {27.6, -2.3}},
                      kSteel, true);
                Metal(st, {{28.8, 1.0}, {29.6, 2.8}, {30.6, 1.0}}, kSteel);
                Disc(st, {27.3, 0}, 1.3, palette::jade);
                tasselAt = {26.2, 0};
                tassel = true;
                break;
            case Weapon::Halberd:
                Shaft(st, 0, 29.5, 1.2, palette::lacquer);
                SpearHead(st, 29.4, 6.5, 1.1);
                // Two calls with opposite sides give a matching pair, set over the base of the
                // spear head.
                Crescent(st, 31.2, 1, 2.4);
                Crescent(st, 31.2, -1, 2.4);
                tasselAt = {28.2, 0};
                tassel = true;
                break;
            case Weapon::SerpentSpear:
                Shaft(st, 0, 29.5, 1.2, {0.18, 0.16, 0.16});
                WavyBlade(st, 29.2, 8);
                tasselAt = {28.6, 0};
                tassel = true;
                break;
            case Weapon::LongSpear:
                Shaft(st, 0, 33.5, 1.1, palette::lacquer);
                SpearHead(st, 33.2, 5, 1.3);
                tasselAt = {32.8, 0};
                tassel = true;
                break;
            case Weapon::Sword:
                Hilt(st, 3.2, palette::lacquer, palette::gold);
                SwordBlade(st, 3.6, 14.2, 0.75, false);
                break;
            case Weapon::StarSword:
                Hilt(st, 3.2, palette::indigo, kBrass);
                SwordBlade(st, 3.6, 15.2, 0.8, true);
                break;
            case Weapon::Sabre:
                Hilt(st, 3.2, kWood, kBrass);
                Metal(st, {{3.6, 0.8}, {10, 0.9}, {14.4, 1.8}, {14.2, -0.6}, {9, -1.9}, {3.6, -1.1}}, kSteel, true);
                break;
            case Weapon::Poleaxe:
                Shaft(st, 0, 29, 1.3, kDarkWood);
                Metal(st, {{25.2, 0.8}, {25.2, -1.6}, {24.0, -5.6}, {28.5, -6.2}, {30.4, -4.6}, {28.8, -1.6}, {28.8, 0.8}}, kIron,
                      true);
                SpearHead(st, 29, 3.5, 0.9);
                break;
            case Weapon::Mace:
                Shaft(st, 0, 10, 1.2, kDarkWood);
                SpikedBall(st, {11.8, 0}, 2.0, kIron);
                break;
            case Weapon::Axe:
                Shaft(st, 0, 12.5, 1.2, kWood);
                Metal(st, {{9.6, 0.8}, {9.8, -1.4}, {8.6, -4.6}, {13.4, -4.8}, {13.2, -1.4}, {12.8, 0.8}}, kSteel, true);
                break;
            case Weapon::Trident:
                Shaft(st, 0, 30, 1.2, palette::lacquer);
                Metal(st, {{29.4, 2.6}, {30.6, 2.6}, {30.6, -2.6}, {29.4, -2.6}}, kSteel);
                // The exact comparison with 0 is sound because y takes literal values. It makes
                // the middle prong 5 long and the outer two 3.6.
                for (double y : {-2.0, 0.0, 2.0}) SpearHead(st, 30.4, y == 0 ? 5 : 3.6, 0.55);
                break;
            case Weapon::IronWhip:
                Hilt(st, 3.0, kWood, kIron);
                for (int i = 0; i < 7; ++i) {
                    cairo_new_path(st.cr);
                    // The beads shrink from radius 0.85 to 0.55 while their centres stay 1.45
                    // apart, so they overlap near the hilt and come apart slightly towards the
                    // tip.
                    cairo_arc(st.cr, 4.0 + i * 1.45, 0, 0.85 - i * 0.05, 0, 2 * M_PI);
                    FillShaded(st.cr, kIron, 0.4, 0.9, -0.9);
                    Stroke(st, 0.8);
                }
                break;
            case Weapon::MelonHammer:
                Shaft(st, 0, 25.5, 1.2, kDarkWood);
                Disc(st, {27.6, 0}, 2.9, kBrass);
                for (double y : {-1.2, 0.0, 1.2}) Line(st, {25.8, y}, {29.4, y}, 0.35, palette::bronze.Scale(0.7));
                break;
            case Weapon::HookBlade:
                Shaft(st, 0, 27, 1.2, palette::lacquer);
                Metal(st, {{26.6, -1.2}, {31.5, -1.6}, {35.0, -3.4}, {35.6, -1.4}, {33.4, -0.3}, {31.6, 1.6}, {27.2, 1.3}}, kSteel,
                      true);
                tasselAt = {26.4, 0};
                tassel = true;
                break;
            case Weapon::TwinSpear:
                Shaft(st, 0, 36, 1.1, palette::lacquer);
                SpearHead(st, 35.6, 4.0, 1.0);
                cairo_save(st.cr);
                // Mirrors x so that the same routine draws a head pointing back from the butt: its
                // base at 0.4 lands at -0.4 and its point at -4.4. The y axis is untouched, so the
                // light stays on the same side as on the front head.
                cairo_scale(st.cr, -1, 1);
                SpearHead(st, 0.4, 4.0, 1.0);
                cairo_restore(st.cr);
                tasselAt = {33.6, 0};
                tassel = true;
                break;
            case Weapon::IronStaff:
                Shaft(st, 0, 34, 1.5, {0.16, 0.15, 0.15});
                Band(st, 1.2, 2.0, 2.2, palette::gold);
                Band(st, 32.8, 2.0, 2.2, palette::gold);
                break;
            case Weapon::BrowBlade:
                Shaft(st, 0, 26.5, 1.1, palette::indigo);
                Metal(st, {{26.2, 0.9}, {30.5, 1.0}, {34.4, 2.6}, {35.0, 1.6}, {31.5, -1.3}, {26.6, -1.3}}, kSteel, true);
                tasselAt = {25.8, 0};
                tassel = true;
                break;
        }
    }
    // Runs after the block has closed, so the frame is upright again and the threads fall towards
    // the ground whatever the weapon's angle. Only the x of tasselAt is used, since the knot lies
    // on the shaft's axis.
    if (tassel) Tassel(st, Along(butt, angle, tasselAt.x), angle, liv.bright);
}

// ---- the man ----

Joints Solve(const Pose& p, Weapon w) {
    Joints j;
    j.hip = p.hip;
    // A positive lean tips the trunk forward: at 0.3 `up` is about (0.30, 0.96). A positive tumble
    // turns the whole man the other way, backwards, and is applied on top of the lean.
    j.torsoUp = Turn({std::sin(p.lean), std::cos(p.lean)}, p.tumble);
    j.torsoFwd = Turn({std::cos(p.lean), -std::sin(p.lean)}, p.tumble);
    j.neck = Add(j.hip, Mul(j.torsoUp, kTorso));
    // The shoulder lies 1.7 below the neck and slightly to the rear, so both follow the lean
    // together.
    j.shoulder = Add(Add(j.hip, Mul(j.torsoUp, kTorso - 1.7)), Mul(j.torsoFwd, -0.2));
    j.head = Add(Add(j.neck, Mul(j.torsoUp, kHeadR + 0.3)), Mul(j.torsoFwd, 0.4));
    // The pose gives feet relative to the hip and hands relative to the shoulder. These offsets
    // turn with the tumble but not with the lean, so bending the trunk shifts the hands without
    // swinging them, and leaves the feet where they were.
    const auto body = [&](Point v) { return Turn(v, p.tumble); };
    // Bend 1 folds the knees forward; the arms below use -1, which sends the elbow of a hanging
    // arm backwards.
    j.kneeN = Joint(j.hip, Add(j.hip, body(p.footN)), kThigh, kShin, 1, &j.footN);
    j.kneeF = Joint(j.hip, Add(j.hip, body(p.footF)), kThigh, kShin, 1, &j.footF);
    j.weaponAngle = p.weapon + p.tumble;
    // The near arm must be solved before the far one, because a two-handed grip is measured from
    // the near hand's final, clamped position.
    j.elbowN = Joint(j.shoulder, Add(j.shoulder, body(p.handN)), kUpperArm, kForearm, -1, &j.handN);
    const WeaponLook look = LookOf(w);
    const Point farShoulder = Add(j.shoulder, Mul(j.torsoFwd, -0.5));
    Point farTarget = Add(farShoulder, body(p.handF));
    // Replaces the far hand of the pose with a point on the shaft. If that point is beyond the
    // arm's reach, Joint stops the hand short of the shaft rather than stretching the arm.
    if (p.twoHands && p.weaponShown && look.second != 0) farTarget = Along(j.handN, j.weaponAngle, look.second);
    j.elbowF = Joint(farShoulder, farTarget, kUpperArm, kForearm, -1, &j.handF);
    return j;
}

namespace {

// Head features are given as forward and up distances from the head's centre, so a single tilt
// moves the face, hair and headgear as one.
Point HeadPoint(Point c, double tilt, double fx, double uy) {
    const Point up = Turn({0, 1}, tilt), fwd = Turn({1, 0}, tilt);
    return Add(c, Add(Mul(fwd, fx), Mul(up, uy)));
}

std::vector<Point> HeadShape(Point c, double tilt, const std::vector<Point>& local) {
    std::vector<Point> out;
    for (const auto& q : local) out.push_back(HeadPoint(c, tilt, q.x, q.y));
    return out;
}

void Arm(const Stage& st, Point shoulder, Point elbow, Point hand, const Dress& d, bool far, bool fist) {
    // Limbs on the far side are darkened to 0.72, which tells them apart from the near ones where
    // they cross.
    const double k = far ? 0.72 : 1.0;
    const Rgb sleeve = (d.bareArms ? d.skin : d.sleeve).Scale(k);
    // A bare torso bares the forearm even without bareArms, while the upper arm then keeps its
    // sleeve colour.
    const Rgb fore = (d.bareArms || d.torso == Torso::Bare ? d.skin : d.sleeve.Mix(d.coat, 0.3)).Scale(k);
    Limb(st, shoulder, elbow, 2.6 * d.bulk, 2.2 * d.bulk, sleeve);
    Limb(st, elbow, hand, 2.2 * d.bulk, 1.9 * d.bulk, fore);
    if (d.wristWraps) {
        // Starts 22 percent of the way from hand to elbow and covers a further 12 percent: on a
        // forearm of 5.2, from about 1.14 to 1.77 above the hand.
        const Point w = Add(hand, Mul(Sub(elbow, hand), 0.22));
        Line(st, Add(w, {0, 0}), Add(w, Mul(Sub(elbow, hand), 0.12)), 2.0, {0.92, 0.90, 0.84}, k);
    }
    Disc(st, hand, fist ? 1.25 : 1.1, d.skin.Scale(k));
    if (!far && d.shoulderGuards) {
        // Dividing by the bone length gives a unit vector only because Joint always puts the elbow
        // exactly kUpperArm from the shoulder. Pass solved joints here, not free points.
        const Point dir = Mul(Sub(elbow, shoulder), 1.0 / kUpperArm);
        const Point side = {-dir.y, dir.x};
        Shape(st, {Add(shoulder, Mul(side, 2.0)), Add(shoulder, Mul(dir, 3.0)), Add(Add(shoulder, Mul(dir, 2.6)), Mul(side, -2.0)),
                   Add(shoulder, Mul(side, -1.8)), Add(shoulder, Mul(dir, -1.0))},
              d.armour, true, 0.4);
    }
}

void Leg(const Stage& st, Point hip, Point knee, Point foot, const Dress& d, bool far, Point fwd) {
    const double k = far ? 0.72 : 1.0;
    const Rgb trousers = (d.bareLegs ? d.skin : d.trousers).Scale(k);
    Limb(st, hip, knee, 3.3 * d.bulk, 2.6, trousers);
    Limb(st, knee, foot, 2.6, 2.1, (d.bareLegs ? d.skin : d.trousers).Scale(k * 0.92));
    // Boot: up the shin, and the foot forward along the ground the body faces.
    const Point shin = Sub(knee, foot);
    // The length is measured and checked because it is divided by next; if knee and foot coincide
    // the boot goes straight up instead.
    const double len = std::hypot(shin.x, shin.y);
    const Point upShin = len > 0 ? Mul(shin, 2.4 / len) : Point{0, 2.4};
    Limb(st, foot, Add(foot, upShin), 2.3, 2.4, d.boots.Scale(k));
    // The sole reaches 0.6 behind the ankle and 2.1 in front. It follows the body's facing and not
    // the shin, so a bent leg keeps a level foot.
    Limb(st, Add(foot, Mul(fwd, -0.6)), Add(foot, Mul(fwd, 2.1)), 1.9, 1.5, d.boots.Scale(k));
}

// The torso in its own frame: v forward, u up from the hip.
std::vector<Point> TorsoPoints(const Joints& j, double bulk, const std::vector<Point>& local) {
    // Bulk widens the trunk along `forward` only. Heights stay as written, so belt, chest and neck
    // line up for thin and stout men alike.
    std::vector<Point> out;
    for (const auto& q : local) out.push_back(Add(j.hip, Add(Mul(j.torsoFwd, q.x * bulk), Mul(j.torsoUp, q.y))));
    return out;
}

void Weave(const Stage& st, const std::vector<Point>& clip, Rgb c, double step) {
    cairo_save(st.cr);
    cairo_new_path(st.cr);
    SmoothPath(st.cr, clip, true);
    // cairo_clip uses up the path, so the hatching below starts clean. The save above and the
    // restore at the end confine the clip to this garment.
    cairo_clip(st.cr);
    double lo = 1e9, hi = -1e9, left = 1e9, right = -1e9;
    for (const auto& p : clip) {
        lo = std::min(lo, p.y); hi = std::max(hi, p.y);
        left = std::min(left, p.x); right = std::max(right, p.x);
    }
    cairo_new_path(st.cr);
    // Each step draws one rising and one falling diagonal across the height of the box. Starting a
    // full height to the left lets the slanted lines cover the left corners too; the clip trims
    // what sticks out. The step must be above zero or the loop never ends.
    for (double t = left - (hi - lo); t < right; t += step) {
        cairo_move_to(st.cr, t, lo);
        cairo_line_to(st.cr, t + (hi - lo), hi);
        cairo_move_to(st.cr, t + (hi - lo), lo);
        cairo_line_to(st.cr, t, hi);
    }
    SetColor(st.cr, c, 0.55);
    cairo_set_line_width(st.cr, 0.35);
    cairo_stroke(st.cr);
    cairo_restore(st.cr);
}

void Plates(const Stage& st, const std::vector<Point>& clip, const Joints& j, Rgb c, Rgb lace) {
    cairo_save(st.cr);
    cairo_new_path(st.cr);
    SmoothPath(st.cr, clip, true);
    cairo_clip(st.cr);
    // The rows are counted up from the hip at 1.5, 3.1, 4.7, 6.3 and 7.9. Each is drawn 5 to
    // either side, wider than the body, and the clip cuts it to the garment's edge.
    for (double u = 1.5; u < kTorso; u += 1.6) {
        const Point a = Add(j.hip, Add(Mul(j.torsoFwd, -5), Mul(j.torsoUp, u)));
        const Point b = Add(j.hip, Add(Mul(j.torsoFwd, 5), Mul(j.torsoUp, u)));
        Line(st, a, b, 0.35, c.Scale(0.55), 0.9);
        for (double v = -4; v < 5; v += 1.4) {
            // Rows whose height has an odd whole part have their laces shifted by 0.7, half the
            // spacing of 1.4, so the laces do not all stand in one column.
            const Point q = Add(j.hip, Add(Mul(j.torsoFwd, v + (int(u) % 2) * 0.7), Mul(j.torsoUp, u + 0.8)));
            Line(st, q, Add(q, Mul(j.torsoUp, 0.6)), 0.3, lace, 0.8);
        }
    }
    cairo_restore(st.cr);
}

void DrawTorso(const Stage& st, const Joints& j, const Dress& d, Army army) {
    const Livery liv = LiveryOf(army);
    const double b = d.bulk;
    const bool longSkirt = d.torso == Torso::Robe;
    // Skirt first, from the waist down over the thighs.
    const double skirt = longSkirt ? -8.5 : -5.0;
    // A robe falls to about 8.5 below the hip, past the thigh's 7.4, while other dress stops near
    // 5. The top edge at 1.0 is above the chest's lower edge at 0.2, so no gap opens between them.
    const std::vector<Point> skirtPts = TorsoPoints(j, b, {{-2.9, 1.0}, {-3.6, skirt}, {0.2, skirt - 0.6}, {3.6, skirt + 0.3}, {2.9, 1.0}});
    const Rgb skirtColour = d.torso == Torso::Rattan ? d.armour : d.torso == Torso::Bare || d.torso == Torso::Fur
                                                                   ? d.trousers.Mix(d.coat, 0.5)
                                                                   : d.coat.Scale(0.9);
    Shape(st, skirtPts, skirtColour, false, 0.3);
    if (d.torso == Torso::Lamellar) {
        // Armour flaps over the hips.
        Shape(st, TorsoPoints(j, b, {{-3.0, 0.6}, {-3.2, -3.2}, {3.2, -3.2}, {3.0, 0.6}}), d.armour, false, 0.35);
        Plates(st, TorsoPoints(j, b, {{-3.0, 0.6}, {-3.2, -3.2}, {3.2, -3.2}, {3.0, 0.6}}), j, d.armour, liv.main);
    }
    const std::vector<Point> chest = {{-2.7, 0.2}, {-3.0, 4.0}, {-3.2, 7.8}, {-1.8, 9.8}, {1.2, 9.8},
                                      {2.9, 8.4}, {3.5, 6.0}, {3.0, 3.0}, {2.7, 0.2}};
    // Every torso type shares this one chest outline, and the cases differ in colour and surface
    // only.
    const std::vector<Point> pts = TorsoPoints(j, b, chest);
    switch (d.torso) {
        case Torso::Coat: case Torso::Robe: case Torso::Vest:
            Shape(st, pts, d.coat);
            Line(st, TorsoPoints(j, b, {{1.2, 9.6}})[0], TorsoPoints(j, b, {{2.6, 5.0}})[0], 0.5, d.coat.Scale(0.55));
            break;
        case Torso::Lamellar:
            Shape(st, pts, d.armour);
            Plates(st, pts, j, d.armour, liv.main);
            break;
        case Torso::Bare:
            Shape(st, pts, d.skin);
            Line(st, TorsoPoints(j, b, {{1.0, 7.0}})[0], TorsoPoints(j, b, {{3.0, 6.0}})[0], 0.4, d.skin.Scale(0.6));
            break;
        case Torso::Fur:
            // Only the skin is painted here; the pelt is added after the switch so that it lies on
            // top.
            Shape(st, pts, d.skin);
            break;
        case Torso::Rattan:
            Shape(st, pts, d.armour);
            Weave(st, pts, d.armour.Scale(0.5), 1.1);
            break;
    }
    if (d.torso == Torso::Fur) {
        // A pelt over the shoulders with a ragged edge.
        std::vector<Point> pelt;
        for (int i = 0; i <= 8; ++i) {
            const double t = double(i) / 8;
            // Nine points make the ragged lower edge from back to front, alternating between
            // heights 5.7 and 4.5. The three points that follow return over the shoulders and
            // close the shape.
            pelt.push_back({-3.6 + 7.0 * t, 5.4 + (i % 2 ? -0.9 : 0.3)});
        }
        pelt.push_back({3.2, 9.4});
        pelt.push_back({-0.5, 10.6});
        pelt.push_back({-3.8, 9.4});
        Shape(st, TorsoPoints(j, b, pelt), {0.48, 0.34, 0.20}, false, 0.35);
    }
    if (d.mirror) {
        const Point m = TorsoPoints(j, b, {{1.2, 6.2}})[0];
        Disc(st, m, 1.5, kBrass);
        Disc(st, Add(m, {0.3, 0.3}), 0.5, kBrass.Mix(kWhite, 0.6));
    }
    // Belt or sash in the army's colour where the coat is not already.
    const bool sash = d.torso == Torso::Bare || d.torso == Torso::Fur || d.torso == Torso::Rattan;
    // Painted after skirt and chest because it covers the seam between them. Bare, Fur and Rattan
    // show no coat, so there the sash takes the army's main colour.
    Shape(st, TorsoPoints(j, b, {{-3.0, 2.2}, {-2.9, 0.6}, {3.0, 0.6}, {3.0, 2.2}}), sash ? liv.main : d.belt, false, 0.2);
    if (d.knifeBelt) {
        // A bandolier of knives across the chest.
        const auto strap = TorsoPoints(j, b, {{-2.6, 8.8}, {2.9, 2.0}});
        Line(st, strap[0], strap[1], 1.1, {0.25, 0.16, 0.10});
        for (int i = 1; i < 4; ++i) {
            // Knives sit at a quarter, a half and three quarters of the strap, and their blades
            // follow the trunk and not the strap.
            const Point q = Add(strap[0], Mul(Sub(strap[1], strap[0]), i / 4.0));
            Line(st, q, Add(q, Mul(j.torsoUp, 1.6)), 0.55, kSteel);
        }
    }
}

void DrawQuiver(const Stage& st, const Joints& j) {
    const auto q = TorsoPoints(j, 1, {{-3.6, 2.0}, {-2.0, 11.5}});
    Limb(st, q[0], q[1], 2.4, 2.2, {0.42, 0.24, 0.12});
    for (int i = 0; i < 3; ++i) {
        // The three shafts differ in both height and slant, from 0.8 behind to 0.6 in front of the
        // quiver's mouth, so they fan out.
        const Point tip = Add(Add(q[1], Mul(j.torsoUp, 1.6 + i * 0.3)), Mul(j.torsoFwd, -0.8 + i * 0.7));
        Line(st, q[1], tip, 0.5, kWood);
        Line(st, tip, Add(tip, Mul(j.torsoUp, 0.9)), 0.9, {0.95, 0.93, 0.86});
    }
}

// Hangs on the rear side from the shoulders to 4.5 below the hip. Bulk is not applied, and DrawMan
// paints it first so that the body covers its front edge.
void DrawCape(const Stage& st, const Joints& j, const Dress& d) {
    const auto c = TorsoPoints(j, 1, {{-1.5, 9.6}, {-3.4, 8.0}, {-6.6, 1.0}, {-7.6, -4.5}, {-3.8, -3.0}, {-2.2, 4.0}});
    Shape(st, c, d.capeColour, true, 0.4);
}

void DrawShield(const Stage& st, Point hand, const Dress& d) {
    const Point c = Add(hand, {0.9, 0.4});
    const double r = 4.2;
    Disc(st, c, r, d.shieldColour);
    // Kind 2 gets woven rings; any other kind that reaches this point gets a single ring in the
    // crest colour. DrawMan does not call here for 0.
    if (d.shield == 2) {
        std::vector<Point> ring;
        for (int i = 0; i < 16; ++i) ring.push_back(Along(c, i * M_PI / 8, r - 0.2));
        cairo_save(st.cr);
        cairo_new_path(st.cr);
        cairo_arc(st.cr, c.x, c.y, r - 0.3, 0, 2 * M_PI);
        cairo_clip(st.cr);
        // With radius 4.2 this gives rings at 1.2, 2.3 and 3.4.
        for (double rr = 1.2; rr < r; rr += 1.1) {
            cairo_new_path(st.cr);
            cairo_arc(st.cr, c.x, c.y, rr, 0, 2 * M_PI);
            SetColor(st.cr, d.shieldColour.Scale(0.55), 0.8);
            cairo_set_line_width(st.cr, 0.35);
            cairo_stroke(st.cr);
        }
        cairo_restore(st.cr);
    } else {
        cairo_new_path(st.cr);
        cairo_arc(st.cr, c.x, c.y, r * 0.62, 0, 2 * M_PI);
        SetColor(st.cr, d.crest, 0.9);
        cairo_set_line_width(st.cr, 0.8);
        cairo_stroke(st.cr);
    }
    Disc(st, c, 0.9, kBrass);
}

// The bow held upright in the far hand; drawn: the near hand pulls the string.
void DrawBow(const Stage& st, Point grip, Point nock, bool drawn, bool arrow) {
    const double half = 8.5;
    // The tips are set straight above and below the grip in the figure frame, so the bow stays
    // upright even when the man leans.
    const Point top = Add(grip, {-0.6, half}), bottom = Add(grip, {-0.6, -half});
    const double bend = drawn ? 3.2 : 2.0;
    BrushStroke(st.cr, {bottom, Add(grip, {bend * 0.7, -half * 0.55}), Add(grip, {bend, 0}), Add(grip, {bend * 0.7, half * 0.55}), top},
                1.4, {0.30, 0.18, 0.10}, 1.0, 0.5);
    cairo_new_path(st.cr);
    cairo_move_to(st.cr, top.x, top.y);
    // Adding the pulling hand as a middle point makes the string a V; without it the string runs
    // straight from tip to tip.
    if (drawn) cairo_line_to(st.cr, nock.x, nock.y);
    cairo_line_to(st.cr, bottom.x, bottom.y);
    SetColor(st.cr, {0.95, 0.93, 0.86}, 0.9);
    cairo_set_line_width(st.cr, 0.4);
    cairo_stroke(st.cr);
    if (arrow) {
        // The arrow runs from just behind the pulling hand to 3.8 in front of the bow, so it
        // slopes if the hands are at different heights. Its head and feathers are short level
        // strokes at either end.
        const Point from = Sub(nock, {0.8, 0}), to = Add(grip, {3.8, 0});
        Line(st, from, to, 0.55, kWood);
        Line(st, to, Add(to, {1.2, 0}), 1.0, kSteel);
        Line(st, from, Add(from, {1.8, 0}), 1.0, {0.95, 0.93, 0.86});
    }
}

}  // namespace

void DrawHead(const Stage& st, Point c, double tilt, const Dress& d) {
    const double R = kHeadR;
    const auto at = [&](double fx, double uy) { return HeadPoint(c, tilt, fx, uy); };
    const auto shape = [&](const std::vector<Point>& local) { return HeadShape(c, tilt, local); };
    // These two cover the back of the head, so the loose hair is left out; painted anyway, it
    // could show beyond their edge.
    const bool covered = d.gear == Headgear::Hood || d.gear == Headgear::HeavyHelmet;
    // Hair behind, the face, then what is worn on the head.
    if (!covered) Shape(st, shape({{-R - 0.3, 0.6}, {-R + 0.2, -2.4}, {0, R + 0.3}, {-R * 0.7, R * 0.8}}), d.hair, true, 0.2);
    Shape(st, shape({{-R, 0.3}, {-R * 0.75, R * 0.75}, {0, R}, {R * 0.85, R * 0.55}, {R + 0.25, -0.1}, {R + 0.9, -0.8},
                     {R + 0.2, -1.4}, {R * 0.7, -R}, {-0.6, -R * 0.9}, {-R * 0.85, -R * 0.5}}),
          d.skin, true, 0.18);
    // Eye, brow and ear.
    Disc(st, at(R * 0.42, 0.25), 0.42, palette::ink);
    Line(st, at(R * 0.2, 1.1), at(R * 0.78, 0.95), 0.55, d.hair);
    Disc(st, at(-0.5, -0.1), 0.8, d.skin.Scale(0.85));
    if (d.beard) Shape(st, shape({{R * 0.1, -1.2}, {R * 0.9, -1.5}, {R * 0.6, -R - 1.6}, {-0.4, -R * 0.9}}), d.hair, true, 0.2);
    const Livery red = LiveryOf(Army::Red);
    (void)red;
    // Runs after the face, so headgear covers the brow and crown. The shapes are written as
    // multiples of R plus small offsets, which keeps them just outside the skull.
    switch (d.gear) {
        case Headgear::Topknot:
            Shape(st, shape({{-R - 0.2, 0.4}, {-R * 0.6, R}, {R * 0.5, R + 0.2}, {R * 0.9, R * 0.35}, {0, R * 0.55}}), d.hair, true, 0.2);
            Disc(st, at(-0.6, R + 1.0), 1.3, d.hair);
            Line(st, at(-0.6, R + 0.2), at(-0.6, R + 0.5), 1.2, d.gearColour);
            break;
        case Headgear::Wrap:
            Shape(st, shape({{-R - 0.3, 0.0}, {-R * 0.7, R + 0.2}, {R * 0.4, R + 0.5}, {R + 0.2, R * 0.3}, {R * 0.9, 0.9}, {-R * 0.2, 1.4}}),
                  d.gearColour, true, 0.3);
            Shape(st, shape({{-R - 0.1, 0.4}, {-R - 2.6, -0.8}, {-R - 2.0, 0.8}}), d.gearColour.Scale(0.85), false, 0.2);
            break;
        case Headgear::Helmet:
            Shape(st, shape({{-R - 0.4, -0.6}, {-R - 0.2, R * 0.7}, {0, R + 0.9}, {R * 0.8, R * 0.7}, {R + 0.5, 0.8}, {-0.5, 1.2}}),
                  palette::iron, true, 0.45);
            Line(st, at(0, R + 0.8), at(-0.4, R + 2.0), 0.8, palette::iron.Scale(0.8));
            Disc(st, at(-0.4, R + 2.3), 1.0, d.crest);
            break;
        case Headgear::HeavyHelmet:
            // Bowl with flaps down the neck and a tall plume.
            Shape(st, shape({{-R - 1.0, -R - 0.4}, {-R - 0.6, R * 0.6}, {0, R + 1.0}, {R * 0.8, R * 0.8}, {R + 0.6, 0.8},
                             {R * 0.5, 1.0}, {-0.8, 0.4}, {-1.0, -R}}),
                  d.gearColour, true, 0.45);
            Line(st, at(R + 0.4, 0.9), at(-0.8, 1.3), 0.7, palette::gold);
            BrushStroke(st.cr, {at(0, R + 0.8), at(-1.0, R + 2.6), at(-2.6, R + 3.4)}, 1.6, d.crest, 1.0, 0.4);
            break;
        case Headgear::Cap:
            Shape(st, shape({{-R - 0.2, 0.3}, {-R * 0.5, R + 0.9}, {R * 0.5, R + 0.8}, {R * 0.9, 1.2}, {-0.2, 1.0}}), d.gearColour, true, 0.3);
            Shape(st, shape({{R * 0.3, 1.0}, {R + 1.9, 0.7}, {R + 1.8, 0.2}, {R * 0.3, 0.5}}), d.gearColour.Scale(0.7), false, 0.2);
            break;
        case Headgear::Headband:
            Shape(st, shape({{-R - 0.2, 0.6}, {-R * 0.6, R + 0.1}, {R * 0.5, R + 0.3}, {R * 0.9, R * 0.4}, {0, R * 0.6}}), d.hair, true, 0.2);
            Line(st, at(-R, 1.3), at(R * 0.95, 1.6), 1.2, d.gearColour);
            BrushStroke(st.cr, {at(-R, 1.3), at(-R - 1.8, 0.6), at(-R - 3.0, -0.6)}, 0.9, d.gearColour, 1.0, 0.3);
            break;
        case Headgear::Hood:
            Shape(st, shape({{-R - 0.9, -R - 1.6}, {-R - 0.8, R * 0.5}, {-0.2, R + 0.8}, {R * 0.9, R * 0.5}, {R + 0.3, 0.2},
                             {R * 0.6, 0.6}, {-0.4, 0.0}, {-0.6, -R - 0.6}}),
                  d.gearColour, true, 0.35);
            Line(st, at(R + 0.2, -1.0), at(R * 0.3, -1.6), 1.0, d.gearColour.Scale(0.8));
            break;
        case Headgear::Feathers:
            Shape(st, shape({{-R - 0.2, 0.6}, {-R * 0.6, R + 0.1}, {R * 0.5, R + 0.3}, {R * 0.9, R * 0.4}, {0, R * 0.6}}), d.hair, true, 0.2);
            for (int i = 0; i < 3; ++i) {
                const double lean = -0.5 - 0.35 * i;
                // Each feather starts 0.6 further back than the last, leans more and ends 1 lower,
                // so the three spread like a fan. The middle one is pale and the others take the
                // crest colour.
                BrushStroke(st.cr, {at(-0.8 - i * 0.6, R), at(-0.8 - i * 0.6 + lean * 2, R + 3.0), at(-0.8 - i * 0.6 + lean * 3.5, R + 5.4 - i)},
                            1.5, i == 1 ? Rgb{0.95, 0.93, 0.86} : d.crest, 1.0, 0.6);
            }
            Line(st, at(-R, 1.2), at(R * 0.95, 1.5), 1.0, d.gearColour);
            break;
        case Headgear::RattanHat:
            Shape(st, shape({{-R - 2.8, 0.8}, {0, R + 2.6}, {R + 2.8, 0.8}, {0, 1.6}}), d.armour, false, 0.35);
            // Takes the same four points as the hat above; change both lists together or the weave
            // will slip off the brim.
            Weave(st, shape({{-R - 2.8, 0.8}, {0, R + 2.6}, {R + 2.8, 0.8}, {0, 1.6}}), d.armour.Scale(0.5), 0.9);
            break;
        case Headgear::YellowTurban: {
            const Rgb yellow{0.94, 0.78, 0.18};
            Shape(st, shape({{-R - 0.6, 0.0}, {-R - 0.2, R + 0.9}, {R * 0.4, R + 1.2}, {R + 0.4, R * 0.4}, {R + 0.2, 0.9}, {-0.2, 1.0}}),
                  yellow, true, 0.3);
            Line(st, at(-R, 1.9), at(R, 2.2), 0.4, yellow.Scale(0.6));
            BrushStroke(st.cr, {at(-R - 0.4, 0.9), at(-R - 2.2, -0.6), at(-R - 2.8, -2.4)}, 1.2, yellow.Scale(0.9), 1.0, 0.4);
            break;
        }
        case Headgear::HornHelmet:
            Shape(st, shape({{-R - 0.4, -0.6}, {-R - 0.2, R * 0.7}, {0, R + 0.9}, {R * 0.8, R * 0.7}, {R + 0.5, 0.8}, {-0.5, 1.2}}),
                  d.gearColour, true, 0.45);
            BrushStroke(st.cr, {at(0.6, R * 0.7), at(1.8, R + 1.5), at(0.8, R + 3.2)}, 1.3, {0.92, 0.88, 0.76}, 1.0, 0.8);
            break;
    }
}

// A forward lean enters with the sign that turns the head back, so the face stays up: a lean of
// 0.5 tips the trunk forward by 0.5 and raises the head by 0.2. The tumble counts in full, since
// it turns the whole man.
double HeadTilt(const Pose& p) { return p.tumble + p.lean * 0.4 + p.headTilt; }

// Paints from the far side to the near side. The body layer is split round the head, so that the
// weapon and near arm cover the face when both layers are drawn in one call. Drawing the body
// first and the head in a second call would put the head on top of that arm.
void DrawMan(const Stage& st, const Pose& p, const Dress& d, Weapon w, Army army, int layers) {
    const Joints j = Solve(p, w);
    const bool body = layers & kBody, head = layers & kHead;
    // Takes the tumble but not the lean, so the feet stay flat on the ground when only the trunk
    // bends.
    const Point groundFwd = Turn({1, 0}, p.tumble);
    // Must match the far shoulder in Solve, which placed the elbow from that same point.
    const Point farShoulder = Add(j.shoulder, Mul(j.torsoFwd, -0.5));
    if (body) {
        if (d.cape) DrawCape(st, j, d);
        if (p.slung != Weapon::None) {
            // Across the back, pointing up behind the head.
            const double a = std::atan2(j.torsoUp.y, j.torsoUp.x) + 0.5;
            const Point at = Add(Add(j.hip, Mul(j.torsoFwd, -2.6)), Mul(j.torsoUp, 4.0));
            // DrawWeapon wants a hand position, so one is chosen that leaves 40 percent of the
            // length below `at`. For a Glaive, 12 - 14.4 = -2.4 along the shaft: the butt ends up
            // 14.4 below and the tip 21.6 above.
            DrawWeapon(st, p.slung, Along(at, a, LookOf(p.slung).grip - LookOf(p.slung).length * 0.4), a, army);
        }
        if (d.quiver) DrawQuiver(st, j);
        Arm(st, farShoulder, j.elbowF, j.handF, d, true, p.fist);
        // On foot both legs go under the skirt. A rider gets only the near leg, painted after the
        // torso so that it lies over the skirt and the saddle; the far one is on the other side of
        // the horse.
        if (!p.mounted) {
            Leg(st, j.hip, j.kneeF, j.footF, d, true, groundFwd);
            Leg(st, j.hip, j.kneeN, j.footN, d, false, groundFwd);
        }
        DrawTorso(st, j, d, army);
        if (p.mounted) Leg(st, j.hip, j.kneeN, j.footN, d, false, groundFwd);
        // The shield is on the far hand but painted after the torso, so it shows in front of the
        // chest.
        if (d.shield) DrawShield(st, j.handF, d);
        if (p.bow) DrawBow(st, j.handF, j.handN, p.drawn, p.arrow);
    }
    if (head) DrawHead(st, j.head, HeadTilt(p), d);
    if (body) {
        // Drawn before the near arm, so that the fist closes over the handle. A positive slide
        // moves the weapon back through the hand along its own line.
        if (w != Weapon::Bow && w != Weapon::None && p.weaponShown)
            DrawWeapon(st, w, Along(j.handN, j.weaponAngle, -p.slide), j.weaponAngle, army);
        Arm(st, j.shoulder, j.elbowN, j.handN, d, false, p.fist);
        // The arc angles are measured without the tumble, so it is added here. A radius of 0 means
        // no swing mark.
        if (p.arcRadius > 0) SwingArc(st, j.shoulder, p.arcRadius, p.arcFrom + p.tumble, p.arcTo + p.tumble, p.arcRadius * 0.3);
        if (p.streaks) {
            // With no weapon in view, or with a bow, the streaks start at the fist. For an empty
            // hand their direction is that of the arm, from shoulder to hand.
            const Point at = w == Weapon::None || !p.weaponShown || w == Weapon::Bow ? j.handN : WeaponTip(w, j.handN, j.weaponAngle);
            Streaks(st, at, w == Weapon::None || !p.weaponShown ? std::atan2(j.handN.y - j.shoulder.y, j.handN.x - j.shoulder.x)
                                                                : j.weaponAngle,
                    5);
        }
    }
}

// ---- horses ----

namespace {

// Roots of the legs on the barrel, in the horse's own frame (x from its centre).
constexpr Point kLegRoot[4] = {{9.0, 10.6}, {7.8, 10.6}, {-9.8, 11.4}, {-11.0, 11.4}};
// The legs are indexed near fore, far fore, near hind, far hind. The root, bone and hoof tables
// all share that order, and HorseLeg tells far from near and fore from hind by the index alone.
constexpr double kLegUpper[4] = {5.2, 5.2, 5.6, 5.6};
constexpr double kLegLower[4] = {6.0, 6.0, 6.4, 6.4};

// Turns about the middle of the barrel first and then shifts, so the pitch does not depend on
// where the horse stands. A positive pitch raises the front: at 0.06 a point 10 in front of the
// centre rises by about 0.6.
Point BodyPoint(const HorsePose& pose, double dx, Point q) {
    const Point centre{0, 13};
    return Add(Add(Turn(Sub(q, centre), pose.pitch), centre), {dx, pose.bob});
}

// Applies the neck's own turn about its base and then the movement of the body, so the head
// follows both. A positive angle lifts it: at 0.1 a point 10 in front of the base rises by about
// 1.
Point NeckPoint(const HorsePose& pose, double dx, Point q) {
    const Point base{9.5, 16.5};
    return BodyPoint(pose, dx, Add(Turn(Sub(q, base), pose.head), base));
}

void HorseLeg(const Stage& st, const HorsePose& pose, const Coat& coat, double dx, int i) {
    const bool far = i == 1 || i == 3;
    const double k = far ? 0.7 : 1.0;
    const Point root = BodyPoint(pose, dx, kLegRoot[i]);
    // Leaves out pitch and bob on purpose of the geometry: the root moves with the body while the
    // hoof keeps its place, and Joint bends the leg to take up the difference. The extra 1.1 is
    // the height of the hoof, which is drawn on below this point.
    const Point target{dx + kLegRoot[i].x + pose.hoof[i].x, pose.hoof[i].y + 1.1};   // the hoof's foot on the ground
    Point hoof;
    // The forelegs fold forward and the hind legs backward, like a hock.
    const Point knee = Joint(root, target, kLegUpper[i], kLegLower[i], i < 2 ? 1 : -1, &hoof);
    Limb(st, root, knee, i < 2 ? 3.4 : 4.0, 1.8, coat.coat.Scale(k));
    const Rgb lower = coat.socks ? Rgb{0.94, 0.92, 0.86} : coat.coat.Scale(0.92);
    Limb(st, knee, hoof, 1.8, 1.5, lower.Scale(k));
    // Joint leaves the end exactly one lower bone from the knee, so this division gives a unit
    // vector. The hoof continues 1.1 along it and reaches the ground when the lower leg is
    // upright.
    const Point dir = Mul(Sub(hoof, knee), 1.0 / kLegLower[i]);
    const Point side = {-dir.y, dir.x};
    Shape(st, {Add(hoof, Mul(side, 1.0)), Add(Add(hoof, Mul(dir, 1.1)), Mul(side, 1.3)), Add(Add(hoof, Mul(dir, 1.1)), Mul(side, -1.0)),
               Add(hoof, Mul(side, -0.8))},
          coat.hooves.Scale(k), false, 0.1);
}

}  // namespace

HorsePose HorseStand(int frame) {
    HorsePose p;
    for (auto& h : p.hoof) h = {0.3, 0};
    const double sway[4] = {0, 0.04, 0.07, 0.03};
    // The mask repeats the cycle every four frames. The neck angle goes through -0.05, -0.01, 0.02
    // and -0.02, a slow nod.
    p.head = -0.05 + sway[frame & 3];
    p.tail = 0.05 * ((frame & 1) ? 1 : -1);
    if (frame == 2) p.hoof[2] = {1.0, 0.5};   // a hind hoof rested
    return p;
}

// One stride in four frames, repeating through the mask. Each hoof entry is an offset from beneath
// its own leg root, forward and then up, so a height of 0 is a hoof on the ground.
HorsePose HorseGallop(int frame) {
    HorsePose p;
    switch (frame & 3) {
        case 0:   // stretched out: forelegs reaching, hind legs pushed back
            p.hoof[0] = {5.6, 2.8}; p.hoof[1] = {3.6, 0.4}; p.hoof[2] = {-5.2, 0.6}; p.hoof[3] = {-6.2, 2.6};
            p.bob = 0.2; p.pitch = 0.02; p.head = -0.02; break;
        case 1:   // gathered in the air
            p.hoof[0] = {-1.6, 4.6}; p.hoof[1] = {0.4, 3.0}; p.hoof[2] = {3.0, 3.0}; p.hoof[3] = {1.6, 1.4};
            p.bob = 1.3; p.pitch = 0.0; p.head = 0.06; break;
        case 2:   // hind legs landing, forelegs swinging out
            p.hoof[0] = {4.0, 3.4}; p.hoof[1] = {2.4, 2.2}; p.hoof[2] = {1.8, 0}; p.hoof[3] = {3.2, 0.4};
            p.bob = 0.6; p.pitch = 0.06; p.head = 0.09; break;
        default:  // forelegs landing, hind legs pushing off
            p.hoof[0] = {1.0, 0}; p.hoof[1] = {-1.0, 0.2}; p.hoof[2] = {-4.4, 1.8}; p.hoof[3] = {-3.0, 0.2};
            p.bob = -0.3; p.pitch = -0.05; p.head = -0.08; break;
    }
    p.tail = 0.45 + 0.08 * (frame & 1);
    return p;
}

HorsePose HorseStamp(int frame) {
    HorsePose p;
    // Puts all four hooves down first, so that each frame below needs to name only the ones it
    // lifts.
    for (auto& h : p.hoof) h = {0.3, 0};
    switch (frame & 3) {
        case 0: p.hoof[0] = {2.2, 3.4}; p.head = 0.10; break;
        case 1: p.hoof[1] = {1.6, 2.4}; p.head = 0.02; break;
        case 2: p.hoof[0] = {3.0, 4.6}; p.head = 0.16; p.hoof[3] = {-0.6, 0.2}; break;
        default: p.head = -0.06; p.hoof[2] = {0.8, 0.4}; break;
    }
    p.tail = 0.15;
    return p;
}

// Follows the bob but not the pitch. With dx 0 and the gathered gallop frame's bob of 1.3, the
// seat is at (-1, 20.2).
Point Seat(const HorsePose& pose, double dx) { return {dx - 1.0, 18.9 + pose.bob}; }

// Paints from the far side to the near side: shadow, far legs, tail, body, tack, then the near
// legs. `ridden` changes only the rein and the stirrup; the rider is not drawn here.
void DrawHorse(const Stage& st, const HorsePose& pose, const Coat& coat, const Livery& cloth, double dx, bool ridden,
               bool armoured) {
    cairo_t* cr = st.cr;
    GroundShadow(st, dx, 15, 0.3);
    const auto B = [&](Point q) { return BodyPoint(pose, dx, q); };
    const auto N = [&](Point q) { return NeckPoint(pose, dx, q); };
    HorseLeg(st, pose, coat, dx, 1);
    HorseLeg(st, pose, coat, dx, 3);
    // Tail from the rump, lifted when galloping.
    {
        const Point root = B({-13.4, 15.4});
        const double a = pose.tail;
        std::vector<Point> tail = {root, Add(root, Turn({-2.6, -1.2}, a)), Add(root, Turn({-4.2, -5.0}, a)),
                                   Add(root, Turn({-4.4, -9.0}, a))};
        BrushStroke(cr, tail, 3.4, coat.mane, 1.0, 0.6);
        BrushStroke(cr, tail, 1.0, coat.mane.Mix({1, 1, 1}, 0.2), 0.8, 0.8);
    }
    // Body, neck and head as one outline.
    std::vector<Point> outline = {
        B({13.6, 12.5}), N({15.6, 18.0}), N({16.8, 21.8}), N({18.4, 21.5}), N({20.6, 19.8}), N({22.7, 19.0}),
        N({23.8, 20.1}), N({23.3, 21.8}), N({19.1, 26.0}), N({16.4, 27.9}), N({13.4, 25.9}), N({10.3, 22.4}),
        B({7.4, 18.7}),  B({2.0, 17.3}),  B({-5.0, 17.3}), B({-10.4, 17.8}), B({-13.6, 15.8}), B({-14.3, 12.6}),
        B({-12.3, 9.6}), B({-8.0, 8.4}),  B({0.0, 7.9}),   B({8.0, 8.6}),   B({11.3, 9.7}),
    };
    cairo_new_path(cr);
    // One closed curve takes both body and neck points, so when the head moves the throat and
    // crest stretch smoothly and no seam appears at the shoulder.
    SmoothPath(cr, outline, true);
    // The heights shift with the bob, so the shading moves with the body and does not slide over
    // it as the horse rises.
    FillShaded(cr, coat.coat, 0.32, pose.bob + 28, pose.bob + 8);
    Stroke(st);
    // Darker muzzle, a lighter barrel top, the blaze.
    cairo_save(cr);
    cairo_new_path(cr);
    SmoothPath(cr, outline, true);
    // Clipping to the same outline keeps the soft muzzle patch and the blaze from spilling past
    // the head. The restore below must come before the ears, which stand outside it.
    cairo_clip(cr);
    const Point muzzle = N({22.6, 20.2});
    Wash(cr, muzzle.x, muzzle.y, 2.4, 2.0, coat.coat.Scale(0.5), 0.7);
    if (coat.blaze) BrushStroke(cr, {N({17.8, 26.0}), N({20.0, 24.0}), N({22.6, 21.2})}, 1.3, {0.97, 0.96, 0.92}, 1.0, 0.6);
    cairo_restore(cr);
    // Ears, eye, nostril.
    Shape(st, {N({16.2, 27.4}), N({16.4, 29.6}), N({17.6, 27.6})}, coat.coat.Scale(0.85), false, 0.2);
    Disc(st, N({19.0, 24.6}), 0.55, palette::ink);
    Disc(st, N({23.0, 20.9}), 0.3, palette::ink);
    // Mane along the crest and a forelock.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        // The roots go down the crest from (16.0, 27.4) behind the ears to (8.4, 19.0) at the
        // withers, and move with the neck.
        const Point a = N({16.0 - t * 7.6, 27.4 - t * 8.4});
        BrushStroke(cr, {a, Add(a, {-1.6, 0.2}), Add(a, {-2.6, -1.6})}, 1.7, coat.mane.Scale(0.9 + 0.1 * (i % 2)), 1.0, 0.6);
    }
    BrushStroke(cr, {N({16.6, 27.6}), N({17.8, 26.6}), N({18.4, 25.4})}, 1.2, coat.mane, 1.0, 0.6);
    // Bridle and reins.
    const Rgb tack = coat.tack;
    Line(st, N({16.9, 27.0}), N({21.8, 19.4}), 0.55, tack);
    Line(st, N({21.0, 22.2}), N({23.4, 20.6}), 0.55, tack);
    const Point bit = N({21.7, 19.6});
    // With a rider the rein runs taut to a point above the saddle, where the hands would be.
    // Without one it hangs in a curve from the bit to the saddle.
    if (ridden) {
        Line(st, bit, B({4.6, 19.6}), 0.45, palette::ink.Mix(tack, 0.4));
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, bit.x, bit.y);
        const Point sag = N({16.0, 15.0}), end = B({4.0, 17.6});
        cairo_curve_to(cr, sag.x, sag.y, sag.x - 2, sag.y, end.x, end.y);
        SetColor(cr, palette::ink.Mix(tack, 0.4));
        cairo_set_line_width(cr, 0.45);
        cairo_stroke(cr);
    }
    // Breast strap with a tassel.
    Line(st, B({12.4, 13.6}), B({6.0, 16.8}), 0.7, tack);
    Tassel(st, B({12.6, 12.8}), -M_PI / 2 + 0.6, tack.Mix({1, 1, 1}, 0.1));
    // Saddle cloth, saddle and stirrup.
    const std::vector<Point> clothPts = {B({-5.2, 17.4}), B({-5.6, 11.2}), B({4.6, 11.2}), B({4.8, 17.4})};
    Shape(st, clothPts, cloth.main, false, 0.3);
    Line(st, B({-5.4, 11.8}), B({4.6, 11.8}), 0.7, palette::gold);
    if (armoured) {
        // Plates over the chest and rump for a general's horse.
        Shape(st, {B({8.4, 17.8}), B({13.5, 13.0}), B({11.4, 9.6}), B({8.0, 9.8}), B({7.4, 15.0})}, palette::iron.Mix(palette::gold, 0.3),
              true, 0.4);
        // Plates uses only the hip and the two trunk directions, so a Joints filled in just there
        // serves as a frame at the chest. The values are given by position, so adding or moving a
        // member of Joints means changing this list. The directions are fixed, so the rows stay
        // level when the horse pitches.
        Plates(st, {B({8.4, 17.8}), B({13.5, 13.0}), B({11.4, 9.6}), B({8.0, 9.8}), B({7.4, 15.0})},
               Joints{B({9.0, 9.8}), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {0, 1}, {1, 0}, 0}, palette::iron, cloth.main);
    }
    Shape(st, {B({-4.6, 17.2}), B({-5.2, 19.6}), B({-3.6, 18.6}), B({2.0, 18.4}), B({3.8, 20.0}), B({4.4, 17.2})},
          {0.30, 0.17, 0.10}, false, 0.3);
    Line(st, B({0.2, 17.4}), B({0.4, 8.6}), 0.7, {0.22, 0.14, 0.10});
    // An empty stirrup hangs only on a horse without a rider.
    if (!ridden) {
        const Point s = B({1.0, 11.0});
        Line(st, B({0.6, 17.0}), s, 0.45, palette::ink);
        Line(st, Add(s, {-0.8, 0}), Add(s, {0.8, 0}), 0.8, kBrass);
    }
    // Left until last so that the near legs cover the belly, girth and cloth.
    HorseLeg(st, pose, coat, dx, 2);
    HorseLeg(st, pose, coat, dx, 0);
}

}  // namespace art::fig
