#pragma once
// IAGeneralsPanel.h: the general-list panel that search, fortify and develop share: the list of
// generals able to act (greyed once they have), the mini-map and city card of the first listed
// general's city, and the bottom box where the acting general reports. A general acts once: the
// list takes no input from his choice until his turn has ended, and the back key counts only
// while the list is idle.
#include <string>

#include "affairs/IAListPanel.h"
#include "affairs/PlayerAffairs.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/CityInfoController.h"
#include "ui/DialogueController.h"
#include "ui/ListController.h"
#include "ui/MapController.h"
#include "ui/MenuDisplayAnim.h"

class IAController;

class IAGeneralsPanel : public engine::Component, public IAListPanel {
public:
    // The panel's states; the search adds its exchange with a found talent (6 to 9).
    static constexpr int kNoGeneral = 0, kNoGeneralOut = 1, kSelect = 2, kCityCardDown = 3, kResult = 4,
                         kResultDown = 5, kReturnMain = 1000;

    engine::Ref<IAController> IACtrl;
    engine::Ref<ListController> generalsList;
    engine::Ref<DialogueController> bottomDialogue, topDialogue;
    engine::Ref<MenuDisplayAnim> BG;      // the parchment the list rides on
    engine::Ref<MapController> map;
    engine::Ref<CityInfoController> cityInfo;

    int state = -1;
    bool haveGeneral = false;
    int selectGeneralIdx = -1;
    float timeTick = 0;

    // Builds the list once per opening; true when anyone is listed.
    bool AddGeneralsList();
    bool BuildList() override { return AddGeneralsList(); }
    void OnSelectGeneralHandler();   // only while the list is idle

protected:
    explicit IAGeneralsPanel(affairs::GeneralCommand command) : command(command) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The acting general's command, on entering the result state: its report.
    virtual std::string Act() = 0;
    // Called 0.2 s after the report has slid away: true when the panel takes over from here
    // (the search's talent); false ends the turn.
    virtual bool AfterResult() { return false; }
    // States beyond the shared ones.
    virtual void UpdateMore() {}

    void EndOfTurn();                   // the acting general is done; the list is idle again
    int Monarch() const;
    bool Clicked(const engine::Ref<DialogueController>& box) const;

private:
    void OnNoGeneralModeHandler();
    void OnNoGeneralDialogueOutHandler();
    void OnGeneralSelectModeHandler();
    void OnCityInfoDownModeHandler();
    void OnGeneralDialogueModeHandler();
    void OnGeneralDialogueDownMdoeHandler();
    void OnReturnMainModeHandler();
    void ShowCity(int city);

    affairs::GeneralCommand command;
    bool handlerSet = false;
};

class FortificationController : public IAGeneralsPanel {
public:
    FortificationController() : IAGeneralsPanel(affairs::GeneralCommand::Fortify) {}

protected:
    std::string Act() override { return affairs::Fortify(selectGeneralIdx); }
};

class DevelopingController : public IAGeneralsPanel {
public:
    DevelopingController() : IAGeneralsPanel(affairs::GeneralCommand::Develop) {}

protected:
    std::string Act() override { return affairs::Develop(selectGeneralIdx); }
};

// The search: a found talent is asked to join, answers from the top box, and the king replies.
class SearchingController : public IAGeneralsPanel {
public:
    static constexpr int kKingAsk = 6, kGeneralAnswer = 7, kKingAnswer = 8, kKingAnswerOver = 9;
    static constexpr const char* kJoinSound = "00045";
    static constexpr const char* kRefuseSound = "00057";

    int findWhat = -1;
    int findGeneralIdx = -1;
    int answerIdx = -1;

    SearchingController() : IAGeneralsPanel(affairs::GeneralCommand::Search) {}
    static void AddGeneralToCity(int generalIdx, int cityIdx);

protected:
    std::string Act() override;
    bool AfterResult() override;
    void UpdateMore() override;

private:
    void OnKingAskModeHandler();
    void OnGeneralAnswerModeHandler();
    void OnKingAnswerModeHandler();
    void OnKingAnswerOverModeHandler();
};
