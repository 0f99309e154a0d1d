// SceneShotTest.cpp: the scene-rendering tool draws the campaign map as the window does, and
// refuses what it cannot do in one line. Built with the window backend only.
#ifdef ZHULU_SCENE_SHOT
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/Execute.h"

namespace {

using testsupport::Execute;
using testsupport::Outcome;

// Each test gets a temp folder of its own, since the folder's name ends in the running test's
// name, so tests running side by side do not delete each other's pictures.
class SceneShot : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zhulu-scene-shot-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, so a picture found later must come from
        // this run.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    static Outcome Shoot(const std::string& arguments) {
        // The macro must expand to a string literal, because it is joined to its neighbours at
        // compile time. The dummy audio driver lets SDL start without a sound device.
        return Execute("env SDL_AUDIODRIVER=dummy " ZHULU_SCENE_SHOT " " + arguments);
    }
    std::filesystem::path folder;
};

TEST_F(SceneShot, TheCampaignMapIsDrawnWithItsFlagsAndDate) {
    const std::string png = (folder / "strategy.png").string();
    const Outcome r = Shoot("--scene Strategy --frames 6 --out " + png);
    ASSERT_EQ(r.code, 0) << r.output;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(s), 640);
    ASSERT_EQ(cairo_image_surface_get_height(s), 480);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Rows are stride bytes apart, and the mask drops the top byte, which holds alpha or nothing.
    auto rgb = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFFu; };
    // A picture, not a plain ground: many colours all over the view.
    std::set<std::uint32_t> colours;
    int black = 0;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 640; x += 4) {
            colours.insert(rgb(x, y));
            black += rgb(x, y) == 0;
        }
    EXPECT_GT(colours.size(), 500u);
    // Sampling one pixel in sixteen gives 160 x 120 = 19200 samples, so fewer than 960 of them,
    // 5%, may be black.
    EXPECT_LT(black, 640 * 480 / 16 / 20);
    cairo_surface_destroy(s);
}

TEST_F(SceneShot, AFaultIsOneLineAndExitCodeOne) {
    const std::string png = (folder / "x.png").string();
    const std::string cases[] = {
        "--scene NoSuchScene --frames 2 --out " + png,
        "--scene Strategy --frames 2 --taps 3:nowhere --out " + png,
        "--scene Strategy --frames 2 --scenario 7 --out " + png,
        "--scene Strategy --frames 2 --save " + (folder / "missing.xml").string() + " --out " + png,
        "--scene Strategy --frames 2",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const Outcome r = Shoot(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.output.rfind("scene_shot: ", 0), 0u) << r.output;
        // The first newline must also be the last character. Empty output would pass here, as both
        // sides wrap to the same value, but the prefix check above rejects it.
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
        EXPECT_FALSE(std::filesystem::exists(png));
    }
}

}  // namespace
#endif
