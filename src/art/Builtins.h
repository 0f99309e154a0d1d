#pragma once
// The built-in makers of this folder, registered once before the first look-up.
#include <functional>
#include <string>
#include <vector>

#include "art/Art.h"

namespace art::builtin {

// Registration without the built-in guard, for the built-ins themselves.
void AddPicture(std::string key, bool prefix, PictureMaker maker);
void AddSound(std::string key, bool prefix, SoundMaker maker);

void RegisterUiPictures();
void RegisterPortraits();
void RegisterItems();
void RegisterEffects();
void RegisterMusic();
void RegisterKitPictures();   // KitArt.cpp: the interface kit's panels and screen effects
void RegisterTacticPieces();  // TacticArt.cpp: the pictures and clip frames of the tactic effects, "Magic/..."
void RegisterControlPictures();   // ControlsArt.cpp: the drop-down field and frame, the boards, the slider's and list's bars, the arrows
void RegisterFigures();       // Soldiers.cpp, Generals.cpp: the battlefield's men, horses, flames and missiles
void RegisterCampaignFlags(); // CampaignFlagsArt.cpp: the kings' waving banners, Flag1 .. Flag30
void RegisterCampaignArmies();// CampaignArmiesArt.cpp: the troops on the map: march, flight, victory, camp
void RegisterHalls();         // HallsArt.cpp: the internal affairs' three halls
void RegisterTickBoxes();     // TickBoxArt.cpp: list rows' tick boxes
void RegisterFrontEnd();      // FrontEndArt.cpp: the title's and the end scenes' backdrops
void RegisterDuelSelection(); // DuelSelectionArt.cpp: troop type icons, column rows, the selection blink
void RegisterBattleScenery(); // BattleArt.cpp: the battlefield's sky, hills and ground; its display pieces
void RegisterDuelPanels();     // SGPanelArt.cpp: the duel selection's dark lacquer panels, "SG/Lacquer/WxH"

std::vector<std::string> EffectNames();
std::vector<std::string> MusicNames();

// Reads "WxH" at the start of text into w and h (1 to 2048 each); false when malformed.
bool ParseSize(std::string_view text, int& w, int& h, std::string_view* rest = nullptr);

// Frame k of a clip's picture "CLIP/k" (name is that), drawn by draw(k); nullopt and a log line
// for a frame outside 0 .. frames - 1.
std::optional<Image> ClipFrame(std::string_view name, std::string_view clip, int frames, const std::function<Image(int)>& draw);

// Reads text, decimal digits without a leading zero, as a number from lo to hi into value; false otherwise.
bool ParseIndex(std::string_view text, int lo, int hi, int& value);

}  // namespace art::builtin
