#pragma once
// MagicController.h: the tactic dispatcher, one for the process: it runs one tactic at a time for
// the general of either side: it freezes the battle into the tactic state, dims the field, poses
// the caster, makes the tactic's effect object, passes the caster's throw cue on to it and ends
// the tactic when the effect (or each part of a combination) has reported. The battlefield binds
// it to itself when its scene starts; the menu and the dimming panel register themselves.
#include <memory>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "state/MagicDataInfo.h"

class GeneralController;
class MagicShow;
class MagicGrayShow;

class MagicController {
public:
    using WhichSide = WarSceneController::WhichSide;
    static constexpr const char* kArrowOut = "WaitForArrowOut";   // the cue's message to the effect
    static constexpr float kCloseViewY = -30;

    static MagicController& Instance();   // made on first use, kept for the process
    static void ResetForTests();          // the next Instance() is a fresh one

    engine::Ref<WarSceneController> warCtrl;           // the current battle
    engine::Ref<MagicShow> magicShow;                  // the tactic menu
    engine::Ref<MagicGrayShow> grayCtrl;               // the dimming panel
    engine::Ref<engine::GameObject> magicRoot;         // "MagicRoot": parent of every effect
    engine::Ref<engine::GameObject> magicGO;           // the running tactic's effect object
    MagicDataInfo info;                                // the running (or last) tactic's row
    WhichSide side = WhichSide::Right;
    WhichSide enemySide = WhichSide::Left;
    int magicCount = 0;                                // end reports still awaited
    bool isCast = false;                               // the running tactic's effect has been made

    void SetMagic(int no, WhichSide side);             // starts tactic `no` for that side's general
    void OnGeneralSetMagic();                          // the cast, 0.5 s after SetMagic
    void OnArrowOut();                                 // the caster's throw cue
    void OnMagicOver();                                // an end report; also the duel's end during a tactic

    int GetMagicAttack() const { return info.attack; }
    WhichSide GetMagicSide() const { return side; }
    WhichSide GetMagicEnemySide() const { return enemySide; }
    GeneralController* Caster() const;                 // the general of `side`, or null

private:
    MagicController() = default;
    void EndTactic();
    static std::unique_ptr<MagicController> mInstance;
};
