#pragma once
// CityCommandsController.h: the city command panel: five command rows sliding in from the left
// and the city card from the right, on the paused map. The player's own cities take commands;
// any other city shows its card with every row greyed. It also announces a new prefect.
#include <array>

#include "engine/GameObject.h"
#include "ui/Button.h"

class AppointedPrefectController;
class CCGeneralsInfoController;
class CCInformationController;
class ConscriptionController;
class DialogueController;
class MenuDisplayAnim;
class StrategyController;

class CityCommandsController : public engine::Component {
public:
    enum State : int {
        NormalMode = 0,                // rows and the back key
        ChangingToCommandMode = 1,     // a row or back taken: its panel opens after 0.2 s
        AppointedPrefectMode = 2,      // the announcement: rows take nothing until it is closed
        BeginMode = 1000,              // sliding in: the back key waits for the column
    };
    // Rows by index, and the index that means back to the map.
    static constexpr int kExpedition = 0, kConscription = 1, kGenerals = 2, kPrisons = 3, kAppointPrefect = 4;
    static constexpr int kCommandCount = 5;
    static constexpr int kBackToMap = -1;
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<MenuDisplayAnim> cityCommands;       // the command column's slide
    engine::Ref<CCInformationController> infoCtrl;   // the card; its object has its own slide
    engine::Ref<DialogueController> kingDialog;
    // The expedition panel's object; it hears "SetCity" with the city index. Unset, row 0 brings
    // this panel back.
    engine::Ref<engine::GameObject> expedition;
    engine::Ref<ConscriptionController> conscription;
    engine::Ref<CCGeneralsInfoController> generalsInfo;
    engine::Ref<AppointedPrefectController> prefectAppointed;
    std::array<engine::Ref<Button>, kCommandCount> commands;

    int state = BeginMode;
    int cityIdx = 0;
    int commandIdx = kBackToMap;
    float timeTick = 0;

    // Activates the panel (its activation steps), then enables the rows for city idx.
    void SetCity(int idx);
    void OnCommandsButtonClickHandler(const std::any& data);
    // The prefect list chose a prefect for this city: the panel comes back with the announcement.
    void OnAppointedPrefectMode();

    // Which rows an own city offers (all false for any other city).
    static std::array<bool, kCommandCount> RowEnables(int idx);
    // "命" prefect "为" city "太守".
    static std::string AppointmentText(int idx);

protected:
    void OnEnable() override;   // the activation steps
    void Update() override;

private:
    void InstallHandlers();
    void SlideOut();
    void OpenCommand();
    void SetRowsEnable();
    void OnBeginHandler();
    void OnNormalModeHandler();
    void OnChangingToCommandModeHandler();
    void OnAppointedPrefectModeController();

    std::array<bool, kCommandCount> rowEnable{};   // as the last SetCity gave them
    bool handlersSet = false;
};
