#pragma once
// SavingController.h: command 9, the save screen: eight slot labels; an occupied slot asks before
// it is overwritten. The screen stays open after a save; the back key closes it. A save that
// fails puts the slot's label back and says so for two seconds.
#include <array>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Sprites.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"

class IAController;

class SavingController : public engine::Component {
public:
    enum class State {
        Normal = 0,       // slots usable
        Chosen = 1,       // a slot chosen; the box asks for an occupied one
        Saving = 2,       // the buttons take no input
        Leaving = 1000,   // nothing is polled until the delayed OnReturnMain
    };
    static constexpr int kSlotCount = 8;
    static constexpr float kLeaveWait = 0.2f;
    static constexpr float kTipSeconds = 2;
    static constexpr float kBoxGap = 88;   // from the chosen label to the box's centre
    static constexpr const char* kOnReturnMain = "OnReturnMain";

    engine::Ref<IAController> IACtrl;
    engine::Ref<MenuDisplayAnim> savingCtrl;
    engine::Ref<engine::GameObject> confirmBox;
    engine::Ref<Button> okButton, cancelButton;
    std::array<engine::Ref<Button>, kSlotCount> records;
    engine::Ref<engine::SpriteFont> tip;   // the failure line

    State state = State::Normal;
    int index = -1;             // the slot being saved; -1 after a cancel
    bool isSavingFile = false;
    bool isClicked = false;     // the chosen label turns red after this frame's updates

    void OnRecordsButton(int slot);
    void OnOkButton();
    void OnCancelButton();
    void OnRecordOver() { isSavingFile = false; }
    void OnReturnMain();
    void GetHeadInfo();         // every label from the stored summaries, the empty text for no save

    float TipTimeLeft() const { return tipTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine SaveFile();
    void OnSaveFailed();
    void SetRecordsInput(bool on);
    void PaintLabel(int slot, engine::Color c);
    void SetLabel(int slot, const std::string& text);
    void ShowBox(bool shown);

    bool handlersSet = false;
    float tipTime = 0;          // game seconds the failure line still shows
};
