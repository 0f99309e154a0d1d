#pragma once
// MagicController.h: the tactic dispatcher, one for the process: it runs one tactic at a time for
// the general of either side and ends it when its effect reports. The battlefield binds it to
// itself when its scene starts; the tactics themselves are not built yet, so a request starts
// nothing and an end report changes nothing.
#include <memory>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"

class MagicController {
public:
    static MagicController& Instance();   // made on first use, kept for the process
    static void ResetForTests();          // the next Instance() is a fresh one

    engine::Ref<WarSceneController> warCtrl;           // the current battle
    engine::Ref<engine::GameObject> magicRoot;         // "MagicRoot": parent of every effect

    void SetMagic(int no, WarSceneController::WhichSide side);   // starts tactic `no` for that side's general
    void OnGeneralSetMagic();                          // the cast, 0.5 s after SetMagic
    void OnArrowOut();                                 // the caster's throw cue
    void OnMagicOver();                                // an effect's end report; also the duel's end during a tactic

private:
    MagicController() = default;
    static std::unique_ptr<MagicController> mInstance;
};
