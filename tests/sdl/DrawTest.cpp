// What an offscreen frame shows: sprites, texts in their cells, cameras with
// their viewports and layers, the letterbox.
#include <cmath>
#include <cstdlib>

#include "WindowFixture.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Utf8.h"

using namespace engine;
using sdltest::PixelBox;
using sdltest::Rgba;

namespace {


class DrawTest : public sdltest::WindowTest {};

TEST_F(DrawTest, SpriteFillsItsRectangleAndTextMarksEachCellAndNothingElseIsDrawn) {
    Open();
    const Rgba background{0, 0, 51, 255};
    MakeCamera({0, 0, 0.2f, 1});
    Sprite* sprite = MakeSprite({-150, 60}, 100, 60, {1, 0, 0, 1});
    auto* label = GameObject::Create("Label");
    label->localPosition = {40, -80, 0};
    auto* font = label->AddComponent<SpriteFont>();
    font->text = "逐鹿A";   // two wide cells, then a half-width one
    font->characterSize = 40;
    font->pivot = Pivot::Left;
    font->SetColor(Color::White());

    const auto img = Frame();
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 480);
    const PixelBox spriteBox = PixelBox::FromWorld(sprite->WorldBounds());
    const PixelBox textBox = PixelBox::FromWorld(font->WorldBounds());
    EXPECT_EQ(textBox.x1 - textBox.x0, 100);   // 2.5 em

    // Each cell of the text has ink in it.
    const float cells[][2] = {{0, 40}, {40, 80}, {80, 100}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << "cell from " << cell[0]);
        int ink = 0;
        for (int y = textBox.y0; y < textBox.y1; ++y)
            for (int x = textBox.x0 + int(cell[0]); x < textBox.x0 + int(cell[1]); ++x)
                if (At(img, x, y) != background) ++ink;
        EXPECT_GT(ink, 20);
    }
    int wrongInSprite = 0, drawnOutside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgba c = At(img, x, y);
            if (spriteBox.Inside(x, y, 1) && c != Rgba{255, 0, 0, 255}) ++wrongInSprite;
            if (!spriteBox.Contains(x, y, 1) && !textBox.Contains(x, y, 1) && c != background) ++drawnOutside;
        }
    EXPECT_EQ(wrongInSprite, 0);
    EXPECT_EQ(drawnOutside, 0);
}

TEST_F(DrawTest, DepthFillFlipAndAnimationFrames) {
    // Pictures: "Half" white on its left half, black on its right; "Step0"
    // and "Step1" plain red and plain green.
    Open(640, 480, [](const std::string& name) -> std::optional<engine::Image> {
        engine::Image img{4, 4, std::vector<std::uint8_t>(64, 255)};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                std::uint8_t* p = &img.rgba[size_t(y * 4 + x) * 4];
                if (name == "Half" && x >= 2) p[0] = p[1] = p[2] = 0;
                if (name == "Step0") p[1] = p[2] = 0;
                if (name == "Step1") p[0] = p[2] = 0;
            }
        if (name == "Half" || name == "Step0" || name == "Step1") return img;
        return std::nullopt;
    });
    MakeCamera(Color::Black());
    // Created first but drawn over the other: depth decides, not creation.
    MakeSprite({-200, 100}, 80, 80, Color::Green(), 2);
    MakeSprite({-180, 100}, 80, 80, Color::Red(), 1);
    // Half filled: the left half shows.
    Sprite* filled = MakeSprite({0, 100}, 100, 40, {0, 0, 1, 1});
    filled->fillAmount = 0.5f;
    // The flipped picture shows its black half on the left.
    Sprite* flipped = MakeSprite({200, 100}, 80, 40, Color::White());
    flipped->spriteName = "Half";
    flipped->flipX = true;
    Sprite* plain = MakeSprite({200, 0}, 80, 40, {1, 1, 0, 1});   // tint multiplies the picture
    plain->spriteName = "Half";
    // An animation shows its current frame's picture.
    Catalogue::AddClip({"Step", "Step", 2, 10, true});
    Sprite* walker = MakeSprite({-200, -100}, 40, 40, Color::White());
    auto* anim = walker->gameObject()->AddComponent<SpriteAnimation>();
    anim->Play("Step");
    anim->SetFrame(1);
    // A particle where the system stands.
    auto* sparks = GameObject::Create("Sparks");
    sparks->localPosition = {0, -100, 0};
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startSize = 16;
    ps->startSpeed = 0;
    ps->startColor = {1, 0, 1, 1};
    ps->Emit(1);

    const auto img = Frame();
    const struct { const char* what; float x, y; Rgba expected; } cases[] = {
        {"overlap: higher depth on top", -190.5f, 100.5f, {0, 255, 0, 255}},
        {"lower depth shows beside it", -145.5f, 100.5f, {255, 0, 0, 255}},
        {"filled left half", -25.5f, 100.5f, {0, 0, 255, 255}},
        {"unfilled right half", 25.5f, 100.5f, {0, 0, 0, 255}},
        {"flipped: left is black", 180.5f, 100.5f, {0, 0, 0, 255}},
        {"flipped: right is white", 220.5f, 100.5f, {255, 255, 255, 255}},
        {"tinted picture: left", 180.5f, 0.5f, {255, 255, 0, 255}},
        {"tinted picture: right", 220.5f, 0.5f, {0, 0, 0, 255}},
        {"animation frame 1 is green", -200.5f, -100.5f, {0, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AtWorld(img, c.x, c.y), c.expected);
    }
    const Rgba spark = AtWorld(img, 0.5f, -100.5f);
    EXPECT_GT(spark.r, 100);
    EXPECT_EQ(spark.g, 0);
}

TEST_F(DrawTest, AnUnreadableFontIsOneLogLineAndTheFrameGoesOnWithoutText) {
    const char* before = std::getenv("ZHULU_FONT");
    const std::string saved = before ? before : "";
    setenv("ZHULU_FONT", "content/no-such-font.ttf", 1);
    LogCapture log;
    Open();
    if (saved.empty()) unsetenv("ZHULU_FONT");
    else setenv("ZHULU_FONT", saved.c_str(), 1);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("no-such-font.ttf")) << log.Text();

    MakeCamera(Color::Black());
    MakeSprite({0, 0}, 20, 20, Color::Red());
    GameObject::Create("Label")->AddComponent<SpriteFont>()->text = "无字";
    const auto img = Frame();
    EXPECT_EQ(AtWorld(img, 0.5f, 0.5f), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(AtWorld(img, 15.5f, 0.5f), (Rgba{0, 0, 0, 255}));   // where the text would be
    EXPECT_EQ(log.ErrorCount(), 1);                                 // not one a frame
}

TEST_F(DrawTest, EachCameraDrawsItsLayersInItsViewport) {
    Open();
    Camera* left = MakeCamera({0, 0, 0, 1});
    left->cullingMask = 1u << 0;
    Camera* right = MakeCamera({0, 1, 0, 1}, "Right Camera");
    right->gameObject()->tag = "Untagged";
    right->viewport = {0.5f, 0, 0.5f, 1};
    right->cullingMask = 1u << 1;
    right->orthographicSize = 120;   // twice the zoom
    right->depth = 1;
    MakeSprite({0, 0}, 640, 480, Color::Red());                            // layer 0: left camera only
    MakeSprite({0, 0}, 20, 20, {0, 0, 1, 1})->gameObject()->layer = 1;    // right camera, centre of its view

    const auto img = Frame();
    EXPECT_EQ(At(img, 100, 240), (Rgba{255, 0, 0, 255}));    // left half: the red layer
    EXPECT_EQ(At(img, 340, 100), (Rgba{0, 255, 0, 255}));    // right half: cleared to green, no red
    // The right camera's view is 320 pixels wide and zoomed twice: a 20-unit
    // sprite at its centre covers 40 pixels around x = 480.
    EXPECT_EQ(At(img, 480, 240), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(img, 461, 240), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(img, 457, 240), (Rgba{0, 255, 0, 255}));
}

TEST_F(DrawTest, WideOrTallWindowsLetterboxTheAreaAndTheScreenIsTheArea) {
    const struct { int w, h; sdl::Letterbox area; } cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {800, 480, {80, 0, 640, 480}},
        {640, 600, {0, 60, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        World::ResetForTests();
        Open(c.w, c.h);
        MakeCamera({0, 0, 1, 1});
        MakeSprite({-320 + 5, 240 - 5}, 10, 10, Color::Red());   // the design area's top-left corner
        const auto img = Frame();
        ASSERT_EQ(img.width, c.w);
        const sdl::Letterbox a = backend->Area();
        EXPECT_EQ(a.x, c.area.x);
        EXPECT_EQ(a.y, c.area.y);
        EXPECT_EQ(a.width, c.area.width);
        EXPECT_EQ(a.height, c.area.height);
        EXPECT_EQ(Screen::Width(), c.area.width);
        EXPECT_EQ(Screen::Height(), c.area.height);
        EXPECT_EQ(At(img, a.x + 1, a.y + 1), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(At(img, a.x + a.width / 2, a.y + a.height / 2), (Rgba{0, 0, 255, 255}));
        if (a.x > 0) {
            EXPECT_EQ(At(img, a.x - 1, a.y + 1), (Rgba{0, 0, 0, 255}));
            EXPECT_EQ(At(img, a.x + a.width, a.y + 1), (Rgba{0, 0, 0, 255}));
        }
        if (a.y > 0) {
            EXPECT_EQ(At(img, a.x + 1, a.y - 1), (Rgba{0, 0, 0, 255}));
            EXPECT_EQ(At(img, a.x + 1, a.y + a.height), (Rgba{0, 0, 0, 255}));
        }
    }
}

TEST_F(DrawTest, TextIsRasterisedOnceAndKeptWhileShown) {
    // Drawing the same label again must not rasterise it again, while a
    // changed text or colour gets its own texture.
    Open();
    MakeCamera(Color::Black());
    auto* o = GameObject::Create("Label");
    auto* font = o->AddComponent<SpriteFont>();
    font->text = "武将";
    const auto first = Frame();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(backend->TextRasterisations(), 1);
    EXPECT_EQ(Frame().rgba, first.rgba);
    font->text = "城池";
    EXPECT_NE(Frame().rgba, first.rgba);
    EXPECT_EQ(backend->TextRasterisations(), 2);
    font->SetColor(Color::Red());
    Frame();
    EXPECT_EQ(backend->TextRasterisations(), 3);
}

}  // namespace
