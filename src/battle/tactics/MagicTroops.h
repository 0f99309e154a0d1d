#pragma once
// MagicTroops.h: the tactics that act on troops or on the caster: reinforcements who join the
// caster's army at his edge of the field, chariots driven across the enemy's ranks, the seal of
// the eight gates that freezes the enemy's soldiers, and the heal with its golden motes.
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"
#include "engine/Particles.h"
#include "engine/Sprites.h"

class GeneralInfo;
class SolidersController;

class MagicAmbush : public engine::Component {
public:
    int level = 0;                                       // 0..3
    static constexpr int levelNum[4] = {4, 8, 16, 30};
    std::string mapPointLeft = "Soliders/Red/MapPoint", mapPointRight = "Soliders/Green/MapPoint";
    std::string horseLeft = "Soliders/Red/Horse", horseRight = "Soliders/Green/Horse";
    tactics::WhichSide side = tactics::WhichSide::Right;
    engine::Ref<engine::GameObject> soldierRoot;
    std::vector<engine::Ref<SolidersController>> listSolider;
    static constexpr engine::Vec3 cameraPosLeft{-940, tactics::kArmyViewY, 0}, cameraPosRight{940, tactics::kArmyViewY, 0};
    static constexpr engine::Vec3 manPosBaseLeft{-1000, 180, 0}, manPosBaseRight{1000, 180, 0};
    static constexpr float manYStep = -36, manXStepLeft = 36, manXStepRight = -36;
    static constexpr int kColumn = 10;                   // men per column

    // One new man of troop type soliderType at pos, entered in the battle; null without his template.
    SolidersController* GenerateOneSoldier(int soliderType, engine::Vec3 pos, bool isKnight);

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForMoveBackToGeneral();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

class MagicChongChe : public engine::Component {
public:
    int level = 1;                                       // 0..2: 2 * level chariots
    engine::Vec3 enemyCenterPoint;
    std::vector<engine::Ref<engine::GameObject>> listCar;
    static constexpr engine::Vec3 upSpace{0, 60, 0}, downSpace{0, -60, 0};
    static constexpr engine::Vec3 upOffsetLeft{-300, 100, 0}, downOffsetLeft{-300, -100, 0};
    static constexpr engine::Vec3 upOffsetRight{300, 100, 0}, downOffsetRight{300, -100, 0};
    static constexpr const char* carName = "Magic/ChongChe/ChongChe";

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    engine::Routine ShowCars();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

class MagicChongCheAct : public engine::Component {
public:
    engine::Ref<WarSceneController> warCtrl;
    engine::Vec3 fromPosition, toPosition;
    float timeTick = 0;
    static constexpr float kRun = 3;

protected:
    void Update() override;
};

class MagicBaMenJinSuo : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;                  // the sign
    engine::Vec3 enemyCenterPoint;
    static constexpr const char* wordName = "Magic/BaMenJinSuo/BaMenJinSuo";

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForShowWord();
    void WaitForMagicOver();
    tactics::EffectSetup fx;
};

// A part of the sign: comes down, holds, then rises and stretches away.
class MagicBaMenJinSuoAct : public engine::Component {
public:
    int state = 0;                                       // 0 descending, 1 holding, 2 leaving
    float timeTick = 0;
    static constexpr float yUpPos = -200, yDownPos = -50;

protected:
    void Start() override;
    void Update() override;
};

class Magic2666 : public engine::Component {
public:
    static constexpr float yFrom = -50;
    static constexpr engine::Vec3 scaleFrom{1, 1, 1}, scaleTo{0.01f, 0.01f, 1};
    static constexpr engine::Vec3 kOnCamera{0, yFrom, -20};
    int healthyOrg = 0, healthyFinally = 0;
    float timeTick = 0;
    int generalIdx = -1;                                 // whose record is healed
    engine::Ref<engine::ParticleSystem> parts;

    void OnShowOver();

protected:
    void Start() override;
    void Update() override;

private:
    int Planned(float t) const;                          // the health the heal stands at by time t
    engine::Ref<GeneralController> caster;
    int shown = 0;                                       // what it has added so far, from healthyOrg
    bool reported = false, stopped = false;
};

namespace tactics {
// The piece templates of these tactics (the sign, the heal's particles on its template).
void RegisterTroopPieces();
}  // namespace tactics
