#pragma once
// CityNeighbours.h: the fixed table of neighbouring cities on the campaign map. Pure data, so
// rules that run while no campaign scene is loaded (the war outcome) can read it too.
#include <span>

struct CityNeighbours {
    static constexpr int kCityNum = 48;

    // The neighbouring cities of a city, in the order the computer kings try them;
    // empty outside 0..47. The relation is symmetric.
    static std::span<const int> GetCityNearbyIdx(int city);
};
