#pragma once
// Informations.h: the world model: tables of kings, cities, generals and items, and the armies.
// One instance at a time, made on first use; Reset drops it with every record in it, so
// nobody may keep a record (pointer or reference) across a Reset.
#include <memory>
#include <vector>

#include "state/ArmyInfo.h"
#include "state/CityInfo.h"
#include "state/EquipmentInfo.h"
#include "state/GeneralInfo.h"
#include "state/KingInfo.h"

class Informations {
public:
    static Informations& Instance();
    static void Reset();            // the next Instance() is an empty world; Controller's statics stay

    // Tables. Empty until a loader fills them; never resized afterwards, so records keep
    // their addresses until Reset. kings has kingNum + 1 slots: the last is the remnant king.
    std::vector<KingInfo> kings;
    std::vector<CityInfo> cities;
    std::vector<GeneralInfo> generals;
    std::vector<EquipmentInfo> equipments;

    int kingNum = 18;                              // kings of the current scenario
    static constexpr int cityNum = 48;
    static constexpr int generalNum = 255;
    static constexpr int magicNum = 50;            // tactic ids 0..49
    static constexpr int equipmentNum = 31;
    static constexpr int armsNum = 11;             // troop-type bits 0..10
    static constexpr int formationNum = 7;         // formation bits 0..6
    static constexpr int jobsNum = 50;
    static constexpr int modKingNum[5] = {14, 18, 8, 8, 5};   // kings of each built-in scenario

    // Every army on the campaign map, in the order added. Shared, so the army's map object
    // and a war's two sides never dangle when an army leaves the list.
    std::vector<std::shared_ptr<ArmyInfo>> armys;

    static const int generalBody[generalNum][2];   // battle figure per general: head 0..9, body 0..16

    // nullptr outside the range. The first three load scenario Controller::MODSelect when
    // their table is still empty (once per instance, even if that load fails).
    KingInfo* GetKingInfo(int idx);                // 0..kingNum; kingNum is the remnant king
    CityInfo* GetCityInfo(int idx);                // 0..cityNum-1
    GeneralInfo* GetGeneralInfo(int idx);          // 0..generalNum-1
    EquipmentInfo* GetEquipmentInfo(int idx);      // 0..equipmentNum-1; builds the item table

    // For the loaders. The first store creates the table (kings: kingNum + 1 slots, so set
    // kingNum first); an index outside the table stores nothing.
    void SetKingInfo(int idx, KingInfo kInfo);
    void SetCityInfo(int idx, CityInfo cInfo);
    void SetGeneralInfo(int idx, GeneralInfo gInfo);

    // Linking after a load. A scenario load runs InitKingInfo, InitCityPrefect, InitCityInfo,
    // InitGeneralInfo in that order; a save load only InitKingInfo, then InitCityInfo.
    void InitKingInfo();        // kings' cities (ascending) and generals (descending, no prisoners)
    void InitCityInfo();        // item lists, stationed generals and prisoners; frees misplaced generals
                                // and takes them out of their old king's list
    void InitCityPrefect();     // the monarch if he stands there, else the strongest of the owner's
    void InitGeneralInfo();     // job from the first tactic, lowest troop type, highest formation

private:
    Informations() = default;
    void LoadSelectedScenario();
    void InitKingCities();
    void InitKingGenerals();
    void InitCityObjects();
    void InitCityGenerals();
    void UnlistGeneral(int kingIdx, int generalIdx);
    void InitEquipmentInfo();

    bool lazyLoadTried = false;

    static std::unique_ptr<Informations> instance;
};
