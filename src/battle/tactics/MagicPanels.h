#pragma once
// MagicPanels.h: the tactic menu (the player's four tactic slots), the info panel that shows the
// chosen tactic's text and cost for 2 s of real time, and the dimming panel that darkens the
// field while a tactic runs; and the scene builder that makes the three.
#include <array>
#include <string>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "state/MagicDataInfo.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"

class BattleCommand;

class MagicInfoShow : public engine::Component {
public:
    static constexpr double kShowSeconds = 2;            // real time, whatever the battle's speed

    engine::Ref<engine::SpriteFont> targetInfo;          // the tactic's description
    engine::Ref<engine::SpriteFont> expInfo;             // its mana cost
    engine::Ref<MenuDisplayAnim> menuAnim;
    double timeStartup = 0;

    void SetInfo(const MagicDataInfo& info);

protected:
    void Update() override;

private:
    MenuDisplayAnim* Anim();
};

class MagicShow : public engine::Component {
public:
    static constexpr int kSlots = 4;

    engine::Ref<WarSceneController> warCtrl;
    std::array<engine::Ref<Button>, kSlots> magics;
    engine::Ref<MagicInfoShow> magicInfo;
    engine::Ref<MenuDisplayAnim> menuAnim;
    int gInfo = -1;                                      // the player's duel general, taken at each opening
    std::string tabletLook;                              // "UI/Button/WxH": + "/Normal" or "/Disabled"
    static constexpr const char* kTabletChild = "Tablet";

    void OnMagicClick(const std::any& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    MenuDisplayAnim* Anim();
    void EnableSlot(Button& b, bool enabled);
};

class MagicGrayShow : public engine::Component {
public:
    engine::Ref<engine::Sprite> spriteBG;
    bool isGray = false;
    float timeTick = 0;
    float grayValue = 80;                                // the darkness on a 0..255 scale
    static constexpr float kFadeSeconds = 0.5f;          // game time

    void SetGray(bool isGray);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float a);
    bool called = false;                                 // SetGray came before the start
};

namespace tactics {
// The tactic menu beside the order menu, the info panel at the top left and the curtain over the
// field, all on the interface camera `cam`; the order menu's tactic order opens the menu.
void BuildTacticPanels(WarSceneController& war, engine::GameObject* cam, BattleCommand* commands);
}
