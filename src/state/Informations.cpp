// Informations.cpp: the world-model singleton, its getters and setters, and the item table.
#include "state/Informations.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "state/Controller.h"
#include "state/MODLoadController.h"

// Owns the single world model and gives access to its records by index. The king, city and general
// getters check the index, have the selected scenario loaded if their table is still empty, and
// then look the record up. The setters create a table at its full size on the first store, so
// later stores do not move its records. Items take a separate path: their table is copied from
// constants here and needs no scenario.
std::unique_ptr<Informations> Informations::instance;

// The row is the general's index, fifteen to a line. Row 7 is {0, 11}: head 0 and body 11.
const int Informations::generalBody[Informations::generalNum][2] = {
    {7, 5}, {2, 12}, {2, 15}, {5, 8}, {7, 5}, {7, 15}, {7, 6}, {0, 11}, {3, 12}, {4, 0}, {6, 3}, {7, 11}, {4, 6}, {9, 5}, {0, 14},  // 0-14
    {9, 16}, {3, 3}, {4, 6}, {9, 16}, {0, 15}, {7, 4}, {6, 6}, {1, 15}, {7, 11}, {9, 11}, {1, 16}, {7, 12}, {1, 12}, {0, 9}, {1, 16},  // 15-29
    {9, 5}, {6, 6}, {1, 0}, {6, 14}, {0, 4}, {5, 6}, {0, 2}, {3, 16}, {9, 3}, {0, 6}, {7, 4}, {4, 5}, {1, 4}, {4, 16}, {6, 0},  // 30-44
    {4, 0}, {7, 12}, {5, 14}, {3, 16}, {8, 4}, {1, 11}, {4, 12}, {7, 12}, {5, 6}, {8, 4}, {4, 5}, {7, 15}, {1, 14}, {6, 5}, {4, 3},  // 45-59
    {3, 14}, {6, 14}, {0, 0}, {1, 2}, {3, 16}, {1, 7}, {7, 6}, {1, 1}, {9, 16}, {9, 16}, {4, 1}, {2, 7}, {2, 1}, {6, 5}, {0, 3},  // 60-74
    {6, 15}, {4, 4}, {3, 0}, {4, 12}, {0, 4}, {9, 0}, {9, 12}, {3, 5}, {4, 15}, {3, 12}, {8, 16}, {7, 12}, {9, 8}, {6, 15}, {7, 10},  // 75-89
    {2, 7}, {5, 11}, {6, 14}, {4, 14}, {8, 5}, {3, 14}, {9, 7}, {9, 8}, {2, 3}, {7, 11}, {4, 12}, {9, 5}, {9, 16}, {6, 12}, {0, 7},  // 90-104
    {7, 15}, {8, 7}, {6, 8}, {1, 11}, {2, 16}, {0, 16}, {2, 1}, {7, 0}, {4, 14}, {6, 7}, {6, 7}, {8, 7}, {5, 2}, {1, 15}, {7, 0},  // 105-119
    {7, 4}, {7, 15}, {5, 14}, {2, 2}, {9, 16}, {3, 6}, {7, 5}, {5, 8}, {5, 5}, {5, 0}, {9, 2}, {3, 8}, {3, 2}, {2, 0}, {2, 2},  // 120-134
    {6, 0}, {9, 0}, {1, 0}, {9, 6}, {4, 5}, {7, 5}, {6, 7}, {5, 1}, {6, 14}, {9, 6}, {9, 16}, {8, 0}, {8, 8}, {9, 16}, {1, 1},  // 135-149
    {4, 12}, {2, 15}, {0, 11}, {2, 1}, {3, 12}, {3, 3}, {2, 11}, {4, 14}, {7, 15}, {1, 14}, {1, 12}, {7, 11}, {2, 0}, {5, 5}, {4, 13},  // 150-164
    {6, 12}, {0, 11}, {2, 8}, {8, 15}, {9, 6}, {7, 15}, {8, 1}, {5, 15}, {4, 0}, {7, 6}, {9, 14}, {4, 0}, {1, 6}, {3, 4}, {7, 15},  // 165-179
    {5, 2}, {8, 5}, {3, 1}, {8, 6}, {0, 3}, {9, 3}, {4, 7}, {8, 16}, {0, 3}, {5, 3}, {1, 0}, {9, 11}, {0, 0}, {4, 11}, {3, 16},  // 180-194
    {4, 6}, {9, 12}, {2, 0}, {9, 0}, {8, 1}, {5, 4}, {1, 3}, {5, 11}, {0, 0}, {3, 14}, {1, 0}, {1, 0}, {1, 11}, {6, 12}, {0, 2},  // 195-209
    {2, 3}, {6, 0}, {1, 7}, {4, 16}, {0, 15}, {5, 0}, {1, 0}, {4, 0}, {5, 2}, {4, 11}, {9, 3}, {1, 11}, {6, 3}, {9, 16}, {1, 0},  // 210-224
    {9, 5}, {8, 3}, {0, 4}, {7, 3}, {2, 2}, {0, 14}, {9, 16}, {2, 1}, {6, 0}, {0, 8}, {2, 0}, {1, 1}, {9, 0}, {6, 0}, {1, 0},  // 225-239
    {4, 12}, {2, 5}, {5, 16}, {0, 16}, {1, 6}, {2, 3}, {1, 11}, {4, 12}, {0, 14}, {9, 2}, {0, 15}, {1, 6}, {5, 4}, {9, 8}, {4, 11},  // 240-254
};

namespace {

struct ItemRow { int type, data; };
// Items 0..7 are books and aids, 8..26 weapons, 27..30 horses; names live in ZhongWen.
constexpr ItemRow kItemRows[Informations::equipmentNum] = {
    {0, 10}, {0, 9}, {0, 9}, {0, 8}, {0, 7}, {1, 10}, {2, 10}, {1, 10},                 // 0-7
    {3, 10}, {3, 10}, {3, 9}, {3, 9}, {3, 8}, {3, 5}, {3, 7}, {3, 7}, {3, 6}, {3, 6},   // 8-17
    {3, 6}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 2}, {3, 2}, {3, 2},             // 18-26
    {4, 3}, {4, 4}, {4, 2}, {4, 1},                                                     // 27-30
};

// Covers an empty table and one shorter than the caller's range check assumed; both give nullptr.
// The pointer leads into the vector's own storage, so it holds only as long as the table is not
// resized.
template <class Record>
Record* At(std::vector<Record>& table, int idx) {
    return idx >= 0 && idx < int(table.size()) ? &table[idx] : nullptr;
}

}  // namespace

Informations& Informations::Instance() {
    // The constructor is private, which rules out make_unique; reset with a plain new works
    // because this is a member.
    if (!instance) instance.reset(new Informations());
    return *instance;
}

void Informations::Reset() { instance.reset(); }

void Informations::LoadSelectedScenario() {
    // One try per world: a broken scenario file must not be re-read (and re-logged) on every query.
    if (lazyLoadTried) return;
    // Set before the load starts, so a getter that meets an empty table during the load returns
    // here and does not begin a second one. The flag is shared by the king, city and general
    // tables, and a new instance starts with it cleared.
    lazyLoadTried = true;
    // Said once per world, so that a test on an empty world sees it ran on a scenario file.
    engine::Log::Info("Informations: a table is empty; loading scenario " + std::to_string(Controller::MODSelect) +
                      " (MOD0" + std::to_string(Controller::MODSelect + 1) + ") from the content folder");
    MODLoadController::Instance().LoadMOD(Controller::MODSelect);
}

KingInfo* Informations::GetKingInfo(int idx) {
    // Only a greater index is refused, since the remnant king sits at kingNum itself: with 18
    // kings, 18 is valid and 19 is not. The check comes before the load, so asking for king -1
    // does not set off a scenario load.
    if (idx < 0 || idx > kingNum) return nullptr;
    if (kings.empty()) LoadSelectedScenario();
    return At(kings, idx);   // checked again: the load may have made the table shorter
}

CityInfo* Informations::GetCityInfo(int idx) {
    if (idx < 0 || idx >= cityNum) return nullptr;
    if (cities.empty()) LoadSelectedScenario();
    // Still nullptr if the load failed and left the table empty, so a valid index does not
    // guarantee a record.
    return At(cities, idx);
}

GeneralInfo* Informations::GetGeneralInfo(int idx) {
    if (idx < 0 || idx >= generalNum) return nullptr;
    if (generals.empty()) LoadSelectedScenario();
    return At(generals, idx);
}

EquipmentInfo* Informations::GetEquipmentInfo(int idx) {
    if (idx < 0 || idx >= equipmentNum) return nullptr;
    // The items are the same in each scenario, so this neither loads one nor uses up the single
    // load attempt.
    if (equipments.empty()) InitEquipmentInfo();
    return At(equipments, idx);
}

void Informations::InitEquipmentInfo() {
    if (equipments.empty()) equipments.resize(equipmentNum);
    for (int i = 0; i < equipmentNum; ++i) {
        equipments[i].type = kItemRows[i].type;
        equipments[i].data = kItemRows[i].data;
    }
}

void Informations::SetKingInfo(int idx, KingInfo kInfo) {
    // With 18 kings this makes 19 slots. A negative kingNum counts as 0 and gives one slot, where
    // a negative size would turn into a huge one. The size is settled by the first store; changing
    // kingNum later does not resize the table.
    if (kings.empty()) kings.resize(std::max(kingNum, 0) + 1);
    if (KingInfo* slot = At(kings, idx)) *slot = std::move(kInfo);
}

void Informations::SetCityInfo(int idx, CityInfo cInfo) {
    // Slots not yet stored hold default records. From here on the table is no longer empty, so
    // GetCityInfo will not load a scenario over it.
    if (cities.empty()) cities.resize(cityNum);
    if (CityInfo* slot = At(cities, idx)) *slot = std::move(cInfo);
}

void Informations::SetGeneralInfo(int idx, GeneralInfo gInfo) {
    if (generals.empty()) generals.resize(generalNum);
    if (GeneralInfo* slot = At(generals, idx)) *slot = std::move(gInfo);
}

int CityInfo::soldiersNum() const {
    // 64 bits and clamped, so that no troop figures of a save can overflow the sum.
    std::int64_t sum = 0;
    // An index that names no general gives nullptr and adds nothing. The lookup goes through the
    // getter, so it may load the scenario if the generals' table is still empty.
    for (int g : generals)
        if (const GeneralInfo* general = Informations::Instance().GetGeneralInfo(g)) sum += general->soldierCur;
    // Clamped while still 64 bits wide, so the cast to int does not change the value.
    return int(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}
