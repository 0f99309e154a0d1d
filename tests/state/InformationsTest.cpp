/*
 * Checks how the world's tables are loaded on demand, bounded, written, reset and summed.
 * Informations starts with empty tables; the first request for a king, city or general loads the
 * scenario that Controller::MODSelect names, and getters then return a pointer into a table or
 * null. Tests that need a scenario serve a generated document before that first request, while
 * others fill the tables through the setters. Informations::Reset begins a new world but leaves
 * Controller's statics alone, so the selected scenario carries over.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/ScenarioXml.h"
#include "support/StateReset.h"
#include "engine/Log.h"
#include "state/Controller.h"
#include "state/Informations.h"

namespace {

class InformationsTest : public StateTest {};

TEST_F(InformationsTest, GettersYieldNothingOutsideTheirRange) {
    ScenarioXml(18).Serve(1);
    Informations& info = Informations::Instance();
    // Each table is probed at its last valid index and one past it. Kings run from 0 to 18 because
    // a scenario of 18 has one more slot for the remnant; cities end at 47, generals at 254 and
    // items at 30.
    const struct { const char* what; bool found; bool expected; } cases[] = {
        {"king -1", info.GetKingInfo(-1) != nullptr, false},
        {"king 0", info.GetKingInfo(0) != nullptr, true},
        {"king 18 (remnant)", info.GetKingInfo(18) != nullptr, true},
        {"king 19", info.GetKingInfo(19) != nullptr, false},
        {"city -1", info.GetCityInfo(-1) != nullptr, false},
        {"city 47", info.GetCityInfo(47) != nullptr, true},
        {"city 48", info.GetCityInfo(48) != nullptr, false},
        {"general -1", info.GetGeneralInfo(-1) != nullptr, false},
        {"general 254", info.GetGeneralInfo(254) != nullptr, true},
        {"general 255", info.GetGeneralInfo(255) != nullptr, false},
        {"item -1", info.GetEquipmentInfo(-1) != nullptr, false},
        {"item 30", info.GetEquipmentInfo(30) != nullptr, true},
        {"item 31", info.GetEquipmentInfo(31) != nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;

    // The remnant sits at index kingNum, right after the real kings.
    const KingInfo* remnant = info.GetKingInfo(info.kingNum);
    ASSERT_NE(remnant, nullptr);
    EXPECT_EQ(remnant->active, 1);
    EXPECT_EQ(remnant->generalIdx, 0);
}

TEST_F(InformationsTest, FirstQueryLoadsTheSelectedScenarioAndSaysSoOnce) {
    ScenarioXml(18).Set("General", 0, "Strength", "77").Serve(1);
    Informations& info = Informations::Instance();
    // Asking for the instance loads nothing; only a getter does.
    EXPECT_TRUE(info.generals.empty());

    engine::LogCapture log;
    const GeneralInfo* general = info.GetGeneralInfo(0);
    EXPECT_TRUE(log.Contains("loading scenario 1 (MOD02)")) << log.Text();
    info.GetCityInfo(0);
    info.GetKingInfo(0);
    // The first and last occurrence coincide only if the message was logged once. Both searches
    // would also agree on a text that is absent, which the earlier Contains check rules out.
    EXPECT_EQ(log.Text().find("loading scenario"), log.Text().rfind("loading scenario"));
    EXPECT_EQ(log.ErrorCount(), 0);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->strength, 77);
    EXPECT_EQ(info.kingNum, 18);
    EXPECT_EQ(info.kings.size(), 19u);
    EXPECT_EQ(Controller::MODSelect, 1);
}

TEST_F(InformationsTest, LazyLoadThatShortensTheKingTableYieldsNothingPastIt) {
    // kingNum is still 18 when the range is checked; the load makes it 8.
    ScenarioXml(8).Serve(3);
    Controller::MODSelect = 3;
    Informations& info = Informations::Instance();
    // Index 12 passes a check against 18, but the loaded table has 9 rows, so the range has to be
    // tested again after the load. Without that the getter would reach past the end.
    EXPECT_EQ(info.GetKingInfo(12), nullptr);
    EXPECT_EQ(info.kingNum, 8);
    EXPECT_EQ(info.kings.size(), 9u);
    const KingInfo* remnant = info.GetKingInfo(8);
    ASSERT_NE(remnant, nullptr);
    EXPECT_EQ(remnant->generalIdx, 0);
    EXPECT_TRUE(remnant->cities.empty());
}

TEST_F(InformationsTest, FailedLazyLoadYieldsNothingAndIsTriedOncePerWorld) {
    engine::LogCapture log;
    // The document is well-formed XML but has no usable sections, so the load fails on its
    // content.
    engine::Assets::Override("MOD02", "<Scenario><King/></Scenario>");
    Informations& info = Informations::Instance();
    // This call makes the one attempt. The two after it return null without reading the document
    // again, which is why a single error is expected below.
    EXPECT_EQ(info.GetGeneralInfo(3), nullptr);
    EXPECT_EQ(info.GetCityInfo(3), nullptr);
    EXPECT_EQ(info.GetKingInfo(3), nullptr);
    EXPECT_TRUE(log.Contains("MOD02"));
    EXPECT_EQ(log.ErrorCount(), 1);

    // A new world tries again.
    Informations::Reset();
    ScenarioXml(18).Serve(1);
    EXPECT_NE(Informations::Instance().GetGeneralInfo(3), nullptr);
}

TEST_F(InformationsTest, ItemTableNeedsNoScenario) {
    Informations& info = Informations::Instance();
    // Items come from a table of their own, so this lookup must not set off a scenario load; the
    // empty generals table below proves it.
    const EquipmentInfo* horse = info.GetEquipmentInfo(28);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->type, 4);
    EXPECT_EQ(horse->data, 4);
    EXPECT_TRUE(info.generals.empty());

    const struct { int idx, type, data; } rows[] = {{0, 0, 10}, {5, 1, 10}, {6, 2, 10}, {7, 1, 10},
                                                    {8, 3, 10}, {13, 3, 5}, {26, 3, 2}, {30, 4, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.idx);
        EXPECT_EQ(info.GetEquipmentInfo(r.idx)->type, r.type);
        EXPECT_EQ(info.GetEquipmentInfo(r.idx)->data, r.data);
    }
}

TEST_F(InformationsTest, ResetStartsAnEmptyWorldAndKeepsControllerStatics) {
    ScenarioXml(18).Serve(1);
    // The getter loads the scenario first, so the change is made to a loaded world that the reset
    // then has to discard.
    Informations::Instance().GetCityInfo(2)->money = 12345;
    Informations::Instance().armys.push_back(std::make_shared<ArmyInfo>());
    Informations::Instance().kingNum = 5;
    Controller::kingIndex = 4;
    Controller::historyTime = 197;

    Informations::Reset();
    Informations& info = Informations::Instance();
    // This is the starting value of a new world, neither the 5 set above nor a loaded count. The
    // checks for empty tables must come before the next city request, since that fills them.
    EXPECT_EQ(info.kingNum, 18);
    EXPECT_TRUE(info.kings.empty());
    EXPECT_TRUE(info.armys.empty());
    // The city is read from the served document again, so the 12345 written before the reset is
    // gone.
    EXPECT_EQ(info.GetCityInfo(2)->money, 3000);
    EXPECT_EQ(Controller::kingIndex, 4);
    EXPECT_EQ(Controller::historyTime, 197);
}

TEST_F(InformationsTest, ArmyRecordOutlivesItsPlaceInTheList) {
    Informations& info = Informations::Instance();
    info.armys.push_back(std::make_shared<ArmyInfo>());
    // Copying the shared pointer makes the test a second owner, so clearing the list drops the
    // entry but not the record.
    std::shared_ptr<ArmyInfo> mine = info.armys.front();
    mine->commander = 7;
    info.armys.clear();
    EXPECT_EQ(mine->commander, 7);
    EXPECT_FALSE(mine->armyCtrl);
}

TEST_F(InformationsTest, SettersCreateTablesFromTheCountsAndIgnoreBadSlots) {
    Informations& info = Informations::Instance();
    // The king table is sized from this count when the first setter runs: 5 kings and the remnant
    // make 6 slots, with 5 as the last valid index.
    info.kingNum = 5;
    KingInfo king;
    king.generalIdx = 9;
    info.SetKingInfo(5, king);
    info.SetKingInfo(6, king);
    info.SetKingInfo(-1, king);
    EXPECT_EQ(info.kings.size(), 6u);
    EXPECT_EQ(info.kings[5].generalIdx, 9);

    CityInfo city;
    city.money = 7;
    // Index 48 is one past the last city. The table is still created at its full 48 rows, but the
    // value is stored nowhere, so money is 0 throughout.
    info.SetCityInfo(48, city);
    EXPECT_EQ(info.cities.size(), 48u);
    for (const CityInfo& c : info.cities) EXPECT_EQ(c.money, 0);
    info.SetGeneralInfo(254, GeneralInfo{});
    EXPECT_EQ(info.generals.size(), 255u);
}

TEST_F(InformationsTest, CitySoldiersCountFootSoldiersOnly) {
    Informations& info = Informations::Instance();
    info.kingNum = 1;
    for (int g = 0; g < Informations::generalNum; ++g) info.SetGeneralInfo(g, GeneralInfo{});
    for (int c = 0; c < Informations::cityNum; ++c) info.SetCityInfo(c, CityInfo{});
    info.generals[3].soldierCur = 30;
    info.generals[3].knightCur = 20;
    info.generals[8].soldierCur = 30;
    info.generals[8].knightCur = 20;
    info.cities[1].generals = {8, 3};
    // Two generals with 30 foot soldiers each give 60; their 20 knights apiece are left out.
    EXPECT_EQ(info.cities[1].soldiersNum(), 60);
    EXPECT_EQ(info.cities[2].soldiersNum(), 0);

    // Troop figures a save may hold: the sum is taken in 64 bits and clamped, never overflows.
    info.generals[3].soldierCur = info.generals[8].soldierCur = INT_MAX;
    // The true sum is 4294967294, which does not fit in an int and is cut to the maximum.
    EXPECT_EQ(info.cities[1].soldiersNum(), INT_MAX);
    info.generals[3].soldierCur = info.generals[8].soldierCur = INT_MIN;
    EXPECT_EQ(info.cities[1].soldiersNum(), INT_MIN);
    info.generals[8].soldierCur = INT_MAX;
    // INT_MIN plus INT_MAX is -1, which is in range and must come back unclamped.
    EXPECT_EQ(info.cities[1].soldiersNum(), -1);
}

TEST_F(InformationsTest, BattleFigureTableMatchesItsKnownRows) {
    const struct { int general, head, body; } rows[] = {{0, 7, 5}, {14, 0, 14}, {15, 9, 16}, {137, 1, 0},
                                                        {232, 2, 1}, {253, 9, 8}, {254, 4, 11}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.general);
        EXPECT_EQ(Informations::generalBody[r.general][0], r.head);
        EXPECT_EQ(Informations::generalBody[r.general][1], r.body);
    }
    // The rows above are samples; this loop holds the whole table to heads 0 to 9 and bodies 0 to
    // 16.
    for (const auto& row : Informations::generalBody) {
        EXPECT_TRUE(row[0] >= 0 && row[0] <= 9);
        EXPECT_TRUE(row[1] >= 0 && row[1] <= 16);
    }
}

}  // namespace
