// MagicController.cpp: one tactic from the choice to the last end report.
#include "battle/tactics/MagicController.h"

#include "battle/GeneralController.h"
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/MagicScripts.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/MagicManager.h"

using BattleState = WarSceneController::State;

std::unique_ptr<MagicController> MagicController::mInstance;

MagicController& MagicController::Instance() {
    if (!mInstance) mInstance.reset(new MagicController());
    return *mInstance;
}

void MagicController::ResetForTests() { mInstance.reset(); }

GeneralController* MagicController::Caster() const {
    WarSceneController* w = warCtrl.Get();
    return w ? w->GetGeneral(side) : nullptr;
}

void MagicController::SetMagic(int no, WhichSide s) {
    const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(no);
    WarSceneController* w = warCtrl.Get();
    if (!row || !w) {
        engine::Log::Error("MagicController::SetMagic: no tactic " + std::to_string(no) + "; nothing cast");
        return;
    }
    info = *row;
    isCast = false;
    w->OnResumeGame();
    WarSceneController::state = BattleState::Magic;
    side = s;
    enemySide = WarSceneController::Opposite(s);
    if (s == WhichSide::Right)
        if (MagicShow* menu = magicShow.Get())
            if (MagicInfoShow* panel = menu->magicInfo.Get()) panel->SetInfo(info);
    if (GeneralController* caster = Caster()) {
        caster->SetGeneralWaitForMagic(info.time);
        w->SetCameraMoveTo({caster->gameObject()->localPosition.x, kCloseViewY, 0});
    }
    magicCount = (no == 49 || no == 18) ? 3 : 1;
    if (MagicGrayShow* gray = grayCtrl.Get()) gray->SetGray(true);
    w->WaitforMagicMoveToGeneral();
}

void MagicController::OnGeneralSetMagic() {
    // The battlefield cancels a pending cast when the duel ends; a cast after that would act on a
    // finished duel. A general's fall before the cast does not stop it: the duel is not over yet.
    if (WarSceneController::state == BattleState::End || isCast || magicCount <= 0) return;
    isCast = true;
    const int idx = side == WhichSide::Right ? WarSceneController::rightGeneralIdx : WarSceneController::leftGeneralIdx;
    if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx); g && g->manaCur >= info.mp) g->manaCur -= info.mp;
    if (GeneralController* caster = Caster()) caster->SetOnMagic(info.type);
    if (WarSceneController* w = warCtrl.Get()) w->SetIsSwordFull(side, false);
    const std::string path = "Magic/" + info.script;
    engine::GameObject* root = magicRoot.Get();
    engine::GameObject* effect = engine::Templates::Exists(path) ? engine::Templates::Instantiate(path, {}, root) : nullptr;
    if (!effect) {
        // Nothing would ever report: the tactic ends at once rather than holding the battle.
        engine::Log::Error("MagicController: effect template " + path + " missing (" + tactics::WhyMissing(path) + "); tactic " +
                           std::to_string(info.no) + " ends at once");
        magicCount = 0;
        EndTactic();
        return;
    }
    magicGO = effect;
}

void MagicController::OnArrowOut() {
    if (engine::GameObject* effect = magicGO.Get()) effect->SendMessage(kArrowOut);
}

void MagicController::OnMagicOver() {
    if (magicCount <= 0) return;   // the tactic is over; a late report changes nothing
    if (!isCast) {
        magicCount = 0;            // the duel ended before the cast: nothing was paid or made
    } else {
        --magicCount;
        if (magicCount > 0) return;
    }
    EndTactic();
}

void MagicController::EndTactic() {
    if (WarSceneController::state == BattleState::Magic) WarSceneController::state = BattleState::Running;
    if (MagicGrayShow* gray = grayCtrl.Get()) gray->SetGray(false);
    engine::Destroy(magicGO.Get());
    magicGO.Reset();
}
