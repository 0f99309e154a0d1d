#pragma once
// ArmyCommandsController.h: the army command panel: five rows from the left (generals, march,
// garrison, prisoners, enter the city) and the army card from the right, on the paused map.
// Only the player's armies take commands; another king's army shows its card, every row grey.
#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "state/ArmyInfo.h"
#include "ui/Button.h"
#include "ui/GeneralsHeadSelect.h"

class CCGeneralsInfoController;
class MenuDisplayAnim;
class MyPathfinding;
class SelectTargetCity;
class StrategyController;

// The army card: the commander's portrait, "X军", the commander, the destination and the counts.
class ACInformationController : public engine::Component {
public:
    static constexpr const char* kNone = "---";

    engine::Ref<GeneralsHeadSelect> head;
    engine::Ref<engine::SpriteFont> kingName, commanderName, targetcity, generalNum, soldierNum, prisonNum, money;

    void SetArmy(const ArmyInfo& army);
};

class ArmyCommandsController : public engine::Component {
public:
    ArmyCommandsController();   // its named methods: it is reached by message while hidden

    enum State : int {
        NormalMode = 0,               // rows and the back key
        ChangingToCommandMode = 1,    // a row or back taken: its action after 0.2 s
    };
    static constexpr int kGenerals = 0, kMarch = 1, kGarrison = 2, kPrisons = 3, kIntoCity = 4;
    static constexpr int kCommandCount = 5;
    static constexpr int kBackToMap = -1;
    static constexpr int kIntoCityReach = 30;   // a city strictly nearer than this may be entered
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<MyPathfinding> path;
    engine::Ref<SelectTargetCity> selectTargetCity;
    engine::Ref<MenuDisplayAnim> armyCommands;
    engine::Ref<ACInformationController> infoCtrl;   // its object has its own slide
    engine::Ref<CCGeneralsInfoController> generalsInfo;
    std::array<engine::Ref<Button>, kCommandCount> commands;

    int state = NormalMode;
    std::shared_ptr<ArmyInfo> armyInfo;
    int commandIdx = kBackToMap;
    int cityCanIntoIdx = -1;
    float timeTick = 0;

    // Activates the panel for army a, fills its card and enables the rows.
    void SetArmyInfo(const std::shared_ptr<ArmyInfo>& a);
    void OnCommandsButtonClickHandler(const std::any& data);
    void OnIntoCity();

    // The city the army may enter: its king's, the first strictly nearer than 30; -1 none.
    int CityCanInto() const;

protected:
    void OnEnable() override;   // the activation steps
    void Update() override;

private:
    void InstallHandlers();
    void SlideOut();
    void RunCommand();
    void OnNormalModeHandler();
    void OnChangingToCommandModeHandler();

    bool handlersSet = false;
};
