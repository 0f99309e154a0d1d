#pragma once
// RangedWeapon.h: the shots of the three shooting arms (bowmen 3, flail throwers 4, knife
// throwers 5). The creator on "RangedWeapons" makes one when such a soldier shoots; it flies
// straight along its row at 500 units a second, strikes the first cell that holds an enemy and
// is gone; it is gone too 1000 units from where it left, or 100 units before the field's end.
#include <array>
#include <string>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"

class RangedWeaponCreator : public engine::Component {
public:
    std::array<std::string, 3> rangedWeaponPrefab;       // templates for arms 3, 4 and 5; set in the scene
    engine::Ref<WarSceneController> warCtrl;             // found when the scene starts

    // A shot of arms t (3..5; others log and make nothing) from pos, the shooter's field position.
    void SetRangedWeapon(WarSceneController::WhichSide s, WarSceneController::Direction d, int t, engine::Vec3 pos);

protected:
    void Start() override;
};

class RangedWeapon : public engine::Component {
public:
    static constexpr float kSpeed = 500;
    static constexpr float kReach = 1000;                // of flight, and the field's x at which it is gone
    static constexpr engine::Vec3 offset{-20, 50, 0};    // its picture, the first child, from its place

    engine::Ref<WarSceneController> warCtrl;
    WarSceneController::WhichSide side = WarSceneController::WhichSide::None;
    WarSceneController::Direction dir = WarSceneController::Direction::Left;
    int type = 0;
    float orgPosX = 0;
    float speed = kSpeed;                                // negative towards -x

    void Init(WarSceneController::WhichSide s, WarSceneController::Direction d, int t, engine::Vec3 pos,
              engine::GameObject* parent, WarSceneController* ws);

protected:
    void Update() override;
};
