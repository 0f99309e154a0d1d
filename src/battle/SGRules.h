#pragma once
// SGRules.h: the rules of a war fought duel by duel, on the world model and the war statics alone
// (no widget): the line-up, a duel's result, the war-over test, the computer's pick and the texts
// of the dialogues. The selection scene (SelectGeneralToWarController) shows what these decide.
#include <memory>
#include <string>
#include <vector>

#include "state/ArmyInfo.h"

namespace SGRules {

// One dialogue of the scene: who speaks (portrait; -1 none) and what he says.
struct DialogueStep {
    enum class Kind { DuelResult, WarOver, Freed, Captive };
    Kind kind = Kind::DuelResult;
    int speaker = -1;
    std::string text;
};

// The army record if it is still one of the world model's armies; null for none, and for a
// record the list no longer holds (a war's references can outlive their army).
std::shared_ptr<ArmyInfo> LiveArmy(const std::shared_ptr<ArmyInfo>& army);

// The war's start: both lists (commander or prefect first), fail flags all false, every player
// general on the back row, the kings, the defenses and mineCommander, from mode, mine, enemy
// and cityAttacked. A side whose army or city is missing gets an empty list and king -1.
void InitLineUp();

// A return from the battlefield, by warResult: the loser of the current pair is marked beaten
// and WarResult runs. False for a draw (and for a pair that is not on the lists): nothing changed.
bool ApplyDuel(bool* isPrisoned);

// A duel's winner and loser: the winner gains half his level band and may level up, then the
// loser is captured by the roll, or escapes (always when he fled the battlefield, without a
// roll). True when he was captured.
bool WarResult(int winnerIdx, int loserIdx);

// A side all beaten (an empty side counts as beaten, the left first) ends the war: warResult
// becomes that side's loss and the test holds.
bool CheckWarOver();

// The computer's next general, drawn among its unbeaten ones (the last duel's winner too) into
// leftSelectIdx. False, drawing nothing, when it has none.
bool PickLeftGeneral();

// The pair's generals; -1 when a position is not on its list.
int LeftGeneral();
int RightGeneral();
bool IsRightBeaten(int idx);   // a position not on the list counts as beaten

// The first menu entry the player may use with the player general at idx: 3 (information,
// retreat) when he is beaten, else 0.
int FirstUsableMenu(int idx);

// The dialogue after a duel that had a loser.
DialogueStep DuelResultDialogue(bool isPrisoned);

// The war's closing dialogues in order: the war-over line (or the retreat's), the notice that
// the winners' captured generals are free, when any is held, and one line per captured general
// of the losing side. All spoken by mineCommander.
std::vector<DialogueStep> ClosingDialogue(bool isRetreat);

// The winning side's generals held by the enemy are free again. True when any was held.
bool FreeWinnersCaptives();

}  // namespace SGRules
