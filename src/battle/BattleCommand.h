#pragma once
// BattleCommand.h: the player's order menu: nine text buttons that slide in from the right each
// time the battle opens it, with the battle paused. Each gives one order to the player's (Right)
// general or army; the army orders grey out once they cannot be given.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"

class BattleCommand : public engine::Component {
public:
    enum class Order : std::int32_t {
        FrontRun = 0, FrontBack = 1, Disperse = 2, FallIn = 3, Hold = 4,
        Assault = 5, Tactics = 6, GeneralCharge = 7, Retreat = 8,
    };
    static constexpr int kOrders = 9;
    static constexpr const char* kReturnMain = "ReturnMain";
    static constexpr float kReturnDelay = 0.3f;          // game seconds after the slide out starts
    static constexpr const char* kTabletChild = "Tablet";   // a button's picture, under its label

    engine::Ref<WarSceneController> warCtrl;             // set in the scene
    engine::Ref<engine::GameObject> magic;               // the tactic menu; none until tactics exist
    std::vector<engine::Ref<Button>> commands;           // set in the scene, in order code order
    bool isAssaultFlag = false;
    engine::Ref<MenuDisplayAnim> menuAnim;
    std::string tabletLook;                              // "UI/Button/WxH": + "/Normal" or "/Disabled"

    void OnReturn();                                     // slides out; ReturnMain follows
    void OnCommand(const std::any& data);                // a button's click; data: its order code
    void ReturnMain();                                   // closes the menu and gives the battle back

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Bind();
    void EnableOrder(int code, bool enabled);            // also the button's tablet look
    bool bound = false;
};
