#pragma once
// SoldierSoak.h: the soldiers' soak driver. It arms a duel's two generals with full random armies
// of a given formation and troop type, then plays the loaded "WarScene" as a restless player
// would (every bubble answered, random orders from the menu, now and then the back key or a
// retreat) until the battlefield is left, checking after every frame that losses equal deaths,
// that no fallen or vanished man stays listed, that indexes are unique and that every standing
// man keeps his mark.
#include <functional>
#include <random>

#include "engine/headless/HeadlessBackend.h"

namespace soldiersoak {

struct Tally {
    int duels = 0, deaths = 0, flights = 0, timeUps = 0;   // how the duels ended
    int men = 0, died = 0, fled = 0;
};

struct Armies {
    int leftFormation, leftType, rightFormation, rightType;
};

class DuelPlayer {
public:
    DuelPlayer(engine::HeadlessBackend& backend, std::function<void(int)> step) : backend(backend), step(std::move(step)) {}

    // The generals of the coming duel get their armies; the script also decides whether this
    // duel's player retreats readily and whether both generals are too sturdy to fall in time.
    void Arm(int leftIdx, int rightIdx, const Armies& armies, std::mt19937& script);
    // From the battlefield's first frame until another scene is loaded.
    void Play(std::mt19937& script, Tally& tally);

private:
    void TapPixel(float x, float y);
    engine::HeadlessBackend& backend;
    std::function<void(int)> step;
    bool hasty = false;
};

void Report(const Tally& t);

}  // namespace soldiersoak
