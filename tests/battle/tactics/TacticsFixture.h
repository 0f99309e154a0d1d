#pragma once
// TacticsFixture.h: a running duel on the real "WarScene", headless at dt 1/64 s: two generals
// on known places, small armies on known cells, and a tactic table of the test's own (rows
// copied from the shipped one, changed where a test says so). Stand-in effects log their start,
// their cues and their report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/WarSceneController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Random.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "support/EngineFixture.h"

namespace tactictest {

constexpr int kLeftIdx = 3, kRightIdx = 10;
using Side = WarSceneController::WhichSide;
using BattleState = WarSceneController::State;

// What the stand-in effects saw, in order: "start NAME", "cue NAME", "report NAME".
struct StandInLog {
    std::vector<std::string> lines;
    int Count(const std::string& line) const;
    double At(const std::string& line) const;            // game time of its first entry, -1 when absent
    std::vector<double> times;
};
StandInLog& Log();

// A stand-in effect: logs its start and each cue; reports `reportAfter` s after its start
// (never when negative), or at its first cue when `reportOnCue`.
class StandInEffect : public engine::Component {
public:
    std::string name;
    float reportAfter = -1;
    bool reportOnCue = false;
    bool reported = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void Report();
};
// Registers "Magic/" + name as a stand-in.
void RegisterStandIn(const std::string& name, float reportAfter, bool reportOnCue = false);

// A timeline's end on the 1/64 s step: each pause and delayed call ends in the first frame at or
// past its time, so `waits` of them may add up to a frame each.
inline void ExpectEndsAt(double actual, double expected, int waits) {
    EXPECT_GE(actual, expected - 1.0 / 64);
    EXPECT_LE(actual, expected + double(waits + 1) / 64);
}

class TacticsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    GeneralInfo& LeftInfo() { return *Informations::Instance().GetGeneralInfo(kLeftIdx); }
    GeneralInfo& RightInfo() { return *Informations::Instance().GetGeneralInfo(kRightIdx); }
    GeneralInfo& Info(Side s) { return s == Side::Left ? LeftInfo() : RightInfo(); }

    // Loads the scene and hands it over running: no opening, the computer never decides.
    void Open();
    WarSceneController& War() { return *war; }
    GeneralController& Left() { return *war->leftGeneral; }
    GeneralController& Right() { return *war->rightGeneral; }
    GeneralController& General(Side s) { return s == Side::Left ? Left() : Right(); }
    MagicController& Magic() { return MagicController::Instance(); }
    MagicDataInfo& Row(int no);                          // the test's table: a row to change
    void SetRow(int no, const std::string& script, int type, float time, int attack = 20, int mp = 10);

    void PlaceGenerals(float leftX, float rightX);
    // Soldiers at local places; they find their cells in the next frame.
    std::vector<engine::Ref<SolidersController>> AddSoldiers(Side side, const std::vector<engine::Vec3>& places);

    void Cast(int no, Side side);                        // the dispatcher's SetMagic, for the general's full gauge
    void Seconds(double s) { Step(int(s * 64 + 0.5)); }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    int EffectObjects() const;                           // objects under "MagicRoot"
    engine::GameObject* Effect() { return Magic().magicGO.Get(); }
    template <class T>
    std::vector<T*> Pieces() {                           // the running effect's pieces carrying T
        engine::GameObject* e = Effect();
        return e ? e->GetComponentsInChildren<T>(true) : std::vector<T*>{};
    }
    double StartEffect(int no, Side side);               // casts; runs into the effect's first frame, its start time
    double RunToEnd(double t0, double maxSeconds = 9);   // until the tactic is over: seconds since t0, or -1
    void SoldierLooks();                                 // men's, horses' and marks' stand-in templates where none exist
    int Health(Side s) { return Info(s).healthCur; }
    // A fallen man may be gone once his body has faded.
    static bool Fell(const engine::Ref<SolidersController>& s) { return !s || s->GetState() == SolidersController::State::Dead; }
    static bool Stands(const engine::Ref<SolidersController>& s) { return s && s->GetState() != SolidersController::State::Dead; }

    engine::Ref<WarSceneController> war;
    int nextIndex = 1;
};

}  // namespace tactictest
