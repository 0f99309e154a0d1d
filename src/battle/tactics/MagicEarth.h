/*
 * Each tactic prepares its pieces in Start and then plays them through a chain of timed steps, in
 * which Invoke calls a step by name and routines switch pieces on one after another. Start fills
 * fx first, because the later steps take the sides, generals and scene controller from it. Falling
 * stones report back to MagicJuShi, which does their damage; the other tactics check hits from
 * their own steps. Each chain ends by telling MagicController that the tactic is over.
 */
#pragma once
// MagicEarth.h: the earth tactics: catapults drawn up behind the caster's army throw burning
// stones on chosen enemies, stone spikes burst from the ground at and round the enemy general,
// whirlwinds strike one target after another, and mines erupt in a square round the caster.
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"
#include "engine/Sprites.h"

// The catapults play first, then the camera crosses to the enemy, then the stones fall. Targets
// are already settled in Start, one stone for each catapult.
class MagicJuShi : public engine::Component {
public:
    static constexpr int kDamageRow = 38;                // every landing hurts as this row
    int level = 1;                                       // 1..3
    bool hitGeneral = false;
    engine::Vec3 enemyCenterPoint;
    std::vector<engine::Ref<engine::GameObject>> listJuShi, listJuShiDown;
    static constexpr engine::Vec3 cameraPosLeft{-940, tactics::kArmyViewY, 0}, cameraPosRight{940, tactics::kArmyViewY, 0};
    // Start of a stone's fall relative to its landing point. Height is negative z, with the ground
    // at 0.
    static constexpr engine::Vec3 juShiDownOffLeft{-50, 0, -150}, juShiDownOffRight{50, 0, -150};
    static constexpr engine::Vec3 juShiBasePosLeft{-1080, 130, 0}, juShiBasePosRight{1080, 130, 0};
    static constexpr float juShiYStep = -50, juShiXStepLeft = -80, juShiXStepRight = 80;
    // Indexed by level - 1, so level has to be clamped first.
    static constexpr int levelNum[3] = {3, 6, 12};
    static constexpr const char* juShiName = "Magic/JuShi/JuShi";
    static constexpr const char* juShiDownName = "Magic/JuShi/JuShiDown";
    static constexpr const char* juShiParticalName = "Magic/JuShi/JuShiParticle";
    static constexpr const char* explodeName = "Magic/Misc/Explode";

    void OnJuShiDown(engine::Vec3 pos);

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForMoveToJuShi();
    void WaitForShowJuShiDown();
    void WaitForMagicOver();
    engine::Routine ShowJuShiAnim();
    engine::Routine ShowJuShiDown();
    tactics::EffectSetup fx;
};

// Moves one stone along a straight line and reports its landing once, just before it destroys
// itself. SetInfo must come before the stone is switched on.
class MagicJuShiDown : public engine::Component {
public:
    engine::Ref<MagicJuShi> magicCtrl;
    engine::Vec3 fromPosition, toPosition;
    float timeTick = 0;
    void SetInfo(engine::Vec3 from, engine::Vec3 to, MagicJuShi* owner);

protected:
    void Update() override;
};

class MagicTuShi : public engine::Component {
public:
    int level = 1;                                       // 1..3
    engine::Ref<GeneralController> gCtrl;
    // Entry 0 is the stone on the general. A Ref here can turn empty during the tactic, as stones
    // remove themselves.
    std::vector<engine::Ref<engine::GameObject>> listStones;
    static constexpr int levelNum[3] = {1, 3, 6};
    static constexpr const char* stoneName = "Magic/TuShi/TuShi";
    static constexpr const char* explodeName = "Magic/Misc/Explode";

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForMagicOver();
    engine::Routine ShowStones();
    tactics::EffectSetup fx;
};

// Lets a ground stone finish its animation, then fades and destroys it without help from
// MagicTuShi.
class MagicTuShiAct : public engine::Component {
public:
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::SpriteAnimation> anim;
    float timeTick = 0;

protected:
    void Start() override;
    void Update() override;
};

class MagicTornado : public engine::Component {
public:
    int level = 1;                                       // whirlwinds
    // Once set it stays set, so later whirlwinds of the cast skip the roll for the general.
    bool isHitGeneral = false;
    engine::Vec3 enemyCenterPos;
    std::vector<engine::Ref<engine::GameObject>> listTornado;
    static constexpr const char* tornadoName = "Magic/Tornado/Tornado";

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    void WaitForMagicOver();
    engine::Routine ShowTornado();
    tactics::EffectSetup fx;
};

class MagicMine : public engine::Component {
public:
    int level = 1;                                       // the square's side in 200s, ten mines a level
    std::vector<engine::Ref<engine::GameObject>> listMine;
    // Worked out by GenerateMine and kept for the hit check in the next step.
    engine::Rect region;
    static constexpr engine::Vec2 rangeBase{200, 200};
    static constexpr const char* mineName = "Magic/Mine/Mine";

protected:
    void Awake() override;
    void Start() override;

private:
    void GenerateMine();
    void WaitForCameraMoveToGeneral();
    void WaitForMagicOver();
    engine::Routine ShowMine();
    tactics::EffectSetup fx;
};
