// MagicCombos.cpp: the combinations' timelines.
#include "battle/tactics/MagicCombos.h"

#include "battle/GeneralController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Log.h"
#include "engine/World.h"

using engine::GameObject;

// Parts are made under magicRoot rather than under the combination, so destroying the combination
// would not take them along; the parts list is what ties them to it.
GameObject* MagicCombination::MakePart(const std::string& name) {
    const std::string path = "Magic/" + name;
    GameObject* root = MagicController::Instance().magicRoot.Get();
    GameObject* part = engine::Templates::Exists(path) ? engine::Templates::Instantiate(path, {}, root) : nullptr;
    if (!part) {
        engine::Log::Error("tactics: combination part " + path + " missing (" + tactics::WhyMissing(path) + "); it counts as reported");
        // The dispatcher awaits three reports for a combination, and a part that was not made can
        // send none. This call may bring the count to zero and end the tactic, so callers check
        // IsDestroyed before going on.
        MagicController::Instance().OnMagicOver();
        return nullptr;
    }
    parts.emplace_back(part);
    return part;
}

void MagicCombination::OnDestroy() {
    // Parts that have already ended read as null through their references.
    for (const auto& p : parts) engine::Destroy(p.Get());
    parts.clear();
}

// ---- thunder and fire, then the afterimage charge ----

void MagicGuiKuShenHao::Awake() {
    RegisterMethod("SetMagic", [this] { SetMagic(); });
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    // The same text as MagicController::kArrowOut, the message the dispatcher sends to the running
    // effect, so the name serves both that cue and the timer.
    RegisterMethod("WaitForArrowOut", [this] { WaitForArrowOut(); });
}

void MagicGuiKuShenHao::Start() {
    tactics::InitEffect(gameObject());
    MakePart(group[0]);
    if (IsDestroyed()) return;   // missing parts may have ended the tactic already
    MakePart(group[1]);
    if (IsDestroyed()) return;
    Invoke("SetMagic", 1.0f);
}

void MagicGuiKuShenHao::SetMagic() {
    MagicController& m = MagicController::Instance();
    // Kept for the next step, which poses the same general.
    general = m.Caster();
    if (WarSceneController* w = m.warCtrl.Get()) {
        const engine::Vec3 c = tactics::PositionOf(general);
        w->SetCameraMoveTo({c.x, MagicController::kCloseViewY, c.z});
    }
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
}

void MagicGuiKuShenHao::WaitForCameraMoveToGeneral() {
    // Made 1.5 s after Start and remembered, because the throw cue goes to this part alone.
    fenShenZhanGO = MakePart(group[2]);
    if (GeneralController* g = general.Get()) g->SetOnMagic(5);
    Invoke("WaitForArrowOut", 0.3f);
}

void MagicGuiKuShenHao::WaitForArrowOut() {
    // Does nothing if the cue comes before the third part exists or after it has gone.
    if (GameObject* part = fenShenZhanGO.Get()) part->SendMessage(MagicController::kArrowOut);
}

// ---- dragon fire, stone swords, whirlwinds ----

void MagicTianDiWuYong::Awake() { RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); }); }

void MagicTianDiWuYong::Start() {
    tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.3f);
}

void MagicTianDiWuYong::WaitForCameraMoveToGeneral() { StartRoutine(SetMagic()); }

// Counted from Start, the parts appear at about 0.3, 1.8 and 2.8 s. The waits are fixed and do not
// depend on the earlier part having finished.
engine::Routine MagicTianDiWuYong::SetMagic() {
    MakePart(group[0]);
    if (IsDestroyed()) co_return;   // missing parts may have ended the tactic already
    co_await engine::Wait(1.5f);
    MakePart(group[1]);
    if (IsDestroyed()) co_return;
    co_await engine::Wait(1.0f);
    MakePart(group[2]);
}
