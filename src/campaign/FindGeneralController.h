#pragma once
// FindGeneralController.h: the general finder of the campaign menu: the player's generals, the
// monarch first, beside the mini-map with the picked general's city lit and its card. Confirming
// opens the command panel of his city or army; the map view does not move.
#include "engine/GameObject.h"
#include "ui/Button.h"

class ChoiceTargetController;
class CityInfoController;
class ListController;
class MapController;
class StrategyController;

class FindGeneralController : public engine::Component {
public:
    enum State : int {
        NormalMode = 0,         // the list: a pick or the back key
        ConfirmMode = 1,        // the box at the picked row: OK, cancel or the back key
        GoToGeneralMode = 2,    // confirmed: his place's panel after 0.2 s
        ReturnMainMode = 3,     // backed out: the map after 0.2 s
    };
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<ListController> generalsList;   // each of the three areas carries its own slide
    engine::Ref<MapController> map;
    engine::Ref<CityInfoController> cityInfo;
    engine::Ref<ChoiceTargetController> choiceTarget;
    engine::Ref<engine::GameObject> confirmBox;
    engine::Ref<Button> okButton, cancelButton;
    int state = -1;
    int generalSelected = -1;
    float timeTick = 0;

    void OnSelectGeneralHandler();

    // The rows' generals: the player's monarch, then his king's other generals in list order.
    static std::vector<int> FinderRows();

protected:
    void OnEnable() override;    // the activation steps
    void OnDisable() override;   // the list is cleared
    void Update() override;

private:
    void ShowPlace(int general);   // his city on the card and the map; blank when he marches
    void HideBox();
    void SlideOut();
    bool Wait();
    void GoToGeneral();
    void OnNormalModeHandler();
    void OnConfirmModeController();
    void OnGoToGeneralController();
    void OnReturnMainModeHandler();

    bool handlerSet = false;
};
