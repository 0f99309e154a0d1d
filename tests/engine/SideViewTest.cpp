// The engine pieces a side-view field uses: a template's own clip set, a re-parent that keeps
// what the screen shows, and where a side view stands and layers its figures.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SideView : public testsupport::EngineFixture {};

TEST_F(SideView, AClipSetPlaysTheTemplatesOwnClipAndAnswersByTheShortName) {
    Catalogue::AddClip({"Figures/A/Idle", "Figures/A/Idle/", 2, 10, true});
    Catalogue::AddClip({"Figures/B/Idle", "Figures/B/Idle/", 3, 10, true});
    auto* o = GameObject::Create("figure");
    auto* sprite = o->AddComponent<Sprite>();
    auto* anim = o->AddComponent<SpriteAnimation>();
    anim->clipSet = "Figures/B";
    anim->Play("Idle", 2);
    EXPECT_EQ(anim->CurrentClip(), "Idle");
    EXPECT_EQ(anim->FrameCount(), 3);
    EXPECT_EQ(sprite->spriteName, "Figures/B/Idle/2");

    LogCapture log;
    anim->Play("Run");   // the set has no such clip: one line naming the full name
    EXPECT_FALSE(anim->IsPlaying());
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Figures/B/Run"));
}

TEST_F(SideView, AReparentThatKeepsTheWorldPlaceKeepsTheWorldScaleAndTurn) {
    auto* field = GameObject::Create("field");
    field->localPosition = {100, 0, 0};
    auto* rider = GameObject::Create("rider", field);
    rider->localPosition = {-600, 0, 0};
    rider->localScale = {-0.5f, 0.5f, 1};
    rider->localRotation = 10;
    auto* horse = GameObject::Create("horse", rider);
    horse->localPosition = {4, 6, 5};
    const Vec3 place = horse->Position();

    horse->SetParent(field, true);
    EXPECT_EQ(horse->Position(), place);
    EXPECT_EQ(horse->LossyScale(), (Vec3{-0.5f, 0.5f, 1}));   // still mirrored, still half size
    EXPECT_FLOAT_EQ(horse->Rotation(), 10);

    horse->SetParent(nullptr, true);   // to the top of the tree
    EXPECT_EQ(horse->localScale, (Vec3{-0.5f, 0.5f, 1}));
    horse->SetParent(rider, false);    // without keeping: the local values stay
    EXPECT_EQ(horse->localScale, (Vec3{-0.5f, 0.5f, 1}));
}

TEST_F(SideView, PartsStandWhereTheirFigureStandsAndTheirZIsALayerNotAHeight) {
    auto* field = GameObject::Create("field");
    auto* general = GameObject::Create("general", field);
    general->localPosition = {-600, 20, -30};   // 30 above the ground
    auto* body = GameObject::Create("body", general);
    body->zIsLayer = true;
    auto* fire = GameObject::Create("fire", body);
    fire->localPosition = {0, 0, -2};
    fire->zIsLayer = true;
    auto* horse = GameObject::Create("horse", general);
    horse->localPosition = {0, 0, 5};
    horse->zIsLayer = true;

    const Camera::SidePlace f = Camera::SidePlaceOf(*fire);
    EXPECT_FLOAT_EQ(f.standY, 20);
    EXPECT_FLOAT_EQ(f.height, -30);
    EXPECT_FLOAT_EQ(f.layer, -2);
    const Camera::SidePlace h = Camera::SidePlaceOf(*horse);
    EXPECT_FLOAT_EQ(h.height, -30);
    EXPECT_TRUE(Camera::SideViewBefore(h, f));                        // the horse behind, the fire in front
    EXPECT_TRUE(Camera::SideViewBefore(h, Camera::SidePlaceOf(*body)));

    auto* nearer = GameObject::Create("soldier", field);
    nearer->localPosition = {-600, 10, 0};
    EXPECT_TRUE(Camera::SideViewBefore(f, Camera::SidePlaceOf(*nearer)));   // smaller y stands in front
    EXPECT_FALSE(Camera::SideViewBefore(Camera::SidePlaceOf(*nearer), h));
}

}  // namespace
