#pragma once
// IAController.h: the internal-affairs menu: eleven command buttons beside the king summary, and
// the protocol by which each command's panel opens over the menu or in its place and gives it back.
//
// The buttons take input only while the menu is idle (state Normal); commands whose panel is not
// in the scene stay greyed. Escape in that state opens the end-of-affairs box and is consumed.
// Once a scene switch has begun (the box's OK, the return to the title) nothing takes input.
#include <array>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"

class IAController : public engine::Component {
public:
    enum class State {
        Hidden = -1,       // a slide-over panel is shown in the menu's place
        Normal = 0,        // menu shown, buttons enabled
        Overlay = 1,       // a panel or box over the disabled menu
        SlidingOut = 2,    // the menu slides away before a slide-over panel opens
    };
    // Command numbers: the index of their button and panel.
    static constexpr int kUsingObjects = 0, kGeneralsInfo = 1, kSurrenderPrisoners = 2, kSearching = 3,
                         kFortification = 4, kDeveloping = 5, kPowerMap = 6, kGeneralsPromotion = 7,
                         kIAOver = 8, kSaving = 9, kReturnStart = 10;
    static constexpr int kCommandCount = 11;
    static constexpr int kPanelCount = 10;          // command 10 has none
    static constexpr float kSlideOutWait = 0.2f;    // game seconds from the slide-out to the panel
    static constexpr const char* kStartScene = "StartScene";
    static constexpr const char* kMusic = "Music02";

    engine::Ref<MenuDisplayAnim> commandsMenuAnim;               // the command list
    engine::Ref<MenuDisplayAnim> kingInfoAnim;                   // the king summary
    std::array<engine::Ref<engine::GameObject>, kPanelCount> commandsCtrl;   // a panel per command; empty: not built
    std::array<engine::Ref<Button>, kCommandCount> commandsButton;

    State state = State::Normal;
    int selectIdx = -1;              // the command last chosen
    bool isCommandDisable = false;   // the buttons were just disabled; the chosen label turns red after this frame's updates
    float timeTick = 0;              // game seconds of the slide-out

    // The button handlers.
    void OnUsingObjects() { OpenCommand(kUsingObjects); }
    void OnGeneralsInfo() { OpenCommand(kGeneralsInfo); }
    void OnSurrenderPrisoners() { OpenCommand(kSurrenderPrisoners); }
    void OnSearching() { OpenCommand(kSearching); }
    void OnFortification() { OpenCommand(kFortification); }
    void OnDeveloping() { OpenCommand(kDeveloping); }
    void OnPowerMap() { OpenCommand(kPowerMap); }
    void OnGeneralsPromotion() { OpenCommand(kGeneralsPromotion); }
    void OnIAOver() { OpenCommand(kIAOver); }
    void OnSaving() { OpenCommand(kSaving); }
    void OnReturnStart();

    // A slide-over panel has hidden itself: the menu and summary slide back in.
    void OnReturnMain();
    // An overlay has hidden itself: the buttons take input again, the chosen label is white.
    void ResetState();
    // A scene switch is under way: nothing takes input any more.
    void OnLeavingScene();

    bool IsLeaving() const { return isLeaving; }
    bool HasPanel(int command) const;   // command 10 always; the others when their panel is in the scene

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OpenCommand(int command);
    void OnCommandClicked();
    void SetCommandsDisableState();
    void OnChangingToCommand();
    void SetButtonsInput(bool on);
    void PaintSelected(engine::Color c);
    engine::GameObject* Panel(int command) const;

    bool isLeaving = false;
};
