// The generals' portraits: head and shoulders, painted in ink over washes of
// colour on parchment. Every trait comes from the portrait's own name.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {
namespace {

// Turns a seed into one 96 by 120 portrait, in two stages that share nothing but the Face record.
// MakeFace rolls the traits into a Face, then PaintPortrait passes that Face, read-only, to a row
// of painters that draw on one cairo context from back to front, so each covers part of what came
// before. A second generator supplies brush-level chance and is shared by several painters, so the
// calls must keep their order for a name to keep its picture. RegisterPortraits connects this to
// picture names and refuses numbers outside 1 to 255.
constexpr int kWidth = 96;
constexpr int kHeight = 120;

// MakeFace casts a rolled integer straight to this type, so the order of the values decides which
// gear a name gets. A new value also needs the bound 7 there raised and a case in PaintGear.
enum class Gear { Topknot, ScholarCap, OfficialCap, Helmet, Headband, Crown, Hood };
// Chosen by named thresholds in MakeFace, not by a cast, so the order here carries no meaning.
enum class Beard { None, Moustache, Goatee, Long, Full, Stubble };

// All positions are in the units of the 96 by 120 plan, with y growing downward, so a smaller y is
// higher up. MakeFace replaces these defaults; only the two moustache values keep theirs, when the
// beard is None.
struct Face {
    double cx = 48;          // centre line of the face
    double turn = 0;         // -1..1: features shift a little toward one side
    double top = 30;         // crown of the skull
    double halfWidth = 20;   // at the cheekbones
    // Rolled as a share of halfWidth (0.62 to 0.92), so the jaw is never wider than the
    // cheekbones.
    double jaw = 15;         // half-width of the jaw
    double chin = 86;        // bottom of the chin
    double chinWidth = 5;
    double eyeY = 57;
    double eyeGap = 10;      // centre line to each eye
    double eyeSize = 1.0;
    double eyeSlant = 0;     // positive: outer corners up (fierce)
    // Positive lifts the brow, since it is subtracted from y. The forehead lines of older faces
    // move with it.
    double browRaise = 0;
    double browSlant = 0;    // positive: outer ends up
    double browWeight = 2.5;
    double noseLength = 13;
    // A half-width, like mouthWidth below: the nostrils and the mouth corners lie this far to each
    // side of the nose's centre line.
    double noseWidth = 4.5;
    double mouthWidth = 7;
    double mouthCurve = 0;   // positive: smile
    double age = 0;          // 0 young .. 1 old
    Rgb skin;
    Rgb hair;
    Rgb robe;
    Rgb trim;
    Rgb gearColour;
    Rgb gearTrim;
    Rgb ground;
    Gear gear = Gear::Topknot;
    Beard beard = Beard::None;
    double moustacheWeight = 0;  // 0: none
    // How far the tips hang below the line of the mouth, in plan units.
    double moustacheDroop = 0;
    bool armour = false;
    bool sideburns = false;
    bool scar = false;
    int hairline = 0;        // 0 even, 1 widow's peak, 2 high
};

// MakeFace blends an entry with the one after it, so neighbours must look right when mixed, and
// reordering the list changes the range of skins.
const Rgb kSkins[] = {
    {0.96, 0.84, 0.71}, {0.93, 0.78, 0.62}, {0.89, 0.72, 0.56}, {0.83, 0.64, 0.48},
    {0.88, 0.63, 0.51}, {0.76, 0.56, 0.41}, {0.68, 0.48, 0.35},
};
// Serves three separate picks: the robe, the cloth of the headgear and, made paler, the trim. The
// same colour may come up for more than one of them.
const Rgb kRobes[] = {
    palette::vermilion, palette::lacquer, palette::indigo, palette::jade, {0.60, 0.45, 0.18},
    {0.16, 0.14, 0.14}, {0.38, 0.22, 0.40}, {0.20, 0.40, 0.45}, {0.42, 0.30, 0.20}, {0.55, 0.58, 0.52},
    {0.70, 0.55, 0.25},
};
const Rgb kGrounds[] = {
    palette::jade, palette::indigo, {0.62, 0.40, 0.22}, palette::vermilion, {0.45, 0.42, 0.30}, {0.35, 0.30, 0.42},
};

// Rolls every trait from one generator in a fixed sequence. Adding, removing or moving a draw
// changes the traits rolled after it for every seed, so a new trait disturbs least at the very
// end.
Face MakeFace(std::uint64_t seed) {
    Rng rng(seed);
    Face f;
    f.turn = rng.Uniform(-1, 1);
    // The centre line itself moves by up to 1.5, to between 46.5 and 49.5. The painters add a
    // further shift for the eyes and the nose.
    f.cx = 48 + f.turn * 1.5;
    f.halfWidth = rng.Uniform(17.5, 22.5);
    f.jaw = f.halfWidth * rng.Uniform(0.62, 0.92);
    f.chin = rng.Uniform(82, 90);
    f.chinWidth = rng.Uniform(3, 8);
    f.top = rng.Uniform(26, 32);
    f.eyeY = rng.Uniform(54, 59);
    f.eyeGap = rng.Uniform(8.5, 11);
    f.eyeSize = rng.Uniform(0.8, 1.2);
    f.eyeSlant = rng.Uniform(-0.15, 0.35);
    f.browRaise = rng.Uniform(-1.5, 1.5);
    f.browSlant = rng.Uniform(-0.25, 0.55);
    f.browWeight = rng.Uniform(1.6, 3.8);
    f.noseLength = rng.Uniform(11, 15);
    f.noseWidth = rng.Uniform(3.8, 5.5);
    f.mouthWidth = rng.Uniform(5.5, 8.5);
    f.mouthCurve = rng.Uniform(-1.2, 1.0);
    // The power favours youth: a roll of 0.5 gives an age of about 0.35, and it takes a roll above
    // about 0.67 to pass 0.55, where greying starts.
    f.age = std::pow(rng.Unit(), 1.5);
    // The next line reads entry skin + 1, so skin may be at most 5 with seven entries. This relies
    // on Range leaving out its upper bound, as do the gear and hairline rolls below.
    const int skin = rng.Range(0, int(std::size(kSkins)) - 1);
    f.skin = kSkins[skin].Mix(kSkins[skin + 1], rng.Unit());
    if (rng.Chance(0.05)) f.skin = {0.74, 0.38, 0.28};  // the rare deep-red face
    // Rises from 0 at age 0.55 to 1 at age 1; age 0.775 gives 0.5.
    const double grey = f.age > 0.55 ? (f.age - 0.55) / 0.45 : 0.0;
    Rgb dark = rng.Chance(0.8) ? Rgb{0.07, 0.06, 0.06} : Rgb{0.20, 0.14, 0.10};
    // The factor lets two people of one age grey differently, and min holds the blend at 1 when it
    // exceeds that. The factor is drawn even when grey is 0, so age does not shift the later
    // draws.
    f.hair = dark.Mix({0.82, 0.80, 0.76}, std::min(1.0, grey * rng.Uniform(0.7, 1.1)));
    f.robe = rng.Pick(kRobes);
    // Only the second branch picks from kRobes, so the outcome of the coin also decides where the
    // following draws fall in the sequence.
    f.trim = rng.Chance(0.5) ? palette::gold : rng.Pick(kRobes).Mix({0.95, 0.92, 0.85}, 0.4);
    f.ground = rng.Pick(kGrounds);
    // The bound 7 is the number of Gear values; a larger one could produce a value that no case in
    // PaintGear handles.
    f.gear = Gear(rng.Range(0, 7));
    f.gearColour = rng.Pick(kRobes);
    f.gearTrim = rng.Chance(0.6) ? palette::gold : palette::vermilion;
    // A helmet makes armour likely but not certain. Both branches make a single Chance call, so
    // the gear does not shift the draws after this one.
    f.armour = f.gear == Gear::Helmet ? rng.Chance(0.85) : rng.Chance(0.3);
    const double b = rng.Unit();
    const double old = f.age;
    // Age shrinks the clean-shaven share from 0.16 to 0.06, and the moustache takes up what is
    // freed. With b = 0.10, a face of age 0.5 (limit 0.11) is clean-shaven, but one of age 0.8
    // (limit 0.08) has a moustache.
    if (b < 0.16 - old * 0.1) f.beard = Beard::None;
    else if (b < 0.34) f.beard = Beard::Moustache;
    else if (b < 0.50) f.beard = Beard::Goatee;
    else if (b < 0.72) f.beard = Beard::Long;
    else if (b < 0.88) f.beard = Beard::Full;
    else f.beard = Beard::Stubble;
    // Every beard except None comes with a moustache, thin for stubble and heavy for a full beard.
    // None leaves the weight at 0, which is what makes PaintMoustache return at once.
    switch (f.beard) {
        case Beard::None: break;
        case Beard::Stubble: f.moustacheWeight = 1.2; f.moustacheDroop = 1.0; break;
        case Beard::Moustache: f.moustacheWeight = 2.2; f.moustacheDroop = rng.Uniform(0.5, 5.0); break;
        case Beard::Goatee: f.moustacheWeight = 1.8; f.moustacheDroop = rng.Uniform(1.0, 4.0); break;
        case Beard::Long: f.moustacheWeight = 2.0; f.moustacheDroop = rng.Uniform(3.0, 7.0); break;
        case Beard::Full: f.moustacheWeight = 2.8; f.moustacheDroop = 2.0; break;
    }
    f.sideburns = rng.Chance(0.3);
    f.scar = rng.Chance(0.08);
    f.hairline = rng.Range(0, 3);
    return f;
}

// Gives the half-width of the face at height y. Above the eyes it grows from 0.9 to 1.0 of
// halfWidth; below, a power curve narrows it to chinWidth while a sine term, zero at both ends,
// pulls the middle in for a narrow jaw. The two parts agree at eyeY.
double FaceHalfWidthAt(const Face& f, double y) {
    // Matches the outline of PaintFaceShape closely enough to place ears and beards.
    if (y < f.eyeY) return f.halfWidth * (0.9 + 0.1 * std::clamp((y - f.top) / (f.eyeY - f.top), 0.0, 1.0));
    // Clamped, so a y below the chin gives chinWidth, and pow never sees a negative base. With
    // eyeY 57, chin 86, halfWidth 20, jaw 15 and chinWidth 5, y = 71.5 gives t = 0.5 and a
    // half-width of about 13.7.
    double t = std::clamp((y - f.eyeY) / (f.chin - f.eyeY), 0.0, 1.0);
    return f.halfWidth + (f.chinWidth - f.halfWidth) * std::pow(t, 1.8) + (f.jaw - f.halfWidth) * std::sin(t * M_PI) * 0.4;
}

// Twelve points, from the crown down the right side to the chin and back up the left, mirrored
// about cx. The skin, the stubble and the shadow of hair under a helmet all use this outline, so
// they share one edge.
std::vector<Point> FaceOutline(const Face& f) {
    const double cx = f.cx, hw = f.halfWidth;
    // The corner of the jaw sits 55 percent of the way from the eyes to the chin: y = 72.95 for
    // eyeY 57 and chin 86.
    const double mid = f.eyeY + (f.chin - f.eyeY) * 0.55;
    return {
        {cx, f.top},
        {cx + hw * 0.8, f.top + 5},
        {cx + hw, f.eyeY - 6},
        {cx + hw * 0.98, f.eyeY + 6},
        {cx + f.jaw, mid},
        {cx + f.chinWidth + 2, f.chin - 2},
        {cx, f.chin},
        {cx - f.chinWidth - 2, f.chin - 2},
        {cx - f.jaw, mid},
        {cx - hw * 0.98, f.eyeY + 6},
        {cx - hw, f.eyeY - 6},
        {cx - hw * 0.8, f.top + 5},
    };
}

// Runs before PaintPortrait enlarges its drawing, so the parchment and the washes are in plain
// canvas units and the sheet covers the picture exactly.
void PaintBackground(cairo_t* cr, const Face& f, Rng& rng) {
    PaintParchment(cr, 0, 0, kWidth, kHeight, rng);
    // A loose wash of colour behind the head, as a painter would lay it.
    // One draw per statement, so every compiler draws in the same order (last argument first).
    const double cy = 50 + rng.Uniform(-4, 4);
    const double cx = 48 + rng.Uniform(-6, 6);
    Wash(cr, cx, cy, 44, 48, f.ground, 0.42);
    // Four faint blots at random places; where they overlap the large wash or each other the tint
    // builds up, which makes the ground uneven.
    for (int i = 0; i < 4; ++i) {
        const double ry = rng.Uniform(10, 20), rx = rng.Uniform(12, 24);
        const double y = rng.Uniform(10, 80), x = rng.Uniform(10, 86);
        Wash(cr, x, y, rx, ry, f.ground, 0.12);
    }
}

// Builds the bust in layers: neck, robe, collar, then armour, contour and folds. It runs before
// the face is painted, so the neck can start 8 units above the chin and have its top hidden.
void PaintShoulders(cairo_t* cr, const Face& f, Rng& rng) {
    const double cx = f.cx;
    // Neck.
    cairo_move_to(cr, cx - 9, f.chin - 8);
    cairo_line_to(cr, cx - 10, 104);
    cairo_line_to(cr, cx + 10, 104);
    cairo_line_to(cr, cx + 9, f.chin - 8);
    cairo_close_path(cr);
    FillLit(cr, f.skin.Scale(0.86), 0.2, cx - 10, f.chin - 8, 20, 20);
    // The shadow the chin throws on the neck. PaintFaceShape later covers the part that lies above
    // the chin.
    Wash(cr, cx, f.chin + 2, 11, 5, f.skin.Scale(0.55), 0.55);
    // Robe body with sloping shoulders.
    std::vector<Point> body = {{-4, 121}, {2, 104}, {16, 96}, {cx - 11, 93}, {cx, 96},
                               {cx + 11, 93}, {80, 96}, {94, 104}, {100, 121}};
    // The shoulder line is left open and closed by hand through y = 124, below the picture's edge
    // at 120, so the bottom of the robe never shows as a line.
    SmoothPath(cr, body, false);
    cairo_line_to(cr, 100, 124);
    cairo_line_to(cr, -4, 124);
    cairo_close_path(cr);
    FillLit(cr, f.robe, 0.45, 0, 92, 96, 30);
    // The crossed collar, left over right: a white under-layer shows in the V,
    // the under lapel runs to the middle and the over lapel crosses past it.
    const Rgb under = {0.94, 0.92, 0.86};
    cairo_move_to(cr, cx - 12, 93);
    cairo_line_to(cr, cx - 2, 121);
    cairo_line_to(cr, cx + 8, 121);
    cairo_line_to(cr, cx + 12, 93);
    SetColor(cr, under);
    cairo_fill(cr);
    // One sloping band of the collar, from the neck at y = 93 to the foot at y = 121. Only the two
    // long edges are inked; the ends get no line.
    auto lapel = [&](double neckX, double neckOut, double footX, double footW) {
        cairo_move_to(cr, neckX, 93);
        cairo_line_to(cr, neckOut, 94.5);
        cairo_line_to(cr, footX + footW, 121);
        cairo_line_to(cr, footX, 121);
        cairo_close_path(cr);
        FillLit(cr, f.trim, 0.35, cx - 20, 93, 40, 28);
        cairo_move_to(cr, neckX, 93);
        cairo_line_to(cr, footX, 121);
        cairo_move_to(cr, neckOut, 94.5);
        cairo_line_to(cr, footX + footW, 121);
        SetColor(cr, palette::ink, 0.75);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    };
    lapel(cx - 12, cx - 17, cx + 2, 6);   // under lapel, from the viewer's left
    // The over panel hides the rest of the under lapel.
    cairo_move_to(cr, cx + 17, 94.5);
    cairo_line_to(cr, cx - 9, 121);
    cairo_line_to(cr, 100, 121);
    cairo_line_to(cr, 100, 90);
    cairo_close_path(cr);
    cairo_save(cr);
    SmoothPath(cr, body, false);
    cairo_line_to(cr, 100, 124);
    cairo_line_to(cr, -4, 124);
    cairo_close_path(cr);
    cairo_clip(cr);
    FillLit(cr, f.robe, 0.45, 0, 92, 96, 30);
    cairo_restore(cr);
    lapel(cx + 12, cx + 17, cx - 16, 7);  // over lapel, crossing to the viewer's left
    if (f.armour) {
        // Lamellar plates over the shoulders: rows of small scales.
        Rgb plate = rng.Chance(0.5) ? palette::iron : palette::bronze;
        // The pad is described once and mirrored by multiplying its offsets from cx by side.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            std::vector<Point> pad = {{cx + side * 12, 96}, {cx + side * 30, 97}, {cx + side * 44, 105},
                                      {cx + side * 48, 121}, {cx + side * 16, 121}};
            SmoothPath(cr, pad, true);
            // cairo_clip_preserve keeps the path, where cairo_clip would clear it, so FillLit
            // still has the pad to fill. The clip then trims the rows of scales, which run past
            // the pad on both sides.
            cairo_clip_preserve(cr);
            FillLit(cr, plate, 0.45, cx - 48, 96, 96, 26);
            SetColor(cr, palette::ink, 0.45);
            cairo_set_line_width(cr, 0.7);
            for (int row = 0; row < 5; ++row) {
                double y = 98 + row * 5;
                // Odd rows start 2.5 further right, half the spacing of 5, so the scales overlap
                // like tiles. A radius of 2.6 makes neighbours just touch.
                for (double x = cx - 50 + (row % 2) * 2.5; x < cx + 50; x += 5) {
                    // Without a new sub-path, cairo_arc would draw a straight line from the end of
                    // the previous scale to the start of this one.
                    cairo_new_sub_path(cr);
                    // With y pointing down, the angles from 0 to pi trace the lower half of the
                    // circle, so the scales hang downward.
                    cairo_arc(cr, x, y, 2.6, 0, M_PI);
                }
            }
            // All the scales go into one stroke, so the half-transparent ink does not darken where
            // their lines meet.
            cairo_stroke(cr);
            // The clip has to go before the outline is stroked, or it would cut away the outer
            // half of the line.
            cairo_restore(cr);
            SmoothPath(cr, pad, true);
            SetColor(cr, palette::ink, 0.8);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    }
    // Ink contour of the shoulders.
    BrushStroke(cr, {{2, 118}, {6, 103}, {18, 96}, {cx - 11, 93}}, 2.2, palette::ink, 0.85);
    BrushStroke(cr, {{cx + 11, 93}, {78, 96}, {90, 103}, {94, 118}}, 2.2, palette::ink, 0.85);
    // Folds.
    for (int i = 0; i < 3; ++i) {
        // Each pass lays one fold on the left and one on the right, drawn in that order; both lean
        // outward toward the hem.
        double x = rng.Uniform(8, 28);
        BrushStroke(cr, {{x, 104}, {x - 2, 112}, {x - 3, 120}}, 1.2, palette::ink, 0.35);
        x = rng.Uniform(68, 88);
        BrushStroke(cr, {{x, 104}, {x + 2, 112}, {x + 3, 120}}, 1.2, palette::ink, 0.35);
    }
}

// Painted before everything else on the figure. It is 3 units wider than the face on each side, so
// once the face covers the middle a rim of hair remains around the crown and temples.
void PaintHairBehind(cairo_t* cr, const Face& f) {
    if (f.gear == Gear::Helmet || f.gear == Gear::Hood) return;
    const double cx = f.cx, hw = f.halfWidth + 3;
    std::vector<Point> mass = {{cx - hw, f.eyeY + 4}, {cx - hw - 1, f.top + 4}, {cx - hw * 0.6, f.top - 5},
                               {cx, f.top - 7}, {cx + hw * 0.6, f.top - 5}, {cx + hw + 1, f.top + 4},
                               {cx + hw, f.eyeY + 4}};
    SmoothPath(cr, mass, true);
    FillLit(cr, f.hair, 0.3, cx - hw, f.top - 7, 2 * hw, 40);
}

// Must run before PaintFaceShape: the ears are centred half a unit inside the edge of the face,
// and the skin painted afterwards hides their inner halves.
void PaintEars(cairo_t* cr, const Face& f) {
    for (int side = -1; side <= 1; side += 2) {
        const double w = FaceHalfWidthAt(f, f.eyeY + 4);
        const double x = f.cx + side * (w - 0.5);
        const double size = side * f.turn > 0 ? 0.85 : 1.0;  // the far ear looks smaller
        cairo_save(cr);
        cairo_translate(cr, x, f.eyeY + 5);
        cairo_scale(cr, 3.6 * size, 7.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // A path outlives cairo_restore and its points are fixed when they are added, so the unit
        // circle stays stretched to an ellipse while the fill below works in normal coordinates.
        cairo_restore(cr);
        FillLit(cr, f.skin.Scale(0.92), 0.25, x - 4, f.eyeY - 2, 8, 14);
        BrushStroke(cr, {{x + side * 1.0, f.eyeY - 1}, {x + side * 3.2, f.eyeY + 4}, {x + side * 1.5, f.eyeY + 11}},
                    1.2, palette::ink, 0.6);
    }
}

// Fills the skin and shades it inside a clip, then inks the edge. The features are painted later,
// on top of this.
void PaintFaceShape(cairo_t* cr, const Face& f) {
    std::vector<Point> outline = FaceOutline(f);
    SmoothPath(cr, outline, true);
    cairo_save(cr);
    // The washes are soft ovals centred near the edge; the clip keeps them from staining the ears
    // and the background.
    cairo_clip_preserve(cr);
    FillLit(cr, f.skin, 0.18, f.cx - f.halfWidth, f.top, 2 * f.halfWidth, f.chin - f.top);
    // Shade the far side of the face and under the cheekbones; warm the cheeks.
    const double side = f.turn >= 0 ? -1 : 1;
    Wash(cr, f.cx + side * f.halfWidth, f.eyeY + 8, 9, 26, f.skin.Scale(0.62), 0.45);
    for (int s = -1; s <= 1; s += 2) {
        Wash(cr, f.cx + s * (f.halfWidth - 6), f.eyeY + 10, 6, 4.5, {0.85, 0.38, 0.30}, 0.22);
        Wash(cr, f.cx + s * (f.jaw - 2), f.chin - 10, 5, 8, f.skin.Scale(0.7), 0.35);
    }
    cairo_restore(cr);
    // The outline is laid again because the fill has used it up, and is stroked after the restore
    // so that the line keeps its full width.
    SmoothPath(cr, outline, true);
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// Paints one eye; side is -1 for the viewer's left and 1 for the right, and multiplies every
// horizontal offset so the two eyes mirror each other.
void PaintEye(cairo_t* cr, const Face& f, int side) {
    // The turn is added again on top of the shift already in cx. At turn 1 the centre line is at
    // 49.5, the middle of the eyes at 51 and the nose at 52, and these growing steps make the head
    // look turned.
    const double ex = f.cx + f.turn * 1.5 + side * f.eyeGap;
    const double ey = f.eyeY;
    const double w = 5.2 * f.eyeSize, h = 2.3 * f.eyeSize;
    // With slant 0.35 and size 1, w is 5.2 and lift is 1.82: the outer corner rises by 1.82 and
    // the inner one drops by about 0.55. A negative slant reverses both.
    const double lift = f.eyeSlant * w;  // outer corner goes up by this
    Point inner = {ex - side * w, ey + lift * 0.3};
    Point outer = {ex + side * w, ey - lift};
    // White of the eye.
    cairo_move_to(cr, inner.x, inner.y);
    // The upper lid runs from the inner to the outer corner and the lower lid returns, giving a
    // closed almond shape.
    cairo_curve_to(cr, ex - side * w * 0.4, ey - h * 1.3, ex + side * w * 0.5, ey - h * 1.4 - lift * 0.5, outer.x, outer.y);
    cairo_curve_to(cr, ex + side * w * 0.4, ey + h * 0.9 - lift * 0.3, ex - side * w * 0.4, ey + h * 1.0, inner.x, inner.y);
    cairo_close_path(cr);
    cairo_save(cr);
    // The iris is taller than the opening, so it depends on this clip to be cut by the lids;
    // without it a full disc would show on the cheek.
    cairo_clip_preserve(cr);
    SetColor(cr, {0.96, 0.94, 0.88});
    cairo_fill(cr);
    // Iris, partly hidden by the upper lid.
    const double ix = ex + f.turn * 0.8;
    cairo_arc(cr, ix, ey - h * 0.15, h * 1.15, 0, 2 * M_PI);
    SetColor(cr, {0.22, 0.14, 0.08});
    cairo_fill(cr);
    cairo_arc(cr, ix, ey - h * 0.15, h * 0.55, 0, 2 * M_PI);
    SetColor(cr, palette::ink);
    cairo_fill(cr);
    // The glint is offset to the left in both eyes, not mirrored by side, so both seem lit from
    // one direction.
    cairo_arc(cr, ix - 0.6, ey - h * 0.55, 0.55, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
    // The clip ends here because the lid strokes lie along the edge of the eye and the upper one
    // runs beyond its outer corner.
    cairo_restore(cr);
    // Lids: a strong upper line, a faint lower one.
    BrushStroke(cr, {inner, {ex - side * w * 0.2, ey - h * 1.15 - lift * 0.2}, {ex + side * w * 0.6, ey - h * 1.05 - lift * 0.7},
                     {outer.x + side * 0.8, outer.y + 0.2}},
                1.9, palette::ink, 0.95, 0.7);
    BrushStroke(cr, {{inner.x + side * 1, inner.y + 0.6}, {ex, ey + h * 0.95}, {outer.x - side * 0.8, outer.y + 0.9}}, 0.8,
                palette::ink, 0.4);
    // Past the middle of the age range, a crease at the outer corner and a line under the eye are
    // added.
    if (f.age > 0.5) {
        BrushStroke(cr, {{outer.x + side * 1.5, outer.y + 0.5}, {outer.x + side * 3.5, outer.y + 1.8}}, 0.6, palette::ink, 0.35);
        BrushStroke(cr, {{ex - side * w * 0.5, ey + h + 1.6}, {ex + side * w * 0.5, ey + h + 1.2}}, 0.6, palette::ink, 0.3);
    }
}

// Uses the same centre as PaintEye, so brow and eye move together when the head turns; a change to
// that formula belongs in both.
void PaintBrow(cairo_t* cr, const Face& f, int side) {
    const double ex = f.cx + f.turn * 1.5 + side * f.eyeGap;
    const double by = f.eyeY - 6.5 - f.browRaise;
    // Heavier brows are also longer: weight 1.6 gives 8.1 and weight 3.8 gives 10.3.
    const double len = 6.5 + f.browWeight;
    const double lift = f.browSlant * len;
    // Listed from the inner end to the outer. A positive slant lowers the inner end by 0.3 of lift
    // and raises the outer by 0.9, which gives a fierce look.
    std::vector<Point> pts = {{ex - side * (len * 0.55), by + 0.8 + lift * 0.3},
                              {ex, by - 1.2 - lift * 0.3},
                              {ex + side * len * 0.75, by - lift * 0.9}};
    BrushStroke(cr, pts, f.browWeight, f.hair.Mix(palette::ink, 0.4), 0.95, 0.8);
}

// The values nx, tip and my are worked out again, by the same formulas, in PaintBeard and
// PaintMoustache. They must be changed in all three, or the facial hair drifts away from the
// mouth. For eyeY 57, noseLength 13 and chin 86, tip is 70 and my is 74.5.
void PaintNoseAndMouth(cairo_t* cr, const Face& f) {
    const double nx = f.cx + f.turn * 2.5;
    const double top = f.eyeY + 1;
    const double tip = f.eyeY + f.noseLength;
    // The shaded side of the bridge, the tip and the nostril wings.
    const double s = f.turn >= 0 ? -1 : 1;
    BrushStroke(cr, {{nx + s * 2.5, top}, {nx + s * 2.8, top + f.noseLength * 0.6}, {nx + s * 2.2, tip - 2}}, 1.0,
                f.skin.Scale(0.5), 0.6);
    Wash(cr, nx, tip - 1, f.noseWidth, 3.5, f.skin.Scale(0.75), 0.5);
    BrushStroke(cr, {{nx - f.noseWidth, tip - 1.5}, {nx - f.noseWidth * 0.6, tip + 0.8}, {nx - 1.2, tip + 0.5}}, 1.2,
                palette::ink, 0.75);
    BrushStroke(cr, {{nx + f.noseWidth, tip - 1.5}, {nx + f.noseWidth * 0.6, tip + 0.8}, {nx + 1.2, tip + 0.5}}, 1.2,
                palette::ink, 0.75);
    // Mouth: lips, then the ink line between them.
    const double my = tip + 4.5 + (f.chin - 86) * 0.3;
    const double mw = f.mouthWidth;
    // The lower lip is the first curve and the upper lip the second, flatter one; together they
    // close the shape.
    cairo_move_to(cr, nx - mw, my);
    cairo_curve_to(cr, nx - mw * 0.4, my + 3.2, nx + mw * 0.4, my + 3.2, nx + mw, my);
    cairo_curve_to(cr, nx + mw * 0.4, my - 1.6, nx - mw * 0.4, my - 1.6, nx - mw, my);
    SetColor(cr, f.skin.Mix({0.70, 0.28, 0.24}, 0.45));
    cairo_fill(cr);
    // Only the ends follow mouthCurve. It is subtracted, so a positive value lifts the corners
    // into a smile and a negative one pulls them down.
    BrushStroke(cr, {{nx - mw, my - f.mouthCurve}, {nx - mw * 0.3, my + 0.4}, {nx + mw * 0.3, my + 0.4}, {nx + mw, my - f.mouthCurve}},
                1.2, palette::ink, 0.85, 0.6);
    Wash(cr, nx, my + 4.5, mw * 0.6, 2, f.skin.Scale(0.75), 0.4);
    if (f.age > 0.35) {
        // The creases fade in rather than appear at once: strength is 0 at age 0.35, about 0.25 at
        // 0.6, and stays at 0.45 from about 0.8.
        const double a = std::min(1.0, (f.age - 0.35) * 2.2) * 0.45;
        for (int side = -1; side <= 1; side += 2) {
            BrushStroke(cr, {{nx + side * (f.noseWidth + 1.5), tip - 3}, {nx + side * (mw + 2.5), my}, {nx + side * (mw + 2), my + 4}},
                        0.9, palette::ink, a);
        }
        // Two forehead lines that rise and fall with the brows. Hair and headgear are painted
        // later and may cover them.
        const double y = f.eyeY - 14 - f.browRaise;
        BrushStroke(cr, {{f.cx - 8, y}, {f.cx, y - 1}, {f.cx + 8, y}}, 0.7, palette::ink, a * 0.8);
        BrushStroke(cr, {{f.cx - 6, y - 3}, {f.cx, y - 4}, {f.cx + 6, y - 3}}, 0.6, palette::ink, a * 0.6);
    }
    if (f.scar) {
        // Set 9 units from the centre line, on the side toward which the face turns, running down
        // the cheek from below the eye.
        const double x = f.cx + (f.turn >= 0 ? 9 : -9);
        BrushStroke(cr, {{x - 3, f.eyeY + 4}, {x + 1, f.eyeY + 10}, {x + 3, f.eyeY + 15}}, 1.1, {0.55, 0.22, 0.18}, 0.7);
    }
}

// Fine hair strokes in the hair colour over a shape, for a painted texture.
void HairStrokes(cairo_t* cr, const Face& f, Rng& rng, double x0, double y0, double x1, double y1, int count,
                 double droop) {
    for (int i = 0; i < count; ++i) {
        // The two draws happen in the order written, x before y, because each declarator finishes
        // before the next begins.
        double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1);
        double len = rng.Uniform(4, 9);
        // Strokes fan away from the centre line: one that starts 10 to the right ends 1.92 further
        // right, plus droop. On the centre line only droop moves it sideways.
        double dx = (x - f.cx) * 0.12;
        // Even strokes are darkened with ink and odd ones lightened with white, so the texture
        // shows on black and on grey hair alike.
        Rgb c = f.hair.Mix(i % 2 ? Rgb{1, 1, 1} : palette::ink, rng.Uniform(0.1, 0.3));
        BrushStroke(cr, {{x, y}, {x + dx, y + len * 0.5}, {x + dx * 1.6 + droop, y + len}}, rng.Uniform(0.6, 1.1), c, 0.55);
    }
}

// Runs after the skin and before the nose and mouth, so these stay visible over the hair. The
// number of draws depends on the beard, which affects the later random choices in PaintGear.
void PaintBeard(cairo_t* cr, const Face& f, Rng& rng) {
    const double nx = f.cx + f.turn * 2.5;
    const double tip = f.eyeY + f.noseLength;
    const double my = tip + 4.5 + (f.chin - 86) * 0.3;
    const Rgb hair = f.hair;
    if (f.sideburns && f.gear != Gear::Hood) {
        for (int side = -1; side <= 1; side += 2) {
            // The edge of the face is looked up at two heights and drawn in slightly, so the
            // sideburn follows the cheek.
            const double x0 = f.cx + side * (FaceHalfWidthAt(f, f.eyeY - 4) - 1.2);
            const double x1 = f.cx + side * (FaceHalfWidthAt(f, f.eyeY + 12) - 1.6);
            BrushStroke(cr, {{x0, f.eyeY - 8}, {x0 - side * 0.3, f.eyeY + 3}, {x1, f.eyeY + 12}}, 2.6, hair, 0.9, 0.5);
        }
    }
    switch (f.beard) {
        case Beard::None:
            break;
        case Beard::Stubble:
            cairo_save(cr);
            // Clipped to the face, because the wash is centred near the chin and would otherwise
            // darken the neck and collar.
            SmoothPath(cr, FaceOutline(f), true);
            cairo_clip(cr);
            Wash(cr, nx, f.chin - 6, f.jaw + 2, 10, hair.Mix(f.skin, 0.5), 0.45);
            cairo_restore(cr);
            break;
        case Beard::Moustache:
            break;
        case Beard::Goatee: {
            const double len = rng.Uniform(6, 14);
            // The tuft starts 3 units above the chin so that no skin shows between them; its tip
            // leans slightly with the turn of the head.
            std::vector<Point> tuft = {{nx - 4, f.chin - 3}, {nx - 3, f.chin + len * 0.6}, {nx + f.turn, f.chin + len},
                                       {nx + 3, f.chin + len * 0.6}, {nx + 4, f.chin - 3}};
            SmoothPath(cr, tuft, true);
            FillLit(cr, hair, 0.3, nx - 4, f.chin - 3, 8, len);
            BrushStroke(cr, {{nx, my + 3.5}, {nx, my + 6}}, 1.8, hair, 0.9);
            HairStrokes(cr, f, rng, nx - 3, f.chin - 2, nx + 3, f.chin + len * 0.5, 6, 0);
            break;
        }
        case Beard::Long: {
            // A long flowing beard that falls over the robe.
            const double len = rng.Uniform(18, 30);
            const double w = f.jaw * rng.Uniform(0.7, 1.0);
            const double sway = rng.Uniform(-3, 3);
            // The outline goes down the left side to the tip, up the right, and back under the
            // mouth, where it dips to my + 4 and leaves the lips uncovered.
            std::vector<Point> beard = {{nx - w, f.eyeY + 12}, {nx - w * 0.95, f.chin - 6}, {nx - w * 0.55, f.chin + len * 0.5},
                                        {nx + sway, f.chin + len}, {nx + w * 0.55, f.chin + len * 0.5},
                                        {nx + w * 0.95, f.chin - 6}, {nx + w, f.eyeY + 12}, {nx + f.mouthWidth, my + 2},
                                        {nx, my + 4}, {nx - f.mouthWidth, my + 2}};
            SmoothPath(cr, beard, true);
            FillLit(cr, hair, 0.35, nx - w, f.eyeY + 10, 2 * w, len + 30);
            // The strokes start within 0.8 of the beard's half-width and lean with its sway, so
            // they mostly stay inside the shape.
            HairStrokes(cr, f, rng, nx - w * 0.8, my + 4, nx + w * 0.8, f.chin + len * 0.7, 22, sway * 0.3);
            SmoothPath(cr, beard, true);
            SetColor(cr, palette::ink, 0.5);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            break;
        }
        case Beard::Full: {
            // A bristling beard round the whole jaw, with the mouth showing through.
            const double w = f.jaw + 3;
            const double len = rng.Uniform(6, 14);
            std::vector<Point> beard;
            const int spikes = 9;
            beard.push_back({nx - FaceHalfWidthAt(f, f.eyeY + 6), f.eyeY + 6});
            // Ten points go round the jaw from left to right, with the radius alternating between
            // 0.8 and 1.0 to make the bristles. With len 10, i = 4 lands about 6.6 below the chin
            // and i = 5 about 9.8 below it.
            for (int i = 0; i <= spikes; ++i) {
                double t = double(i) / spikes;
                double a = M_PI * (1 - t);
                double r = (i % 2 ? 1.0 : 0.8);
                beard.push_back({nx + std::cos(a) * w * r, f.chin - 6 + std::sin(a) * (len + 6) * r});
            }
            beard.push_back({nx + FaceHalfWidthAt(f, f.eyeY + 6), f.eyeY + 6});
            // The return edge passes above the corners of the mouth and below its middle, so the
            // lips lie outside the filled shape.
            beard.push_back({nx + f.mouthWidth + 2, my - 2});
            beard.push_back({nx, my + 3.5});
            beard.push_back({nx - f.mouthWidth - 2, my - 2});
            SmoothPath(cr, beard, true);
            FillLit(cr, hair, 0.3, nx - w, f.eyeY, 2 * w, len + 30);
            HairStrokes(cr, f, rng, nx - w, f.eyeY + 12, nx + w, f.chin + len * 0.6, 24, 0);
            break;
        }
    }
}

// Painted after the mouth, so that it hangs over the lips. Each half runs from under the nose,
// past the corner of the mouth, to a tip 3 units beyond it; with my 74.5, a droop of 7 puts the
// tip at 81.5.
void PaintMoustache(cairo_t* cr, const Face& f) {
    if (f.moustacheWeight <= 0) return;
    const double nx = f.cx + f.turn * 2.5;
    const double tip = f.eyeY + f.noseLength;
    const double my = tip + 4.5 + (f.chin - 86) * 0.3;
    for (int side = -1; side <= 1; side += 2)
        BrushStroke(cr, {{nx + side * 1.0, tip + 2.2}, {nx + side * (f.mouthWidth * 0.8), my - 1.4},
                         {nx + side * (f.mouthWidth + 3), my + f.moustacheDroop}},
                    f.moustacheWeight, f.hair, 0.95, 0.75);
}

// Lays the front hair over the forehead, after the face. The shape goes over the crown from temple
// to temple and returns along the hairline, so that lower edge decides how much forehead shows.
void PaintHairline(cairo_t* cr, const Face& f) {
    if (f.gear == Gear::Helmet || f.gear == Gear::Hood) return;
    const double cx = f.cx, hw = f.halfWidth + 1.5;
    // A high hairline sits 4 units further up: for eyeY 57 the line is at 40 instead of 44.
    const double line = f.eyeY - 13 - (f.hairline == 2 ? 4 : 0);
    std::vector<Point> cap = {{cx - hw - 0.5, f.eyeY - 2}, {cx - hw, f.top}, {cx - hw * 0.5, f.top - 6}, {cx, f.top - 7},
                              {cx + hw * 0.5, f.top - 6}, {cx + hw, f.top}, {cx + hw + 0.5, f.eyeY - 2},
                              {cx + hw - 3, line + 1}, {cx + hw * 0.4, line - 2},
                              {cx, line + (f.hairline == 1 ? 3 : -2)}, {cx - hw * 0.4, line - 2}, {cx - hw + 3, line + 1}};
    SmoothPath(cr, cap, true);
    FillLit(cr, f.hair, 0.3, cx - hw, f.top - 7, 2 * hw, 30);
    // Combed lines back from the hairline.
    for (int i = -3; i <= 3; ++i) {
        double x = cx + i * hw * 0.25;
        // The strokes converge as they go back: one that starts 15 from the centre is 13.5 away at
        // its middle and 9 at its end, which makes the hair look drawn up to the crown.
        BrushStroke(cr, {{x, line - 1}, {x * 0.9 + cx * 0.1, f.top + 2}, {x * 0.6 + cx * 0.4, f.top - 5}}, 0.7,
                    f.hair.Mix({1, 1, 1}, 0.25), 0.5);
    }
}

// Painted last of the figure, so headgear covers the hair and brow. Only the helmet and the
// headband draw from rng, and nothing after this uses that generator.
void PaintGear(cairo_t* cr, const Face& f, Rng& rng) {
    const double cx = f.cx, hw = f.halfWidth;
    const Rgb c = f.gearColour, trim = f.gearTrim;
    switch (f.gear) {
        case Gear::Topknot: {
            // A bun on the crown held by a band and a pin.
            const double by = f.top - 9;
            cairo_save(cr);
            cairo_translate(cr, cx, by);
            cairo_scale(cr, 8, 7);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            FillLit(cr, f.hair, 0.3, cx - 8, by - 7, 16, 14);
            // The band overlaps the lower part of the bun and so has to follow it.
            cairo_rectangle(cr, cx - 7, by + 3, 14, 3.5);
            FillLit(cr, trim, 0.3, cx - 7, by + 3, 14, 3.5);
            BrushStroke(cr, {{cx - 16, by + 1}, {cx, by - 1}, {cx + 16, by - 3}}, 1.8, trim.Scale(0.9), 1.0, 0.2);
            break;
        }
        case Gear::ScholarCap: {
            // A soft cloth wrap over the head, knotted behind, its tails showing.
            std::vector<Point> cap = {{cx - hw - 2, f.eyeY - 10}, {cx - hw - 1, f.top - 2}, {cx - hw * 0.4, f.top - 12},
                                      {cx + hw * 0.3, f.top - 13}, {cx + hw + 1, f.top - 3}, {cx + hw + 2, f.eyeY - 10},
                                      {cx, f.eyeY - 14}};
            // The tails come before the cap, which then hides the ends where they are attached.
            for (int side = -1; side <= 1; side += 2)
                BrushStroke(cr, {{cx + side * (hw - 2), f.top}, {cx + side * (hw + 8), f.top + 10}, {cx + side * (hw + 12), f.top + 22}},
                            4.5, c.Scale(0.8), 1.0, 0.5);
            SmoothPath(cr, cap, true);
            FillLit(cr, c, 0.4, cx - hw, f.top - 13, 2 * hw, 25);
            for (int i = 0; i < 3; ++i)
                BrushStroke(cr, {{cx - hw * 0.8 + i * 4, f.eyeY - 13}, {cx - hw * 0.2 + i * 4, f.top - 6}, {cx + i * 3, f.top - 11}},
                            0.9, palette::ink, 0.45);
            SmoothPath(cr, cap, true);
            SetColor(cr, palette::ink, 0.8);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
            break;
        }
        case Gear::OfficialCap: {
            // A black lacquered cap with a raised ridge and a band over the brow.
            const Rgb black = {0.10, 0.09, 0.09};
            std::vector<Point> ridge = {{cx - hw * 0.7, f.top + 1}, {cx - hw * 0.6, f.top - 20}, {cx + hw * 0.1, f.top - 24},
                                        {cx + hw * 0.6, f.top - 17}, {cx + hw * 0.7, f.top + 1}};
            SmoothPath(cr, ridge, true);
            FillLit(cr, black, 0.3, cx - hw, f.top - 24, 2 * hw, 26);
            for (int i = 0; i < 3; ++i)
                BrushStroke(cr, {{cx - hw * 0.4 + i * hw * 0.35, f.top}, {cx - hw * 0.3 + i * hw * 0.35, f.top - 18 + i}}, 1.0,
                            trim, 0.8, 0.3);
            // Drawn over the foot of the raised ridge, so the band hides the join.
            cairo_rectangle(cr, cx - hw - 1, f.top - 2, 2 * hw + 2, 7);
            FillLit(cr, black, 0.2, cx - hw, f.top - 2, 2 * hw, 7);
            BrushStroke(cr, {{cx - hw - 1, f.top + 5}, {cx + hw + 1, f.top + 5}}, 1.2, trim, 0.9, 0);
            // Chin strings.
            for (int side = -1; side <= 1; side += 2)
                BrushStroke(cr, {{cx + side * (hw - 1), f.top + 5}, {cx + side * (hw + 0.5), f.eyeY + 10}, {cx + side * (f.jaw - 1), f.chin - 6}},
                            0.8, palette::ink, 0.7, 0);
            break;
        }
        case Gear::Helmet: {
            const Rgb metal = rng.Chance(0.5) ? palette::iron : palette::bronze;
            // Neck and cheek flaps first, then the bowl.
            std::vector<Point> flaps = {{cx - hw - 5, f.eyeY - 8}, {cx - hw - 7, f.eyeY + 20}, {cx - hw + 2, f.eyeY + 24},
                                        {cx - hw + 2, f.eyeY - 4}};
            for (int side = -1; side <= 1; side += 2) {
                std::vector<Point> p = flaps;
                // The listed points lie left of cx; side 1 keeps them and side -1 reflects them
                // about cx. The work is done on a copy, so the list stays unchanged for the next
                // pass.
                for (auto& q : p) q.x = cx + (q.x - cx) * side;
                SmoothPath(cr, p, true);
                FillLit(cr, c.Scale(0.8), 0.4, cx - hw - 7, f.eyeY - 8, 2 * hw + 14, 32);
                SmoothPath(cr, p, true);
                SetColor(cr, palette::ink, 0.75);
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
                for (int row = 0; row < 4; ++row) {
                    double y = f.eyeY - 2 + row * 6;
                    BrushStroke(cr, {{cx + side * (hw - 1), y}, {cx + side * (hw + 5), y + 1}}, 0.8, metal, 0.9, 0);
                }
            }
            std::vector<Point> bowl = {{cx - hw - 4, f.eyeY - 9}, {cx - hw - 3, f.top - 4}, {cx - hw * 0.5, f.top - 14},
                                       {cx, f.top - 16}, {cx + hw * 0.5, f.top - 14}, {cx + hw + 3, f.top - 4},
                                       {cx + hw + 4, f.eyeY - 9}, {cx, f.eyeY - 12}};
            // The bowl follows the flaps and overlaps their upper ends, so they seem to hang from
            // under it.
            SmoothPath(cr, bowl, true);
            FillLit(cr, metal, 0.5, cx - hw - 4, f.top - 16, 2 * hw + 8, 30);
            SmoothPath(cr, bowl, true);
            SetColor(cr, palette::ink, 0.85);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
            // Brow band with a plaque, the ridge and the crest with its plume.
            BrushStroke(cr, {{cx - hw - 4, f.eyeY - 10}, {cx, f.eyeY - 13.5}, {cx + hw + 4, f.eyeY - 10}}, 3.4, trim, 1.0, 0.15);
            cairo_arc(cr, cx, f.eyeY - 14, 3.2, 0, 2 * M_PI);
            FillLit(cr, trim, 0.4, cx - 3, f.eyeY - 17, 6, 6);
            BrushStroke(cr, {{cx, f.eyeY - 18}, {cx + 0.5, f.top - 4}, {cx, f.top - 15}}, 2.0, metal.Mix({1, 1, 1}, 0.3), 0.8, 0.3);
            cairo_rectangle(cr, cx - 1.5, f.top - 26, 3, 11);
            FillLit(cr, trim, 0.3, cx - 1.5, f.top - 26, 3, 11);
            const Rgb plume = rng.Chance(0.75) ? palette::vermilion : Rgb{0.95, 0.92, 0.85};
            for (int i = 0; i < 7; ++i) {
                // Seven strokes fan from -0.7 to 0.68 radians, reaching about 8 units to each
                // side. The remainders of i vary the length and the shade, so the strokes stay
                // distinct.
                double a = -0.7 + i * 0.23;
                BrushStroke(cr, {{cx, f.top - 25}, {cx + std::sin(a) * 7, f.top - 30}, {cx + std::sin(a) * 13, f.top - 27 + i % 2}},
                            2.4, plume.Scale(0.85 + 0.05 * (i % 3)), 0.95);
            }
            break;
        }
        case Gear::Headband: {
            // A cloth band round the brow; a yellow one marks the rebels.
            const Rgb band = rng.Chance(0.3) ? Rgb{0.90, 0.72, 0.20} : c;
            BrushStroke(cr, {{cx - hw - 2, f.eyeY - 12}, {cx, f.eyeY - 16}, {cx + hw + 2, f.eyeY - 12}}, 5.0, band, 1.0, 0.1);
            BrushStroke(cr, {{cx - hw - 2, f.eyeY - 12}, {cx, f.eyeY - 16}, {cx + hw + 2, f.eyeY - 12}}, 0.8, palette::ink, 0.6, 0);
            // The loose end of the band hangs on the side the head turns away from, the same side
            // that is shaded on the face.
            const double s = f.turn >= 0 ? -1 : 1;
            BrushStroke(cr, {{cx + s * (hw + 1), f.eyeY - 12}, {cx + s * (hw + 8), f.eyeY - 6}, {cx + s * (hw + 10), f.eyeY + 6}},
                        3.0, band.Scale(0.85), 1.0, 0.5);
            const double by = f.top - 7;
            cairo_arc(cr, cx, by, 6, 0, 2 * M_PI);
            FillLit(cr, f.hair, 0.3, cx - 6, by - 6, 12, 12);
            break;
        }
        case Gear::Crown: {
            // A lord's crown: a tall cap of black silk on a gold band, with a jewel.
            const Rgb black = {0.12, 0.10, 0.10};
            std::vector<Point> cap = {{cx - hw * 0.8, f.top + 2}, {cx - hw * 0.75, f.top - 10}, {cx, f.top - 13},
                                      {cx + hw * 0.75, f.top - 10}, {cx + hw * 0.8, f.top + 2}};
            SmoothPath(cr, cap, true);
            FillLit(cr, black, 0.3, cx - hw, f.top - 13, 2 * hw, 15);
            cairo_rectangle(cr, cx - hw * 0.85, f.top - 2, hw * 1.7, 6);
            FillLit(cr, palette::gold, 0.45, cx - hw, f.top - 2, 2 * hw, 6);
            // A flat board on top with strings of beads.
            cairo_rectangle(cr, cx - hw - 6, f.top - 17, 2 * hw + 12, 4);
            FillLit(cr, black, 0.2, cx - hw - 6, f.top - 17, 2 * hw + 12, 4);
            BrushStroke(cr, {{cx - hw - 6, f.top - 13}, {cx + hw + 6, f.top - 13}}, 1.0, palette::gold, 1.0, 0);
            for (int i = 0; i < 6; ++i) {
                // Six strings have five gaps between them, hence the division by 5. With hw 20
                // they run from 24 left of centre to 24 right of it, 9.6 apart.
                double x = cx - hw - 4 + i * (2 * hw + 8) / 5;
                for (int b = 0; b < 3; ++b) {
                    cairo_arc(cr, x, f.top - 10 + b * 3, 1.1, 0, 2 * M_PI);
                    SetColor(cr, b % 2 ? palette::jade : trim);
                    cairo_fill(cr);
                }
            }
            cairo_arc(cr, cx, f.top + 1, 2.2, 0, 2 * M_PI);
            SetColor(cr, palette::jade.Mix({1, 1, 1}, 0.2));
            cairo_fill(cr);
            break;
        }
        case Gear::Hood: {
            // A cloth hood drawn over the hair and down to the shoulders.
            std::vector<Point> hood = {{cx - hw - 7, f.chin + 6}, {cx - hw - 8, f.eyeY - 6}, {cx - hw - 3, f.top - 6},
                                       {cx - hw * 0.5, f.top - 13}, {cx + hw * 0.5, f.top - 13}, {cx + hw + 3, f.top - 6},
                                       {cx + hw + 8, f.eyeY - 6}, {cx + hw + 7, f.chin + 6},
                                       {cx + hw - 1, f.eyeY + 6}, {cx + hw - 2, f.eyeY - 12}, {cx, f.eyeY - 16},
                                       {cx - hw + 2, f.eyeY - 12}, {cx - hw + 1, f.eyeY + 6}};
            // The points go round the outside and then back along the opening, so the fill is a
            // frame that leaves the face uncovered.
            SmoothPath(cr, hood, true);
            FillLit(cr, c, 0.45, cx - hw - 7, f.top - 13, 2 * hw + 14, 60);
            SmoothPath(cr, hood, true);
            SetColor(cr, palette::ink, 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            BrushStroke(cr, {{cx - hw + 1, f.eyeY - 11}, {cx, f.eyeY - 15.5}, {cx + hw - 1, f.eyeY - 11}}, 2.5, trim, 0.9, 0.2);
            break;
        }
    }
}

// The counterpart of PaintHairBehind and PaintHairline, which skip exactly these two kinds of
// gear. Another kind that hides the hair would have to be added to the test in all three.
void PaintHelmetHairShadow(cairo_t* cr, const Face& f) {
    // Under a helmet or hood only a shadow of hair shows at the brow.
    if (f.gear != Gear::Helmet && f.gear != Gear::Hood) return;
    cairo_save(cr);
    SmoothPath(cr, FaceOutline(f), true);
    // Keeps the shadow on the skin; the wash is as wide as the face and would otherwise spill past
    // the temples.
    cairo_clip(cr);
    Wash(cr, f.cx, f.eyeY - 14, f.halfWidth, 5, f.hair, 0.6);
    cairo_restore(cr);
}

// Composes the whole picture. The same seed gives the same portrait, since both generators and the
// grain derive from it.
Image PaintPortrait(std::uint64_t seed) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    const Face f = MakeFace(seed);
    // Separate from the generator in MakeFace, so an extra draw in a painter cannot alter the
    // traits.
    Rng rng(seed ^ 0xA5A5A5A5ull);
    PaintBackground(cr, f, rng);
    // The figure is drawn on a 96x120 plan and enlarged a little about the
    // bottom centre, so that the head fills the picture and tall hats are cropped.
    cairo_save(cr);
    cairo_translate(cr, 48, 120);
    // After scaling, the plan shows only from about x = 4.4 to 91.6 and from y = 10.9 down. An
    // official cap on a skull top of 30 reaches up to about 6, so its tip is cut off.
    cairo_scale(cr, 1.1, 1.1);
    cairo_translate(cr, -48, -120);
    // From here the order is the layering: hair behind, bust, ears, skin, beard, features,
    // moustache, front hair, headgear. Moving a call changes what hides what, and for those that
    // take rng also which random values they get.
    PaintHairBehind(cr, f);
    PaintShoulders(cr, f, rng);
    PaintEars(cr, f);
    PaintFaceShape(cr, f);
    PaintHelmetHairShadow(cr, f);
    PaintBeard(cr, f, rng);
    PaintNoseAndMouth(cr, f);
    for (int side = -1; side <= 1; side += 2) {
        PaintEye(cr, f, side);
        PaintBrow(cr, f, side);
    }
    PaintMoustache(cr, f);
    PaintHairline(cr, f);
    PaintGear(cr, f, rng);
    // Ends the enlargement, so the border below is measured in canvas units and is not scaled or
    // cropped.
    cairo_restore(cr);
    canvas.Grain(seed ^ 0x1234, 0.07);
    // An ink border keeps every portrait the same framed picture.
    cairo_rectangle(cr, 0.75, 0.75, kWidth - 1.5, kHeight - 1.5);
    SetColor(cr, palette::ink, 0.85);
    // The rectangle is inset by 0.75, half of this width, so the line exactly fills the outermost
    // 1.5 units and none of it falls outside the picture.
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

// Registers one painter for the whole family of names. An empty result tells the caller that the
// name is not a portrait.
void RegisterPortraits() {
    AddPicture("Head/Head", true, [](std::string_view name) -> std::optional<Image> {
        // The prefix is 9 characters long, so this leaves what follows it. substr throws if the
        // name is shorter than that, so the painter must only be given names that start with the
        // prefix.
        std::string_view digits = name.substr(9);
        // Exactly three characters are required, zeros included: a name ending in Head007 is
        // accepted, one ending in Head7 is not. This also keeps number at 999 or below, so it
        // cannot overflow.
        if (digits.size() != 3) return std::nullopt;
        int number = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
        }
        // Refuses 000 and everything from 256 up.
        if (number < 1 || number > 255) return std::nullopt;
        // The seed comes from the full name, not from number, which serves only for the range
        // check.
        return PaintPortrait(Seed(name));
    });
}

}  // namespace builtin
}  // namespace art
