// MagicPanels.cpp: the tactic menu, the info panel, the dimming panel and their place in the scene.
#include "battle/tactics/MagicPanels.h"

#include <algorithm>

#include "battle/BattleCommand.h"
#include "battle/tactics/MagicController.h"
#include "engine/Controls.h"
#include "engine/World.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/MagicManager.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using engine::GameObject;
using engine::Pivot;
using engine::Vec3;
using Anim = MenuDisplayAnim::AnimType;

// ---- info panel ----

MenuDisplayAnim* MagicInfoShow::Anim() {
    // BuildTacticPanels sets the reference already; the lookup serves an object made without it.
    // The result can still be null, so callers test it and switch the object off instead of
    // sliding it.
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
    return menuAnim.Get();
}

void MagicInfoShow::SetInfo(const MagicDataInfo& info) {
    gameObject()->SetActive(true);
    if (MenuDisplayAnim* a = Anim()) a->SetAnim(Anim::InsertFromLeft);
    if (auto* t = targetInfo.Get()) t->SetText(info.active);
    if (auto* t = expInfo.Get()) t->SetText(std::to_string(info.mp));
    // Taken as the slide in starts, so the slide counts towards the 2 s. A new tactic shown
    // meanwhile starts the time afresh.
    timeStartup = engine::Time::RealTime();
}

void MagicInfoShow::Update() {
    MenuDisplayAnim* a = Anim();
    if (a && a->IsPlaying()) return;
    if (a && !MenuDisplayAnim::IsInward(a->type)) return;   // on its way out already
    if (engine::Time::RealTime() - timeStartup > kShowSeconds) {
        if (a) a->SetAnim(Anim::OutToLeft);
        else gameObject()->SetActive(false);
    }
}

// ---- tactic menu ----

MenuDisplayAnim* MagicShow::Anim() {
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
    return menuAnim.Get();
}

void MagicShow::Awake() { MagicController::Instance().magicShow = this; }

void MagicShow::EnableSlot(Button& b, bool enabled) {
    b.SetButtonEnable(enabled);
    // The tablet is a child with its own sprite, so its picture is changed apart from the button's
    // state: "UI/Button/128x24" gives "UI/Button/128x24/Disabled" for a slot that cannot be
    // chosen.
    if (GameObject* t = b.gameObject()->FindChild(kTabletChild))
        if (auto* s = t->GetComponent<engine::Sprite>()) s->SetSprite(tabletLook + (enabled ? "/Normal" : "/Disabled"));
}

void MagicShow::OnEnable() {
    MagicController::Instance().magicShow = this;
    if (MenuDisplayAnim* a = Anim()) a->SetAnim(Anim::InsertFromRight);
    // Read again at each opening, so the slots follow the general who fights now. OnMagicClick
    // uses the same index, and so picks from the list that was shown.
    gInfo = WarSceneController::rightGeneralIdx;
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(gInfo);
    for (int i = 0; i < kSlots; ++i) {
        Button* b = magics[size_t(i)].Get();
        if (!b) continue;
        // A missing general gives -1 for each slot, which hides them all; past the test below g is
        // therefore not null.
        const int no = g ? g->magic[size_t(i)] : -1;
        if (no == -1) {
            b->gameObject()->SetActive(false);
            continue;
        }
        // The button carries its slot number, not the tactic's number; OnMagicClick looks the
        // tactic up in the general's list. It must be stored as an int, the type the handler casts
        // to.
        b->SetButtonData(i);
        b->SetButtonClickHandler([this](const std::any& data) { OnMagicClick(data); });
        if (auto* label = b->gameObject()->GetComponent<engine::SpriteFont>()) label->SetText(ZhongWen::Instance().GetMagicName(no));
        const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(no);
        // Mana equal to the cost is enough: with 30 mana a tactic that costs 30 can be chosen, one
        // that costs 31 cannot.
        EnableSlot(*b, row && g->manaCur >= row->mp);   // a tactic the table lacks cannot be chosen
    }
}

void MagicShow::Update() {
    MenuDisplayAnim* a = Anim();
    if (a && a->IsPlaying()) return;
    if (!Misc::GetBack()) return;
    Misc::ClearBack();   // taken: the battle has no back button whose step would drop it
    if (WarSceneController* w = warCtrl.Get()) w->OnResumeGame();
    WarSceneController::state = WarSceneController::State::Running;
    if (a) a->SetAnim(Anim::OutToRight);
    else gameObject()->SetActive(false);
}

void MagicShow::OnMagicClick(const std::any& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so the one
    // test below covers a bad type, a slot outside 0 to 3 and a missing general.
    const int* slot = std::any_cast<int>(&data);
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(gInfo);
    if (!slot || *slot < 0 || *slot >= kSlots || !g) return;
    if (const MenuDisplayAnim* a = Anim(); a && a->IsPlaying()) return;   // a tap during the slide
    const int no = g->magic[size_t(*slot)];
    if (MenuDisplayAnim* a = Anim()) a->SetAnim(Anim::OutToRight);
    MagicController::Instance().SetMagic(no, WarSceneController::WhichSide::Right);
    // The pick has done what a back would; the battle has no back button to take a pending
    // request, which would close the order menu the next time it opens.
    Misc::ClearBack();
}

// ---- dimming panel ----

void MagicGrayShow::Awake() { MagicController::Instance().grayCtrl = this; }

void MagicGrayShow::Start() {
    if (GameObject* first = gameObject()->FirstChild()) spriteBG = first->GetComponent<engine::Sprite>();
    MagicController::Instance().grayCtrl = this;
    // A fade asked for before Start has to go on, so the script turns itself off only if SetGray
    // has not been called yet. Without the flag, Start would stop that fade before its first step.
    if (!called) SetEnabled(false);
    else if (engine::Sprite* s = spriteBG.Get()) s->gameObject()->SetActive(true);
}

void MagicGrayShow::SetAlpha(float a) {
    if (engine::Sprite* s = spriteBG.Get()) s->color = {0, 0, 0, a};
}

void MagicGrayShow::SetGray(bool gray) {
    called = true;
    SetEnabled(true);
    isGray = gray;
    // SetGray can run before Start has found the sprite, so it is looked up here as well.
    if (!spriteBG)
        if (GameObject* first = gameObject()->FirstChild()) spriteBG = first->GetComponent<engine::Sprite>();
    if (engine::Sprite* s = spriteBG.Get()) s->gameObject()->SetActive(true);
    // The fade begins at the end opposite to its goal: alpha 0 when darkening, 80 / 255 or about
    // 0.31 when clearing.
    SetAlpha(gray ? 0 : grayValue / 255);
}

void MagicGrayShow::Update() {
    timeTick += engine::Time::DeltaTime();
    const float full = grayValue / 255;
    if (timeTick < kFadeSeconds) {
        // The factor 2 is 1 / kFadeSeconds, so t runs from 0 to 1 over the fade: at 0.25 s t is
        // 0.5 and alpha is about 0.16 in both directions. Another fade time needs another factor.
        const float t = 2 * timeTick;
        SetAlpha(isGray ? full * t : full * (1 - t));
        return;
    }
    // The clock returns to 0 for the next fade, and the script turns off so that it does no work
    // between fades. The goal alpha is set outright, since frame steps seldom land on 0.5 s
    // exactly. Only the script is off; the sprite stays, so the field remains dark after a
    // darkening fade.
    timeTick = 0;
    SetEnabled(false);
    SetAlpha(isGray ? full : 0);
}

// ---- the scene's panels ----

namespace tactics {

namespace {
constexpr int kCurtainDepth = 60;        // over the field, under the display and the menus
constexpr int kPanelDepth = 210;
constexpr Vec3 kMenuPlace{236, 80, 0};   // where the order menu stands, a little higher
constexpr Vec3 kInfoPlace{-150, 196, 0}; // the top left, clear of the menu
constexpr float kTabletWidth = 128, kTabletHeight = 24, kSpacing = 28;
constexpr const char* kTabletLook = "UI/Button/128x24";
constexpr const char* kCostCaption = "耗法";   // the info panel's caption before the mana cost
constexpr engine::Color kCostInk{0.55f, 0.10f, 0.08f, 1};   // on the panel's parchment
constexpr engine::Color kTextInk{0.22f, 0.14f, 0.08f, 1};

engine::Sprite* Picture(GameObject* parent, const std::string& name, Vec3 pos, const std::string& sprite, float w, float h,
                        int depth) {
    engine::Sprite* s = engine::MakeSprite(parent, name, pos, sprite, w, h, Pivot::Center, depth);
    s->SetSprite(sprite);
    s->width = w;
    s->height = h;
    s->pivot = Pivot::Center;
    return s;
}
}  // namespace

void BuildTacticPanels(WarSceneController& war, GameObject* cam, BattleCommand* commands) {
    // The curtain: its object stays active so its start registers it; its sprite waits at alpha 0.
    GameObject* gray = GameObject::Create("MagicGray", cam);
    engine::Sprite* curtain = Picture(gray, "Curtain", {}, "UI/Curtain", 640, 480, kCurtainDepth);
    curtain->color = {0, 0, 0, 0};
    gray->AddComponent<MagicGrayShow>();

    GameObject* info = GameObject::Create("MagicInfo", cam);
    info->localPosition = kInfoPlace;
    // Hidden until SetInfo has a tactic to show and activates it.
    info->SetActive(false);
    Picture(info, "Panel", {}, "UI/Panel/300x64", 300, 64, kPanelDepth);
    auto* infoShow = info->AddComponent<MagicInfoShow>();
    infoShow->targetInfo = engine::MakeLabel(info, "Active", {-136, 10, 0}, "", 15, kTextInk, Pivot::Left, kPanelDepth + 1);
    engine::MakeLabel(info, "CostCaption", {-136, -14, 0}, kCostCaption, 14, kCostInk, Pivot::Left,
                      kPanelDepth + 1);
    infoShow->expInfo = engine::MakeLabel(info, "Cost", {-100, -14, 0}, "", 14, kCostInk, Pivot::Left, kPanelDepth + 1);
    auto* infoSlide = info->AddComponent<MenuDisplayAnim>();
    infoSlide->autoPlay = false;
    infoShow->menuAnim = infoSlide;

    GameObject* menu = GameObject::Create("MagicMenu", cam);
    menu->localPosition = kMenuPlace;
    menu->SetActive(false);   // the order menu's tactic order opens it
    Picture(menu, "Panel", {}, "UI/Panel/150x136", 150, 136, kPanelDepth);
    auto* slide = menu->AddComponent<MenuDisplayAnim>();
    slide->autoPlay = false;
    auto* show = menu->AddComponent<MagicShow>();
    // The references are filled in while the menu is inactive; OnEnable needs the look and the
    // slots when the menu is opened.
    show->warCtrl = &war;
    show->menuAnim = slide;
    show->magicInfo = infoShow;
    show->tabletLook = kTabletLook;
    // Centres the column on the panel: 28 * 3 / 2 = 42, so the four slots stand at y 42, 14, -14
    // and -42.
    const float top = kSpacing * (MagicShow::kSlots - 1) / 2;
    for (int i = 0; i < MagicShow::kSlots; ++i) {
        GameObject* o = GameObject::Create("Magic" + std::to_string(i), menu);
        o->localPosition = {0, top - kSpacing * float(i), 0};
        // The tablet has to be a child with this name and the label has to sit on the slot object
        // itself, because EnableSlot and OnEnable look for them there. Depths 210, 211 and 212
        // stack panel, tablet and label.
        Picture(o, MagicShow::kTabletChild, {}, std::string(kTabletLook) + "/Normal", kTabletWidth, kTabletHeight, kPanelDepth + 1);
        engine::SpriteFont* label = o->AddComponent<engine::SpriteFont>();
        label->characterSize = 16;
        label->depth = kPanelDepth + 2;
        show->magics[size_t(i)] = o->AddComponent<Button>();
    }
    // Commands may be null; the menu is then built but not linked to the order menu.
    if (commands) commands->magic = menu;
}

}  // namespace tactics
