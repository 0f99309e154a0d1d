// Soldiers.cpp: the battlefield's foot soldiers and riders of the eleven
// troop types for both armies, the riderless horses, the burning, the three
// thrown weapons and the soldiers' marks on the mini-map.
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/FigureKit.h"
#include "art/Figures.h"

namespace art::figures {

using namespace fig;

namespace {

enum Clip { kIdle, kRun, kAttack, kParry, kDead };
constexpr ClipFrames kClips[] = {{"Idle", 4}, {"Run", 4}, {"Attack", 5}, {"Parry", 1}, {"Dead", 3}};
constexpr ClipFrames kHorseClips[] = {{"Run", 4}};
constexpr ClipFrames kFireClips[] = {{"Burn", 4}};

// Frames as small as each troop's widest swing allows: every pixel, even a
// clear one, costs when a battle's two hundred men are drawn each frame.
constexpr FrameBox kFoot[11] = {{46, 42, 40}, {48, 44, 42}, {48, 42, 40}, {30, 36, 34}, {32, 40, 38}, {26, 36, 34},
                                 {28, 38, 36}, {42, 40, 38}, {44, 42, 40}, {38, 38, 36}, {42, 42, 40}};
constexpr FrameBox kRider{48, 48, 46};
// The fall is drawn below a top pivot: the soldier is lifted 50 units when he
// dies, so his body lies 50 rows down, then less as the fall sinks him.
constexpr FrameBox kFall{44, 52, 0, true};
constexpr int kFallGround[3] = {47, 37, 33};
constexpr FrameBox kFire{40, 52, 50};
constexpr double kHorseDx = -2.5;
// One coat for every rider's horse, so the one freed at his death is the one he rode.
const Coat kSoldiersHorse{{0.46, 0.28, 0.16}, {0.12, 0.09, 0.08}};

enum class Style { Chop, Thrust, OneHand, Bow, Flail, Throw, Kick };

struct Troop {
    Weapon weapon;
    Style style;
};

// By troop type 0..10: broadsword, spear, great blade, bow, chain flail,
// flying knives, martial fighter, barbarian, iron hammer, rattan armour, yellow turban.
constexpr Troop kTroops[11] = {
    {Weapon::Broadsword, Style::Chop}, {Weapon::Spear, Style::Thrust}, {Weapon::GreatBlade, Style::Chop},
    {Weapon::Bow, Style::Bow},         {Weapon::Flail, Style::Flail},  {Weapon::Knife, Style::Throw},
    {Weapon::None, Style::Kick},       {Weapon::Club, Style::OneHand}, {Weapon::Hammer, Style::Chop},
    {Weapon::Machete, Style::OneHand}, {Weapon::Cudgel, Style::Chop},
};

Dress DressOf(int type, Army army, bool knight) {
    const Livery liv = LiveryOf(army);
    Dress d;
    d.coat = liv.main;
    d.sleeve = liv.main.Scale(0.85);
    d.gearColour = liv.dark;
    d.crest = liv.bright;
    d.shieldColour = liv.main;
    switch (type) {
        case 0:   // padded coat and a cloth wrap
            d.gear = Headgear::Wrap;
            d.gearColour = liv.dark;
            break;
        case 1:   // lamellar over the coat, an iron cap with a tuft
            d.torso = Torso::Lamellar;
            d.gear = Headgear::Helmet;
            break;
        case 2:   // heavy armour, shoulder plates, a plumed helmet
            d.torso = Torso::Lamellar;
            d.armour = palette::bronze.Mix(palette::iron, 0.3);
            d.shoulderGuards = true;
            d.gear = Headgear::HeavyHelmet;
            d.gearColour = palette::iron;
            d.bulk = 1.08;
            break;
        case 3:   // archer's coat and a brimmed cap, a quiver on the back
            d.gear = Headgear::Cap;
            d.gearColour = {0.30, 0.22, 0.14};
            d.quiver = true;
            d.sleeve = {0.86, 0.82, 0.72};
            break;
        case 4:   // sleeveless vest and a headband
            d.torso = Torso::Vest;
            d.bareArms = true;
            d.gear = Headgear::Headband;
            d.gearColour = liv.bright;
            break;
        case 5:   // dark coat, hood in the army's colour, a bandolier of knives
            d.coat = liv.dark.Mix({0.20, 0.19, 0.20}, 0.45);
            d.sleeve = {0.24, 0.22, 0.23};
            d.gear = Headgear::Hood;
            d.gearColour = liv.main;
            d.knifeBelt = true;
            break;
        case 6:   // bare-chested boxer; the riders' kind wears a vest and a headband
            d.torso = knight ? Torso::Vest : Torso::Bare;
            d.bareArms = true;
            d.trousers = liv.main.Scale(0.8);
            d.gear = knight ? Headgear::Headband : Headgear::Topknot;
            d.gearColour = knight ? liv.bright : palette::ink;
            d.wristWraps = true;
            d.shoulderGuards = knight;
            d.armour = palette::bronze;
            break;
        case 7:   // hide and feathers, a painted shield
            d.skin = {0.66, 0.46, 0.32};
            d.torso = Torso::Fur;
            d.bareArms = true;
            d.trousers = liv.dark;
            d.gear = Headgear::Feathers;
            d.gearColour = liv.main;
            d.shield = 1;
            d.shieldColour = {0.62, 0.48, 0.30};
            break;
        case 8:   // a big man in dark iron
            d.torso = Torso::Lamellar;
            d.armour = {0.30, 0.31, 0.34};
            d.shoulderGuards = true;
            d.gear = Headgear::HornHelmet;
            d.gearColour = {0.30, 0.31, 0.34};
            d.bulk = 1.22;
            d.beard = true;
            break;
        case 9:   // woven rattan armour and hat, a rattan shield
            d.torso = Torso::Rattan;
            d.armour = {0.80, 0.64, 0.34};
            d.bareArms = true;
            d.trousers = liv.main.Scale(0.8);
            d.gear = Headgear::RattanHat;
            d.shield = 2;
            d.shieldColour = {0.76, 0.60, 0.30};
            break;
        case 10:  // rags dyed in the army's colour and the yellow head cloth
            d.coat = liv.main.Mix({0.56, 0.50, 0.40}, 0.45);
            d.sleeve = {0.50, 0.45, 0.36};
            d.torso = Torso::Robe;
            d.trousers = {0.40, 0.36, 0.30};
            d.belt = liv.main;
            d.gear = Headgear::YellowTurban;
            d.bareLegs = true;
            break;
        default: break;
    }
    return d;
}

// ---- poses ----

Pose Stand(double bob = 0) {
    Pose p;
    p.hip = {0, 14.0 - bob};
    p.footN = {2.4, 1.0 - p.hip.y};   // the ankle; the sole rests on the ground
    p.footF = {-2.2, 1.0 - p.hip.y};
    return p;
}

Pose Stride(int k) {
    Pose p;
    const double lift[4] = {0, 0, 0.8, 3.0};
    const double xs[4] = {4.6, 0.4, -4.2, -0.6};
    p.hip = {0, (k % 2) ? 14.1 : 13.3};
    p.lean = 0.2;
    p.footN = {xs[k] - 0.5, 1.0 + lift[k] - p.hip.y};
    p.footF = {xs[(k + 2) % 4] - 0.5, 1.0 + lift[(k + 2) % 4] - p.hip.y};
    return p;
}

// Upper body of the standing pose of a style (hands, weapon), shared by foot and riders.
void Guard(Pose& p, Style s, int k) {
    const double breathe = 0.3 * std::sin(k * M_PI / 2);
    switch (s) {
        case Style::Chop: p.handN = {2.2, -4.4 + breathe}; p.weapon = 1.35; break;
        case Style::Thrust: p.handN = {2.0, -4.2 + breathe}; p.weapon = 1.38; break;
        case Style::OneHand: p.handN = {1.4, -5.6 + breathe}; p.weapon = 1.1; p.handF = {3.4, -3.0}; break;
        case Style::Bow: p.handF = {2.6, -5.4 + breathe}; p.handN = {0.6, -6.6}; break;
        case Style::Flail: p.handN = {2.2, -5.0 + breathe}; p.weapon = -1.45; p.handF = {1.0, -6.0}; break;
        case Style::Throw: p.handN = {1.6, -6.0 + breathe}; p.weapon = -1.0; p.handF = {3.2, -1.2}; break;
        case Style::Kick: p.handN = {3.6, -1.8 + breathe}; p.handF = {4.6, 0.2 + breathe}; p.fist = true; break;
    }
    p.twoHands = s == Style::Chop || s == Style::Thrust;
    p.bow = s == Style::Bow;
}

void Running(Pose& p, Style s) {
    switch (s) {
        case Style::Chop: p.handN = {1.2, -4.4}; p.weapon = 0.95; break;
        case Style::Thrust: p.handN = {-0.6, -4.6}; p.weapon = 0.42; break;
        case Style::OneHand: p.handN = {0.4, -3.0}; p.weapon = 1.7; p.handF = {3.6, -2.6}; break;
        case Style::Bow: p.handF = {3.0, -4.6}; p.handN = {-1.6, -5.8}; break;
        case Style::Flail: p.handN = {0.8, -5.2}; p.weapon = -2.3; p.handF = {2.6, -4.2}; break;
        case Style::Throw: p.handN = {-1.6, -5.6}; p.weapon = 0.3; p.handF = {2.8, -3.4}; break;
        case Style::Kick: p.handN = {3.0, -2.6}; p.handF = {1.6, -3.6}; p.fist = true; break;
    }
    p.twoHands = s == Style::Chop || s == Style::Thrust;
    p.bow = s == Style::Bow;
}

// Frame k of the attack; frame 2 is the strike or the throw.
void Attacking(Pose& p, Style s, int k, bool mounted) {
    p.twoHands = s == Style::Chop || s == Style::Thrust;
    p.bow = s == Style::Bow;
    switch (s) {
        case Style::Chop: {
            const Point hands[5] = {{0.6, 0.6}, {-1.0, 2.6}, {3.8, -2.8}, {3.2, -5.0}, {2.2, -4.0}};
            const double weapon[5] = {1.95, 2.65, -0.5, -0.95, 0.7};
            const double lean[5] = {-0.08, -0.16, 0.30, 0.26, 0.06};
            p.handN = hands[k]; p.weapon = weapon[k]; p.lean = lean[k];
            if (k == 2) { p.arcFrom = 2.3; p.arcTo = -0.25; p.arcRadius = 17; }
            break;
        }
        case Style::Thrust: {
            const Point hands[5] = {{-2.4, -3.6}, {-3.6, -3.0}, {5.0, -2.6}, {3.0, -3.4}, {0.6, -4.2}};
            const double weapon[5] = {0.12, 0.08, 0.04, 0.06, 0.5};
            const double lean[5] = {-0.02, -0.08, 0.30, 0.18, 0.05};
            const double slide[5] = {0, 0, 6.0, 3.0, 0};
            p.handN = hands[k]; p.weapon = weapon[k]; p.lean = lean[k]; p.slide = slide[k];
            p.streaks = k == 2;
            break;
        }
        case Style::OneHand: {
            const Point hands[5] = {{0.2, 2.0}, {-1.8, 3.8}, {6.0, -1.2}, {4.2, -5.0}, {1.6, -5.0}};
            const double weapon[5] = {2.0, 2.8, -0.35, -1.05, 0.9};
            const double lean[5] = {-0.06, -0.14, 0.28, 0.24, 0.04};
            p.handN = hands[k]; p.weapon = weapon[k]; p.lean = lean[k];
            p.handF = {3.4, -2.6};
            if (k == 2) { p.arcFrom = 2.4; p.arcTo = -0.3; p.arcRadius = 12; }
            break;
        }
        case Style::Bow: {
            const Point far[5] = {{6.4, -0.6}, {8.6, 0.2}, {8.6, 0.2}, {7.6, -0.6}, {5.0, -3.0}};
            const Point nearH[5] = {{4.6, -0.4}, {0.6, 0.4}, {-1.8, 1.2}, {-1.0, 0.0}, {1.0, -4.2}};
            p.handF = far[k]; p.handN = nearH[k];
            p.drawn = p.arrow = k <= 1;
            p.lean = k == 2 ? -0.06 : 0.0;
            p.streaks = k == 2;
            break;
        }
        case Style::Flail: {
            const Point hands[5] = {{0.2, 3.6}, {1.2, 4.4}, {6.2, 0.2}, {4.0, -2.0}, {2.2, -4.4}};
            const double weapon[5] = {2.3, 0.7, 0.1, -0.5, -1.4};
            p.handN = hands[k]; p.weapon = weapon[k];
            p.weaponShown = k != 2 && k != 3;   // the ball flies at 2, comes back by 4
            p.lean = k == 2 ? 0.25 : k == 1 ? -0.1 : 0.0;
            p.handF = {2.4, -4.0};
            p.streaks = k == 2;
            if (k == 1) { p.arcFrom = 2.6; p.arcTo = 0.8; p.arcRadius = 14; }
            break;
        }
        case Style::Throw: {
            const Point hands[5] = {{-1.6, 1.2}, {-3.0, 3.0}, {7.2, 0.6}, {5.0, -3.0}, {1.8, -5.4}};
            const double weapon[5] = {1.8, 2.4, 0.1, -0.6, -1.0};
            p.handN = hands[k]; p.weapon = weapon[k];
            p.weaponShown = k != 2 && k != 3;
            p.lean = k == 2 ? 0.28 : k == 1 ? -0.12 : 0.0;
            p.handF = k == 2 ? Point{-1.0, -4.0} : Point{3.4, -1.0};
            p.streaks = k == 2;
            break;
        }
        case Style::Kick: {
            p.fist = true;
            if (mounted) break;
            const Point foot[5] = {{3.6, -6.6}, {6.4, -4.4}, {10.6, -1.0}, {4.6, -7.4}, {2.6, -13.8}};
            const double lean[5] = {-0.08, -0.22, -0.40, -0.15, 0.0};
            p.footN = foot[k]; p.lean = lean[k];
            p.hip = {k == 2 ? -1.4 : -0.6, 14.2};
            p.footF = {-2.4, -13.2};
            p.handN = k == 2 ? Point{-2.2, -2.0} : Point{3.4, -1.2};
            p.handF = {4.2, 0.6};
            p.streaks = k == 2;
            break;
        }
    }
}

void Parrying(Pose& p, Style s) {
    p.lean = -0.16;
    p.twoHands = s == Style::Chop || s == Style::Thrust;
    p.bow = s == Style::Bow;
    switch (s) {
        case Style::Chop: case Style::Thrust: p.handN = {3.4, -1.0}; p.weapon = 1.75; break;
        case Style::OneHand: p.handF = {4.4, 1.0}; p.handN = {0.8, -2.4}; p.weapon = 1.5; break;
        case Style::Bow: p.handF = {4.6, 1.4}; p.handN = {1.8, -1.6}; break;
        case Style::Flail: p.handN = {3.8, 0.8}; p.weapon = 0.3; p.handF = {3.4, -0.6}; break;
        case Style::Throw: p.handN = {3.0, 1.2}; p.weapon = 1.2; p.handF = {4.0, 2.0}; break;
        case Style::Kick: p.handN = {3.8, 1.8}; p.handF = {4.4, 2.8}; p.fist = true; break;
    }
}

// The fall, frame k, for a man on foot or a rider thrown from his horse.
Pose Falling(int k, bool rider) {
    Pose p;
    p.twoHands = false;
    switch (k) {
        case 0:
            if (rider) {
                p.hip = {-2.5, 17.6};
                p.tumble = 0.75;
                p.footN = {6.0, -6.0};
                p.footF = {4.0, -7.5};
            } else {
                p.hip = {0.3, 12.8};
                p.tumble = 0.45;
                p.footN = {4.2, -12.0};
                p.footF = {1.8, -12.6};
            }
            p.handN = {-1.6, 3.4};
            p.handF = {-3.2, 1.8};
            p.weapon = -2.6;   // slipping from his hands, back and down
            p.headTilt = 0.3;
            break;
        case 1:
            p.hip = {0.8, 4.6};
            p.tumble = 1.15;
            p.footN = {5.4, -8.0};
            p.footF = {7.2, -6.2};
            p.handN = {-2.0, 4.0};
            p.handF = {0.4, 5.0};
            p.weaponShown = false;
            p.headTilt = 0.2;
            break;
        default:
            p.hip = {1.2, 2.4};
            p.tumble = M_PI / 2;
            p.footN = {1.6, -13.0};
            p.footF = {4.0, -12.4};
            p.handN = {-3.0, 6.0};
            p.handF = {2.0, 6.6};
            p.weaponShown = false;
            p.headTilt = 0.1;
            break;
    }
    return p;
}

Pose SoldierPose(int type, int clip, int k, bool mounted, HorsePose& horse) {
    const Style s = kTroops[type].style;
    Pose p;
    switch (clip) {
        case kIdle: horse = HorseStand(k); p = Stand(0.3 * (1 - std::cos(k * M_PI / 2))); Guard(p, s, k); break;
        case kRun: horse = HorseGallop(k); p = Stride(k); Running(p, s); break;
        case kAttack: horse = HorseStamp(k % 4); p = Stand(); Guard(p, s, 0); Attacking(p, s, k, mounted); break;
        case kParry: horse = HorseStand(0); p = Stand(); Guard(p, s, 0); Parrying(p, s); break;
        default: return Falling(k, mounted);
    }
    if (mounted) {
        p.hip = Seat(horse, kHorseDx);
        p.mounted = true;
        p.footN = {2.6, -9.4};
        p.lean *= 0.6;
        if (clip == kRun) p.lean = 0.12;
    }
    return p;
}

// The weapon a fallen man lets go of, lying on the ground beside him.
void DroppedWeapon(const Stage& st, Weapon w, Army army) {
    if (w == Weapon::None || w == Weapon::Flail) return;
    const WeaponLook look = LookOf(w);
    if (w == Weapon::Bow) {
        BrushStroke(st.cr, {{-9, 0.6}, {-1, 1.8}, {7, 0.6}}, 1.3, {0.30, 0.18, 0.10}, 1.0, 0.5);
        return;
    }
    DrawWeapon(st, w, {1.0 - look.length / 2 + look.grip, 0.8}, 0.02, army);
}

Image PaintSoldier(int type, Army army, bool knight, int clip, int k) {
    const bool mounted = knight && type != 6;   // the martial riders fight on foot
    const FrameBox box = clip == kDead ? kFall : mounted ? kRider : kFoot[type];
    return StagePicture(box.width, box.height, clip == kDead ? kFallGround[k] : box.ground, 1, FacesRight(army), [&](const Stage& st) {
        const Troop troop = kTroops[type];
        HorsePose horse;
        const Pose pose = SoldierPose(type, clip, k, mounted, horse);
        if (clip == kDead) {
            KeepAboveGround(st);
            GroundShadow(st, -2, k == 0 ? 5 : 10, 0.25);
            if (k > 0) DroppedWeapon(st, troop.weapon, army);
        } else if (mounted) {
            DrawHorse(st, horse, kSoldiersHorse, LiveryOf(army), kHorseDx, true, false);
        } else {
            GroundShadow(st, 0, 7);
        }
        DrawMan(st, pose, DressOf(type, army, knight), troop.weapon, army);
    });
}

Image PaintLooseHorse(Army army, int k) {
    return StagePicture(kRider.width, kRider.height, kRider.ground, 1, FacesRight(army), [&](const Stage& st) {
        DrawHorse(st, HorseGallop(k), kSoldiersHorse, LiveryOf(army), kHorseDx, false, false);
    });
}

// ---- flames, thrown weapons, marks ----

Image PaintFire(int k) {
    return StagePicture(kFire.width, kFire.height, kFire.ground, 1, false, [&](const Stage& st) {
        cairo_t* cr = st.cr;
        Rng rng(Seed("Soliders/Other/SoliderFire") + std::uint64_t(k) * 7919);
        Wash(cr, 0, 14, 16, 18, {1.0, 0.45, 0.10}, 0.35);
        // Tongues of flame licking up from the feet: red outside, then orange, then a yellow core.
        const Rgb layers[3] = {{0.86, 0.22, 0.06}, {0.98, 0.55, 0.10}, {1.0, 0.88, 0.40}};
        for (int layer = 0; layer < 3; ++layer) {
            const int tongues = 7 - layer * 2;
            const double spread = 13.0 - layer * 4.0;
            for (int i = 0; i < tongues; ++i) {
                const double x = -spread + 2 * spread * (i + 0.5) / tongues + rng.Uniform(-1.2, 1.2);
                const double h = (30.0 - layer * 8.0) * (1 - 0.45 * std::fabs(x) / 14.0) * rng.Uniform(0.75, 1.1);
                const double sway = std::sin(k * 1.6 + i * 1.3) * 2.6;
                const double w = (5.5 - layer * 1.2) * rng.Uniform(0.8, 1.2);
                cairo_new_path(cr);
                SmoothPath(cr, {{x - w, 1.0}, {x - w * 0.8 + sway * 0.3, h * 0.4}, {x + sway, h}, {x + w * 0.7 + sway * 0.4, h * 0.45}, {x + w, 1.0}},
                           true);
                SetColor(cr, layers[layer], 0.85);
                cairo_fill(cr);
            }
        }
        // Sparks rising off it.
        for (int i = 0; i < 6; ++i) {
            const double x = rng.Uniform(-10, 10), y = rng.Uniform(26, 46);
            Wash(cr, x, y, 1.2, 1.2, {1.0, 0.85, 0.35}, 0.9);
        }
    });
}

Image PaintArrow() {
    return StagePicture(30, 6, 3, 1, false, [](const Stage& st) {
        Line(st, {-11, 0}, {10, 0}, 0.8, {0.45, 0.29, 0.16});
        Shape(st, {{9.5, 0.9}, {12.8, 0}, {9.5, -0.9}}, {0.80, 0.82, 0.86}, false);
        for (double y : {-1.0, 1.0})
            Shape(st, {{-12.4, 0}, {-8.6, 0}, {-9.6, y * 1.5}, {-12.6, y * 1.5}}, {0.95, 0.92, 0.84}, false, 0.1);
    });
}

// A ball or a knife in flight, speed lines behind it.
Image PaintMissile(Weapon w, int width, int height, Point hand, double streakAt) {
    return StagePicture(width, height, height / 2.0, 1, false, [&](const Stage& st) {
        Streaks(st, {streakAt, 0}, 0, 6, 0.7);
        DrawWeapon(st, w, hand, 0, Army::Red);
    });
}

Image PaintMark(Army army) {
    Canvas canvas(3, 3);
    cairo_t* cr = canvas.Cr();
    const Livery liv = LiveryOf(army);
    cairo_rectangle(cr, 0, 0, 3, 3);
    SetColor(cr, liv.main.Mix({1, 1, 1}, 0.15));
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, 1, 1);
    SetColor(cr, liv.bright.Mix({1, 1, 1}, 0.3));
    cairo_fill(cr);
    return canvas.Finish();
}

bool ParseArmy(std::string_view& rest, Army& army) {
    for (auto [word, value] : {std::pair{std::string_view("Red/"), Army::Red}, std::pair{std::string_view("Green/"), Army::Green}})
        if (rest.substr(0, word.size()) == word) {
            rest.remove_prefix(word.size());
            army = value;
            return true;
        }
    return false;
}

// "Solider001" .. "Solider011" or "Knight001" .. "Knight011": the troop type.
int TroopNumber(std::string_view& rest, std::string_view word) {
    if (rest.substr(0, word.size()) != word || rest.size() < word.size() + 3) return -1;
    const std::string_view digits = rest.substr(word.size(), 3);
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 11) return -1;
    rest.remove_prefix(word.size() + 3);
    return n - 1;
}

}  // namespace

bool SplitFrame(std::string_view rest, const ClipFrames* clips, int clipCount, const char* first, int& clip, int& frame) {
    if (rest.empty()) {
        for (int c = 0; c < clipCount; ++c)
            if (std::string_view(clips[c].name) == first) {
                clip = c;
                frame = 0;
                return true;
            }
        return false;
    }
    if (rest[0] != '/') return false;
    rest.remove_prefix(1);
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view clipName = rest.substr(0, slash), digits = rest.substr(slash + 1);
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return false;
    int k = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return false;
        k = k * 10 + (ch - '0');
    }
    for (int c = 0; c < clipCount; ++c)
        if (clipName == clips[c].name && k < clips[c].frames) {
            clip = c;
            frame = k;
            return true;
        }
    return false;
}

std::optional<Image> DrawSoldierPicture(std::string_view name) {
    std::string_view rest = name.substr(std::string_view("Soliders/").size());
    int clip = 0, frame = 0;
    if (rest.substr(0, 6) == "Other/") {
        rest.remove_prefix(6);
        if (rest == "Arrow") return PaintArrow();
        if (rest == "Flail") return PaintMissile(Weapon::Flail, 18, 10, {-5.4, 0}, 4.6);
        if (rest == "Knife") return PaintMissile(Weapon::Knife, 16, 6, {1.4, 0}, 1.0);
        if (rest.substr(0, 11) == "SoliderFire" && SplitFrame(rest.substr(11), kFireClips, 1, "Burn", clip, frame))
            return PaintFire(frame);
        return std::nullopt;
    }
    Army army;
    if (!ParseArmy(rest, army)) return std::nullopt;
    if (rest == "MapPoint") return PaintMark(army);
    if (rest.substr(0, 5) == "Horse") {
        if (!SplitFrame(rest.substr(5), kHorseClips, 1, "Run", clip, frame)) return std::nullopt;
        return PaintLooseHorse(army, frame);
    }
    const bool knight = rest.substr(0, 6) == "Knight";
    const int type = TroopNumber(rest, knight ? "Knight" : "Solider");
    if (type < 0 || !SplitFrame(rest, kClips, int(std::size(kClips)), "Idle", clip, frame)) return std::nullopt;
    return PaintSoldier(type, army, knight, clip, frame);
}

}  // namespace art::figures

namespace art::builtin {

void RegisterFigures() {
    AddPicture("Soliders/", true, figures::DrawSoldierPicture);
    AddPicture("Generals/", true, figures::DrawGeneralPicture);
}

}  // namespace art::builtin
