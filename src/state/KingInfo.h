#pragma once
// KingInfo.h: a king record; the slot at Informations::kingNum is the remnant king (bandits).
#include <vector>

class KingInfo {
public:
    int active = 1;                 // 1 in the game, 0 fallen
    int generalIdx = 0;             // the monarch, the general who is the king himself
    std::vector<int> cities;        // owned cities; ascending after a load, appended during play
    std::vector<int> generals;      // his generals who are not prisoners; descending after a load
};
