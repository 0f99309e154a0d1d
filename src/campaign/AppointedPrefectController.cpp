// AppointedPrefectController.cpp: the prefect list's rows, the pick and the two returns.
#include "campaign/AppointedPrefectController.h"

#include <any>

#include "campaign/CityCommandsController.h"
#include "campaign/RowText.h"
#include "engine/Log.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// Strength and intellect: one column for up to three digits.
std::string AbilityGap(int v) { return v <= 9 ? "    " : v <= 99 ? "   " : "  "; }

}  // namespace

// Varies the gap after each number so that the next column starts at the same place: level 9 is
// followed by three spaces, level 10 by two. The troop figure adds foot and knights. An unknown
// general gives an empty text.
std::string AppointedPrefectController::GeneralRowText(int gIdx) {
    const ZhongWen& zw = ZhongWen::Instance();
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(gIdx);
    if (!g) return "";
    return rowtext::NameWithGap(gIdx, "   ", " ") + zw.dengji + std::to_string(g->level) + (g->level > 9 ? "  " : "   ") +
           zw.wuli + std::to_string(g->strength) + AbilityGap(g->strength) + zw.zhili + std::to_string(g->intellect) +
           AbilityGap(g->intellect) + zw.GetArmsName(g->armsCur) + std::to_string(g->soldierCur + g->knightCur) +
           zw.ren;
}

void AppointedPrefectController::Slide(int type) {
    if (MenuDisplayAnim* anim = gameObject()->GetComponent<MenuDisplayAnim>()) anim->SetAnim(type);
}

// Each activation makes the list ready for a new pick. Mode and city are left alone, as the two
// opening methods set them before activating.
void AppointedPrefectController::OnEnable() {
    state = NormalMode;
    timeTick = 0;
    Slide(int(Anim::InsertFromLeft));
}

// Hiding the list empties it, so whoever opens it again has to add the rows anew.
void AppointedPrefectController::OnDisable() {
    for (const auto& row : generalsList)
        if (engine::GameObject* o = row.Get()) engine::Destroy(o);
    generalsList.clear();
}

void AppointedPrefectController::AddGeneralsList(int cIdx) {
    mode = kFromCity;
    cityIdx = cIdx;
    gameObject()->SetActive(true);
    const CityInfo* city =
        cIdx >= 0 && cIdx < Informations::cityNum ? Informations::Instance().GetCityInfo(cIdx) : nullptr;
    // With an invalid city the list is already open but empty, and the back key still leads out.
    if (!city) return;
    for (size_t i = 0; i < city->generals.size(); ++i) AddGeneralList(city->generals[i], int(i));
}

// Adds no rows itself. The city is still needed, because OnGeneralSelectHandler writes the prefect
// into it.
void AppointedPrefectController::SetExpeditionMode(int cIdx) {
    cityIdx = cIdx;
    mode = kFromExpedition;
    gameObject()->SetActive(true);
}

void AppointedPrefectController::AddGeneralList(int gIdx, int i) {
    // The button keeps this reference instead of a bare pointer, so a click after the controller
    // is gone finds null and does nothing.
    engine::Ref<AppointedPrefectController> self = this;
    // Rows go downward from topItemPos: with a step of 30, row 2 stands at y = 105 - 60 = 45.
    engine::GameObject* o = AppointedPrefectController::MakeGeneralRow(
        generalPrefab, gameObject(), topItemPos - engine::Vec3{0, kRowStep * float(i), 0}, gIdx,
        [self](const std::any& data) {
            if (auto* p = self.Get()) p->OnGeneralSelectHandler(data);
        },
        "AppointedPrefectController::AddGeneralList");
    if (o) generalsList.emplace_back(o);
}

engine::GameObject* AppointedPrefectController::MakeGeneralRow(const engine::TemplateFactory& prefab, engine::GameObject* list,
                                                               engine::Vec3 pos, int gIdx,
                                                               std::function<void(const std::any&)> onPick,
                                                               const char* who) {
    // An empty factory and a template without a Button end in the same error; in the second case
    // the useless object is destroyed first.
    engine::GameObject* o = prefab ? prefab() : nullptr;
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button) {
        engine::Log::Error(std::string(who) + ": the row template makes no Button");
        if (o) engine::Destroy(o);
        return nullptr;
    }
    o->SetParent(list);
    o->localPosition = pos;
    // Stored as an int, the type OnGeneralSelectHandler casts back to; another type would make it
    // ignore the click.
    button->SetButtonData(gIdx);
    button->SetButtonClickHandler(std::move(onPick));
    // The text is optional: a row without a sprite font is still returned and can be clicked.
    if (auto* text = o->GetComponent<engine::SpriteFont>()) {
        text->SetText(GeneralRowText(gIdx));
        text->pivot = engine::Pivot::Left;
    }
    return o;
}

void AppointedPrefectController::OnGeneralSelectHandler(const std::any& data) {
    // The first pick wins; the list takes nothing more until it is shown again.
    const int* g = std::any_cast<int>(&data);
    CityInfo* city =
        cityIdx >= 0 && cityIdx < Informations::cityNum ? Informations::Instance().GetCityInfo(cityIdx) : nullptr;
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so bad data
    // ends here with nothing changed.
    if (state != NormalMode || !g || !city) return;
    state = ReturnWithSelected;
    timeTick = 0;
    // The prefect is written at the click, before the slide; the caller, told 0.2 seconds later,
    // finds him already in office.
    city->prefect = *g;
    Slide(int(Anim::OutToLeft));
}

// Adds one frame's time per call and returns true once kWaitSeconds is reached, then starts over.
// The callers reset timeTick when they change state, so the wait covers the slide out.
bool AppointedPrefectController::Wait() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

void AppointedPrefectController::Update() {
    switch (state) {
        case NormalMode:            OnNormalMode();            break;
        case ReturnWithoutSelected: OnReturnWithoutSelected(); break;
        case ReturnWithSelected:    OnReturnWithSelected();    break;
        default: break;
    }
}

void AppointedPrefectController::OnNormalMode() {
    if (!Misc::GetBack()) return;
    state = ReturnWithoutSelected;
    timeTick = 0;
    Slide(int(Anim::OutToLeft));
}

void AppointedPrefectController::OnReturnWithoutSelected() {
    if (!Wait()) return;
    // Hidden before the caller is called, which also drops the rows through OnDisable. State keeps
    // its value until the next OnEnable.
    gameObject()->SetActive(false);
    if (mode == kFromExpedition) {
        if (engine::GameObject* expedition = expeditionCtrl.Get()) expedition->SendMessage("OnReturnWithoutAppointedPrefect");
    } else if (CityCommandsController* city = ccCtrl.Get()) {
        city->gameObject()->SetActive(true);
    }
}

// Same wait as backing out, but the caller gets a different signal: the expedition another
// message, the city panel OnAppointedPrefectMode instead of a plain activation.
void AppointedPrefectController::OnReturnWithSelected() {
    if (!Wait()) return;
    gameObject()->SetActive(false);
    if (mode == kFromExpedition) {
        if (engine::GameObject* expedition = expeditionCtrl.Get()) expedition->SendMessage("OnReturnWithAppointedPrefect");
    } else if (CityCommandsController* city = ccCtrl.Get()) {
        city->OnAppointedPrefectMode();
    }
}
