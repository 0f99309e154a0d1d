// SceneArtTest.cpp: the scene pictures (map flags and armies, halls, backdrops, battle scenery)
// against the catalogue: every frame drawn at its catalogued size, visible, repeatable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Art.h"
#include "engine/Log.h"
#include "engine/Sprites.h"

namespace {

double Coverage(const art::Image& im) {
    std::size_t covered = 0;
    for (std::size_t i = 3; i < im.rgba.size(); i += 4) covered += im.rgba[i] > 0;
    return double(covered) / double(im.width * im.height);
}

std::string FrameName(const engine::ClipInfo& clip, int k) { return clip.framePrefix + std::to_string(k); }

struct ClipCase {
    std::string name;
    int frames;
};

std::vector<ClipCase> SceneClips() {
    std::vector<ClipCase> clips;
    for (int n = 1; n <= 30; ++n) clips.push_back({"Flag" + std::to_string(n), 4});
    for (const char* run : {"ArmyRun", "ArmyRunUp", "ArmyRunDown", "ArymEscape", "ArymEscapeUp", "ArymEscapeDown"})
        clips.push_back({run, 4});
    for (const char* cheer : {"ArymVictory", "ArymVictoryUp", "ArymVictoryDown"}) clips.push_back({cheer, 3});
    clips.push_back({"ArmyGarrison", 3});
    clips.push_back({"SG/ArmsIcon", 11});
    clips.push_back({"SG/Blink", 2});
    return clips;
}

TEST(SceneArt, EveryClipFrameIsDrawnAtItsCatalogueSizeAndShowsSomething) {
    for (const ClipCase& c : SceneClips()) {
        SCOPED_TRACE(c.name);
        const engine::ClipInfo* clip = engine::Catalogue::Clip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->framePrefix, c.name + "/");
        EXPECT_EQ(clip->frames, c.frames);
        std::vector<std::uint8_t> previous;
        for (int k = 0; k < clip->frames; ++k) {
            SCOPED_TRACE(k);
            const engine::SpriteInfo* sprite = engine::Catalogue::Sprite(FrameName(*clip, k));
            ASSERT_NE(sprite, nullptr);
            const auto image = art::DrawPicture(FrameName(*clip, k));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width, int(sprite->width));
            EXPECT_EQ(image->height, int(sprite->height));
            EXPECT_GT(Coverage(*image), 0.08);
            EXPECT_NE(image->rgba, previous);   // each frame moves
            previous = image->rgba;
        }
        EXPECT_EQ(art::DrawPicture(FrameName(*clip, 0))->rgba, art::DrawPicture(FrameName(*clip, 0))->rgba);
        engine::LogCapture log;
        EXPECT_FALSE(art::DrawPicture(FrameName(*clip, clip->frames)));
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

// Single pictures: name and whether it covers its whole rectangle (a screen's ground).
struct PictureCase {
    const char* name;
    bool opaque;
};
const PictureCase kScenePictures[] = {
    {"IA/Background0", true}, {"IA/Background1", true}, {"IA/Background2", true},
    {"UI/CheckBoxNormal", false}, {"UI/CheckBoxPressed", false},
    {"Title/Back", true}, {"GameOver/Back", true}, {"GameVictory/Back", true},
    {"SG/RowBGRed", false}, {"SG/RowBGGreen", false},
    {"Battle/Sky", true}, {"Battle/FarHills", false}, {"Battle/Ground", false}, {"Battle/HudBack", true},
    {"Battle/PortraitRed", true}, {"Battle/PortraitGreen", true}, {"Battle/BarBG", false}, {"Battle/HealthBar", true},
    {"Battle/ManaBar", true}, {"Battle/SwordGauge", false}, {"Battle/SwordGaugeBG", false}, {"Battle/TimerBack", false},
    {"Battle/MiniMap", true}, {"Battle/MiniMapFrame", false}, {"Battle/MiniMapView", false}, {"Battle/Bubble", false},
    {"Battle/SpeedUp/Normal", false}, {"Battle/SpeedUp/Held", false},
};

TEST(SceneArt, EveryPictureIsDrawnAtItsCatalogueSize) {
    std::vector<std::vector<std::uint8_t>> seen;
    for (const PictureCase& c : kScenePictures) {
        SCOPED_TRACE(c.name);
        const engine::SpriteInfo* sprite = engine::Catalogue::Sprite(c.name);
        ASSERT_NE(sprite, nullptr);
        const auto image = art::DrawPicture(c.name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, int(sprite->width));
        EXPECT_EQ(image->height, int(sprite->height));
        if (c.opaque) {
            for (std::size_t i = 3; i < image->rgba.size(); i += 4) ASSERT_EQ(image->rgba[i], 255) << "pixel " << i / 4;
        } else {
            EXPECT_GT(Coverage(*image), 0.2);
        }
        for (const auto& other : seen) EXPECT_NE(image->rgba, other);
        seen.push_back(image->rgba);
    }
    EXPECT_EQ(art::DrawPicture("IA/Background2")->rgba, art::DrawPicture("IA/Background2")->rgba);
}

// The victory picture rides up with the epilogue, 1950 units from -250 to 1700, and must cover the
// 480-unit view all the way.
TEST(SceneArt, TheVictoryScrollCoversTheViewThroughoutTheEpilogue) {
    const engine::SpriteInfo* back = engine::Catalogue::Sprite("GameVictory/Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pivot, engine::Pivot::Top);
    EXPECT_EQ(back->width, 640);
    const float topAboveOrigin = 240 + 250;   // placed at local (0, 490) on the scrolling object
    for (float y : {-250.0f, 0.0f, 1000.0f, 1700.0f}) {
        SCOPED_TRACE(y);
        EXPECT_GE(y + topAboveOrigin, 240);                    // the picture's top above the view's
        EXPECT_LE(y + topAboveOrigin - back->height, -240);    // and its bottom below
    }
}

// The battlefield's layers: the sky and the far hills ride with the camera and drift 45 and 135
// units each way against it, so they must be that much wider than the view; the ground tile
// repeats across the field without a seam, and its faded top edge lies over the hills' plain,
// which has the ground's far colour.
TEST(SceneArt, TheBattlefieldLayersCoverTheViewAndJoinWithoutSeams) {
    const engine::SpriteInfo* sky = engine::Catalogue::Sprite("Battle/Sky");
    const engine::SpriteInfo* hills = engine::Catalogue::Sprite("Battle/FarHills");
    ASSERT_TRUE(sky && hills);
    EXPECT_GE(sky->width, 640 + 2 * 45);
    EXPECT_GE(hills->width, 640 + 2 * 135);
    // Hung from the view's top, they reach below its middle, where the ground is solid at the
    // highest camera (y 180: the ground's solid part, from y 180 down, starts at the view's middle).
    EXPECT_EQ(sky->pivot, engine::Pivot::Top);
    EXPECT_EQ(hills->pivot, engine::Pivot::Top);
    EXPECT_GE(sky->height, 240);
    EXPECT_GE(hills->height, 240);

    const auto ground = art::DrawPicture("Battle/Ground");
    const auto plain = art::DrawPicture("Battle/FarHills");
    ASSERT_TRUE(ground && plain);
    // Two columns compared in blocks of 20 rows, so that single grass strokes even out and what
    // is left is the broad wash a seam would cut.
    auto columnGap = [&](int a, int b) {
        double sum = 0;
        int blocks = 0;
        for (int y0 = 60; y0 + 20 <= ground->height; y0 += 20, ++blocks)
            for (int c = 0; c < 3; ++c) {
                double da = 0;
                for (int y = y0; y < y0 + 20; ++y) da += ground->Pixel(a, y)[c] - ground->Pixel(b, y)[c];
                sum += std::abs(da) / 20;
            }
        return sum / blocks;
    };
    std::vector<double> inside;
    for (int x = 0; x + 1 < ground->width; ++x) inside.push_back(columnGap(x, x + 1));
    std::sort(inside.begin(), inside.end());
    // Where the tile meets its copy it must look like any two columns inside it: an uncut wash
    // puts the join among the roughest tenth.
    EXPECT_LT(columnGap(ground->width - 1, 0), inside[inside.size() * 9 / 10]) << "the tile's right edge does not run on into its left";
    EXPECT_LT(ground->Pixel(ground->width / 2, 0)[3], 10);      // the top edge has faded out
    EXPECT_EQ(ground->Pixel(ground->width / 2, 60)[3], 255);    // and the field is solid below it
    double colourGap = 0;
    for (int c = 0; c < 3; ++c) colourGap += std::abs(ground->Pixel(ground->width / 2, 60)[c] - plain->Pixel(plain->width / 2, plain->height - 10)[c]);
    EXPECT_LT(colourGap, 60) << "the ground's far edge and the hills' plain differ in colour";
}

TEST(SceneArt, OnlyThePressedTickBoxHasItsRedTick) {
    auto red = [](const art::Image& im) {
        int n = 0;
        for (std::size_t i = 0; i < im.rgba.size(); i += 4)
            n += im.rgba[i + 3] > 200 && im.rgba[i] > 150 && im.rgba[i + 1] < 90 && im.rgba[i + 2] < 90;
        return n;
    };
    EXPECT_EQ(red(*art::DrawPicture("UI/CheckBoxNormal")), 0);
    EXPECT_GT(red(*art::DrawPicture("UI/CheckBoxPressed")), 40);
}

TEST(SceneArt, NamesBesideTheClipsDrawNothing) {
    for (const char* name : {"Flag0/0", "Flag31/0", "Flag1/4", "Flag1", "Flag1/", "Flag01/0", "Flag1/x", "ArmyRun/",
                             "ArmyRun/-1", "ArymVictory/3", "ArmyGarrison/3"}) {
        engine::LogCapture log;
        EXPECT_FALSE(art::DrawPicture(name)) << name;
        EXPECT_EQ(log.ErrorCount(), 1) << name;
    }
}

// Share of what is drawn right of column x0, in either picture, that differs plainly in colour or cover.
double Difference(const art::Image& a, const art::Image& b, int x0) {
    int cloth = 0, differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = x0; x < a.width; ++x) {
            const std::uint8_t *p = a.Pixel(x, y), *q = b.Pixel(x, y);
            if (p[3] < 128 && q[3] < 128) continue;
            ++cloth;
            if ((p[3] < 128) != (q[3] < 128)) {
                ++differ;
                continue;
            }
            const double d = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
            differ += d > 60;
        }
    return cloth ? double(differ) / cloth : 0.0;
}

TEST(SceneArt, TheThirtyFlagsAreToldApartAndTheirPolesStandAtTheAnchor) {
    std::vector<art::Image> flags;
    for (int n = 1; n <= 30; ++n) flags.push_back(*art::DrawPicture("Flag" + std::to_string(n) + "/0"));
    for (int a = 0; a < 30; ++a) {
        for (int b = a + 1; b < 30; ++b)   // over the cloth, right of the pole
            EXPECT_GT(Difference(flags[a], flags[b], flags[a].width / 2 + 2), 0.3)
                << "Flag" << a + 1 << " and Flag" << b + 1 << " look alike";
        // The bottom centre is the anchor: the pole stands on it, solid.
        const art::Image& f = flags[a];
        for (int y = f.height - 10; y < f.height; ++y) EXPECT_GT(f.Pixel(f.width / 2, y)[3], 200) << "Flag" << a + 1;
    }
    // The remnant king's banner is the dark one.
    auto brightness = [](const art::Image& im) {
        double sum = 0, weight = 0;
        for (std::size_t i = 0; i < im.rgba.size(); i += 4) {
            sum += (im.rgba[i] + im.rgba[i + 1] + im.rgba[i + 2]) * im.rgba[i + 3];
            weight += im.rgba[i + 3];
        }
        return sum / weight / 3;
    };
    for (int n : {1, 2, 3, 4, 6, 8, 10, 12, 14, 20, 24, 26, 30})   // the black ones, 5 and 17, aside
        EXPECT_LT(brightness(flags[18]), brightness(flags[n - 1])) << "Flag" << n;
}

TEST(SceneArt, TheElevenTroopTypeIconsAreToldApart) {
    std::vector<art::Image> icons;
    for (int k = 0; k < 11; ++k) icons.push_back(*art::DrawPicture("SG/ArmsIcon/" + std::to_string(k)));
    for (int a = 0; a < 11; ++a)
        for (int b = a + 1; b < 11; ++b)
            EXPECT_GT(Difference(icons[a], icons[b], 0), 0.12) << "icons " << a << " and " << b << " look alike";
}

// An army's flag stands at its offset from the feet (left-facing: x negated); the bearer's staff
// must reach just that point, so the flag's pole runs on from it.
TEST(SceneArt, TheBearersStaffEndsWhereTheArmysFlagStands) {
    struct Case { const char* clip; int frame; double x, y; };
    const Case cases[] = {
        {"ArmyRun", 0, 7, 24},        {"ArmyRunUp", 0, 6, 24},      {"ArmyRunDown", 0, 0, 24},
        {"ArymEscape", 0, 7, 24},     {"ArymEscapeUp", 0, 11, 24},  {"ArymEscapeDown", 0, 0, 24},
        {"ArymVictory", 0, 5, 30},    {"ArymVictory", 1, 2, 31},    {"ArymVictory", 2, 5, 31},
        {"ArymVictoryUp", 0, 5, 32},  {"ArymVictoryUp", 1, 6, 31},  {"ArymVictoryUp", 2, 5, 31},
        {"ArymVictoryDown", 0, 2, 30}, {"ArymVictoryDown", 1, 0, 31}, {"ArymVictoryDown", 2, 2, 31},
        {"ArmyGarrison", 0, 7, 24},   {"ArmyGarrison", 1, 8, 24},   {"ArmyGarrison", 2, 3, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << "/" << c.frame);
        const auto im = art::DrawPicture(std::string(c.clip) + "/" + std::to_string(c.frame));
        ASSERT_TRUE(im);
        // Pixel column just left of the staff's line, which lies on a pixel edge.
        const int x = int(std::lround(im->width / 2.0 - c.x)) - 1;
        const int top = im->height - int(c.y);
        for (int y = top; y < top + 5; ++y) {
            const std::uint8_t* p = im->Pixel(x, y);
            EXPECT_GT(p[3], 200) << "y " << y;
            EXPECT_LT(p[0] + p[1] + p[2], 3 * 200) << "y " << y;   // wood and ink, not air
        }
        EXPECT_LT(im->Pixel(x, top - 2)[3], 120) << "the staff runs past the flag";
    }
}

}  // namespace
