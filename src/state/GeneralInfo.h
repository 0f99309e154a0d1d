#pragma once
// GeneralInfo.h: a general record. Every field is saved.
#include <array>
#include <limits>

class GeneralInfo {
public:
    // Current troop type and formation of a general who has none: bits that name nothing.
    static constexpr int kNoArms = 1 << 11;                                 // 2048
    static constexpr int kNoFormation = std::numeric_limits<int>::min();    // bit 31 alone

    int active = 1;                  // 1 may still take a domestic command this year
    int king = -1;                   // king served, -1 free
    int city = -1;                   // stationed or held; -1 in an army, and when free
    int prisonerIdx = -1;            // king holding him prisoner, -1 none
    int loyalty = 100;               // 100 at most
    std::array<int, 4> magic{};      // tactic ids of the four slots, -1 empty
    int job = 0;                     // job title 0..49
    int equipment = 0;               // item held, -1 none
    int strength = 0;                // at most 999
    int intellect = 0;               // at most 999
    int experience = 0;              // 99999 at level 50
    int level = 0;                   // 1..50
    int healthMax = 0, healthCur = 0;
    int manaMax = 0, manaCur = 0;
    int soldierMax = 0, soldierCur = 0;   // foot soldiers
    int knightMax = 0, knightCur = 0;     // cavalry
    int arms = 0;                    // troop types he can lead, bits 0..10
    int armsCur = 0;                 // the one in use, a single bit (kNoArms: none)
    int formation = 0;               // formations he knows, bits 0..6
    int formationCur = 0;            // the one in use, a single bit (kNoFormation: none)
    int escape = 0;                  // escapes since his last capture
};
