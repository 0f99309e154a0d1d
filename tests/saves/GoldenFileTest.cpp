// GoldenFileTest.cpp: the exact text a save writes for the fixture world.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "saves/RecordController.h"

using savetest::SaveTest;

namespace {
// Saves the fixture world and compares the bytes with a stored file; the path is relative, so the
// working directory must hold tests.
constexpr const char* kGolden = "tests/saves/golden/FixtureWorld.SAV.xml";
}

TEST_F(SaveTest, FixtureWorldIsWrittenAsTheGoldenFile) {
    savetest::BuildFixtureWorld();
    ASSERT_TRUE(RecordController::Instance().SaveRecord(0, nullptr));
    const std::string written = savetest::ReadFile(RecordController::RecordPath(0));
    // Written before the comparison, so naming kGolden's path here refreshes it first.
    if (const char* out = std::getenv("ZHULU_WRITE_GOLDEN")) savetest::WriteFile(out, written);
    EXPECT_EQ(written, savetest::ReadFile(kGolden));
}
