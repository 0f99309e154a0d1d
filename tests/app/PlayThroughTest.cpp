// PlayThroughTest.cpp: a whole game played from the title on the game's own scenes, with a seeded
// random source, by taps and keys alone: a new game to the campaign map, the year's end and a save,
// the save loaded, and the same save opened in the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayDriver.h"
#include "affairs/IAController.h"
#include "affairs/IAOverController.h"
#include "affairs/SavingController.h"
#include "app/Scenes.h"
#include "campaign/StrategyController.h"
#include "editor/CMMainMenu.h"
#include "editor/CheatMakerController.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "frontend/AdManager.h"
#include "frontend/ContinueGame.h"
#include "frontend/SelectKingSceneController.h"
#include "frontend/StartSceneMenu.h"
#include "saves/SlotLabel.h"
#include "state/CityNeighbours.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MagicManager.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/DialogueController.h"
#include "ui/PushedButton.h"

namespace {

using playthrough::Driver;
using playthrough::FindInWorld;

constexpr std::uint32_t kSeed = 26;
constexpr int kSlot = 2;   // "进度三"

class PlayThrough : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Reset();
        engine::Settings::Reload();
        engine::Random::Seed(kSeed);
        RegisterGameScenes();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Reset();
        engine::Random::SetSource(nullptr);
    }
    static void Reset() {
        AdManager::ResetForTests();
        CheatMakerController::ResetForTests();
        MagicManager::ResetForTests();
        engine::GameThread::Clear();
    }

    // A king of the current scenario whose monarch's city borders a city of another king, so
    // that an expedition has somewhere to go; -1 for none.
    static int KingWithAForeignNeighbour(int kings) {
        Informations& info = Informations::Instance();
        for (int k = 0; k < kings; ++k) {
            const KingInfo* king = info.GetKingInfo(k);
            const GeneralInfo* monarch = king ? info.GetGeneralInfo(king->generalIdx) : nullptr;
            if (!monarch) continue;
            for (int n : CityNeighbours::GetCityNearbyIdx(monarch->city)) {
                const CityInfo* city = info.GetCityInfo(n);
                if (city && city->king != k && city->king >= 0 && city->king < info.kingNum) return k;
            }
        }
        return -1;
    }

    static Button* Command(int n) {
        IAController* menu = FindInWorld<IAController>();
        return menu ? menu->commandsButton[size_t(n)].Get() : nullptr;
    }
    static bool MenuIdle() {
        IAController* menu = FindInWorld<IAController>();
        return menu && menu->state == IAController::State::Normal && menu->gameObject()->ActiveInHierarchy();
    }
    static std::string LabelOf(const Button* b) {
        const auto* f = b ? b->gameObject()->GetComponent<engine::SpriteFont>() : nullptr;
        return f ? f->text : std::string();
    }

    // The title's menu, once it has slid in; then one of its buttons.
    void OnTitle(engine::Ref<Button> StartSceneMenu::*which) {
        ASSERT_TRUE(play.UntilScene("StartScene"));
        play.Seconds(1.5f);
        StartSceneMenu* menu = FindInWorld<StartSceneMenu>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->*which);
        play.Tap((menu->*which)->gameObject());
    }

    // The internal affairs, once their menu has slid in.
    void InAffairs() {
        ASSERT_TRUE(play.UntilScene("InternalAffairs"));
        ASSERT_TRUE(play.Until(MenuIdle, 3));
        play.Seconds(1);
    }

    // The end-of-affairs box and its OK: the map opens.
    void EndAffairs() {
        ASSERT_NO_FATAL_FAILURE(InAffairs());
        play.Tap(Command(IAController::kIAOver)->gameObject());
        IAOverController* box = play.UntilShown<IAOverController>(2);
        ASSERT_NE(box, nullptr);
        play.Seconds(0.5f);
        play.Tap(box->OKButton->gameObject());
        ASSERT_TRUE(play.UntilScene("Strategy", 30));   // the computer kings' year runs first
        play.Seconds(0.5f);
    }

    // Command 10 of the affairs' menu: straight back to the title.
    void AffairsToTitle() {
        ASSERT_TRUE(play.Until(MenuIdle, 3));
        play.Tap(Command(IAController::kReturnStart)->gameObject());
        ASSERT_TRUE(play.UntilScene("StartScene"));
    }

    // A slot of the load screen, for play or for the editor.
    void LoadSlot(engine::Ref<Button> StartSceneMenu::*which) {
        ASSERT_NO_FATAL_FAILURE(OnTitle(which));
        ASSERT_TRUE(play.UntilScene("ContinueGame"));
        play.Seconds(1);
        ContinueGame* screen = FindInWorld<ContinueGame>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(LabelOf(screen->records[size_t(kSlot)].Get()), savedLabel);
        EXPECT_EQ(LabelOf(screen->records[size_t(kSlot + 1)].Get()), slot_label::EmptySlotLabel(kSlot + 1));
        play.Tap(screen->records[size_t(kSlot)]->gameObject());
    }

    // 1. From the title, a new game: a king with a foreign neighbour, the first affairs, the map.
    void NewGame() {
        play.Frames(1);   // the title loads at the end of the first frame, as the game starts
        ASSERT_NO_FATAL_FAILURE(OnTitle(&StartSceneMenu::startGame));
        ASSERT_TRUE(play.UntilScene("SelectKing"));
        play.Seconds(1.5f);
        SelectKingSceneController* choice = FindInWorld<SelectKingSceneController>();
        ASSERT_NE(choice, nullptr);
        king = KingWithAForeignNeighbour(int(choice->kingNameButtons.size()));
        ASSERT_GE(king, 0);
        play.Tap(choice->kingNameButtons[size_t(king)]->gameObject());
        play.Seconds(0.5f);
        ASSERT_TRUE(choice->confirmBox->ActiveInHierarchy());
        play.Tap(choice->btnOK->gameObject());
        ASSERT_NO_FATAL_FAILURE(EndAffairs());
        EXPECT_EQ(Controller::kingIndex, king);
        EXPECT_EQ(Controller::historyTime, 190);

        // The map opens paused on the monarch's city; the back key closes its panel and the map runs.
        auto* loop = engine::GameObject::FindWithTag(StrategyController::kTag)->GetComponent<StrategyController>();
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(StrategyStatics::state, StrategyStatics::State::Pause);
        play.Seconds(1);
        play.Key(engine::Key::Escape);
        ASSERT_TRUE(play.Until([] { return StrategyStatics::state == StrategyStatics::State::Normal; }, 2));
    }

    // 4. The year runs out on the map; the next affairs save to a slot and return to the title.
    void YearEndAndSave() {
        auto* loop = engine::GameObject::FindWithTag(StrategyController::kTag)->GetComponent<StrategyController>();
        ASSERT_NE(loop, nullptr);
        const engine::Ref<DialogueController> box = loop->dialog;
        ASSERT_TRUE(play.Until([] { return StrategyStatics::state == StrategyStatics::State::TimePass; }, 65));
        ASSERT_TRUE(play.Until([&box] { return box && !box->IsShowingText(); }, 10));
        play.TapScreen({320, 240});
        ASSERT_NO_FATAL_FAILURE(InAffairs());
        EXPECT_EQ(Controller::historyTime, 191);

        play.Tap(Command(IAController::kSaving)->gameObject());
        SavingController* saving = play.UntilShown<SavingController>(2);
        ASSERT_NE(saving, nullptr);
        play.Seconds(1);
        const auto head = slot_label::HeadInfoOfGame();
        ASSERT_TRUE(head);
        savedLabel = slot_label::SlotLabel(kSlot, *head);
        savedYear = Controller::historyTime;
        Button* slot = saving->records[size_t(kSlot)].Get();
        EXPECT_EQ(LabelOf(slot), slot_label::EmptySlotLabel(kSlot));
        play.Tap(slot->gameObject());   // an empty slot saves at once
        ASSERT_TRUE(play.Until([saving] { return saving->state == SavingController::State::Normal; }, 2));
        EXPECT_EQ(LabelOf(slot), savedLabel);
        play.Key(engine::Key::Escape);
        ASSERT_NO_FATAL_FAILURE(AffairsToTitle());
    }

    // 5. That slot loaded from the title's load screen: its year and king in the affairs.
    void LoadTheSave() {
        ASSERT_NO_FATAL_FAILURE(LoadSlot(&StartSceneMenu::continueGame));
        ASSERT_NO_FATAL_FAILURE(InAffairs());
        EXPECT_EQ(Controller::historyTime, savedYear);
        EXPECT_EQ(Controller::kingIndex, king);
        ASSERT_NO_FATAL_FAILURE(AffairsToTitle());
    }

    // 6. The slot in the editor: the city panel opened, Return to the menu, Return to the title.
    void EditTheSave() {
        ASSERT_NO_FATAL_FAILURE(LoadSlot(&StartSceneMenu::cheatMaker));
        ASSERT_TRUE(play.UntilScene("CheatMaker"));
        CheatMakerController& editor = CheatMakerController::Instance();
        EXPECT_EQ(editor.recordIndex, kSlot);
        play.Seconds(1.5f);
        CMMainMenu* menu = FindInWorld<CMMainMenu>();
        ASSERT_NE(menu, nullptr);
        play.Tap(menu->btn_city.Get());
        ASSERT_TRUE(play.Until([&editor] { return editor.state == CheatMakerController::State::CityMode; }, 2));
        play.Seconds(1.5f);
        play.Tap(editor.buttonReturn.Get());
        ASSERT_TRUE(play.Until([&editor] { return editor.state == CheatMakerController::State::MainMenu; }, 2));
        play.Seconds(1.5f);
        play.Tap(editor.buttonReturn.Get());
        ASSERT_TRUE(play.UntilScene("StartScene"));
        play.Seconds(1);
    }

    engine::LogCapture log;
    Driver play{backend, dt};
    int king = -1;
    int savedYear = 0;
    std::string savedLabel;
};

TEST_F(PlayThrough, AGameFromTheTitleThroughAYearASaveItsLoadAndTheEditorBackToTheTitle) {
    ASSERT_TRUE(engine::Scenes::Exists(0));
    engine::Scenes::Load(0);   // what the executable does before its first frame
    ASSERT_NO_FATAL_FAILURE(NewGame());
    ASSERT_NO_FATAL_FAILURE(YearEndAndSave());
    ASSERT_NO_FATAL_FAILURE(LoadTheSave());
    ASSERT_NO_FATAL_FAILURE(EditTheSave());

    const std::vector<std::string> scenes = {
        "StartScene",                                           // 1. a new game
        "SelectKing",       "InternalAffairs", "Strategy",
        "InternalAffairs",  "StartScene",                       // 4. the year's end, a save
        "ContinueGame",     "InternalAffairs", "StartScene",    // 5. the save loaded
        "ContinueGame",     "CheatMaker",      "StartScene",    // 6. the save in the editor
    };
    EXPECT_EQ(play.SceneSequence(), scenes);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_LE(play.MostClickTrails(), 1);
}

}  // namespace
