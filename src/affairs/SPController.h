#pragma once
// SPController.h: command 2, persuade prisoners: the king's prisoners in index order, the king's
// box at the bottom and the prisoner's at the top. Each prisoner is spoken to once a year; the
// list takes no input until the talk is over, and the back key counts only while it is idle.
#include "affairs/IAListPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/DialogueController.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"

class IAController;

class SPController : public engine::Component, public IAListPanel {
public:
    static constexpr int kNoPrison = 0, kNoPrisonOut = 1, kSelect = 2, kKingAsk = 3, kPrisonAnswer = 4,
                         kKingAnswer = 5, kNotInCity = 6, kDialogueOver = 7, kReturnMain = 8;
    static constexpr const char* kJoinSound = "00045";
    static constexpr const char* kRefuseSound = "00057";

    engine::Ref<IAController> IACtrl;
    engine::Ref<ListController> prisonerList;
    engine::Ref<MenuDisplayAnim> listAnim;   // the board the list rides on
    engine::Ref<DialogueController> kingDialogue, prisonerDialogue;

    int state = -1;
    bool havePrison = false;
    int prisonIdx = -1;
    int dialogueIdx = 0;
    float timeTick = 0;

    bool AddPrisonsList();
    bool BuildList() override { return AddPrisonsList(); }
    void OnSelectPrisonHandler();   // only while the list is idle

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnNoPrisonDialogueInsertHandler();
    void OnNoPrisonDialogueOutHandler();
    void OnSelectPrisonModeHandler();
    void OnKingAskModeHandler();
    void OnPrisonAnswerModeHandler();
    void OnKingAsnwerModeHandler();
    void OnPrisonNoInCityHandler();
    void OnDialogueOverHandler();
    void OnReturnMainModeHandler();
    void CloseRow();
    int Monarch() const;

    bool handlerSet = false;
};
