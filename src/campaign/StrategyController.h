#pragma once
// StrategyController.h: the campaign map's controller; for now only the statics a save keeps.
#include "engine/Math.h"

class StrategyController {
public:
    // Kept across scene loads and stored in save files.
    static bool isFirstEnter;                 // the next campaign start is a new game's first
    static engine::Vec3 strategyCamPos;       // the campaign camera, kept between visits
};
