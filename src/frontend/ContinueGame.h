#pragma once
// ContinueGame.h: the load screen: the eight save slots, for play or for the scenario editor.
#include <array>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "saves/RecordController.h"
#include "state/SceneStatics.h"
#include "ui/Button.h"

class ContinueGame : public engine::Component, public ContinueGameStatics {
public:
    static constexpr int kEmptyLabelMax = 10;   // code points; a longer label names a save
    // Button i for slot i; its text as the scene sets it is the slot's empty label.
    std::array<engine::Ref<Button>, RecordController::kSlotCount> records;

    void OnRecordsButton(int slot);
    void OnReadRecordOver();
    bool IsSwitching() const { return switching; }

protected:
    void Start() override;
    void Update() override;

private:
    bool switching = false;   // a load has begun its scene switch: nothing else is taken
};
