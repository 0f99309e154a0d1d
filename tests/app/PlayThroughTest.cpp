// PlayThroughTest.cpp: a whole game played from the title on the game's own scenes, with a seeded
// random source, by taps and keys alone: a new game to the campaign map, an expedition to a
// neighbour of another king, the war through the duel selection and the battlefield, the year's
// end and a save, the quit from the campaign menu, the save loaded, and the same save opened in
// the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "PlayDriver.h"
#include "affairs/IAController.h"
#include "affairs/IAOverController.h"
#include "affairs/SavingController.h"
#include "app/Scenes.h"
#include "battle/SGGeneralsListController.h"
#include "battle/SGPanels.h"
#include "battle/SelectGeneralToWarController.h"
#include "battle/WSDialogue.h"
#include "battle/WarSceneController.h"
#include "campaign/AppointedPrefectController.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/ExpeditionController.h"
#include "campaign/FlagsController.h"
#include "campaign/MainMenu.h"
#include "campaign/SelectCommanderController.h"
#include "campaign/SelectTargetCity.h"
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

// The suite plays seed 26; tools/playthrough_soak.sh plays others through ZHULU_PLAYTHROUGH_SEED.
std::uint32_t Seed() {
    const char* v = std::getenv("ZHULU_PLAYTHROUGH_SEED");
    return v && *v ? std::uint32_t(std::strtoul(v, nullptr, 10)) : 26u;
}
constexpr int kSlot = 2;   // "进度三"

class PlayThrough : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Reset();
        engine::Settings::Reload();
        engine::Random::Seed(Seed());
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        RegisterGameScenes();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Log::SetSink({});
        Reset();
        engine::Random::SetSource(nullptr);
    }
    static void Reset() {
        AdManager::ResetForTests();
        CheatMakerController::ResetForTests();
        MagicManager::ResetForTests();
        engine::GameThread::Clear();
    }

    // The first city of another king beside king k's monarch's city; -1 for none.
    static int ForeignNeighbour(int k) {
        Informations& info = Informations::Instance();
        const KingInfo* king = info.GetKingInfo(k);
        const GeneralInfo* monarch = king ? info.GetGeneralInfo(king->generalIdx) : nullptr;
        if (!monarch) return -1;
        for (int n : CityNeighbours::GetCityNearbyIdx(monarch->city)) {
            const CityInfo* city = info.GetCityInfo(n);
            if (city && city->king != k && city->king >= 0 && city->king < info.kingNum) return n;
        }
        return -1;
    }
    // A king of the current scenario whose monarch shares his city with another general, beside a
    // city of another king: an expedition without the monarch has somewhere to go. -1 for none.
    static int KingForAnExpedition(int kings) {
        Informations& info = Informations::Instance();
        for (int k = 0; k < kings; ++k) {
            const GeneralInfo* monarch = info.GetGeneralInfo(info.GetKingInfo(k)->generalIdx);
            const CityInfo* city = monarch ? info.GetCityInfo(monarch->city) : nullptr;
            if (city && city->generals.size() >= 2 && ForeignNeighbour(k) >= 0) return k;
        }
        return -1;
    }
    // Every general in one place at most, stationed where his place says; every owned city on its
    // king's list and no other.
    static void ExpectConsistentWorld(const char* when) {
        SCOPED_TRACE(when);
        Informations& info = Informations::Instance();
        std::vector<int> places(size_t(Informations::generalNum), 0);
        const auto count = [&places](int g) {
            if (g >= 0 && g < int(places.size())) ++places[size_t(g)];
        };
        for (int c = 0; c < Informations::cityNum; ++c) {
            const CityInfo* city = info.GetCityInfo(c);
            for (int g : city->generals) {
                EXPECT_EQ(info.GetGeneralInfo(g)->city, c) << "general " << g;
                count(g);
            }
            for (int g : city->prisons) count(g);
            for (int k = 0; k < info.kingNum; ++k) {
                const auto& list = info.GetKingInfo(k)->cities;
                EXPECT_EQ(std::count(list.begin(), list.end(), c), city->king == k ? 1 : 0) << "city " << c << ", king " << k;
            }
        }
        for (const auto& army : info.armys) {
            for (int g : army->generals) {
                EXPECT_EQ(info.GetGeneralInfo(g)->city, -1) << "general " << g;
                count(g);
            }
            for (int g : army->prisons) count(g);
        }
        for (size_t g = 0; g < places.size(); ++g) EXPECT_LE(places[g], 1) << "general " << g;
    }
    // The world model as a save keeps it: every record's fields, lists as sets (a load sorts them).
    // A prisoner counts as one, not by his holder: a load makes a city's prisoners its king's, so
    // those a fallen king held pass to the remnant king only then.
    static std::string WorldFingerprint() {
        Informations& info = Informations::Instance();
        std::ostringstream out;
        const auto list = [&out](std::vector<int> v) {
            std::sort(v.begin(), v.end());
            out << '[';
            for (int x : v) out << x << ' ';
            out << ']';
        };
        // The remnant king's lists are left out: a king's fall does not extend them, a load
        // rebuilds them from the cities and generals.
        for (int k = 0; k < info.kingNum; ++k) {
            const KingInfo* r = info.GetKingInfo(k);
            out << "king " << k << ' ' << r->active << ' ' << r->generalIdx;
            list(r->cities);
            list(r->generals);
            out << '\n';
        }
        for (int c = 0; c < Informations::cityNum; ++c) {
            const CityInfo* r = info.GetCityInfo(c);
            out << "city " << c << ' ' << r->king << ' ' << r->prefect << ' ' << r->population << ' ' << r->money << ' '
                << r->reservist << ' ' << r->reservistMax << ' ' << r->defense;
            list(r->objects);
            list(r->generals);
            list(r->prisons);
            out << '\n';
        }
        for (int g = 0; g < Informations::generalNum; ++g) {
            const GeneralInfo* r = info.GetGeneralInfo(g);
            out << "general " << g;
            for (int v : {r->active, r->king, r->city, int(r->prisonerIdx >= 0), r->loyalty, r->job, r->equipment, r->strength,
                          r->intellect, r->experience, r->level, r->healthMax, r->healthCur, r->manaMax, r->manaCur,
                          r->soldierMax, r->soldierCur, r->knightMax, r->knightCur, r->arms, r->armsCur, r->formation,
                          r->formationCur, r->escape})
                out << ' ' << v;
            for (int m : r->magic) out << ' ' << m;
            out << '\n';
        }
        for (const auto& a : info.armys) {
            out << "army " << a->king << ' ' << a->cityFrom << ' ' << a->cityTo << ' ' << a->commander << ' ' << a->money << ' '
                << a->state;
            list(a->generals);
            list(a->prisons);
            out << '\n';
        }
        return out.str();
    }

    static StrategyController* Loop() {
        engine::GameObject* o = engine::GameObject::FindWithTag(StrategyController::kTag);
        return o ? o->GetComponent<StrategyController>() : nullptr;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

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
        king = KingForAnExpedition(int(choice->kingNameButtons.size()));
        ASSERT_GE(king, 0);
        play.Tap(choice->kingNameButtons[size_t(king)]->gameObject());
        play.Seconds(0.5f);
        ASSERT_TRUE(choice->confirmBox->ActiveInHierarchy());
        play.Tap(choice->btnOK->gameObject());
        ASSERT_NO_FATAL_FAILURE(EndAffairs());
        EXPECT_EQ(Controller::kingIndex, king);
        EXPECT_EQ(Controller::historyTime, 190);

        // The map opens paused on the monarch's city, its panel open.
        ASSERT_NE(Loop(), nullptr);
        EXPECT_EQ(StrategyStatics::state, StrategyStatics::State::Pause);
        play.Seconds(1);
    }

    // Drags the paused map until the object is well inside the screen.
    void BringIntoView(const engine::GameObject* o) {
        for (int tries = 0; tries < 6; ++tries) {
            engine::Vec2 at;
            ASSERT_TRUE(Driver::ScreenPointOf(o, &at));
            if (at.x > 80 && at.x < 560 && at.y > 80 && at.y < 400) return;
            play.Drag({320, 240}, {320 - (at.x - 320), 240 - (at.y - 240)});
        }
        ADD_FAILURE() << o->name << " never came into view";
    }

    // 2. From the monarch's city panel an expedition of his other generals (five at most), sent
    // on the map to a neighbouring city of another king.
    void Expedition() {
        Informations& info = Informations::Instance();
        CityCommandsController* city = Loop()->choiceTarget->cityCmdCtrl.Get();
        ASSERT_TRUE(Shown(city));
        play.Tap(city->commands[0]->gameObject());   // "出征"
        const engine::Ref<ExpeditionController> exp = play.UntilShown<ExpeditionController>(2);
        ASSERT_TRUE(exp);
        play.Seconds(1);
        const int monarch = info.GetKingInfo(king)->generalIdx;
        for (const auto& row : exp->generalsList) {
            if (!row || !row->gameObject()->ActiveInHierarchy() || std::any_cast<int>(row->GetButtonData()) == monarch) continue;
            expedition.push_back(std::any_cast<int>(row->GetButtonData()));
            play.Tap(row->gameObject());
            if (expedition.size() == 5) break;
        }
        ASSERT_FALSE(expedition.empty());
        play.Tap(exp->okButton->gameObject());
        // Whatever the ticks lead to: no prisoners along, the first of a list.
        const auto firstRow = [](const auto* list) -> engine::GameObject* {
            return Shown(list) && !list->generalsList.empty() ? list->generalsList[0].Get() : nullptr;
        };
        const bool chosen = play.Until([&] {
            if (!exp || Shown(exp->selectTargetCity.Get())) return bool(exp);
            play.Seconds(0.5f);   // a question or list comes in after a short wait and a slide
            if (exp->takePrison && exp->takePrison->ActiveInHierarchy()) play.Tap(exp->noButton->gameObject());
            else if (engine::GameObject* row = firstRow(exp->appointedPrefect.Get())) play.Tap(row);
            else if (engine::GameObject* row = firstRow(exp->selectCommander.Get())) play.Tap(row);
            return false;
        }, 10);
        ASSERT_TRUE(chosen);
        ASSERT_FALSE(info.armys.empty());
        army = info.armys.back();
        ASSERT_EQ(army->king, king);
        EXPECT_EQ(army->generals.size(), expedition.size());

        target = ForeignNeighbour(king);
        targetKing = info.GetCityInfo(target)->king;
        const engine::GameObject* flag = Loop()->flagsCtrl->flags[size_t(target)]->gameObject();
        play.Seconds(0.5f);
        ASSERT_NO_FATAL_FAILURE(BringIntoView(flag));
        play.Tap(flag);
        play.Frames(1);
        EXPECT_EQ(army->cityTo, target);
        ASSERT_TRUE(play.Until([] { return StrategyStatics::state == StrategyStatics::State::Normal; }, 2));
    }

    // The march until the war is announced, and the announcement tapped through.
    void MarchToWar() {
        const bool atWar = play.Until([this] {
            if (engine::Scenes::Current() != "Strategy") return true;
            if (StrategyStatics::state == StrategyStatics::State::OnWar) {
                const DialogueController* box = Loop()->dialog.Get();
                if (box && box->gameObject()->ActiveInHierarchy() && !box->IsShowingText()) play.TapScreen({320, 240});
            }
            return false;
        }, 60);
        ASSERT_TRUE(atWar) << "the army marched for a minute and met nobody";
        EXPECT_EQ(engine::Scenes::Current(), "SelectGeneralToWar");
    }

    // Where to tap for the first general of the player's column who has not lost a duel in this
    // war: his row when it is in view, else the arrow that scrolls (and selects) toward it.
    static engine::GameObject* FreshGeneralTap(const SelectGeneralToWarController& sg) {
        const SGGeneralsListController* columns = sg.generalListCtrl.Get();
        if (!columns) return nullptr;
        const auto& fail = SelectGeneralToWarStatics::rightFailFlag;
        for (size_t i = 0; i < columns->rightGeneralsList.size() && i < fail.size(); ++i) {
            if (fail[i]) continue;
            const int at = int(i);
            if (at < columns->rightTopIdx) return columns->rightArrowUp ? columns->rightArrowUp->gameObject() : nullptr;
            if (at >= columns->rightTopIdx + SGGeneralsListController::kVisibleRows)
                return columns->rightArrowDown ? columns->rightArrowDown->gameObject() : nullptr;
            engine::GameObject* row = columns->rightGeneralsList[i].Get();
            return row ? row->FindChild(SGGeneralItem::kGroundChild) : nullptr;
        }
        return nullptr;
    }

    // 3. Duel after duel: the selection's first choice sent to war, the general charging on the
    // battlefield, every dialogue tapped on once typed, until the map is back. Each look at the
    // screens is fresh: a wait may have changed the scene.
    static SelectGeneralToWarController* Selection() {
        return engine::Scenes::Current() == "SelectGeneralToWar" ? FindInWorld<SelectGeneralToWarController>() : nullptr;
    }
    static WarSceneController* Battle() {
        engine::GameObject* gc = engine::Scenes::Current() == "WarScene" ? engine::GameObject::FindWithTag(WarSceneController::kTag) : nullptr;
        return gc ? gc->GetComponent<WarSceneController>() : nullptr;
    }
    void SelectionStep() {
        SelectGeneralToWarController* sg = Selection();
        if (!sg) return;
        if (const DialogueController* box = sg->dialogCtrl.Get(); Shown(box)) {
            if (box->IsShowingText()) return;
            play.TapScreen({320, 390});   // over the cards, where nothing takes a tap
            play.Seconds(0.5f);
            return;
        }
        if (sg->state != SelectGeneralToWarController::State::Menu) return;
        play.Seconds(0.5f);
        if (!(sg = Selection()) || sg->state != SelectGeneralToWarController::State::Menu) return;
        Button* toWar = sg->menus[SelectGeneralToWarController::ToWar].Get();
        if (toWar && toWar->IsEnabled()) {
            play.Tap(toWar->gameObject());
            ++duels;
            play.Seconds(0.7f);
        } else if (engine::GameObject* fresh = FreshGeneralTap(*sg)) {
            play.Tap(fresh);   // the last one was beaten: the next who has not been
        }
    }
    void BattleStep() {
        using BState = WarSceneController::State;
        WarSceneController* war = Battle();
        if (!war) return;
        const BState st = WarSceneController::state;
        const WSDialogue* bubble = war->dialog.Get();
        const bool typing = bubble && bubble->gameObject()->ActiveInHierarchy() && bubble->IsShowingText();
        if ((st == BState::Beginning || st == BState::Assault || st == BState::End) && !typing) {
            play.Seconds(0.3f);
            play.TapScreen({320, 300});
        } else if (st == BState::Menu) {
            play.Seconds(1);   // the menu's slide
            if (!(war = Battle()) || WarSceneController::state != BState::Menu || !war->commandsMenu) return;
            if (engine::GameObject* order = war->commandsMenu->FindChild("Order7")) play.Tap(order);   // "武将突击"
            play.Seconds(0.5f);
        }
    }
    // Fights the war under way to its end, back on the map; its duels go on the war list.
    void FightTheWar() {
        duels = 0;
        const bool over = play.Until([this] {
            SelectionStep();
            BattleStep();
            return engine::Scenes::Current() == "Strategy";
        }, 1200);
        ASSERT_TRUE(over) << "the war did not end in twenty minutes of game time, after " << duels << " duels";
        wars.push_back(duels);
    }

    // The expedition's war: the outcome on the records. Each general sent out is a prisoner in the
    // city, in the city taken, or still with the army; the monarch stayed at home and his king stands.
    void ExpeditionWar() {
        ASSERT_NO_FATAL_FAILURE(FightTheWar());
        EXPECT_GT(duels, 0);
        Informations& info = Informations::Instance();
        const CityInfo* city = info.GetCityInfo(target);
        const bool taken = city->king == king;
        EXPECT_EQ(taken, SelectGeneralToWarStatics::warResult == SelectGeneralToWarStatics::LeftLost);
        const bool armyListed = std::find(info.armys.begin(), info.armys.end(), army) != info.armys.end();
        const auto holds = [](const std::vector<int>& list, int g) { return std::find(list.begin(), list.end(), g) != list.end(); };
        for (int g : expedition) {
            const GeneralInfo* r = info.GetGeneralInfo(g);
            const bool prisoner = r->prisonerIdx == city->king && r->city == target && holds(city->prisons, g);
            const bool inCity = taken && r->king == king && r->city == target && holds(city->generals, g);
            const bool withArmy = armyListed && r->king == king && r->city == -1 && holds(army->generals, g);
            EXPECT_EQ(int(prisoner) + int(inCity) + int(withArmy), 1) << "general " << g;
        }
        EXPECT_EQ(info.GetKingInfo(king)->active, 1);
        ExpectConsistentWorld("after the war");
    }

    // The rest of the year on the map: a war a computer king brings is fought like the first, until
    // the year-end box, which a tap closes.
    void RestOfTheYear() {
        using State = StrategyStatics::State;
        for (int more = 0; more < 10; ++more) {
            const bool stopped = play.Until([] {
                return StrategyStatics::state == State::TimePass || StrategyStatics::state == State::OnWar ||
                       engine::Scenes::Current() != "Strategy";
            }, 65);
            ASSERT_TRUE(stopped) << "the year did not end";
            if (StrategyStatics::state == State::TimePass) break;
            ASSERT_NO_FATAL_FAILURE(MarchToWar());
            ASSERT_NO_FATAL_FAILURE(FightTheWar());
            ASSERT_EQ(Informations::Instance().GetKingInfo(king)->active, 1) << "the player's king fell";
        }
        ASSERT_EQ(StrategyStatics::state, State::TimePass);
        const bool typed = play.Until([] {
            const StrategyController* loop = Loop();
            return loop && loop->dialog && !loop->dialog->IsShowingText();
        }, 10);
        ASSERT_TRUE(typed);
        play.TapScreen({320, 240});
    }

    // 4. The year runs out on the map; the next affairs save to a slot and return to the title.
    void YearEndAndSave() {
        ASSERT_NO_FATAL_FAILURE(RestOfTheYear());
        ASSERT_NO_FATAL_FAILURE(InAffairs());
        EXPECT_EQ(Controller::historyTime, 191);
        ExpectConsistentWorld("after the year");

        play.Tap(Command(IAController::kSaving)->gameObject());
        SavingController* saving = play.UntilShown<SavingController>(2);
        ASSERT_NE(saving, nullptr);
        play.Seconds(1);
        const auto head = slot_label::HeadInfoOfGame();
        ASSERT_TRUE(head);
        savedLabel = slot_label::SlotLabel(kSlot, *head);
        savedYear = Controller::historyTime;
        savedWorld = WorldFingerprint();
        Button* slot = saving->records[size_t(kSlot)].Get();
        EXPECT_EQ(LabelOf(slot), slot_label::EmptySlotLabel(kSlot));
        play.Tap(slot->gameObject());   // an empty slot saves at once
        ASSERT_TRUE(play.Until([saving] { return saving->state == SavingController::State::Normal; }, 2));
        EXPECT_EQ(LabelOf(slot), savedLabel);
        play.Key(engine::Key::Escape);
        ASSERT_TRUE(play.Until(MenuIdle, 3));
        ASSERT_NO_FATAL_FAILURE(EndAffairs());
        ASSERT_NO_FATAL_FAILURE(QuitFromTheMap());
        EXPECT_EQ(Controller::historyTime, 190);   // the quit's reset: the load must bring the year back
    }

    // The campaign menu, opened by a tap on no flag, and its quit, confirmed.
    void QuitFromTheMap() {
        MainMenu* menu = nullptr;
        for (engine::Vec2 at : {engine::Vec2{320, 240}, {100, 400}, {540, 80}, {100, 80}, {540, 400}}) {
            ASSERT_TRUE(play.Until([] { return StrategyStatics::state == StrategyStatics::State::Normal; }, 2));
            play.TapScreen(at);
            play.Frames(2);
            if ((menu = FindInWorld<MainMenu>()) && Shown(menu)) break;
            play.Seconds(0.5f);
            play.Key(engine::Key::Escape);   // a flag or an army was there: its list goes
            play.Seconds(1);
        }
        ASSERT_TRUE(Shown(menu));
        play.Tap(menu->commands[MainMenu::kQuitRow]->gameObject());
        ASSERT_TRUE(menu->confirmBox->ActiveInHierarchy());
        play.Tap(menu->okBtn->gameObject());
        ASSERT_TRUE(play.UntilScene("StartScene"));
    }

    // 5. That slot loaded from the title's load screen: its year and king in the affairs.
    void LoadTheSave() {
        ASSERT_NO_FATAL_FAILURE(LoadSlot(&StartSceneMenu::continueGame));
        ASSERT_NO_FATAL_FAILURE(InAffairs());
        EXPECT_EQ(Controller::historyTime, savedYear);
        EXPECT_EQ(Controller::kingIndex, king);
        EXPECT_EQ(WorldFingerprint(), savedWorld);
        ExpectConsistentWorld("after the load");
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

    std::vector<std::string> errors;       // every error line logged
    Driver play{backend, dt};
    int king = -1;
    std::vector<int> expedition;           // the generals sent out
    std::shared_ptr<ArmyInfo> army;
    int target = -1, targetKing = -1;
    int duels = 0;                         // the selection's "to war" taken in the war under way
    std::vector<int> wars;                 // the duels of each war fought
    int savedYear = 0;
    std::string savedLabel;
    std::string savedWorld;
};

TEST_F(PlayThrough, AGameFromTheTitleThroughAnExpeditionItsWarAYearASaveItsLoadAndTheEditorBackToTheTitle) {
    ASSERT_TRUE(engine::Scenes::Exists(0));
    engine::Scenes::Load(0);   // what the executable does before its first frame
    ASSERT_NO_FATAL_FAILURE(NewGame());
    ASSERT_NO_FATAL_FAILURE(Expedition());
    ASSERT_NO_FATAL_FAILURE(MarchToWar());
    ASSERT_NO_FATAL_FAILURE(ExpeditionWar());
    ASSERT_NO_FATAL_FAILURE(YearEndAndSave());
    ASSERT_NO_FATAL_FAILURE(LoadTheSave());
    ASSERT_NO_FATAL_FAILURE(EditTheSave());

    std::vector<std::string> scenes = {
        "StartScene",                                            // 1. a new game
        "SelectKing",        "InternalAffairs", "Strategy",      // 2. the expedition
    };
    for (int warDuels : wars) {                                  // 3. its war, and any other of the year
        scenes.push_back("SelectGeneralToWar");
        for (int d = 0; d < warDuels; ++d) scenes.insert(scenes.end(), {"WarScene", "SelectGeneralToWar"});
        scenes.push_back("Strategy");
    }
    scenes.insert(scenes.end(), {
        "InternalAffairs",   "Strategy",        "StartScene",    // 4. the year's end, a save, the quit
        "ContinueGame",      "InternalAffairs", "StartScene",    // 5. the save loaded
        "ContinueGame",      "CheatMaker",      "StartScene",    // 6. the save in the editor
    });
    EXPECT_EQ(play.SceneSequence(), scenes);
    for (const std::string& line : errors) ADD_FAILURE() << "an error was logged: " << line;
    EXPECT_LE(play.MostClickTrails(), 1);
}

}  // namespace
