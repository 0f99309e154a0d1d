#pragma once
// CMCityPanel.h: the editor's city panel: a city, its owner, money, population, defense and reservists.
#include <vector>

#include "editor/CMPopupList.h"
#include "editor/CMSlidePanel.h"
#include "engine/Controls.h"

class CityInfo;

class CMCityPanel : public CMSlidePanel {
public:
    static constexpr float kMoneyScale = 999999;       // money and population
    static constexpr float kSoldierScale = 999;        // defense and reservists

    // Set in the template.
    engine::Ref<engine::GameObject> cityRoot, kingRoot;
    engine::Ref<engine::UiSlider> sliderMoney, sliderPopulation, sliderReservist, sliderDefense;
    engine::Ref<engine::SpriteFont> labelMoney, labelPopulation, labelReservist, labelDefense;   // the values
    engine::Vec3 cityPopdownListPos{3, 130, -20};
    engine::Vec3 kingPopdownListPos{3, 80, -20};

    int cityIndex = -1;                                // the chosen city; -1 none
    CityInfo* cityInfo() const;                        // its record; null until one is chosen
    engine::Ref<CMPopupList> cityPopupList, kingPopupList;
    std::vector<int> kingIdxList;                      // king index of each king row

    void InitCityPopupList();
    void InitKingPopupList();
    bool OnCitySelectChange(int row);
    bool OnKingSelectChange(int row);
    void OnMoneyValueChange();
    void OnPopulationValueChange();
    void OnDefenseValueChange();
    void OnReservistValueChange();

protected:
    void Start() override;

private:
    void ShowValues();
};
