// The window's sound device on SDL's dummy audio driver: clips from the
// source, voices on mixer channels, two music tracks at once.
#include <chrono>
#include <cmath>
#include <thread>

#include "WindowFixture.h"
#include "engine/Sound.h"

using namespace engine;

namespace {

// Samples are interleaved: each frame writes the same value once per channel. Tone(0.5, 44100, 2)
// makes 22050 frames and so 44100 samples, and the peak of 8000 fits easily in 16 bits.
engine::SoundClip Tone(double seconds, int rate, int channels) {
    engine::SoundClip clip{rate, channels, {}};
    const int frames = int(seconds * rate);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            clip.samples.push_back(std::int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate)));
    return clip;
}

class SoundTest : public sdltest::WindowTest {
protected:
    // The source builds a new clip at each request and answers nullopt for an unknown name, which
    // is how the tests get a missing clip. The device is reached through the fixture's backend, so
    // the reference is for use within the test body, before TearDown.
    SoundDevice& OpenWithClips() {
        Open(640, 480, {}, [](const std::string& name) -> std::optional<engine::SoundClip> {
            if (name == "Music01" || name == "Music02") return Tone(0.5, 44100, 2);
            if (name == "Low") return Tone(0.5, 22050, 1);   // not the mixer's format
            if (name == "Click") return Tone(0.05, 44100, 2);
            return std::nullopt;
        });
        return backend->Sound();
    }
};

TEST_F(SoundTest, TwoMusicTracksSoundTogetherAndStopApart) {
    SoundDevice& dev = OpenWithClips();
    ASSERT_TRUE(dev.HasClip("Music01"));
    const int a = dev.Play("Music01", 1, true);
    const int b = dev.Play("Music02", 0, true);   // the cross-fade's incoming track starts silent
    // A voice number is positive; 0 is what a refused Play returns. The rest of the test needs
    // both voices, so it stops here without them.
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    dev.SetVolume(a, 0.5f);
    dev.SetVolume(b, 0.5f);
    EXPECT_TRUE(dev.IsPlaying(a));
    EXPECT_TRUE(dev.IsPlaying(b));
    dev.Stop(a);
    EXPECT_FALSE(dev.IsPlaying(a));
    EXPECT_TRUE(dev.IsPlaying(b));
    dev.Stop(a);               // twice is harmless
    dev.SetVolume(a, 1);       // so is a stopped voice's volume
    EXPECT_TRUE(dev.IsPlaying(b));
}

TEST_F(SoundTest, MissingClipsAreSilentAndOtherFormatsAreConverted) {
    SoundDevice& dev = OpenWithClips();
    EXPECT_FALSE(dev.HasClip("Nothing"));
    EXPECT_EQ(dev.Play("Nothing", 1, false), 0);
    EXPECT_EQ(dev.Play("", 1, false), 0);
    EXPECT_FALSE(dev.IsPlaying(0));
    EXPECT_FALSE(dev.IsPlaying(12345));
    const int low = dev.Play("Low", 1, false);
    EXPECT_GT(low, 0);
    EXPECT_TRUE(dev.IsPlaying(low));
}

TEST_F(SoundTest, AShortEffectEndsByItselfAndManyVoicesFindChannels) {
    SoundDevice& dev = OpenWithClips();
    const int click = dev.Play("Click", 1, false);
    ASSERT_GT(click, 0);
    EXPECT_TRUE(dev.IsPlaying(click));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The click lasts 0.05 seconds, so polling normally ends after a few rounds. The deadline
    // keeps a voice that never finishes from hanging the test.
    while (dev.IsPlaying(click) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(dev.IsPlaying(click));

    // More looping voices than the mixer starts with channels for.
    std::vector<int> voices;
    // Looping keeps the early voices alive until the count below.
    for (int i = 0; i < 40; ++i) voices.push_back(dev.Play("Music01", 0.1f, true));
    int playing = 0;
    // A refused voice adds 0, so the sum reaches 40 only if all forty sound.
    for (int v : voices) playing += v > 0 && dev.IsPlaying(v);
    EXPECT_EQ(playing, 40);
}

}  // namespace
