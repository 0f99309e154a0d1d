/*
 * Checks pictures and sounds that are made from nothing but a name. The tests ask for a name, then
 * compare sizes, raw pixels or samples, and measures such as coverage and peak level, rather than
 * stored reference files. Sets of whole buffers show that no two results in a family are alike,
 * while asking twice shows that a result repeats. One test adds makers to the registry that the
 * name lookups share, under names the other tests do not use. The last tests work below the names,
 * on the mixer and the file encoders.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "art/Art.h"
#include "art/Seed.h"
#include "art/Synth.h"
#include "engine/Log.h"

namespace {

std::string HeadName(int number) {
    char name[32];
    // Pads with zeros to three digits, so 7 gives Head/Head007; the lookup refuses shorter and
    // longer forms such as Head01 and Head0001.
    std::snprintf(name, sizeof name, "Head/Head%03d", number);
    return name;
}

std::string ItemName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Item/Item%02d", number);
    return name;
}

// Share of pixels that are not fully transparent.
double Coverage(const art::Image& im) {
    std::size_t covered = 0;
    // Starts at byte 3, the alpha of the first RGBA pixel, and steps one pixel at a time.
    for (std::size_t i = 3; i < im.rgba.size(); i += 4) covered += im.rgba[i] > 0;
    return double(covered) / double(im.width * im.height);
}

int Peak(const art::Sound& s) {
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (auto v : s.samples) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

}  // namespace

TEST(Art, SeedIsFnv1aSoTheSameNameGivesTheSamePicturesEverywhere) {
    EXPECT_EQ(art::Seed(""), 0xcbf29ce484222325ull);
    // Fixed values catch a changed hash, which the comparison of two generators below would miss,
    // as both would change together.
    EXPECT_EQ(art::Seed("a"), 0xaf63dc4c8601ec8cull);
    art::Rng a(art::Seed("Head/Head001")), b(art::Seed("Head/Head001"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());
    art::Rng r(7);
    // The upper bound is exclusive, yet an empty range still answers with its lower bound.
    EXPECT_EQ(r.Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        const int v = r.Range(-2, 5);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 5);
    }
}

TEST(Art, PortraitsAreDeterministicOpaqueAndAllDifferent) {
    const auto first = art::DrawPicture("Head/Head001");
    const auto again = art::DrawPicture("Head/Head001");
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->width, 96);
    EXPECT_EQ(first->height, 120);
    EXPECT_EQ(first->rgba, again->rgba);
    EXPECT_DOUBLE_EQ(Coverage(*first), 1.0);

    std::set<std::vector<std::uint8_t>> seen;
    for (int n = 1; n <= 255; ++n) {
        const auto head = art::DrawPicture(HeadName(n));
        ASSERT_TRUE(head) << HeadName(n);
        ASSERT_EQ(head->rgba.size(), std::size_t(96 * 120 * 4));
        seen.insert(head->rgba);
    }
    // A set keeps equal buffers once, so a single repeated portrait would leave 254.
    EXPECT_EQ(seen.size(), 255u);
}

TEST(Art, ItemPicturesExistForEveryItemAndDiffer) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int n = 1; n <= 31; ++n) {
        const auto item = art::DrawPicture(ItemName(n));
        ASSERT_TRUE(item) << ItemName(n);
        EXPECT_EQ(item->width, 64);
        EXPECT_EQ(item->height, 64);
        // Drawn on a transparent ground, with something drawn on it.
        const double cover = Coverage(*item);
        // Of 4096 pixels, at least 328 and at most 4014 may be touched, which rules out both a
        // blank picture and a filled square.
        EXPECT_GT(cover, 0.08) << ItemName(n);
        EXPECT_LT(cover, 0.98) << ItemName(n);
        seen.insert(item->rgba);
    }
    EXPECT_EQ(seen.size(), 31u);
}

TEST(Art, NamesNothingDrawsGiveNothing) {
    // The numbers sit just outside the accepted ranges (0 and 256 for heads, 0 and 32 for items)
    // or have the wrong count of digits.
    for (const char* name : {"", "Head/Head000", "Head/Head256", "Head/Head01", "Head/Head0001", "Head/HeadABC",
                             "Item/Item00", "Item/Item32", "Item/Item1", "Nothing/At/All", "UI/Button/40x20/Pushed",
                             "UI/Frame2"}) {
        EXPECT_FALSE(art::DrawPicture(name)) << name;
    }
    EXPECT_FALSE(art::MakeSound("99999"));
    EXPECT_FALSE(art::MakeSound("Music04"));
    EXPECT_FALSE(art::MakeSound("09"));
    EXPECT_FALSE(art::MakeSound(""));
}

TEST(Art, InterfacePicturesTakeTheirSizeFromTheName) {
    struct Case { const char* name; int w, h; };
    const Case cases[] = {
        {"UI/Panel/300x200", 300, 200}, {"UI/Panel/1x1", 1, 1},          {"UI/Button/120x40/Normal", 120, 40},
        {"UI/Button/120x40/Held", 120, 40}, {"UI/Button/8x3/Disabled", 8, 3}, {"UI/TextBack/200x28", 200, 28},
        {"UI/Paper/640x480", 640, 480},
    };
    for (const auto& c : cases) {
        const auto im = art::DrawPicture(c.name);
        ASSERT_TRUE(im) << c.name;
        EXPECT_EQ(im->width, c.w) << c.name;
        EXPECT_EQ(im->height, c.h) << c.name;
    }
    const auto frame = art::DrawPicture("UI/Frame");
    ASSERT_TRUE(frame);
    // The frame is a square three slices wide and three high, so its size follows FrameSlice
    // rather than the name.
    EXPECT_EQ(frame->width, 3 * art::FrameSlice());
    EXPECT_EQ(frame->height, 3 * art::FrameSlice());
}

TEST(Art, BadSizesAreLoggedAndDrawNothing) {
    for (const char* name : {"UI/Panel/0x10", "UI/Panel/10x0", "UI/Panel/3000x10", "UI/Panel/10x", "UI/Panel/x10",
                             "UI/Panel/10x10x", "UI/TextBack/-5x10", "UI/Button/10x10"}) {
        // A new capture for each name keeps the count at one error per refusal instead of adding
        // up over the loop.
        engine::LogCapture log;
        EXPECT_FALSE(art::DrawPicture(name)) << name;
        EXPECT_EQ(log.ErrorCount(), 1) << name;
        EXPECT_TRUE(log.Contains(name)) << log.Text();
    }
}

TEST(Art, ButtonLooksDifferAndTheTextBackdropFadesAtItsEnds) {
    const auto normal = art::DrawPicture("UI/Button/100x32/Normal");
    const auto held = art::DrawPicture("UI/Button/100x32/Held");
    const auto disabled = art::DrawPicture("UI/Button/100x32/Disabled");
    ASSERT_TRUE(normal && held && disabled);
    EXPECT_NE(normal->rgba, held->rgba);
    EXPECT_NE(normal->rgba, disabled->rgba);
    EXPECT_NE(held->rgba, disabled->rgba);

    const auto back = art::DrawPicture("UI/TextBack/200x24");
    ASSERT_TRUE(back);
    // Index 3 is alpha. Row 12 is the middle of 24, and columns 0 and 199 are the two ends.
    EXPECT_LT(back->Pixel(0, 12)[3], 20);
    EXPECT_LT(back->Pixel(199, 12)[3], 20);
    EXPECT_GT(back->Pixel(100, 12)[3], 100);
}

TEST(Art, RegisteredMakersAreFoundByExactNameThenLongestPrefix) {
    // Builds makers whose picture width tells which one answered. The width is captured by value
    // because the maker is called after solid has returned.
    auto solid = [](int w) {
        return [w](std::string_view) -> std::optional<art::Image> {
            art::Image im;
            im.width = w;
            im.height = 1;
            im.rgba.assign(std::size_t(w) * 4, 255);
            return im;
        };
    };
    art::RegisterPicturePrefix("Test/", solid(1));
    art::RegisterPicturePrefix("Test/Flag/", solid(2));
    art::RegisterPicture("Test/Flag/King01", solid(3));
    EXPECT_EQ(art::DrawPicture("Test/Other")->width, 1);
    // Both prefixes match this name, and the longer one wins although the shorter was registered
    // first.
    EXPECT_EQ(art::DrawPicture("Test/Flag/King02")->width, 2);
    EXPECT_EQ(art::DrawPicture("Test/Flag/King01")->width, 3);
    art::RegisterPicture("Test/Flag/King01", solid(4));  // replaces
    EXPECT_EQ(art::DrawPicture("Test/Flag/King01")->width, 4);
    // Built-ins stay as they were.
    EXPECT_EQ(art::DrawPicture("Head/Head001")->width, 96);

    art::RegisterSound("Test/Beep", [](std::string_view) -> std::optional<art::Sound> {
        art::Sound s;
        s.samples.assign(8, 100);
        return s;
    });
    ASSERT_TRUE(art::MakeSound("Test/Beep"));
    // Eight samples make four frames, as a Sound has two channels unless told otherwise.
    EXPECT_EQ(art::MakeSound("Test/Beep")->Frames(), 4u);
}

TEST(Art, TheClickIsShortLoudAndDeterministic) {
    const auto click = art::MakeSound("00038");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->sampleRate, 44100);
    EXPECT_EQ(click->channels, 2);
    EXPECT_FALSE(click->loop);
    EXPECT_EQ(click->samples.size(), click->Frames() * 2);
    // 0.07 s is 3087 frames at 44100 Hz, and the tolerance allows about 44 frames either way.
    EXPECT_NEAR(click->Seconds(), 0.07, 0.001);
    EXPECT_GT(Peak(*click), 20000);
    EXPECT_EQ(click->samples, art::MakeSound("00038")->samples);
}

TEST(Art, EveryEffectIsAShortAudibleOneShot) {
    std::set<std::vector<std::int16_t>> seen;
    int effects = 0;
    for (const auto& name : art::BuiltinSoundNames()) {
        // Leaves out the music, whose names start with Music or are two characters long; the loops
        // have their own test below.
        if (name.rfind("Music", 0) == 0 || name.size() == 2) continue;
        ++effects;
        const auto s = art::MakeSound(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(name.size(), 5u);
        EXPECT_FALSE(s->loop) << name;
        EXPECT_GE(s->Seconds(), 0.05) << name;
        EXPECT_LE(s->Seconds(), 3.0) << name;
        EXPECT_GT(Peak(*s), 15000) << name;
        // A one-shot ends in silence, so it cannot click when it stops.
        EXPECT_LT(std::abs(int(s->samples[s->samples.size() - 1])), 200) << name;
        seen.insert(s->samples);
    }
    // Without a minimum count, an empty name list would pass, since the loop would check nothing.
    EXPECT_GE(effects, 25);
    EXPECT_EQ(seen.size(), std::size_t(effects));
}

TEST(Art, MusicTracksAreDifferentAudibleLoopsOfTwentyToFortySeconds) {
    std::set<std::vector<std::int16_t>> seen;
    std::set<std::size_t> lengths;
    const char* tracks[] = {"Music01", "Music02", "Music03", "01", "02", "03", "04", "05", "06", "07", "08"};
    for (const char* name : tracks) {
        const auto s = art::MakeSound(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(s->loop) << name;
        EXPECT_EQ(s->channels, 2);
        EXPECT_EQ(s->sampleRate, 44100);
        EXPECT_GE(s->Seconds(), 20.0) << name;
        EXPECT_LE(s->Seconds(), 40.0) << name;
        EXPECT_GT(Peak(*s), 20000) << name;
        // Not silent anywhere for long: every second has sound in it.
        for (std::size_t second = 0; second + 1 < std::size_t(s->Seconds()); ++second) {
            int peak = 0;
            // Samples of the two channels alternate, so a second spans 88200 of them; second 3
            // runs from 264600 up to 352800.
            for (std::size_t i = second * 44100 * 2; i < (second + 1) * 44100 * 2; ++i) peak = std::max(peak, std::abs(int(s->samples[i])));
            EXPECT_GT(peak, 1000) << name << " second " << second;
        }
        seen.insert(s->samples);
        lengths.insert(s->samples.size());
    }
    EXPECT_EQ(seen.size(), std::size(tracks));
    EXPECT_GE(lengths.size(), 6u);  // tempos differ, so most loops differ in length
}

TEST(Art, ALoopingMixCarriesTailsPastItsEndRoundToItsStart) {
    art::synth::Mix loop(1.0, true), once(1.0, false);
    for (auto* mix : {&loop, &once}) {
        // Writes from 0.9 s to 1.3 s into mixes one second long, so At must give positions past
        // the end without wrapping them. The looping mix folds the last 0.3 s onto its start,
        // where 0.2 s then holds sound; the other drops it.
        for (std::int64_t i = mix->At(0.9); i < mix->At(1.3); ++i) mix->Add(i, 1.0f, 0);
    }
    // Half of the 1.0 added reaches the left side when the last argument is 0.
    EXPECT_FLOAT_EQ(loop.left[std::size_t(loop.At(0.2))], 0.5f);
    EXPECT_FLOAT_EQ(once.left[std::size_t(once.At(0.2))], 0.0f);
    EXPECT_EQ(loop.Frames(), 44100u);
    // A half-rate mix comes out at the full rate with twice the frames.
    art::synth::Mix half(1.0, true, art::synth::kRate / 2);
    half.Add(0, 1.0f, 0);
    // One second at half rate is 22050 frames, which ToSound doubles.
    EXPECT_EQ(half.ToSound(0.5f).Frames(), 44100u);
}

TEST(Art, WavAndPngDumpsForTools) {
    art::Sound s;
    s.samples = {1, -1, 2, -2};
    const auto wav = art::EncodeWav(s);
    // A 44-byte header, then four samples of two bytes.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[44 + 2], 0xFF);  // -1, little-endian
    // An image without pixels is refused, and the failure comes back as false.
    EXPECT_FALSE(art::SavePng(art::Image{}, "unused.png"));
}
