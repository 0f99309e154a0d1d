#pragma once
// SGPanels.h: the duel selection's display pieces: a side's top bar, a duellist's card, one row
// of a column of generals, and the blinking selection frame. Each is filled by one call and
// keeps no reference to the records it read.
#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/GeneralsHeadSelect.h"

using SGLabel = engine::Ref<engine::SpriteFont>;

// A side's king (or the bandits), the generals on its list and their troops.
class TopBarInfo : public engine::Component {
public:
    SGLabel armyName, generalsNum, solidersNum;

    // kingIdx at or past kingNum is the remnant king: "盗贼军".
    void SetInformation(int kingIdx, int gNum, int sNum);
};

// One duellist: portrait, name, level, strength, intellect, the defense of his side's city,
// terrain, formation and row. A general with no record leaves the card empty.
class SGSelectGeneralInfo : public engine::Component {
public:
    engine::Ref<GeneralsHeadSelect> headSelect;
    SGLabel generalName, level, strength, intellect, cityDefense, terrain, formation, position;

    void SetGeneralInformation(int gIdx, int defense, int pos);   // pos 1 front row, 0 back
};

// One row of a column: portrait (dimmed once beaten), name, health, mana, troops and the
// troop-type icon. The row's ground is its child "BG", whose collider takes the taps.
class SGGeneralItem : public engine::Component {
public:
    static constexpr const char* kGroundChild = "BG";
    static constexpr const char* kArmsClip = "SG/ArmsIcon";       // frame k: troop type k
    static constexpr engine::Color kBeatenTint{0.25f, 0.25f, 0.25f, 1};

    engine::Ref<GeneralsHeadSelect> head;
    engine::Ref<engine::SpriteAnimation> arms;
    SGLabel generalName, health, mana, soldier;

    // A current troop type that names no type (none, or the 2048 of a general without any)
    // shows no icon.
    void SetGeneral(int gIdx, bool isFail);
};

// The selection frame round a row: its two pictures swap every 0.05 s of game time.
class SGBlink : public engine::Component {
public:
    static constexpr float kSwapSeconds = 0.05f;

    engine::Ref<engine::GameObject> frame1, frame2;
    int idx = 0;
    float timeTick = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
};
