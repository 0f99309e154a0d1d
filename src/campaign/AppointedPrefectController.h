#pragma once
// AppointedPrefectController.h: the list of a city's generals from which the player picks its
// prefect. Mode 0 serves the city command panel; mode 1 the expedition, which adds the rows of
// the generals who stay behind.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

class CityCommandsController;

class AppointedPrefectController : public engine::Component {
public:
    enum State : int {
        NormalMode = 0,                // a pick or the back key
        ReturnWithoutSelected = 1,     // backed out: the caller comes after 0.2 s
        ReturnWithSelected = 2,        // picked: the caller hears of it after 0.2 s
    };
    static constexpr int kFromCity = 0, kFromExpedition = 1;
    static constexpr float kWaitSeconds = 0.2f;
    static constexpr float kRowStep = 30;

    engine::Ref<CityCommandsController> ccCtrl;
    // The expedition panel's object; it hears "OnReturnWithAppointedPrefect" or
    // "OnReturnWithoutAppointedPrefect".
    engine::Ref<engine::GameObject> expeditionCtrl;
    engine::TemplateFactory generalPrefab;   // a row: a Button on a sprite font
    int state = NormalMode;
    int mode = kFromCity;
    std::vector<engine::Ref<engine::GameObject>> generalsList;
    int cityIdx = -1;
    float timeTick = 0;
    engine::Vec3 topItemPos{-250, 105, 0};

    void AddGeneralsList(int cIdx);            // mode 0: every general of the city
    void SetExpeditionMode(int cIdx);          // mode 1: the expedition adds the rows
    void AddGeneralList(int gIdx, int i);      // row i for general gIdx
    void OnGeneralSelectHandler(const std::any& data);

    // Name, level, strength, intellect, arms and troops in fixed columns; also the commander list's.
    static std::string GeneralRowText(int gIdx);

    // One row of a general list (also the commander list's) at `pos` under `list`: the template's
    // Button carries gIdx and calls onPick; null, with an error naming `who`, when it makes none.
    static engine::GameObject* MakeGeneralRow(const engine::TemplateFactory& prefab, engine::GameObject* list,
                                              engine::Vec3 pos, int gIdx,
                                              std::function<void(const std::any&)> onPick, const char* who);

protected:
    void OnEnable() override;    // the activation steps
    void OnDisable() override;   // the rows are destroyed
    void Update() override;

private:
    bool Wait();
    void Slide(int type);
    void OnNormalMode();
    void OnReturnWithoutSelected();
    void OnReturnWithSelected();
};
