// HostileFilesTest.cpp: the loaders on files that are not XML as XML defines it, and on a
// directory or an oversized file where a content file should be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Reproducers.h"
#include "support/ScenarioXml.h"
#include "support/StateReset.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "state/CampaignMap.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/MagicManager.h"

using testsupport::Reproducer;

namespace {

class HostileFiles : public StateTest {
protected:
    void TearDown() override {
        engine::Assets::SetContentRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        StateTest::TearDown();
    }
    // An empty content folder of the test's own.
    void UseContentFolder() {
        root = (std::filesystem::temp_directory_path() / ("zhulu-hostile-" + std::to_string(::getpid()))).string();
        engine::Storage::CreateDirectory(root);
        engine::Assets::SetContentRoot(root);
    }
    std::string root;
};

// Each was read by the lenient reader, some into the table (a bad text in ACTIVE); each is
// now refused in one line, but the last, which is XML and loads as XML defines it.
TEST_F(HostileFiles, TacticTablesThatAreNotWellFormedAreRefused) {
    const struct { const char* file; const char* says; } cases[] = {
        {"undefined-entity.xml", "undefined entity"},
        {"bare-ampersand.xml", "not well-formed (invalid token)"},
        {"lt-in-attribute.xml", "not well-formed (invalid token)"},
        {"double-hyphen-in-comment.xml", "not well-formed (invalid token)"},
        {"control-character.xml", "not well-formed (invalid token)"},
        {"character-reference-1.xml", "reference to invalid character number"},
        {"invalid-utf8.xml", "not well-formed (invalid token)"},
        {"declaration-after-comment.xml", "XML or text declaration not at start of entity"},
        {"declaration-inside-root.xml", "XML or text declaration not at start of entity"},
        {"cdata-end-in-text.xml", "not well-formed"},
        {"undeclared-prefix.xml", "unbound prefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Fresh();
        engine::Assets::Override("MagicConfig", Reproducer(std::string("tactic_table/") + c.file));
        engine::LogCapture log;
        MagicManager::Instance().LoadConfig();
        EXPECT_TRUE(MagicManager::Instance().dataList.empty());
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
        EXPECT_TRUE(log.Contains("at line 1, column")) << log.Text();
    }
    Fresh();
    engine::Assets::Override("MagicConfig", Reproducer("tactic_table/internal-dtd-entity.xml"));
    engine::LogCapture log;
    MagicManager::Instance().LoadConfig();
    const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(0);
    ASSERT_NE(row, nullptr) << log.Text();
    EXPECT_EQ(row->mp, 134);   // &n; as the file declares it
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(HostileFiles, ContentFilesThatAreDirectoriesOrTooLargeAreNamedAsSuch) {
    UseContentFolder();
    engine::Storage::CreateDirectory(root + "/MOD03.xml");
    engine::Storage::CreateDirectory(root + "/MagicConfig.xml");
    std::ofstream(root + "/CampaignMap.xml") << "<CampaignMap>" << std::string(engine::Assets::kMaxTextBytes, ' ')
                                             << "</CampaignMap>";
    {
        engine::LogCapture log;
        EXPECT_FALSE(MODLoadController::Instance().LoadMOD(2));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("MOD03.xml is a directory")) << log.Text();
        EXPECT_TRUE(Informations::Instance().kings.empty());
    }
    {
        engine::LogCapture log;
        MagicManager::Instance().LoadConfig();
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("MagicConfig.xml is a directory")) << log.Text();
    }
    {
        CampaignMap::Reset();
        engine::LogCapture log;
        EXPECT_TRUE(CampaignMap::Instance().IsEmpty());
        CampaignMap::Reset();
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("bytes, more than the 2097152 allowed")) << log.Text();
    }
    {
        // A scenario of more than the limit: a 2 MiB comment in a well-formed file.
        ScenarioXml s(18);
        engine::Assets::Override("MOD02", "<!--" + std::string(engine::Assets::kMaxTextBytes, ' ') + "-->" + s.ToXml());
        engine::LogCapture log;
        EXPECT_FALSE(MODLoadController::Instance().LoadMOD(1));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("allowed")) << log.Text();
    }
}

}  // namespace
