#pragma once
// SelectTargetCity.h: the march destination chosen on the paused map itself: a tap on a city's
// flag sends the army there, a drag pans the map, the back key leaves the army as it was.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "state/ArmyInfo.h"

class FlagsController;
class MyPathfinding;
class StrategyController;

class SelectTargetCity : public engine::Component {
public:
    engine::Ref<StrategyController> strCtrl;
    engine::Ref<MyPathfinding> path;
    engine::Ref<FlagsController> flagsCtrl;
    std::shared_ptr<ArmyInfo> armyInfo;   // the army to send
    bool isMouseMove = false;             // a drag is under way
    engine::Vec3 mouseDownPos;            // screen pixels: the press, or the drag's last step

    // The army to send; the choice is activated and works each frame until a city or back.
    void SetArmy(const std::shared_ptr<ArmyInfo>& a);
    // Sends the army to city e along the road: running, with its record's cities updated.
    void SendTo(int e);

protected:
    void OnEnable() override;   // a press must start inside the choice
    void Update() override;

private:
    void Close();
    bool pressSeen = false;     // a release picks only after a press this choice saw
};
