#pragma once
// MagicProjectiles.h: the thrown tactics: one projectile (a crescent, a sun disc or a dart) that
// flies from the caster at the enemy general, and a wedge of half-moon blades that sweeps through
// the enemy's ranks to him. Both start on the caster's throw cue.
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"

class MagicMoonArrow : public engine::Component {
public:
    int type = 0;                                        // 0 moon, 1 sun, 2 dart
    int state = 0;                                       // 0 waiting, 1 flying
    engine::Ref<engine::GameObject> arrow;
    std::vector<engine::Ref<engine::GameObject>> listArrowExplode;
    float speed = 0;
    static constexpr float speedLeft = 500, speedRight = -500;
    std::string arrowName, explodeName;
    static constexpr const char* explodeName4 = "Magic/Misc/Explode";

    void WaitForArrowOut();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowArrowExplode();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
    bool hasTemplates = false;
    bool reported = false;
};

class MagicHalfMoonChopped : public engine::Component {
public:
    int level = 1;                                       // the wedge has 2 * level - 1 blades
    int state = 0;                                       // 0 waiting, 1 flying, 2 after the hit
    std::vector<engine::Ref<engine::GameObject>> listMoon;
    std::vector<engine::Ref<engine::GameObject>> listArrowExplode;
    engine::Vec3 cameraPos;
    float speed = 0;
    static constexpr float xStepLeft = -30, xStepRight = 30, yStep = 60;
    static constexpr const char* halfMoonChoppedName = "Magic/HalfMoonChopped/HalfMoonChopped";
    static constexpr const char* explodeName = "Magic/Misc/Explode";
    static constexpr const char* explodeName2 = "Magic/SunArrow/SunArrowExplode";

    void WaitForArrowOut();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Hit();
    engine::Routine ShowArrowExplode();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};
