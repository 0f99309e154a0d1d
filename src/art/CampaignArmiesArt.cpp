// CampaignArmiesArt.cpp: the armies on the campaign map, a small troop led by its standard-bearer,
// drawn facing left (the game mirrors it for right): marching, fleeing, cheering and camped.
// The anchor is the troop's feet at the bottom centre. The bearer's staff ends where the army's
// flag stands (its local offset from the feet), so the flag's own pole runs on from it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {
namespace {

constexpr int kWidth = 48, kHeight = 36;
constexpr double kCentre = kWidth / 2.0;

enum class View { Side, Away, Toward };   // facing left; up the map; down toward the viewer
enum class Weapon { Spear, Halberd, Sword, None };

struct Pole { double x, top; };   // the bearer's staff: its line and top, in picture pixels

// Flag offsets from the feet (left-facing: the flag's x is the negated offset) into pixels.
constexpr Pole AtFlag(double offsetX, double offsetY) { return {kCentre - offsetX, kHeight - offsetY}; }

struct Figure {
    double x, y;            // feet, in pixels
    double size = 1;
    View view = View::Side;
    double phase = 0;       // walk cycle, 0..1
    double stride = 0;      // 0 standing, 1 marching, 1.6 running
    double lean = 0;        // radians, forward
    Weapon weapon = Weapon::Spear;
    double weaponTilt = 0.35;   // radians from upright, forward positive
    bool raised = false;    // weapon held high
    double hop = 0;         // off the ground
    double tilt = 0;        // the whole figure turned about its feet, radians clockwise: staggering
    int coat = 0;           // index into kCoats
    const Pole* staff = nullptr;   // the bearer holds it
};

constexpr Rgb kSkin{0.90, 0.72, 0.55};
constexpr Rgb kCoats[] = {{0.55, 0.17, 0.12}, {0.22, 0.27, 0.45}, {0.46, 0.33, 0.18}, {0.30, 0.40, 0.30}};
constexpr Rgb kTrousers{0.22, 0.19, 0.16};
constexpr Rgb kHelmet{0.33, 0.33, 0.36};
constexpr Rgb kCanvas{0.90, 0.85, 0.72};

// An ink-edged limb through the points.
void Limb(cairo_t* cr, std::initializer_list<Point> points, double width, Rgb colour) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
        SetColor(cr, pass == 0 ? palette::ink : colour, pass == 0 ? 0.9 : 1.0);
        cairo_set_line_width(cr, pass == 0 ? width + 1.0 : width);
        cairo_stroke(cr);
    }
}

// A weapon along dir from the hand: shaft behind and ahead, the head at the far end.
void PaintWeapon(cairo_t* cr, Weapon weapon, Point hand, Point dir, double s) {
    if (weapon == Weapon::None) return;
    const double back = weapon == Weapon::Sword ? 1.0 : 5.5, ahead = weapon == Weapon::Sword ? 5.5 : 10.5;
    const Point a{hand.x - dir.x * back * s, hand.y - dir.y * back * s};
    const Point b{hand.x + dir.x * ahead * s, hand.y + dir.y * ahead * s};
    if (weapon == Weapon::Sword) {
        Limb(cr, {hand, b}, 0.9, palette::steel);
        return;
    }
    Limb(cr, {a, b}, 0.7, palette::wood);
    const Point n{-dir.y, dir.x};
    cairo_new_path(cr);
    if (weapon == Weapon::Spear) {
        cairo_move_to(cr, b.x + dir.x * 3 * s, b.y + dir.y * 3 * s);
        cairo_line_to(cr, b.x + n.x * 1.0 * s, b.y + n.y * 1.0 * s);
        cairo_line_to(cr, b.x - n.x * 1.0 * s, b.y - n.y * 1.0 * s);
    } else {   // a crescent blade on one side
        cairo_move_to(cr, b.x + dir.x * 2.2 * s, b.y + dir.y * 2.2 * s);
        cairo_line_to(cr, b.x + n.x * 2.4 * s - dir.x * 0.5 * s, b.y + n.y * 2.4 * s - dir.y * 0.5 * s);
        cairo_line_to(cr, b.x - dir.x * 1.6 * s, b.y - dir.y * 1.6 * s);
    }
    cairo_close_path(cr);
    FillInked(cr, palette::steel, 0.6, 0.9);
}

void PaintHead(cairo_t* cr, Point c, double r, View view, double facing) {
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    FillInked(cr, view == View::Away ? palette::ink.Mix(kHelmet, 0.4) : kSkin, 0.7, 0.9);
    // Helmet: a dome over the top, pushed back from the face, and a red tassel.
    cairo_new_path(cr);
    const double shift = view == View::Side ? r * 0.25 : facing * r * 0.15;
    cairo_arc(cr, c.x + shift, c.y + r * 0.05, r * 1.05, M_PI * 1.02, M_PI * 1.98);
    cairo_close_path(cr);
    FillInked(cr, kHelmet, 0.6, 0.9);
    Wash(cr, c.x + shift + (view == View::Side ? r * 0.5 : 0), c.y - r * 1.05, r * 0.5, r * 0.45, palette::vermilion, 1);
}

// Legs of a figure seen from the side: knees bend forward (to the left).
void SideLegs(cairo_t* cr, const Figure& f, Point hip, double s, bool far) {
    const int j = far ? 1 : 0;
    const double a = 2 * M_PI * (f.phase + j * 0.5);
    const double swing = std::sin(a) * f.stride;
    const double lift = std::max(0.0, std::cos(a)) * 1.2 * s * std::min(1.0, f.stride);
    const Point foot{f.x - swing * 3.0 * s, f.y - f.hop - lift};
    const Point knee{(hip.x + foot.x) / 2 - (0.5 + 0.6 * std::min(1.0, f.stride)) * s, (hip.y + foot.y) / 2};
    const Rgb c = far ? kTrousers.Scale(0.7) : kTrousers;
    Limb(cr, {hip, knee, foot}, 1.3 * s, c);
}

void PaintSideFigure(cairo_t* cr, const Figure& f) {
    const double s = f.size;
    const Point hip{f.x, f.y - f.hop - 6.0 * s};
    const Point shoulder{hip.x - std::sin(f.lean) * 5.0 * s, hip.y - std::cos(f.lean) * 5.0 * s};
    const Point head{shoulder.x - std::sin(f.lean) * 2.7 * s - 0.3 * s, shoulder.y - std::cos(f.lean) * 2.7 * s};
    const Rgb coat = kCoats[f.coat % std::size(kCoats)];
    SideLegs(cr, f, hip, s, true);
    // The far arm swings behind, or joins the near one on a weapon held high.
    if (!f.staff && !f.raised)
        Limb(cr, {shoulder, {shoulder.x + 1.2 * s, shoulder.y + 2.0 * s}, {shoulder.x + 1.8 * s, shoulder.y + 3.8 * s}},
             1.1 * s, coat.Scale(0.7));
    // Body: a tunic over the hips, a little flared.
    cairo_new_path(cr);
    cairo_move_to(cr, shoulder.x - 1.6 * s, shoulder.y);
    cairo_line_to(cr, shoulder.x + 1.8 * s, shoulder.y + 0.2 * s);
    cairo_line_to(cr, hip.x + 2.2 * s, hip.y + 1.8 * s);
    cairo_line_to(cr, hip.x - 2.1 * s, hip.y + 1.8 * s);
    cairo_close_path(cr);
    FillInked(cr, coat, 0.8, 0.9);
    cairo_new_path(cr);   // an iron breastplate over the front
    cairo_move_to(cr, shoulder.x - 1.5 * s, shoulder.y + 0.6 * s);
    cairo_line_to(cr, shoulder.x + 0.2 * s, shoulder.y + 0.6 * s);
    cairo_line_to(cr, hip.x - 0.2 * s, hip.y - 0.4 * s);
    cairo_line_to(cr, hip.x - 1.8 * s, hip.y - 0.4 * s);
    cairo_close_path(cr);
    SetColor(cr, palette::iron, 0.85);
    cairo_fill(cr);
    SideLegs(cr, f, hip, s, false);
    PaintHead(cr, head, 2.2 * s, View::Side, -1);
    // The near arm and what it holds.
    if (f.staff) {
        const Point hand{f.staff->x, shoulder.y + 1.5 * s};
        Staff(cr, f.staff->x, f.staff->top, hip.y + 3.0 * s);
        Limb(cr, {shoulder, {shoulder.x - 0.6 * s, shoulder.y + 2.4 * s}, hand}, 1.1 * s, coat);
    } else if (f.raised) {
        const Point hand{shoulder.x - 0.8 * s, shoulder.y - 4.0 * s};
        Limb(cr, {shoulder, {shoulder.x - 0.6 * s, shoulder.y - 2.0 * s}, hand}, 1.1 * s, coat);
        PaintWeapon(cr, f.weapon, hand, {-std::sin(f.weaponTilt), -std::cos(f.weaponTilt)}, s);
    } else {
        const Point hand{shoulder.x - 1.6 * s, shoulder.y + 3.0 * s};
        PaintWeapon(cr, f.weapon, hand, {-std::sin(f.weaponTilt), -std::cos(f.weaponTilt)}, s);
        Limb(cr, {shoulder, {shoulder.x - 0.4 * s, shoulder.y + 2.0 * s}, hand}, 1.1 * s, coat);
    }
}

// Seen from behind or from the front: legs side by side, lifted in turn.
void PaintFacingFigure(cairo_t* cr, const Figure& f) {
    const double s = f.size;
    const bool away = f.view == View::Away;
    const double turn = -0.6;   // a little toward the left, where the troop goes
    const Point hip{f.x, f.y - f.hop - 6.0 * s};
    const Point shoulder{hip.x + turn * 0.5 * s - std::sin(f.lean) * 4.0 * s, hip.y - 5.0 * s};
    const Point head{shoulder.x + turn * 0.4 * s, shoulder.y - 2.7 * s};
    const Rgb coat = kCoats[f.coat % std::size(kCoats)];
    for (int j = 0; j < 2; ++j) {
        const double a = 2 * M_PI * (f.phase + j * 0.5);
        const double lift = std::max(0.0, std::sin(a)) * 1.8 * s * std::min(1.0, f.stride);
        const double side = (j == 0 ? -1.1 : 1.1) * s;
        const Point foot{f.x + side * 1.1 + std::cos(a) * 0.5 * f.stride, f.y - f.hop - lift};
        Limb(cr, {{hip.x + side * 0.8, hip.y}, foot}, 1.3 * s, kTrousers.Scale(j == 0 ? 1.0 : 0.85));
    }
    // Weapons held on the side away from the viewer go behind the body.
    const Point hand{shoulder.x - 2.4 * s, shoulder.y + (f.raised ? -3.6 : 3.2) * s};
    const Point dir{-std::sin(f.weaponTilt * 0.6), -std::cos(f.weaponTilt * 0.6)};
    if (away && !f.staff) PaintWeapon(cr, f.weapon, hand, dir, s);
    cairo_new_path(cr);
    cairo_move_to(cr, shoulder.x - 2.1 * s, shoulder.y);
    cairo_line_to(cr, shoulder.x + 2.1 * s, shoulder.y);
    cairo_line_to(cr, hip.x + 2.3 * s, hip.y + 1.8 * s);
    cairo_line_to(cr, hip.x - 2.3 * s, hip.y + 1.8 * s);
    cairo_close_path(cr);
    FillInked(cr, coat, 0.8, 0.9);
    if (!away) {   // the breastplate shows from the front
        cairo_new_path(cr);
        cairo_rectangle(cr, shoulder.x - 1.3 * s, shoulder.y + 0.7 * s, 2.6 * s, 3.2 * s);
        SetColor(cr, palette::iron, 0.85);
        cairo_fill(cr);
    }
    PaintHead(cr, head, 2.2 * s, f.view, turn);
    if (f.staff) {
        const Point grip{f.staff->x, shoulder.y + 1.5 * s};
        Staff(cr, f.staff->x, f.staff->top, hip.y + 3.0 * s);
        Limb(cr, {{shoulder.x - 1.8 * s, shoulder.y + 0.4 * s}, grip}, 1.1 * s, coat);
        return;
    }
    Limb(cr, {{shoulder.x - 1.9 * s, shoulder.y + 0.4 * s}, hand}, 1.1 * s, coat);
    Limb(cr, {{shoulder.x + 1.9 * s, shoulder.y + 0.4 * s},
              {shoulder.x + 2.6 * s, shoulder.y + (f.raised ? -3.4 : 3.4) * s}}, 1.1 * s, coat);
    if (!away) PaintWeapon(cr, f.weapon, hand, dir, s);
}

void PaintFigure(cairo_t* cr, const Figure& f) {
    Wash(cr, f.x + 0.5, f.y + 0.3, 3.2 * f.size, 1.1 * f.size, palette::ink, 0.35);
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_rotate(cr, f.tilt);
    cairo_translate(cr, -f.x, -f.y);
    if (f.view == View::Side) PaintSideFigure(cr, f);
    else PaintFacingFigure(cr, f);
    cairo_restore(cr);
}

// Weapons thrown down in a rout, lying on the ground.
void PaintDropped(cairo_t* cr, double x, double y, double angle) {
    const Point dir{std::cos(angle), std::sin(angle)};
    PaintWeapon(cr, Weapon::Spear, {x, y}, dir, 0.9);
}

// A soldier's tent: a ridge tent seen end-on, its door dark.
void PaintTent(cairo_t* cr, double x, double y, double w, double h, bool doorShows) {
    Wash(cr, x + 1, y + 0.5, w * 0.6, 1.6, palette::ink, 0.35);
    cairo_new_path(cr);   // the long side, in shade, running back to the right
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x + w * 0.45, y - h + 1.2);
    cairo_line_to(cr, x + w * 0.75, y - 0.8);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_close_path(cr);
    FillInked(cr, kCanvas.Scale(0.78), 0.8, 0.9);
    cairo_new_path(cr);   // the lit end
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x - w * 0.5, y);
    cairo_close_path(cr);
    FillInked(cr, kCanvas, 0.8, 0.9);
    if (doorShows) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - h * 0.55);
        cairo_line_to(cr, x + w * 0.16, y);
        cairo_line_to(cr, x - w * 0.16, y);
        cairo_close_path(cr);
        SetColor(cr, palette::ink, 0.85);
        cairo_fill(cr);
    }
    // Guy ropes and a pennant at the ridge.
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.5, y);
    cairo_line_to(cr, x - w * 0.75, y + 0.2);
    SetColor(cr, palette::ink, 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x, y - h - 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - h - 2.2);
    cairo_line_to(cr, x + 2.0, y - h - 1.6);
    cairo_line_to(cr, x, y - h - 1.0);
    cairo_close_path(cr);
    SetColor(cr, palette::vermilion);
    cairo_fill(cr);
}

// The camp's standard: a staff planted in a heap of stones.
void PaintPlantedStaff(cairo_t* cr, const Pole& staff, double ground) {
    Staff(cr, staff.x, staff.top, ground);
    cairo_new_path(cr);
    cairo_move_to(cr, staff.x - 2.6, ground);
    cairo_curve_to(cr, staff.x - 2.0, ground - 2.4, staff.x + 2.0, ground - 2.4, staff.x + 2.6, ground);
    cairo_close_path(cr);
    FillInked(cr, palette::iron.Mix(palette::paperDark, 0.4), 0.6, 0.9);
}

// ---------------------------------------------------------------- the clips

enum class Act { Run, Escape, Victory };

struct ClipFrames {
    const char* name;
    View view;
    Act act;
    int frames;
    Pole staff[3];   // per frame for victory, else the first
};

constexpr ClipFrames kClips[] = {
    {"ArmyRun", View::Side, Act::Run, 4, {AtFlag(7, 24)}},
    {"ArmyRunUp", View::Away, Act::Run, 4, {AtFlag(6, 24)}},
    {"ArmyRunDown", View::Toward, Act::Run, 4, {AtFlag(0, 24)}},
    {"ArymEscape", View::Side, Act::Escape, 4, {AtFlag(7, 24)}},
    {"ArymEscapeUp", View::Away, Act::Escape, 4, {AtFlag(11, 24)}},
    {"ArymEscapeDown", View::Toward, Act::Escape, 4, {AtFlag(0, 24)}},
    {"ArymVictory", View::Side, Act::Victory, 3, {AtFlag(5, 30), AtFlag(2, 31), AtFlag(5, 31)}},
    {"ArymVictoryUp", View::Away, Act::Victory, 3, {AtFlag(5, 32), AtFlag(6, 31), AtFlag(5, 31)}},
    {"ArymVictoryDown", View::Toward, Act::Victory, 3, {AtFlag(2, 30), AtFlag(0, 31), AtFlag(2, 31)}},
};

// The garrison's three frames: sideways, up, down, each with its standard where the flag stands.
constexpr Pole kGarrisonStaffs[3] = {AtFlag(7, 24), AtFlag(8, 24), AtFlag(3, 24)};

// Where the troop stands, relative to the bearer (who leads); rows of {dx, dy, coat, weapon}.
struct Place { double dx, dy; int coat; Weapon weapon; };

std::vector<Place> Formation(View view, Act act) {
    const bool rout = act == Act::Escape;
    switch (view) {
        case View::Side:
            if (rout) return {{6.5, -1.5, 1, Weapon::None}, {12.5, 0.5, 2, Weapon::Spear}, {17.5, -2.5, 0, Weapon::Sword},
                              {24.0, -0.2, 3, Weapon::Halberd}};
            return {{8.0, -2.0, 1, Weapon::Spear}, {10.5, 0.3, 2, Weapon::Halberd}, {17.0, -2.0, 3, Weapon::Spear},
                    {19.5, 0.3, 0, Weapon::Spear}};
        case View::Away:
            if (rout) return {{6.0, 2.5, 1, Weapon::Spear}, {12.0, 0.5, 2, Weapon::None}, {14.0, 5.0, 0, Weapon::Sword},
                              {21.5, 3.0, 3, Weapon::Spear}};
            return {{6.0, 2.0, 1, Weapon::Spear}, {11.0, 0.5, 2, Weapon::Halberd}, {12.5, 4.5, 3, Weapon::Spear},
                    {17.5, 3.0, 0, Weapon::Spear}};
        case View::Toward:
            if (rout) return {{-8.0, -3.5, 1, Weapon::Spear}, {5.5, -1.5, 2, Weapon::None}, {10.5, -5.0, 0, Weapon::Sword},
                              {-2.5, -6.0, 3, Weapon::Spear}};
            return {{-5.5, -3.0, 1, Weapon::Spear}, {5.5, -2.8, 2, Weapon::Halberd}, {0.0, -5.6, 3, Weapon::Spear},
                    {10.5, -5.4, 0, Weapon::Spear}};
    }
    return {};
}

constexpr double kGround = kHeight - 1.5;   // the leader's feet

Image DrawTroop(const ClipFrames& clip, int frame) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    const Pole& staff = clip.act == Act::Victory ? clip.staff[frame] : clip.staff[0];
    const double t = double(frame) / clip.frames;
    std::vector<Figure> figures;
    Figure bearer;
    bearer.view = clip.view;
    bearer.staff = &staff;
    bearer.x = staff.x + 2.2;
    bearer.y = clip.view == View::Away ? kGround - 4.0 : kGround;
    bearer.weapon = Weapon::None;
    bearer.size = 1.08;
    switch (clip.act) {
        case Act::Run: bearer.stride = 1.0; bearer.lean = 0.1; bearer.phase = t; break;
        case Act::Escape: bearer.stride = 1.6; bearer.lean = 0.45; bearer.phase = t; break;
        case Act::Victory:
            // The bearer hops as he waves the standard: his staff's top is the flag's.
            bearer.hop = frame == 0 ? 0.0 : 1.0;
            break;
    }
    figures.push_back(bearer);
    int i = 0;
    for (const Place& p : Formation(clip.view, clip.act)) {
        Figure f = bearer;
        f.staff = nullptr;
        f.x = bearer.x + p.dx;
        f.y = bearer.y + p.dy;
        f.coat = p.coat;
        f.weapon = p.weapon;
        f.size = bearer.size - 0.06 + 0.03 * (i % 3);
        ++i;
        switch (clip.act) {
            case Act::Run:
                f.phase = t + 0.08 * i;
                f.weaponTilt = p.weapon == Weapon::Halberd ? 0.15 : 0.35;
                break;
            case Act::Escape:
                // Scattered and bent double, weapons trailing behind or thrown up in panic.
                f.phase = t + 0.27 * i;
                f.lean = 0.35 + 0.12 * (i % 3);
                f.weaponTilt = i % 2 ? -1.9 : -1.2;
                f.raised = p.weapon == Weapon::None || (clip.view != View::Side && i % 2 == 0);
                if (clip.view != View::Side) {
                    // Seen end-on they stagger from side to side, and one has stumbled.
                    f.hop = 0.8 * std::max(0.0, std::sin(2 * M_PI * f.phase));
                    f.tilt = i == 3 ? -1.15 : (i % 2 ? 0.28 : -0.3) * (0.7 + 0.3 * std::cos(2 * M_PI * f.phase));
                }
                break;
            case Act::Victory: {
                // Weapons up, and the ranks jump in turn.
                const int beat = (frame + i) % 3;
                f.raised = beat != 2;
                f.hop = beat == 0 ? 1.6 : beat == 1 ? 0.6 : 0.0;
                f.weaponTilt = (i % 2 ? 0.25 : -0.2) + (beat == 1 ? 0.2 : 0.0);
                break;
            }
        }
        figures.push_back(f);
    }
    if (clip.act == Act::Escape) {
        PaintDropped(cr, kCentre + 9, kGround - 1.0, 0.15);
        PaintDropped(cr, kCentre - 4, kGround - 5.5, 2.9);
    }
    // Back to front: higher feet are further away.
    std::stable_sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) { return a.y < b.y; });
    for (const Figure& f : figures) PaintFigure(cr, f);
    return canvas.Finish();
}

Image DrawGarrison(int frame) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    frame = std::clamp(frame, 0, 2);
    const Pole& staff = kGarrisonStaffs[frame];
    const View view = frame == 0 ? View::Side : frame == 1 ? View::Away : View::Toward;
    // Two tents behind the standard, a campfire's smoke, a guard on watch.
    const double backX = frame == 2 ? staff.x + 15 : staff.x + 16, frontX = frame == 2 ? staff.x + 8 : staff.x + 9;
    PaintTent(cr, backX + 6, kGround - 4.5, 13, 10, frame == 2);
    PaintTent(cr, frontX + 4, kGround - 0.5, 15, 12, frame != 1);
    Wash(cr, staff.x + 3, kGround - 8, 2.5, 3, palette::inkWash, 0.25);
    PaintPlantedStaff(cr, staff, kGround);
    Figure guard;
    guard.view = view;
    guard.x = staff.x + (frame == 1 ? -4.5 : 4.5);
    guard.y = kGround + 0.3;
    guard.weapon = Weapon::Halberd;
    guard.weaponTilt = 0.05;
    guard.coat = 1;
    PaintFigure(cr, guard);
    Figure second = guard;
    second.x = backX + 14;
    second.y = kGround - 2.0;
    second.size = 0.9;
    second.weapon = Weapon::Spear;
    second.coat = 0;
    if (second.x < kWidth - 3) PaintFigure(cr, second);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterCampaignArmies() {
    for (const ClipFrames& clip : kClips) {
        AddPicture(std::string(clip.name) + "/", true, [&clip](std::string_view name) {
            return ClipFrame(name, clip.name, clip.frames, [&clip](int k) { return DrawTroop(clip, k); });
        });
    }
    AddPicture("ArmyGarrison/", true, [](std::string_view name) { return ClipFrame(name, "ArmyGarrison", 3, DrawGarrison); });
}

}  // namespace builtin
}  // namespace art
