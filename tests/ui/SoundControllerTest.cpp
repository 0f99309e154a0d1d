// The effect cache, the volumes and the music cross-fade.
#include <gtest/gtest.h>

#include "engine/Sound.h"
#include "engine/World.h"
#include "ui/MusicController.h"
#include "WidgetFixture.h"

using engine::AudioSource;
using engine::GameObject;
using Kind = engine::RecordingSoundDevice::Event::Kind;

namespace {

// The tests reach the controller through its single instance and judge it in two places: the
// AudioSource on a scene object, and the recording device's event list, which shows what was
// really sounded. A frame comes to 1/64 s, since the 0.5 s fade takes 32 of them at normal speed,
// so the Step(40) calls below outlast a whole fade.
class SoundTest : public uitest::WidgetFixture {
protected:
    SoundController& sc() { return SoundController::Instance(); }
    static AudioSource* Source(GameObject* o) { return o ? o->GetComponent<AudioSource>() : nullptr; }
    // Later matches overwrite earlier ones, so the result is the volume at the clip's latest
    // start, and -1 means it was never played. Volume changes made while a clip sounds are not
    // Play events; the tests read those from the last event instead.
    float LastPlayVolume(const std::string& clip) const {
        float v = -1;
        for (auto& e : backend.sound.Events())
            if (e.kind == Kind::Play && e.clip == clip) v = e.volume;
        return v;
    }
};

TEST_F(SoundTest, AnEffectStillPlayingIsNotRestartedAndIdleOneStartsAgain) {
    sc().PlaySound("00038");
    GameObject* first = GameObject::Find("Sounds/00038");
    // Ten frames are about 0.16 s, well inside the clip's one second, so the second request meets
    // a voice that still sounds.
    Step(10);
    sc().PlaySound("00038");
    EXPECT_EQ(GameObject::Find("Sounds/00038"), first);
    EXPECT_EQ(backend.sound.PlayCount("00038"), 1);
    RunFor(1.0);   // an unlisted clip lasts 1 s
    sc().PlaySound("00038");
    EXPECT_EQ(backend.sound.PlayCount("00038"), 2);
    // Both starts went through one cached child; a source made per request would raise this count.
    EXPECT_EQ(GameObject::Find("Sounds")->ChildCount(), 1);
}

TEST_F(SoundTest, ACachedEffectKeepsTheVolumeItWasMadeWith) {
    sc().effectVolume = 0.5f;
    sc().PlaySound("00010");
    EXPECT_FLOAT_EQ(LastPlayVolume("00010"), 0.5f);
    sc().effectVolume = 0.2f;                  // written directly: no source changes
    RunFor(1.0);
    sc().PlaySound("00010");                   // a cached source keeps the volume it was made with
    EXPECT_FLOAT_EQ(LastPlayVolume("00010"), 0.5f);
    sc().SetEffectVolume(0.3f);                // applied to the cached source
    // The clip restarted above is still sounding, so the new volume has to reach the device as
    // well as the source. The frame is stepped before the device's last event is read.
    Step();
    EXPECT_FLOAT_EQ(Source(GameObject::Find("Sounds/00010"))->volume, 0.3f);
    EXPECT_FLOAT_EQ(backend.sound.Events().back().volume, 0.3f);
}

TEST_F(SoundTest, ASceneLoadDropsTheEffectsAndTheNextRequestMakesThemAnew) {
    engine::Scenes::Register("Other", 1, [] {});
    sc().PlaySound("00038");
    // A Ref tests false once its object is destroyed, whereas a raw pointer would dangle after the
    // load.
    engine::Ref<GameObject> before = GameObject::Find("Sounds/00038");
    engine::Scenes::Load("Other");
    Step();
    EXPECT_FALSE(before);
    EXPECT_EQ(backend.sound.Events().back().kind, Kind::Stop);   // it stopped with its scene
    sc().SetEffectVolume(0.4f);                                  // nothing cached is alive: no change
    sc().PlaySound("00038");
    GameObject* after = GameObject::Find("Sounds/00038");
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(Source(after)->volume, 0.4f);
    EXPECT_EQ(backend.sound.PlayCount("00038"), 2);
}

TEST_F(SoundTest, APlacedEffectRollsOffFromTheMainCameraAndKeepsItsPlace) {
    sc().PlaySound3D("00051", {550, 0, 0});   // 450 into the 900 units of roll-off past 100
    EXPECT_FLOAT_EQ(LastPlayVolume("00051"), 0.5f);
    // At 900 units, 800 of the 900 units of roll-off are used up, which leaves 1 - 800/900 = 1/9.
    sc().PlaySound3D("00051", {900, 0, 0});   // still playing: moved, not restarted
    Step();
    EXPECT_EQ(backend.sound.PlayCount("00051"), 1);
    EXPECT_FLOAT_EQ(backend.sound.Events().back().volume, 1.0f / 9.0f);
    RunFor(1.0);
    sc().PlaySound("00051");                  // a plain request keeps the last place
    EXPECT_NEAR(LastPlayVolume("00051"), 1.0f / 9.0f, 1e-6);
    sc().PlaySound("00038");                  // effects never placed play at full volume
    EXPECT_FLOAT_EQ(LastPlayVolume("00038"), 1.0f);
}

// The old track fades out while the new one fades in, both sounding at once,
// over 0.5 s of game time.
TEST_F(SoundTest, CrossFadeRunsOnGameTimeWithBothTracksSounding) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        // The world is reset for each scale so that the second pass does not start with the first
        // pass's music. SetUp is called by hand because the framework runs it once per test, not
        // once per loop pass.
        engine::World::ResetForTests();
        SetUp();
        engine::Time::SetTimeScale(scale);
        sc().PlayBackgroundMusic("Music01");
        EXPECT_FLOAT_EQ(LastPlayVolume("Music01"), 0);   // silent from its first moment
        Step(40);
        GameObject* oldMusic = sc().GetMusicObject();
        EXPECT_FLOAT_EQ(Source(oldMusic)->volume, 1);
        EXPECT_EQ(oldMusic->GetComponent<MusicController>(), nullptr);   // the fade-in removed itself

        sc().PlayBackgroundMusic("Music02");
        // The fade ends by destroying the old track's object, so it is followed through a Ref that
        // can be tested afterwards.
        engine::Ref<GameObject> old = oldMusic;
        GameObject* newMusic = sc().GetMusicObject();
        const int framesToEnd = int(32 / scale);
        // Frames count from the change of track. At scale 1 the rows fall on frames 8, 16 and 31,
        // the last with 1/32 of the old volume left. At scale 2 the fade takes 16 frames, the rows
        // are 4, 8 and 15, and one remaining frame is worth 2/32.
        const struct { int frame; float oldVolume, newVolume; } table[] = {
            {framesToEnd / 4, 0.75f, 0.25f}, {framesToEnd / 2, 0.5f, 0.5f}, {framesToEnd - 1, scale / 32, 1 - scale / 32},
        };
        int stepped = 0;
        for (const auto& row : table) {
            SCOPED_TRACE(testing::Message() << "frame " << row.frame);
            // The rows hold absolute frames, so only the difference is stepped: 8, 8 and 15 at
            // scale 1.
            Step(row.frame - stepped);
            stepped = row.frame;
            ASSERT_TRUE(old);
            EXPECT_FLOAT_EQ(Source(old.Get())->volume, row.oldVolume);
            EXPECT_FLOAT_EQ(Source(newMusic)->volume, row.newVolume);
            EXPECT_EQ(backend.sound.PlayingVoices().size(), 2u);
        }
        Step();
        EXPECT_FALSE(old);   // faded out: destroyed, and its voice stopped
        EXPECT_FLOAT_EQ(Source(newMusic)->volume, 1);
        EXPECT_EQ(backend.sound.PlayingVoices().size(), 1u);
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(SoundTest, TheCurrentTrackContinuesAcrossRequestsAndSceneLoads) {
    engine::Scenes::Register("Other", 1, [] {});
    sc().musicVolume = 0.8f;
    sc().PlayBackgroundMusic("Music03");
    Step(40);
    GameObject* music = sc().GetMusicObject();
    // Asking for the track already playing must not restart it, and its object must outlive the
    // scene load: hence the same pointer and a single Play event.
    sc().PlayBackgroundMusic("Music03");
    engine::Scenes::Load("Other");
    Step();
    EXPECT_EQ(sc().GetMusicObject(), music);
    EXPECT_EQ(backend.sound.PlayCount("Music03"), 1);
    EXPECT_FLOAT_EQ(Source(music)->volume, 0.8f);
    sc().SetBackgroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(Source(music)->volume, 0.3f);
}

TEST_F(SoundTest, AVolumeChangeDuringAFadeInIsOverwrittenByTheFade) {
    sc().PlayBackgroundMusic("01");
    Step(8);
    // A quarter of the fade has run. The remaining frames keep writing the fade's own volume, so
    // the track ends at 1 and the 0.2 is lost.
    sc().SetBackgroundMusicVolume(0.2f);
    Step(40);
    EXPECT_FLOAT_EQ(Source(sc().GetMusicObject())->volume, 1);
}

TEST_F(SoundTest, AMissingTrackIsSilentButStillReplacesTheOldOne) {
    backend.sound.SetMissing("08");
    sc().PlayBackgroundMusic("Music01");
    Step(40);
    engine::Ref<GameObject> old = sc().GetMusicObject();
    sc().PlayBackgroundMusic("08");
    Step(40);
    EXPECT_FALSE(old);
    ASSERT_NE(sc().GetMusicObject(), nullptr);
    // No voice at all shows two things: the old track's voice ended with its fade, and the missing
    // clip never got one although its object exists.
    EXPECT_TRUE(backend.sound.PlayingVoices().empty());
}

TEST_F(SoundTest, AChangeDuringAFadeInDestroysTheTrackHalfASecondLater) {
    sc().PlayBackgroundMusic("Music01");
    Step(8);
    engine::Ref<GameObject> first = sc().GetMusicObject();
    sc().PlayBackgroundMusic("Music02");
    // The first track is only a quarter faded in when it is replaced, yet it still lasts the full
    // 32 frames: alive after 31, gone after one more. The time to its destruction does not shrink
    // with the volume it had reached.
    Step(31);
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
}

}  // namespace
