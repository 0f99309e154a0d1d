#pragma once
// CityInfo.h: a city record, and the codes of the items stored in a city.
#include <vector>

// A stored item is one int: its kind in the upper 16 bits, its value in the lower 16.
enum class CityObjectKind { Equipment = 1, Arms = 2, Formation = 3 };   // item index, arms bit, formation bit

constexpr int MakeCityObject(CityObjectKind kind, int value) { return (int(kind) << 16) | (value & 0xFFFF); }
constexpr CityObjectKind CityObjectKindOf(int code) { return CityObjectKind((code >> 16) & 0xFFFF); }
constexpr int CityObjectValue(int code) { return code & 0xFFFF; }

class CityInfo {
public:
    int king = 0;                   // -1 nobody, 0..kingNum-1 a king, kingNum the remnant king
    int prefect = 0;                // general, -1 none
    int population = 0;
    int money = 0;
    int reservist = 0;
    int reservistMax = 0;
    int defense = 0;
    std::vector<int> objects;       // stored item codes (MakeCityObject)
    std::vector<int> generals;      // stationed, not prisoners; descending after a load
    std::vector<int> prisons;       // prisoners held here; descending after a load

    int soldiersNum() const;        // foot soldiers of the stationed generals, clamped to int; cavalry not counted
};
