#pragma once
// SyPowerMap.h: the power map of the campaign menu: the standing kings by their monarchs' names,
// the picked king's summary and his cities lit on the mini-map. The back key resumes the map.
#include <vector>

#include "engine/GameObject.h"

class KingInfoController;
class ListController;
class MapController;
class StrategyController;

class SyPowerMap : public engine::Component {
public:
    enum State : int {
        Normal = 0,       // a pick or the back key
        ReturnMain = 1,   // backed out: the map after 0.2 s
    };
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<ListController> kingList;   // each of the three areas carries its own slide
    engine::Ref<MapController> map;
    engine::Ref<KingInfoController> kingInfo;
    int state = Normal;
    float timeTick = 0;

    void OnSelectKingHandler();

    static std::vector<int> ListedKings();   // active kings 0..kingNum-1; the remnant slot never

protected:
    void OnEnable() override;    // the activation steps
    void OnDisable() override;   // the list is cleared
    void Update() override;
};
