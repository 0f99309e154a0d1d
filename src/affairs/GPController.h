#pragma once
// GPController.h: command 7, promotion: the generals due a promotion, a small panel of three job
// buttons beside the chosen row, then the king's announcement and the general's thanks. The
// list takes no input while a promotion runs; the back key leaves the job panel or the list.
#include <array>

#include "affairs/IAListPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/DialogueController.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"

class IAController;

class GPController : public engine::Component, public IAListPanel {
public:
    static constexpr int kNoGeneral = 0, kNoGeneralOut = 1, kSelectGeneral = 2, kSelectJob = 3, kKingDialogue = 4,
                         kGeneralDialogue = 5, kReturnMain = 1000;

    engine::Ref<IAController> IACtrl;
    engine::Ref<DialogueController> dialogue;
    engine::Ref<MenuDisplayAnim> BG;
    engine::Ref<ListController> generalsList;
    engine::Ref<MenuDisplayAnim> jobsCtrl;
    std::array<engine::Ref<Button>, 3> jobsName;

    int state = -1;
    bool haveGeneral = false;
    bool isTopJobLevel = false;
    std::array<int, 3> jobsIdx{-1, -1, -1};
    float timeTick = 0;

    bool AddGeneralsList();
    bool BuildList() override { return AddGeneralsList(); }
    void OnGeneralSelectHandler();   // only while the list is idle

    int SelectedGeneral() const { return generalIdx; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnNoGeneralsPromotionModeHandler();
    void OnNoGeneralsPromotionOutHandler();
    void OnSelectGeneralModeHandler();
    void OnSelectJobModeHandler();
    void OnKingDialogueModeHandler();
    void OnGeneralDialogueModeHandler();
    void OnReturnMainModeHandler();
    void Announce();
    void PlaceJobPanel();
    int Monarch() const;

    int generalIdx = -1;   // the general being promoted
    int tier = 2;
    bool handlerSet = false;
};
