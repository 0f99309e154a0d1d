#pragma once
// ChoiceTargetController.h: the list of what lies under a tap on the paused map: the touched
// city first, then every touched army. A pick opens that target's command panel; one target
// alone opens its panel without the list. The back key resumes the map.
#include <any>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "state/ArmyInfo.h"

class CityCommandsController;
class ListController;
class MenuDisplayAnim;
class StrategyController;

class ChoiceTargetController : public engine::Component {
public:
    // A row's payload: a city (type 0, data an int city index) or an army (type 1, data its
    // std::shared_ptr<ArmyInfo> record).
    struct TargetData {
        int type = 0;
        std::any data;
    };
    static constexpr int kCity = 0;
    static constexpr int kArmy = 1;

    enum State : int {
        NormalMode = 0,                   // waits for a pick or the back key
        ChangingToTargetCommandMode = 1,  // picked: the target's panel opens after 0.2 s
        ReturnMainMode = 2,               // backed out: the map resumes after 0.2 s
        HandedOverMode = 3,               // the panel is open; the list only finishes its slide
    };
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<CityCommandsController> cityCmdCtrl;
    // The army command panel's object; it hears "SetArmyInfo" with the army's record. Unset, an
    // army's pick resumes the map.
    engine::Ref<engine::GameObject> armyCmdCtrl;
    engine::Ref<ListController> targetList;
    engine::Ref<MenuDisplayAnim> menuAnim;   // the panel's slide; its own object's when unset
    int state = NormalMode;
    TargetData targetData;
    float timeTick = 0;

    // A row "X  Y  城" (one-character names "  X    城"); a city outside 0..47 adds nothing and logs.
    void AddCityTarget(int city);
    // A row of the commander's list name and "部队", every row twelve blanks wide.
    void AddArmyTarget(const std::shared_ptr<ArmyInfo>& armyInfo);
    // Nothing for no row; one row opens its panel at once; more slide the list in from the right.
    void Show();
    int GetCount() const;   // rows added since the list was last cleared

    void OnTargetItemClickHandler();
    void ChangeToTargetCommands();

    static std::string CityRowText(int city);
    static std::string ArmyRowText(int commander);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;   // every use starts from an empty list

private:
    void FindMenuAnim();
    void InstallHandler();
    bool Wait();   // counts game time; true once 0.2 s have passed
    void OnNormalMode();
    void OnChangingToTargetCommandMode();
    void OnReturnMainMode();
    bool handlerSet = false;
};
