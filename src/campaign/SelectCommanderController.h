#pragma once
// SelectCommanderController.h: the expedition's list of the ticked generals, from which the
// player picks the new army's commander; built as the prefect list is.
#include <any>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

class ExpeditionController;

class SelectCommanderController : public engine::Component {
public:
    enum State : int {
        NormalMode = 0,                // a pick or the back key
        ReturnWithoutSelected = 1,     // backed out: the expedition comes back after 0.2 s
        ReturnWithSelected = 2,        // picked: the army is made after 0.2 s
    };
    static constexpr float kWaitSeconds = 0.2f;
    static constexpr float kRowStep = 30;

    engine::Ref<ExpeditionController> expeditionCtrl;
    engine::TemplateFactory generalPrefab;   // a row: a Button on a sprite font
    int state = NormalMode;
    int commander = -1;
    std::vector<engine::Ref<engine::GameObject>> generalsList;
    float timeTick = 0;
    engine::Vec3 topItemPos{-250, 105, 0};

    void AddGeneralList(int gIdx, int i);
    int GetCommander() const { return commander; }
    void OnGeneralSelectHandler(const std::any& data);

protected:
    void OnEnable() override;    // state 0, the slide in
    void OnDisable() override;   // the rows are destroyed
    void Update() override;

private:
    bool Wait();
    void Slide(int type);
};
