// InformationsLink.cpp: derives the membership lists after a load. Only the scenario loader
// and the save loader call these, once per load. Indexes that point outside a table are
// skipped, so a faulty save cannot make the linking read past a table.
#include "state/Informations.h"

#include <algorithm>

void Informations::InitKingInfo() {
    InitKingCities();
    InitKingGenerals();
}

void Informations::InitCityInfo() {
    InitCityObjects();
    InitCityGenerals();
}

void Informations::InitKingCities() {
    for (int k = 0; k < int(kings.size()); ++k) {
        std::vector<int> list;
        for (int c = 0; c < int(cities.size()); ++c)
            if (cities[c].king == k) list.push_back(c);
        kings[k].cities = std::move(list);
    }
}

void Informations::InitKingGenerals() {
    for (int k = 0; k < int(kings.size()); ++k) {
        // Wherever he stands: a general marching in an army (city -1) counts too.
        std::vector<int> list;
        for (int g = int(generals.size()) - 1; g >= 0; --g)
            if (generals[g].king == k && generals[g].prisonerIdx == -1) list.push_back(g);
        kings[k].generals = std::move(list);
    }
}

void Informations::InitCityObjects() {
    // A scenario starts every city with no stored items; a save brings its own lists, which
    // stay. An empty list is the same either way, so there is nothing to do beyond that.
}

// A general the city pass frees leaves the king's list he was entered in: a freed general
// listed with a king would be saved under one count and loaded under another.
void Informations::UnlistGeneral(int kingIdx, int generalIdx) {
    if (kingIdx < 0 || kingIdx >= int(kings.size())) return;
    std::vector<int>& list = kings[kingIdx].generals;
    list.erase(std::remove(list.begin(), list.end(), generalIdx), list.end());
}

void Informations::InitCityGenerals() {
    for (int c = 0; c < int(cities.size()); ++c) {
        CityInfo& city = cities[c];
        std::vector<int> stationed, held;
        for (int g = int(generals.size()) - 1; g >= 0; --g) {
            GeneralInfo& general = generals[g];
            if (general.city != c) continue;
            if (city.king == -1) {
                // A neutral city holds nobody: he is free, and keeps prisonerIdx as loaded.
                if (general.prisonerIdx == -1) UnlistGeneral(general.king, g);
                general.king = -1;
                general.city = -1;
            } else if (general.prisonerIdx == -1) {
                if (general.king == city.king) {
                    stationed.push_back(g);
                } else {
                    UnlistGeneral(general.king, g);
                    general.king = -1;
                    general.city = -1;
                }
            } else {
                general.prisonerIdx = city.king;   // held by whoever owns the city now
                held.push_back(g);
            }
        }
        city.generals = std::move(stationed);
        city.prisons = std::move(held);
    }
}

void Informations::InitCityPrefect() {
    for (int c = 0; c < int(cities.size()); ++c) {
        CityInfo& city = cities[c];
        const int k = city.king;
        const KingInfo* king = k >= 0 && k < int(kings.size()) ? &kings[k] : nullptr;
        if (!king) continue;   // neutral: the prefect stays as loaded

        const int monarch = king->generalIdx;
        if (monarch >= 0 && monarch < int(generals.size()) && generals[monarch].city == c) {
            city.prefect = monarch;
            continue;
        }
        // Scanning downwards and replacing only on strictly greater strength lets the
        // higher general number win a tie.
        int candidate = -1;
        for (int g = int(generals.size()) - 1; g >= 0; --g) {
            const GeneralInfo& general = generals[g];
            if (general.city != c || general.king != k || general.prisonerIdx != -1) continue;
            if (candidate == -1 || general.strength > generals[candidate].strength) candidate = g;
        }
        city.prefect = candidate;
    }
}

void Informations::InitGeneralInfo() {
    for (GeneralInfo& general : generals) general.job = general.magic[0];

    for (GeneralInfo& general : generals) {
        general.armsCur = GeneralInfo::kNoArms;
        for (int bit = 0; bit < armsNum; ++bit)
            if (general.arms & (1 << bit)) {
                general.armsCur = 1 << bit;
                break;
            }
    }

    for (GeneralInfo& general : generals) {
        general.formationCur = GeneralInfo::kNoFormation;
        for (int bit = formationNum - 1; bit >= 0; --bit)
            if (general.formation & (1 << bit)) {
                general.formationCur = 1 << bit;
                break;
            }
    }
}
