#pragma once
// SGGeneralsInfoController.h: the information browser over both sides' generals: a list of
// names (the player's first), and for the one picked the five general-information tabs, with
// arrows to step through the list (no wrap-around). The back key leads from the tabs to the
// list and from the list back to the menu.
#include <vector>

#include "engine/GameObject.h"
#include "ui/GeneralTabs.h"
#include "ui/ImageButton.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"

class SelectGeneralToWarController;

class SGGeneralsInfoController : public engine::Component {
public:
    enum class State {
        List = 0,              // the names
        Information = 1,       // one general's tabs
        ToInformation = 2,     // waiting for the list to slide away
        ToList = 3,            // waiting for the tabs to slide away
        Closing = 4,           // waiting for the list to slide away, then back to the menu
    };
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<SelectGeneralToWarController> sgCtrl;
    engine::Ref<ListController> generalsList;
    engine::Ref<engine::GameObject> information;   // holds the tabs and the arrows
    engine::Ref<GIInformation> generalInfo;
    engine::Ref<GIFormation> formation;
    engine::Ref<GIArms> arms;
    engine::Ref<GIMagic> magic;
    engine::Ref<GIEquipment> equipment;
    engine::Ref<MenuDisplayAnim> arrow;            // the arrow pair's slide
    engine::Ref<ImageButton> leftArrow, rightArrow;
    State state = State::List;
    int selectIdx = 0;
    int selectGeneralIdx = -1;
    float timeTick = 0;

    // Shows the browser and adds one row per general, the general index as the row's data.
    void AddGeneralsList(const std::vector<int>& list);

    void OnLeftArrow();
    void OnRightArrow();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnListMode();
    void OnInformationMode();
    void OnToInformationMode();
    void OnToListMode();
    void OnClosingMode();
    bool Waited();   // the 0.2 s of a waiting state have passed
    void OnSelectItem();
    void ShowGeneral(int idx);   // list position idx: its general in the tabs
    void SlideTabs(bool in);
    MenuDisplayAnim* ListAnim() const;
    bool AnySliding() const;
};
