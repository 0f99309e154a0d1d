#pragma once
// GeneralsInfoController.h: command 1, the king's generals: a list (the monarch first), then one
// general on the five information tabs with arrows to the previous and next row. Reads only.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/GeneralTabs.h"
#include "ui/ImageButton.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"

class IAController;

class GeneralsInfoController : public engine::Component {
public:
    enum class State {
        SelectGeneral = 0,           // the list
        GeneralInformation = 1,      // the tabs
        ChangeToInformation = 2,     // 0.2 s from the list to the tabs
        ChangeToGeneralsList = 3,    // 0.2 s from the tabs to the list
        ReturnMain = 4,              // 0.2 s before the menu comes back
    };
    static constexpr float kWait = 0.2f;

    engine::Ref<IAController> IACtrl;
    engine::Ref<ListController> generalsList;
    engine::Ref<MenuDisplayAnim> listAnim;     // the list's board, which slides with it
    engine::Ref<engine::GameObject> information;   // the tabs and the arrows
    engine::Ref<GIInformation> generalInfo;
    engine::Ref<GIFormation> formation;
    engine::Ref<GIArms> arms;
    engine::Ref<GIMagic> magic;
    engine::Ref<GIEquipment> equipment;
    engine::Ref<MenuDisplayAnim> arrow;
    engine::Ref<ImageButton> leftArrow, rightArrow;

    State state = State::SelectGeneral;
    int selectIdx = -1;            // row of the general shown
    int selectGeneralIdx = -1;     // the general shown
    float timeTick = 0;

    void AddGeneralsList();
    void OnSelectGeneral();                 // the list's pick; only while the list is shown
    void OnChangeGeneralInfo();             // the five tabs for selectGeneralIdx
    void OnLeftArrowClickHandler();         // only while the tabs are shown
    void OnRightArrowClickHandler();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnSelectGeneralModeHandler();
    void OnGeneralInformationModeHandler();
    void OnChangeToInformationModeHandler();
    void OnChangeToGeneralsListModeHandler();
    void OnReturnMainHandler();
    bool Waited();                          // the transition's 0.2 s are up
    void SlideTabs(bool in);
    void ShowRow(int row);

    bool handlersSet = false;
};
