/*
 * Edits city records held by Informations through two popup lists and four sliders. Start fills
 * the lists; picking a city stores its index and brings the owner list, sliders and labels in line
 * with its record. From then on the king list hands the city to another owner, and each slider
 * callback writes its value straight into the record and redraws the labels. The record is looked
 * up again by cityIndex on each use, so before a city is chosen the sliders change no data.
 */
#include "editor/CMCityPanel.h"

#include "editor/CMRules.h"
#include "editor/CheatMakerController.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"


CityInfo* CMCityPanel::cityInfo() const { return Informations::Instance().GetCityInfo(cityIndex); }

void CMCityPanel::Start() {
    InitCityPopupList();
    InitKingPopupList();
    ShowValues();
}

void CMCityPanel::InitCityPopupList() {
    std::vector<std::string> rows;
    // One row per city in index order, so OnCitySelectChange can use the row as the city index.
    for (int c = 0; c < Informations::cityNum; ++c) rows.push_back(ZhongWen::Instance().GetCityName(c));
    engine::Ref<CMCityPanel> self = this;
    cityPopupList = MakePopupList(cityRoot.Get(), cityPopdownListPos, rows,
                             [self](int r) { return self && self->OnCitySelectChange(r); });
}

void CMCityPanel::InitKingPopupList() {
    // The rows below follow this list's order; OnKingSelectChange relies on that to turn a row
    // back into a king.
    kingIdxList = cm::ListedKings();
    std::vector<std::string> rows;
    for (int k : kingIdxList) rows.push_back(cm::KingRowText(k));
    engine::Ref<CMCityPanel> self = this;
    kingPopupList = MakePopupList(kingRoot.Get(), kingPopdownListPos, rows,
                             [self](int r) { return self && self->OnKingSelectChange(r); });
}

bool CMCityPanel::OnCitySelectChange(int row) {
    const CityInfo* city = Informations::Instance().GetCityInfo(row);
    if (!city) return false;
    // Set before the lists and sliders are touched, because their handlers act on whichever city
    // this index names.
    cityIndex = row;
    if (auto* kings = kingPopupList.Get()) kings->OnItemSelected(cm::RowOf(kingIdxList, city->king));
    ShowSlider(sliderMoney, float(city->money) / kMoneyScale);
    ShowSlider(sliderPopulation, float(city->population) / kMoneyScale);
    ShowSlider(sliderDefense, float(city->defense) / kSoldierScale);
    ShowSlider(sliderReservist, float(city->reservist) / kSoldierScale);
    ShowValues();
    return true;
}

bool CMCityPanel::OnKingSelectChange(int row) {
    if (row < 0 || row >= int(kingIdxList.size())) return false;
    const int k = kingIdxList[row];
    const CityInfo* city = cityInfo();
    if (!city) {
        Tip(ZhongWen::Instance().cheatSelectCity);
        return false;
    }
    // An ownerless city may go to a listed king, and picking the present owner again passes.
    // Otherwise the city cannot change hands while its owner's monarch is stationed there.
    if (city->king != -1 && city->king != k && cm::OwnersMonarchStationed(cityIndex)) {
        Tip(ZhongWen::Instance().cheatCanNotSelect);
        return false;
    }
    cm::GiveCity(cityIndex, k);
    return true;
}

void CMCityPanel::OnMoneyValueChange() {
    // The cast drops the fraction: a slider at 0.5 gives 499999.5, stored as 499999.
    if (CityInfo* city = cityInfo()) city->money = int(SliderValue(sliderMoney) * kMoneyScale);
    ShowValues();
}

void CMCityPanel::OnPopulationValueChange() {
    if (CityInfo* city = cityInfo()) city->population = int(SliderValue(sliderPopulation) * kMoneyScale);
    ShowValues();
}

void CMCityPanel::OnDefenseValueChange() {
    if (CityInfo* city = cityInfo()) city->defense = int(SliderValue(sliderDefense) * kSoldierScale);
    ShowValues();
}

void CMCityPanel::OnReservistValueChange() {
    if (CityInfo* city = cityInfo()) {
        city->reservist = int(SliderValue(sliderReservist) * kSoldierScale);
        // The maximum is only raised: with a maximum of 500, a slider at 0.8 stores 799 in both
        // fields, and moving back to 0.2 leaves the maximum at 799.
        if (city->reservistMax < city->reservist) city->reservistMax = city->reservist;
    }
    ShowValues();
}

void CMCityPanel::ShowValues() {
    const CityInfo* city = cityInfo();
    ShowNumber(labelMoney, city ? &city->money : nullptr);
    ShowNumber(labelPopulation, city ? &city->population : nullptr);
    ShowNumber(labelDefense, city ? &city->defense : nullptr);
    ShowNumber(labelReservist, city ? &city->reservist : nullptr);
}
