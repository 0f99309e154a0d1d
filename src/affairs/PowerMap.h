#pragma once
// PowerMap.h: command 6, the standing kings: a list of their monarchs, the chosen king's summary
// and his cities lit on the mini-map. It opens on the first king. Reads only.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/KingInfoController.h"
#include "ui/ListController.h"
#include "ui/MapController.h"
#include "ui/MenuDisplayAnim.h"

class IAController;

class PowerMap : public engine::Component {
public:
    enum class State { Normal = 0, ReturnMain = 1 };
    static constexpr float kWait = 0.2f;

    engine::Ref<IAController> IACtrl;
    engine::Ref<ListController> kingList;
    engine::Ref<MenuDisplayAnim> listAnim;   // the list's board, which slides with it
    engine::Ref<MapController> map;
    engine::Ref<KingInfoController> kingInfo;

    State state = State::Normal;
    float timeTick = 0;

    // Kings 0..kingNum-1 that still stand, in index order; the remnant king is never listed.
    void AddKingList();
    void OnSelectKingHandler();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnNormal();
    void OnReturnMain();
};
