#pragma once
// WarSceneController.h: the main loop of one duel on the side-view battlefield ("WarScene"), and
// the field's services: the location grid, the pairing of soldiers, the hit checks, the camera,
// the soldier lists and the army orders that generals, soldiers, projectiles and tactics call.
//
// The player is always the Right side (green), the computer the Left (red). One field frame holds
// the generals, "MagicRoot", "RangedWeapons" and the soldier roots, all at its origin, so a
// figure's local position is its field position: x across (-1100..1100), y in depth
// (-200..200), z the height (negative above the ground).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "state/SceneStatics.h"

class GeneralController;
class SolidersController;
class SolidersHorse;
class WSDialogue;
class WSInfoPanel;

class WarSceneController : public engine::Component, public WarSceneStatics {
public:
    enum class State : std::int32_t { Beginning = 0, Running = 1, Magic = 2, Menu = 3, Assault = 4, Dead = 5, End = 6 };
    enum class WhichSide : std::int32_t { None = 0, Left = 1, Right = 2 };
    enum class Direction : std::int32_t { Left = 0, Right = 1 };   // towards negative or positive x

    // Names of the scene's objects and of this class's delayed step.
    static constexpr const char* kTag = "GameController";
    static constexpr const char* kMagicRoot = "MagicRoot";
    static constexpr const char* kMap = "Map";
    static constexpr const char* kOnSetMagic = "OnSetMagic";
    static constexpr const char* kNextScene = "SelectGeneralToWar";

    // Process-wide; the battle's other classes read them. Set when the scene is made.
    static inline State state = State::Beginning;
    static inline bool isGamePause = false;             // generals, soldiers, horses and projectiles stand still
    static inline engine::Vec3 cameraPosCur{};          // where every camera of the field stands
    static constexpr float cameraPosMaxX = 1000;        // the camera's x within +-1000
    static constexpr float cameraPosMaxY = 180;         // and its y within +-180
    static constexpr float manPosMaxX = 1100;           // half the field's width
    static constexpr float manPosMaxY = 200;            // half its depth
    static constexpr float locationStepX = 12;          // a grid column
    static constexpr float locationStepY = 8;           // a grid row
    // Kept for the figures' makers; the side view stands figures upright, so nothing applies it.
    static constexpr engine::Vec3 manEulerAngles{290, 0, 0};
    static constexpr engine::Vec3 manScaleLeft{-0.5f, 0.5f, 1};   // a Left figure, mirrored
    static constexpr engine::Vec3 manScaleRight{0.5f, 0.5f, 1};

    // The grid: int[184, 51], indexed [column, row].
    static constexpr int kColumns = int(2 * manPosMaxX / locationStepX) + 1;
    static constexpr int kRows = int(2 * manPosMaxY / locationStepY) + 1;
    static constexpr int kLeftGeneralMark = -1000;
    static constexpr int kRightGeneralMark = 1000;

    // ---- scene content, set by the scene's builder ----
    engine::Ref<engine::GameObject> groundCam, manCam;   // stand at cameraPosCur
    engine::Ref<engine::GameObject> interfaceCam;        // the display's camera; follows them, so placed sounds roll off from the view
    engine::Ref<engine::GameObject> commandsMenu;        // the order menu, inactive while closed
    engine::Ref<WSDialogue> dialog;
    engine::Ref<WSInfoPanel> infoPanel;
    engine::Ref<GeneralController> leftGeneral, rightGeneral;

    // ---- the battle ----
    std::vector<engine::Ref<SolidersController>> leftSoliders, rightSoliders;
    std::vector<engine::Ref<SolidersController>> leftFrontSoliders, leftBackSoliders;
    std::vector<engine::Ref<SolidersController>> rightFrontSoliders, rightBackSoliders;
    std::vector<engine::Ref<SolidersHorse>> soliderHorse;
    bool isLeftSwordFull = false, isRightSwordFull = false;
    int step = 0;                                        // sub-step of the opening and the announcement
    bool isCameraMoving = false;
    double cameraTimeTick = 0;                           // real time when the glide began
    engine::Vec3 cameraPosDest;
    engine::Vec3 mouseDownPos;                           // screen pixels, at the press, then the last drag step
    bool isMouseMove = false;                            // the press has become a drag
    bool isMouseDown = false;                            // the battlefield took the press
    WhichSide loser = WhichSide::None;
    std::vector<int> locationFlag;                       // the grid, kColumns * kRows, see GetLocationFlag
    engine::Vec3 scale;                                  // pointer pixels to design units

    // ---- the loop ----
    void OnPauseGame();
    void OnResumeGame();
    void SetGameMenu();                                  // opens the order menu unless it is open
    void SetArmyAssault(WhichSide side);                 // a side's all-out assault and its announcement
    void OnGeneralDead(WhichSide side);                  // the fallen general's side
    void OnWarResult(WhichSide s, bool isEscape);        // s lost; isEscape: he fled off the field
    void OnTimeUp();
    void WaitforMagicMoveToGeneral();                    // OnSetMagic after 0.5 s of game time
    void OnSetMagic();

    // ---- the grid ----
    static int GetLocationPositionX(float x) { return int((x + manPosMaxX) / locationStepX); }
    static int GetLocationPositionY(float y) { return int((y + manPosMaxY) / locationStepY); }
    int  GetLocationFlag(int x, int y) const;            // 0 outside the grid
    WhichSide GetLocationSide(int x, int y) const;
    bool GetLocationIsEnemy(WhichSide s, int x, int y) const;
    // The rebuild and the pairing of the late phase; public for tests and benchmarks.
    void RebuildLocations();
    void PairTargets();
    // The pairing as a search of the cells around each soldier, cell by cell: the rule the fast
    // pairing keeps. For tests and benchmarks.
    void PairTargetsBySearch();

    // ---- hit checks; each returns whether the span held an enemy ----
    bool OnGenenralHitChecking(WhichSide side, int damage, Direction dir, int range, int xPos, int yPos);
    bool OnSoliderHitChecking(WhichSide side, int type, Direction dir, int range, int xPos, int yPos);
    bool OnMagicHitChecking(WhichSide side, int gDamage, engine::Rect region, bool isFire);   // always true
    // Hits the side opposed to `side` in columns xS..xE of row yPos. gType: 0 a general's blow,
    // 1 a soldier's, -1 a tactic; type: the soldier hit's attacker code (1000 a general, 0..10
    // a soldier's arms, -1 a tactic). Returns false.
    bool CheckDamage(WhichSide side, int gDamage, int gType, int type, Direction dir, int xS, int xE, int yPos, bool isFire);

    // ---- camera ----
    void SetCameraPosition(engine::Vec3 pos);            // at once, clamped
    void SetCameraMoveTo(engine::Vec3 pos);              // a 0.5 s glide on real time, clamped

    // ---- soldiers and horses ----
    void AddSolider(WhichSide side, SolidersController* s);
    void AddFrontSolider(WhichSide side, SolidersController* s);
    void AddBackSolider(WhichSide side, SolidersController* s);
    void RemoveSolider(int idx);                         // a soldier died; an index no list holds changes nothing
    SolidersController* GetRandomSolider(WhichSide side);   // null when the side has none
    engine::Vec3 GetArmyCentrePoint(WhichSide side);
    void SetSoldierMagicLock(WhichSide side);
    void AddSoliderHorse(SolidersHorse* h);
    void RemoveSoliderHorse(SolidersHorse* h);
    // No soldier of idx's side holds idx, and it is no general's mark (nor 0): a reinforcement
    // draws its index until this holds, so no two soldiers of a side share one.
    bool IsSoliderIndexFree(int idx) const;

    // ---- army orders (the player's menu; the computer flees and assaults through them too) ----
    void SetFrontArmyRun(WhichSide side);
    void SetFrontArmyBack(WhichSide side);
    void SetArmyDisperse();
    void SetArmyFallIn();
    void SetArmyIdle();
    void SetGeneralAssault(WhichSide side);
    void SetArmyEscape(WhichSide side);

    // ---- sword gauges ----
    void SetIsSwordFull(WhichSide side, bool flag);      // false also empties that gauge
    bool IsSwordFull(WhichSide side) const;

    GeneralController* GetGeneral(WhichSide side) const;    // Left's, or Right's for any other side
    static WhichSide Opposite(WhichSide side) { return side == WhichSide::Right ? WhichSide::Left : WhichSide::Right; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateCamera();
    void PutCameras();
    void OnBeginningMode();
    void OnRunningMode();
    void OnAssaultMode();
    void OnEndMode();
    void ShowBubble(const std::string& text, WhichSide side);
    void HideBubble();
    std::string Taunt(int generalIdx) const;
    void LeaveBattlefield();

    std::vector<engine::Ref<SolidersController>>& Soliders(WhichSide side) {
        return side == WhichSide::Left ? leftSoliders : rightSoliders;
    }
    const std::vector<engine::Ref<SolidersController>>& Soliders(WhichSide side) const {
        return side == WhichSide::Left ? leftSoliders : rightSoliders;
    }
    std::vector<engine::Ref<SolidersController>>& FrontSoliders(WhichSide side) {
        return side == WhichSide::Left ? leftFrontSoliders : rightFrontSoliders;
    }
    std::vector<engine::Ref<SolidersController>>& BackSoliders(WhichSide side) {
        return side == WhichSide::Left ? leftBackSoliders : rightBackSoliders;
    }

    // The pairing's shared steps and its two ways of finding a partner (WarSceneGrid.cpp).
    struct Cell { int x, y; };
    void PairSide(WhichSide side, bool bySearch);
    bool PairBySearch(SolidersController& s, WhichSide side);
    bool PairByCandidates(SolidersController& s, WhichSide side);
    void WriteMark(int x, int y, int value);
    std::vector<Cell> writtenCells;                      // every cell the last rebuild wrote
    struct Untargeted { int index; int order; SolidersController* soldier; };
    std::vector<Untargeted> untargeted;                  // the enemy list's soldiers without a target, by index
};
