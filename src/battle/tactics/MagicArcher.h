#pragma once
// MagicArcher.h: a volley: columns of archers appear behind the caster's lines, each draws and
// looses an arrow that rises out of sight, and as many arrows fall on the enemy's soldiers (and
// at most one on the enemy general), plain or burning.
#include <vector>

#include "battle/tactics/MagicScripts.h"
#include "engine/Sprites.h"

class SolidersController;

class MagicArcher : public engine::Component {
public:
    int level = 0;                                       // archer columns of ten
    bool isWithFire = false;
    engine::Vec3 enemyCenterPoint;
    int arrowDownIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> listArrowUp, listArrowDown;
    bool hitGeneral = false;

    // The side view shows the field's whole depth from the usual height; a view lowered to
    // y -180 would leave the ranks and the falling arrows above the screen.
    static constexpr float kArmyViewY = -30;
    static constexpr engine::Vec3 cameraPosLeft{-940, kArmyViewY, 0}, cameraPosRight{940, kArmyViewY, 0};
    static constexpr engine::Vec3 arrowOffLeft{30, 0, -48}, arrowOffRight{-30, 0, -48};
    static constexpr engine::Vec3 arrowDownOffLeft{-150, 0, -150}, arrowDownOffRight{150, 0, -150};
    static constexpr engine::Vec3 manBasePosLeft{-1080, 180, 0}, manBasePosRight{1080, 180, 0};
    static constexpr float manYStep = -36, manXStepLeft = -36, manXStepRight = 36;
    static constexpr const char* archerNameLeft = "Magic/Archer/ArcherRed";
    static constexpr const char* archerNameRight = "Magic/Archer/ArcherGreen";
    static constexpr const char* fireArcherNameLeft = "Magic/Archer/FireArcherRed";
    static constexpr const char* fireArcherNameRight = "Magic/Archer/FireArcherGreen";
    static constexpr const char* arrowUpName = "Magic/Archer/ArrowUp";
    static constexpr const char* fireArrowUpName = "Magic/Archer/FireArrowUp";
    static constexpr const char* arrowDownName = "Magic/Archer/ArrowDown";
    static constexpr const char* fireArrowDownName = "Magic/Archer/FireArrowDown";

    void ShowArrowUp(int index);                         // the archer's shot

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForMoveCameraToDownArrow();
    void ShowArrowDown();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

class MGArcherCtrl : public engine::Component {
public:
    int index = 0;
    bool isWithFire = false;
    engine::Ref<MagicArcher> archerCtrl;
    bool isArrowOut = false;
    engine::Ref<engine::SpriteAnimation> anim;
    engine::Ref<engine::GameObject> fire;
    static constexpr engine::Vec3 firePos[3] = {{-30, 20, -2}, {-45, 45, -2}, {-32, 80, -2}};

    void SetInfo(int index, bool isWithFire, float waitTime, MagicArcher* archerCtrl);

protected:
    void Awake() override;
    void Update() override;

private:
    void WaitForPlayAnim();
    bool started = false;                                // his clip has been started
    std::string clip;                                    // his template's clip
};

class MGArrowUpCtrl : public engine::Component {
public:
    tactics::WhichSide side = tactics::WhichSide::Right;
    float timeTick = 0;
    static constexpr engine::Vec3 speedLeft{300, 0, -300}, speedRight{-300, 0, -300};

protected:
    void Update() override;
};

class MGArrowDownCtrl : public engine::Component {
public:
    bool isWithFire = false;
    tactics::WhichSide side = tactics::WhichSide::Right;
    engine::Ref<SolidersController> soliderCtrl;
    engine::Ref<GeneralController> generalCtrl;
    float timeTick = 0;
    static constexpr engine::Vec3 speedLeft{300, 0, 300}, speedRight{-300, 0, 300};
    static constexpr float kFlight = 0.5f;

    void SetInfo(bool isWithFire, tactics::WhichSide side, engine::Vec3 positionStart, SolidersController* soliderCtrl,
                 GeneralController* generalCtrl);

protected:
    void Update() override;
};
