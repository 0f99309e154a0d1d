#pragma once
// IAKingInfo.h: the player's king beside the menu: his monarch's portrait, the year, his name, and
// his cities, money, population, generals and troops. The hall behind the scene grows with his
// cities. Cities, money and population are read when the scene starts; generals and troops each
// time the summary is shown, so a recruit counts once the menu slides back in.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"

class IAKingInfo : public engine::Component {
public:
    using Label = engine::Ref<engine::SpriteFont>;

    Label historyTime;
    std::vector<std::string> kingsHead;   // portrait template per king index
    Label kingName;
    Label cityNum, money, population, generalNum, soldierNum;
    std::array<std::string, 3> background;   // fewer than 16 cities, fewer than 32, more
    engine::Vec3 headPos{97.5f, 70, 0};      // the portrait, from the summary's position

    static int BackgroundIndex(int cityCount);   // 0, 1 or 2

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowPortrait(int king);
    void ShowGeneralsAndTroops();
};
