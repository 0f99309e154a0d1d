// The five general tabs, the city card, the mini-map and the king summary on a loaded scenario.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/Misc.h"
#include "state/SceneStatics.h"
#include "state/ZhongWen.h"
#include "support/EngineFixture.h"
#include "support/ScenarioXml.h"
#include "ui/CityInfoController.h"
#include "ui/GeneralTabs.h"
#include "ui/KingInfoController.h"
#include "ui/MapController.h"
#include "UiTestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteFont;

namespace {

constexpr int kScenario = 1;   // the second scenario: 18 kings

// Scenario: king k's monarch is general k in city k (ScenarioXml's defaults), loaded and linked.
class InfoPanels : public testsupport::EngineFixture {
protected:
    // Informations, the game statics and the asset overrides are shared by the whole process, so
    // they are reset here and again in TearDown. The order below matters: general 20's values go
    // into the XML, the XML is served, and only then does LoadMOD read it.
    void SetUp() override {
        EngineFixture::SetUp();
        FreshState();
        uitest::RegisterPictureTemplates();
        ScenarioXml xml(Informations::modKingNum[kScenario]);
        // General 20 serves king 0 in city 0, with an item and cavalry.
        xml.Set("General", 20, "King", "0").Set("General", 20, "City", "0").Set("General", 20, "Equipment", "5");
        xml.Set("General", 20, "Level", "30").Set("General", 20, "Experience", "5000");
        xml.Set("General", 20, "SoldierMax", "40").Set("General", 20, "SoldierCur", "30");
        xml.Set("General", 20, "KnightMax", "20").Set("General", 20, "KnightCur", "10");
        xml.Set("General", 20, "Magic0", "12").Set("General", 20, "Arms", "5").Set("General", 20, "Formation", "6");
        xml.Serve(kScenario);
        ASSERT_TRUE(MODLoadController::Instance().LoadMOD(kScenario));
    }
    void TearDown() override {
        FreshState();
        engine::Templates::Clear();
        EngineFixture::TearDown();
    }
    static void FreshState() {
        Informations::Reset();
        ResetGameStatics();
        engine::Assets::ClearOverrides();
    }
    // Hands out the live record, so a test changes the loaded state directly. The index must be
    // one the table has, since the pointer is dereferenced here.
    static GeneralInfo& General(int idx) { return *Informations::Instance().GetGeneralInfo(idx); }
    static SpriteFont* Label(GameObject* parent, const std::string& name, engine::Vec3 at = {}) {
        auto* o = GameObject::Create(name, parent);
        o->localPosition = at;
        return o->AddComponent<SpriteFont>();
    }
    const ZhongWen& zw = ZhongWen::Instance();
};

// ---- main tab ----

class InformationTab : public InfoPanels {
protected:
    // The label fields are filled through their addresses. A label field added to GIInformation
    // needs a place in this list too, or it has nothing to write to in these tests.
    void SetUp() override {
        InfoPanels::SetUp();
        GameObject* tab = GameObject::Create("Information");
        info = tab->AddComponent<GIInformation>();
        info->headSelect = GameObject::Create("Head", tab)->AddComponent<GeneralsHeadSelect>();
        for (auto* field : {&info->generalName, &info->kingName, &info->job, &info->level, &info->force,
                            &info->health, &info->intellect, &info->mana, &info->soldier, &info->experience,
                            &info->equipment})
            *field = Label(tab, "Label");
    }
    GIInformation* info = nullptr;
};

// Force, health, intellect and mana are not set by the fixture, so their values come with the
// scenario's defaults. The soldier label adds both troop kinds, 30 + 10 over 40 + 20, and
// experience stands against the threshold of the next level, 31.
TEST_F(InformationTab, ShowsAServingGeneral) {
    info->SetGeneral(20);
    EXPECT_EQ(uitest::SpriteOf(info->headSelect->go.Get()), "Head/Head021");
    EXPECT_EQ(info->generalName->text, zw.GetGeneralName1(20));
    EXPECT_EQ(info->kingName->text, zw.GetKingName(0));
    EXPECT_EQ(info->job->text, zw.GetJobsName(12));   // the job follows the first tactic
    EXPECT_EQ(info->level->text, "30");
    EXPECT_EQ(info->force->text, "50");
    EXPECT_EQ(info->intellect->text, "50");
    EXPECT_EQ(info->health->text, "80/80");
    EXPECT_EQ(info->mana->text, "40/40");
    EXPECT_EQ(info->soldier->text, "40/60");          // foot and horse together
    EXPECT_EQ(info->experience->text, "5000/" + std::to_string(Misc::GetLevelExperience(31)));
    EXPECT_EQ(info->equipment->text, zw.GetEquipmentName(5));
    EXPECT_FALSE(info->equipment->text.empty());
}

// A name appears only for a general who serves one of the numbered kings. General 30 has king 0 in
// his record, but being a prisoner blanks it; kingNum is the slot after the last king. General 0
// is a monarch himself, so his king is shown but no job.
TEST_F(InformationTab, KingAndJobOfMonarchsPrisonersAndTheUnattached) {
    General(30).king = 0;
    General(30).prisonerIdx = 1;                         // a prisoner of king 1
    General(31).king = Informations::Instance().kingNum; // the remnant king's
    General(32).king = -1;                               // free
    const struct { int general; bool kingShown; } cases[] = {{0, true}, {30, false}, {31, false}, {32, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        info->SetGeneral(c.general);
        EXPECT_EQ(info->kingName->text, c.kingShown ? zw.GetKingName(General(c.general).king) : "---");
        EXPECT_EQ(info->job->text, "---");
    }
}

// Level 49 is measured against level 50. Level 50 has no level after it and keeps the same 99999
// instead of looking up a threshold for 51.
TEST_F(InformationTab, TopLevelsShowTheirExperienceOverTheLastThreshold) {
    for (int level : {49, 50}) {
        SCOPED_TRACE(level);
        General(20).level = level;
        General(20).experience = 99999;
        info->SetGeneral(20);
        EXPECT_EQ(info->experience->text, "99999/99999");
    }
}

// An item of -1 means none. Its label is left blank, unlike king and job, which show "---".
TEST_F(InformationTab, NoItemShowsAnEmptyLabel) {
    General(20).equipment = -1;
    info->SetGeneral(20);
    EXPECT_EQ(info->equipment->text, "");
}

// ---- troop types, formations, tactics, item ----

class BitTabs : public InfoPanels {
protected:
    // Labels stand at x = 0, 10, 20 and so on in the first tab and at y = 0, -10, -20 in the
    // second. The markers start at x = -5 and y = 7, which match no label, so a marker that failed
    // to move is noticed.
    void SetUp() override {
        InfoPanels::SetUp();
        GameObject* armsTab = GameObject::Create("Arms");
        armsCtrl = armsTab->AddComponent<GIArms>();
        armsCtrl->token = GameObject::Create("Token", armsTab);
        armsCtrl->token->localPosition = {-5, -30, 2};
        for (int i = 0; i < Informations::armsNum; ++i) armsCtrl->arms.push_back(Label(armsTab, "Arm", {10.0f * i, 0}));

        GameObject* formationTab = GameObject::Create("Formation");
        formationCtrl = formationTab->AddComponent<GIFormation>();
        formationCtrl->token = GameObject::Create("Token", formationTab);
        formationCtrl->token->localPosition = {-40, 7, 2};
        for (int i = 0; i < Informations::formationNum; ++i)
            formationCtrl->formations.push_back(Label(formationTab, "Formation", {0, -10.0f * i}));
    }
    GIArms* armsCtrl = nullptr;
    GIFormation* formationCtrl = nullptr;
};

// The owned types are a bit set, and the current one is a single bit, not an index: 4 is bit 2, so
// the marker goes to the x of label 2, which is 20. It keeps its own y of -30 and z of 2.
TEST_F(BitTabs, OwnedTroopTypesAreWhiteAndTheMarkerStandsByTheCurrentOne) {
    General(20).armsCur = 4;                              // arms 0b101: bits 0 and 2
    armsCtrl->SetGeneral(20);
    for (int i = 0; i < Informations::armsNum; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(armsCtrl->arms[i]->colorTop, i == 0 || i == 2 ? Color::White() : Color::Grey());
        EXPECT_EQ(armsCtrl->arms[i]->colorBottom, armsCtrl->arms[i]->colorTop);
    }
    EXPECT_EQ(armsCtrl->token->Position(), engine::Vec3(20, -30, 2));
}

// The bit rule is the same as for troop types, but the formations are stacked: current 4 is bit 2,
// label 2 stands at y = -20, and the marker keeps its x of -40.
TEST_F(BitTabs, FormationMarkerTakesTheYOfTheCurrentFormation) {
    General(20).formationCur = 4;                         // formation 0b110: bits 1 and 2
    formationCtrl->SetGeneral(20);
    for (int i = 0; i < Informations::formationNum; ++i)
        EXPECT_EQ(formationCtrl->formations[i]->colorTop, i == 1 || i == 2 ? Color::White() : Color::Grey()) << i;
    EXPECT_EQ(formationCtrl->token->Position(), engine::Vec3(-40, -20, 2));
}

// General 20 first moves the troop marker to x = 0, so staying there differs from falling back to
// its starting x of -5. The formation marker has not moved yet and keeps its starting y of 7. The
// labels are still repainted; only the markers are left alone.
TEST_F(BitTabs, AGeneralWithoutTroopTypesOrFormationsLeavesTheMarkersWhereTheyWere) {
    General(20).armsCur = 1;
    armsCtrl->SetGeneral(20);
    General(21).arms = 0;
    General(21).armsCur = GeneralInfo::kNoArms;
    General(21).formation = 0;
    General(21).formationCur = GeneralInfo::kNoFormation;
    armsCtrl->SetGeneral(21);
    formationCtrl->SetGeneral(21);
    for (const auto& label : armsCtrl->arms) EXPECT_EQ(label->colorTop, Color::Grey());
    for (const auto& label : formationCtrl->formations) EXPECT_EQ(label->colorTop, Color::Grey());
    EXPECT_EQ(armsCtrl->token->Position(), engine::Vec3(0, -30, 2));
    EXPECT_EQ(formationCtrl->token->Position(), engine::Vec3(-40, 7, 2));
}

// An empty slot is -1, and its object is switched off. General 21 is then shown on the same tab,
// because slots hidden for one general must be switched on again for the next.
TEST_F(BitTabs, TacticsAreWrittenTopToBottomAndEmptySlotsHidden) {
    auto* magicCtrl = GameObject::Create("Magic")->AddComponent<GIMagic>();
    for (int i = 0; i < 4; ++i) magicCtrl->magic.push_back(Label(magicCtrl->gameObject(), "Slot"));
    General(20).magic = {12, 3, -1, -1};
    General(21).magic = {1, 2, 3, 4};
    magicCtrl->SetGeneral(20);
    EXPECT_EQ(magicCtrl->magic[0]->text, GIMagic::Vertical(zw.GetMagicName(12)));
    EXPECT_EQ(magicCtrl->magic[1]->text, GIMagic::Vertical(zw.GetMagicName(3)));
    EXPECT_FALSE(magicCtrl->magic[2]->gameObject()->ActiveSelf());
    EXPECT_FALSE(magicCtrl->magic[3]->gameObject()->ActiveSelf());
    magicCtrl->SetGeneral(21);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(magicCtrl->magic[i]->gameObject()->ActiveSelf()) << i;
    EXPECT_EQ(magicCtrl->magic[3]->text, GIMagic::Vertical(zw.GetMagicName(4)));
}

// These characters take three bytes each in UTF-8, so the breaks have to fall between whole
// characters and not between bytes. No break follows the last one, and an empty name stays empty.
TEST_F(BitTabs, VerticalNamesPutOneCharacterOnEachLine) {
    EXPECT_EQ(GIMagic::Vertical("火"), "火");
    EXPECT_EQ(GIMagic::Vertical("火龙阵"), "火\n龙\n阵");
    EXPECT_EQ(GIMagic::Vertical(""), "");
}

// Item 5 is picture 06, as the file numbers start at 1. The second call, with no item, has to
// remove the picture that the first one made.
TEST_F(BitTabs, ItemTabShowsThePictureOfTheItemHeld) {
    auto* tab = GameObject::Create("Equipment")->AddComponent<GIEquipment>();
    tab->equipment = GameObject::Create("Picture", tab->gameObject())->AddComponent<EquipmentSelect>();
    tab->equipment->equipmentPrefabs = EquipmentSelect::DefaultPrefabs();
    tab->SetGeneral(20);
    EXPECT_EQ(uitest::SpriteOf(tab->equipment->go.Get()), "Item/Item06");
    General(20).equipment = -1;
    tab->SetGeneral(20);
    EXPECT_FALSE(tab->equipment->go);
}

// ---- city card ----

class CityCard : public InfoPanels {
protected:
    void SetUp() override {
        InfoPanels::SetUp();
        GameObject* o = GameObject::Create("CityCard");
        card = o->AddComponent<CityInfoController>();
        card->label = GameObject::Create("Captions", o);
        for (auto* field : {&card->cityName, &card->generalNum, &card->reservist, &card->defense, &card->population,
                            &card->money})
            *field = Label(o, "Text");
    }
    std::vector<std::string> Texts() const {
        return {card->cityName->text, card->generalNum->text, card->reservist->text,
                card->defense->text,  card->population->text, card->money->text};
    }
    CityInfoController* card = nullptr;
};

// City 0 counts two generals, its monarch 0 and general 20, while city 1 has only its monarch.
// Index 48 is the first past the last city, 47, and is treated like -1.
TEST_F(CityCard, ShowsTheCityAndBlanksForNoCity) {
    CityInfo& city = *Informations::Instance().GetCityInfo(0);
    city.reservist = 12;
    city.reservistMax = 300;
    card->SetCity(0);
    EXPECT_TRUE(card->label->ActiveSelf());
    EXPECT_EQ(Texts(), (std::vector<std::string>{zw.GetCityName(0), "2", "12/300", "300", "100000人", "3000"}));
    for (int none : {-1, 48}) {
        SCOPED_TRACE(none);
        card->SetCity(none);
        EXPECT_FALSE(card->label->ActiveSelf());
        EXPECT_EQ(Texts(), std::vector<std::string>(6, ""));
        card->SetCity(1);                                // captions come back
        EXPECT_TRUE(card->label->ActiveSelf());
        EXPECT_EQ(card->generalNum->text, "1");
    }
}

// ---- mini-map and king summary ----

class MiniMap : public InfoPanels {
protected:
    // The children are made in city order, so GetChild(i) is city i. They exist before the
    // controller is added, because it needs them to find its sprites by name.
    void SetUp() override {
        InfoPanels::SetUp();
        map = GameObject::Create("MiniMap");
        for (int i = 0; i < Informations::cityNum; ++i)
            GameObject::Create(MapController::ChildName(i), map)->AddComponent<engine::Sprite>();
        mapCtrl = map->AddComponent<MapController>();
    }
    // A sprite that is neither white nor the controller's gray fails the test right here. A result
    // of three cities therefore also says that all the others are properly gray.
    std::vector<int> LitCities() const {
        std::vector<int> lit;
        for (int i = 0; i < Informations::cityNum; ++i) {
            const Color c = map->GetChild(i)->GetComponent<engine::Sprite>()->color;
            if (c == Color::White()) lit.push_back(i);
            else EXPECT_EQ(c, mapCtrl->gray) << "city " << i;
        }
        return lit;
    }
    // SelectCity only lights a city, so without the clearing first the cities of the king shown
    // before would stay white.
    void ShowKing(int king) {
        mapCtrl->ClearSelect();
        for (int c : Informations::Instance().GetKingInfo(king)->cities) mapCtrl->SelectCity(c);
    }
    GameObject* map = nullptr;
    MapController* mapCtrl = nullptr;
};

TEST_F(MiniMap, ClearSelectPaintsEveryCityDarkRed) {
    EXPECT_EQ(mapCtrl->gray, (Color{0.5f, 0, 0, 1}));
    mapCtrl->ClearSelect();
    EXPECT_TRUE(LitCities().empty());
}

// The changed list holds the first and the last city, 0 and 47, and one in between. King 3 keeps
// the single city the scenario gave him, number 3.
TEST_F(MiniMap, LightingAKingsCitiesLightsExactlyThoseAndTheNextKingStartsClean) {
    KingInfo& king0 = *Informations::Instance().GetKingInfo(0);
    king0.cities = {0, 17, 47};
    ShowKing(0);
    EXPECT_EQ(LitCities(), (std::vector<int>{0, 17, 47}));
    ShowKing(3);
    EXPECT_EQ(LitCities(), (std::vector<int>{3}));
}

TEST_F(MiniMap, IndexesOutsideTheTableAreIgnored) {
    mapCtrl->ClearSelect();
    mapCtrl->SelectCity(-1);
    mapCtrl->SelectCity(48);
    EXPECT_TRUE(LitCities().empty());
}

// The map is already inactive when the controller is added, so painting must not depend on
// anything that runs only for active objects. The other gray is set before ClearSelect, which has
// to use the field's current value and not the default dark red.
TEST_F(MiniMap, WorksOnAMapThatWasNeverActiveAndTakesAnotherGray) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    for (int i = 0; i < Informations::cityNum; ++i)
        GameObject::Create(MapController::ChildName(i), hidden)->AddComponent<engine::Sprite>();
    auto* other = hidden->AddComponent<MapController>();
    other->gray = Color::Grey();
    other->ClearSelect();
    other->SelectCity(5);
    EXPECT_EQ(hidden->GetChild(4)->GetComponent<engine::Sprite>()->color, Color::Grey());
    EXPECT_EQ(hidden->GetChild(5)->GetComponent<engine::Sprite>()->color, Color::White());
}

// Index 9 is the child City10, as the names count from 1. ClearSelect and SelectCity(9) both
// concern the missing sprite, yet there is one error in all. The capture is opened before the
// controller is added, so an error logged at that moment counts too.
TEST_F(MiniMap, AMissingCitySpriteIsLoggedOnceAndTheOthersStillWork) {
    auto* partial = GameObject::Create("Partial");
    for (int i = 0; i < Informations::cityNum; ++i)
        if (i != 9) GameObject::Create(MapController::ChildName(i), partial)->AddComponent<engine::Sprite>();
    engine::LogCapture log;
    auto* ctrl = partial->AddComponent<MapController>();
    ctrl->ClearSelect();
    ctrl->SelectCity(9);
    ctrl->SelectCity(10);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("City10"));
    // Looked up by name, because leaving out City10 shifts the later child indexes by one:
    // GetChild(10) would be City12.
    EXPECT_EQ(partial->FindChild("City11")->GetComponent<engine::Sprite>()->color, Color::White());
}

class KingSummary : public MiniMap {
protected:
    void SetUp() override {
        MiniMap::SetUp();
        GameObject* o = GameObject::Create("King");
        summary = o->AddComponent<KingInfoController>();
        summary->head = GameObject::Create("Head", o)->AddComponent<GeneralsHeadSelect>();
        for (auto* field : {&summary->kingName, &summary->cityNum, &summary->money, &summary->population,
                            &summary->generalNum, &summary->soldierNum})
            *field = Label(o, "Text");
    }
    std::vector<std::string> Texts() const {
        return {summary->kingName->text, summary->cityNum->text,    summary->money->text,
                summary->population->text, summary->generalNum->text, summary->soldierNum->text};
    }
    KingInfoController* summary = nullptr;
};

TEST_F(KingSummary, SumsTheKingsCitiesAndGenerals) {
    summary->SetKing(0);
    EXPECT_EQ(uitest::SpriteOf(summary->head->go.Get()), "Head/Head001");
    // King 0: city 0; generals 20 (30 + 10 troops) and 0 (10).
    EXPECT_EQ(Texts(), (std::vector<std::string>{zw.GetKingName(0), "1", "3000", "100000人", "2人", "50人"}));
}

// Each value fits in a signed 32-bit number, as 2000000000 is below 2147483647. The sums,
// 6000000000 and 4500000000, are beyond even the unsigned limit of 4294967295, so adding in 32
// bits would show something else.
TEST_F(KingSummary, SumsPopulationAndMoneyInSixtyFourBits) {
    Informations& info = Informations::Instance();
    info.GetKingInfo(0)->cities = {0, 30, 31};
    for (int c : {0, 30, 31}) {
        info.GetCityInfo(c)->population = 2000000000;
        info.GetCityInfo(c)->money = 1500000000;
    }
    summary->SetKing(0);
    EXPECT_EQ(summary->population->text, "6000000000人");
    EXPECT_EQ(summary->money->text, "4500000000");
    EXPECT_EQ(summary->cityNum->text, "3");
}

// Only the totals taken from cities are checked. The king's generals are not removed, so their
// number and their soldiers need not be zero.
TEST_F(KingSummary, AKingWithoutCitiesShowsZeros) {
    Informations::Instance().GetKingInfo(2)->cities.clear();
    summary->SetKing(2);
    EXPECT_EQ(summary->cityNum->text, "0");
    EXPECT_EQ(summary->money->text, "0");
    EXPECT_EQ(summary->population->text, "0人");
}

// The slot at kingNum, 18 here, belongs to the remnants and is not shown as a king. Setting a
// general makes a new portrait even for the same one, so the unchanged portrait pointer shows that
// the head was not set again.
TEST_F(KingSummary, TheRemnantSlotAndMinusOneLeaveItUnchanged) {
    summary->SetKing(1);
    const auto before = Texts();
    const GameObject* portrait = summary->head->go.Get();
    for (int bad : {-1, Informations::Instance().kingNum, 99}) {
        SCOPED_TRACE(bad);
        summary->SetKing(bad);
        EXPECT_EQ(Texts(), before);
        EXPECT_EQ(summary->head->go.Get(), portrait);
    }
}

}  // namespace
