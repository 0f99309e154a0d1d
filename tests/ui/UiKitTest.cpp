// The kit's standard widgets as scenes build them: they work together and read the shipped map.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/CampaignMap.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "ui/MiscUi.h"
#include "state/SceneStatics.h"
#include "support/ScenarioXml.h"
#include "ui/UiKit.h"
#include "UiTestSupport.h"
#include "WidgetFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Builds the kit's widgets through the uikit functions and drives them with frames and pointer
// input. Game data, overrides and the back flag live in statics that outlast a test, so they are
// reset both before and after each one.
class Kit : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Fresh();
        uikit::RegisterTemplates();
    }
    // The kit's own state is dropped first and the base fixture is taken down last, the reverse of
    // the set-up order.
    void TearDown() override {
        Fresh();
        engine::Templates::Clear();
        engine::Scenes::Clear();
        WidgetFixture::TearDown();
    }
    // Static because it touches no fixture member. Clearing the asset overrides matters most to
    // the map tests: one of them serves a faulty CampaignMap, and the other must read the shipped
    // one.
    static void Fresh() {
        Informations::Reset();
        ResetGameStatics();
        engine::Assets::ClearOverrides();
        Misc::ResetBack();
        CampaignMap::Reset();
    }
};

TEST_F(Kit, ShippedMapGivesEveryCityItsOwnPlaceInsideTheMiniMap) {
    engine::LogCapture log;
    const std::vector<Vec3> places = uikit::CampaignCityPlaces();
    EXPECT_EQ(log.ErrorCount(), 0);
    ASSERT_EQ(places.size(), size_t(Informations::cityNum));
    std::set<std::pair<int, int>> distinct;
    // Coordinates are cut to whole units before they are compared, so cities at (3.2, 4.1) and
    // (3.9, 4.8) would count as sharing a place. The test thus asks for more than merely unequal
    // floats.
    for (const Vec3& p : places) distinct.insert({int(p.x), int(p.y)});
    EXPECT_EQ(distinct.size(), places.size());

    MapController* map = uikit::MakeMiniMap(nullptr, {100, 50});
    // The frame is in world coordinates and the map stands at (100, 50), so the loop checks each
    // city's world position against it, while the scaled place is compared with the local
    // position.
    const engine::Rect frame = map->gameObject()->GetComponent<engine::Sprite>()->WorldBounds();
    for (int i = 0; i < Informations::cityNum; ++i) {
        SCOPED_TRACE(i);
        GameObject* city = map->gameObject()->FindChild(MapController::ChildName(i));
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->localPosition, places[i] * uikit::kMiniMapScale);
        EXPECT_TRUE(frame.Contains(city->Position().XY()));
    }
    map->ClearSelect();
    map->SelectCity(7);
    // Child names count from 1 and city indices from 0, so selecting city 7 lights up "City8".
    EXPECT_EQ(map->gameObject()->FindChild("City8")->GetComponent<engine::Sprite>()->color, engine::Color::White());
}

TEST_F(Kit, AFaultyMapPutsTheCitiesOnAGridWithOneError) {
    // The only city refers to node 9, but this map lists no nodes. The caller must still get a
    // place for every city, and one logged error for the whole map rather than one per city.
    engine::Assets::Override("CampaignMap", "<CampaignMap><Cities><City index=\"0\" node=\"9\"/></Cities></CampaignMap>");
    engine::LogCapture log;
    EXPECT_EQ(uikit::CampaignCityPlaces().size(), size_t(Informations::cityNum));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(Kit, TheBuiltDialogueBoxSlidesInTypesAndSlidesOut) {
    DialogueController* dialog = uikit::MakeDialogueBox(nullptr, {0, -160});
    GameObject* box = dialog->gameObject();
    Step();
    EXPECT_FALSE(box->ActiveSelf());
    dialog->SetDialogue(4, "甲乙", int(MenuDisplayAnim::AnimType::InsertFromBottom));
    // Portrait files count from 1, so general 4 shows Head005.
    EXPECT_EQ(uitest::SpriteOf(dialog->headSelct->go.Get()), "Head/Head005");
    EXPECT_GT(dialog->headSelct->go->GetComponent<engine::Sprite>()->depth, box->GetComponent<engine::Sprite>()->depth);
    // Half a second has to cover both the slide to the box's resting place and the typing of the
    // two characters.
    RunFor(0.5);
    EXPECT_EQ(dialog->font->text, "甲乙");
    EXPECT_EQ(box->localPosition, Vec3(0, -160, 0));
    dialog->SetDialogueOut(int(MenuDisplayAnim::AnimType::OutToBottom));
    RunFor(0.5);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(Kit, TheBuiltCurtainAndBackButtonServeLoadLevelAndGetBack) {
    int loads = 0;
    engine::Scenes::Register("Next", 3, [&] { ++loads; });
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    uikit::MakeFadeCurtain(camera);
    BackController* back = uikit::MakeBackButton(camera, {280, -210});
    bool sawBack = false;
    // The back flag is polled in every frame and latched, because it may be down again by the time
    // the test looks. A single check after the steps could miss it.
    MakeProbe([&] { sawBack = sawBack || Misc::GetBack(); });
    Step(2);
    EXPECT_TRUE(back->gameObject()->ActiveSelf());
    backend.Press(At(280, -210));
    Step();
    backend.Release();
    Step(2);
    EXPECT_TRUE(sawBack);
    Misc::LoadLevel("Next");
    // The load waits behind the curtain: half a second passes with the scene not yet built, and
    // the very next frame builds it.
    RunFor(0.5);
    EXPECT_EQ(loads, 0);
    Step();
    EXPECT_EQ(loads, 1);
}

TEST_F(Kit, TheBuiltPanelsShowALoadedScenario) {
    ScenarioXml xml(Informations::modKingNum[1]);
    // The scenario has to be served before LoadMOD can read it, and loaded before the panels are
    // given indices into its data.
    xml.Serve(1);
    ASSERT_TRUE(MODLoadController::Instance().LoadMOD(1));
    uikit::GeneralTabs tabs = uikit::MakeGeneralTabs(nullptr, {});
    CityInfoController* card = uikit::MakeCityCard(nullptr, {});
    KingInfoController* king = uikit::MakeKingSummary(nullptr, {});
    Step();
    tabs.SetGeneral(2);
    card->SetCity(2);
    king->SetKing(2);
    // Index 2 is the third general, hence Head003. The lines below pair an entry the general has
    // with one he lacks: white against grey for arms, shown against hidden for magic.
    EXPECT_EQ(uitest::SpriteOf(tabs.information->headSelect->go.Get()), "Head/Head003");
    EXPECT_EQ(tabs.information->level->text, "2");
    EXPECT_EQ(tabs.arms->arms[0]->colorTop, engine::Color::White());
    EXPECT_EQ(tabs.arms->arms[1]->colorTop, engine::Color::Grey());
    EXPECT_TRUE(tabs.magic->magic[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(tabs.magic->magic[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(tabs.equipment->equipment->go);
    EXPECT_EQ(card->generalNum->text, "1");
    EXPECT_EQ(king->cityNum->text, "1");
    EXPECT_EQ(king->soldierNum->text, "10人");
    // Every tab slides like any panel.
    for (engine::Component* tab : std::initializer_list<engine::Component*>{
             tabs.information.Get(), tabs.arms.Get(), tabs.formation.Get(), tabs.magic.Get(), tabs.equipment.Get()})
        EXPECT_NE(tab->gameObject()->GetComponent<MenuDisplayAnim>(), nullptr);
}

TEST_F(Kit, TheBuiltClickTrailMakesItsSparks) {
    ClickTrackController* trail = uikit::MakeClickTrail();
    Step();
    // Asserted rather than expected, since the fire emitter is dereferenced below.
    ASSERT_TRUE(trail->fire);
    ASSERT_TRUE(trail->smoke);
    backend.Press(At(0, 0));
    Step(3);
    EXPECT_FALSE(trail->fire->Particles().empty());
}

}  // namespace

namespace {

// A plain TEST, as no world is needed to read the catalogue. The assertion inside the loop ends
// the test at the first missing picture, so later names go unchecked until that one is present;
// the trace tells which it was.
TEST(KitCatalogue, EveryPictureTheKitNamesHasASize) {
    for (const char* name : {uikit::kCurtainSprite, uikit::kSparkSprite, uikit::kSmokeSprite, uikit::kDialogueSprite,
                             uikit::kPortraitFrameSprite, uikit::kTokenSprite, uikit::kCityCardSprite,
                             uikit::kKingCardSprite, uikit::kMiniMapSprite, uikit::kMiniMapCitySprite,
                             uikit::kBackButtonSprite, "UI/Tab/Information", "UI/Tab/Formation", "UI/Tab/Magic",
                             "UI/Tab/Equipment", "UI/Tab/Arms"}) {
        SCOPED_TRACE(name);
        const engine::SpriteInfo* info = engine::Catalogue::Sprite(name);
        ASSERT_NE(info, nullptr);
        EXPECT_GT(info->width, 0);
        EXPECT_GT(info->height, 0);
    }
}

}  // namespace
