#pragma once
// MagicStrikes.h: strikes from above: lightning on many soldiers (and perhaps their general),
// two heavy bolts on the enemy general, and flying swords that rise about the caster before a
// great sword and a shower of small ones fall on each target.
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"
#include "engine/Sprites.h"

class SolidersController;

class MagicLightningStroke : public engine::Component {
public:
    int level = 1;                                       // ten bolts a level
    std::vector<engine::Ref<engine::GameObject>> listLightning;
    std::vector<engine::Ref<SolidersController>> soliderHit;   // a man gone by the strike is skipped
    engine::Ref<GeneralController> gCtrl;
    engine::Vec3 armyCenterPoint;
    bool hitGeneral = false;
    static constexpr const char* lightningName = "Magic/LightningStroke/LightningStroke";
    static constexpr const char* explodeName = "Magic/Misc/Explode";

protected:
    void Awake() override;
    void Start() override;

private:
    void GenerateLightning();
    void WaitForCameraMoveToGeneral();
    void WaitForShowLightningStroke();
    void WaitForMagicOver();
    engine::Routine ShowLightningStroke();
    tactics::EffectSetup fx;
};

class MagicLightningStrokeHead : public engine::Component {
public:
    static constexpr int kDamageRow = 15;                // always hurts as this row
    std::vector<engine::Ref<engine::GameObject>> listLightning;
    engine::Ref<GeneralController> gCtrl;
    static constexpr const char* lightningName = "Magic/LightningStroke/LightningStrokeHead";
    static constexpr const char* explodeName = "Magic/Misc/Explode";

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForShowLightningStroke();
    void WaitForMagicOver();
    engine::Routine ShowLightningStroke();
    tactics::EffectSetup fx;
};

class MagicSword : public engine::Component {
public:
    int level = 1;                                       // targets
    std::vector<engine::Ref<engine::GameObject>> listSwordUp, listSwordDown, listSwordDownMain;
    static constexpr float radius = 50;
    static constexpr int kSmall = 8;                     // small swords per target
    static constexpr const char* swordUpName = "Magic/MagicSword/MagicSwordUp";
    static constexpr const char* swordDownName = "Magic/MagicSword/MagicSwordDown";
    static constexpr const char* swordDownMainName = "Magic/MagicSword/MagicSwordDownMain";
    static constexpr const char* swordParticalName = "Magic/MagicSword/MagicSwordPartical";

    void OnSwordDownOver(engine::Vec3 pos);

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForShowDownSword();
    void WaitForMagicOver();
    engine::Routine ShowSwordUp();
    engine::Routine ShowSwordDown();
    tactics::EffectSetup fx;
};

class MagicSwordUp : public engine::Component {
public:
    int state = 0;
    float timeTick = 0;
    float speed = 500;

protected:
    void Start() override;
    void Update() override;
};

class MagicSwordDown : public engine::Component {
public:
    float speed = 500;

protected:
    void Update() override;
};

class MagicSwordDonwMain : public engine::Component {
public:
    engine::Ref<MagicSword> mCtrl;
    int state = 0;
    float timeTick = 0;
    float speed = 500;
    void SetInfo(MagicSword* owner) { mCtrl = owner; }

protected:
    void Update() override;
};
