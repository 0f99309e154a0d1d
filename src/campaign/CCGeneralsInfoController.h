#pragma once
// CCGeneralsInfoController.h: the generals pages: a list of a city's or an army's generals or
// prisoners; a pick brings the five information tabs in from every side, with arrows to page
// through the list. The back key steps back to the list, then to the panel it came from.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "state/ArmyInfo.h"
#include "ui/GeneralTabs.h"
#include "ui/ImageButton.h"

class ListController;
class MenuDisplayAnim;

class CCGeneralsInfoController : public engine::Component {
public:
    enum State : int {
        SelectGeneralMode = 0,            // the list: a pick or the back key
        GeneralInformationMode = 1,       // the tabs: arrows or the back key
        ChangeToInformationMode = 2,      // picked: the tabs come after 0.2 s
        ChangeToGeneralsListMode = 3,     // back from the tabs: the list comes after 0.2 s
        ReturnMainMode = 4,               // back from the list: the caller comes after 0.2 s
    };
    static constexpr int kFromCity = 0, kFromArmy = 1;
    static constexpr float kWaitSeconds = 0.2f;

    engine::Ref<engine::GameObject> cityCommandsCtrl, armyCommandsCtrl;   // re-activated on return
    engine::Ref<ListController> generalsList;    // its object carries a MenuDisplayAnim
    engine::Ref<engine::GameObject> information;  // holder of the tabs and the arrows
    engine::Ref<GIInformation> generalInfo;
    engine::Ref<GIFormation> formation;
    engine::Ref<GIArms> arms;
    engine::Ref<GIMagic> magic;
    engine::Ref<GIEquipment> equipment;
    engine::Ref<MenuDisplayAnim> arrow;
    engine::Ref<ImageButton> leftArrow, rightArrow;
    engine::Ref<engine::SpriteFont> title;   // the list's caption: generals or prisoners

    int state = SelectGeneralMode;
    int mode = kFromCity;
    int selectIdx = -1;
    int selectGeneralIdx = -1;
    float timeTick = 0;

    // Each activates the pages, then lists the generals (row: list name, data: general index).
    void AddGeneralsList(int cIdx);       // the player's monarch first when he is there
    void AddPrisonsList(int cIdx);
    void AddArmyGeneralsList(const std::shared_ptr<ArmyInfo>& army);   // the commander first
    void AddArmyPrisonsList(const std::shared_ptr<ArmyInfo>& army);

    void OnSelectGeneral();
    void OnLeftArrowClickHandler();
    void OnRightArrowClickHandler();

    // The rows' general indexes: `first` ahead when he is in `generals`, the rest in order.
    static std::vector<int> FirstAhead(const std::vector<int>& generals, int first);

protected:
    void OnEnable() override;    // the activation steps
    void OnDisable() override;   // the list is cleared
    void Update() override;

private:
    void InstallHandlers();
    void Open(int fromMode, const std::vector<int>& rows, bool prisoners);
    bool Wait();
    int RowGeneral(int row) const;
    void OnChangeGeneralInfo();
    void SlideTabs(bool in);
    void ShowList();
    void OnSelectGeneralModeHandler();
    void OnGeneralInformationModeHandler();
    void OnChangeToInformationModeHandler();
    void OnChangeToGeneralsListModeHandler();
    void OnReturnMainHandler();

    bool handlersSet = false;
};
