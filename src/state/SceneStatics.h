#pragma once
// SceneStatics.h: the values that cross scenes, in one home below every library that shares them.
//
// Each struct holds the statics of one class of the game, under that class's own names. The class
// derives from its struct, so its own code and its callers read the names through the class:
//     class StrategyController : public engine::Component, public StrategyStatics { ... };
//     if (StrategyController::isFirstEnter) ...
// A library below the class's own (saves below campaign, for instance) names the struct instead
// (StrategyStatics::isFirstEnter) and so needs nothing from the library above it.
// Controller's statics (scenario, king, year) live in state/Controller.h. ResetGameStatics() puts
// all of them, Controller's too, back to their values at process start; every test fixture calls
// it. The game itself resets only what its rules say (StrategyStatics::Reset,
// HistoryTimeStatics::Reset) and leaves the rest to be overwritten.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "state/ArmyInfo.h"

// The campaign map's (StrategyController): its state and what a save keeps of it.
struct StrategyStatics {
    enum class State { Normal = 0, Pause = 1, TimePass = 2, OnWar = 3, GameOver = 4, GameVictory = 5, ChangeScene = -1 };

    static inline State state = State::Normal;
    static inline bool isFirstEnter = true;            // the next campaign start is a new game's first
    static inline engine::Vec3 strategyCamPos{};       // the campaign camera, kept between visits

    static void Reset();   // state Normal, isFirstEnter true, camera at zero: the campaign menu's quit
};

// The campaign clock's (HistoryTimeController); not part of a save.
struct HistoryTimeStatics {
    static inline int month = 0;       // 0..11, shown as month + 1
    static inline int timeCount = 0;   // half-second ticks of the current month, 0..9

    static void Reset();   // both 0
};

// The war hand-off (SelectGeneralToWarController): the campaign writes the war, the selection
// scene keeps the line-up and score, the battlefield reports each duel. The player is the right side.
struct SelectGeneralToWarStatics {
    enum WarMode { FieldBattle = 0, CityDefence = 1, CityAssault = 2 };   // values of `mode`
    enum WarResult { LeftLost = 0, RightLost = 1, DuelDraw = 2 };         // values of `warResult`

    // The war, written when it is announced; a mode leaves what it does not use as it was.
    static inline int mode = FieldBattle;
    static inline int cityAttacked = 0;
    static inline std::shared_ptr<ArmyInfo> mine;      // the player's army
    static inline std::shared_ptr<ArmyInfo> enemy;     // the computer's army
    static inline bool isWarBegin = true;              // the next selection start begins a new war

    // Line-up and score, built at each war's start.
    static inline std::vector<int> leftGenerals;       // element 0 the commander or prefect
    static inline std::vector<int> rightGenerals;
    static inline std::vector<bool> leftFailFlag;      // parallel to the lists: lost a duel in this war
    static inline std::vector<bool> rightFailFlag;
    static inline std::vector<int> gPos;               // parallel to rightGenerals: 1 front row, 0 back
    static inline int leftSelectIdx = 0;
    static inline int rightSelectIdx = 0;
    static inline int leftKing = 0;
    static inline int rightKing = 0;
    static inline int leftDefense = 0;                 // the city's defense on a city's side, else 0
    static inline int rightDefense = 0;
    static inline int mineCommander = 0;               // who speaks for the player in the result dialogues

    static inline int warResult = LeftLost;            // after each duel, and once more at the war's end
};

// The duel record (WarSceneController), written by the selection scene before each duel.
struct WarSceneStatics {
    static inline int leftGeneralIdx = 0;
    static inline int rightGeneralIdx = 0;
    static inline int leftDefense = 0;
    static inline int rightDefense = 0;
    static inline int rightGeneralPosition = 0;        // the player's row: 1 front, 0 back
    static inline bool isEscape = false;               // the last duel's loser fled instead of falling
};

// The load screen's (ContinueGame): whether it serves the scenario editor.
struct ContinueGameStatics {
    static inline bool isCheatMaker = false;
};

// A new game's and the campaign menu's quit: the year 190, the calendar at its first month, the
// campaign state Normal, isFirstEnter true, the camera at zero. The scenario and king stay.
void ResetCampaignStatics();

// Every static above and Controller's back to its value at process start. For tests.
void ResetGameStatics();
