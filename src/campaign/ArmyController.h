#pragma once
// ArmyController.h: an army's object on the campaign map, bound to its record. It walks the
// route, faces and animates the troop, carries its king's flag, notices cities and other kings'
// armies, takes generals into a city and settles the wars between computer kings on the spot.
// When the object goes (removal or scene change) it writes its place and state into the record.
//
// The picture and the flag are mirrored with their sprites' flip, never a negative scale: the
// flag's offset and collider are mirrored here, by hand.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "state/ArmyInfo.h"

class FlagsController;
class GeneralInfo;
class MyPathfinding;
class StrategyController;

namespace engine {
class Sprite;
class SpriteAnimation;
}  // namespace engine

class ArmyController : public engine::Component {
public:
    enum ArmyState { Running = 0, Escape = 1, Victory = 2, Garrison = 3 };

    static constexpr std::array<const char*, 9> animNames = {
        "ArmyRun", "ArmyRunUp", "ArmyRunDown",
        "ArymEscape", "ArymEscapeUp", "ArymEscapeDown",
        "ArymVictory", "ArymVictoryUp", "ArymVictoryDown"};
    static constexpr const char* kGarrisonClip = "ArmyGarrison";
    // Offsets of the flag from the feet, facing left (x is negated unless mirrored): walking,
    // garrison and fleeing by facing; then the cheer's three frames for each facing.
    static constexpr std::array<engine::Vec3, 18> flagPos = {{
        {7, 24, 0}, {6, 24, 0}, {0, 24, 0},
        {7, 24, 0}, {8, 24, 0}, {3, 24, 0},
        {7, 24, 0}, {11, 24, 0}, {0, 24, 0},
        {5, 30, 0}, {2, 31, 0}, {5, 31, 0},
        {5, 32, 0}, {6, 31, 0}, {5, 31, 0},
        {2, 30, 0}, {0, 31, 0}, {2, 31, 0}}};

    static constexpr float kMeetDistance = 10;     // two armies nearer than this fight
    static constexpr int kArriveDistance = 5;      // a waypoint this near a city's node is at the city
    static constexpr float kWaypointDistance = 1;  // a waypoint nearer than this is reached
    static constexpr float kPoseSeconds = 3;       // fleeing and cheering last this long
    static constexpr int kCityGenerals = 10;       // a city takes no more
    static constexpr int kFlightGenerals = 5;      // an army fleeing a city holds no more

    ArmyState state = Running;
    int king = -1;                                 // the record's king when the flag was last set
    std::string animName;                          // the clip playing; empty once garrisoned
    engine::Ref<StrategyController> strCtrl;
    engine::Ref<engine::GameObject> flagCtrl;      // the flag: the first child, a clip and a box collider
    engine::Ref<MyPathfinding> pathfinding;
    engine::Ref<FlagsController> cityFlagsCtrl;
    std::vector<engine::Vec3> route;               // points still to walk
    std::shared_ptr<ArmyInfo> armyInfo;            // the bound record
    bool isHFlipped = false;                       // picture and flag face right
    float speed = 10;                              // units per second; doubled while fleeing
    float timeTick = 0;                            // seconds in Escape or Victory
    std::string armyPrefab;                        // the template of the armies that flee a city

    // Binds the object to the record: flag, route, state and facing. Before the object's start.
    void InitArmyInfo(const std::shared_ptr<ArmyInfo>& record);
    void SetRoute(const std::vector<engine::Vec3>& newRoute);
    void SetArmyRunning();
    void SetArmyEscape();
    void SetArmyVictory();
    void SetArmyGarrison();       // stands where it is on the camp picture
    void SetArmyKingFlag();       // the record king's banner; unchanged for a king without one
    ArmyState GetState() const { return state; }

    bool GetTouchedFlag();        // a ray from the main camera through the pointer meets the flag
    void Pause();                 // the per-frame work and the clips stand (a camp's picture is still anyway)
    void Resume();

    void IntoTheCity(int cityIdx);
    void FindArmyCommander();
    // The record's commander: the current one or the monarch, whichever comes first in the list,
    // else the strongest (strength above 0); -1 for an empty list.
    static void FindArmyCommander(ArmyInfo& army);

    // Instant wars between computer kings; a war of the player is announced instead.
    void AttackArmy(const std::shared_ptr<ArmyInfo>& other);
    void AttackCity(int cityIdx);
    // One comparison's outcome: the loser's troops, the capture roll, the winner's experience and cost.
    static void WarResult(int winnerIdx, int loserIdx, int loserPower);
    void WarResult(const std::shared_ptr<ArmyInfo>& winner, const std::shared_ptr<ArmyInfo>& loser);
    // The winning side's bonus: 50 experience to level 4, a quarter band above; then the level-up.
    static bool CheckIsLevelUp(GeneralInfo* g);
    void SetKingOver(int kingIdx);
    void SetEscapeFromCity(int cityIdx);

    // A general's power in one comparison (one draw); a city's defender adds its defense / 10.
    static int Power(int generalIdx, int cityDefense = 0);
    // The comparison series; true when the attacker wins. A city's defence adds to each defender.
    static bool RunSeries(const std::vector<int>& attackers, const std::vector<int>& defenders, int defense, bool isSiege);

    // The facing code (0 right, 1 left, 2/4 up/down-right, 3/5 up/down-left) toward a point.
    static int DirectionCode(engine::Vec3 from, engine::Vec3 to);

    // Makes an army object from a template under "ArmiesRoot" at the record's place and binds it.
    static ArmyController* MakeArmyObject(const std::string& prefab, const std::shared_ptr<ArmyInfo>& record,
                                          StrategyController* strategy, MyPathfinding* road, FlagsController* flags);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* Flag();
    engine::Sprite* Picture() const;
    engine::SpriteAnimation* Clip() const;
    void CalcDirection();
    void CalcVictoryFlagPos();
    void SetFlagOffset(engine::Vec3 offset);
    void SetMirrored(bool mirrored);
    void ShowGarrison(int frame);
    bool IsListed() const;        // the record is still in the army list
    bool WarAnnounced() const;    // the map has left its normal state in this frame
    void CampIfIdle();
    void TestReachCity();
    bool TestEncounterArmy();
    void Remove();                // out of the army list, and the object goes
    void RouteBack();             // a beaten army turns back, fleeing
    static void RewardWinners(const std::vector<int>& generals);
    void TakeCity(int cityIdx);
    void LoseToCity(int cityIdx);
};
