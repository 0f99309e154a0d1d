// The executable's window modes: an offscreen screenshot, and a clear refusal
// without a display.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Execute.h"

namespace {

using testsupport::Execute;
using testsupport::Outcome;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zhulu-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The user's preference folder goes under the test's own folder.
    std::string Env(const std::string& unset = "") const {
        return "env " + unset + " XDG_DATA_HOME=" + folder.string() + " SDL_AUDIODRIVER=dummy ";
    }

    std::filesystem::path folder;
};

TEST_F(AppTest, ScreenshotWritesTheLastFrameAsAPng) {
    const std::string png = (folder / "shot.png").string();
    const Outcome r = Execute(Env() + ZHULU_EXECUTABLE " --screenshot " + png + " --frames 3");
    ASSERT_EQ(r.code, 0) << r.output;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    // The title's painted backdrop fills the screen, corners too.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto rgb = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFFu; };
    int lit = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = 240; x < 400; ++x) lit += rgb(x, y) != 0;
    EXPECT_GT(lit, 200);
    EXPECT_NE(rgb(5, 5), 0u);
    cairo_surface_destroy(s);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "zhulu" / "zhulu"));   // the data folder
}

TEST_F(AppTest, WithoutADisplayItSaysSoOnceAndPointsToHeadless) {
    // Asked for a desktop driver, or left to SDL's choice, with nothing to show on.
    for (const char* driver : {"SDL_VIDEODRIVER=x11", ""}) {
        SCOPED_TRACE(driver);
        const Outcome r = Execute(Env("-u DISPLAY -u WAYLAND_DISPLAY") + driver + " " ZHULU_EXECUTABLE " --frames 1");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.output.find("zhulu: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    }
}

}  // namespace
