// The tactic pieces' table, their registration and their catalogue lines.
#include "art/TacticArt.h"

#include <cstdio>

#include "art/Builtins.h"
#include "art/TacticPaint.h"

namespace art {
namespace tactic {

// Painters, by file: TacticFigures.cpp, TacticLights.cpp, TacticFire.cpp, TacticEarth.cpp.
void ArcherRed(cairo_t*, const Frame&);
// The definitions live in other source files, so these declarations must stay outside the unnamed
// namespace below; inside it each would name a separate function with internal linkage and the
// program would not link.
void ArcherGreen(cairo_t*, const Frame&);
void FireArcherRed(cairo_t*, const Frame&);
void FireArcherGreen(cairo_t*, const Frame&);
void ArcherFlame(cairo_t*, const Frame&);
void ArrowUp(cairo_t*, const Frame&);
void FireArrowUp(cairo_t*, const Frame&);
void ArrowDown(cairo_t*, const Frame&);
void FireArrowDown(cairo_t*, const Frame&);
void Rider(cairo_t*, const Frame&);
void RiderShadow(cairo_t*, const Frame&);
void Chariot(cairo_t*, const Frame&);
void Catapult(cairo_t*, const Frame&);
void Boulder(cairo_t*, const Frame&);
void MoonArrow(cairo_t*, const Frame&);
void MoonBurst(cairo_t*, const Frame&);
void SunArrow(cairo_t*, const Frame&);
void SunBurst(cairo_t*, const Frame&);
void Dart(cairo_t*, const Frame&);
void Explode(cairo_t*, const Frame&);
void HalfMoon(cairo_t*, const Frame&);
void GhostHalberd(cairo_t*, const Frame&);
void Slash1(cairo_t*, const Frame&);
void Slash2(cairo_t*, const Frame&);
void Slash3(cairo_t*, const Frame&);
void Slash4(cairo_t*, const Frame&);
void Seal(cairo_t*, const Frame&);
void SealLock(cairo_t*, const Frame&);
void HealMote(cairo_t*, const Frame&);
void Bolt(cairo_t*, const Frame&);
void HeavyBolt(cairo_t*, const Frame&);
void SwordUp(cairo_t*, const Frame&);
void SwordDown(cairo_t*, const Frame&);
void GreatSword(cairo_t*, const Frame&);
void SwordFlash(cairo_t*, const Frame&);
void YellowDragon(cairo_t*, const Frame&);
void DragonSpark(cairo_t*, const Frame&);
void FireUp(cairo_t*, const Frame&);
void FireDown(cairo_t*, const Frame&);
void FireExplode(cairo_t*, const Frame&);
void FireDragonHead(cairo_t*, const Frame&);
void FireDragonBody(cairo_t*, const Frame&);
void FireDragonTail(cairo_t*, const Frame&);
void FlameTongues(cairo_t*, const Frame&);
void Dust(cairo_t*, const Frame&);
void StoneSpikes(cairo_t*, const Frame&);
void Whirlwind(cairo_t*, const Frame&);
void Mine(cairo_t*, const Frame&);

namespace {

// One row of the table: a piece's description beside the function that paints it. A new piece
// needs a row, a declaration above and the painter itself; lookup, registration and catalogue
// lines then follow from the row.
struct Entry {
    TacticPiece piece;
    Painter paint;
};

using E = ClipEnd;

// Pictures face the way a Right figure faces (towards -x, the picture's left); a piece given
// the Left men's scale is mirrored. Sizes are at scale 1: most pieces stand at scale 0.5.
const std::vector<Entry>& Entries() {
    // Built on the first call and not changed after, so the pointers Find hands out stay valid.
    // Values follow the order of TacticPiece's fields: name, width, height, pivot, frames, fps,
    // end, meaning. With 0 frames, the functions below do not read fps or end. A clip lasts frames
    // / fps seconds: Dart's 4 frames at 20 take 0.2 s.
    static const std::vector<Entry> entries = {
        {{"Magic/Archer/ArcherRed", 96, 96, "Bottom", 5, 8, E::Holds,
          "kneeling archer drawing his bow; frames 0-2 the nocked arrow's head at (-30,20), (-45,45), "
          "(-32,80) from the pivot (y up), 3 the loose (arrow gone), 4 follow-through"}, ArcherRed},
        {{"Magic/Archer/ArcherGreen", 96, 96, "Bottom", 5, 8, E::Holds, "as ArcherRed, in green"}, ArcherGreen},
        {{"Magic/Archer/FireArcherRed", 96, 96, "Bottom", 5, 8, E::Holds,
          "as ArcherRed with a tow-wrapped arrow head and a fire pot; the flame child rides the head"}, FireArcherRed},
        {{"Magic/Archer/FireArcherGreen", 96, 96, "Bottom", 5, 8, E::Holds, "as FireArcherRed, in green"}, FireArcherGreen},
        {{"Magic/Archer/Flame", 24, 32, "Bottom", 3, 12, E::Loops, "the fire archer's flame child, its foot on the arrow head"}, ArcherFlame},
        {{"Magic/Archer/ArrowUp", 48, 48, "Center", 0, 0, E::Loops, "an arrow flying up and forward at 45 degrees"}, ArrowUp},
        {{"Magic/Archer/FireArrowUp", 48, 48, "Center", 3, 12, E::Loops, "a burning arrow flying up and forward"}, FireArrowUp},
        {{"Magic/Archer/ArrowDown", 48, 48, "Center", 0, 0, E::Loops, "an arrow falling forward at 45 degrees"}, ArrowDown},
        {{"Magic/Archer/FireArrowDown", 48, 48, "Center", 3, 12, E::Loops, "a burning arrow falling forward"}, FireArrowDown},

        {{"Magic/MoonArrow/MoonArrow", 96, 56, "Center", 3, 12, E::Loops, "a pale crescent flying forward, its trail behind"}, MoonArrow},
        {{"Magic/MoonArrow/MoonArrowExplode", 80, 80, "Center", 6, 15, E::Hides, "a burst of moonlight"}, MoonBurst},
        {{"Magic/SunArrow/SunArrow", 96, 64, "Center", 3, 12, E::Loops, "a blazing sun disc flying forward"}, SunArrow},
        {{"Magic/SunArrow/SunArrowExplode", 80, 80, "Center", 6, 15, E::Hides, "a golden burst with rays"}, SunBurst},
        {{"Magic/Dart/Dart", 48, 48, "Center", 4, 20, E::Loops, "a flying knife spinning a quarter turn a frame"}, Dart},
        {{"Magic/Misc/Explode", 64, 64, "Center", 7, 15, E::Hides, "a flame and smoke burst"}, Explode},
        {{"Magic/HalfMoonChopped/HalfMoonChopped", 64, 96, "Center", 3, 12, E::Loops, "a half-moon blade of light flying forward"}, HalfMoon},

        {{"Magic/FenShenZhan/FenShenZhan", 160, 128, "Bottom", 0, 0, E::Loops, "a charging rider, lance forward"}, Rider},
        {{"Magic/FenShenZhan/FenShenZhanBottom", 192, 40, "Left", 0, 0, E::Loops,
          "the rider's shadow and dust, its left end at the pivot (placed ahead of the lead afterimage)"}, RiderShadow},
        {{"Magic/GuiJi/GuiJi", 160, 64, "Center", 3, 12, E::Loops, "a ghostly halberd in green fire, point forward"}, GhostHalberd},
        {{"Magic/ShenGuiLuanWu/ShenGuiLuanWu1", 128, 128, "Center", 0, 0, E::Loops, "a level sweeping slash"}, Slash1},
        {{"Magic/ShenGuiLuanWu/ShenGuiLuanWu2", 128, 128, "Center", 0, 0, E::Loops, "a rising slash"}, Slash2},
        {{"Magic/ShenGuiLuanWu/ShenGuiLuanWu3", 128, 128, "Center", 0, 0, E::Loops, "a falling slash"}, Slash3},
        {{"Magic/ShenGuiLuanWu/ShenGuiLuanWu4", 128, 128, "Center", 0, 0, E::Loops, "a crossed double slash, the last blow"}, Slash4},

        {{"Magic/ChongChe/ChongChe", 160, 112, "Bottom", 4, 12, E::Loops, "a war chariot with a ram, wheels turning"}, Chariot},
        {{"Magic/BaMenJinSuo/BaMenJinSuo", 320, 320, "Center", 0, 0, E::Loops, "the golden seal of the eight gates (a part)"}, Seal},
        {{"Magic/BaMenJinSuo/Lock", 96, 128, "Center", 0, 0, E::Loops, "the golden lock at the seal's heart (a part)"}, SealLock},
        {{"Magic/2666", 16, 16, "Center", 0, 0, E::Loops, "a golden mote, the heal's particle (tint white)"}, HealMote},

        {{"Magic/YellowDragon/YellowDragon", 144, 240, "Bottom", 0, 0, E::Loops, "a golden dragon rising, head up"}, YellowDragon},
        {{"Magic/YellowDragon/YellowDragonParticle1", 16, 16, "Center", 0, 0, E::Loops, "a golden spark, the dragon's particle"}, DragonSpark},
        {{"Magic/YellowDragon/FireUp", 40, 96, "Center", 3, 12, E::Loops, "a fire ball going up, its flame below"}, FireUp},
        {{"Magic/YellowDragon/FireDown", 40, 96, "Center", 3, 12, E::Loops, "a fire ball falling, its flame above"}, FireDown},
        {{"Magic/YellowDragon/FireExplode", 128, 112, "Bottom", 7, 15, E::Hides, "a fire ball bursting on the ground"}, FireExplode},
        {{"Magic/FireDragon/FireDragon1", 96, 80, "Center", 8, 10, E::Loops,
          "the fire dragon's head; its body sways a full wave in 8 frames, pieces 0.2 s apart 2 frames behind"}, FireDragonHead},
        {{"Magic/FireDragon/FireDragon2", 64, 72, "Center", 8, 10, E::Loops, "a body segment, the same wave"}, FireDragonBody},
        {{"Magic/FireDragon/FireDragon3", 72, 64, "Center", 8, 10, E::Loops, "the tail, the same wave"}, FireDragonTail},
        {{"Magic/BaMianHuo/BaMianHuo", 48, 72, "Bottom", 3, 12, E::Loops, "tongues of flame"}, FlameTongues},

        {{"Magic/LightningStroke/LightningStroke", 48, 320, "Bottom", 6, 15, E::Hides,
          "a jagged bolt striking the pivot: 0 strike, 1 branches, 2 dim, 3 strikes again, 4-5 fade"}, Bolt},
        {{"Magic/LightningStroke/LightningStrokeHead", 128, 384, "Bottom", 6, 15, E::Hides, "a heavier bolt, the same frames"}, HeavyBolt},
        {{"Magic/MagicSword/MagicSwordUp", 24, 96, "Center", 0, 0, E::Loops, "a flying sword, point up"}, SwordUp},
        {{"Magic/MagicSword/MagicSwordDown", 20, 72, "Bottom", 0, 0, E::Loops, "a small sword falling, point at the pivot"}, SwordDown},
        {{"Magic/MagicSword/MagicSwordDownMain", 32, 120, "Bottom", 0, 0, E::Loops, "the great sword falling, point at the pivot"}, GreatSword},
        {{"Magic/MagicSword/MagicSwordPartical", 96, 96, "Center", 6, 15, E::Hides, "a flash of sword light"}, SwordFlash},

        {{"Magic/JuShi/JuShi", 128, 112, "Bottom", 6, 10, E::Holds,
          "a catapult, throwing towards the picture's left: 0 loaded, 1-2 the arm swings, 3 the stone "
          "leaves, 4-5 the arm springs back; played only when asked"}, Catapult},
        {{"Magic/JuShi/JuShiDown", 48, 64, "Center", 3, 12, E::Loops, "a burning boulder falling, its smoke above behind"}, Boulder},
        {{"Magic/JuShi/JuShiParticle", 96, 72, "Bottom", 6, 12, E::Hides, "dust and rubble thrown up"}, Dust},
        {{"Magic/TuShi/TuShi", 128, 128, "Bottom", 5, 12, E::Holds,
          "stone spikes bursting from the ground once: 0 cracks, 1-2 the spikes shoot up, 3-4 standing (held)"}, StoneSpikes},
        {{"Magic/Tornado/Tornado", 96, 176, "Bottom", 4, 12, E::Loops, "an upright whirlwind, drawn for rotation zero and scale 1"}, Whirlwind},
        {{"Magic/Mine/Mine", 80, 112, "Bottom", 7, 14, E::Hides, "an eruption of earth and fire"}, Mine},
    };
    return entries;
}

// Resolves a picture name to its row by a linear search. A bare piece name means frame 0, and a
// clip's name with a slash and a number means that frame, so Magic/Dart/Dart and Magic/Dart/Dart/0
// give the same result. On a null return, frame keeps the value the caller set.
const Entry* Find(std::string_view name, int& frame) {
    for (const Entry& e : Entries()) {
        const std::string& n = e.piece.name;
        if (name == n) {
            frame = 0;
            return &e;
        }
        // A still has no numbered frames and can match by its bare name alone. The length test
        // asks for at least one character after the slash, so digits is not empty below. The slash
        // test keeps LightningStroke from claiming LightningStrokeHead, which begins alike but has
        // its own row.
        if (!e.piece.HasClip() || name.size() <= n.size() + 1 || name.substr(0, n.size()) != n || name[n.size()] != '/')
            continue;
        std::string_view digits = name.substr(n.size() + 1);
        // From here the name belongs to this piece, so a bad number ends the search instead of
        // trying later rows. Three digits at most keep k within 999, far from overflow. Refusing a
        // leading zero leaves each frame one spelling, the one FrameName produces: 0 and 7 pass,
        // 07 does not.
        if (digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return nullptr;
        int k = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return nullptr;
            k = k * 10 + (c - '0');
        }
        // Frames count from 0, so a clip of 4 accepts 0 to 3 and refuses 4.
        if (k >= e.piece.frames) return nullptr;
        frame = k;
        return &e;
    }
    return nullptr;
}

// Paints the named picture at the piece's own size, or returns nullopt when Find has no match. The
// row found supplies both the measurements and the painter, so one function serves the whole
// table.
std::optional<Image> Draw(std::string_view name) {
    int frame = 0;
    const Entry* e = Find(name, frame);
    if (!e) return std::nullopt;
    const TacticPiece& p = e->piece;
    Canvas canvas(p.width, p.height);
    // The seed comes from the piece's name, not the name asked for, so the frames of a clip share
    // it and a painter can keep its shapes while the index moves them. A still passes 1 as its
    // frame count, never 0.
    Frame f{p.width, p.height, frame, p.HasClip() ? p.frames : 1, Seed(p.name)};
    e->paint(canvas.Cr(), f);
    return canvas.Finish();
}

}  // namespace
}  // namespace tactic

// Hands out the descriptive half of the table, leaving the painters private. The list is built
// once, in table order, which also sets the order of the catalogue and the registration.
const std::vector<TacticPiece>& TacticPieces() {
    static const std::vector<TacticPiece> pieces = [] {
        std::vector<TacticPiece> out;
        for (const auto& e : tactic::Entries()) out.push_back(e.piece);
        return out;
    }();
    return pieces;
}

// Writes a Sprite line for each piece and, for a clip, a Clip line right after it. Names and
// pivots go in unescaped, so they must be free of quotes, ampersands and angle brackets.
std::string TacticCatalogueLines() {
    std::string out;
    // snprintf cuts a line off at 255 characters. The Clip line is the one to watch, as it holds
    // the name twice: the longest in the table, with 41 characters, takes up 82.
    char line[256];
    for (const TacticPiece& p : TacticPieces()) {
        std::snprintf(line, sizeof line, "  <Sprite name=\"%s\" width=\"%d\" height=\"%d\" pivot=\"%s\"/>\n", p.name.c_str(),
                      p.width, p.height, p.pivot.c_str());
        out += line;
        if (!p.HasClip()) continue;
        // The prefix ends in the slash that Find expects before a frame number. Holds and Hides
        // both come out as loop false, so the difference between them has to be read from
        // TacticPiece::end.
        std::snprintf(line, sizeof line, "  <Clip name=\"%s\" prefix=\"%s/\" frames=\"%d\" fps=\"%g\" loop=\"%s\"/>\n",
                      p.name.c_str(), p.name.c_str(), p.frames, double(p.fps), p.end == ClipEnd::Loops ? "true" : "false");
        out += line;
    }
    return out;
}

namespace builtin {

// Hands the pieces to AddPicture, with tactic::Draw working out piece and frame from the full
// name. A clip goes in twice, as its bare name and as the name plus a slash, under which its
// numbered frames fall.
void RegisterTacticPieces() {
    for (const auto& p : TacticPieces()) {
        AddPicture(p.name, false, tactic::Draw);
        if (p.HasClip()) AddPicture(p.name + "/", true, tactic::Draw);
    }
}

}  // namespace builtin
}  // namespace art
