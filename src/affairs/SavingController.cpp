// SavingController.cpp: the save screen of the internal affairs.
#include "affairs/SavingController.h"

#include "affairs/IAController.h"
#include "engine/World.h"
#include "saves/RecordController.h"
#include "saves/SlotLabel.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using AnimType = MenuDisplayAnim::AnimType;

// Update asks for the delayed close by this name, so the method has to be registered before the
// first Invoke.
void SavingController::Awake() { RegisterMethod(kOnReturnMain, [this] { OnReturnMain(); }); }

void SavingController::OnEnable() {
    // Handlers and labels are set up on the first activation only. After that SetLabel keeps the
    // labels current, from OnOkButton and from OnSaveFailed.
    if (!handlersSet) {
        handlersSet = true;
        engine::Ref<SavingController> self = this;
        if (Button* ok = okButton.Get())
            ok->SetButtonClickHandler([self] { if (auto* s = self.Get()) s->OnOkButton(); });
        if (Button* cancel = cancelButton.Get())
            cancel->SetButtonClickHandler([self] { if (auto* s = self.Get()) s->OnCancelButton(); });
        for (int n = 0; n < kSlotCount; ++n)
            if (Button* record = records[size_t(n)].Get()) {
                // Each button carries its slot number and hands it back on a click, so the same
                // handler code serves all the slots.
                record->SetButtonData(n);
                record->SetButtonClickHandler([self](const std::any& data) {
                    if (auto* s = self.Get()) s->OnRecordsButton(std::any_cast<int>(data));
                });
            }
        GetHeadInfo();
    }
    tipTime = 0;
    if (engine::SpriteFont* line = tip.Get()) line->gameObject()->SetActive(false);
    if (MenuDisplayAnim* slide = savingCtrl.Get()) slide->SetAnim(AnimType::InsertFromLeft);
}

void SavingController::GetHeadInfo() {
    const auto heads = RecordController::Instance().GetHeadInfo();
    for (int n = 0; n < kSlotCount; ++n) SetLabel(n, slot_label::SlotLabel(n, heads[size_t(n)]));
}

void SavingController::OnRecordsButton(int slot) {
    if (state != State::Normal || slot < 0 || slot >= kSlotCount) return;
    state = State::Chosen;
    index = slot;
    // Only noted here; LateUpdate does the painting.
    isClicked = true;
    SetRecordsInput(false);
    const Button* record = records[size_t(slot)].Get();
    const auto* label = record ? record->gameObject()->GetComponent<engine::SpriteFont>() : nullptr;
    // A slot without a save needs no question. State is already Chosen at this point, which
    // OnOkButton requires, so the save starts directly.
    if (!label || !slot_label::IsSavedSlotLabel(label->text)) {
        OnOkButton();
        return;
    }
    // Beside the chosen label, not over it: the player sees which save he is about to replace.
    if (engine::GameObject* box = confirmBox.Get()) {
        const float y = record->gameObject()->localPosition.y;
        // Slots 0 to 3 put the box 88 below the label's y and slots 4 to 7 put it 88 above: a
        // label at y 100 in slot 1 gives 12, one at y -100 in slot 6 gives -12.
        box->localPosition.y = slot < kSlotCount / 2 ? y - kBoxGap : y + kBoxGap;
    }
    ShowBox(true);
}

// The state check lets one choice start one save; a second press finds Saving and is ignored. The
// new label is written before the result is known, and OnSaveFailed takes it back if need be.
void SavingController::OnOkButton() {
    if (state != State::Chosen) return;
    state = State::Saving;
    // Raised before the routine starts, because OnRecordOver and OnSaveFailed lower it. Raised
    // afterwards, it could undo a result already reported and leave Update waiting in Saving.
    isSavingFile = true;
    if (const auto head = slot_label::HeadInfoOfGame()) SetLabel(index, slot_label::SlotLabel(index, *head));
    StartRoutine(SaveFile());
}

// SaveRecord reports in two ways: the callback ends a save that went through, and a false return
// goes to OnSaveFailed. Both only lower isSavingFile; the next Update in Saving then closes the
// box and unlocks the slots.
engine::Routine SavingController::SaveFile() {
    engine::Ref<SavingController> self = this;
    const bool saved = RecordController::Instance().SaveRecord(index, [self] {
        if (SavingController* s = self.Get()) s->OnRecordOver();
    });
    if (!saved) OnSaveFailed();
    co_await engine::Wait(0.01f);
}

void SavingController::OnSaveFailed() {
    // The slot still holds what it held: its label says so again, and the screen is usable.
    isSavingFile = false;
    // Read again from the stored summaries, since OnOkButton has already overwritten the label.
    SetLabel(index, slot_label::SlotLabel(index, RecordController::Instance().GetHeadInfo()[size_t(index)]));
    if (engine::SpriteFont* line = tip.Get()) {
        line->SetText(ZhongWen::Instance().cundangshibai);
        line->gameObject()->SetActive(true);
    }
    tipTime = kTipSeconds;
}

void SavingController::OnCancelButton() {
    // Painted before index is dropped: PaintLabel ignores -1, so in the other order the label
    // would stay red.
    PaintLabel(index, engine::Color::White());
    state = State::Normal;
    index = -1;
    ShowBox(false);
    SetRecordsInput(true);
}

void SavingController::OnReturnMain() {
    state = State::Normal;
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}

void SavingController::Update() {
    if (tipTime > 0) {
        tipTime -= engine::Time::DeltaTime();
        // The line is hidden once, on the update where the time runs out; after that the outer
        // test fails. The countdown runs in every state.
        if (tipTime <= 0)
            if (engine::SpriteFont* line = tip.Get()) line->gameObject()->SetActive(false);
    }
    switch (state) {
        case State::Saving:
            // The screen stays locked until the result has come in.
            if (isSavingFile) break;
            state = State::Normal;
            ShowBox(false);
            SetRecordsInput(true);
            PaintLabel(index, engine::Color::White());
            break;
        case State::Chosen:
            if (Misc::GetBack()) OnCancelButton();
            break;
        case State::Normal:
            if (!Misc::GetBack()) break;
            // Leaving keeps a second press of the back key from queuing another close during the
            // 0.2 s slide; OnReturnMain sets Normal again for the next opening.
            state = State::Leaving;
            if (MenuDisplayAnim* slide = savingCtrl.Get()) slide->SetAnim(AnimType::OutToLeft);
            Invoke(kOnReturnMain, kLeaveWait);
            break;
        case State::Leaving: break;
    }
}

void SavingController::LateUpdate() {
    if (!isClicked) return;
    PaintLabel(index, engine::Color::Red());
    isClicked = false;
}

void SavingController::SetRecordsInput(bool on) {
    for (const auto& record : records)
        if (Button* b = record.Get()) b->SetEnabled(on);
}

void SavingController::PaintLabel(int slot, engine::Color c) {
    // Slot -1, the value of index when nothing is chosen, is accepted and does nothing.
    if (slot < 0 || slot >= kSlotCount) return;
    if (Button* b = records[size_t(slot)].Get())
        if (auto* label = b->gameObject()->GetComponent<engine::SpriteFont>()) label->SetColor(c);
}

void SavingController::SetLabel(int slot, const std::string& text) {
    if (slot < 0 || slot >= kSlotCount) return;
    if (Button* b = records[size_t(slot)].Get())
        if (auto* label = b->gameObject()->GetComponent<engine::SpriteFont>()) label->SetText(text);
}

void SavingController::ShowBox(bool shown) {
    if (engine::GameObject* box = confirmBox.Get()) box->SetActive(shown);
}
