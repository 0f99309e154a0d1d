// ExpeditionTest.cpp: the expedition worked by taps: who commands and who stays prefect on every
// path, the questions and lists backed out of, the money steps, and the one army per confirmation.
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "state/ZhongWen.h"

using engine::Vec3;
using ExpState = ExpeditionController::State;

namespace {

// Works the expedition panel through simulated taps, then reads the outcome from the shared army,
// city and general records and from the panel's own state. A scene case enters the campaign,
// stocks city kOwn, opens the panel, ticks rows and presses OK, and it needs that order because
// the rows are read from the city's generals. From OK the path runs through a question, a list or
// neither, and ends in one new army or back at the panel. Waits between the steps let the panels
// slide before the next tap. The last test calls two static functions and needs no scene.
constexpr int kPrisoner = 50;

class Expedition : public campaigntest::ExpeditionFixture {
protected:
    void SetUp() override {
        ExpeditionFixture::SetUp();
        // Set before any Enter(), so each entry starts the city with 900; the first test expects
        // the same 900 after the army is made.
        world.Set("City", kOwn, "Money", "900");
    }
    // A prisoner of king 5 held in city c.
    static void Imprison(int c) {
        GeneralInfo* p = Info().GetGeneralInfo(kPrisoner);
        // He keeps his own king; prisonerIdx names the king who holds him, which is -1 for a free
        // general.
        p->king = 5;
        p->city = c;
        // The holder is read from the city, so the city must already have its owner.
        p->prisonerIdx = Info().GetCityInfo(c)->king;
        // This replaces the whole list, so the city ends with exactly one prisoner, enough to
        // bring up the prisoner question.
        Info().GetCityInfo(c)->prisons = {kPrisoner};
    }
    // The flags go by row and not by general, so callers holding a general's number convert it
    // with RowOf first.
    static bool Ticked(int row) { return Exp()->selectedFlag[size_t(row)]; }
    // True while the panel takes input, with the first row standing for the list. OK is greyed
    // until something is ticked, so this also needs at least one tick.
    static bool Live() {
        return Exp()->okButton->IsEnabled() && Exp()->cancelButton->IsEnabled() && Exp()->slider->IsEnabled() &&
               Exp()->generalsList[0]->IsEnabled();
    }
};

// Who decides depends on who goes and who stays. A ticked prefect commands, and so does a lone
// general; several without the prefect need the commander list. If the prefect leaves, a single
// general staying becomes prefect at once, while two or more need the prefect list. If nobody
// stays, the abandon question comes instead, and the city keeps its old prefect value, even -1 or
// an absent general.
TEST_F(Expedition, TheCommanderAndTheNewPrefectFollowTheTicksOnEveryPath) {
    enum Path { AtOnce, PrefectList, CommanderList, Abandon };
    struct Case {
        const char* name;
        std::vector<int> generals;
        int prefect;
        std::vector<int> ticks;
        bool prisoner;
        Path path;
        int listPick;              // row of the prefect or commander list
        int commander, newPrefect;
        // The order is that of the rows read from the bottom: with rows 0, 31, 30 and ticks on 0
        // and 30, the army is 30, 0.
        std::vector<int> army;     // the army's generals in order
    };
    const Case cases[] = {
        {"prefect and one of three", {0, 30, 31}, 0, {0, 30}, false, AtOnce, -1, 0, 31, {30, 0}},
        {"prefect and one of four", {0, 30, 31, 32}, 0, {0, 30}, false, PrefectList, 1, 0, 31, {30, 0}},
        {"three without the prefect", {0, 30, 31, 32}, 0, {30, 31, 32}, false, CommanderList, 2, 30, 0, {30, 31, 32}},
        {"one, prisoners declined", {0, 30, 31}, 0, {31}, true, AtOnce, -1, 31, 0, {31}},
        {"every general, the prefect among them", {0, 30}, 30, {30, 0}, true, Abandon, -1, 30, 30, {0, 30}},
        {"every general, no prefect", {30, 31}, -1, {31, 30}, false, Abandon, -1, 31, -1, {30, 31}},
        {"every general, the prefect away", {30, 31}, 5, {31, 30}, false, Abandon, -1, 31, 5, {30, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case enters the scene anew, which is why exactly one army can be expected every
        // time.
        Enter();
        Stock(kOwn, c.generals, c.prefect);
        if (c.prisoner) Imprison(kOwn);
        OpenExpedition(kOwn);
        EXPECT_FALSE(Exp()->okButton->IsEnabled());   // greyed until a tick
        // Rows differ from list order: with generals 0, 30, 31 and prefect 0, general 30 sits in
        // row 2.
        for (int g : c.ticks) Tick(RowOf(g));
        Click(Exp()->okButton);
        // This comes before the prisoner branch because one abandon case also holds a prisoner. No
        // prisoner question is answered there; the captive simply leaves with the army.
        if (c.path == Abandon) {
            ASSERT_TRUE(Exp()->abandonCity->ActiveSelf());
            EXPECT_EQ(Exp()->abandonCityFont->text, "全体出阵放弃" + ZhongWen::Instance().GetCityName(kOwn) + "城？");
            EXPECT_FALSE(Live());
            Click(Exp()->yesButton2);
        } else if (c.prisoner) {
            ASSERT_TRUE(Exp()->takePrison->ActiveSelf());
            Click(Exp()->noButton);
        }
        Seconds(0.25);
        if (c.path == PrefectList) {
            AppointedPrefectController* list = Exp()->appointedPrefect.Get();
            ASSERT_TRUE(Shown(list));
            // The list offers those who stay: four in the city less two ticked leaves two.
            ASSERT_EQ(list->generalsList.size(), c.generals.size() - c.ticks.size());
            PickListRow(list->generalsList, c.listPick);
        } else if (c.path == CommanderList) {
            SelectCommanderController* list = Exp()->selectCommander.Get();
            ASSERT_TRUE(Shown(list));
            // Here only the ticked are offered, so three rows; they run from the last general, and
            // row 2 is general 30.
            ASSERT_EQ(list->generalsList.size(), c.ticks.size());
            PickListRow(list->generalsList, c.listPick);
        }
        Seconds(0.3);
        EXPECT_FALSE(Shown(Exp()));
        EXPECT_FALSE(Shown(CityPanel()));   // the destination choice has the map to itself
        ASSERT_TRUE(Shown(Choice()));
        ASSERT_EQ(Info().armys.size(), 1u);
        const ArmyInfo& army = *Info().armys[0];
        const CityInfo& city = *Info().GetCityInfo(kOwn);
        EXPECT_EQ(army.commander, c.commander);
        EXPECT_EQ(army.generals, c.army);
        EXPECT_EQ(city.prefect, c.newPrefect);
        EXPECT_EQ(army.king, 0);
        EXPECT_EQ(army.cityFrom, kOwn);
        EXPECT_EQ(army.cityTo, -1);
        // The record's position is still zero, although the army's object already stands at the
        // city.
        EXPECT_EQ(army.pos, Vec3{});
        EXPECT_EQ(army.money, 0);
        EXPECT_EQ(city.money, 900);   // the expedition takes nothing from the city
        const bool abandoned = c.path == Abandon;
        EXPECT_EQ(city.king, abandoned ? -1 : 0);
        EXPECT_EQ(Flags()->flags[kOwn]->gameObject()->GetComponent<engine::Sprite>()->visible, !abandoned);
        // The prisoner is in exactly one place: with the army when the city is abandoned, in the
        // city when the player declined.
        EXPECT_EQ(army.prisons.size(), c.prisoner && abandoned ? 1u : 0u);
        EXPECT_EQ(city.prisons.size(), c.prisoner && !abandoned ? 1u : 0u);
        const ArmyController* object = army.armyCtrl.Get();
        ASSERT_NE(object, nullptr);
        const Vec3 at = Road()->GetCityPos(kOwn);
        EXPECT_FLOAT_EQ(object->gameObject()->Position().x, at.x);
        EXPECT_FLOAT_EQ(object->gameObject()->Position().y, at.y);
        EXPECT_FALSE(object->IsEnabled());   // paused with the map
        EXPECT_EQ(State(), StrategyController::State::Pause);
        CheckWorld();
    }
}

// One open panel serves the whole test, so the ticks build up: 30 and 31, then 30 and 0, then all
// four. Each part relies on the previous step back having kept them.
TEST_F(Expedition, BackingOutOfAQuestionOrAListChangesNothingAndKeepsTheTicks) {
    Enter();
    Stock(kOwn, {0, 30, 31, 32}, 0);
    Imprison(kOwn);
    OpenExpedition(kOwn);
    // A copy, so that a change to the city's list shows up in the comparison.
    const std::vector<int> before = Info().GetCityInfo(kOwn)->generals;
    const auto unchanged = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(Shown(Exp()));
        EXPECT_EQ(Exp()->state, ExpState::NormalMode);
        EXPECT_TRUE(Info().armys.empty());
        EXPECT_EQ(Info().GetCityInfo(kOwn)->generals, before);
        EXPECT_EQ(Info().GetCityInfo(kOwn)->prefect, 0);
        EXPECT_EQ(Info().GetCityInfo(kOwn)->prisons.size(), 1u);
        EXPECT_TRUE(Live());
        CheckWorld();
    };
    Tick(RowOf(30));
    Tick(RowOf(31));
    Click(Exp()->okButton);
    ASSERT_TRUE(Exp()->takePrison->ActiveSelf());
    Back();
    EXPECT_FALSE(Exp()->takePrison->ActiveSelf());
    unchanged("prisoner question, back key");

    Click(Exp()->okButton);
    EXPECT_EQ(Exp()->state, ExpState::SelectIsTakePrisonMode);
    Click(Exp()->yesButton);   // two ticked without the prefect: the commander list
    EXPECT_EQ(Exp()->state, ExpState::ChangingToSelectCommanderMode);
    Seconds(0.7);
    ASSERT_TRUE(Shown(Exp()->selectCommander.Get()));
    Back();
    Seconds(0.7);
    unchanged("commander list, back key");
    EXPECT_TRUE(Ticked(RowOf(30)) && Ticked(RowOf(31)));
    EXPECT_EQ(Exp()->generalsList[size_t(RowOf(31))]->GetButtonState(), PushedButton::ButtonState::Pressed);
    EXPECT_TRUE(Exp()->takePrisonFlag);   // the answer is kept

    Tick(RowOf(31));   // the prefect and one: two stay, so the prefect list
    Tick(RowOf(0));
    Click(Exp()->okButton);
    // The question is asked again although the earlier yes was kept, so it has to be answered
    // before the list can open.
    Click(Exp()->noButton);
    Seconds(0.7);
    ASSERT_TRUE(Shown(Exp()->appointedPrefect.Get()));
    Back();
    Seconds(0.7);
    unchanged("prefect list, back key");
    EXPECT_EQ(Exp()->selectedCount, 2);

    Tick(RowOf(31));   // every general: the abandon question
    Tick(RowOf(32));
    // Both ways out start from the same four ticks. A prisoner is held, yet only the abandon
    // question appears.
    for (bool backKey : {false, true}) {
        Click(Exp()->okButton);
        ASSERT_TRUE(Exp()->abandonCity->ActiveSelf());
        if (backKey)
            Back();
        else
            Click(Exp()->noButton2);
        EXPECT_FALSE(Exp()->abandonCity->ActiveSelf());
        unchanged(backKey ? "abandon question, back key" : "abandon question, no");
    }
    EXPECT_EQ(Exp()->selectedCount, 4);

    Click(Exp()->cancelButton);
    Seconds(0.25);
    EXPECT_FALSE(Shown(Exp()));
    EXPECT_TRUE(Shown(CityPanel()));
    EXPECT_TRUE(Info().armys.empty());
}

TEST_F(Expedition, MoneyGoesInHundredsUpToTheCitysMoneyWhichStaysInTheCity) {
    // The slider has one step per started hundred and the last step stops at the city's money: 250
    // gives 100, 200, 250, and a fourth tap changes nothing.
    const struct { int money, steps; std::vector<int> taken; } cases[] = {
        {0, 0, {0}}, {250, 3, {100, 200, 250, 250}}, {300, 3, {100, 200, 300}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        Enter();
        Stock(kOwn, {0, 30}, 0);
        Info().GetCityInfo(kOwn)->money = c.money;
        OpenExpedition(kOwn);
        EXPECT_EQ(Exp()->slider->GetMaxValue(), c.steps);
        EXPECT_EQ(Exp()->takeMoney->text, "0");
        for (int want : c.taken) {
            TapOn(Exp()->slider->rightButton->gameObject());
            EXPECT_EQ(Exp()->moneyTook, want);
            EXPECT_EQ(Exp()->takeMoney->text, std::to_string(want));
        }
        // One general goes and the prefect stays, so no question or list stands between OK and the
        // army.
        Tick(RowOf(30));
        Click(Exp()->okButton);
        ASSERT_EQ(Info().armys.size(), 1u);
        EXPECT_EQ(Info().armys[0]->money, c.taken.back());
        EXPECT_EQ(Info().GetCityInfo(kOwn)->money, c.money);
    }
}

TEST_F(Expedition, OneConfirmationMakesOneArmyWhateverElseArrivesWithIt) {
    Enter();
    Stock(kOwn, {0, 30, 31, 32, 33, 34}, 0);
    OpenExpedition(kOwn);
    // The prefect is ticked last, so he is the one refused.
    for (int g : {30, 31, 32, 33, 34, 0}) Tick(RowOf(g));
    EXPECT_EQ(Exp()->selectedCount, 5);   // a sixth is refused
    EXPECT_FALSE(Ticked(RowOf(0)));
    EXPECT_EQ(Exp()->generalsList[size_t(RowOf(0))]->GetButtonState(), PushedButton::ButtonState::Normal);
    Tick(RowOf(34));   // untick two: three without the prefect
    Tick(RowOf(33));
    ASSERT_EQ(Exp()->selectedCount, 3);

    // OK, a second OK, a cancel and a tick in one frame, then a re-tick before the list opens.
    MakeProbe([] {
        // The first OK takes the panel out of NormalMode, so this check keeps the burst from
        // repeating in the next frame.
        if (Exp()->state != ExpState::NormalMode) return;
        Exp()->OnOkButtonHandler();
        Exp()->OnOkButtonHandler();
        Exp()->OnCancelButtonHandler();
        Exp()->OnGeneralSelectedHandler(30);
    });
    Step(2);
    EXPECT_EQ(Exp()->state, ExpState::ChangingToSelectCommanderMode);
    EXPECT_EQ(Exp()->selectedCount, 3);
    // The panel is already changing, so this tick must not count; the list still shows three.
    Tick(RowOf(33));
    Seconds(0.3);
    SelectCommanderController* list = Exp()->selectCommander.Get();
    ASSERT_TRUE(Shown(list));
    EXPECT_EQ(list->generalsList.size(), 3u);
    PickListRow(list->generalsList, 0);
    Seconds(0.3);
    ASSERT_EQ(Info().armys.size(), 1u);
    EXPECT_EQ(Info().armys[0]->generals.size(), 3u);
    // Generals 0, 33 and 34 stay; the prefect is among them, so no prefect list follows.
    EXPECT_EQ(Info().GetCityInfo(kOwn)->generals.size(), 3u);
    CheckWorld();
}

TEST_F(Expedition, TheBackKeyDuringTheSlideInAndACityWithoutGeneralsReturnToTheCityPanel) {
    Enter();
    Stock(kOwn, {0, 30}, 0);
    OpenExpedition(kOwn);
    Click(Exp()->cancelButton);
    Seconds(0.7);
    ASSERT_TRUE(Shown(CityPanel()));
    Seconds(0.3);
    TapOn(CityPanel()->commands[0]->gameObject());
    // OpenExpedition waits 0.7 for the slide; after 0.25 the panel is visible but still moving.
    Seconds(0.25);
    ASSERT_TRUE(Shown(Exp()));
    Back();   // mid-slide
    Seconds(0.25);
    EXPECT_FALSE(Shown(Exp()));
    EXPECT_TRUE(Shown(CityPanel()));

    // A city emptied behind the panel's back: no rows, OK greyed, cancel still works.
    Seconds(0.5);
    Stock(kOwn, {}, -1);
    TapOn(CityPanel()->commands[0]->gameObject());
    Seconds(0.7);
    ASSERT_TRUE(Shown(Exp()));
    for (const auto& row : Exp()->generalsList) EXPECT_FALSE(row->gameObject()->ActiveSelf());
    EXPECT_FALSE(Exp()->okButton->IsEnabled());
    // The handler is called directly because the greyed button would not pass a tap on; with
    // nothing ticked it must do nothing.
    Exp()->OnOkButtonHandler();
    EXPECT_EQ(Exp()->state, ExpState::NormalMode);
    Click(Exp()->cancelButton);
    Seconds(0.25);
    EXPECT_TRUE(Shown(CityPanel()));
    EXPECT_TRUE(Info().armys.empty());
}

TEST(ExpeditionRows, ThePrefectComesFirstThenTheRestFromTheLastAndNoMoreThanTen) {
    CityInfo city;
    city.generals = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    city.prefect = 4;
    // Prefect 4 leads, then 12 down to 3 without him fill the other nine rows; 2 and 1 find no
    // place.
    EXPECT_EQ(ExpeditionController::RowGenerals(city), (std::vector<int>{4, 12, 11, 10, 9, 8, 7, 6, 5, 3}));
    city.prefect = 40;   // away
    city.generals = {1, 2, 3};
    EXPECT_EQ(ExpeditionController::RowGenerals(city), (std::vector<int>{3, 2, 1}));
    // Hundreds are rounded up, so 101 takes two steps, and a negative sum gives none.
    const struct { int money, steps; } money[] = {{0, 0}, {99, 1}, {100, 1}, {101, 2}, {250, 3}, {-5, 0}};
    for (const auto& m : money) EXPECT_EQ(ExpeditionController::MoneySteps(m.money), m.steps) << m.money;
}

}  // namespace
