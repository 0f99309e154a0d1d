/*
 * Checks that a scenario document is either loaded whole into the Informations tables or refused
 * with the world unchanged. ScenarioXml generates a valid document which a test alters, then
 * serves as the asset for a scenario; index 1 is MOD02, so the asset number is one higher than the
 * index. LoadMOD reads it, fills the tables and links kings, cities and generals to one another.
 * Controller::MODSelect records the scenario asked for even when its document is refused, and the
 * later lazy load depends on that. Loops over several cases call Fresh before loading, so that one
 * document's results cannot pass for another's.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/ScenarioXml.h"
#include "support/StateReset.h"
#include "engine/Log.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"

namespace {

class MODLoadControllerTest : public StateTest {
protected:
    static bool Load(int index) { return MODLoadController::Instance().LoadMOD(index); }
};

TEST_F(MODLoadControllerTest, LoadsKingsWithTheRemnantSlotForEachScenarioSize) {
    for (int index : {0, 1, 4}) {
        SCOPED_TRACE(index);
        Fresh();
        // The document is built with as many kings as the loader expects for this index; any other
        // number is refused.
        const int kings = Informations::modKingNum[index];
        ScenarioXml(kings).Serve(index);
        ASSERT_TRUE(Load(index));
        Informations& info = Informations::Instance();
        EXPECT_EQ(Controller::MODSelect, index);
        EXPECT_EQ(info.kingNum, kings);
        // The size is asserted because the lines below index the table up to its last slot.
        ASSERT_EQ(int(info.kings.size()), kings + 1);
        // The document holds no record for this slot. The loader appends it after the real kings,
        // active and with general 0.
        EXPECT_EQ(info.kings[kings].active, 1);
        EXPECT_EQ(info.kings[kings].generalIdx, 0);
        EXPECT_EQ(info.kings[kings - 1].generalIdx, kings - 1);
        EXPECT_EQ(info.cities.size(), 48u);
        EXPECT_EQ(info.generals.size(), 255u);
    }
}

TEST_F(MODLoadControllerTest, EveryAttributeLandsInItsOwnField) {
    ScenarioXml s(18);
    // King 2 is given general 77 as monarch, and further down that general is placed in city 30,
    // which king 2 owns. The three records have to agree for the prefect check to hold.
    s.Set("King", 2, "Active", "0").Set("King", 2, "GeneralIdx", "77");
    const char* cityAttrs[] = {"King", "Population", "Money", "Reservist", "ReservistMax", "Defense"};
    // Values run parallel to the names above, and neighbours differ so that two swapped fields
    // show up. A new attribute needs an entry in both arrays and a higher loop bound.
    const int cityValues[] = {2, 101, 102, 103, 104, 105};
    for (int i = 0; i < 6; ++i) s.Set("City", 30, cityAttrs[i], std::to_string(cityValues[i]));
    const char* generalAttrs[] = {"King", "City", "Magic0", "Magic1", "Magic2", "Magic3", "Equipment",
                                  "Strength", "Intellect", "Experience", "Level", "HealthMax", "HealthCur",
                                  "ManaMax", "ManaCur", "SoldierMax", "SoldierCur", "KnightMax", "KnightCur",
                                  "Arms", "Formation"};
    const int generalValues[] = {2, 30, 11, 12, 13, 14, 15, 201, 202, 203, 4, 205, 206,
                                 207, 208, 209, 210, 211, 212, 0b1100, 0b110};
    for (int i = 0; i < 21; ++i) s.Set("General", 77, generalAttrs[i], std::to_string(generalValues[i]));
    s.Serve(1);
    ASSERT_TRUE(Load(1));

    Informations& info = Informations::Instance();
    EXPECT_EQ(info.kings[2].active, 0);
    EXPECT_EQ(info.kings[2].generalIdx, 77);
    const CityInfo& c = info.cities[30];
    EXPECT_EQ(c.king, 2);
    EXPECT_EQ(c.population, 101);
    EXPECT_EQ(c.money, 102);
    EXPECT_EQ(c.reservist, 103);
    EXPECT_EQ(c.reservistMax, 104);
    EXPECT_EQ(c.defense, 105);
    EXPECT_EQ(c.prefect, 77);   // the monarch stands there
    const GeneralInfo& g = info.generals[77];
    EXPECT_EQ(g.king, 2);
    EXPECT_EQ(g.city, 30);
    EXPECT_EQ(g.magic, (std::array<int, 4>{11, 12, 13, 14}));
    EXPECT_EQ(g.equipment, 15);
    EXPECT_EQ(g.strength, 201);
    EXPECT_EQ(g.intellect, 202);
    EXPECT_EQ(g.experience, 203);
    EXPECT_EQ(g.level, 4);
    EXPECT_EQ(g.healthMax, 205);
    EXPECT_EQ(g.healthCur, 206);
    EXPECT_EQ(g.manaMax, 207);
    EXPECT_EQ(g.manaCur, 208);
    EXPECT_EQ(g.soldierMax, 209);
    EXPECT_EQ(g.soldierCur, 210);
    EXPECT_EQ(g.knightMax, 211);
    EXPECT_EQ(g.knightCur, 212);
    EXPECT_EQ(g.arms, 0b1100);
    EXPECT_EQ(g.formation, 0b110);
    // The last three fields are derived by the linking step, not read from attributes. The job is
    // the first tactic, Magic0, here 11.
    EXPECT_EQ(g.job, 11);
    // The current troop type is the lowest bit set in the mask: 0b1100 gives 0b100.
    EXPECT_EQ(g.armsCur, 0b100);
    // The current formation is the highest bit set: 0b110 also gives 0b100, so the two rules
    // happen to meet in one value here.
    EXPECT_EQ(g.formationCur, 0b100);
}

TEST_F(MODLoadControllerTest, ScenarioStartsWithoutPrisonersItemsOrArmiesAndKeepsTheYear) {
    // Neither value belongs to the scenario, so both must come through the load as set.
    Controller::historyTime = 203;
    Controller::kingIndex = 5;
    ScenarioXml s(18);
    // General 100 joins king 3 in that king's own city, so the linking keeps him there.
    s.Set("General", 100, "King", "3").Set("General", 100, "City", "3");
    s.Set("General", 101, "City", "3");   // free, names a city: the linking clears it
    s.Serve(1);
    // The army is added before the load, which has to clear the list.
    Informations::Instance().armys.push_back(std::make_shared<ArmyInfo>());
    ASSERT_TRUE(Load(1));

    Informations& info = Informations::Instance();
    EXPECT_TRUE(info.armys.empty());
    for (const GeneralInfo& g : info.generals) {
        EXPECT_EQ(g.loyalty, 100);
        EXPECT_EQ(g.prisonerIdx, -1);
        EXPECT_EQ(g.active, 1);
        EXPECT_EQ(g.escape, 0);
    }
    for (const CityInfo& c : info.cities) EXPECT_TRUE(c.objects.empty());
    // The city's list is in descending order of general index. General 3 is there from the
    // generated document, and 101 is missing because he serves no king.
    EXPECT_EQ(info.cities[3].generals, (std::vector<int>{100, 3}));
    EXPECT_EQ(info.generals[101].city, -1);
    EXPECT_EQ(info.cities[40].prefect, 0);   // unowned: no prefect chosen
    EXPECT_EQ(Controller::historyTime, 203);
    EXPECT_EQ(Controller::kingIndex, 5);
}

// Documents the reader must take as they are.
TEST_F(MODLoadControllerTest, AcceptsTheFreedomsOfTheFormat) {
    // Each case turns a fresh 18-king scenario into a document and gives the strength expected for
    // general 0. The generated value is 50, so 50 means the change did not disturb the record, and
    // another number means the altered value was read.
    const struct { const char* what; std::function<std::string(ScenarioXml&)> doc; int strength0; } cases[] = {
        {"any record tag", [](ScenarioXml& s) { s.recordTag = "Row"; return s.ToXml(); }, 50},
        {"sections in another order, root of any name",
         [](ScenarioXml& s) { return "<X>" + s.SectionXml("General") + s.SectionXml("King") + s.SectionXml("City") + "</X>"; }, 50},
        {"a second King section is ignored",
         [](ScenarioXml& s) {
             // The good section is rendered before the king is spoiled, so the second one holds a
             // value that would fail the load if it were read.
             std::string first = s.SectionXml("King");
             s.Set("King", 0, "GeneralIdx", "notanumber");
             return "<X>" + first + s.SectionXml("King") + s.SectionXml("City") + s.SectionXml("General") + "</X>";
         }, 50},
        {"a comment and other elements between sections",
         [](ScenarioXml& s) {
             return "<X><!-- kings -->" + s.SectionXml("King") + "<Notes a='1'>text</Notes>" + s.SectionXml("City") +
                    "<?tool x?>" + s.SectionXml("General") + "</X>";
         }, 50},
        {"plus sign and blanks", [](ScenarioXml& s) { s.Set("General", 0, "Strength", " +61 "); return s.ToXml(); }, 61},
        {"tab and minus zero", [](ScenarioXml& s) { s.Set("General", 0, "Strength", "\t-0"); return s.ToXml(); }, 0},
        {"extra attributes, other order, text and children",
         [](ScenarioXml& s) {
             s.Remove("General", 0, "Strength");
             // Removing the attribute and putting it back at the front tests that attributes are
             // found by name, not by position.
             s.generals[0].insert(s.generals[0].begin(), {"Strength", "70"});
             s.Set("General", 0, "Nickname", "x");
             std::string doc = s.ToXml();
             const std::string rec = s.RecordXml("General", 1);
             // The record's closing two characters, the slash and bracket, are cut off and
             // replaced by text, a child element and an end tag. The record then has content,
             // which the reader has to pass over.
             doc.replace(doc.find(rec), rec.size(), rec.substr(0, rec.size() - 2) + ">note<Child/></General>");
             return doc;
         }, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        ScenarioXml s(18);
        engine::Assets::Override("MOD02", c.doc(s));
        engine::LogCapture log;
        ASSERT_TRUE(Load(1)) << log.Text();
        EXPECT_EQ(Informations::Instance().generals[0].strength, c.strength0);
        // King 0 is checked as well, since several cases move or repeat the King section.
        EXPECT_EQ(Informations::Instance().kings[0].generalIdx, 0);
        EXPECT_EQ(log.ErrorCount(), 0);
    }
}

// Every fault leaves the world as it was, with one error line naming the asset; the scenario
// asked for stays selected, so that a retry reads it again.
TEST_F(MODLoadControllerTest, RejectsFaultyDocumentsWhole) {
    // The last member is a piece of text the error line must contain, so a document refused for a
    // different reason fails the case.
    const struct { const char* what; std::function<std::string(ScenarioXml&)> doc; const char* says; } cases[] = {
        {"empty text", [](ScenarioXml&) { return std::string(); }, "XML"},
        {"not well-formed", [](ScenarioXml& s) { return s.ToXml().substr(0, 500); }, "XML"},
        {"a second root", [](ScenarioXml& s) { return s.ToXml() + "<Scenario/>"; }, "junk after document element"},
        {"text after the root", [](ScenarioXml& s) { return s.ToXml() + "tail"; }, "junk after document element"},
        {"a repeated attribute",
         [](ScenarioXml& s) { s.generals[9].emplace_back("Level", "3"); return s.ToXml(); }, "duplicate attribute"},
        {"no City section", [](ScenarioXml& s) { return "<X>" + s.SectionXml("King") + s.SectionXml("General") + "</X>"; }, "City"},
        {"47 cities", [](ScenarioXml& s) { s.cities.pop_back(); return s.ToXml(); }, "City has 47"},
        {"256 generals", [](ScenarioXml& s) { s.generals.push_back(s.generals.back()); return s.ToXml(); }, "more than 255"},
        {"17 kings", [](ScenarioXml& s) { s.kings.pop_back(); return s.ToXml(); }, "King has 17"},
        {"19 kings", [](ScenarioXml& s) { s.kings.push_back(s.kings.back()); return s.ToXml(); }, "more than 18"},
        {"comment between records",
         [](ScenarioXml& s) {
             // Records are numbered from 0 and the stray node takes a number itself: placed after
             // record 3, it is reported as record 4.
             return "<X>" + s.SectionXml("King") + s.SectionXml("City", 3, "<!-- c -->") + s.SectionXml("General") + "</X>";
         }, "City record 4 is a comment"},
        {"text between records",
         [](ScenarioXml& s) {
             // By the same count, text after record 0 is reported as record 1.
             return "<X>" + s.SectionXml("King", 0, "oops") + s.SectionXml("City") + s.SectionXml("General") + "</X>";
         }, "King record 1 is text"},
        {"empty value", [](ScenarioXml& s) { s.Set("General", 9, "Level", ""); return s.ToXml(); }, "'Level'"},
        {"missing attribute", [](ScenarioXml& s) { s.Remove("City", 2, "Money"); return s.ToXml(); }, "'Money' is missing"},
        {"not a number", [](ScenarioXml& s) { s.Set("City", 2, "Money", "12a"); return s.ToXml(); }, "12a"},
        {"a decimal point", [](ScenarioXml& s) { s.Set("City", 2, "Money", "1.0"); return s.ToXml(); }, "1.0"},
        {"two signs", [](ScenarioXml& s) { s.Set("City", 2, "Money", "+-1"); return s.ToXml(); }, "+-1"},
        {"past 32 bits", [](ScenarioXml& s) { s.Set("City", 2, "Money", "2147483648"); return s.ToXml(); }, "2147483648"},
        {"city owned by no such king", [](ScenarioXml& s) { s.Set("City", 5, "King", "18"); return s.ToXml(); }, "City record 5"},
        {"general in no such city", [](ScenarioXml& s) { s.Set("General", 9, "City", "48"); return s.ToXml(); }, "General record 9"},
        {"no such tactic", [](ScenarioXml& s) { s.Set("General", 9, "Magic3", "50"); return s.ToXml(); }, "Magic3"},
        {"no such item", [](ScenarioXml& s) { s.Set("General", 9, "Equipment", "31"); return s.ToXml(); }, "Equipment"},
        {"monarch no general", [](ScenarioXml& s) { s.Set("King", 4, "GeneralIdx", "255"); return s.ToXml(); }, "GeneralIdx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Scenario 3 is selected beforehand so that the 1 expected at the end can only come from
        // the refused load.
        Controller::MODSelect = 3;
        ScenarioXml s(18);
        engine::Assets::Override("MOD02", c.doc(s));
        engine::LogCapture log;
        EXPECT_FALSE(Load(1));
        // One line per refused document: the loader stops at the first fault and does not report
        // follow-on errors.
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("MOD02")) << log.Text();
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
        Informations& info = Informations::Instance();
        // The tables are still empty, so nothing read before the fault was stored. A late fault,
        // such as one in General record 9, must not leave kings or cities behind.
        EXPECT_TRUE(info.kings.empty());
        EXPECT_TRUE(info.cities.empty());
        EXPECT_TRUE(info.generals.empty());
        EXPECT_EQ(info.kingNum, 18);
        EXPECT_EQ(Controller::MODSelect, 1);
    }
}

TEST_F(MODLoadControllerTest, MissingAssetIsOneErrorNamingIt) {
    // Nothing is served for scenario 2, so the loader has to look in the content folder, and this
    // one does not exist.
    engine::Assets::SetContentRoot("no-such-content-folder");
    engine::LogCapture log;
    EXPECT_FALSE(Load(2));
    // The content root is shared by the whole program, so it is put back before the checks and not
    // left for later tests.
    engine::Assets::SetContentRoot("");
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("MOD03")) << log.Text();
    EXPECT_TRUE(Informations::Instance().kings.empty());
}

TEST_F(MODLoadControllerTest, RejectsAScenarioIndexOutsideTheFive) {
    // These are the nearest values on either side of the valid range 0 to 4.
    for (int index : {-1, 5}) {
        engine::LogCapture log;
        EXPECT_FALSE(Load(index));
        EXPECT_EQ(log.ErrorCount(), 1);
        // An index that names no scenario leaves the selection at its starting value, unlike a
        // valid index whose document is refused.
        EXPECT_EQ(Controller::MODSelect, 1);
        EXPECT_TRUE(Informations::Instance().kings.empty());
    }
}

TEST_F(MODLoadControllerTest, ReloadReplacesTheWorldAndAFailedOneKeepsIt) {
    ScenarioXml(18).Serve(1);
    ASSERT_TRUE(Load(1));
    Informations& info = Informations::Instance();
    // The army marks this world: it has to survive the failed load and be gone after the
    // successful one.
    info.armys.push_back(std::make_shared<ArmyInfo>());

    // A root without sections is well-formed but lacks everything the loader needs.
    engine::Assets::Override("MOD04", "<X/>");
    EXPECT_FALSE(Load(3));
    EXPECT_EQ(info.kingNum, 18);
    EXPECT_EQ(info.kings.size(), 19u);
    EXPECT_EQ(info.armys.size(), 1u);

    ScenarioXml(8).Serve(3);
    ASSERT_TRUE(Load(3));
    // The reference taken before the reload still serves, because a load refills the same
    // instance. The king table shrinks from 19 rows to 9, with none of the old ones left behind.
    EXPECT_EQ(info.kingNum, 8);
    EXPECT_EQ(info.kings.size(), 9u);
    EXPECT_TRUE(info.armys.empty());
    EXPECT_TRUE(info.kings[8].generals.empty());
    EXPECT_EQ(info.kings[7].generals, std::vector<int>{7});
}

// A retry after a failed load reads the scenario asked for, not the one selected before.
TEST_F(MODLoadControllerTest, LazyLoadAfterAFailedOneRetriesTheScenarioAskedFor) {
    // MOD02 is valid here, so a wrong fall-back to it would succeed and return a king where null
    // is expected.
    ScenarioXml(18).Serve(1);
    engine::Assets::Override("MOD04", "<X/>");
    engine::LogCapture log;
    EXPECT_FALSE(Load(3));
    EXPECT_EQ(Controller::MODSelect, 3);
    // The reset empties the world but keeps MODSelect at 3, so the getter below makes a new
    // attempt at that scenario.
    Informations::Reset();
    EXPECT_EQ(Informations::Instance().GetKingInfo(0), nullptr);   // MOD04 again, not MOD02
    // One error comes from the direct load and one from the lazy one.
    EXPECT_EQ(log.ErrorCount(), 2) << log.Text();
    EXPECT_EQ(log.Text().find("MOD02"), std::string::npos) << log.Text();

    ScenarioXml(8).Serve(3);
    // A failed lazy load is not repeated within the same world, so serving a good document is not
    // enough without another reset.
    Informations::Reset();
    ASSERT_NE(Informations::Instance().GetKingInfo(0), nullptr);
    // A new world starts at 18, so 8 shows that the repaired scenario was really read.
    EXPECT_EQ(Informations::Instance().kingNum, 8);
}

}  // namespace
