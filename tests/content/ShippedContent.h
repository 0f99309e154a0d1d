#pragma once
// Helpers for the conformance tests of the shipped content: each loads the files through
// the game's own loaders, the way a new game does.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"

namespace content_test {

// The monarch of each king, king 0 first, by scenario; the kings a player may pick are
// the first kPickable[index].
inline const std::vector<std::vector<int>> kMonarchs = {
    {207, 210, 59, 121, 209, 3, 133, 156, 220, 188, 110, 6, 137, 167},
    {98, 134, 59, 121, 71, 72, 3, 156, 7, 189, 79, 110, 6, 132, 137, 167, 172, 133},
    {98, 134, 61, 71, 79, 132, 196, 90},
    {98, 134, 61, 79, 46, 196, 90, 236},
    {98, 134, 61, 46, 228},
};
constexpr std::array<int, 5> kPickable = {6, 7, 5, 5, 5};

// A fresh world with scenario `index` loaded and linked, and the tactic table read; fails
// the test when either load logs an error.
inline void LoadWorld(int index) {
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
    engine::LogCapture log;
    ASSERT_TRUE(MODLoadController::Instance().LoadMOD(index)) << log.Text();
    MagicManager::Instance().LoadConfig();
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The shipped file itself, for what the linking changes after the load.
inline void ParseAsset(const std::string& name, pugi::xml_document& doc) {
    const std::optional<std::string> text = engine::Assets::LoadText(name);
    ASSERT_TRUE(text.has_value()) << name;
    ASSERT_TRUE(doc.load_string(text->c_str())) << name;
}

inline int Bits(int mask) { return __builtin_popcount(unsigned(mask)); }

}  // namespace content_test
