// ContinueGame.cpp: slot labels from the stored summaries, a tapped slot loaded.
#include "frontend/ContinueGame.h"

#include <any>

#include "editor/CheatMakerController.h"
#include "engine/Sprites.h"
#include "engine/Utf8.h"
#include "frontend/FrontEndNames.h"
#include "saves/SlotLabel.h"
#include "ui/MiscUi.h"

// Fills the load screen's slot buttons and carries a tapped slot through to its scene. Start
// labels the slots and arms those that hold a save; a tap goes to OnRecordsButton, which loads the
// record, and its callback OnReadRecordOver switches scene. The switching flag, set there or by
// the back key, stops later taps and key presses.
void ContinueGame::Start() {
    const auto heads = RecordController::Instance().GetHeadInfo();
    for (int i = 0; i < RecordController::kSlotCount; ++i) {
        Button* button = records[size_t(i)].Get();
        if (!button) continue;
        auto* label = button->gameObject()->GetComponent<engine::SpriteFont>();
        if (label && heads[size_t(i)]) label->text = slot_label::SlotLabel(i, *heads[size_t(i)]);
        // Counted in code points, as a Chinese character takes three bytes in UTF-8: four of them
        // are 12 bytes but still a short, empty label.
        if (label && engine::utf8::Length(label->text) > kEmptyLabelMax) {
            button->SetButtonData(i);
            engine::Ref<ContinueGame> self = this;
            button->SetButtonClickHandler([self](const std::any& data) {
                // The pointer form of any_cast gives null for data that is not an int, where the
                // value form would throw.
                const int* slot = std::any_cast<int>(&data);
                if (self && slot) self->OnRecordsButton(*slot);
            });
        } else {
            button->SetButtonEnable(false);
        }
    }
}

void ContinueGame::OnRecordsButton(int slot) {
    if (switching) return;
    // The editor is told the slot before the load begins, so the index is in place when the
    // callback switches scene.
    if (isCheatMaker) CheatMakerController::Instance().recordIndex = slot;
    engine::Ref<ContinueGame> self = this;
    RecordController::Instance().LoadRecord(slot, [self] {
        if (self) self->OnReadRecordOver();
    });
}

void ContinueGame::OnReadRecordOver() {
    switching = true;
    Misc::LoadLevel(isCheatMaker ? frontend::kCheatMakerScene : frontend::kInternalAffairsScene);
}

void ContinueGame::Update() {
    if (switching) return;
    if (Misc::GetBack()) {
        switching = true;
        frontend::LoadTitleNow();
    }
}
