// BattleCommand.cpp: the order menu's opening, its orders and its closing.
#include "battle/BattleCommand.h"

#include "battle/GeneralController.h"
#include "state/GeneralInfo.h"
#include "ui/MiscUi.h"

using Side = WarSceneController::WhichSide;

// Runs the order menu from its slide in to the moment the battle goes on. Enabling the object
// binds the buttons once, starts the slide and greys out what cannot be ordered; a click then
// passes its order code to the war controller. Most orders, and the back button, end in OnReturn,
// which slides the menu out and calls ReturnMain by name after a delay, so that name has to be
// registered here first. Tactics instead leaves the battle to the tactic menu.
void BattleCommand::Awake() { RegisterMethod(kReturnMain, [this] { ReturnMain(); }); }

// Called at each opening, but the flag lets the handlers be attached only once. A button's place
// in `commands` is its order code, so an empty entry is skipped without shifting the rest.
void BattleCommand::Bind() {
    if (bound) return;
    bound = true;
    for (size_t i = 0; i < commands.size(); ++i)
        if (Button* b = commands[i].Get()) {
            b->SetButtonData(int(i));
            b->SetButtonClickHandler([this](const std::any& data) { OnCommand(data); });
        }
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
}

// Codes out of range and missing buttons are passed over, so callers can loop over codes without
// checks.
void BattleCommand::EnableOrder(int code, bool enabled) {
    if (code < 0 || size_t(code) >= commands.size()) return;
    Button* b = commands[size_t(code)].Get();
    if (!b) return;
    b->SetButtonEnable(enabled);
    if (engine::GameObject* t = b->gameObject()->FindChild(kTabletChild))
        if (auto* sprite = t->GetComponent<engine::Sprite>()) sprite->SetSprite(tabletLook + (enabled ? "/Normal" : "/Disabled"));
}

void BattleCommand::OnEnable() {
    Bind();
    if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(MenuDisplayAnim::AnimType::InsertFromRight);
    const WarSceneController* w = warCtrl.Get();
    const GeneralController* g = w ? w->rightGeneral.Get() : nullptr;
    const GeneralInfo* info = g ? g->gInfo() : nullptr;
    // Codes 0 to 5 need an army that has not been sent on its all-out assault and still has a
    // soldier or knight. GeneralCharge and Retreat are not refreshed here and keep the look they
    // had.
    const bool armyOrders = g && !g->GetArmyAssaultFlag() && info && info->soldierCur + info->knightCur != 0;
    for (int code = int(Order::FrontRun); code <= int(Order::Assault); ++code) EnableOrder(code, armyOrders);
    // The tactics need a tactic menu to open, besides a full gauge and the mana.
    EnableOrder(int(Order::Tactics), magic && g && g->IsCanReleaseMagic());
}

void BattleCommand::Update() {
    const MenuDisplayAnim* anim = menuAnim.Get();
    if (anim && anim->IsPlaying()) return;
    if (!Misc::GetBack()) return;
    Misc::ClearBack();   // taken: the battle has no back button whose step would drop it
    OnReturn();
}

// The object must stay active while it slides, so switching it off is left to ReturnMain.
void BattleCommand::OnReturn() {
    if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(MenuDisplayAnim::AnimType::OutToRight);
    Invoke(kReturnMain, kReturnDelay);
}

void BattleCommand::OnCommand(const std::any& data) {
    if (const MenuDisplayAnim* anim = menuAnim.Get(); anim && anim->IsPlaying()) return;   // a click during a slide
    // The pointer form of any_cast gives null for data of another type instead of throwing.
    const int* code = std::any_cast<int>(&data);
    WarSceneController* w = warCtrl.Get();
    if (!code || *code < 0 || *code >= kOrders || !w) return;
    switch (Order(*code)) {
        case Order::FrontRun: w->SetFrontArmyRun(Side::Right); break;
        case Order::FrontBack: w->SetFrontArmyBack(Side::Right); break;
        case Order::Disperse: w->SetArmyDisperse(); break;
        case Order::FallIn: w->SetArmyFallIn(); break;
        case Order::Hold: w->SetArmyIdle(); break;
        case Order::Assault:
            // Remembered for ReturnMain, which then enters the Assault state instead of Running.
            isAssaultFlag = true;
            w->SetArmyAssault(Side::Right);
            break;
        case Order::Tactics:
            if (engine::GameObject* m = magic.Get()) m->SetActive(true);
            if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(MenuDisplayAnim::AnimType::OutToRight);
            return;   // the tactic menu has the battle now
        case Order::GeneralCharge: w->SetGeneralAssault(Side::Right); break;
        case Order::Retreat:
            w->SetArmyEscape(Side::Right);
            // OnEnable does not touch GeneralCharge and Retreat, so these two stay off at later
            // openings.
            for (int c = 0; c < kOrders; ++c) EnableOrder(c, false);
            break;
    }
    OnReturn();
}

void BattleCommand::ReturnMain() {
    gameObject()->SetActive(false);
    WarSceneController* w = warCtrl.Get();
    if (!w) return;
    if (isAssaultFlag) {
        // Cleared, so the next closing resumes the battle in the normal way.
        isAssaultFlag = false;
        WarSceneController::state = WarSceneController::State::Assault;   // the announcement resumes the battle
        return;
    }
    w->OnResumeGame();
    WarSceneController::state = WarSceneController::State::Running;
}
