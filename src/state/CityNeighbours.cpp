// CityNeighbours.cpp: the neighbour table.
#include "state/CityNeighbours.h"

#include <cstddef>

namespace {

// The neighbouring cities of each city. The order within a row matters: the
// computer kings try their neighbours in this order. The relation is symmetric.
struct NeighbourRow {
    // How many places of city are in use. The rest are filled with 0, which is itself a valid city
    // number, so a reader must stop at count.
    int count;
    int city[6];
};
// The row number is the city, so rows may not be moved or left out. Each link stands in two rows:
// row 0 lists 1 and row 1 lists 0, and a change to one needs the same change to the other, with
// both counts adjusted. Cities 6 and 17 already fill all six places; a seventh neighbour needs a
// larger array.
constexpr NeighbourRow kNearbyCities[CityNeighbours::kCityNum] = {
    {1, {1}},                      // 0
    {3, {0, 2, 4}},                // 1
    {3, {1, 4, 3}},                // 2
    {3, {2, 10, 6}},               // 3
    {4, {5, 7, 2, 1}},             // 4
    {4, {4, 7, 6, 8}},             // 5
    {6, {9, 18, 3, 10, 5, 8}},     // 6
    {4, {5, 4, 16, 17}},           // 7
    {5, {6, 5, 9, 17, 19}},        // 8
    {5, {8, 17, 19, 6, 18}},       // 9
    {5, {3, 6, 18, 21, 11}},       // 10
    {3, {22, 10, 12}},             // 11
    {3, {11, 13, 37}},             // 12
    {2, {12, 14}},                 // 13
    {3, {13, 15, 38}},             // 14
    {1, {14}},                     // 15
    {3, {7, 17, 32}},              // 16
    {6, {8, 9, 19, 7, 16, 31}},    // 17
    {4, {6, 9, 19, 10}},           // 18
    {5, {20, 8, 9, 17, 18}},       // 19
    {3, {31, 19, 21}},             // 20
    {3, {10, 20, 22}},             // 21
    {4, {23, 24, 21, 11}},         // 22
    {4, {25, 26, 22, 24}},         // 23
    {4, {23, 22, 37, 41}},         // 24
    {4, {35, 23, 26, 28}},         // 25
    {4, {41, 27, 25, 23}},         // 26
    {4, {41, 26, 28, 30}},         // 27
    {5, {27, 30, 25, 29, 36}},     // 28
    {2, {30, 28}},                 // 29
    {3, {27, 28, 29}},             // 30
    {4, {32, 35, 17, 20}},         // 31
    {4, {16, 33, 31, 35}},         // 32
    {2, {32, 34}},                 // 33
    {3, {33, 47, 46}},             // 34
    {4, {32, 31, 25, 46}},         // 35
    {3, {28, 45, 46}},             // 36
    {3, {38, 12, 24}},             // 37
    {3, {14, 37, 39}},             // 38
    {2, {38, 40}},                 // 39
    {3, {39, 43, 42}},             // 40
    {4, {42, 24, 27, 26}},         // 41
    {2, {40, 41}},                 // 42
    {2, {40, 44}},                 // 43
    {1, {43}},                     // 44
    {1, {36}},                     // 45
    {3, {35, 34, 36}},             // 46
    {1, {34}},                     // 47
};


}  // namespace

std::span<const int> CityNeighbours::GetCityNearbyIdx(int city) {
    // An empty span lets callers loop over the result without a test of their own.
    if (city < 0 || city >= kCityNum) return {};
    const NeighbourRow& row = kNearbyCities[city];
    // The span covers only the used places, for city 13 the two entries 12 and 14. It points into
    // the constant table, so it stays valid for the whole run and nothing is copied.
    return {row.city, std::size_t(row.count)};
}
