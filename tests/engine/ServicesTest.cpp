/*
 * Checks the engine's supporting services through their public calls: random numbers, settings and
 * files, camera and text geometry, sprite clips, sound, input, JSON, text assets and HTTP. Tests
 * that need a world, a data folder or the scripted backend use the Services fixture, while the
 * rest run as plain tests. Several services keep static state, such as the screen size, asset
 * overrides and the HTTP client, so tests that replace it put it back before they end. Where an
 * error is expected, a LogCapture is opened just before it and the number of lines is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Sound.h"
#include "engine/Sprites.h"
#include "engine/Storage.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

TEST(RandomSource, IntegerRangesExcludeTheTopAndFloatRangesIncludeBoth) {
    SeededRandom r(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        sawHigh |= v == 6;
        float f = r.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds leave a half-open integer range empty, and the call must then return the bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    SeededRandom a(9), b(9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomSource, FloatRangeTopOfTheGridIsExactlyTheUpperEnd) {
    // This seed's first float draw is the top of the source's grid, where
    // a + (b - a) rounds past b or short of it.
    constexpr std::uint32_t kTopFirst = 72572132;
    struct Case { float a, b; };
    // For -3e-8 and 1 the float difference rounds to 1, and adding the lower end then lands just
    // below 1. The last pair is reversed, which is why the expected value is the larger bound and
    // not simply the second.
    for (Case c : {Case{-165.955994f, 994.369629f}, Case{-3e-8f, 1.0f}, Case{0.0f, 1.0f}, Case{994.369629f, -165.955994f}}) {
        SeededRandom r(kTopFirst);
        EXPECT_EQ(r.Range(c.a, c.b), std::max(c.a, c.b)) << c.a << " " << c.b;
    }
}

// The mapping from the generator is our own, so these hold on every standard
// library: a seed replays the same game anywhere.
TEST(RandomSource, AFixedSeedGivesTheSameSequenceOnEveryBuild) {
    // All the draws below come from this one generator in turn, so adding, removing or reordering
    // a draw changes every expected value after it.
    SeededRandom r(2024);
    std::vector<int> ints;
    for (int i = 0; i < 10; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{12, 50, 84, 60, 23, 80, 50, 71, 73, 59}));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(r.Range(-1.0f, 1.0f));
    EXPECT_EQ(floats, (std::vector<float>{-0.69581151f, 0.125036597f, -0.653071284f, 0.40916431f}));
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    std::vector<int> wide;
    // The distance from the lowest to the highest int is 2^32 - 1, which does not fit in an int,
    // so the span has to be computed in an unsigned or wider type.
    for (int i = 0; i < 3; ++i) wide.push_back(r.Range(lo, hi));   // the widest span there is
    EXPECT_EQ(wide, (std::vector<int>{770519362, 728233440, -112331867}));
    std::vector<int> reversed;
    // With the bounds reversed the first one is still included and the second still left out, so
    // the possible values are 3, 4 and 5.
    for (int i = 0; i < 3; ++i) reversed.push_back(r.Range(5, 2));   // (2, 5]
    EXPECT_EQ(reversed, (std::vector<int>{5, 3, 4}));
}

TEST(RandomSource, ScriptedSourceHandsOutThePlanAndCountsDraws) {
    ScriptedRandom script({4, 0.25});
    {
        // Puts the script behind the global Random functions until the block ends. The script is
        // declared outside it so that its record can be read afterwards.
        ScopedRandomSource use(script);
        EXPECT_EQ(Random::Range(0, 10), 4);
        EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
        // Both planned values are used up here, yet the script is not exhausted: the flag is
        // raised by a draw that finds nothing left.
        EXPECT_FALSE(script.Exhausted());
        EXPECT_EQ(Random::Range(1, 3), 1);   // past the plan: the low end, flagged
    }
    EXPECT_TRUE(script.Exhausted());
    EXPECT_EQ(script.Draws(), 3);
    EXPECT_TRUE(script.History()[0].isInt);
    // The history keeps the bounds of each draw, including the one past the plan, whose upper
    // bound was 3.
    EXPECT_EQ(script.History()[2].b, 3);
}

class Services : public testsupport::EngineFixture {};

TEST_F(Services, SettingsRoundTripThroughTheFile) {
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("musicVolume", 100), 100);
    Settings::SetInt("musicVolume", 35);
    Settings::SetInt("Record3", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("musicVolume", 90);   // unsaved: lost on reload
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("musicVolume"), 35);
    EXPECT_TRUE(Settings::HasKey("Record3"));
    Settings::DeleteKey("Record3");
    EXPECT_FALSE(Settings::HasKey("Record3"));
}

TEST_F(Services, CorruptSettingsFileGivesDefaultsAndOneLogLine) {
    // The four texts fail in different ways: a value that is no number, an empty key, a line
    // without an equals sign and a number too large for an int. Each must be logged once and leave
    // the default in force.
    for (const char* text : {"musicVolume=abc\n", "=5\n", "novalue\n", "x=99999999999999\n"}) {
        { std::ofstream(Settings::FilePath()) << text; }
        LogCapture log;
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("musicVolume", 100), 100) << text;
        EXPECT_EQ(log.ErrorCount(), 1) << text;
    }
}

TEST_F(Services, AtomicWriteReplacesWholeFileAndKeepsTheOldOneOnFailure) {
    std::string path = Storage::Join(Storage::DataPath(), "slot.txt");
    ASSERT_TRUE(Storage::WriteTextAtomic(path, "old"));
    ASSERT_TRUE(Storage::WriteTextAtomic(path, "new text"));
    EXPECT_EQ(*Storage::ReadText(path), "new text");
    EXPECT_FALSE(Storage::FileExists(path + ".tmp"));
    // A folder in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(path + ".tmp");
    LogCapture log;
    EXPECT_FALSE(Storage::WriteTextAtomic(path, "lost"));
    // The new text goes to the temporary file first, so a failure there happens before the real
    // file has been touched.
    EXPECT_EQ(*Storage::ReadText(path), "new text");
}

TEST_F(Services, CameraMapsScreenPixelsToWorldAndRaysHitOneCollider) {
    auto* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->localPosition = {100, 50, -10};
    auto* cam = camObj->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), cam);
    EXPECT_EQ(cam->ScreenToWorldPoint({320, 240}).XY(), (Vec2{100, 50}));
    // One pixel is one unit at 640 by 480 and the centre of the screen shows the camera's
    // position, so the corner is 100 - 320 = -220 and 50 - 240 = -190.
    EXPECT_EQ(cam->ScreenToWorldPoint({0, 0}).XY(), (Vec2{-220, -190}));
    Screen::SetSize(1280, 960);   // a bigger window shows the same design area
    // At twice the size two pixels make one unit: 1280 / 2 - 320 + 100 = 420 and 960 / 2 - 240 +
    // 50 = 290.
    EXPECT_EQ(cam->ScreenToWorldPoint({1280, 960}).XY(), (Vec2{420, 290}));
    // The screen size is global, and the rays below are worked out for 640 by 480.
    Screen::SetSize(640, 480);

    auto* thumb = GameObject::Create("thumb");
    thumb->localPosition = {100, 50, 0};
    auto* box = thumb->AddComponent<BoxCollider>();
    box->size = {20, 10, 1};
    // The box reaches 10 units to each side of its centre and 5 up and down, so an offset of (9,
    // 4) hits and the 11 used further down misses. The camera stands 10 units in front, beyond the
    // reach of a ray of length 5.
    Ray ray = cam->ScreenPointToRay({320 + 9, 240 + 4});
    EXPECT_TRUE(box->Raycast(ray, 1000));
    EXPECT_FALSE(box->Raycast(ray, 5));                            // too far
    EXPECT_FALSE(box->Raycast(cam->ScreenPointToRay({320 + 11, 240}), 1000));
    thumb->SetActive(false);
    EXPECT_FALSE(box->Raycast(ray, 1000));
}

TEST_F(Services, TextBoundsUseFixedMetricsAroundTheAnchor) {
    auto* o = GameObject::Create("label");
    o->localPosition = {10, 20, 0};
    auto* t = o->AddComponent<SpriteFont>();
    t->characterSize = 20;
    t->text = "开始game";   // two wide characters and four narrow ones: 4 ems
    t->pivot = Pivot::Left;
    EXPECT_EQ(t->GetBounds(), (Rect{0, -10, 80, 20}));
    EXPECT_EQ(t->WorldBounds(), (Rect{10, 10, 80, 20}));
    t->pivot = Pivot::Center;
    t->text = "一\n二三";
    // The wider line has two wide characters, 2 * 20 = 40, and two lines of 20 make the height 40.
    // The centre pivot puts half of each on either side of the anchor.
    EXPECT_EQ(t->GetBounds(), (Rect{-20, -20, 40, 40}));
}

TEST_F(Services, AnimationShowsFramesOfItsClipAndEnds) {
    Catalogue::AddClip({"Test/Hit", "Hit_", 3, 10, false});
    auto* o = GameObject::Create("fx");
    auto* sprite = o->AddComponent<Sprite>();
    auto* anim = o->AddComponent<SpriteAnimation>();
    std::vector<int> frames;
    anim->onFrame = [&](const std::string&, int f) { frames.push_back(f); };
    anim->Play("Test/Hit");
    dt = 0.05f;
    Step(7);   // 0.35 s at 10 frames a second
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(anim->HasEnded());
    // A sprite name is the clip's prefix followed by the frame index, and a clip that does not
    // loop stays on its last frame.
    EXPECT_EQ(sprite->spriteName, "Hit_2");
}

TEST_F(Services, AClipWithAFrameSizeSizesTheSpriteAndOneWithoutLeavesIt) {
    ASSERT_TRUE(Catalogue::LoadFromText(
        "<Catalogue><Sprite name='Test/Man' width='80' height='88' pivot='Bottom'/>"
        "<Clip name='Test/Man/Dead' prefix='Test/Man/Dead/' frames='3' loop='false' width='88' height='104' pivot='Top'/>"
        "<Clip name='Test/Man/Idle' prefix='Test/Man/Idle/' frames='2' width='80' height='88' pivot='Bottom'/>"
        "<Clip name='Test/Spark' prefix='Spark_' frames='2'/></Catalogue>"));
    auto* o = GameObject::Create("man");
    auto* sprite = o->AddComponent<Sprite>();
    auto* anim = o->AddComponent<SpriteAnimation>();
    sprite->SetSprite("Test/Man");
    anim->Play("Test/Man/Dead");
    // Play applies the clip's size without a Step. A top pivot hangs the sprite below its anchor,
    // from -104 up to 0, and half the width of 88 lies to the left.
    EXPECT_EQ(sprite->GetBounds(), (Rect{-44, -104, 88, 104}));
    EXPECT_EQ(sprite->spriteName, "Test/Man/Dead/0");
    anim->Play("Test/Man/Idle");
    EXPECT_EQ(sprite->GetBounds(), (Rect{-40, 0, 80, 88}));
    anim->Play("Test/Spark");
    // This clip gives no size, so the bounds are still those set by the idle clip before it.
    EXPECT_EQ(sprite->GetBounds(), (Rect{-40, 0, 80, 88}));
    LogCapture log;
    EXPECT_FALSE(Catalogue::LoadFromText("<Catalogue><Clip name='Test/Odd' frames='2' pivot='Middle'/></Catalogue>"));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(Services, ClipsWithoutFramesOrRateAreRefusedAndPlayingSurvivesACatalogueReset) {
    struct Case { int frames; float fps; };
    // A frame count or a rate of zero or less is refused: the clip is not stored, and one error is
    // logged for it.
    for (Case c : {Case{0, 10}, Case{-1, 10}, Case{2, 0}, Case{2, -5}}) {
        LogCapture log;
        Catalogue::AddClip({"Test/Bad", "Bad_", c.frames, c.fps, true});
        EXPECT_EQ(Catalogue::Clip("Test/Bad"), nullptr) << c.frames << " " << c.fps;
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    Catalogue::AddClip({"Test/Loop", "Loop_", 2, 10, true});
    auto* o = GameObject::Create("fx");
    auto* sprite = o->AddComponent<Sprite>();
    auto* anim = o->AddComponent<SpriteAnimation>();
    anim->Play("Test/Loop");
    Catalogue::Clear();   // the playing clip keeps what it was given
    dt = 0.1f;
    Step(3);
    EXPECT_EQ(anim->FrameCount(), 2);
    EXPECT_EQ(sprite->spriteName, "Loop_1");   // 0, then 1, 0, 1
}

TEST_F(Services, SettingsBelongToTheDataFolder) {
    Settings::Reload();
    Settings::SetInt("GamePass", 1);
    ASSERT_TRUE(Settings::Save());
    const std::string first = Storage::DataPath();
    const std::string second = Storage::Join(first, "other");
    Storage::SetDataPath(second);
    // Changing the folder must drop the values held for the first one, and changing back must read
    // them from its file again. That is why both sets are saved before the switch.
    EXPECT_FALSE(Settings::HasKey("GamePass"));
    Settings::SetInt("musicVolume", 20);
    ASSERT_TRUE(Settings::Save());
    Storage::SetDataPath(first);
    EXPECT_EQ(Settings::GetInt("GamePass"), 1);
    EXPECT_FALSE(Settings::HasKey("musicVolume"));
}

TEST_F(Services, AudioSourceRollsOffLinearlyAndMissingClipIsSilent) {
    auto* camObj = GameObject::Create("cam");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
    auto* o = GameObject::Create("drum");
    auto* src = o->AddComponent<AudioSource>();
    src->clip = "00038";
    src->spatial = true;
    struct Case { float distance, volume; };
    // Volume is full up to 100 units and falls in a straight line to nothing at 1000. At 550 that
    // is 1 - 450 / 900 = 0.5, and beyond 1000 it stays at 0 instead of going negative.
    for (Case c : {Case{50, 1}, Case{100, 1}, Case{550, 0.5f}, Case{1000, 0}, Case{2000, 0}}) {
        o->localPosition = {c.distance, 0, 0};
        EXPECT_FLOAT_EQ(src->EffectiveVolume(), c.volume) << c.distance;
    }
    o->localPosition = {550, 0, 0};
    src->Play();
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_FLOAT_EQ(backend.sound.Events().back().volume, 0.5f);
    backend.sound.SetMissing("nothing");
    src->clip = "nothing";
    src->Play();
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(Services, ScriptedTapIsADownFrameThenAnUpFrame) {
    backend.Tap({30, 40});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 1);
    // This wipes the button state for the rest of the frame, but the release queued by the tap
    // still arrives with the next Step.
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 1);                    // the count stays
    EXPECT_EQ(Input::MousePosition(), (Vec2{30, 40}));    // and so does the position
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    backend.PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST(JsonMapping, MapsKnownFieldsAndRejectsWrongTypesWhole) {
    int errorCode = -1, isShowAds = 1;
    // The map ties field names to the variables they fill. A name in the text that is not in the
    // map, such as "extra" below, is ignored.
    std::map<std::string, JsonField> fields{{"errorCode", &errorCode}, {"isShowAds", &isShowAds}};
    EXPECT_TRUE(Json::ToRecord(R"({"errorCode":0,"isShowAds":0,"extra":"x"})", fields));
    EXPECT_EQ(errorCode, 0);
    EXPECT_EQ(isShowAds, 0);
    LogCapture log;
    errorCode = 5;
    EXPECT_FALSE(Json::ToRecord(R"({"errorCode":1,"isShowAds":"yes"})", fields));
    // The first field was valid and came before the bad one, yet it must not be stored, so all the
    // fields have to be checked before any variable is written.
    EXPECT_EQ(errorCode, 5);
    EXPECT_FALSE(Json::ToRecord("<html>", fields));
    // This is valid JSON, but its top level is an array and not an object, so there are no fields
    // to map.
    EXPECT_FALSE(Json::ToRecord("[1,2]", fields));
}

TEST(JsonMapping, NumbersOutsideTheFieldsRangeAreTheWrongType) {
    // Cut down to 32 bits, 4294967296 would become 0 and 18446744073709551615 would become -1,
    // both believable values, so the range must be checked before converting. 1e39 is beyond the
    // largest float, about 3.4e38.
    for (const char* text : {R"({"isShowAds":4294967296})", R"({"isShowAds":-2147483649})",
                             R"({"isShowAds":18446744073709551615})", R"({"scale":1e39})", R"({"scale":-1e300})"}) {
        int isShowAds = 1;
        float scale = 2;
        LogCapture log;
        EXPECT_FALSE(Json::ToRecord(text, {{"isShowAds", &isShowAds}, {"scale", &scale}})) << text;
        EXPECT_EQ(isShowAds, 1) << text;
        EXPECT_EQ(scale, 2) << text;
        EXPECT_EQ(log.ErrorCount(), 1) << text;
    }
    int edge = 0;
    // The lowest int itself is still in range, one above the value refused in the loop.
    EXPECT_TRUE(Json::ToRecord(R"({"v":-2147483648})", {{"v", &edge}}));
    EXPECT_EQ(edge, std::numeric_limits<int>::min());
}

TEST(TextAssets, TrimmedPastAByteOrderMark) {
    // The mark is three bytes that do not count as white space, so it must be removed before the
    // trimming can reach the blanks and line ends behind it.
    for (const char* text : {"\xEF\xBB\xBF\n<a/>\n", "\xEF\xBB\xBF \r\n<a/>", "  <a/>\t"}) {
        Assets::Override("Test/Bom", text);
        EXPECT_EQ(Assets::LoadText("Test/Bom"), "<a/>");
    }
    Assets::ClearOverrides();
}

TEST(FakeHttp, AnswersFromItsTableAndRefusesTheRest) {
    FakeHttpClient fake;
    fake.Set("https://example.test:7000/veldan.php", {200, R"({"errorCode":0})", ""});
    Http::SetClient(&fake);
    auto ok = Http::Client().Get("https://example.test:7000/veldan.php", 1000);
    auto refused = Http::Client().Get("https://other.test/", 1000);
    // The client is held by pointer and the fake is a local, so it is taken out before the test
    // ends. The responses are read after that and so must not depend on the client being set.
    Http::SetClient(nullptr);
    EXPECT_TRUE(ok->Ok());
    EXPECT_FALSE(refused->Ok());
    // A request that is refused is recorded as well, so a test can see that it was made.
    EXPECT_EQ(fake.Requests().size(), 2u);
}

}  // namespace
