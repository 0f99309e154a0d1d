#pragma once
// SolidersController.h: one foot soldier or cavalryman on the battlefield: what the battlefield
// asks of him (orders, targets, hits, pause) and where he stands on the grid. He is made by the
// formations or a reinforcing tactic, which set his side, arms, index, kind and marker.
#include <cstdint>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"

class RangedWeaponCreator;

class SolidersController : public engine::Component {
public:
    enum class State : std::int32_t { Idle = 0, Running = 1, RandomRun = 2, MovingBack = 3, Escape = 4, Dead = 5 };
    using WhichSide = WarSceneController::WhichSide;
    using Direction = WarSceneController::Direction;

    static constexpr const char* kFireTemplate = "Soliders/Other/SoliderFire";

    engine::Ref<WarSceneController> warCtrl;             // found when he starts
    engine::Ref<RangedWeaponCreator> rwCrt;              // on "RangedWeapons", found when he starts
    engine::Ref<engine::GameObject> mapPoint;            // his marker on the mini-map
    State state = State::Idle;
    WhichSide side = WhichSide::Left;
    int  soliderType = 0;                                // arms 0..10; 3, 4 and 5 shoot
    bool isKnight = false;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::SpriteAnimation> anim;           // clips "Idle", "Run", "Attack", "Parry", "Dead"
    bool isMagicLock = false;                            // frozen by a tactic
    bool isFighting = false;
    bool isParrying = false;
    bool hadCheckAttack = false;
    bool isOnRandomRun = false;                          // mill about randomRunPos until the next order
    engine::Vec3 randomRunPos;
    bool isOnFire = false;
    engine::Ref<engine::SpriteAnimation> fireAnim;       // the newest fire effect
    int   dieBodyStep = 0;
    float timeCoolDownTick = 0;                          // pause after a blow; also what is left of a freeze
    float timeCoolDown = 0.5f;                           // 1.0 for the shooting arms
    float timeTick = 0;                                  // the parry pose and the fall's steps
    float timeRangeWeapon = 0;
    int   index = 0;                                     // his grid mark: negative Left, positive Right
    bool  isEnemyGeneral = false;
    engine::Ref<engine::GameObject> targetEnemy;         // an enemy soldier or general, or none
    int   locationX = 0, locationY = 0;                  // his grid cell
    engine::Vec3 targetPosition;                         // where a RandomRun leads
    float manPosMaxX = WarSceneController::manPosMaxX, manPosMaxY = WarSceneController::manPosMaxY;
    float locationStepX = WarSceneController::locationStepX, locationStepY = WarSceneController::locationStepY;
    static constexpr float mapPointMaxX = 55, mapPointMaxY = 12;
    static constexpr float runSpeed = 80;
    static constexpr float hitDistance = 48;
    int   hitDistance1 = 4;
    static constexpr engine::Vec3 deadBodyOffset{0, 50, 0};
    static constexpr float checkTargetDistance1 = 1000;
    static constexpr float randomRunRange = 100;
    int   life = 2;                                      // a knight outlives his first lethal hit but a tactic's

    void SetSide(WhichSide s) { side = s; }
    void SetType(int t) { soliderType = t; }
    void SetIndex(int i) { index = i; }
    void SetIsKnight(bool b) { isKnight = b; }
    void SetMapPoint(engine::GameObject* p) { mapPoint = p; }
    State GetState() const { return state; }
    int  GetIndex() const { return index; }
    int  GetLocationX() const { return locationX; }
    int  GetLocationY() const { return locationY; }
    bool GetIsKnight() const { return isKnight; }
    engine::GameObject* GetTargetEnemy() const { return targetEnemy.Get(); }

    void SetTargetEnemy(engine::GameObject* t, bool isGeneral);
    void SetIdle();
    void SetRun();                                       // charges; a pause after a blow ends at once
    void SetRandomRun(engine::Vec3 pos, bool b);         // to a random point within 100 x 50 of pos
    void SetMovingBack();                                // turns to his own edge and falls back
    void SetEscape();
    void SetOnMagicLock();                               // frozen for 5 s of game time
    bool OnDamage(int t, Direction dir, bool isFire);    // isFire sets him burning first
    bool OnDamage(int t, Direction dir);                 // true when the hit kills him
    void SetOnFire();
    void SetPause();
    void SetResume();

    // His cell from his local position, and his marker's place on the mini-map.
    void Locate();
    bool FacesPositiveX() const;                         // a negative x scale faces +x
    void Turn();

    // Survival chance in percent of a defender of arms `defender` hit by attacker code t.
    static int SurvivalChance(int t, int defender);

    // The charge's melee look along his row, 4 columns each way: whether an enemy is there
    // (he turns to the last one found and strikes).
    bool CheckCanFight();
    // The shooting arms' look along the row ahead; 9 looks in 100 that find an enemy shoot.
    void RangeSolidersFightCheck(float dt);

    static constexpr int kAttackFrame = 2;              // of "Attack": the strike or the throw
    static constexpr float kParrySeconds = 0.2f;
    static bool IsRangedArms(int t) { return t >= 3 && t <= 5; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayUnlessPlaying(const char* clip);
    void SetFight();
    void AttackStep();
    void Charge(float dt);
    void FallStep(float dt);
    void MoveTowards(engine::Vec3 to, float maxStep, bool& arrived);
    void FaceWay(bool positive);                        // turns him unless he already faces that way
    void SetAlpha(float a);
};
