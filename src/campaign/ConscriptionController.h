#pragma once
// ConscriptionController.h: moves troops between a city's reservists and its generals, and sets
// each general's arms. Rows of generals with a slider beside the chosen one; fill to the maximum,
// arms and done. Every change is written at once; conscription costs nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "ui/Button.h"
#include "ui/GeneralsHeadSelect.h"
#include "ui/PushedButton.h"
#include "ui/SliderHController.h"

class CityInfo;
class GeneralInfo;
class MenuDisplayAnim;

class ConscriptionController : public engine::Component {
public:
    enum State : int {
        NormalMode = 0,               // commands, rows, slider; the back key returns
        ChangingToArmsMode = 1,       // the arms column comes after 0.2 s
        SelectArmsMode = 2,           // the arms column; the back key brings the commands back
        ChangingToCommandsMode = 3,   // the command column comes after 0.2 s
        ReturnMainMode = 4,           // the city command panel comes after 0.2 s
    };
    static constexpr int kFill = 0, kChangeArms = 1, kDone = 2;
    static constexpr float kWaitSeconds = 0.2f;
    static constexpr float kRowStep = 30;

    engine::Ref<engine::GameObject> cityCommandsCtrl;   // re-activated on return
    engine::Ref<MenuDisplayAnim> commandsLayout, generalInfoLayout, generalsListLayout, armsLayout;
    engine::Ref<GeneralsHeadSelect> head;
    engine::Ref<engine::SpriteFont> giName, giLevel, giSoldier, giCavalry, giCity, giMoney, giReservist;
    engine::TemplateFactory itemPrefab;   // a row: a PushedButton on a sprite font
    engine::Ref<engine::GameObject> token;
    engine::Ref<SliderHController> slider;
    std::array<engine::Ref<Button>, 3> cmdBtn;
    std::vector<engine::Ref<Button>> arms;   // button i stands for arms bit i

    int state = NormalMode;
    int selectIdx = -1;   // -1: no row (a city without generals)
    float timeTick = 0;
    engine::Vec3 gListPos{-220, 122, 0};
    std::vector<engine::Ref<PushedButton>> gList;

    // Activates the panel, fills the city's texts and lists its generals, the monarch first.
    void SetCity(int idx);

    void OnGeneralSelectedHandler(const std::any& data);
    void OnSliderMoveController(int d);
    void OnMaxConsClickHandler();
    void OnChangeArmsClickHandler();
    void OnOverClickHandler() { ReturnMain(); }
    void OnArmsButtonHandler(int i);

    int SelectedGeneral() const;   // -1 without a selection

    // The rules, on the records. A move the pool cannot serve, or one whose troops would need
    // capping, changes nothing and returns false; so does a fill without room.
    static bool MoveTroops(GeneralInfo& g, CityInfo& c, int d);
    static bool FillToMax(GeneralInfo& g, CityInfo& c);
    // Name, troops "cur/max" padded to seven, arms.
    static std::string GeneralRowText(int g);

protected:
    void OnEnable() override;    // the activation steps
    void OnDisable() override;   // the rows are destroyed
    void Update() override;

private:
    void InstallHandlers();
    void SetCityInfo(int idx);
    void AddGeneralsList(int idx);
    void AddGeneral(int general, int pos);
    void SetGeneralText(int row);
    void SetGeneralInfo(int g);
    void UpdateChangeArms(int g);
    void SetSliderTo(int g);
    void Refresh();   // after a change: the general's and the city's texts, his row, the slider
    void ReturnMain();
    bool Wait();
    void OnNormalMode();
    void OnChangingToArmsMode();
    void OnSelectArmsMode();
    void OnChangingToCommandsMode();
    void OnReturnMainMode();

    int cityIdx = -1;
    bool handlersSet = false;
};
