// A long seeded run of random edits through the panels' lists and sliders on the fixture world,
// the world checked after each edit and after each save and reload. The short form runs here;
// tools/editor_soak.sh runs the long one (ZHULU_EDITOR_SOAK_EDITS, ZHULU_EDITOR_SOAK_SEED).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "EditorFixture.h"
#include "saves/RecordController.h"
#include "state/Informations.h"

using State = CheatMakerController::State;

namespace edtest {
namespace {

long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class EditorSoak : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        LoadFixtureSlot();
        OpenEditor();
        // Every panel made once; their handlers answer whichever is on screen.
        Open(State::KingMode);
        ReturnToMenu();
        Open(State::CityMode);
        ReturnToMenu();
        Open(State::GeneralMode);
    }

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    float Unit() { return std::uniform_real_distribution<float>(0, 1)(rng); }

    // One edit as the player makes it: a row of some list, or a slider's new value.
    void RandomEdit() {
        CMCityPanel* city = CityPanel();
        CMGeneralPanel* general = GeneralPanel();
        auto drag = [&](engine::UiSlider* s, auto* panel, auto handler) {
            s->SetValue(Unit());
            (panel->*handler)();
        };
        switch (Roll(12)) {
            case 0: city->cityPopupList->OnItemSelected(Roll(Informations::cityNum)); break;
            case 1: city->kingPopupList->OnItemSelected(Roll(int(city->kingIdxList.size()))); break;
            case 2: drag(city->sliderReservist.Get(), city, &CMCityPanel::OnReservistValueChange); break;
            case 3: KingPanel()->kingPopupList->OnItemSelected(Roll(int(KingPanel()->kingIdxList.size()))); break;
            case 4:
            case 5: general->generalPopupList->OnItemSelected(Roll(Informations::generalNum)); break;
            case 6:
            case 7: general->kingPopupList->OnItemSelected(Roll(int(general->kingIdxList.size()))); break;
            case 8:
            case 9: general->cityPopupList->OnItemSelected(Roll(Informations::cityNum)); break;
            case 10: general->magicPopupList->OnItemSelected(Roll(Informations::magicNum)); break;
            case 11: drag(general->sliderLevel.Get(), general, &CMGeneralPanel::OnLevelValueChange); break;
        }
    }

    // Where every general stands and who owns every city.
    static std::vector<int> Placement() {
        Informations& info = Informations::Instance();
        std::vector<int> out;
        for (const GeneralInfo& g : info.generals) out.insert(out.end(), {g.king, g.city, g.prisonerIdx});
        for (const CityInfo& c : info.cities) out.push_back(c.king);
        return out;
    }

    std::mt19937 rng{std::uint32_t(EnvOr("ZHULU_EDITOR_SOAK_SEED", 25))};
};

TEST_F(EditorSoak, RandomEditsKeepTheWorldConsistent) {
    const long edits = EnvOr("ZHULU_EDITOR_SOAK_EDITS", 2000);
    long moves = 0;
    for (long i = 1; i <= edits && !HasFailure(); ++i) {
        const std::vector<int> before = Placement();
        RandomEdit();
        moves += Placement() != before;
        Step();   // tips come and go
        ExpectConsistentWorld();
        if (i % 250 == 0) {
            SCOPED_TRACE(testing::Message() << "save and reload after edit " << i);
            Editor().OnButtonSave(nullptr);
            ASSERT_TRUE(RecordController::Instance().LoadRecord(kSlot, nullptr));
            ExpectConsistentWorld();
        }
        if (HasFailure()) ADD_FAILURE() << "after edit " << i << " of seed " << EnvOr("ZHULU_EDITOR_SOAK_SEED", 25);
    }
    // The run did move generals and cities, not only refuse them.
    EXPECT_GT(moves, edits / 10);
    RecordProperty("changes", int(moves));
}

}  // namespace
}  // namespace edtest
