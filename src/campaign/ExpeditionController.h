#pragma once
// ExpeditionController.h: forms a new army of the player from one of his cities: one to five
// ticked generals, money in hundreds, the prisoners or the abandoned city asked about, then the
// commander or the city's new prefect chosen when needed. The army stands at the city, paused
// with the map, and the destination choice takes over.
//
// One army per confirmation: from the OK click on no control takes input until the panel is
// shown again. The ticks, the money and the prisoner answer survive the panel's leaving.
#include <array>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "state/ArmyInfo.h"
#include "ui/Button.h"
#include "ui/PushedButton.h"
#include "ui/SliderHController.h"

class AppointedPrefectController;
class ArmyController;
class CityInfo;
class FlagsController;
class MenuDisplayAnim;
class MyPathfinding;
class SelectCommanderController;
class SelectTargetCity;

class ExpeditionController : public engine::Component {
public:
    ExpeditionController();   // its named methods: it is reached by message while hidden

    enum State : int {
        NormalMode = 0,                         // rows, money, OK, cancel; the back key
        SelectIsAbandonCityMode = 1,            // all ticked: abandon the city?
        SelectIsTakePrisonMode = 2,             // take the prisoners along?
        ChangingToAppointedPrefectMode = 3,     // the prefect list after 0.2 s
        ChangingToSelectCommanderMode = 4,      // the commander list after 0.2 s
        ReturnMainMode = 1000,                  // cancelled: the city panel after 0.2 s
        HandedOverMode = 1001,                  // the army is made: only closes after 0.2 s
    };
    static constexpr int kRows = 10;
    static constexpr int kMaxSelected = 5;
    static constexpr int kMoneyStep = 100;
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<engine::GameObject> cityCommandsCtrl;   // re-activated on cancel
    engine::Ref<MyPathfinding> path;
    engine::Ref<MenuDisplayAnim> cityInfoAnim, takeMoneyAnim, armyAnim, generalsAnim;
    engine::Ref<engine::SpriteFont> cityName, prefectName, generalNum, soliderNum, money;
    engine::Ref<SliderHController> slider;
    engine::Ref<engine::SpriteFont> takeMoney;
    engine::Ref<Button> okButton, cancelButton;
    std::array<engine::Ref<PushedButton>, kRows> generalsList;
    std::array<engine::Ref<engine::GameObject>, kRows> checkBoxNormal, checkBoxPressed;
    engine::Ref<engine::GameObject> takePrison;
    engine::Ref<Button> yesButton, noButton;
    engine::Ref<engine::GameObject> abandonCity;
    engine::Ref<Button> yesButton2, noButton2;
    engine::Ref<engine::SpriteFont> abandonCityFont;
    engine::Ref<AppointedPrefectController> appointedPrefect;
    engine::Ref<SelectCommanderController> selectCommander;
    std::string armyPrefab;                              // the army object's template
    engine::Ref<SelectTargetCity> selectTargetCity;
    engine::Ref<FlagsController> flagsCtrl;

    int state = NormalMode;
    int cityIdx = -1;
    CityInfo* cInfo = nullptr;                           // the city's record, re-read at SetCity
    int selectedCount = 0;
    std::array<bool, kRows> selectedFlag{};
    int moneyTook = 0;
    bool takePrisonFlag = false;
    bool isSelectedPrefect = false;
    int prefectBK = -1;
    engine::Ref<ArmyController> armyCtrl;                // the army object just made
    float timeTick = 0;

    // Opens the panel for city idx with nothing ticked.
    void SetCity(int idx);
    void SetAllButtonEnabled(bool flag);   // input of the slider, OK, cancel and the rows; looks kept
    void OnReturnWithoutAppointedPrefect();
    void OnReturnWithAppointedPrefect();

    void OnGeneralSelectedHandler(const std::any& data);
    void OnMoneySliderHandler(int offset);
    void OnOkButtonHandler();
    void OnCancelButtonHandler();

    // Row text: name, level, strength, intellect, arms and troops in fixed columns.
    static std::string GeneralRowText(int general);
    // The rows' generals: the prefect first when he is there, then the rest from the last; ten at most.
    static std::vector<int> RowGenerals(const CityInfo& city);
    // The slider's maximum: whole hundreds of the money, one more for a remainder.
    static int MoneySteps(int cityMoney);
    // "全体出阵放弃" city "城？".
    static std::string AbandonText(int city);

protected:
    void Update() override;

private:
    void InstallHandlers();
    void SetGeneralsList();
    void SetMoney();
    void SetOkEnable();
    void SlideIn();
    void SlideOut();
    bool Wait();
    int RowGeneral(int row) const;
    bool IsRowPressed(int row) const;
    std::vector<int> PressedRows() const;
    int CityGenerals() const;
    void IsPrefectSelected();   // the commander decision
    void SetArmy();
    void OnNormalMode();
    void OnSelectIsAbandonCityMode();
    void OnSelectIsTakePrisonMode();
    void OnChangingToAppointedPrefectMode();
    void OnChangingToSelectCommanderMode();
    void OnReturnMainMode();
    void OnHandedOverMode();

    std::vector<int> rowGenerals;   // the general of each filled row
    bool usedCommanderList = false;   // the commander came from the list
    bool handlersSet = false;
};
