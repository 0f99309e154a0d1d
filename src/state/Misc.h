#pragma once
// Misc.h: the game rules every subsystem shares: experience per level, level-up, arms index.
// The back key and the scene switch are the interface kit's: declared here, defined in src/ui.
#include <string>

#include "engine/Ref.h"

class GeneralInfo;
namespace engine { class GameObject; }

class Misc {
public:
    static constexpr int kMaxLevel = 50;

    // Experience needed to reach level lv: 200, 377, 771 for 2..4; 99999 from 50 on;
    // otherwise a quadratic curve (0 at level 1, 17 at level 0, 1302 at level 5).
    static int GetLevelExperience(int lv);

    // Raises the general's level while his experience reaches the next threshold, up to 50,
    // setting troop maxima and moving troops for each level, and growing mana and health
    // maxima by 1 or 2 each (two draws of the game's random source per level, mana first).
    // True when a level was gained; false and nothing changed for nullptr.
    static bool CheckIsLevelUp(GeneralInfo* gInfo);

    // Number of the highest set bit (1 gives 0, 2048 gives 11); -1 for 0 or a negative value.
    static int GetArmsIdx(int arms);

    // ---- back key and scene switching (src/ui/MiscUi.cpp) ----
    // The scene's on-screen back button, registered by its BackController when it starts.
    static inline engine::Ref<engine::GameObject> backButton;
    static inline bool isBack = false;       // a back request is pending
    static inline bool isNeedBack = false;   // a screen polled without getting it since the button's step

    // True in a frame in which the back key is to be taken: Escape, the right button, two
    // or more touches, or a pending request. Every poll shows the on-screen button.
    static bool GetBack();

    // Fades the scene's "FadeOut" curtain to black over 0.5 s of game time, then loads the
    // scene. Without such a curtain, or for an unknown scene, it logs and stays.
    static void LoadLevel(const std::string& sceneName);

    // Back to process start: no button, no request. For tests.
    static void ResetBack();
};
