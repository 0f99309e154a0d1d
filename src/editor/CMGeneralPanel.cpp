/*
 * Edits general records held by Informations: king, city, weapon, magic and the numeric values.
 * Start builds five popup lists; picking a general stores its index and loads the record into the
 * other lists, the sliders and the labels. The list handlers then change the chosen general,
 * refusing moves that would break the ties between monarchs, kings and cities, while the sliders
 * write values directly or through the cm helpers. King and city depend on each other, so changing
 * one updates the record first and then the other list.
 */
#include "editor/CMGeneralPanel.h"

#include <algorithm>

#include "editor/CMRules.h"
#include "state/Informations.h"
#include "state/Monarch.h"
#include "state/ZhongWen.h"

namespace {
constexpr int kMinLevel = 2;
constexpr int kLevelSpan = 48;   // the slider's 0..1 gives levels 2..50

// The member pointer lets one loop serve generals, cities, equipment and magic. Row i is index i,
// so their handlers need no lookup table such as kingIdxList.
std::vector<std::string> Names(int count, std::string (ZhongWen::*name)(int) const) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) rows.push_back((ZhongWen::Instance().*name)(i));
    return rows;
}
}  // namespace

GeneralInfo* CMGeneralPanel::generalInfo() const { return Informations::Instance().GetGeneralInfo(generalIndex); }

void CMGeneralPanel::Start() {
    const int generalNum = Informations::generalNum, cityNum = Informations::cityNum;
    kingIdxList = cm::ListedKings();
    std::vector<std::string> kings;
    for (int k : kingIdxList) kings.push_back(cm::KingRowText(k));

    engine::Ref<CMGeneralPanel> self = this;
    // Turns a member function into a popup callback. It holds a Ref instead of a bare this and
    // reports a refused pick when that Ref is empty.
    auto handler = [self](bool (CMGeneralPanel::*h)(int)) {
        return [self, h](int r) { return self && (self.Get()->*h)(r); };
    };
    generalPopupList = MakePopupList(generalRoot.Get(), posPopupListGeneral, Names(generalNum, &ZhongWen::GetGeneralName1),
                                     handler(&CMGeneralPanel::OnGeneralSelectChange));
    kingPopupList = MakePopupList(kingRoot.Get(), posPopupListKing, kings, handler(&CMGeneralPanel::OnKingSelectChange));
    cityPopupList = MakePopupList(cityRoot.Get(), posPopupListCity, Names(cityNum, &ZhongWen::GetCityName),
                                  handler(&CMGeneralPanel::OnCitySelectChange));
    weaponPopupList = MakePopupList(weaponRoot.Get(), posPopupListWeapon,
                                    Names(Informations::equipmentNum, &ZhongWen::GetEquipmentName),
                                    handler(&CMGeneralPanel::OnWeaponSelectChange));
    magicPopupList = MakePopupList(magicRoot.Get(), posPopupListMagic, Names(Informations::magicNum, &ZhongWen::GetMagicName),
                                   handler(&CMGeneralPanel::OnMagicSelectChange));
    ShowValues();
    ShowMagic();
}

// ---- the chosen general ----

bool CMGeneralPanel::ReturnSelectGeneralFlag() {
    // The king, city, weapon and magic handlers call this first, since they dereference
    // generalInfo() afterwards without another check.
    if (generalInfo()) return true;
    Refuse(ZhongWen::Instance().cheatSelectGeneral);
    return false;
}

void CMGeneralPanel::Refuse(const std::string& tip) {
    // Rows set while a general is being loaded are not the user's picks, so a refusal then stays
    // silent.
    if (!showing) Tip(tip);
}

void CMGeneralPanel::ShowInList(const engine::Ref<CMPopupList>& list, int row) {
    CMPopupList* popup = list.Get();
    // When the list refuses the row, row -1 is tried, so the row of the general shown before is
    // not kept.
    if (popup && !popup->OnItemSelected(row)) popup->OnItemSelected(-1);
}

bool CMGeneralPanel::OnGeneralSelectChange(int g) {
    const GeneralInfo* general = Informations::Instance().GetGeneralInfo(g);
    if (!general) return false;
    // Must come before the lists are set: their handlers compare against and change the general
    // this index names.
    generalIndex = g;
    showing = true;
    ShowInList(kingPopupList, cm::RowOf(kingIdxList, general->king));
    ShowInList(cityPopupList, general->city);
    ShowInList(weaponPopupList, general->equipment);
    // Row -1 fails the range check in OnMagicSelectChange, so loading a general adds no magic to
    // him.
    if (auto* magic = magicPopupList.Get()) magic->OnItemSelected(-1);
    showing = false;

    ShowSlider(sliderLevel, float(general->level) / kLevelScale);
    ShowSlider(sliderStrength, float(general->strength) / kStrengthScale);
    ShowSlider(sliderIntellect, float(general->intellect) / kIntellectScale);
    ShowSlider(sliderHealthy, float(general->healthCur) / kHealthScale);
    ShowSlider(sliderMana, float(general->manaCur) / kManaScale);
    // Soldiers and knights share one slider, so their sum is shown.
    ShowSlider(sliderSoldier, float(general->soldierCur + general->knightCur) / kSoldierScale);
    ShowValues();
    ShowMagic();
    return true;
}

bool CMGeneralPanel::OnKingSelectChange(int row) {
    if (!ReturnSelectGeneralFlag()) return false;
    if (row < 0 || row >= int(kingIdxList.size())) return false;
    const int k = kingIdxList[row];
    GeneralInfo& g = *generalInfo();
    // A monarch keeps his king; nobody joins a king without a city to stand in.
    const bool monarch = IsMonarchOf(generalIndex, g.king);
    // Checked before the unchanged case below, so even the general's present king is refused when
    // he owns no city.
    if ((monarch && k != g.king) || !cm::OwnsACity(k)) {
        Refuse(ZhongWen::Instance().cheatFailChangeKing);
        return false;
    }
    if (k == g.king) return true;
    // Runs while the record still names the old king and city; both are overwritten just after.
    RemoveGeneralFromCityAndArmy();
    g.king = k;
    const int city = cm::FirstCityOf(k);
    g.city = city;
    // King and city are already stored, so if the list calls OnCitySelectChange, it finds c ==
    // g.city and stops without moving him again.
    if (auto* cities = cityPopupList.Get()) cities->OnItemSelected(city);
    cm::StationGeneral(city, generalIndex);
    return true;
}

bool CMGeneralPanel::OnCitySelectChange(int c) {
    if (!ReturnSelectGeneralFlag()) return false;
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(c);
    if (!city) return false;
    GeneralInfo& g = *generalInfo();
    // A monarch moves only between his own king's cities.
    if (IsMonarchOf(generalIndex, g.king) && city->king != g.king) {
        Refuse(ZhongWen::Instance().cheatFailChangeCity);
        return false;
    }
    if (c == g.city) return true;
    // Done before g.city changes, so the record still holds the old posting during the removal.
    RemoveGeneralFromCityAndArmy();
    g.city = c;
    // A general with a king claims an ownerless city for him; otherwise the general takes over the
    // city's king, which may be -1. For a general of king 2, an ownerless city becomes king 2's,
    // while a city of king 5 makes him king 5's general.
    if (KingInfo* king = info.GetKingInfo(g.king); city->king == -1 && king) {
        city->king = g.king;
        // The city's king field and the king's city list describe the same ownership and must
        // change together.
        king->cities.push_back(c);
    } else {
        g.king = city->king;
    }
    // A general without a king in a city without an owner stands there unlisted.
    if (g.king != -1) cm::StationGeneral(c, generalIndex);
    // g.king is final by now, so a callback into OnKingSelectChange finds the same king and moves
    // nobody.
    if (auto* kings = kingPopupList.Get()) kings->OnItemSelected(cm::RowOf(kingIdxList, g.king));
    return true;
}

bool CMGeneralPanel::OnWeaponSelectChange(int i) {
    if (!ReturnSelectGeneralFlag()) return false;
    if (i < 0 || i >= Informations::equipmentNum) return false;
    generalInfo()->equipment = i;
    return true;
}

bool CMGeneralPanel::OnMagicSelectChange(int t) {
    if (!ReturnSelectGeneralFlag()) return false;
    if (t < 0 || t >= Informations::magicNum) return false;
    // A pick adds to the general's magic through the helper, unlike a weapon pick, which replaces
    // the old one.
    cm::AddMagic(*generalInfo(), t);
    ShowMagic();
    return true;
}

void CMGeneralPanel::RemoveGeneralFromCityAndArmy() { cm::RemoveGeneralFromCityAndArmy(generalIndex); }

// ---- sliders ----

void CMGeneralPanel::OnLevelValueChange() {
    // The cast drops the fraction: 0.5 gives 0.5 * 48 + 2 = 26, and the ends give 2 and 50.
    if (GeneralInfo* g = generalInfo()) cm::SetLevel(*g, int(SliderValue(sliderLevel) * kLevelSpan + kMinLevel));
    ShowValues();
}

void CMGeneralPanel::OnStrengthValueChange() {
    if (GeneralInfo* g = generalInfo()) g->strength = int(SliderValue(sliderStrength) * kStrengthScale);
    ShowValues();
}

void CMGeneralPanel::OnIntellectValueChange() {
    if (GeneralInfo* g = generalInfo()) g->intellect = int(SliderValue(sliderIntellect) * kIntellectScale);
    ShowValues();
}

void CMGeneralPanel::OnHealthyValueChange() {
    if (GeneralInfo* g = generalInfo()) {
        g->healthCur = int(SliderValue(sliderHealthy) * kHealthScale);
        // Keeps the current value within the maximum by raising the maximum, never lowering it:
        // 120 against a maximum of 100 makes both 120, and going back to 60 leaves 120.
        g->healthMax = std::max(g->healthMax, g->healthCur);
    }
    ShowValues();
}

void CMGeneralPanel::OnManaValueChange() {
    if (GeneralInfo* g = generalInfo()) {
        g->manaCur = int(SliderValue(sliderMana) * kManaScale);
        // Same rule as for health: the maximum follows the current value upwards only.
        g->manaMax = std::max(g->manaMax, g->manaCur);
    }
    ShowValues();
}

void CMGeneralPanel::OnSoldierValueChange() {
    // The slider carries one total for soldiers and knights, so the helper gets the sum, not a
    // single field.
    if (GeneralInfo* g = generalInfo()) cm::SetTroops(*g, int(SliderValue(sliderSoldier) * kSoldierScale));
    ShowValues();
}

// ---- labels ----

void CMGeneralPanel::ShowValues() {
    const GeneralInfo* g = generalInfo();
    // The sum has no field of its own to point at, so it lives in this local, which outlasts the
    // loop below.
    const int troops = g ? g->soldierCur + g->knightCur : 0;
    // labelValues must follow this order and hold no more than these six entries, because the loop
    // runs over its size. Without a general the pointers are null.
    const int* values[] = {g ? &g->level : nullptr,    g ? &g->strength : nullptr, g ? &g->intellect : nullptr,
                           g ? &g->healthCur : nullptr, g ? &g->manaCur : nullptr,  g ? &troops : nullptr};
    for (size_t i = 0; i < labelValues.size(); ++i) ShowNumber(labelValues[i], values[i]);
}

void CMGeneralPanel::ShowMagic() {
    const GeneralInfo* g = generalInfo();
    // Label i shows magic slot i, so labelMagic may not be longer than the general's magic slots.
    // Without a general the labels are blanked.
    for (size_t i = 0; i < labelMagic.size(); ++i)
        if (auto* label = labelMagic[i].Get()) label->text = g ? ZhongWen::Instance().GetMagicName(g->magic[i]) : "";
}
