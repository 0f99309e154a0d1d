#pragma once
// MagicMelee.h: the close tactics, each started by the caster's throw cue: a charge of ten fading
// afterimages through the enemy's ranks to his general, a ghostly halberd flying down the middle
// of the field, and a chain of four blows on a nearby enemy general, one per attack pose.
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"
#include "engine/Sprites.h"

class MagicFenShenZhan : public engine::Component {
public:
    static constexpr int kImages = 10;
    static constexpr int kDamageRow = 40;                // the charge always hurts as this row
    int state = 0;                                       // 0 waiting, 1 charging, 2 after the hit
    std::vector<engine::Ref<engine::GameObject>> listMan;
    engine::Vec3 cameraPos;
    float speed = 0;
    static constexpr float speedLeft = 500, speedRight = -500;
    float zOff = 0;
    engine::Vec3 bottomOffset{-90, -5, 0};
    std::string manName = "Magic/FenShenZhan/FenShenZhan";
    std::string bottomName = "Magic/FenShenZhan/FenShenZhanBottom";
    std::string explodeName = "Magic/Misc/Explode";

    void WaitForArrowOut();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void GenerateMan();
    void Hit(engine::GameObject* lead);
    engine::Routine ShowMan();
    engine::Routine ShowArrowExplode();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

class MagicGuiJi : public engine::Component {
public:
    int state = 0;                                       // 0 waiting, 1 flying, 2 after the hit
    engine::Ref<engine::GameObject> arrow;
    float speed = 0;
    std::string arrowName = "Magic/GuiJi/GuiJi";
    std::string explodeName = "Magic/Misc/Explode";

    void WaitForArrowOut();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Hit(engine::Vec3 at);
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

class MagicShenGuiLuanWu : public engine::Component {
public:
    static constexpr float kReach = 200;                 // the chain starts only this close
    int step = 0;                                        // cues handled so far
    engine::Vec3 scale;
    float speed = 0;
    static constexpr float speedLeft = 50, speedRight = -50;
    engine::Vec3 posOffset;
    static constexpr engine::Vec3 posOffsetLeft{30, -5, -30}, posOffsetRight{-30, -5, -30};
    std::string shenGuiLuanWuName1 = "Magic/ShenGuiLuanWu/ShenGuiLuanWu1";
    std::string shenGuiLuanWuName2 = "Magic/ShenGuiLuanWu/ShenGuiLuanWu2";
    std::string shenGuiLuanWuName3 = "Magic/ShenGuiLuanWu/ShenGuiLuanWu3";
    std::string shenGuiLuanWuName4 = "Magic/ShenGuiLuanWu/ShenGuiLuanWu4";
    std::string explodeName = "Magic/Misc/Explode";

    void WaitForArrowOut();

protected:
    void Awake() override;
    void Start() override;

private:
    void Slash(const std::string& piece, engine::Vec3 at);
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

// A slash piece: it drifts on and fades out over half a second, then goes.
class MagicShenGuiLuanWuAct : public engine::Component {
public:
    float speed = 0;
    float timeTick = 0;
    engine::Ref<engine::Sprite> sprite;

protected:
    void Update() override;
};
