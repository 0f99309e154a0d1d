#pragma once
// UOController.h: command 0, use items: the king's generals (name, strength, intellect, item) and
// the objects stored in his cities, side by side. Choosing an object gives it to the selected
// general at once: a troop tally or formation book is learned and announced, an item is put on
// in place of the one he held, and the last row takes his item off again. Rows he cannot use
// are greyed. The lists take no input while an announcement is read.
//
// The objects are applied as soon as their row is chosen: no confirmation box is built.
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/DialogueController.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"

class IAController;
class GeneralInfo;

class UOController : public engine::Component {
public:
    static constexpr int kNormal = 0, kDialogueShowing = 2, kReturnMain = 3;

    // The data of an objects row; code -1 is the row that takes the held item off.
    struct CityObjectsData {
        int city = 0;
        int code = -1;
    };

    engine::Ref<IAController> IACtrl;
    engine::Ref<ListController> generalsInfoList;
    engine::Ref<ListController> objsList;
    engine::Ref<MenuDisplayAnim> generalsMenuAnim, objsMenuAnim;
    engine::Ref<DialogueController> dialogue;

    int state = kNormal;
    float timeTick = 0;

    void OnSelectGeneral();      // re-evaluates the objects for the selected general; state 0 only
    void OnSelectObject();       // state 0 only
    void OnConfirmButton();      // gives the chosen object to the chosen general
    static std::string GetGeneralInfo(int generalIdx);
    static void ChangeGeneralsEquitment(GeneralInfo& g, int item);

    int SelectedGeneral() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnNormalHandler();
    void OnDialogueShowingModeHandler();
    void OnReturnMainHandler();
    void BuildLists();
    void Reevaluate();
    void SetListsInput(bool on);
    bool ListsTakeInput() const;
    int Monarch() const;

};
