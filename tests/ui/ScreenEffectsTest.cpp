// The curtain's fade, the click trail, the fading sprite and the wide-screen stretch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "ui/MiscUi.h"
#include "support/EngineFixture.h"
#include "ui/ClickTrackController.h"
#include "ui/FadeOut.h"
#include "ui/ScreenEffects.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Clears a pending scene load, as if the engine had not got round to it this frame.
class LoadSwallower : public engine::Component {
public:
    // The swallowing works when this Update comes after the curtain's request within the same
    // frame, as the later call then replaces the pending one.
    bool active = false;

protected:
    void Update() override {
        if (active) engine::Scenes::Load("");
    }
};

class Curtain : public testsupport::EngineFixture {
protected:
    // Sets nextBuilds to 0 because one test calls TearDown and SetUp again in mid-run. The curtain
    // is a child, so it can be hidden while the object that carries FadeOut stays active and keeps
    // updating.
    void SetUp() override {
        EngineFixture::SetUp();
        nextBuilds = 0;
        engine::Scenes::Register("Next", 5, [this] { ++nextBuilds; });
        fadeObject = GameObject::Create("Fade");
        fadeObject->tag = FadeOut::kTag;
        curtain = GameObject::Create("Curtain", fadeObject);
        curtainSprite = curtain->AddComponent<engine::Sprite>();
        curtainSprite->color = engine::Color::Black();
        fade = fadeObject->AddComponent<FadeOut>();
    }
    void TearDown() override {
        engine::Scenes::Clear();
        EngineFixture::TearDown();
    }
    int nextBuilds = 0;
    GameObject* fadeObject = nullptr;
    GameObject* curtain = nullptr;
    engine::Sprite* curtainSprite = nullptr;
    FadeOut* fade = nullptr;
};

TEST_F(Curtain, StartsHiddenClearAndIdle) {
    Step();
    EXPECT_FALSE(curtain->ActiveSelf());
    // SetUp left the sprite black, so the start is what clears it. FadeOut then stays disabled
    // until a scene is named.
    EXPECT_EQ(curtainSprite->color, engine::Color::Clear());
    EXPECT_FALSE(fade->IsEnabled());
    Step(100);
    EXPECT_EQ(nextBuilds, 0);
}

TEST_F(Curtain, FadesOnGameTimeAndLoadsTheFrameAfterFullBlack) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        // gtest runs SetUp once per test, so the second scale needs its own rebuild; otherwise it
        // would begin with a finished fade.
        TearDown();
        SetUp();
        engine::Time::SetTimeScale(scale);
        Step();
        fade->SetLevelName("Next");
        EXPECT_TRUE(curtain->ActiveSelf());
        const int framesToBlack = int(32 / scale);   // 0.5 s of game time at 1/64 s a frame
        Step(framesToBlack / 2);
        EXPECT_FLOAT_EQ(curtainSprite->color.a, 0.5f);
        Step(framesToBlack / 2);
        EXPECT_FLOAT_EQ(curtainSprite->color.a, 1.0f);
        // Full black comes in frame 32 at scale 1 and frame 16 at scale 2, but the load waits for
        // one more frame, so a fully black frame comes before the change.
        EXPECT_EQ(nextBuilds, 0);
        Step();
        EXPECT_EQ(nextBuilds, 1);
        EXPECT_EQ(engine::Scenes::Current(), "Next");
    }
}

TEST_F(Curtain, ASecondNameDuringTheFadeReplacesTheSceneAndKeepsTheProgress) {
    int otherBuilds = 0;
    engine::Scenes::Register("Other", 6, [&] { ++otherBuilds; });
    Step();
    fade->SetLevelName("Next");
    Step(20);
    fade->SetLevelName("Other");
    // A restarted fade would stand at 12/32 = 0.375 here and miss the load one frame later.
    Step(12);                                  // 32 frames since the first call: full black
    EXPECT_EQ(otherBuilds, 0);
    Step();
    EXPECT_EQ(otherBuilds, 1);
    EXPECT_EQ(nextBuilds, 0);
}

TEST_F(Curtain, AsksForTheLoadAgainEachFrameUntilItHappens) {
    auto* swallower = GameObject::Create("Swallower")->AddComponent<LoadSwallower>();
    Step();
    fade->SetLevelName("Next");
    Step(32);
    swallower->active = true;                  // the next three requests go nowhere
    Step(3);
    EXPECT_EQ(nextBuilds, 0);
    swallower->active = false;
    // One frame is enough because the curtain keeps asking while black; a single request at frame
    // 33 would have been lost.
    Step();
    EXPECT_EQ(nextBuilds, 1);
}

TEST_F(Curtain, ASwitchAskedForBeforeTheCurtainStartedIsKept) {
    fade->SetLevelName("Next");                // before the first frame: the start is pending
    // The start hides and disables an idle curtain, so it must spare one whose switch is pending.
    // The first frame counts towards the fade: 32 frames to black and one to load.
    Step(33);
    EXPECT_EQ(nextBuilds, 1);
}

TEST_F(Curtain, LoadLevelSwitchesBehindTheCurtain) {
    int otherBuilds = 0;
    engine::Scenes::Register("Other", 6, [&] { ++otherBuilds; });
    Step();
    Misc::LoadLevel("Next");
    EXPECT_TRUE(curtain->ActiveSelf());
    Step(16);
    Misc::LoadLevel("Other");                  // the later name wins, the fade goes on
    Step(16);
    EXPECT_EQ(otherBuilds, 0);
    Step();
    EXPECT_EQ(otherBuilds, 1);
    EXPECT_EQ(nextBuilds, 0);
}

TEST_F(Curtain, LoadLevelWithoutACurtainLogsAndStays) {
    engine::Destroy(fadeObject);
    engine::LogCapture log;
    // No frame has run since Destroy, so the lookup has to pass over a destroyed object at once.
    // Without a curtain there is no direct load as a fallback.
    Misc::LoadLevel("Next");
    Step(40);
    EXPECT_TRUE(log.Contains("FadeOut cannot found!"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(nextBuilds, 0);
}

TEST_F(Curtain, LoadLevelOfAnUnknownSceneLogsAndLeavesTheScreenClear) {
    Step();
    engine::LogCapture log;
    Misc::LoadLevel("Nowhere");
    Step(40);
    EXPECT_EQ(log.ErrorCount(), 1);
    // The name is refused before the fade begins. 40 frames outlast the 33 a switch takes, so a
    // curtain that had started would be showing by now.
    EXPECT_FALSE(curtain->ActiveSelf());
    EXPECT_FALSE(fade->IsEnabled());
}

// ---- click trail ----

GameObject* MakeSparks() {
    auto* root = GameObject::Create("Sparks");
    for (const char* name : {"Fire", "Smoke"}) {
        auto* ps = GameObject::Create(name, root)->AddComponent<engine::ParticleSystem>();
        // 10 s is 640 frames, so no spark expires during a test and a drop in the count means a
        // reset.
        ps->lifetime = 10;
        ps->emissionRate = 64;                 // one particle a frame
    }
    return root;
}

class Trail : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Templates::Register("Test/Sparks", MakeSparks);
        engine::Scenes::Register("Title", 0, [this] { trail = MakeTrail(); });
    }
    void TearDown() override {
        engine::Scenes::Clear();
        engine::Templates::Clear();
        EngineFixture::TearDown();
    }
    static ClickTrackController* MakeTrail() {
        auto* t = GameObject::Create(ClickTrackController::kObjectName)->AddComponent<ClickTrackController>();
        t->pariticlePrefab = "Test/Sparks";
        return t;
    }
    static int TrailCount() {
        const auto& roots = engine::World::Get().Roots();
        return int(std::count_if(roots.begin(), roots.end(), [](GameObject* o) {
            return !o->IsDestroyed() && o->name == ClickTrackController::kObjectName;
        }));
    }
    ClickTrackController* trail = nullptr;
};

TEST_F(Trail, SparksFollowAHeldTouchAndStopWhenItIsLifted) {
    auto* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {100, 0, -10};
    cam->AddComponent<engine::Camera>();
    trail = MakeTrail();
    Step();
    ASSERT_TRUE(trail->fire && trail->smoke && trail->particle);
    EXPECT_EQ(trail->particle->Parent(), trail->gameObject());

    backend.Press({320, 240});
    Step();
    EXPECT_TRUE(trail->fire->IsPlaying());
    EXPECT_TRUE(trail->smoke->IsPlaying());
    // The touch is at the centre of the 640 x 480 screen, which maps to the camera's x and y. z is
    // the camera's less one unit, -10 - 1 = -11.
    EXPECT_EQ(trail->particle->Position(), Vec3(100, 0, -11));
    for (float x : {330.0f, 350.0f, 400.0f}) {
        backend.Move({x, 250});
        Step();
        const Vec3 at = trail->particle->Position();
        // One pixel is one world unit here: x = 330 lies 10 right of the centre and gives 110.
        EXPECT_FLOAT_EQ(at.x, 100 + x - 320);
        EXPECT_NEAR(at.y, 10, 1e-4);
        EXPECT_EQ(at.z, -11);
    }
    backend.Release();
    Step();
    EXPECT_FALSE(trail->fire->IsPlaying());
    EXPECT_FALSE(trail->smoke->IsPlaying());
    const size_t left = trail->fire->Particles().size();
    EXPECT_GT(left, 3u);                       // stopping leaves the live sparks to run out

    backend.Press({10, 10});
    Step();
    EXPECT_TRUE(trail->fire->IsPlaying());
    // The old sparks would live for 10 s, so a count of at most one shows they were cleared; that
    // one is from this frame.
    EXPECT_LE(trail->fire->Particles().size(), 1u);   // reset before playing again
    EXPECT_LE(trail->smoke->Particles().size(), 1u);
}

TEST_F(Trail, OutlivesSceneLoadsAndOnlyOneEverExists) {
    engine::Scenes::Load("Title");
    Step();                                    // the title builds its trail
    Step();                                    // which starts
    // The Ref empties when its object is destroyed, which the last part needs; the raw trail
    // pointer is overwritten by the next load.
    engine::Ref<ClickTrackController> first(trail);
    ASSERT_EQ(ClickTrackController::Current(), trail);

    // A return to the title that keeps the old trail: the title's new one removes itself.
    engine::Scenes::Load("Title");
    Step(3);
    EXPECT_EQ(TrailCount(), 1);
    EXPECT_EQ(ClickTrackController::Current(), first.Get());

    // A return that destroys it first: the title's trail is the fresh one.
    engine::Destroy(GameObject::Find(ClickTrackController::kObjectName));
    engine::Scenes::Load("Title");
    Step(3);
    EXPECT_EQ(TrailCount(), 1);
    EXPECT_FALSE(first);
    EXPECT_NE(ClickTrackController::Current(), nullptr);
}

TEST_F(Trail, AMissingTemplateLeavesATrailThatDoesNothing) {
    auto* t = GameObject::Create(ClickTrackController::kObjectName)->AddComponent<ClickTrackController>();
    t->pariticlePrefab = "Test/Nothing";
    engine::LogCapture log;
    Step();
    // A press is the case that would use fire and smoke, so it must cope with both being null.
    backend.Press({5, 5});
    Step(2);
    EXPECT_FALSE(t->particle);
    EXPECT_FALSE(t->fire);
}

// ---- fading sprite, screen ratio ----

class Effects : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The size is global state, and the trail tests count on 640 x 480.
        engine::Screen::SetSize(640, 480);
        EngineFixture::TearDown();
    }
};

TEST_F(Effects, FadingSpriteStandsThenFadesThenGoes) {
    dt = 0.125f;
    auto* o = GameObject::Create("Spark");
    auto* sprite = o->AddComponent<engine::Sprite>();
    sprite->color = {0.2f, 0.3f, 0.4f, 1};
    o->AddComponent<DisapearController>();
    engine::Ref<GameObject> ref(o);
    Step(4);                                   // 0.5 s: unchanged
    EXPECT_EQ(sprite->color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
    for (float alpha : {0.75f, 0.5f, 0.25f}) {
        Step();
        // alpha = 1 - (t - 0.5) / 0.5, so t = 0.625 gives 0.75. The sprite's own tint gives way to
        // white once the fade begins.
        EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, alpha}));
    }
    EXPECT_TRUE(ref);
    Step();                                    // 1.0 s
    EXPECT_FALSE(ref);
}

TEST_F(Effects, WideScreensStretchTheObject) {
    const struct { int w, h; Vec3 scale; } cases[] = {
        {800, 480, {1.25f, 1, 1}}, {1024, 768, {1, 1, 1}}, {640, 960, {1, 1, 1}},
        {1920, 1080, {4.0f / 3.0f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        engine::Screen::SetSize(c.w, c.h);
        auto* o = GameObject::Create("Back");
        o->localScale = {3, 3, 3};
        o->AddComponent<ResolutionAdapter>();
        Step();
        // The factor is the aspect over 4/3, with a floor of 1: 800/480 = 1.667 gives 1.25, while
        // 640/960 stays at 1. It replaces the earlier scale of 3 rather than multiplying it.
        EXPECT_FLOAT_EQ(o->localScale.x, c.scale.x);
        EXPECT_EQ(o->localScale.y, 1);
        EXPECT_EQ(o->localScale.z, 1);
    }
}

TEST_F(Effects, LayerManagerPutsItsLayersFirstInOrder) {
    auto* manager = GameObject::Create("Layers");
    GameObject::Create("Existing", manager);
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", manager);
    auto* test = manager->AddComponent<TestLayerManager>();
    test->go = {a, b};
    Step();
    // A started as a root and is moved under the manager; B was already a child, behind Existing,
    // and is moved ahead of it.
    EXPECT_EQ(manager->GetChild(0), a);
    EXPECT_EQ(manager->GetChild(1), b);
    EXPECT_EQ(manager->GetChild(2)->name, "Existing");
}

}  // namespace
