#pragma once
// CMGeneralPanel.h: the editor's general panel: one of the 255 generals and his king, city, item,
// tactics, level, strength, intellect, health, mana and troops. Moving him to another king or city
// first takes him out of the city or army that holds him.
#include <array>
#include <vector>

#include "editor/CMPopupList.h"
#include "editor/CMSlidePanel.h"
#include "engine/Controls.h"

class GeneralInfo;

class CMGeneralPanel : public CMSlidePanel {
public:
    // Slider scales.
    static constexpr float kLevelScale = 50, kStrengthScale = 120, kIntellectScale = 120;
    static constexpr float kHealthScale = 200, kManaScale = 200, kSoldierScale = 100;

    // Set in the template.
    engine::Ref<engine::GameObject> generalRoot, kingRoot, cityRoot, weaponRoot, magicRoot;
    engine::Ref<engine::UiSlider> sliderLevel, sliderStrength, sliderIntellect, sliderHealthy, sliderMana, sliderSoldier;
    std::array<engine::Ref<engine::SpriteFont>, 4> labelMagic;   // his four tactic slots
    // The values beside the six sliders, in the sliders' order.
    std::array<engine::Ref<engine::SpriteFont>, 6> labelValues;
    engine::Vec3 posPopupListGeneral{85, 0, 0}, posPopupListKing{85, 0, 0}, posPopupListCity{85, 0, 0},
        posPopupListWeapon{85, 0, 0}, posPopupListMagic{85, 0, 0};

    int generalIndex = -1;                      // the chosen general; -1 none
    GeneralInfo* generalInfo() const;           // his record; null until one is chosen
    engine::Ref<CMPopupList> generalPopupList, kingPopupList, cityPopupList, weaponPopupList, magicPopupList;
    std::vector<int> kingIdxList;               // king index of each king row

    bool OnGeneralSelectChange(int g);
    bool OnKingSelectChange(int row);
    bool OnCitySelectChange(int c);
    bool OnWeaponSelectChange(int i);
    bool OnMagicSelectChange(int t);
    void OnLevelValueChange();
    void OnStrengthValueChange();
    void OnIntellectValueChange();
    void OnHealthyValueChange();
    void OnManaValueChange();
    void OnSoldierValueChange();

    bool ReturnSelectGeneralFlag();             // a general is chosen; otherwise a tip and false
    void RemoveGeneralFromCityAndArmy();

protected:
    void Start() override;

private:
    // While a chosen general's values are shown, a list that refuses his own value shows empty
    // and no tip appears.
    void ShowInList(const engine::Ref<CMPopupList>& list, int row);
    void Refuse(const std::string& tip);
    void ShowValues();
    void ShowMagic();
    bool showing = false;
};
