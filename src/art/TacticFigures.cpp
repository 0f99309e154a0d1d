// Tactic pieces that are men and machines: archers and their arrows, the charging rider and his
// shadow, the ram chariot, the catapult and its burning stone. All face the picture's left.
#include <algorithm>
#include <cmath>

#include "art/TacticPaint.h"

namespace art::tactic {
namespace {

Point Add(Point a, Point b, double k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
Point Unit(Point from, Point to) {
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    return len > 1e-9 ? Point{dx / len, dy / len} : Point{1, 0};
}

// ---- archers ----

struct SideColours {
    Rgb coat, trim, tassel;
};
constexpr SideColours kRed{{0.66, 0.16, 0.11}, {0.42, 0.08, 0.06}, {0.85, 0.20, 0.14}};
constexpr SideColours kGreen{{0.20, 0.45, 0.28}, {0.10, 0.27, 0.16}, {0.30, 0.62, 0.36}};

// Where the bow hand, the nock and the arrow head are in each frame of the draw, round a pivot at
// (56, 112). The heads of frames 0-2 sit where the fire archer's flame child is placed: the pivot
// plus (-30, 20), (-45, 45), (-32, 80) with y up.
struct Pose { Point tip, nock, drawHand; bool arrow; bool drawn; };
Pose ArcherPose(int frame) {
    switch (frame) {
        case 0: return {{26, 92}, {58, 66}, {58, 66}, true, true};
        case 1: return {{11, 67}, {55, 62}, {55, 62}, true, true};
        case 2: return {{24, 32}, {60, 56}, {60, 56}, true, true};
        case 3: return {{24, 32}, {60, 56}, {72, 50}, false, false};
        default: return {{26, 92}, {58, 66}, {63, 78}, false, false};
    }
}

void Limb(cairo_t* cr, Point a, Point b, double width, Rgb c) { BrushStroke(cr, {a, b}, width, c, 1, 0.25); }

void ArcherFigure(cairo_t* cr, const Frame& f, const SideColours& side, bool fire) {
    // The pose is laid out round a pivot at (56, 112); the picture's own pivot is its bottom centre.
    cairo_translate(cr, f.w / 2.0 - 56, f.h - 112);
    const Pose pose = ArcherPose(f.index);
    const Rgb trousers{0.20, 0.17, 0.15}, boot{0.08, 0.07, 0.07}, skin{0.88, 0.70, 0.52};
    const Rgb wood = palette::wood, iron = palette::iron;
    // A soft ground shadow.
    Wash(cr, 62, 109, 30, 4, palette::ink, 0.35);
    if (fire) {
        // The fire pot the arrows are lit from, embers glowing in its mouth.
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 99);
        cairo_curve_to(cr, 8, 106, 12, 110, 18, 110);
        cairo_curve_to(cr, 24, 110, 28, 106, 26, 99);
        cairo_close_path(cr);
        FillLit(cr, {0.55, 0.32, 0.20}, 0.45, 8, 98, 20, 12);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 99);
        cairo_curve_to(cr, 8, 106, 12, 110, 18, 110);
        cairo_curve_to(cr, 24, 110, 28, 106, 26, 99);
        InkOutline(cr, 0.8);
        Glow(cr, 18, 98, 9, kFire.mid, 0.7);
        Glow(cr, 18, 99, 4, kFire.inner, 0.9);
    }
    // Quiver on the back, fletchings showing above the shoulder.
    cairo_save(cr);
    cairo_translate(cr, 72, 66);
    cairo_rotate(cr, 0.35);
    cairo_rectangle(cr, -4, -14, 8, 26);
    FillLit(cr, {0.42, 0.27, 0.15}, 0.4, -4, -14, 8, 26);
    cairo_rectangle(cr, -4, -14, 8, 26);
    InkOutline(cr, 0.8);
    for (int i = 0; i < 3; ++i) {
        const double x = -3 + 3 * i;
        BrushStroke(cr, {{x, -14}, {x - 1, -22}}, 2.4, i == 1 ? palette::paper : side.tassel, 1, 0.6);
    }
    cairo_restore(cr);
    // Legs: the back knee on the ground, the front foot planted.
    Limb(cr, {64, 84}, {66, 106}, 10, trousers);
    Limb(cr, {66, 106}, {86, 108}, 7, trousers);
    BrushStroke(cr, {{80, 107}, {90, 109}}, 5, boot, 1, 0.2);
    Limb(cr, {58, 84}, {40, 86}, 11, trousers.Scale(1.15));
    Limb(cr, {40, 86}, {38, 106}, 8, trousers.Scale(1.15));
    BrushStroke(cr, {{34, 109}, {44, 109}}, 5, boot, 1, 0.2);
    // The draw arm behind the body.
    const Point backShoulder{62, 58};
    const Point elbow = Add(backShoulder, Unit(backShoulder, pose.drawHand), 10);
    Limb(cr, backShoulder, {elbow.x + 4, elbow.y + 4}, 6.5, side.coat.Scale(0.8));
    Limb(cr, {elbow.x + 4, elbow.y + 4}, pose.drawHand, 5.5, side.coat.Scale(0.8));
    Glow(cr, pose.drawHand.x, pose.drawHand.y, 3, skin, 1);
    // Torso in lamellar armour over the coat, a skirt of plates below.
    const std::vector<Point> torso{{50, 56}, {65, 55}, {68, 80}, {70, 90}, {50, 90}, {53, 80}};
    FillPolygon(cr, torso, side.coat);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 58);
    cairo_line_to(cr, 64, 57);
    cairo_line_to(cr, 66, 78);
    cairo_line_to(cr, 54, 78);
    cairo_close_path(cr);
    FillLit(cr, palette::iron.Mix(side.coat, 0.25), 0.45, 52, 57, 14, 22);
    for (double y = 61; y < 78; y += 4) {
        cairo_new_path(cr);
        cairo_move_to(cr, 53, y);
        cairo_line_to(cr, 65.5, y - 0.6);
        SetColor(cr, palette::ink, 0.45);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 52, 78, 15, 3);
    SetColor(cr, side.trim);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < torso.size(); ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, torso[i].x, torso[i].y);
    cairo_close_path(cr);
    InkOutline(cr, 0.9);
    // Head: face to the left under a round helmet with a tassel.
    cairo_new_path(cr);
    cairo_arc(cr, 53, 45, 7, 0, 2 * M_PI);
    FillLit(cr, skin, 0.3, 46, 38, 14, 14);
    cairo_new_path(cr);
    cairo_arc(cr, 53, 45, 7, 0, 2 * M_PI);
    InkOutline(cr, 0.8);
    Glow(cr, 48.5, 44.5, 1.1, palette::ink, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 54, 43, 8.2, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    FillLit(cr, palette::iron, 0.4, 46, 35, 17, 9);
    cairo_new_path(cr);
    cairo_arc(cr, 54, 43, 8.2, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    InkOutline(cr, 0.8);
    BrushStroke(cr, {{54, 35}, {58, 30}, {64, 31}}, 3.5, side.tassel, 1, 0.7);
    BrushStroke(cr, {{62, 44}, {63, 52}}, 2.5, side.trim, 0.9, 0.3);  // neck guard
    // The bow.
    const Point u = Unit(pose.nock, pose.tip);
    const Point p{-u.y, u.x};
    const Point grip = Add(pose.tip, Unit(pose.tip, pose.nock), 10);
    const double pull = pose.drawn && pose.arrow ? 9 : 5;
    const Point top = Add(Add(grip, p, 23), u, -pull), bottom = Add(Add(grip, p, -23), u, -pull);
    auto bowPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, top.x, top.y);
        const Point c1 = Add(Add(grip, p, 14), u, 3), c2 = Add(Add(grip, p, -14), u, 3);
        cairo_curve_to(cr, c1.x, c1.y, grip.x + u.x * 4, grip.y + u.y * 4, grip.x + u.x * 2, grip.y + u.y * 2);
        cairo_curve_to(cr, grip.x + u.x * 4, grip.y + u.y * 4, c2.x, c2.y, bottom.x, bottom.y);
    };
    bowPath();
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    bowPath();
    SetColor(cr, {0.55, 0.30, 0.16});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The string: drawn to the nock, or straight once loosed.
    cairo_new_path(cr);
    cairo_move_to(cr, top.x, top.y);
    if (pose.arrow) cairo_line_to(cr, pose.nock.x, pose.nock.y);
    cairo_line_to(cr, bottom.x, bottom.y);
    SetColor(cr, palette::paper, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The arrow: shaft, fletching, head.
    if (pose.arrow) {
        BrushStroke(cr, {pose.nock, pose.tip}, 1.8, wood.Mix(palette::paper, 0.3), 1, 0);
        for (int s : {-1, 1}) {
            const Point a = Add(pose.nock, u, 2), b = Add(Add(pose.nock, u, 9), p, 0);
            FillPolygon(cr, {a, Add(a, p, 3.2 * s), b}, palette::paper.Scale(0.95));
        }
        if (fire) {
            // Tow bound behind the head, dark with pitch.
            const Point c = Add(pose.tip, u, -5);
            Glow(cr, c.x, c.y, 4.5, {0.30, 0.22, 0.14}, 1);
            Glow(cr, c.x, c.y, 3, {0.18, 0.12, 0.08}, 1);
        }
        FillPolygon(cr, {Add(pose.tip, u, 2), Add(Add(pose.tip, u, -5), p, 2.6), Add(Add(pose.tip, u, -5), p, -2.6)}, iron);
    }
    // The bow arm in front of everything.
    const Point frontShoulder{52, 58};
    Limb(cr, frontShoulder, grip, 6.5, side.coat);
    Glow(cr, grip.x, grip.y, 3.2, skin, 1);
}

}  // namespace

void ArcherRed(cairo_t* cr, const Frame& f) { ArcherFigure(cr, f, kRed, false); }
void ArcherGreen(cairo_t* cr, const Frame& f) { ArcherFigure(cr, f, kGreen, false); }
void FireArcherRed(cairo_t* cr, const Frame& f) { ArcherFigure(cr, f, kRed, true); }
void FireArcherGreen(cairo_t* cr, const Frame& f) { ArcherFigure(cr, f, kGreen, true); }

void ArcherFlame(cairo_t* cr, const Frame& f) {
    const double sway[] = {-2.5, 1.5, 3.0};
    const double tall[] = {1.0, 0.88, 0.95};
    Glow(cr, 12, 24, 10, kFire.mid, 0.45);
    Flame(cr, 12, 30, 13, 27 * tall[f.index % 3], sway[f.index % 3], kFire);
    Flame(cr, 7, 30, 7, 14 * tall[(f.index + 1) % 3], -sway[(f.index + 2) % 3] * 0.6, kFire, 0.9);
    Flame(cr, 17, 30, 7, 12 * tall[(f.index + 2) % 3], sway[(f.index + 1) % 3] * 0.6, kFire, 0.9);
}

namespace {

// An arrow across a square picture, its head at `head`, tail at `tail`.
void FlyingArrow(cairo_t* cr, Point head, Point tail, bool burning, const Frame& f) {
    const Point u = Unit(tail, head), p{-u.y, u.x};
    // A faint streak of its flight.
    BrushStroke(cr, {Add(tail, u, -6), tail}, 2, palette::paper, 0.35, 1);
    if (burning) {
        Rng smoke = f.Stream();
        for (int i = 0; i < 3; ++i) {
            const Point s = Add(Add(head, u, -10 - 7 * i), p, (i % 2 ? 2 : -2));
            Puff(cr, s.x, s.y, 3 + i, {0.35, 0.32, 0.30}, 0.22, smoke);
        }
    }
    BrushStroke(cr, {tail, head}, 2, palette::wood.Mix(palette::paper, 0.35), 1, 0);
    for (int s : {-1, 1}) {
        const Point a = Add(tail, u, 1), b = Add(tail, u, 9);
        FillPolygon(cr, {a, Add(Add(a, p, 3.5 * s), u, -1), b}, palette::paper);
    }
    if (burning) {
        const double angle = std::atan2(-u.y, -u.x);
        const double wobble[] = {-2, 1.5, 3};
        Comet(cr, head.x - u.x * 6, head.y - u.y * 6, 5.5, 20 + 3 * (f.index % 3), angle, wobble[f.index % 3], kFire);
    }
    FillPolygon(cr, {Add(head, u, 2), Add(Add(head, u, -6), p, 3), Add(Add(head, u, -6), p, -3)}, palette::iron);
}

}  // namespace

void ArrowUp(cairo_t* cr, const Frame& f) { FlyingArrow(cr, {8, 8}, {38, 38}, false, f); }
void FireArrowUp(cairo_t* cr, const Frame& f) { FlyingArrow(cr, {9, 9}, {38, 38}, true, f); }
void ArrowDown(cairo_t* cr, const Frame& f) { FlyingArrow(cr, {8, 40}, {38, 10}, false, f); }
void FireArrowDown(cairo_t* cr, const Frame& f) { FlyingArrow(cr, {9, 39}, {38, 10}, true, f); }

// ---- the charging rider ----

void Rider(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    const Rgb coat{0.26, 0.18, 0.14}, mane{0.10, 0.08, 0.07}, armour{0.72, 0.58, 0.30}, cape{0.70, 0.14, 0.10};
    // Speed lines behind.
    for (int i = 0; i < 5; ++i) {
        const double y = 40 + 14 * i + rng.Uniform(-3, 3);
        BrushStroke(cr, {{130 + rng.Uniform(0, 8), y}, {158, y + 1}}, 1.6, palette::paper, 0.4, 1);
    }
    // Far legs, darker: one stretched forward, one back.
    const Rgb far = coat.Scale(0.7);
    BrushStroke(cr, {{66, 84}, {50, 96}, {34, 104}}, 7, far, 1, 0.4);
    BrushStroke(cr, {{112, 84}, {126, 96}, {144, 100}}, 8, far, 1, 0.4);
    // Tail streaming.
    BrushStroke(cr, {{122, 64}, {138, 62}, {154, 70}}, 9, mane, 1, 0.8);
    // Body, chest and haunch.
    cairo_new_path(cr);
    SmoothPath(cr, {{58, 70}, {74, 60}, {104, 60}, {124, 66}, {126, 82}, {110, 90}, {80, 90}, {62, 86}}, true);
    FillLit(cr, coat, 0.5, 56, 58, 72, 34);
    cairo_new_path(cr);
    SmoothPath(cr, {{58, 70}, {74, 60}, {104, 60}, {124, 66}, {126, 82}, {110, 90}, {80, 90}, {62, 86}}, true);
    InkOutline(cr, 1.1);
    // Neck and head, reaching forward.
    cairo_new_path(cr);
    SmoothPath(cr, {{60, 74}, {48, 56}, {34, 46}, {24, 50}, {16, 60}, {22, 64}, {36, 62}, {52, 78}}, true);
    FillLit(cr, coat.Mix({1, 1, 1}, 0.05), 0.45, 14, 44, 46, 36);
    cairo_new_path(cr);
    SmoothPath(cr, {{60, 74}, {48, 56}, {34, 46}, {24, 50}, {16, 60}, {22, 64}, {36, 62}, {52, 78}}, true);
    InkOutline(cr, 1.0);
    BrushStroke(cr, {{36, 44}, {48, 50}, {60, 62}}, 5, mane, 1, 0.6);  // mane
    BrushStroke(cr, {{34, 45}, {36, 39}}, 3, coat, 1, 0.5);              // ear
    Glow(cr, 29, 51, 1.3, palette::ink, 1);                              // eye
    BrushStroke(cr, {{20, 60}, {30, 58}, {52, 70}}, 1.2, palette::lacquer, 0.9, 0);   // bridle
    // Near legs.
    BrushStroke(cr, {{70, 84}, {54, 100}, {40, 112}}, 8, coat, 1, 0.4);
    BrushStroke(cr, {{116, 84}, {122, 102}, {138, 114}}, 9, coat, 1, 0.4);
    for (Point h : {Point{38, 113}, Point{140, 115}, Point{32, 105}, Point{146, 101}}) Glow(cr, h.x, h.y, 3, palette::ink, 1);
    // Saddle cloth.
    FillPolygon(cr, {{78, 62}, {106, 62}, {104, 78}, {80, 78}}, cape.Scale(0.8));
    // The cape flies back from the rider's shoulders.
    cairo_new_path(cr);
    SmoothPath(cr, {{90, 34}, {110, 36}, {130, 42}, {148, 38}, {140, 50}, {118, 54}, {96, 50}}, true);
    FillLit(cr, cape, 0.4, 90, 34, 58, 20);
    // Rider: leg, torso leaning into the charge, helmet with a plume.
    BrushStroke(cr, {{92, 60}, {86, 72}, {84, 82}}, 7, armour.Scale(0.7), 1, 0.3);
    cairo_new_path(cr);
    SmoothPath(cr, {{80, 36}, {94, 32}, {102, 44}, {100, 60}, {86, 62}, {82, 48}}, true);
    FillLit(cr, armour, 0.5, 80, 32, 22, 30);
    cairo_new_path(cr);
    SmoothPath(cr, {{80, 36}, {94, 32}, {102, 44}, {100, 60}, {86, 62}, {82, 48}}, true);
    InkOutline(cr, 1.0);
    for (double y = 40; y < 60; y += 4) BrushStroke(cr, {{84, y}, {98, y + 1}}, 0.8, palette::ink, 0.5, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 84, 26, 7, 0, 2 * M_PI);
    FillLit(cr, {0.88, 0.70, 0.52}, 0.3, 77, 19, 14, 14);
    cairo_new_path(cr);
    cairo_arc(cr, 84, 26, 7, 0, 2 * M_PI);
    InkOutline(cr, 0.9);
    // A steel helmet with a brim and a neck guard over the face.
    cairo_new_path(cr);
    cairo_arc(cr, 85, 25, 7.8, M_PI * 1.0, M_PI * 2.0);
    cairo_line_to(cr, 93, 31);
    cairo_line_to(cr, 89, 31);
    cairo_line_to(cr, 88, 25);
    cairo_line_to(cr, 76, 25);
    cairo_close_path(cr);
    FillLit(cr, palette::steel.Scale(0.8), 0.45, 77, 17, 17, 14);
    cairo_new_path(cr);
    cairo_arc(cr, 85, 25, 7.8, M_PI * 1.0, M_PI * 2.0);
    InkOutline(cr, 0.9);
    BrushStroke(cr, {{75, 25}, {88, 25}}, 1.6, palette::gold, 1, 0);
    BrushStroke(cr, {{86, 19}, {94, 10}, {108, 12}, {118, 8}}, 4, cape, 1, 0.6);  // plume
    Glow(cr, 79, 27, 1.2, palette::ink, 1);
    // Arm and lance levelled forward, a pennant behind the point.
    BrushStroke(cr, {{92, 40}, {80, 48}, {68, 48}}, 6, armour.Scale(0.85), 1, 0.3);
    BrushStroke(cr, {{112, 52}, {60, 47}, {10, 42}}, 2.6, palette::wood, 1, 0);
    FillPolygon(cr, {{2, 41}, {14, 38.5}, {14, 45}}, palette::steel);
    FillPolygon(cr, {{16, 42}, {30, 36}, {28, 42}, {32, 46}}, cape);
    Glow(cr, 70, 48, 3, {0.88, 0.70, 0.52}, 1);
}

void RiderShadow(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    Wash(cr, 96, 20, 82, 9, palette::ink, 0.55);
    Wash(cr, 96, 20, 60, 6, palette::ink, 0.35);
    // Dust kicked up behind the hooves.
    for (int i = 0; i < 6; ++i) {
        const double x = 130 + 10 * i + rng.Uniform(-4, 4), y = 18 - i * 1.5 + rng.Uniform(-2, 2);
        Puff(cr, x, y, 6 + i * 1.4, {0.62, 0.52, 0.38}, 0.45 - i * 0.05, rng);
    }
}

// ---- the ram chariot ----

namespace {

void Wheel(cairo_t* cr, double cx, double cy, double r, double turn) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, palette::wood.Scale(1.1));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = turn + i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + std::cos(a) * 4, cy + std::sin(a) * 4);
        cairo_line_to(cr, cx + std::cos(a) * (r - 1), cy + std::sin(a) * (r - 1));
        SetColor(cr, palette::wood.Scale(0.8));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // Iron studs on the tyre turn with it.
    for (int i = 0; i < 8; ++i) {
        const double a = turn + i * M_PI / 4 + 0.2;
        Glow(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 1.8, palette::iron, 1);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    FillLit(cr, palette::bronze, 0.4, cx - 5, cy - 5, 10, 10);
}

}  // namespace

void Chariot(cairo_t* cr, const Frame& f) {
    // Rolling to the left turns the wheels anticlockwise; twelve spokes repeat every 30 degrees.
    const double turn = -f.Phase() * M_PI / 6;
    const double bob = (f.index % 2) ? -1 : 0;
    Wash(cr, 84, 108, 66, 5, palette::ink, 0.4);
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    // Far wheel, half hidden.
    Wheel(cr, 112, 84, 22, turn + 0.1);
    // The ram: a heavy log slung under the roof, capped with a bronze beast's head.
    BrushStroke(cr, {{118, 60}, {60, 60}, {20, 61}}, 11, palette::wood.Scale(0.9), 1, 0.1);
    for (double x = 36; x < 110; x += 18) BrushStroke(cr, {{x, 55}, {x + 1, 66}}, 1.5, palette::ink, 0.5, 0);
    FillPolygon(cr, {{24, 53}, {6, 58}, {2, 61}, {6, 64}, {24, 69}}, palette::bronze);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 53);
    cairo_line_to(cr, 6, 58);
    cairo_line_to(cr, 2, 61);
    cairo_line_to(cr, 6, 64);
    cairo_line_to(cr, 24, 69);
    InkOutline(cr, 1);
    FillPolygon(cr, {{16, 55}, {12, 47}, {20, 54}}, palette::gold);   // horns
    FillPolygon(cr, {{16, 67}, {12, 75}, {20, 68}}, palette::gold);
    Glow(cr, 12, 59, 1.6, palette::vermilion, 1);                    // its red eye
    // The wooden box with bronze studs, a roof of hides over it.
    cairo_rectangle(cr, 36, 58, 96, 26);
    FillLit(cr, palette::wood, 0.45, 36, 58, 96, 26);
    for (double y = 64; y < 84; y += 6) BrushStroke(cr, {{37, y}, {131, y}}, 0.9, palette::ink, 0.45, 0);
    for (double x = 42; x < 132; x += 14) {
        Glow(cr, x, 61, 1.6, palette::gold, 1);
        Glow(cr, x, 81, 1.6, palette::gold, 1);
    }
    cairo_rectangle(cr, 36, 58, 96, 26);
    InkOutline(cr, 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 58);
    cairo_curve_to(cr, 50, 36, 100, 24, 142, 30);
    cairo_line_to(cr, 140, 58);
    cairo_close_path(cr);
    FillLit(cr, {0.52, 0.38, 0.24}, 0.5, 28, 26, 114, 32);
    for (int i = 0; i < 6; ++i) {
        const double x = 44 + 17 * i;
        BrushStroke(cr, {{x, 56}, {x + 6, 38 - i * 1.2}}, 1, palette::ink, 0.4, 0.5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 58);
    cairo_curve_to(cr, 50, 36, 100, 24, 142, 30);
    cairo_line_to(cr, 140, 58);
    InkOutline(cr, 1.2);
    // Iron spikes along the roof's front edge.
    for (int i = 0; i < 5; ++i) {
        const double x = 32 + 9 * i, y = 54 - 4.4 * i;
        FillPolygon(cr, {{x, y}, {x - 7, y - 3}, {x + 2, y - 3}}, palette::iron);
    }
    // A banner at the back, streaming as it rolls.
    BrushStroke(cr, {{136, 30}, {136, 4}}, 2, palette::wood, 1, 0);
    const double flap = (f.index % 2) ? 2 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, 136, 5);
    cairo_curve_to(cr, 144, 4 + flap, 150, 8 - flap, 158, 7 + flap);
    cairo_line_to(cr, 154, 13);
    cairo_curve_to(cr, 150, 16 + flap, 142, 15 - flap, 136, 18);
    cairo_close_path(cr);
    FillLit(cr, palette::vermilion, 0.35, 136, 4, 22, 14);
    // Near wheels.
    Wheel(cr, 58, 88, 20, turn);
    Wheel(cr, 110, 88, 20, turn + 0.26);
    cairo_restore(cr);
}

// ---- the catapult and its stone ----

namespace {

void BurningStone(cairo_t* cr, double x, double y, double r, int flicker, double trailAngle, Rng& rng) {
    const double wobble[] = {-1.5, 1, 2};
    Comet(cr, x, y, r * 0.8, r * 2.6, trailAngle, wobble[flicker % 3], kFire, 0.9);
    std::vector<Point> rock;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, d = r * rng.Uniform(0.8, 1.05);
        rock.push_back({x + std::cos(a) * d, y + std::sin(a) * d});
    }
    cairo_new_path(cr);
    SmoothPath(cr, rock, true);
    FillLit(cr, {0.48, 0.45, 0.42}, 0.55, x - r, y - r, 2 * r, 2 * r);
    cairo_new_path(cr);
    SmoothPath(cr, rock, true);
    InkOutline(cr, 0.9);
    BrushStroke(cr, {{x - r * 0.4, y - r * 0.1}, {x, y + r * 0.2}, {x + r * 0.3, y + r * 0.1}}, 0.9, palette::ink, 0.6, 0.6);
    // Fire light on its upper side.
    Glow(cr, x + r * 0.2, y - r * 0.4, r * 0.8, kFire.inner, 0.45);
}

}  // namespace

void Catapult(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    // Angle of the throwing arm's long end (0 = +x, down the picture positive): it swings up over
    // the top towards the left, and springs back.
    const double angles[] = {0.52, -0.70, -1.66, -2.36, -2.70, -2.10};
    const double a = angles[std::clamp(f.index, 0, 5)];
    const Point axle{70, 46};
    const double arm = 56, shortArm = 18;
    Wash(cr, 68, 108, 52, 5, palette::ink, 0.4);
    // Base beams and small wheels.
    cairo_rectangle(cr, 24, 96, 88, 8);
    FillLit(cr, palette::wood, 0.4, 24, 96, 88, 8);
    cairo_rectangle(cr, 24, 96, 88, 8);
    InkOutline(cr, 0.9);
    for (double x : {34.0, 102.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 104, 6, 0, 2 * M_PI);
        FillLit(cr, palette::wood.Scale(0.8), 0.4, x - 6, 98, 12, 12);
        cairo_new_path(cr);
        cairo_arc(cr, x, 104, 6, 0, 2 * M_PI);
        InkOutline(cr, 0.9);
    }
    // The A-frame that holds the axle.
    for (auto leg : {std::pair<Point, Point>{{44, 98}, axle}, {{96, 98}, axle}}) {
        BrushStroke(cr, {leg.first, leg.second}, 6.5, palette::ink, 1, 0);
        BrushStroke(cr, {leg.first, leg.second}, 4.5, palette::wood.Scale(1.1), 1, 0);
    }
    BrushStroke(cr, {{54, 76}, {86, 76}}, 3.5, palette::wood, 1, 0);
    // The arm: long end with the sling, short end with the counterweight box.
    const Point longEnd{axle.x + std::cos(a) * arm, axle.y + std::sin(a) * arm};
    const Point shortEnd{axle.x - std::cos(a) * shortArm, axle.y - std::sin(a) * shortArm};
    cairo_rectangle(cr, shortEnd.x - 9, shortEnd.y + 2, 18, 15);
    FillLit(cr, palette::wood.Scale(0.85), 0.5, shortEnd.x - 9, shortEnd.y + 2, 18, 15);
    cairo_rectangle(cr, shortEnd.x - 9, shortEnd.y + 2, 18, 15);
    InkOutline(cr, 0.9);
    BrushStroke(cr, {shortEnd, {shortEnd.x, shortEnd.y + 3}}, 2, palette::ink, 1, 0);
    BrushStroke(cr, {shortEnd, longEnd}, 6, palette::ink, 1, 0.3);
    BrushStroke(cr, {shortEnd, longEnd}, 4, palette::wood.Mix(palette::paper, 0.15), 1, 0.3);
    cairo_new_path(cr);
    cairo_arc(cr, axle.x, axle.y, 3.5, 0, 2 * M_PI);
    FillLit(cr, palette::iron, 0.4, axle.x - 4, axle.y - 4, 8, 8);
    // The sling trails the arm; the stone sits in it until frame 3, then flies off to the left.
    const double trail = a + (f.index == 0 ? 1.2 : f.index <= 2 ? 1.5 : 0.6);
    const Point pouch{longEnd.x + std::cos(trail) * 16, longEnd.y + std::sin(trail) * 16};
    BrushStroke(cr, {longEnd, pouch}, 1.2, palette::paperDark, 1, 0);
    if (f.index <= 2) {
        BurningStone(cr, pouch.x, pouch.y, 6, f.index, trail + 0.4, rng);
    } else if (f.index == 3) {
        Rng stone(f.seed);
        BurningStone(cr, 14, 14, 6, f.index, -0.4, stone);
    }
}

void Boulder(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    Rng smoke = f.FrameStream();
    // Smoke trails up and back, the way it came.
    for (int i = 0; i < 4; ++i)
        Puff(cr, 30 + 4 * i, 24 - 6 * i, 6 + 2 * i, {0.32, 0.29, 0.27}, 0.4 - 0.07 * i, smoke);
    BurningStone(cr, 22, 44, 15, f.index, -M_PI / 2 + 0.32, rng);
}

}  // namespace art::tactic
