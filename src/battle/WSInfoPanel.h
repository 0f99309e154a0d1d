#pragma once
// WSInfoPanel.h: the head-up display in the bottom quarter: both generals' portraits, names,
// levels, strength, troops, health and mana with bars, the 99-second time limit and the two
// sword gauges whose fill allows a tactic.
#include <string>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/GeneralsHeadSelect.h"

class GeneralInfo;

// Shows its bar's sprite from the bar's left end up to `width` design units.
class ClipRegion : public engine::Component {
public:
    engine::Ref<engine::Sprite> bar;     // its own object's sprite when unset
    float width = 0;

    void SetWidth(float w);
};

class WSInfoPanel : public engine::Component {
public:
    static constexpr float kSwordMax = 132;              // a full gauge
    static constexpr float kSwordStart = 60;
    static constexpr float kBarMax = 150;                // bars never grow wider
    static constexpr int kTimeLimit = 99;

    engine::Ref<GeneralsHeadSelect> leftHead, rightHead;
    engine::Ref<engine::SpriteFont> leftName, leftLevel, leftStrength, leftSolider, leftHealthy, leftMana;
    engine::Ref<engine::SpriteFont> rightName, rightLevel, rightStrength, rightSolider, rightHealthy, rightMana;
    engine::Ref<engine::Sprite> leftHealthyBar, leftHealthyBarBG, leftManaBar, leftManaBarBG;
    engine::Ref<engine::Sprite> rightHealthyBar, rightHealthyBarBG, rightManaBar, rightManaBarBG;
    engine::Ref<ClipRegion> leftHealtyClipping, leftManaClipping, rightHealtyClipping, rightManaClipping;
    engine::Ref<ClipRegion> leftSwordClipping, rightSwordClipping;
    engine::Ref<engine::Sprite> leftSwordSP, rightSwordSP;
    engine::Ref<engine::SpriteFont> timeLeftF;
    engine::Ref<WarSceneController> warCtrl;

    int leftGeneralIdx = 0, rightGeneralIdx = 0;
    float leftSwordValue = 0, rightSwordValue = 0;       // 0..132
    float leftHealtyScale = 1, leftManaScale = 1, rightHealtyScale = 1, rightManaScale = 1;   // bar units per point
    int timeLeft = kTimeLimit;                           // whole seconds
    float timeTick = 0;
    float swordTimeTick = 0;                             // the full gauge's one-second pulse

    void ResetSwordValue(WarSceneController::WhichSide side);   // empty, white and opaque

    static std::string LevelText(int level);            // two digits: "05", "12"
    static std::string PairText(int cur, int max);      // "87/120"

protected:
    void Start() override;
    void Update() override;

private:
    GeneralInfo* leftGInfo() const;
    GeneralInfo* rightGInfo() const;
    void FillSide(bool left);
    void RefreshSide(bool left);
    void TimeStep(float dt);
    void SwordStep(bool left, float dt);
};
