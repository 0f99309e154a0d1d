#pragma once
// SaveFixture.h: a temporary data folder, a fresh world and statics, and a small fixture world.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"

namespace savetest {

// Scenario 4 (five kings), filled straight into the tables: three owned-city
// kings, a fallen king, a city of the remnant king, prisoners in a city and in
// an army, an army with and one without prisoners, and item lists on two cities.
// Its lists are left out of their rebuild order on purpose.
void BuildFixtureWorld(int mod = 4);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string dataDir;
};

}  // namespace savetest
