#pragma once
// The game's own pictures and sounds, made in code from their names. The
// window backend asks for a sprite by its catalogue name and uploads the
// pixels; it asks for a clip by name and hands the samples to the mixer.
// Everything is deterministic: a name is the seed, so the same name gives the
// same pixels and samples on every run. No cairo type appears here.
//
// Built-in pictures (W and H are whole pixels from 1 to 2048):
//   "Head/Head001" .. "Head/Head255"  general portraits, 96x120, opaque; number = general index + 1
//   "Item/Item01"  .. "Item/Item31"   item pictures, 64x64, transparent ground; number = item index + 1
//                                      01-05 books and slips (intellect), 06 and 08 books of the arts
//                                      (mana), 07 the physician's bag (health), 09-27 weapons
//                                      (strength), 28-31 horses
//   "UI/Panel/WxH"                    parchment panel with an ink frame and corner knots
//   "UI/Frame"                        the same panel at 96x96, for nine-slice scaling: FrameSlice()
//                                      pixels on each side are the corners and edges
//   "UI/Button/WxH/Normal"            lacquer button; ".../Held" pressed in, ".../Disabled" greyed
//   "UI/TextBack/WxH"                 soft ink wash behind a line of text, fading out at its ends
//   "UI/Paper/WxH"                    plain parchment ground for a whole screen
//   "SG/Lacquer/WxH"                  dark lacquer panel with a gold rule: ground of the duel
//                                      selection's menu and panels, under white captions
//   "UI/DropDown/Field", ".../Frame"  a drop-down list's field (136x28, a tab with an arrow at its
//                                      right end) and its open frame (136x212, dark lacquer)
//   "UI/Board/WxH"                    the open frame's dark lacquer well at any size: the ground of
//                                      light list rows and labels
//   "UI/SliderTrack", "UI/SliderThumb" a slider's groove and the lacquer bar in it, 210x20, stretchable
//   "Map/Campaign"                    the campaign map, opaque, at the map's extent (1280x960 for the
//                                      shipped map, one pixel per map unit, the map's centre at the
//                                      picture's centre): sea, land, rivers, mountains, roads along
//                                      the nodes and a mark at each city; drawn from the shapes handed
//                                      to RegisterCampaignMap (art/CampaignMapArt.h), none before
//   "Magic/..."                       the pieces of the battle's tactic effects (src/art/TacticArt.cpp
//                                      holds the table; content/Catalogue.xml's block is written from it
//                                      by tools/tactic_catalogue). One rule for every clip: a piece has at
//                                      most one clip, named like the piece, and frame k of clip NAME is the
//                                      picture NAME/k (prefix "NAME/"), at the size of sprite NAME; picture
//                                      NAME alone is frame 0. Pictures face the picture's left (a Right
//                                      figure's way); the Left men's scale mirrors them. Sizes at scale 1:
//       Archer/ArcherRed, ArcherGreen, FireArcherRed, FireArcherGreen  96x96 Bottom, 5 frames 8/s once:
//           0-2 the nocked arrow's head at (-30,20) (-45,45) (-32,80) from the pivot (y up), where the
//           fire archer's flame child rides; 3 the loose (arrow gone); 4 follow-through, held
//       Archer/Flame 24x32 Bottom, loops 3 at 12/s: the flame child, its foot on the arrow head
//       Archer/ArrowUp, ArrowDown 48x48 Center, stills at 45 degrees; FireArrowUp, FireArrowDown the
//           same burning, loop 3 at 12/s
//       MoonArrow/MoonArrow 96x56, SunArrow/SunArrow 96x64 Center, loop 3 at 12/s; Dart/Dart 48x48
//           Center, loop 4 at 20/s (a quarter turn a frame); MoonArrow/MoonArrowExplode,
//           SunArrow/SunArrowExplode 80x80 Center, 6 at 15/s once; Misc/Explode 64x64 Center, 7 at
//           15/s once; the bursts are hidden by their templates after the last frame
//       HalfMoonChopped/HalfMoonChopped 64x96 Center, loop 3 at 12/s; GuiJi/GuiJi 160x64 Center,
//           loop 3 at 12/s; FenShenZhan/FenShenZhan 160x128 Bottom still; FenShenZhan/FenShenZhanBottom
//           192x40 Left still (the shadow, its left end at the pivot); ShenGuiLuanWu/ShenGuiLuanWu1..4
//           128x128 Center stills (level, rising, falling, crossed slash)
//       ChongChe/ChongChe 160x112 Bottom, loop 4 at 12/s; BaMenJinSuo/BaMenJinSuo 320x320 and
//           BaMenJinSuo/Lock 96x128 Center stills (the sign's two parts); 2666 16x16 the heal's mote,
//           YellowDragon/YellowDragonParticle1 16x16 a spark (particle pictures, tint white)
//       YellowDragon/YellowDragon 144x240 Bottom still; YellowDragon/FireUp, FireDown 40x96 Center,
//           loop 3 at 12/s; YellowDragon/FireExplode 128x112 Bottom, 7 at 15/s once, hidden after
//       FireDragon/FireDragon1 96x80, FireDragon2 64x72, FireDragon3 72x64 Center, loop 8 at 10/s:
//           one sway wave; pieces shown 0.2 s apart run 2 frames apart and join into one body
//       BaMianHuo/BaMianHuo 48x72 Bottom, loop 3 at 12/s
//       LightningStroke/LightningStroke 48x320, LightningStrokeHead 128x384 Bottom, 6 at 15/s once,
//           hidden after: 0 strike, 1 branches, 2 dim, 3 strikes again, 4-5 fade
//       MagicSword/MagicSwordUp 24x96 Center, MagicSwordDown 20x72 and MagicSwordDownMain 32x120 Bottom
//           (point at the pivot) stills; MagicSword/MagicSwordPartical 96x96 Center, 6 at 15/s once
//       JuShi/JuShi 128x112 Bottom, 6 at 10/s once when asked, held: 0 loaded, 3 the stone leaves;
//           JuShi/JuShiDown 48x64 Center, loop 3 at 12/s; JuShi/JuShiParticle 96x72 Bottom, 6 at 12/s
//           once, hidden after
//       TuShi/TuShi 128x128 Bottom, 5 at 12/s once, the standing spikes held; Tornado/Tornado 96x176
//           Bottom, loop 4 at 12/s (drawn for rotation zero, scale 1); Mine/Mine 80x112 Bottom, 7 at
//           14/s once, hidden after
//   "Flag1" .. "Flag30"               clips of 4 frames, "FlagN/0" .. "FlagN/3", 32x28, anchor at the bottom
//                                      centre, where the pole stands; the cloth flies to its right and
//                                      waves; N is the king's flag number, 19 the remnant king's ragged one
//   "ArmyRun", "ArmyRunUp", "ArmyRunDown", "ArymEscape", "ArymEscapeUp", "ArymEscapeDown"
//                                     clips of 4 frames ("ArmyRun/0" ..), 48x36, anchor at the bottom
//                                      centre (the troop's feet): a troop facing left, marching sideways,
//                                      up the map, toward the viewer; fleeing. Its bearer's staff ends at
//                                      the army's flag offset (7, 24), (6, 24), (0, 24), (7, 24), (11, 24),
//                                      (0, 24), x negated, so the flag's pole runs on from it
//   "ArymVictory", "ArymVictoryUp", "ArymVictoryDown"
//                                     clips of 3 frames, 48x36, the same anchor: cheering, the staff's
//                                      top in frame k at the victory flag offsets (5,30) (2,31) (5,31);
//                                      (5,32) (6,31) (5,31); (2,30) (0,31) (2,31)
//   "ArmyGarrison"                    clip of 3 frames, 48x36, the same anchor: a camp, shown stopped on
//                                      frame 0 sideways, 1 up, 2 down; its standard at (7,24) (8,24) (3,24)
//   "IA/Background0" .. "IA/Background2"
//                                     the internal affairs' halls, 640x480, opaque, anchor at the centre:
//                                      a county hall (fewer than 16 cities), a governor's court (fewer
//                                      than 32), a throne hall; the seat of each in the middle third
//   "UI/CheckBoxNormal", "UI/CheckBoxPressed"
//                                     tick boxes, 24x24, anchor at the centre: an ink square on pale
//                                      paper (16x16 inside); the same with a red brush tick
//   "Title/Back"                      the title's backdrop, 640x480, opaque, anchor at the centre: peaks,
//                                      a walled city with banners, dark hills and pines, two great banners;
//                                      the sky's upper middle left calm for the game's name
//   "GameOver/Back"                   640x480, opaque, centre: a field at dusk, a fallen banner
//   "GameVictory/Back"                640x2430, opaque, anchor at the top centre: dawn over the capital, a
//                                      tall scroll (sky, peaks, palace, city, river, fields) that rides with
//                                      the epilogue: a child of the scrolling object at local (0, 490), it
//                                      covers the 480-unit view from the start at -250 to the stop at 1700
//   "SG/ArmsIcon"                     clip of 11 frames, 32x32, centre: the troop type icons in type order
//                                      (frame = Misc::GetArmsIdx of the type): broadsword, spear, great
//                                      blade, bow, chain flail, flying knives, fist, barbarian mask, iron
//                                      hammer, rattan shield, yellow turban, each on a parchment roundel
//   "SG/RowBGRed", "SG/RowBGGreen"    196x68, centre: the ground of a row in the duel selection's columns
//                                      (red edge left: the computer's; green edge right: the player's);
//                                      the portrait's well is 52x60 at (12, 3) from its top left
//   "SG/Blink"                        clip of 2 frames, 206x76, centre: the selection round a row, a
//                                      red-and-gold brush frame; the two frames swap to shimmer
//   "Battle/Sky" 736x256, "Battle/FarHills" 920x256, anchor at the top centre: the battlefield's
//                                      backdrop, children of the camera at local (0, 240) (the view's top)
//                                      drifting 45 and 135 units against it; the hills' picture is clear
//                                      above the peaks and plain from its row 190 down
//   "Battle/Ground"                   680x660, anchor at the top centre: the field's grass, repeating
//                                      across without a seam (tiles at x -1020, -340, 340, 1020, their top
//                                      at the field's y 230); its top 50 rows fade out over the hills' plain
//   "Battle/HudBack" 640x120, "Battle/PortraitRed"/"Green" 72x90, "Battle/TimerBack" 56x40,
//   "Battle/MiniMap" 113x28, "Battle/MiniMapFrame" 121x36, "Battle/MiniMapView" 31x19, "Battle/Bubble"
//   300x96 (tail at the lower left), "Battle/SpeedUp/Normal" and "/Held" 76x24, all centred;
//   "Battle/BarBG" 154x14, "Battle/HealthBar" and "Battle/ManaBar" 150x10, "Battle/SwordGauge" 132x16,
//   "Battle/SwordGaugeBG" 136x20, anchored at the left: the battlefield's display in the bottom quarter
//
// Battlefield figures (Soldiers.cpp, Generals.cpp; sizes, anchors and clips are listed in
// content/Catalogue.xml by tools/gen_battle_catalogue.py). RED figures face RIGHT (+x), GREEN ones
// and the missiles face LEFT: each army's usual facing then blits without a flip. The battle's
// scales stay as they are: give every red figure's sprite flipX = true, which cancels the Left
// army's mirrored scale (-0.5), so a turn (negating the scale) still turns it round. Figures are
// drawn for the field's half scale: the catalogue size is twice the pixels, so at 640x480 one
// pixel covers one screen unit and nothing is rescaled. A template "T" is a sprite of its frame
// size (its own name draws frame 0 of its first clip); its clip "T/C" has the frames "T/C/0",
// "T/C/1", ... and carries the frame size and anchor, which playing it gives the sprite. Anchor
// Bottom: the middle of the bottom edge, where feet and hooves stand (2 pixels up, the shadow
// below). Sizes below are in pixels.
//   "Soliders/Red|Green/Solider001".."Solider011"   foot soldiers, each type as wide as its swing:
//       46x42, 48x44, 48x42, 30x36, 32x40, 26x36, 28x38, 42x40, 44x42, 38x38, 42x42
//   "Soliders/Red|Green/Knight001".."Knight011"     riders, 48x48, horse and man in one picture;
//       "Knight007" fights on foot (a type-6 knight rides no horse), 28x38
//       number = troop type + 1: 1 broadsword, 2 spear, 3 great blade, 4 bow, 5 chain flail,
//       6 flying knives, 7 martial fighter, 8 barbarian, 9 iron hammer, 10 rattan armour, 11 yellow turban
//       "Idle"   4 frames, 6 a second, looping      "Run" 4, 10 a second, looping
//       "Attack" 5 frames, 10 a second, once: frame 2 is the strike, the shot or the throw (there
//                the arrow, ball or knife leaves the hand)
//       "Parry"  1 frame: the guard                 "Dead" 3 frames, shown one by one by the fall
//       "Dead" is 44x52 anchored at the middle of its TOP edge: a dying man is lifted 50 units,
//       so his body is drawn below: its ground line is 47 rows down in frame 0 (struck, reeling),
//       37 in frame 1 (falling) and 33 in frame 2 (lying), following the fall's sink; a rider's
//       "Dead" shows him alone, thrown from the saddle (his horse child takes over)
//   "Soliders/Red|Green/Horse"        a rider's saddled horse without its rider, drawn exactly as
//                                      under him (48x48), so when freed it stands where it stood;
//                                      "Run" 4 frames, 10 a second, looping
//   "Soliders/Red|Green/MapPoint"     a soldier's mark on the mini-map, 3x3, for scale 1, centred
//   "Soliders/Other/SoliderFire"      flames, 40x52, anchor Bottom, either army; "Burn" 4 frames, 12
//                                      a second, looping, round a standing figure: on a soldier who
//                                      dies burning move it down with his body (local y -100)
//   "Soliders/Other/Arrow", "Soliders/Other/Flail", "Soliders/Other/Knife"
//                                     the shot arrow (30x6), chain ball (18x10) and knife (16x6),
//                                      anchor Center, flying left as drawn
//   "Generals/HeadRed|HeadGreen/Head01".."Head10"   a general's head alone, 120x96, anchor Bottom
//   "Generals/BodyRed|BodyGreen/Body01".."Body17"   his armoured body in the army's colour, with
//                                      the weapon of the same number in his hands, 120x96
//       head and body have the same clips and lie exactly over each other (head on top):
//       "Idle" 4, 5 a second, looping; "Run" 4, 10 a second, looping, in step with the horse's;
//       "Hit" 3, 10, once; "Dead" 3, shown one by one: 0 thrown from the saddle (drawn 25 rows
//       lower for the 50-unit lift), 1 landing, 2 lying, at the foot of the picture;
//       "Misc" 3 shown one by one: 0 and 1 the two casting poses (1 also the all-out assault), 2 the
//       parry; "AttackFront1" overhead cut, "AttackFront2" thrust, "AttackFront3" rising sweep, 5
//       frames, 12 a second, once; "AttackFront4" the mighty blow, 6 frames, 10 a second, once;
//       "AttackBack" a blow behind, 5, 12, once; "Arrow" a bow drawn and loosed and "Dart" a dart
//       thrown, 5, 12, once, his own weapon on his back. Every blow strikes at frame 2, and
//       "Arrow", "Dart", "AttackFront2" and "AttackFront4" let go at frame 2
//   "Generals/HorseRed|HorseGreen/Horse001".."Horse005"   his horse, 80x56 (same anchor), saddle
//                                      cloth in the army's colour; 001 a plain chestnut, 002 a
//                                      white-marked dark bay, 003 the red hare, 004 white with golden
//                                      mane and hooves, 005 the western dun; "Idle" 4, 5 a second,
//                                      "Run" 4, 10, "Fight" 4, 8 (stamping, its back level), looping
//   "Generals/Weapon/Weapon01".."Weapon17"   the weapon alone, 72x72, anchor Center, turning about
//                                      its middle, either army: "Spin" 8 frames, 16 a second, looping
//       01 crescent glaive, 02 halberd, 03 serpent spear, 04 long spear, 05 sword, 06 sabre,
//       07 poleaxe, 08 mace, 09 axe, 10 trident, 11 iron whip, 12 melon hammer, 13 hooked blade,
//       14 seven-star sword, 15 double-headed spear, 16 iron staff, 17 eyebrow glaive
//   "Generals/MapPointRed", "Generals/MapPointGreen"   a general's mark on the mini-map, 7x7, centred
//
// Built-in sounds (all 44100 Hz, 2 channels):
//   "00038" the button click; the others: 00001 volley of arrows, 00002 war horn, 00004 arrow or
//   spear thrown, 00005 dart, 00007 whirlwind, 00008 storm of whirlwinds, 00009 binding charm,
//   00010 swords rising, 00012 healing, 00014 troops called up, 00019 rush of fire, 00020 dragon
//   wakes, 00021 hooves, 00023 a general falls, 00028 heavy throw, 00033 blade swung, 00035 parry,
//   00036 hit, 00037 chariots, 00039 catapults, 00040 blades drawn, 00045 a general joins,
//   00046 and 00047 fanfares, 00053 all-out assault, 00055 mines, 00056 dragon roars, 00057 refusal
//   "Music01" .. "Music03", "01" .. "08"
//                                     looping pentatonic music, 20 to 40 s each, seamless at the loop
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Media.h"

namespace art {

// The engine's picture and sound values; art fills them.
using Image = engine::Image;
using Sound = engine::SoundClip;

// The picture for a sprite name; nullopt for a name nothing draws (or a bad size).
std::optional<Image> DrawPicture(std::string_view name);

// The clip for a sound name; nullopt for an unknown name.
std::optional<Sound> MakeSound(std::string_view name);

// Registering: a maker is called with the full name asked for. An exact name
// wins over a prefix, and a longer prefix over a shorter one. Registering the
// same key again replaces the maker. Static libraries drop unreferenced
// objects, so each folder registers from a function its owner calls at start-up.
using PictureMaker = std::function<std::optional<Image>(std::string_view name)>;
using SoundMaker = std::function<std::optional<Sound>(std::string_view name)>;
void RegisterPicture(std::string name, PictureMaker maker);
void RegisterPicturePrefix(std::string prefix, PictureMaker maker);
void RegisterSound(std::string name, SoundMaker maker);
void RegisterSoundPrefix(std::string prefix, SoundMaker maker);

// Width of the corners and edges of "UI/Frame" for nine-slice drawing.
int FrameSlice();

// The names of every built-in sound, effects first, then music.
std::vector<std::string> BuiltinSoundNames();

// For tools and tests: a PNG file of an image, a WAV file image of a sound.
bool SavePng(const Image& image, const std::string& path);
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

}  // namespace art
