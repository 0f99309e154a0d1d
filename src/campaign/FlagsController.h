#pragma once
// FlagsController.h: the 48 city flags with their name labels. A flag shows its owner's banner,
// or nothing for a city without one (its collider stays, so the city can still be tapped). A
// king's banner is "Flag" + his flag number, the same in every scenario.
#include <string>
#include <vector>

#include "engine/Sprites.h"

class FlagsController : public engine::Component {
public:
    static constexpr const char* kTag = "CityFlags";
    static constexpr const char* kClipPrefix = "Flag";      // + the flag number 1..30
    static constexpr engine::Vec3 kLabelOffset{0, -17, 0};   // the name centred under the city's mark

    // Set by the scene: by city, each flag a sprite with a clip and a box collider.
    std::vector<engine::Ref<engine::SpriteAnimation>> flags;
    std::string cityLabelPrefab;                            // template of a name label: a sprite font

    void SetFlag(int cityIdx);     // the owner's banner; hidden for none; unchanged for an unknown king
    int GetTouchCityIdx() const;   // the first city whose flag is under the pointer, -1 none
    void SetFlagsAnimPause();      // shown flags only
    void SetFlagsAnimResume();

    // 1..30: one more than the first entry of ZhongWen::kingNames that is the king's name (the
    // remnant king's empty name gives 19); -1 when the name is not in the list.
    static int GetFlagNumber(int kingIdx);

    // Draw order on the map from a place's y: lower places in front; above the map picture,
    // below every panel. Flags, labels and armies share it.
    static int DepthAt(float y);
    static constexpr int kMapDepth = -1000;

protected:
    void Start() override;

private:
    engine::Sprite* Picture(int cityIdx) const;
};
