#pragma once
// GeneralController.h: one of the two duelling generals, a mounted figure of four animated parts
// (head, body, weapon, horse). He rides, strikes front and back blows at what the grid shows
// within reach, parries, takes hits, casts, flees and falls. The Left general also makes the
// computer's decisions: when to send his army in, flee, charge and cast.
//
// Facing: the Left general faces +x, the Right one -x; fleeing turns a general round. His parts
// are children at local z 0 (head, body), -5 (weapon, in front) and +5 (horse, behind), layered
// in a side view; the weapon stays hidden until the fall.
#include <cstdint>
#include <string>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"

class GeneralInfo;

class GeneralController : public engine::Component {
public:
    enum class State : std::int32_t { Idle = 0, Running = 1, Magic = 2, Escape = 3, Dead = 4 };
    using WhichSide = WarSceneController::WhichSide;
    using Direction = WarSceneController::Direction;

    // Clip names of the parts' templates.
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kFight = "Fight";
    static constexpr const char* kHit = "Hit";
    static constexpr const char* kDead = "Dead";
    static constexpr const char* kMisc = "Misc";           // frames 0 and 1 the casting poses, 2 the parry
    static constexpr const char* kAttackFront = "AttackFront";   // + 1..4; the fourth is the mighty blow
    static constexpr const char* kAttackBack = "AttackBack";
    static constexpr const char* kArrow = "Arrow";
    static constexpr const char* kDart = "Dart";
    static constexpr const char* kWeaponSpin = "Spin";     // the weapon's own clip, flying off at the fall
    static constexpr const char* kFireTemplate = "Soliders/Other/SoliderFire";
    static constexpr float kFireSeconds = 2;

    // Set in the scene.
    WhichSide side = WhichSide::Left;
    std::string mapPointPrefab;                            // template of his mini-map marker

    engine::Ref<engine::SpriteAnimation> head, body, weapon, horse;
    engine::Ref<WarSceneController> warCtrl;
    engine::Ref<engine::GameObject> mapPoint;
    engine::Ref<engine::GameObject> fire;                  // he burns while it lives
    int generalIdx = -1;                                   // whose record gInfo() is
    State state = State::Idle, stateBK = State::Idle;      // stateBK: the state before a cast
    bool isStopped = false;                                // his own side stands in the cell ahead
    bool isFighting = false;
    bool isParrying = false;
    bool isHited = false;
    int  locationX = 0, locationY = 0;
    bool hadCheckAttack = false;
    bool isMightyHit = false;
    bool isHitFront = false;
    float manPosMaxX = 0, manPosMaxY = 0, locationStepX = 0;   // copied from the battlefield when he starts
    bool armyAssaultFlag = false;
    bool isMagicArrow = false;                             // the cast's throw cue is armed
    float timeCoolDown = 0;
    float timeParry = 0;
    float leftGeneralIdleTime = 0;                         // the computer's wait before its next decision
    float timeTick = 0;
    float magicTime = 0;
    int   dieBodyStep = 0, dieWeaponStep = 0;
    float dieTimeTick1 = 0, dieTimeTick2 = 0;              // time within the body's and the weapon's phase
    static constexpr float runSpeed = 80;
    static constexpr float hitDistance = 48;
    static constexpr float mapPointMaxX = 55, mapPointMaxY = 12;
    static constexpr engine::Vec3 generalPosBack{600, 0, 0};   // the Right general on the back row
    static constexpr engine::Vec3 generalPosFront{120, 0, 0};
    static constexpr engine::Vec3 deadBodyOffset{0, 50, 0};
    static constexpr engine::Vec3 weaponOffset{0, 50, 0};

    GeneralInfo* gInfo() const;                            // his record, changed in place; null without one

    // Called by the battlefield and its services.
    void SetIdle();
    void SetRun();
    void SetEscape();
    void SetArmyAssault();
    void SetPause();
    void SetResume();
    // A hit of d health. type: 0 the other general's blow, 1 a soldier's, anything else (-1: a
    // tactic) lands for sure. True when it landed.
    bool OnDamage(int d, int type, bool isFire);
    bool IsDead() const { return state == State::Dead; }
    State GetState() const { return state; }
    bool GetArmyAssaultFlag() const { return armyAssaultFlag; }
    // Called by the tactics.
    void SetGeneralWaitForMagic(float time);
    void SetOnMagic(int animType);
    bool IsCanReleaseMagic() const;

    bool FacesPositiveX() const;                           // the way a front blow strikes
    static int DamageLow(int strength, bool mighty);       // the blow's damage range, both ends in
    static int DamageHigh(int strength, bool mighty);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakeParts();
    engine::SpriteAnimation* MakePart(const std::string& path, engine::Vec3 local);
    void LocationCheck();
    bool ScanSide(bool positive);
    void StartFrontBlow();
    void StartBackBlow();
    void BlowStep();
    void Fall();
    void IdleStep();
    void LeftGeneralDecide();
    void LeftGeneralMagicCheck();
    void RunStep();
    void MagicStep();
    void EscapeStep();
    void FallStep();
    void StartBurning();
    void Turn();
    bool IsFleeing() const { return state == State::Escape; }
    GeneralController* Enemy() const;
    engine::SpriteAnimation* Lead() const;                 // the part that tells what is playing
    bool LeadPlays(const char* clip) const;
    void PlayFigure(const char* clip);                     // head, body and horse, unless they play it already
    void ShowFrame(engine::SpriteAnimation* part, const char* clip, int frame);
    void SetFigureAlpha(float alpha);                      // head, body and horse
    void SetRiderAlpha(float alpha);                       // head and body
    bool turnedRound = false;                              // fleeing turned him round
    void PlaySound(const char* sound);
};
