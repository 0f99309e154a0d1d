#pragma once
// GeneralTabs.h: the five general-information tabs. Each is filled by one call with a general
// index, reads the record at that moment and keeps no reference to it.
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/EquipmentSelect.h"
#include "ui/GeneralsHeadSelect.h"

using LabelRef = engine::Ref<engine::SpriteFont>;

// Portrait, name, king, job, level, abilities, health, mana, troops, experience and item.
class GIInformation : public engine::Component {
public:
    static constexpr const char* kNone = "---";

    engine::Ref<GeneralsHeadSelect> headSelect;
    LabelRef generalName, kingName, job, level, force, health, intellect, mana, soldier, experience, equipment;

    void SetGeneral(int idx);
};

// Troop types: owned ones white, the others grey, the marker beside the current one.
class GIArms : public engine::Component {
public:
    engine::Ref<engine::GameObject> token;   // marker; takes the x of the current label
    std::vector<LabelRef> arms;              // label i stands for bit i

    void SetGeneral(int idx);
};

// Formations: as the troop types, the marker taking the y of the current label.
class GIFormation : public engine::Component {
public:
    engine::Ref<engine::GameObject> token;
    std::vector<LabelRef> formations;        // label i stands for bit i

    void SetGeneral(int idx);
};

// The four tactic slots, names written top to bottom; empty slots hidden.
class GIMagic : public engine::Component {
public:
    std::vector<LabelRef> magic;             // label i stands for slot i

    void SetGeneral(int idx);

    // The name one character a line.
    static std::string Vertical(const std::string& name);
};

// The picture of the item the general holds.
class GIEquipment : public engine::Component {
public:
    engine::Ref<EquipmentSelect> equipment;

    void SetGeneral(int idx);
};
