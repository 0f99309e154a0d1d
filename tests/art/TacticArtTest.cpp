// The tactic effects' pieces: catalogued as drawn, every clip frame drawn and visible, the frames
// the effect code relies on where it relies on them, and the sounds the effects play.
#include <gtest/gtest.h>

#include <string>

#include "art/Art.h"
#include "art/TacticArt.h"
#include "engine/Sprites.h"

namespace {

int Covered(const art::Image& im) {
    int n = 0;
    for (std::size_t i = 3; i < im.rgba.size(); i += 4) n += im.rgba[i] > 0;
    return n;
}

// Opaque pixels in the rows [y0, y1).
int CoveredRows(const art::Image& im, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < im.width; ++x) n += im.Pixel(x, y)[3] > 0;
    return n;
}

engine::Pivot PivotNamed(const std::string& name) {
    if (name == "Bottom") return engine::Pivot::Bottom;
    if (name == "Left") return engine::Pivot::Left;
    return engine::Pivot::Center;
}

TEST(TacticArt, TheShippedCatalogueHoldsEveryPieceAsDrawn) {
    engine::Catalogue::Clear();   // read the shipped file afresh
    for (const art::TacticPiece& p : art::TacticPieces()) {
        SCOPED_TRACE(p.name);
        const engine::SpriteInfo* sprite = engine::Catalogue::Sprite(p.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(int(sprite->width), p.width);
        EXPECT_EQ(int(sprite->height), p.height);
        EXPECT_EQ(sprite->pivot, PivotNamed(p.pivot));
        const engine::ClipInfo* clip = engine::Catalogue::Clip(p.name);
        ASSERT_EQ(clip != nullptr, p.HasClip());
        if (!clip) continue;
        EXPECT_EQ(clip->framePrefix, p.name + "/");
        EXPECT_EQ(clip->frames, p.frames);
        EXPECT_FLOAT_EQ(clip->fps, p.fps);
        EXPECT_EQ(clip->loop, p.end == art::ClipEnd::Loops);
    }
}

TEST(TacticArt, EveryPictureAndFrameIsDrawnAtItsSizeVisibleAndTheSameEachTime) {
    for (const art::TacticPiece& p : art::TacticPieces()) {
        SCOPED_TRACE(p.name);
        const auto picture = art::DrawPicture(p.name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, p.width);
        EXPECT_EQ(picture->height, p.height);
        EXPECT_GT(Covered(*picture), p.width * p.height / 50);
        EXPECT_EQ(art::DrawPicture(p.name)->rgba, picture->rgba);
        // A piece that stands on its pivot reaches the bottom of its picture.
        if (p.pivot == "Bottom") {
            EXPECT_GT(CoveredRows(*picture, p.height * 7 / 8, p.height), 0);
        }
        std::optional<art::Image> previous;
        for (int k = 0; k < p.frames; ++k) {
            SCOPED_TRACE(k);
            const auto frame = art::DrawPicture(p.FrameName(k));
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->width, p.width);
            EXPECT_EQ(frame->height, p.height);
            EXPECT_GT(Covered(*frame), 0);
            if (k == 0) {
                EXPECT_EQ(frame->rgba, picture->rgba);   // the still picture is the first frame
            } else {
                EXPECT_NE(frame->rgba, previous->rgba);   // every frame moves on
            }
            previous = std::move(frame);
        }
    }
}

TEST(TacticArt, NamesBesideTheFramesDrawNothing) {
    for (const char* name : {"Magic/Misc/Explode/7", "Magic/Misc/Explode/01", "Magic/Misc/Explode/-1", "Magic/Misc/Explode/",
                             "Magic/Misc/Explode/x", "Magic/Archer/ArrowUp/0", "Magic/Misc", "Magic/Archer/ArcherBlue"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(art::DrawPicture(name));
    }
}

TEST(TacticArt, TheNockedArrowHeadIsWhereTheFireArchersFlameRides) {
    // The flame child sits at (-30, 20), (-45, 45), (-32, 80) from the pivot (y up) in frames
    // 0 to 2; from frame 3 the arrow is out.
    const int head[3][2] = {{-30, 20}, {-45, 45}, {-32, 80}};
    for (const char* name : {"Magic/Archer/ArcherRed", "Magic/Archer/ArcherGreen", "Magic/Archer/FireArcherRed",
                             "Magic/Archer/FireArcherGreen"}) {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(std::string(name) + " frame " + std::to_string(k));
            const auto frame = art::DrawPicture(std::string(name) + "/" + std::to_string(k));
            ASSERT_TRUE(frame);
            const int pivotX = frame->width / 2, pivotY = frame->height;   // "Bottom"
            // The dark iron of the head covers a pixel beside the point.
            int best = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const std::uint8_t* p = frame->Pixel(pivotX + head[k][0] + dx, pivotY - head[k][1] + dy);
                    if (p[3] == 255 && p[0] + p[1] + p[2] < 3 * 160) ++best;
                }
            EXPECT_GT(best, 0);
        }
    }
}

TEST(TacticArt, EverySoundTheTacticsPlayIsBuiltIn) {
    for (const char* name : {"00001", "00004", "00005", "00007", "00008", "00009", "00010", "00012", "00014", "00019",
                             "00020", "00028", "00037", "00039", "00040", "00055", "00056"}) {
        SCOPED_TRACE(name);
        const auto sound = art::MakeSound(name);
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->Seconds(), 0.2);
    }
}

}  // namespace
