#pragma once
// ArmyInfo.h: an army record; the army list, its map object and a war share it.
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

class ArmyController;   // the campaign map's object for one army

class ArmyInfo {
public:
    int king = -1;                  // passes to the remnant king when its king falls
    int cityFrom = -1;
    int cityTo = -1;                // -1 none
    int commander = -1;             // one of generals
    int money = 0;
    int state = 0;                  // ArmyController's army state: 0 running, 1 escape, 2 victory, 3 garrison
    int direction = 0;              // 0 sideways, 1 up, 2 down; in garrison the picture's frame
    bool isFlipped = false;
    engine::Vec3 pos;               // (0, 0, 0): not placed yet, starts at cityFrom
    float timeTick = 0;             // seconds in escape or victory
    engine::Ref<ArmyController> armyCtrl;   // its map object while the campaign scene runs; not saved
    std::vector<int> generals;
    std::vector<int> prisons;
};
