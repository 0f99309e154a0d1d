/*
 * Each tactic builds its pieces in Start, shows them step by step through named Invoke calls and
 * routines, and ends by telling MagicController. Small components on the pieces give them their
 * own motion, after which they destroy themselves; the damage is done by the tactic. Control comes
 * back from the falling balls alone: each landing calls Magic2617, and the tenth schedules its
 * end. The fire dragon and the rings of flame end on timers instead.
 */
#pragma once
// MagicFire.h: the fire tactics: a yellow dragon rising from the caster while ten fire balls go up
// and then fall on the enemy, a fire dragon of one to three rows sweeping through the enemy army,
// and rings of flame bursting outwards from the caster.
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"
#include "engine/Sprites.h"

// Its end hangs on the count of landings and not on a fixed time, so the number of falling balls
// and kBalls must agree.
class Magic2617 : public engine::Component {
public:
    static constexpr int kBalls = 10;
    static constexpr int kDamageRow = 14;                // every landing hurts as this row
    bool hitGeneral = false;
    engine::Vec3 enemyCenterPos;
    // Landings so far in this cast.
    int downIndex = 0;
    engine::Ref<engine::GameObject> yellowDragon, particalGO;
    // Filled side by side in Start, one entry in each list per ball.
    std::vector<engine::Ref<engine::GameObject>> listFireUp, listFireDown, listFireExplode;
    static constexpr const char* yellowDragonName = "Magic/YellowDragon/YellowDragon";
    static constexpr const char* fireUpName = "Magic/YellowDragon/FireUp";
    static constexpr const char* fireDownName = "Magic/YellowDragon/FireDown";
    static constexpr const char* fireExplodeName = "Magic/YellowDragon/FireExplode";
    static constexpr const char* particalName1 = "Magic/YellowDragon/YellowDragonParticle1";
    static constexpr const char* explodeName = "Magic/Misc/Explode";

    void OnFireDownOver(engine::Vec3 pos);

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForYellowDragonFly();
    void WaitForShowFireDown();
    void WaitForMagicOver();
    engine::Routine ShowFireUp();
    engine::Routine ShowFireDown();
    tactics::EffectSetup fx;
};

class MagicYellowDragon : public engine::Component {
public:
    // 0 fades in, 1 holds, 2 climbs until the dragon destroys itself.
    int state = 0;
    float timeTick = 0;
    float speed = 500;

protected:
    void Start() override;
    void Update() override;
};

class MagicFireUp : public engine::Component {
public:
    float speed = 500;

protected:
    void Update() override;
};

// Drops straight down, since x and y stay as SetInfo left them. It reports to mCtrl before
// destroying itself.
class MagicFireDown : public engine::Component {
public:
    engine::Ref<Magic2617> mCtrl;
    float speed = 500;
    void SetInfo(engine::Vec3 downPos, Magic2617* owner);

protected:
    void Update() override;
};

class MagicFireDragon : public engine::Component {
public:
    int level = 1;                                       // rows of the dragon
    engine::Vec3 centerPoint;
    // Row after row, kPieces entries each, from head to tail; ShowDragon depends on this order.
    std::vector<engine::Ref<engine::GameObject>> listBody;
    // The sign of the speed is the direction: a dragon from the left drifts towards greater x.
    // ySpace is half the distance between rows.
    static constexpr float speedLeft = 100, speedRight = -100, ySpace = 30;
    static constexpr int kPieces = 10;                   // head, eight segments, tail
    static constexpr const char* bodyName1 = "Magic/FireDragon/FireDragon1";
    static constexpr const char* bodyName2 = "Magic/FireDragon/FireDragon2";
    static constexpr const char* bodyName3 = "Magic/FireDragon/FireDragon3";

protected:
    void Awake() override;
    void Start() override;

private:
    void GenerateBody();
    void WaitForCameraMoveToGeneral();
    void WaitForShowDragon();
    void WaitForMagicOver();
    engine::Routine ShowDragon();
    tactics::EffectSetup fx;
};

class MagicFireDragonBody : public engine::Component {
public:
    // disappearTime is when the fade begins; the piece lasts another 0.5 s after it.
    float speed = 0, disappearTime = 0, timeTick = 0;
    void SetInfo(float s, float d) { speed = s; disappearTime = d; }

protected:
    void Update() override;
};

// Start makes eight flames for each ring, all of them at the caster's general.
class MagicBaMianHuo : public engine::Component {
public:
    int level = 1;                                       // rings, and the radius in hundreds
    engine::Vec3 posGeneral;
    std::vector<engine::Ref<engine::GameObject>> listFire;
    static constexpr float radius = 100;
    static constexpr const char* fireName = "Magic/BaMianHuo/BaMianHuo";

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForMagicOver();
    engine::Routine ShowFire();
    tactics::EffectSetup fx;
};

// Carries one flame from the centre to its place on the ring in 0.5 s. SetInfo gives it both ends
// before it is shown.
class MagicBaMianHuoAct : public engine::Component {
public:
    engine::Vec3 fromPosition, toPosition;
    float timeTick = 0;
    void SetInfo(engine::Vec3 from, engine::Vec3 to) { fromPosition = from; toPosition = to; }

protected:
    void Update() override;
};
