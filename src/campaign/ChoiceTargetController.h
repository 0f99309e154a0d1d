#pragma once
// ChoiceTargetController.h: the list of what lies under a tap on the paused map: the touched
// city first, then every touched army. For now it only lists them; a tap or the back key closes
// it and resumes the map. The command panels it will open come with the city and army commands.
#include <any>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "state/ArmyInfo.h"

class ListController;
class MenuDisplayAnim;
class StrategyController;

class ChoiceTargetController : public engine::Component {
public:
    // A row's payload: a city (type 0, data an int city index) or an army (type 1, data its
    // std::shared_ptr<ArmyInfo> record).
    struct TargetData {
        int type = 0;
        std::any data;
    };
    static constexpr int kCity = 0;
    static constexpr int kArmy = 1;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<ListController> targetList;
    engine::Ref<MenuDisplayAnim> menuAnim;   // the panel's slide; its own object's when unset

    // A row "X  Y  城" (one-character names "  X    城"); a city outside 0..47 adds nothing and logs.
    void AddCityTarget(int city);
    // A row of the commander's list name and "部队", every row twelve blanks wide.
    void AddArmyTarget(const std::shared_ptr<ArmyInfo>& armyInfo);
    // Nothing for no row; otherwise the panel slides in from the right.
    void Show();
    int GetCount() const;   // rows added since the list was last cleared

    static std::string CityRowText(int city);
    static std::string ArmyRowText(int commander);

protected:
    void Update() override;
    void OnDisable() override;   // every use starts from an empty list

private:
    void FindMenuAnim();
};
