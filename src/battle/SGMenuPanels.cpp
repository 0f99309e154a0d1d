// SGMenuPanels.cpp: the formation, row and retreat panels.
#include "battle/SGMenuPanels.h"

#include "battle/SelectGeneralToWarController.h"
#include "state/Informations.h"
#include "ui/MiscUi.h"

using AnimType = MenuDisplayAnim::AnimType;

namespace {

// Binds a panel's member function to a button. The handler holds an engine::Ref and resolves it
// again at each click, so a click that comes when the panel no longer resolves does nothing. An
// unset button is skipped.
template <class Panel>
void BindClick(const engine::Ref<Button>& button, Panel* panel, void (Panel::*handler)()) {
    engine::Ref<Panel> self = panel;
    if (Button* b = button.Get()) b->SetButtonClickHandler([self, handler] { if (Panel* p = self.Get()) (p->*handler)(); });
}

}  // namespace

// ---- the sliding panels ----

MenuDisplayAnim* SGSlidingPanel::Anim() {
    // Looked up on first use and then kept. Both slides and Update test the result for null, so a
    // panel with no animation still opens and closes, just without the slide.
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
    return menuAnim.Get();
}

// Close schedules ReturnMain by this name, so the name has to be registered before the first
// Close.
void SGSlidingPanel::Awake() { RegisterMethod(kReturnMain, [this] { ReturnMain(); }); }

void SGSlidingPanel::SlideIn() {
    // The same panel object is opened again and again. Without this reset, a second opening would
    // ignore clicks and the back key.
    isClosing = false;
    if (MenuDisplayAnim* anim = Anim()) anim->SetAnim(AnimType::InsertFromRight);
    gameObject()->SetActive(true);
}

// Only starts the way out; the panel stays active until ReturnMain runs. There is no guard in
// here: Update and the two choice handlers test the closing flag first, which keeps a second
// ReturnMain from being scheduled.
void SGSlidingPanel::Close() {
    isClosing = true;
    if (MenuDisplayAnim* anim = Anim()) anim->SetAnim(AnimType::OutToRight);
    Invoke(kReturnMain, kReturnDelay);
}

void SGSlidingPanel::Update() {
    const MenuDisplayAnim* anim = Anim();
    if (isClosing || (anim && anim->IsPlaying())) return;
    if (Misc::GetBack()) Close();
}

void SGSlidingPanel::ReturnMain() {
    gameObject()->SetActive(false);
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->OnReturnMain();
}

// ---- formation ----

void SGSelectFormation::Start() {
    engine::Ref<SGSelectFormation> self = this;
    for (size_t i = 0; i < formations.size(); ++i) {
        Button* b = formations[i].Get();
        if (b == nullptr) continue;
        // The button carries its own index and hands it back as std::any. The typeid test in the
        // handler keeps any_cast from throwing on another payload.
        b->SetButtonData(int(i));
        b->SetButtonClickHandler([self](const std::any& data) {
            if (SGSelectFormation* p = self.Get(); p && data.type() == typeid(int)) p->OnFormationClick(std::any_cast<int>(data));
        });
    }
}

void SGSelectFormation::SetGeneral(int gIdx) {
    generalIdx = gIdx;
    SlideIn();
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(gIdx);
    bool marked = false;
    for (size_t i = 0; i < formations.size(); ++i) {
        Button* b = formations[i].Get();
        if (b == nullptr) continue;
        // Formations are single bits. With formation 5 (bits 0 and 2), buttons 0 and 2 are
        // enabled, and a formationCur of 4 puts the token beside button 2. Without a record every
        // button is disabled.
        const int mask = 1 << i;
        const bool owned = g != nullptr && (g->formation & mask) != 0;
        b->SetButtonEnable(owned);
        if (owned && g->formationCur == mask) {
            MoveToken(int(i));
            marked = true;
        }
    }
    // A current formation he does not own (or none): no token beside a formation he is not in.
    if (engine::GameObject* t = token.Get()) t->SetActive(marked);
}

void SGSelectFormation::MoveToken(int i) {
    engine::GameObject* t = token.Get();
    const Button* b = i >= 0 && i < int(formations.size()) ? formations[size_t(i)].Get() : nullptr;
    if (t == nullptr || b == nullptr) return;
    const engine::Vec3 at = t->Position();
    t->SetPosition({at.x, b->gameObject()->Position().y, at.z});   // its own x and depth
    t->SetActive(true);
}

void SGSelectFormation::OnFormationClick(int i) {
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    // The range test comes before the shift and the write, so a bad index leaves the record
    // untouched.
    if (IsClosing() || g == nullptr || i < 0 || i >= Informations::formationNum) return;
    g->formationCur = 1 << i;   // kept after the war
    MoveToken(i);
    Close();
    // The controller refreshes now, while the panel is still sliding out; it hears of the return
    // to the menu only when ReturnMain runs.
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->UpdateGeneralInfo();
}

// ---- row ----

void SGGeneralPosition::Start() {
    engine::Ref<SGGeneralPosition> self = this;
    // 1 stands for the front row and 0 for the back, as the duellist's card reads them.
    if (Button* b = front.Get()) b->SetButtonClickHandler([self] { if (auto* p = self.Get()) p->OnChoose(1); });
    if (Button* b = back.Get()) b->SetButtonClickHandler([self] { if (auto* p = self.Get()) p->OnChoose(0); });
}

void SGGeneralPosition::OnChoose(int pos) {
    if (IsClosing()) return;
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->OnSelectGeneralPosition(pos);
    Close();
}

// ---- retreat ----

void SGRetreat::Start() {
    BindClick(okButton, this, &SGRetreat::OnOk);
    BindClick(cancelButton, this, &SGRetreat::OnCancel);
}

void SGRetreat::Update() {
    if (Misc::GetBack()) OnCancel();
}

// The confirmation has no slide, so it is hidden at once and the controller is told in the same
// call.
void SGRetreat::OnOk() {
    gameObject()->SetActive(false);
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->OnRetreat();
}

void SGRetreat::OnCancel() {
    gameObject()->SetActive(false);
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->OnReturnMain();
}
