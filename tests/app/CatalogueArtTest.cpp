// CatalogueArtTest.cpp: every picture the shipped catalogue names is drawn by the game's art, at
// the size the catalogue gives it, so no sprite shows in the window as a bare rectangle of its
// tint or stretched out of shape.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameArt.h"
#include "engine/Sprites.h"
#include "state/CampaignMap.h"

namespace {

struct Size { float width = 0, height = 0; };

// "" when the picture is drawn and fits `size` (if known); otherwise what is wrong with it.
std::string Fault(const std::optional<engine::Image>& picture, std::optional<Size> size) {
    if (!picture) return "not drawn";
    const int w = picture->width, h = picture->height;
    if (w <= 0 || h <= 0 || picture->rgba.size() != std::size_t(w) * std::size_t(h) * 4) return "no pixels";
    bool shows = false, oneColour = true;
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) {
        shows = shows || picture->rgba[i + 3] > 0;
        for (std::size_t c = 0; c < 4; ++c) oneColour = oneColour && picture->rgba[i + c] == picture->rgba[c];
    }
    if (!shows) return "fully transparent";
    // A flat fill is a stand-in; only a dot or a tiny swatch may be one colour.
    if (oneColour && w > 8 && h > 8) return "one flat colour";
    // One pixel a unit, or half as many for the figures drawn for the battlefield's half scale.
    if (size) {
        const bool whole = float(w) == size->width && float(h) == size->height;
        const bool half = float(2 * w) == size->width && float(2 * h) == size->height;
        if (!whole && !half)
            return std::to_string(w) + "x" + std::to_string(h) + " pixels for " + std::to_string(int(size->width)) + "x" +
                   std::to_string(int(size->height)) + " units";
    }
    return "";
}

std::optional<Size> SpriteSize(const std::string& name) {
    const engine::SpriteInfo* sprite = engine::Catalogue::Sprite(name);
    if (!sprite) return std::nullopt;
    return Size{sprite->width, sprite->height};
}

// A frame's size: the clip's own, else the frame's own entry, else the sprite named like the clip.
std::optional<Size> FrameSize(const engine::ClipInfo& clip, const std::string& frame) {
    if (clip.width > 0) return Size{clip.width, clip.height};
    if (auto size = SpriteSize(frame)) return size;
    return SpriteSize(clip.name);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

class CatalogueArt : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Catalogue::Clear();   // the shipped file, read afresh
        CampaignMap::Reset();
        // The window's own wiring: the campaign map's picture is registered from the shipped map.
        game_art::RegisterCampaignMap(CampaignMap::Instance());
    }
    void TearDown() override {
        engine::Catalogue::Clear();
        CampaignMap::Reset();
    }
};

TEST_F(CatalogueArt, EverySpriteAndEveryClipFrameIsDrawnAtItsSize) {
    const engine::PictureSource pictures = game_art::Pictures();
    const std::vector<std::string> sprites = engine::Catalogue::SpriteNames();
    const std::vector<std::string> clips = engine::Catalogue::ClipNames();
    ASSERT_FALSE(sprites.empty()) << "content/Catalogue.xml lists no sprite";
    ASSERT_FALSE(clips.empty()) << "content/Catalogue.xml lists no clip";

    std::vector<std::string> faults;
    for (const std::string& name : sprites)
        if (std::string fault = Fault(pictures(name), SpriteSize(name)); !fault.empty())
            faults.push_back("sprite " + name + ": " + fault);
    for (const std::string& name : clips) {
        const engine::ClipInfo* clip = engine::Catalogue::Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        for (int k = 0; k < clip->frames; ++k) {
            const std::string frame = clip->framePrefix + std::to_string(k);
            if (std::string fault = Fault(pictures(frame), FrameSize(*clip, frame)); !fault.empty())
                faults.push_back("clip " + name + " frame " + frame + ": " + fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " catalogued pictures that src/art does not draw as listed; "
                                << "draw each in src/art or mend its entry in content/Catalogue.xml:" << Joined(faults);
}

// The audit itself tells a listed name nothing draws from one that is drawn.
TEST_F(CatalogueArt, AnEntryNothingDrawsIsReported) {
    const engine::PictureSource pictures = game_art::Pictures();
    EXPECT_EQ(Fault(pictures("UI/NoSuchPicture"), Size{32, 32}), "not drawn");
    EXPECT_EQ(Fault(pictures("UI/CheckBoxNormal"), Size{24, 24}), "");
    EXPECT_EQ(Fault(pictures("UI/CheckBoxNormal"), Size{30, 24}), "24x24 pixels for 30x24 units");
    engine::Image flat{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200)};
    EXPECT_EQ(Fault(flat, std::nullopt), "one flat colour");
    engine::Image clear{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 0)};
    EXPECT_EQ(Fault(clear, std::nullopt), "fully transparent");
}

}  // namespace
