#pragma once
// WarOutcome.h: a war of the player, once decided, on the world model: the armies, the city
// fought over, the captives, the carried prisoners and money, the fall of a king whose monarch
// was taken, and the flight of a conquered city's defenders. Records only: no campaign scene
// is loaded while it runs, and the campaign builds its army objects from the records again.
//
// The campaign's instant wars (ArmyController) have twins of several of these, which differ:
// each family keeps its own functions.
#include "state/ArmyInfo.h"

class GeneralInfo;

struct WarOutcome {
    // The war by mode and warResult (the statics): which of the two below runs, and with whom.
    // An army record the war needs that is missing, or no longer among the armies, leaves the
    // world as it is (logged).
    static void Apply();

    // Field battle. The loser's captured generals go to the winner's prisoners; an army left
    // without generals passes its prisoners and money to the winner and is gone, otherwise it
    // flees back the way it came, keeping both.
    static void WarOverResultArmyToArmy(ArmyInfo& winner, ArmyInfo& loser);

    // Siege. isWin: the attacking army took the city. A repulsed army with generals left flees
    // from the city to its old cityFrom (the instant siege swaps the two instead).
    static void WarOverResultArmyToCity(ArmyInfo& army, int cIdx, bool isWin);

    // King kIdx (0..kingNum-1) falls: his generals, cities and armies pass to the remnant king,
    // and so do the prisoners his cities and armies hold (the instant wars' twin leaves their
    // prisonerIdx). His lists are emptied and he is inactive. Other indexes do nothing.
    static void SetKingOver(int kIdx);

    // The army's commander: the first of its generals who is its commander already or the
    // monarch of its king; else the strongest (the first of equals, strength above 0); else -1.
    static void FindArmyCommander(ArmyInfo& army);

    // The generals left in the conquered city leave it in new armies of at most five (the last
    // of the list first), owned by the city's king, fleeing from cityAttacked to a neighbour:
    // records only, placed at their city of departure (the instant wars' twin makes map objects
    // and routes).
    static void SetEscapeFromCity(int cIdx);

    // The winning side's bonus, then the level-up: half the level band from level 5 on (never
    // below 0), 50 below (the instant wars' twin gives a quarter above level 4).
    static bool CheckLevelUp(GeneralInfo& g);
    static int VictoryBonus(int level);
};
