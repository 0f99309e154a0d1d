#pragma once
// ArmyController.h: an army's object on the campaign map, bound to its record. The map's loop
// stops and restarts it with the map and asks it whether the pointer is on its flag.
#include <memory>

#include "engine/GameObject.h"
#include "state/ArmyInfo.h"

class ArmyController : public engine::Component {
public:
    std::shared_ptr<ArmyInfo> armyInfo;            // the bound record
    engine::Ref<engine::GameObject> flagCtrl;      // the flag: the first child, a clip and a box collider


    bool GetTouchedFlag();   // a ray from the main camera through the pointer meets the flag
    void Pause();            // the per-frame work stops at once; the army's and the flag's clips stand
    void Resume();

private:
    engine::GameObject* Flag();
};
