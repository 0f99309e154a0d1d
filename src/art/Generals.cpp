// Generals.cpp: the two duelling generals as four stacked pictures (horse,
// body with its weapon, head, and the weapon alone that flies when he falls),
// ten heads and seventeen bodies in each army's colour, five horses, and the
// generals' marks on the mini-map.
#include <cmath>
#include <string>

#include "art/FigureKit.h"
#include "art/Figures.h"

namespace art::figures {

using namespace fig;

namespace {

// The values are indexes into kClips, because SplitFrame hands back a row number that travels as a
// plain int through PaintRiderLayer into Rider. The two lists must keep the same order: kFront2 is
// 6 and "AttackFront2" is the row at index 6.
enum Clip {
    kIdle, kRun, kHit, kDead, kMisc, kFront1, kFront2, kFront3, kFront4, kBack, kArrow, kDart,
};
// Each count is the bound that SplitFrame puts on the frame number, and Rider then indexes its
// pose arrays by that number unchecked. Raising a count here means adding rows there too, or the
// pose is read past the end of its array.
constexpr ClipFrames kClips[] = {
    {"Idle", 4},         {"Run", 4},          {"Hit", 3},          {"Dead", 3},          {"Misc", 3},   {"AttackFront1", 5},
    {"AttackFront2", 5}, {"AttackFront3", 5}, {"AttackFront4", 6}, {"AttackBack", 5},    {"Arrow", 5},  {"Dart", 5},
};
// Same order as kHorseClips. PaintHorse tests for run and fight by name and treats whatever is
// left as the standing horse.
enum HorseClip { kHorseIdle, kHorseRun, kHorseFight };
constexpr ClipFrames kHorseClips[] = {{"Idle", 4}, {"Run", 4}, {"Fight", 4}};
constexpr ClipFrames kWeaponClips[] = {{"Spin", 8}};

// The ground line lies 2 rows above the bottom edge (96 - 94), and so it does in kHorseFrame (56 -
// 54). With the pivot in the middle of that edge, rider and horse line up although their pictures
// differ in size, so change one box only with the other.
constexpr FrameBox kFrame{120, 96, 94};        // head and body: room for the widest swing
constexpr FrameBox kHorseFrame{80, 56, 54};    // the same anchor, no more than the horse
// Ground row 36 is half of 72, which puts the stage's origin in the centre of the picture, the
// point the weapon spins about.
constexpr FrameBox kWeaponFrame{72, 72, 36};
constexpr double kScale = 1.65;     // a general against a soldier
// Used both for the rider's seat in Rider and for the horse in PaintHorse. They are separate
// pictures, so a shift given to only one would move the man off the saddle.
constexpr double kHorseDx = -2.5;
// The fall: head and body are lifted 50 of the general's units (25 pixels at
// the field's half scale) when the horse leaves, so the rider tumbling from
// the saddle is drawn that much lower, in stage units.
constexpr double kDeathLift = 25.0 / kScale;

// Body and weapon 01..17.
constexpr Weapon kWeapons[17] = {
    Weapon::Glaive,    Weapon::Halberd, Weapon::SerpentSpear, Weapon::LongSpear, Weapon::Sword,      Weapon::Sabre,
    Weapon::Poleaxe,   Weapon::Mace,    Weapon::Axe,          Weapon::Trident,   Weapon::IronWhip,   Weapon::MelonHammer,
    Weapon::HookBlade, Weapon::StarSword, Weapon::TwinSpear,  Weapon::IronStaff, Weapon::BrowBlade,
};

// True when the weapon's look has a nonzero second value. Rider takes that as a two-handed weapon:
// it picks other angles for it, sets twoHands in the strikes and keeps the full swing radius.
bool Long(Weapon w) { return LookOf(w).second != 0; }

// The whole look follows from the body's index, so each frame of a clip gets the same clothes.
// Index 7, the picture Body08, has metal 2 (7 % 5), a cape (7 % 3 is 1) and no mirror (7 % 4 is
// 3). The army changes only the cloth colours.
Dress BodyDress(int body, Army army) {
    const Livery liv = LiveryOf(army);
    const Rgb metals[5] = {{0.66, 0.68, 0.72}, {0.86, 0.68, 0.30}, {0.66, 0.48, 0.26}, {0.84, 0.86, 0.90}, {0.36, 0.34, 0.38}};
    // Seeded by the body alone, not by army or frame, so that the girth drawn from it below stays
    // the same throughout a clip and in both colours.
    Rng rng(Seed("Generals/Body") + std::uint64_t(body) * 131);
    Dress d;
    d.torso = Torso::Lamellar;
    d.armour = metals[body % 5];
    d.coat = liv.main;
    d.sleeve = liv.dark;
    d.trousers = liv.dark.Scale(0.7);
    d.boots = {0.12, 0.10, 0.10};
    d.belt = palette::gold.Scale(0.85);
    d.shoulderGuards = true;
    d.cape = body % 3 != 2;
    d.capeColour = liv.main.Scale(0.92);
    d.mirror = body % 4 != 3;
    d.bulk = rng.Uniform(1.02, 1.14);
    return d;
}

// ---- heads ----

struct HeadLook {
    Rgb skin;
    Rgb hair{0.08, 0.07, 0.06};
    int beard;   // 0 none, 1 moustache, 2 short beard, 3 long beard, 4 full
    int gear;    // 0..9, see DrawGeneralHead
};

// Needs head in 0..9, which Number ensures. The headgear is the index itself, so no two heads
// share a gear number, while skins and beards repeat: index 3 takes skin 3, beard 3 (long) and
// gear 3 (bronze helmet, dark plume).
HeadLook HeadOf(int head) {
    const Rgb skins[4] = {{0.93, 0.76, 0.60}, {0.96, 0.84, 0.72}, {0.78, 0.56, 0.40}, {0.72, 0.30, 0.22}};
    const int skin[10] = {0, 1, 0, 3, 0, 2, 0, 1, 2, 0};
    const int beard[10] = {2, 0, 1, 3, 4, 4, 1, 0, 4, 2};
    return {skins[skin[head]], {0.08, 0.07, 0.06}, beard[head], head};
}

// Paints from back to front in a profile looking along +x: what hangs behind, neck guard, hair,
// face, beard, then headgear over them. Shapes are given in the head's own axes around `c`, and
// the order of the steps is what hides the roots of plumes and the edge of the hair.
void DrawGeneralHead(const Stage& st, Point c, double tilt, int head, Army army) {
    const HeadLook h = HeadOf(head);
    const Livery liv = LiveryOf(army);
    // A little larger than a soldier's head, so the face shows between helmet and beard.
    const double R = 4.1;
    // Raised along the head's own upward axis, not the stage's, so the shift still points to the
    // crown when the head is tilted or the man lies on his back.
    c = Add(c, Turn({0, 0.4}, tilt));
    // Maps a local point (forward, up) to the stage by turning it with the tilt and adding the
    // centre. Points that skip this would stay behind when the head tilts.
    const auto at = [&](double fx, double uy) { return Add(c, Turn({fx, uy}, tilt)); };
    const auto pts = [&](std::vector<Point> local) {
        for (auto& q : local) q = at(q.x, q.y);
        return local;
    };
    const Rgb iron{0.55, 0.57, 0.61}, gold{0.86, 0.68, 0.30}, bronze{0.62, 0.45, 0.24};
    // With R at 4.1 this is about 1.72. The brow stroke reaches up to 1.25 and the eye sits at
    // 0.25, so both stay visible under the rim.
    const double kBrim = R * 0.42;   // a helmet's rim, above the eye
    const auto bowlOf = [&](Rgb metal) {
        Shape(st, pts({{-R - 0.5, -0.4}, {-R - 0.3, R * 0.7}, {0, R + 1.0}, {R * 0.85, R * 0.75}, {R + 0.6, kBrim}, {-0.4, kBrim + 0.4}}), metal,
              true, 0.45);
    };
    // What hangs behind the head comes first.
    switch (h.gear) {
        case 1:   // two long pheasant plumes arching back
            for (int i = 0; i < 2; ++i)
                BrushStroke(st.cr, {at(-0.4 + i * 0.6, R + 1.0), at(-2.0 + i, R + 5.5), at(-5.5 + i, R + 8.6), at(-9.5 + i * 1.5, R + 8.0 - i)},
                            1.0, i ? Rgb{0.90, 0.80, 0.55} : Rgb{0.70, 0.55, 0.30}, 1.0, 0.5);
            break;
        case 7:   // scarf tails
            BrushStroke(st.cr, {at(-R, 1.0), at(-R - 3.0, -0.2), at(-R - 5.4, -2.6)}, 1.6, liv.main, 1.0, 0.4);
            BrushStroke(st.cr, {at(-R, 0.6), at(-R - 2.4, -1.6), at(-R - 4.0, -4.0)}, 1.2, liv.dark, 1.0, 0.4);
            break;
        default: break;
    }
    // Only these four gears have a guard, and it is painted before the face so that the cheek
    // covers its front edge. Gear 4 gets bronze to match its bowl, the others iron.
    if (h.gear == 4 || h.gear == 0 || h.gear == 8 || h.gear == 9)   // neck guards of helmets
        Shape(st, pts({{-R - 0.8, 1.2}, {-R - 1.4, -R + 0.2}, {-0.6, -R - 0.2}, {-0.4, 0.6}}), h.gear == 4 ? bronze : iron, true, 0.4);
    // The face, then the beard and what is worn on the head.
    Shape(st, pts({{-R - 0.3, 0.6}, {-R + 0.2, -2.4}, {0, R + 0.3}, {-R * 0.7, R * 0.8}}), h.hair, true, 0.2);
    Shape(st, pts({{-R, 0.3}, {-R * 0.75, R * 0.75}, {0, R}, {R * 0.85, R * 0.55}, {R + 0.25, -0.1}, {R + 0.9, -0.8},
                   {R + 0.2, -1.4}, {R * 0.7, -R}, {-0.6, -R * 0.9}, {-R * 0.85, -R * 0.5}}),
          h.skin, true, 0.18);
    Disc(st, at(R * 0.42, 0.25), 0.5, palette::ink);
    BrushStroke(st.cr, {at(R * 0.15, 0.95), at(R * 0.5, 1.25), at(R * 0.85, 1.0)}, 0.7, h.hair, 1.0, 0.3);
    Disc(st, at(-0.5, -0.1), 0.75, h.skin.Scale(0.85));
    // Beards hang from the jaw below the mouth; a moustache over it for the long and full ones.
    switch (h.beard) {
        case 1: BrushStroke(st.cr, {at(R * 0.95, -1.4), at(R * 0.65, -1.8), at(R * 0.35, -2.5)}, 0.7, h.hair, 1.0, 0.4); break;
        case 2: Shape(st, pts({{R * 0.35, -2.1}, {R * 0.95, -2.2}, {R * 0.55, -R - 0.9}, {-0.3, -R * 0.85}, {-R * 0.4, -2.7}}), h.hair, true, 0.2);
            break;
        case 3:   // the long beard down to the chest
            Shape(st, pts({{-0.3, -2.2}, {R * 0.9, -2.1}, {R * 0.85, -R - 2.5}, {R * 0.3, -R - 6.0}, {-0.2, -R - 3.0}}), h.hair, true, 0.2);
            BrushStroke(st.cr, {at(R + 0.5, -1.3), at(R * 0.7, -1.6), at(R * 0.5, -2.6)}, 0.7, h.hair, 1.0, 0.4);
            break;
        case 4:   // a bristling beard round the jaw
            Shape(st, pts({{-R * 0.75, -1.0}, {-R * 0.2, -2.3}, {R * 0.5, -2.2}, {R + 0.1, -2.3}, {R * 0.75, -R - 1.4}, {-0.2, -R - 1.1},
                           {-R * 0.8, -2.6}}),
                  h.hair, true, 0.2);
            BrushStroke(st.cr, {at(R + 0.5, -1.3), at(R * 0.7, -1.6), at(R * 0.4, -2.4)}, 0.7, h.hair, 1.0, 0.4);
            break;
        default: break;
    }
    // Second pass over the same gear number, now for the parts in front. A new headgear may need
    // an entry in both switches and in the neck guard test between them.
    switch (h.gear) {
        case 0:   // iron helmet with cheek guards and a tassel
            bowlOf(iron);
            Line(st, at(R + 0.5, kBrim), at(-R, kBrim + 0.1), 0.7, gold);
            Line(st, at(0, R + 0.9), at(-0.3, R + 2.4), 0.8, gold);
            Tassel(st, at(-0.3, R + 2.6), M_PI / 2 + tilt, liv.bright);
            break;
        case 1:   // gold helmet for the plumes
            bowlOf(gold);
            Disc(st, at(R * 0.5, 1.6), 0.7, liv.main);
            break;
        case 2:   // a scholar's silk cap
            Shape(st, pts({{-R - 0.3, 0.5}, {-R * 0.7, R + 0.6}, {R * 0.3, R + 1.0}, {R * 0.9, kBrim}, {0, kBrim + 0.3}}), {0.16, 0.15, 0.18}, true, 0.3);
            BrushStroke(st.cr, {at(-R, R * 0.5), at(-R - 1.8, 0.2), at(-R - 2.4, -1.4)}, 0.9, {0.16, 0.15, 0.18}, 1.0, 0.4);
            Line(st, at(-R * 0.6, R * 0.8), at(R * 0.6, R * 0.8), 0.5, liv.main);
            break;
        case 3:   // bronze helmet, dark plume
        // Shares the helmet of gear 3 and differs in its plume, which takes the army's bright
        // colour, and in the bronze neck guard already painted above.
        case 4:
            bowlOf(bronze);
            Line(st, at(R + 0.5, kBrim), at(-R, kBrim + 0.1), 0.8, liv.main);
            BrushStroke(st.cr, {at(0, R + 0.9), at(-1.6, R + 3.4), at(-4.4, R + 3.6), at(-6.0, R + 1.6)}, 2.0,
                        h.gear == 3 ? Rgb{0.12, 0.10, 0.10} : liv.bright, 1.0, 0.5);
            break;
        case 5:   // round fur cap
            Shape(st, pts({{-R - 0.8, 0.2}, {-R - 0.6, R + 0.6}, {0, R + 1.8}, {R + 0.4, R + 0.4}, {R + 0.6, kBrim}, {0, kBrim + 0.4}}), {0.42, 0.30, 0.18},
                  true, 0.4);
            for (int i = 0; i < 5; ++i) Line(st, at(-R + i * 1.6, kBrim + 0.4), at(-R + i * 1.6 + 0.3, kBrim + 1.6), 0.4, {0.25, 0.17, 0.10});
            Disc(st, at(0, R + 1.6), 0.8, liv.main);
            break;
        case 6: { // a tall crowned helmet with a gold plaque
            Shape(st, pts({{-R - 0.4, -0.2}, {-R, R + 1.0}, {-0.8, R + 3.4}, {R * 0.7, R + 2.2}, {R + 0.5, kBrim}, {-0.4, kBrim + 0.4}}), Rgb{0.80, 0.18, 0.10}.Mix(liv.main, 0.7), true, 0.4);
            Shape(st, pts({{R * 0.2, kBrim + 0.3}, {R * 0.4, R + 1.8}, {R + 0.4, R + 0.4}, {R + 0.6, kBrim}}), gold, false, 0.3);
            BrushStroke(st.cr, {at(-0.8, R + 3.2), at(-2.4, R + 5.0), at(-4.8, R + 4.8)}, 1.3, liv.bright, 1.0, 0.5);
            break;
        }
        case 7:   // a scarf knotted round the head
            Shape(st, pts({{-R - 0.3, 0.2}, {-R * 0.7, R + 0.5}, {R * 0.4, R + 0.8}, {R + 0.3, R * 0.5}, {R * 0.9, kBrim}, {-R * 0.2, kBrim + 0.4}}), liv.main,
                  true, 0.3);
            break;
        case 8:   // horned iron helmet
            bowlOf({0.30, 0.31, 0.34});
            BrushStroke(st.cr, {at(0.4, R + 0.6), at(2.2, R + 2.0), at(1.6, R + 4.6)}, 1.5, {0.92, 0.88, 0.76}, 1.0, 0.8);
            BrushStroke(st.cr, {at(-1.2, R + 0.6), at(-2.6, R + 2.4), at(-2.4, R + 4.2)}, 1.3, {0.80, 0.76, 0.64}, 1.0, 0.8);
            Line(st, at(R + 0.5, kBrim), at(-R, kBrim + 0.1), 0.8, liv.main);
            break;
        case 9:   // silver helmet with wings at the sides
            bowlOf({0.84, 0.86, 0.90});
            Shape(st, pts({{-0.6, R * 0.6}, {-3.0, R + 2.6}, {-4.6, R + 3.2}, {-3.6, R + 1.0}, {-1.8, R * 0.2}}), gold, true, 0.3);
            Disc(st, at(0.2, R + 1.0), 0.7, liv.main);
            break;
        default: break;
    }
}

// ---- poses: the rider on a horse ----

HorsePose HorseFor(int clip, int k) { return clip == kRun ? HorseGallop(k) : HorseStand(clip == kIdle ? k : 0); }

// One frame of a strike: where the near hand is, the weapon's angle and the body's lean. Angles
// are in radians, 0 pointing ahead, half of pi up, pi behind and negative values downwards in
// front.
struct Blow {
    Point hand;
    double weapon;
    double lean;
};

// Sets a mounted pose with the far hand on the reins, then lets the clip's case overwrite what
// differs. It expects k below the clip's count in kClips. The same input gives the same pose,
// which lets the body and head pictures be painted separately and still fit together.
Pose Rider(Weapon w, int clip, int k) {
    Pose p;
    // Needed only for the height of the seat. Run follows the gallop and idle the standing horse
    // frame by frame; the other clips sit on standing frame 0, so the saddle doesn't move under a
    // strike.
    const HorsePose horse = HorseFor(clip, k);
    p.hip = Seat(horse, kHorseDx);
    p.mounted = true;
    p.footN = {2.6, -9.4};
    p.handF = {4.4, -4.6};   // the reins
    const bool two = Long(w);
    p.twoHands = false;
    // Runs 0, 0.25, 0, -0.25 over the four idle frames and so returns smoothly to its start when
    // the clip repeats.
    const double breathe = 0.25 * std::sin(k * M_PI / 2);
    // Copies row k of a strike's table into the pose, so a table needs one row for each frame of
    // its clip. Both hands go on the weapon only when it is a long one.
    const auto blow = [&](const Blow* table) {
        p.handN = table[k].hand;
        p.weapon = table[k].weapon;
        p.lean = table[k].lean;
        p.twoHands = two;
    };
    switch (clip) {
        case kIdle:
            p.handN = {2.4, -3.8 + breathe};
            p.weapon = two ? 1.42 : 1.15;
            p.lean = 0.02;
            break;
        case kRun:
            p.handN = {0.4, -4.0};
            p.weapon = two ? 0.38 : 0.9;
            p.lean = 0.14;
            p.twoHands = two;
            break;
        case kHit: {
            // Thrown back, furthest at frame 1, then partly recovered at frame 2.
            const double lean[3] = {-0.26, -0.34, -0.14};
            p.lean = lean[k];
            p.handN = {0.8, -2.4};
            p.weapon = 1.95;
            p.headTilt = 0.25;
            p.handF = {3.0, -3.0};
            break;
        }
        case kMisc:
            // Both hands are used here even for a short weapon, unlike the parry at frame 2, where
            // that depends on its length.
            if (k == 0) {          // the weapon raised across above the head, both hands
                p.handN = {-1.6, 6.2};
                p.weapon = 0.12;
                p.twoHands = true;
                p.lean = -0.1;
                p.headTilt = 0.2;
            } else if (k == 1) {   // pointing it at the enemy
                p.handN = {7.6, 1.4};
                p.weapon = 0.55;
                p.lean = 0.16;
            } else {               // the parry: held across in front
                p.handN = {4.0, 0.4};
                p.weapon = 1.95;
                p.twoHands = two;
                p.lean = -0.2;
            }
            break;
        case kFront1: {            // an overhead cut
            // Rows 0 and 1 wind up, row 2 lands and the rest recover, a rhythm the other strikes
            // share. The swing's arc belongs to row 2 and ends at that row's weapon angle, -0.3,
            // so the trail meets the blade; change the two together.
            static constexpr Blow t[5] = {{{0.6, 1.6}, 1.9, -0.06}, {{-1.2, 3.8}, 2.7, -0.16}, {{6.2, -2.2}, -0.3, 0.30},
                                          {{4.6, -4.8}, -0.85, 0.26}, {{2.4, -3.6}, 0.7, 0.06}};
            blow(t);
            if (k == 2) { p.arcFrom = 2.4; p.arcTo = -0.3; p.arcRadius = 24; }
            break;
        }
        case kFront2: {            // a thrust
            // The angle stays almost level up to the hit, from 0.22 to 0.08, and the reach comes
            // from the hand, which jumps from -3.8 to 6.6, and from the lean. Hence streaks
            // instead of an arc.
            static constexpr Blow t[5] = {{{-2.4, -3.0}, 0.22, -0.02}, {{-3.8, -2.4}, 0.16, -0.1}, {{6.6, -1.4}, 0.08, 0.30},
                                          {{3.6, -2.6}, 0.1, 0.18}, {{1.0, -3.6}, 0.6, 0.05}};
            blow(t);
            p.streaks = k == 2;
            break;
        }
        case kFront3: {            // a rising sweep from low behind
            // The start is written as -2.6, not as the same direction 3.68, so the numbers climb
            // from there to 0.8 by way of straight down. That is what makes it a sweep from below
            // and not a cut over the head.
            static constexpr Blow t[5] = {{{-1.6, -4.6}, -2.6, 0.05}, {{-2.8, -4.2}, -2.95, -0.04}, {{6.4, 0.8}, 0.75, 0.22},
                                          {{4.0, 3.4}, 1.5, 0.06}, {{2.4, -3.0}, 1.0, 0.02}};
            blow(t);
            if (k == 2) { p.arcFrom = -2.6; p.arcTo = 0.8; p.arcRadius = 22; }
            break;
        }
        case kFront4: {            // the mighty blow: a long wind-up and a smash
            // Six rows, since this clip has one frame more than the other strikes. The first arc
            // starts at 2.95, the angle of the row before it, and a second one follows the weapon
            // down to -0.95 at frame 3.
            static constexpr Blow t[6] = {{{0.2, 3.4}, 1.8, -0.1},  {{-2.6, 5.2}, 2.95, -0.26}, {{7.2, -2.4}, -0.5, 0.36},
                                          {{5.4, -5.0}, -0.95, 0.30}, {{3.0, -2.0}, 0.5, 0.12}, {{2.4, -3.6}, 1.2, 0.04}};
            blow(t);
            if (k == 2) { p.arcFrom = 2.95; p.arcTo = -0.5; p.arcRadius = 27; }
            if (k == 3) { p.arcFrom = 0.4; p.arcTo = -0.95; p.arcRadius = 25; }
            break;
        }
        case kBack: {              // turning in the saddle to strike behind
            // Angles go on past pi (3.55, 4.0) instead of wrapping to negative ones, so they rise
            // steadily from 1.6 as the weapon passes over the rider to his back.
            static constexpr Blow t[5] = {{{1.6, 1.8}, 1.3, -0.05}, {{-0.6, 4.6}, 2.1, -0.2}, {{-4.4, -0.6}, 3.55, -0.32},
                                          {{-4.6, -4.0}, 4.0, -0.3}, {{1.4, -3.4}, 1.6, -0.05}};
            blow(t);
            if (k == 2) { p.arcFrom = 1.6; p.arcTo = 3.6; p.arcRadius = 22; }
            break;
        }
        case kArrow: {             // the weapon on his back, a bow drawn and loosed at 2
            const Point far[5] = {{6.4, 0.6}, {8.8, 1.4}, {8.8, 1.4}, {7.8, 0.6}, {5.0, -2.4}};
            const Point nearH[5] = {{4.6, 0.8}, {0.4, 1.6}, {-2.0, 2.4}, {-1.0, 1.0}, {1.2, -3.4}};
            p.handF = far[k];
            p.handN = nearH[k];
            p.bow = true;
            // Both flags drop at frame 2, the moment of loosing, when the near hand also springs
            // back from 0.4 to -2.0.
            p.drawn = p.arrow = k <= 1;
            // His own weapon goes on his back because PaintRiderLayer passes no held weapon for
            // this clip.
            p.slung = w;
            p.lean = k == 2 ? -0.06 : 0.02;
            p.streaks = k == 2;
            break;
        }
        case kDart: {              // a dart thrown overarm at 2
            const Point hands[5] = {{-1.6, 2.4}, {-3.2, 4.0}, {7.6, 1.4}, {5.2, -2.0}, {2.0, -4.2}};
            p.handN = hands[k];
            p.weapon = k <= 1 ? 1.9 : 0.1;
            p.slung = w;
            p.lean = k == 2 ? 0.28 : k == 1 ? -0.14 : 0.0;
            p.streaks = k == 2;
            break;
        }
        // Reached by kDead, the one clip without a case of its own. It undoes the mounted default
        // and hides the weapon, which has left his hand.
        default: {                 // the fall: thrown backwards off the horse and lying still
            p.mounted = false;
            p.weaponShown = false;
            if (k == 0) {
                // The lift is 25 / 1.65, about 15.2 stage units, taken off the seat's height.
                // Without it the falling man would hang that much too high once the picture is
                // raised.
                p.hip = {kHorseDx - 3.0, Seat(horse, kHorseDx).y - kDeathLift};
                p.tumble = 0.95;
                p.footN = {6.0, -5.0};
                p.footF = {4.6, -6.6};
                p.handN = {-2.0, 3.6};
                p.handF = {-3.4, 1.4};
                p.headTilt = 0.3;
            } else {
                // These heights are counted from the ground, not from the saddle: he lands with
                // the hip at (-8.5, 4.0) and settles at (-7.5, 3.6).
                p.hip = {kHorseDx - (k == 1 ? 6.0 : 5.0), k == 1 ? 4.0 : 3.6};
                p.tumble = k == 1 ? 1.25 : M_PI / 2;
                p.footN = k == 1 ? Point{5.0, -8.0} : Point{1.6, -13.0};
                p.footF = k == 1 ? Point{7.0, -6.4} : Point{4.0, -12.4};
                p.handN = {-3.0, 6.0};
                p.handF = {1.6, 6.4};
                p.headTilt = 0.1;
            }
            break;
        }
    }
    // Done after the switch so that it catches whichever radius a case has set: an overhead cut of
    // 24 becomes about 14.9.
    if (!two) p.arcRadius *= 0.62;   // a short weapon's swing is a small one
    return p;
}

// Paints one of the two rider layers, both on the same frame, scale and ground so that they stack.
// `variant` is a head index (0..9) when `head` is set and otherwise a body index (0..16).
Image PaintRiderLayer(int clip, int k, int variant, bool head, Army army) {
    return StagePicture(kFrame.width, kFrame.height, kFrame.ground, kScale, FacesRight(army), [&](const Stage& st) {
        // A head picture doesn't know which body it will sit on, so its pose is worked out with a
        // fixed weapon. This fits because Rider never lets the weapon affect hip, lean, tumble or
        // head tilt; keep it so, or heads will drift from their bodies.
        const Weapon w = head ? Weapon::Glaive : kWeapons[variant];
        const Pose p = Rider(w, clip, k);
        if (clip == kDead) KeepAboveGround(st);   // his cape spread under him, not through the ground
        if (head) {
            DrawGeneralHead(st, Solve(p, w).head, HeadTilt(p), variant, army);
            return;
        }
        // Comes after the head layer has returned, so that the stacked pictures don't darken the
        // ground twice. It widens from 6 to 11 once he lies flat.
        if (clip == kDead) GroundShadow(st, kHorseDx - 4, k == 0 ? 6 : 11, 0.25);
        // For the bow and the dart his own weapon is already slung by the pose, so drawing it in
        // the hand as well would show it twice.
        const Weapon held = clip == kArrow ? Weapon::None : clip == kDart ? Weapon::Knife : w;
        DrawMan(st, p, BodyDress(variant, army), held, army, kBody);
        if (clip == kFront4 && k == 2) {
            // The mighty blow bursts where it lands.
            const Joints j = Solve(p, w);
            const Point tip = WeaponTip(w, j.handN, j.weaponAngle);
            Wash(st.cr, tip.x, tip.y, 7, 7, {1.0, 0.85, 0.4}, 0.8);
            // Eight rays, 45 degrees apart, start 2 units from the tip and end by turns at 5.5 and
            // 8.
            for (int i = 0; i < 8; ++i)
                Line(st, Along(tip, i * M_PI / 4, 2.0), Along(tip, i * M_PI / 4, 5.5 + (i % 2) * 2.5), 0.6, {1.0, 0.95, 0.7});
        }
    });
}

// Index 0 takes the default branch and 1 to 4 their own, which covers the five horses. Fields left
// out of a coat keep the defaults of Coat.
Coat HorseCoat(int horse) {
    switch (horse) {
        case 1: return {{0.30, 0.20, 0.14}, {0.10, 0.08, 0.07}, true, true};                           // dark bay, white-marked
        case 2: return {{0.72, 0.22, 0.12}, {0.36, 0.08, 0.06}, false, false, palette::gold};          // the red hare
        case 3: return {{0.92, 0.90, 0.84}, {0.88, 0.74, 0.38}, false, false, palette::vermilion, {0.80, 0.62, 0.26}};  // white, yellow hooves
        case 4: return {{0.82, 0.62, 0.34}, {0.20, 0.14, 0.10}, false, false, palette::indigo};        // the western steed
        default: return {{0.50, 0.33, 0.19}, {0.14, 0.10, 0.08}};                                     // plain chestnut
    }
}

// Paints the horse without its rider. Idle and run use the same pose functions as HorseFor, so the
// back rises and falls in step with the seat in the rider's pictures.
Image PaintHorse(int clip, int k, int horse, Army army) {
    return StagePicture(kHorseFrame.width, kHorseFrame.height, kHorseFrame.ground, kScale, FacesRight(army), [&](const Stage& st) {
        const HorsePose pose = clip == kHorseRun ? HorseGallop(k) : clip == kHorseFight ? HorseStamp(k) : HorseStand(k);
        DrawHorse(st, pose, HorseCoat(horse), LiveryOf(army), kHorseDx, true, false);
    });
}

// One set serves both armies, as the "Weapon/" path names no army; hence the fixed facing and the
// fixed Army::Red.
Image PaintFlyingWeapon(int weapon, int k) {
    return StagePicture(kWeaponFrame.width, kWeaponFrame.height, kWeaponFrame.ground, kScale, false, [&](const Stage& st) {
        const Weapon w = kWeapons[weapon];
        const WeaponLook look = LookOf(w);
        // Eight steps of 45 degrees make a full turn: frame 7 is followed by 0.4 plus two pi,
        // which is frame 0 again, so the spin repeats without a jump.
        const double a = 0.4 + k * M_PI / 4;   // turning about its middle
        // DrawWeapon is given the point of the grip, so the grip is moved along the shaft until
        // the middle falls on the origin. With a length of 30 and a grip at 10 it lies at -5, and
        // the ends at -15 and 15.
        DrawWeapon(st, w, Along({0, 0}, a, look.grip - look.length / 2), a, Army::Red);
    });
}

// Three discs around the centre of a 7 pixel square, largest first so that each leaves a ring of
// the one before. cairo_fill empties the path, so the arcs don't join up.
Image PaintMark(Army army) {
    Canvas canvas(7, 7);
    cairo_t* cr = canvas.Cr();
    const Livery liv = LiveryOf(army);
    cairo_arc(cr, 3.5, 3.5, 3.1, 0, 2 * M_PI);
    SetColor(cr, {1.0, 0.95, 0.75});
    cairo_fill(cr);
    cairo_arc(cr, 3.5, 3.5, 2.2, 0, 2 * M_PI);
    SetColor(cr, liv.main);
    cairo_fill(cr);
    cairo_arc(cr, 3.5, 3.5, 0.9, 0, 2 * M_PI);
    SetColor(cr, palette::gold);
    cairo_fill(cr);
    return canvas.Finish();
}

// "Head01".."Head10" style numbers of `digits` digits, from 1 to `count`.
int Number(std::string_view& rest, std::string_view word, int digits, int count) {
    // The length is checked before the digits are read, so a name that ends too early gives -1 and
    // not a number made from fewer digits.
    if (rest.substr(0, word.size()) != word || int(rest.size()) < int(word.size()) + digits) return -1;
    int n = 0;
    for (char c : rest.substr(word.size(), digits)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    // Picture numbers start at 1, so "00" is refused like a number above `count`.
    if (n < 1 || n > count) return -1;
    // `rest` is shortened only on success. From "Body08/Run/2" it keeps "/Run/2" for SplitFrame,
    // and the result is the index 7.
    rest.remove_prefix(word.size() + digits);
    return n - 1;
}

}  // namespace

// Turns a picture's name into its painting, or nullopt when a part of it doesn't match. The
// "Generals/" prefix is cut off by length and not compared, so the caller must pass only names
// that begin with it; substr throws on a shorter one.
std::optional<Image> DrawGeneralPicture(std::string_view name) {
    std::string_view rest = name.substr(std::string_view("Generals/").size());
    if (rest == "MapPointRed") return PaintMark(Army::Red);
    if (rest == "MapPointGreen") return PaintMark(Army::Green);
    int clip = 0, frame = 0;
    if (rest.substr(0, 7) == "Weapon/") {
        rest.remove_prefix(7);
        const int n = Number(rest, "Weapon", 2, 17);
        // Number must run first because it removes the stem that SplitFrame should not see; the ||
        // keeps that order and skips the split when the number is bad.
        if (n < 0 || !SplitFrame(rest, kWeaponClips, 1, "Spin", clip, frame)) return std::nullopt;
        return PaintFlyingWeapon(n, frame);
    }
    struct Folder { std::string_view word; int digits, count; };
    // The position matters: below, 0 means head, 1 body and 2 horse. Horses are numbered with
    // three digits, as in "Horse003".
    const Folder folders[3] = {{"Head", 2, 10}, {"Body", 2, 17}, {"Horse", 3, 5}};
    for (int f = 0; f < 3; ++f) {
        const std::string_view word = folders[f].word;
        if (rest.substr(0, word.size()) != word) continue;
        std::string_view tail = rest.substr(word.size());
        // Left unset here because each path either assigns it or returns.
        Army army;
        if (tail.substr(0, 4) == "Red/") { army = Army::Red; tail.remove_prefix(4); }
        else if (tail.substr(0, 6) == "Green/") { army = Army::Green; tail.remove_prefix(6); }
        else return std::nullopt;
        // The folder's word occurs again after the army. "BodyGreen/Body08/AttackFront2/2" gives
        // Green, index 7, clip 6 and frame 2, which is the eighth body at the moment of its
        // thrust.
        const int n = Number(tail, word, folders[f].digits, folders[f].count);
        if (n < 0) return std::nullopt;
        if (f == 2) {
            if (!SplitFrame(tail, kHorseClips, 3, "Idle", clip, frame)) return std::nullopt;
            return PaintHorse(clip, frame, n, army);
        }
        // The count comes from the table itself, so a clip added to kClips is accepted here at
        // once and needs its case in Rider; without one it would show the fall.
        if (!SplitFrame(tail, kClips, int(std::size(kClips)), "Idle", clip, frame)) return std::nullopt;
        return PaintRiderLayer(clip, frame, n, f == 0, army);
    }
    return std::nullopt;
}

}  // namespace art::figures
