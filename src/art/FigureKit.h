#pragma once
// FigureKit.h: the battlefield figures' shared drawing: a posed man (two-bone
// limbs found from where hands and feet should be), his dress, his weapon and
// the horse he rides, on a stage where +x is the way he faces and +y is up.
// Soldiers and generals are the same kit at two scales.
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"

namespace art::fig {

// Red is the Left army's colour, green the Right army's.
enum class Army { Red, Green };

struct Livery {
    Rgb main;    // coat, armour lacing, saddle cloth
    Rgb dark;    // its shadow side
    Rgb bright;  // plumes and tassels
};
Livery LiveryOf(Army army);

// Stage units are a soldier's pixels; `scale` enlarges the whole stage (generals).
struct Stage {
    cairo_t* cr;
    double scale = 1;
    double Ink() const { return 0.85 / scale + 0.1; }   // outline width, stage units
};
// Sets up cr so that the stage's ground point below the pivot is the middle of
// row `ground` (pixels from the top) of a picture `width` pixels wide, +x
// pointing left, or right when the figure faces right (the red army's).
void EnterStage(const Stage& st, int width, double ground, bool facesRight);
inline bool FacesRight(Army army) { return army == Army::Red; }

// A width x height picture with the stage entered (EnterStage), drawn by draw(stage).
template <class Draw>
Image StagePicture(int width, int height, double ground, double scale, bool facesRight, Draw&& draw) {
    Canvas canvas(width, height);
    const Stage st{canvas.Cr(), scale};
    EnterStage(st, width, ground, facesRight);
    draw(st);
    return canvas.Finish();
}

Point Add(Point a, Point b);
Point Sub(Point a, Point b);
Point Mul(Point a, double k);
Point Turn(Point p, double angle);                     // counter-clockwise, radians
Point Along(Point from, double angle, double length);  // angle 0 forward, pi/2 up

// The middle joint of a two-bone limb from a towards b; bend +1 puts it ahead
// of the line (knees), -1 behind (elbows). *end gets where the limb reaches.
Point Joint(Point a, Point b, double l1, double l2, double bend, Point* end);

// Ink-outlined pieces; widths in stage units.
void Limb(const Stage& st, Point a, Point b, double w0, double w1, Rgb c);
void Shape(const Stage& st, const std::vector<Point>& pts, Rgb c, bool smooth = true, double shade = 0.3);
void Disc(const Stage& st, Point centre, double r, Rgb c);
void Line(const Stage& st, Point a, Point b, double width, Rgb c, double alpha = 1);
void GroundShadow(const Stage& st, double x, double rx, double alpha = 0.3);
// Clips what follows to above the ground line: a fallen man lies on it, not through it.
void KeepAboveGround(const Stage& st);
// A pale crescent left by a swing, from angle a0 to a1 around `centre`.
void SwingArc(const Stage& st, Point centre, double radius, double a0, double a1, double width, double alpha = 0.8);
// Threads of a tassel hanging from `at` on something pointing `angle`.
void Tassel(const Stage& st, Point at, double angle, Rgb c);
// Short speed lines behind a thrust or a throw, along `angle` ending at `at`.
void Streaks(const Stage& st, Point at, double angle, double length, double alpha = 0.6);

// ---- weapons: drawn from the butt along `angle`, the near hand `grip` from the butt ----

enum class Weapon {
    None,
    // soldiers
    Broadsword, Spear, GreatBlade, Bow, Flail, Knife, Club, Hammer, Machete, Cudgel,
    // generals
    Glaive, Halberd, SerpentSpear, LongSpear, Sword, Sabre, Poleaxe, Mace, Axe, Trident, IronWhip,
    MelonHammer, HookBlade, StarSword, TwinSpear, IronStaff, BrowBlade,
};

struct WeaponLook {
    double length;  // butt to tip
    double grip;    // butt to the near hand
    double second;  // the far hand's place along the shaft from the near hand; 0: one-handed
};
WeaponLook LookOf(Weapon w);
void DrawWeapon(const Stage& st, Weapon w, Point hand, double angle, Army army);
Point WeaponTip(Weapon w, Point hand, double angle);

// ---- the man ----

enum class Headgear {
    Topknot, Wrap, Helmet, HeavyHelmet, Cap, Headband, Hood, Feathers, RattanHat, YellowTurban, HornHelmet,
};
enum class Torso { Coat, Lamellar, Vest, Bare, Fur, Rattan, Robe };

struct Dress {
    Rgb skin{0.90, 0.72, 0.55};
    Rgb hair{0.10, 0.08, 0.07};
    Rgb coat;                 // the torso's cloth
    Rgb sleeve;               // upper arms
    Rgb trousers{0.22, 0.20, 0.20};
    Rgb boots{0.14, 0.12, 0.11};
    Rgb belt{0.30, 0.20, 0.12};
    Rgb armour{0.45, 0.47, 0.50};  // plates or rattan
    Rgb gearColour;           // helmet or cloth on the head
    Rgb crest;                // tuft, feather or band tail
    Torso torso = Torso::Coat;
    Headgear gear = Headgear::Wrap;
    bool bareArms = false;
    bool bareLegs = false;
    bool shoulderGuards = false;
    bool quiver = false;
    bool knifeBelt = false;
    bool cape = false;
    Rgb capeColour;
    int shield = 0;           // 0 none, 1 round hide, 2 round rattan
    Rgb shieldColour;
    bool beard = false;
    bool wristWraps = false;
    bool mirror = false;      // a round brass plate on the chest
    double bulk = 1;          // torso width
};

// Where the limbs go in one frame. Feet are from the hip, hands from the
// shoulder, both in the body's own frame, which `tumble` turns about the hip.
struct Pose {
    Point hip{0, 14.2};
    double tumble = 0;   // + falls backwards
    double lean = 0;     // torso forward
    Point footN{1.8, -14}, footF{-1.6, -14};
    Point handN{2, -6}, handF{1, -7};
    double weapon = 1.45;    // body frame angle
    bool twoHands = true;    // the far hand holds the shaft (two-handed weapons)
    bool weaponShown = true; // false: thrown, or dropped
    double slide = 0;        // the hands run this far up the shaft (a thrust at full stretch)
    double headTilt = 0;
    bool mounted = false;    // the far leg hidden behind the horse, the near one drawn over it
    bool fist = false;
    bool bow = false;        // a bow in the far hand
    bool drawn = false;      // its string pulled to the near hand
    bool arrow = false;      // an arrow on the string
    Weapon slung = Weapon::None;   // carried on the back while the hands do something else
    // a swing's crescent, centred on the shoulder
    double arcFrom = 0, arcTo = 0, arcRadius = 0;
    bool streaks = false;    // speed lines behind the weapon's tip or the hand
};

struct Joints {
    Point hip, neck, shoulder, head;
    Point kneeN, kneeF, footN, footF;
    Point elbowN, elbowF, handN, handF;
    Point torsoUp, torsoFwd;   // unit vectors of the torso
    double weaponAngle;        // stage frame
};
Joints Solve(const Pose& p, Weapon w);

double HeadTilt(const Pose& p);

enum Layer { kBody = 1, kHead = 2, kBoth = 3 };
void DrawMan(const Stage& st, const Pose& p, const Dress& d, Weapon w, Army army, int layers = kBoth);
// The head alone (a general's head layer draws its own).
void DrawHead(const Stage& st, Point centre, double tilt, const Dress& d);

// ---- horses ----

struct Coat {
    Rgb coat;
    Rgb mane;
    bool blaze = false;   // a white mark down the face
    bool socks = false;   // white lower legs
    Rgb tack = palette::vermilion;
    Rgb hooves{0.16, 0.13, 0.12};
};

struct HorsePose {
    double bob = 0;     // the body up (+)
    double pitch = 0;   // nose up (+), radians
    Point hoof[4];      // near fore, far fore, near hind, far hind: x from the leg's root, y above ground
    double head = 0;    // neck raise, radians
    double tail = 0;    // tail lift, radians
};
HorsePose HorseStand(int frame);    // frames 0..3: standing, shifting
HorsePose HorseGallop(int frame);   // frames 0..3: one stride
HorsePose HorseStamp(int frame);    // frames 0..3: stamping while the rider fights; back level

// The horse with its barrel centred `dx` ahead of the pivot. `ridden`: reins
// up to the saddle; otherwise they hang.
void DrawHorse(const Stage& st, const HorsePose& pose, const Coat& coat, const Livery& cloth, double dx, bool ridden,
               bool armoured);
// Where a rider's hip sits on that horse.
Point Seat(const HorsePose& pose, double dx);

}  // namespace art::fig
