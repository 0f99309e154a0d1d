// SelectKingSceneController.cpp: the scenario and king pages and the two choosers.
#include "frontend/SelectKingSceneController.h"

#include <any>

#include "engine/Settings.h"
#include "engine/World.h"
#include "frontend/FrontEndNames.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

// Lets the player choose a scenario and a king, then starts the campaign.
// SelectKingSceneController shows one of two pages: a click on a scenario loads it and slides to
// the king page, whose buttons are made anew on entry, and a pressed king opens the confirmation
// box. While a page slides out, pagePending turns away scenario clicks and the back key until the
// delayed Enter method clears it. SelectKingSceneMenu makes the same choice by polling fixed
// buttons. Both end in StartNewGame, which hands the king over through statics.
bool selectking::HasGamePass() { return engine::Settings::HasKey(frontend::kGamePass); }

void selectking::PlaceBox(engine::GameObject* box, int king) {
    if (!box) return;
    const engine::Vec3 p = box->Position();
    box->SetPosition({p.x, kBoxTop - kRowStep * float(king), p.z});
}

// The king and the campaign's starting values go into statics before LoadLevel, because the scene
// change itself carries no argument.
void selectking::StartNewGame(int kingIdx) {
    Controller::kingIndex = kingIdx;
    Informations::Reset();      // the scenario's world is built afresh on first use
    ResetCampaignStatics();     // the year 190, the first month, the campaign's first entry
    StrategyStatics::isFirstEnter = true;
    Misc::LoadLevel(frontend::kInternalAffairsScene);
}

// Invoke is given these names, so the methods are registered before Start can ask for a delayed
// one. Without the delayed call pagePending would stay set, as the two Enter methods are what
// clears it.
void SelectKingSceneController::Awake() {
    RegisterMethod(kSelectMODEnter, [this] { SelectMODEnter(); });
    RegisterMethod(kSelectKingEnter, [this] { SelectKingEnter(); });
}

void SelectKingSceneController::Start() {
    Informations::Reset();   // the preview shows the scenario, never a world left by a game or the editor
    if (selectking::HasGamePass()) SetSelectMOD();
    else SetSelectKing();
    for (size_t i = 0; i < modNames.size(); ++i) {
        if (!modNames[i]) continue;
        modNames[i]->SetButtonData(int(i));
        // The Ref is tested inside the handler before use, and the pointer form of any_cast gives
        // null for data that is not an int instead of throwing.
        engine::Ref<SelectKingSceneController> self = this;
        modNames[i]->SetButtonClickHandler([self](const std::any& data) {
            const int* mod = std::any_cast<int>(&data);
            if (self && mod) self->OnMODButtonClick(*mod);
        });
    }
    if (confirmBox) confirmBox->SetActive(false);
    engine::Ref<SelectKingSceneController> self = this;
    if (btnOK) btnOK->SetButtonClickHandler([self] { if (self) self->OnOKButton(); });
    if (btnCancel) btnCancel->SetButtonClickHandler([self] { if (self) self->OnCancelButton(); });
    // If the king page came in at once, SelectKingEnter has already chosen king 0 and opened the
    // box. This call closes it and drops the choice, while the map and the summary go on showing
    // king 0.
    OnCancelButton();
}

void SelectKingSceneController::SetSelectMOD() {
    if (!KingPageShown()) {
        SelectMODEnter();
        return;
    }
    if (infoAnim) infoAnim->SetAnim(Anim::OutToBottom);
    if (mapAnim) mapAnim->SetAnim(Anim::OutToRight);
    if (menuAnim) menuAnim->SetAnim(Anim::OutToLeft);
    pagePending = true;
    Invoke(kSelectMODEnter, selectking::kPageSeconds);
}

void SelectKingSceneController::SetSelectKing() {
    if (!ModPageShown()) {
        SelectKingEnter();
        return;
    }
    if (auto* anim = selectMOD->GetComponent<MenuDisplayAnim>()) anim->SetAnim(Anim::OutToLeft);
    pagePending = true;
    Invoke(kSelectKingEnter, selectking::kPageSeconds);
}

void SelectKingSceneController::SelectMODEnter() {
    pagePending = false;
    state = 0;
    if (selectMOD) selectMOD->SetActive(true);
    if (selectKing) selectKing->SetActive(false);
    // The buttons belong to one scenario and SelectKingEnter appends a new set, so the old ones go
    // here; otherwise a second visit would stack its rows on the first.
    for (auto& b : kingNameButtons)
        if (b) engine::Destroy(b->gameObject());
    kingNameButtons.clear();
    if (selectMOD)
        if (auto* anim = selectMOD->GetComponent<MenuDisplayAnim>()) anim->SetAnim(Anim::InsertFromRight);
}

void SelectKingSceneController::SelectKingEnter() {
    pagePending = false;
    state = 1;
    if (selectMOD) selectMOD->SetActive(false);
    if (selectKing) selectKing->SetActive(true);
    const int mod = Controller::MODSelect;
    // Scenario 1 offers 7 kings; an index outside the table gives an empty list instead of reading
    // past it.
    const int count = mod >= 0 && mod < int(kingListNum.size()) ? kingListNum[size_t(mod)] : 0;
    engine::Ref<SelectKingSceneController> self = this;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(pushbuttonPrefab, {}, kingListRoot.Get());
        auto* button = made ? made->GetComponent<PushedButton>() : nullptr;
        if (!button) continue;
        made->localPosition = {kingListFirstPos.x, kingListFirstPos.y - selectking::kRowStep * float(i), 0};
        button->SetButtonData(i);
        button->SetButtonDownHandler([self](const std::any& data) {
            const int* king = std::any_cast<int>(&data);
            if (self && king) self->OnKingNameSelect(*king);
        });
        button->text(ZhongWen::Instance().GetKingName(i));
        kingNameButtons.push_back(button);
    }
    if (kingIndex == -1) OnKingNameSelect(0);
    if (infoAnim) infoAnim->SetAnim(Anim::InsertFromBottom);
    if (mapAnim) mapAnim->SetAnim(Anim::InsertFromRight);
    if (menuAnim) menuAnim->SetAnim(Anim::InsertFromLeft);
}

void SelectKingSceneController::OnMODButtonClick(int mod) {
    if (pagePending) return;   // a second pick while the page slides would load another scenario under it
    // SelectKingEnter runs after the slide, so the king page is built when LoadMOD below has
    // already returned. This holds as long as the scenario page is the one shown; with it hidden,
    // SetSelectKing would enter at once, ahead of the load.
    SetSelectKing();
    Informations::Reset();
    MODLoadController::Instance().LoadMOD(mod);
}

void SelectKingSceneController::OnKingNameSelect(int king) {
    if (king == kingIndex) return;
    // The old button is released before kingIndex changes, since the index is what tells which one
    // is pressed.
    if (kingIndex >= 0 && kingIndex < int(kingNameButtons.size()) && kingNameButtons[size_t(kingIndex)])
        kingNameButtons[size_t(kingIndex)]->SetButtonState(PushedButton::ButtonState::Normal);
    kingIndex = king;
    if (king >= 0 && king < int(kingNameButtons.size()) && kingNameButtons[size_t(king)])
        kingNameButtons[size_t(king)]->SetButtonState(PushedButton::ButtonState::Pressed);
    if (mapCtrl) {
        mapCtrl->ClearSelect();
        if (const KingInfo* info = Informations::Instance().GetKingInfo(king))
            for (int c : info->cities) mapCtrl->SelectCity(c);
    }
    if (kingInfoCtrl) kingInfoCtrl->SetKing(king);
    isConfirmBoxShow = true;
    if (confirmBox) confirmBox->SetActive(true);
    selectking::PlaceBox(confirmBox.Get(), king);
}

void SelectKingSceneController::OnCancelButton() {
    isConfirmBoxShow = false;
    if (confirmBox) confirmBox->SetActive(false);
    if (btnCancel) btnCancel->SetButtonState(Button::ButtonState::Normal);
    if (kingIndex >= 0 && kingIndex < int(kingNameButtons.size()) && kingNameButtons[size_t(kingIndex)])
        kingNameButtons[size_t(kingIndex)]->SetButtonState(PushedButton::ButtonState::Normal);
    // Back to -1 so that the same king can be picked again; OnKingNameSelect ignores a press on
    // the king already chosen.
    kingIndex = -1;
}

void SelectKingSceneController::OnOKButton() { selectking::StartNewGame(kingIndex); }

// With the game pass, back undoes one step at a time: the box, then the king page, then the scene.
// Without it there is no scenario page to return to, so back leaves for the title at once, box
// open or not.
void SelectKingSceneController::Update() {
    if (pagePending) return;   // the back key waits for the page to come in
    if (!Misc::GetBack()) return;
    if (state == 1 && selectking::HasGamePass()) {
        if (isConfirmBoxShow) OnCancelButton();
        else SetSelectMOD();
        return;
    }
    Misc::LoadLevel(frontend::kTitleScene);
    frontend::DestroyClickTrail();
}

void SelectKingSceneMenu::Start() {
    HideBox();
    SelectKing(0);
}

void SelectKingSceneMenu::SelectKing(int king) {
    if (king < 0 || king >= int(kingName.size())) return;
    kingIndex = king;
    // Walks through city once across all kings, since the list is grouped by king. With cityNum
    // {2, 3}, choosing king 1 greys entries 0 and 1 and lights 2 to 4.
    size_t next = 0;
    for (int j = 0; j < int(kingName.size()); ++j) {
        const bool chosen = j == king;
        if (kingName[size_t(j)])
            kingName[size_t(j)]->SetButtonState(chosen ? PushedButton::ButtonState::Pressed
                                                       : PushedButton::ButtonState::Normal);
        if (j < int(information.size()) && information[size_t(j)]) information[size_t(j)]->SetActive(chosen);
        const int n = j < int(cityNum.size()) ? cityNum[size_t(j)] : 0;
        for (int k = 0; k < n && next < city.size(); ++k, ++next)
            if (city[next]) city[next]->color = chosen ? engine::Color::White() : gray;
    }
    selectking::PlaceBox(confirmBox.Get(), king);
}

// Leaves kingIndex as it is, unlike the controller's OnCancelButton, so the last king stays
// pressed and his cities lit when the box closes.
void SelectKingSceneMenu::HideBox() {
    isConfirmBoxShow = false;
    if (confirmBox) confirmBox->SetActive(false);
    if (btnCancel) btnCancel->SetButtonState(Button::ButtonState::Normal);
}

void SelectKingSceneMenu::Update() {
    bool picked = false;
    for (int j = 0; j < int(kingName.size()); ++j) {
        if (kingName[size_t(j)] && kingName[size_t(j)]->GetButtonState() == PushedButton::ButtonState::Down) {
            SelectKing(j);
            isConfirmBoxShow = true;
            if (confirmBox) confirmBox->SetActive(true);
            picked = true;
            break;
        }
    }
    // Back means leaving only while the box is closed; the return keeps the same press from
    // reaching the branch below, where back closes the box.
    if (!picked && !isConfirmBoxShow) {
        if (Misc::GetBack()) {
            if (selectking::HasGamePass()) {
                if (ssCtrl) ssCtrl->SetSelectMOD();
            } else {
                Misc::LoadLevel(frontend::kTitleScene);
                frontend::DestroyClickTrail();
            }
        }
        return;
    }
    if (btnOK && btnOK->GetButtonState() == Button::ButtonState::Clicked) selectking::StartNewGame(kingIndex);
    else if ((btnCancel && btnCancel->GetButtonState() == Button::ButtonState::Clicked) || Misc::GetBack()) HideBox();
}
