#pragma once
// SelectGeneralToWarController.h: the scene "SelectGeneralToWar", between the campaign map and
// the battlefield for the whole of a war of the player. Each start either begins the war (the
// line-up) or applies the duel the battlefield reports; then the player picks his general, his
// formation and row, looks at both sides or retreats, and goes to war. Once a side is beaten the
// closing dialogues run and the war's outcome is applied on the way back to the campaign map.
//
// The scene is rebuilt at every return from the battlefield: all that outlives a duel is in the
// statics (SelectGeneralToWarStatics). The rules live in SGRules and WarOutcome.
#include <vector>

#include "battle/SGRules.h"
#include "engine/GameObject.h"
#include "state/SceneStatics.h"
#include "ui/Button.h"
#include "ui/DialogueController.h"

class TopBarInfo;
class SGSelectGeneralInfo;
class SGGeneralsListController;
class SGSelectFormation;
class SGGeneralsInfoController;
class SGGeneralPosition;
class SGRetreat;

class SelectGeneralToWarController : public engine::Component, public SelectGeneralToWarStatics {
public:
    static constexpr const char* kScene = "SelectGeneralToWar";
    static constexpr const char* kWarScene = "WarScene";
    static constexpr const char* kStrategyScene = "Strategy";
    static constexpr const char* kOnReturnMain = "OnReturnMain";
    static constexpr const char* kWarOverResult = "WarOverResult";
    static constexpr float kDialogueOutDelay = 0.5f;   // game seconds from a dialogue's close to what follows

    enum class State {
        Menu = 0,         // the player chooses
        DuelResult = 1,   // the last duel's result is shown
        WarOver = 3,      // the war's end (or the retreat) is announced
        Freed = 4,        // the winners' captured generals are free again
        Captives = 5,     // the losers' captured generals, one dialogue each
    };
    enum Menu { ToWar = 0, Formation = 1, Row = 2, Information = 3, Retreat = 4, MenuCount = 5 };

    // Set by the scene.
    engine::Ref<TopBarInfo> leftBar, rightBar;
    engine::Ref<SGSelectGeneralInfo> leftGeneralInfo, rightGeneralInfo;
    engine::Ref<SGGeneralsListController> generalListCtrl;
    engine::Ref<SGSelectFormation> selectFormation;
    engine::Ref<SGGeneralsInfoController> generalsInfo;
    engine::Ref<SGGeneralPosition> generalPos;
    engine::Ref<SGRetreat> retreatConfirm;
    engine::Ref<DialogueController> dialogCtrl;
    std::vector<engine::Ref<Button>> menus;   // in Menu order

    State state = State::Menu;
    int menuSelectIdx = -1;     // the entry whose panel is open; -1 none
    bool isPrisoned = false;    // the last duel's loser was captured
    bool isWarOver = false;

    // From the panels.
    void OnRightGeneralSelected(int idx);
    void OnSelectGeneralPosition(int pos);   // 1 front, 0 back
    void UpdateGeneralInfo();
    void OnReturnMain();
    void OnRetreat();

    // The menu's handlers.
    void OnToWar();
    void OnSelectFormation();
    void OnGeneralPosition();
    void OnGeneralInformation();
    void OnEscape();

    // The end of the closing dialogues: starts the switch to the campaign map and applies the
    // war's outcome, once.
    void WarOverResult();

    // The closing dialogues still to come, the one shown first (for tests and pictures).
    const std::vector<SGRules::DialogueStep>& ClosingSteps() const { return closingSteps; }
    int ClosingStep() const { return closingStep; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void InitData();
    void InitTopBarInformation();
    void InitMenuAction();
    void SetWarResultDialogue();
    void OnWarOver(bool isRetreat);
    void OnDialogueClicked();
    void NextClosingStep();
    void SetInputEnabled(bool flag, int fromMenu = 0);   // menus from that entry on, and the columns
    bool BeginMenu(int entry);   // a menu handler's start; false when the menu is not the player's now
    void PaintMenu(int entry, engine::Color c);

    std::vector<SGRules::DialogueStep> closingSteps;
    int closingStep = 0;         // the step on screen
    bool isOutcomeApplied = false;
};
