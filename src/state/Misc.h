#pragma once
// Misc.h: the game rules every subsystem shares: experience per level, level-up, arms index.
// Misc is a namespace that two libraries fill: these rules here, the back key and the scene
// switch in src/ui (ui/MiscUi.h). Each library defines only what it declares.

class GeneralInfo;

namespace Misc {

inline constexpr int kMaxLevel = 50;

// Experience needed to reach level lv: 200, 377, 771 for 2..4; 99999 from 50 on;
// otherwise a quadratic curve (0 at level 1, 17 at level 0, 1302 at level 5).
int GetLevelExperience(int lv);

// Raises the general's level while his experience reaches the next threshold, up to 50,
// setting troop maxima and moving troops for each level, and growing mana and health
// maxima by 1 or 2 each (two draws of the game's random source per level, mana first).
// True when a level was gained; false and nothing changed for nullptr.
bool CheckIsLevelUp(GeneralInfo* gInfo);

// Number of the highest set bit (1 gives 0, 2048 gives 11); -1 for 0 or a negative value.
int GetArmsIdx(int arms);

}  // namespace Misc
