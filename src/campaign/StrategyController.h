#pragma once
// StrategyController.h: the campaign map's loop and the game's main loop. It pans the map, turns
// taps into target lists or the menu, pauses and resumes the map around every panel, closes the
// year, announces the wars of the player and tells defeat and victory when the scene starts.
//
// Its statics (state, isFirstEnter, strategyCamPos) cross scenes: see state/SceneStatics.h. The
// camera moves in x and y only and keeps its own z, in front of every flag and army, so the
// pointer's rays reach them. One StrategyController lives in the "Strategy" scene, tagged kTag.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "state/ArmyInfo.h"
#include "state/SceneStatics.h"

class ChoiceTargetController;
class DialogueController;
class FlagsController;
class MenuDisplayAnim;
class MyPathfinding;

class StrategyController : public engine::Component, public StrategyStatics {
public:
    static constexpr const char* kTag = "StrategyController";
    static constexpr const char* kArmiesRoot = "ArmiesRoot";
    static constexpr const char* kMusic = "Music03";
    static constexpr const char* kClickSound = "00038";

    static constexpr float kCameraLimitX = 320;   // the camera's x and y around the map's centre
    static constexpr float kCameraLimitY = 240;
    static constexpr float kTapSlop = 5;          // design units a press may wander and stay a tap
    static constexpr float kMenuReachX = 229;     // how far from the camera the menu may open
    static constexpr float kMenuReachY = 133;
    static constexpr float kWarGlideSpeed = 500;  // units per game second toward the war

    // Set by the scene.
    engine::Ref<engine::GameObject> mainMenuCtrl;          // the campaign menu, inactive until shown
    engine::Ref<FlagsController> flagsCtrl;
    engine::Ref<MenuDisplayAnim> hTimeCtrl;                // the date display's slide
    engine::Ref<DialogueController> dialog;
    engine::Ref<ChoiceTargetController> choiceTarget;
    std::string armyPrefab;                                // template of an army's object
    std::string victoryDialog;                             // template carrying VictoryDialogController
    // Found when the scene starts.
    engine::Ref<engine::GameObject> root;                  // "ArmiesRoot", parent of the army objects
    engine::Ref<MyPathfinding> pathfinding;                // tagged "Pathfinding"

    bool isMouseMove = false;                              // the press has become a drag
    engine::Vec3 mouseDownPos;                             // screen pixels: the press, or the drag's last step

    // Design units per screen pixel (640 / width, 480 / height, 0), read where it is used, for the
    // window may be resized.
    static engine::Vec3 Scale();

    // The pause protocol: every panel opens on a paused map and resumes it when it closes.
    void SetGamePause();      // state Pause; the date slides out, flags and armies stop at once
    void ReturnMainMode();    // state Normal; the date slides in, flags and armies go on; the back request is dropped
    void SetArmyPause();
    void SetArmyResume();
    void ShowMainMenu();      // the campaign menu at the pointer, kept within reach of the camera

    // The calendar's year end; acts only in Normal.
    void OnTimeOver();
    // A war of the player is announced; each acts only in Normal. The armies are records of
    // Informations::armys; the city an index.
    void SetWarDialogue(const std::shared_ptr<ArmyInfo>& mine, const std::shared_ptr<ArmyInfo>& enemy);   // FieldBattle
    void SetWarDialogue(int cityAttacked, const std::shared_ptr<ArmyInfo>& enemy);                        // CityDefence
    void SetWarDialogue(const std::shared_ptr<ArmyInfo>& army, int cityAttacked);                         // CityAssault
    // Defeat (the player's king fallen) before victory (he holds every city); at scene start.
    void CheckGameState();

    // One tick's reservists, the monthly turn and one general's monthly recovery (the calendar's).
    void AddReservist();
    void MonthAct();
    void GeneralResume(int generalIdx);

    // The armies' part of the loop: the army object of a record, the split of overfull cities at
    // scene start, a computer city's and an army's monthly move.
    void SetArmy(const std::shared_ptr<ArmyInfo>& armyInfo);
    void CheckCorrection();
    void CityAct(int cityIdx);
    void ArmyAct(int armyIdx);
    // Up to num generals from the source city toward the target, in armies of at most maxNum.
    void SetArmyMove(int sourceCity, int targetCity, int num, int maxNum);
    // One army of up to num generals; none when no general qualifies.
    void SetArmyMove(int sourceCity, int targetCity, int num);
    // The king's monarch when he is in the list, else the strongest (-1 when none is above 0).
    static int FindCommander(const std::vector<int>& generals, int kingIdx);

    static constexpr int kArmyGenerals = 5;     // the computer's armies and the split of a full city
    static constexpr int kCityGenerals = 10;    // a city keeps no more after the split
    static constexpr int kGarrisonReach = 30;   // a camp this near its king's city goes in

    // The year end's rules, on the world model.
    static int YearIncome(int population);   // single precision: trunc(population / 133.34f + 2250)
    static void PayYearEnd();                // income, every general active, the computer's experience

protected:
    void Start() override;
    void Update() override;

private:
    void FirstEnter();
    void OnNormalMode();
    void OnTap();
    void OnTimeOverMode();
    void OnWarHappenMode();
    void GameOverHandler();
    void GameVictoryHandler();
    void InitArmys();
    void AnnounceWar(engine::Vec3 target, const std::string& text);
    bool PressAfterDialogue() const;
    int MonarchIdx() const;   // the player's monarch, -1 without a player
    engine::Vec3 ArmyPosition(const std::shared_ptr<ArmyInfo>& army) const;
    void MoveCamera(engine::Vec3 to) const;   // x and y, clamped; z kept
    engine::GameObject* CameraObject() const;
};
