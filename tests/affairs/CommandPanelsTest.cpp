// The yearly command panels through their real widgets: search, fortify and develop, persuade,
// promotion and use items, with scripted taps and draws.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "affairs/GPController.h"
#include "affairs/IAGeneralsPanel.h"
#include "affairs/SPController.h"
#include "affairs/UOController.h"
#include "engine/World.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using namespace iatest;
using State = IAController::State;

namespace {

// Searches inactive objects too, because a closed panel must still be found. Gives null when no
// object has the name.
template <class T>
T* Find(const char* name) {
    engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// Counts a null component as hidden and judges by the whole parent chain, so a box under a closed
// panel is not shown.
bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

int Code(CityObjectKind kind, int value) { return MakeCityObject(kind, value); }

// Fixture that drives the panels through taps, waits and the back key, with the random source
// replaced by a script. A test usually sets the tables, queues its draws, opens the scene and a
// command, then reads state, texts and tables after each tap. Some waits outlast a slide and
// others stop inside it, so a changed animation time can break a test although the rules are the
// same.
class CommandPanels : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Held by pointer so that the script goes in after the base set-up and comes out before
        // the base tear-down, which keeps draws made in either of them off the script.
        scoped = std::make_unique<engine::ScopedRandomSource>(script);
    }
    void TearDown() override {
        scoped.reset();
        SceneTest::TearDown();
    }
    void Plan(std::vector<double> values) {
        for (double v : values) script.Push(v);
    }

    // These look the panel up by name on each call, so they stay right after a test resets the
    // world and opens the scene again.
    SearchingController* Search() const { return Find<SearchingController>("Searching"); }
    FortificationController* Fortify() const { return Find<FortificationController>("Fortification"); }
    DevelopingController* Develop() const { return Find<DevelopingController>("Developing"); }
    SPController* Persuade() const { return Find<SPController>("SurrenderPrisoners"); }
    GPController* Promotion() const { return Find<GPController>("GeneralsPromotion"); }
    UOController* Items() const { return Find<UOController>("UsingObjects"); }

    // Opens command n and lets its parts slide in.
    void OpenCommand(int n) {
        TapCommand(n);
        Seconds(0.7f);
    }
    // Taps the centre of the row's label by pointer instead of calling the list, so a disabled
    // list or a greyed row can react as it would to a player. A failed ASSERT leaves only this
    // helper; the calling test runs on.
    void TapRow(ListController* list, int i) {
        ASSERT_NE(list, nullptr);
        ListItem* row = list->GetListItem(i);
        ASSERT_NE(row, nullptr);
        const engine::Rect r = row->Font()->WorldBounds();
        Tap(engine::Vec2{r.x + r.width / 2, r.y + r.height / 2});
    }
    // Lets the box type its text, then taps it.
    void Read(DialogueController* box) {
        ASSERT_NE(box, nullptr);
        Seconds(3);
        const engine::Vec3 p = box->gameObject()->Position();
        Tap(engine::Vec2{p.x + 100, p.y});
    }
    static bool Selectable(ListController* list, int i) { return list->GetListItem(i)->GetSelectEnable(); }
    static std::string RowText(ListController* list, int i) { return list->GetListItem(i)->Font()->text; }

    engine::ScriptedRandom script;
    std::unique_ptr<engine::ScopedRandomSource> scoped;
    const ZhongWen& zw = ZhongWen::Instance();
};

// ---- search, fortify, develop ----

TEST_F(CommandPanels, AFoundTalentJoinsAfterTheWholeExchangeAndIsGreyInAllThreeLists) {
    Station(20, 0);
    G(20).strength = 90;
    G(5).strength = G(5).intellect = 95;   // the first free general: the one found
    // 20 makes the search find a person, 0 picks the first of the free generals, which is 5
    // because 0 to 4 are monarchs, and 10 lets him accept; in the next test 50 is a refusal.
    Plan({20, 0, 10});
    Open();
    OpenCommand(IAController::kSearching);
    SearchingController* panel = Search();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->state, IAGeneralsPanel::kSelect);
    ASSERT_EQ(panel->generalsList->GetCount(), 1);

    TapRow(panel->generalsList.Get(), 0);
    EXPECT_EQ(panel->state, IAGeneralsPanel::kCityCardDown);
    EXPECT_FALSE(panel->generalsList->IsEnabled());
    Seconds(0.25f);
    EXPECT_EQ(panel->state, IAGeneralsPanel::kResult);
    EXPECT_FALSE(Shown(panel->cityInfo.Get()));
    EXPECT_EQ(panel->bottomDialogue->text, zw.sousuo_rencai);
    Escape();   // the back key counts only while the list is idle
    EXPECT_EQ(panel->state, IAGeneralsPanel::kResult);

    Read(panel->bottomDialogue.Get());
    Seconds(0.25f);
    EXPECT_EQ(panel->state, SearchingController::kKingAsk);
    EXPECT_EQ(panel->bottomDialogue->text, zw.GetGeneralName(5) + zw.sousuo_rencai_ask);
    // General 20 still has his action here. The third draw, the talent's answer, is made only once
    // the king's question has been read, so two are used so far.
    EXPECT_EQ(G(20).active, 1);
    EXPECT_EQ(script.Draws(), 2);

    Read(panel->bottomDialogue.Get());
    EXPECT_EQ(panel->state, SearchingController::kGeneralAnswer);
    EXPECT_EQ(DrawLog(script), (std::vector<std::string>{"0..100=20", "0..249=0", "0..100=10"}));
    EXPECT_EQ(backend.sound.PlayCount(SearchingController::kJoinSound), 1);
    EXPECT_EQ(panel->topDialogue->text, zw.sousuo_rencai_wenda[0]);
    EXPECT_EQ(G(5).king, kPlayer);
    Read(panel->topDialogue.Get());
    EXPECT_EQ(panel->bottomDialogue->text, zw.sousuo_rencai_wenda[1]);
    Read(panel->bottomDialogue.Get());
    // The last tap alone does not spend the action. It drops to 0 during the wait that follows, by
    // the end of which the row is grey, the selection cleared and the city card back.
    EXPECT_EQ(G(20).active, 1);
    Seconds(0.5f);
    EXPECT_EQ(panel->state, IAGeneralsPanel::kSelect);
    EXPECT_EQ(G(20).active, 0);
    EXPECT_FALSE(Selectable(panel->generalsList.Get(), 0));
    EXPECT_EQ(panel->generalsList->GetSelectIndex(), -1);
    EXPECT_TRUE(panel->generalsList->IsEnabled());
    EXPECT_TRUE(Shown(panel->cityInfo.Get()));

    Escape();
    Seconds(0.3f);
    EXPECT_EQ(Menu()->state, State::Normal);
    // General 5 has 95 in both strength and intellect and gets a row in all three lists, greyed
    // although he has only just joined. The found flag makes a missing row fail, since the loop
    // alone would pass without meeting him.
    for (int n : {IAController::kSearching, IAController::kFortification, IAController::kDeveloping}) {
        SCOPED_TRACE(n);
        OpenCommand(n);
        IAGeneralsPanel* list = n == IAController::kSearching ? static_cast<IAGeneralsPanel*>(Search())
                                : n == IAController::kFortification ? static_cast<IAGeneralsPanel*>(Fortify())
                                                                      : static_cast<IAGeneralsPanel*>(Develop());
        ListController* rows = list->generalsList.Get();
        bool found = false;
        for (int i = 0; i < rows->GetCount(); ++i)
            if (std::any_cast<int>(rows->GetListItem(i)->GetItemData()) == 5) {
                found = true;
                EXPECT_FALSE(Selectable(rows, i));
            }
        EXPECT_TRUE(found);
        Escape();
        Seconds(0.3f);
    }
    // All three planned values were used above, so this checks that opening the lists afterwards
    // drew nothing more.
    EXPECT_FALSE(script.Exhausted());
}

// Two searches share one script: 20, 0, 50 for the first, where 50 is the refusal, and 39, 0 for
// the second. The refusal leaves general 5 without a king, so he is still the first free general
// and 0 picks him again.
TEST_F(CommandPanels, ARefusedTalentStaysFreeAndIsFoundAgain) {
    Station(20, 0);
    Station(21, 0);
    G(20).strength = G(21).strength = 90;
    Plan({20, 0, 50, 39, 0});
    Open();
    OpenCommand(IAController::kSearching);
    SearchingController* panel = Search();
    TapRow(panel->generalsList.Get(), 0);
    Seconds(0.25f);
    Read(panel->bottomDialogue.Get());
    Seconds(0.25f);
    Read(panel->bottomDialogue.Get());
    EXPECT_EQ(panel->answerIdx, 1);
    EXPECT_EQ(backend.sound.PlayCount(SearchingController::kRefuseSound), 1);
    // Replies come in pairs of lines: answerIdx 1 leads to 1 * 2 = 2 for the talent and 3 for the
    // king, where acceptance used 0 and 1.
    EXPECT_EQ(panel->topDialogue->text, zw.sousuo_rencai_wenda[2]);
    Read(panel->topDialogue.Get());
    EXPECT_EQ(panel->bottomDialogue->text, zw.sousuo_rencai_wenda[3]);
    Read(panel->bottomDialogue.Get());
    Seconds(0.5f);
    EXPECT_EQ(G(5).king, -1);

    TapRow(panel->generalsList.Get(), 1);
    Seconds(0.25f);
    EXPECT_EQ(panel->findWhat, 1);
    EXPECT_EQ(panel->findGeneralIdx, 5);
}

// A first draw of 0 finds nothing and no other draw follows. Neither the report nor the time it
// stays open spends the action; reading it does, after a short slide.
TEST_F(CommandPanels, NothingFoundStillEndsTheTurnOnlyOnceTheReportIsRead) {
    Station(20, 0);
    G(20).intellect = 85;
    Plan({0});
    Open();
    OpenCommand(IAController::kSearching);
    SearchingController* panel = Search();
    TapRow(panel->generalsList.Get(), 0);
    Seconds(0.25f);
    EXPECT_EQ(panel->bottomDialogue->text, zw.sousuo_nothing);
    Seconds(3);
    EXPECT_EQ(G(20).active, 1);
    Read(panel->bottomDialogue.Get());
    // Stops inside the slide: 0.1 s after the tap the action is still there, and at 0.25 s it is
    // gone.
    Seconds(0.1f);
    EXPECT_EQ(G(20).active, 1);
    Seconds(0.15f);
    EXPECT_EQ(G(20).active, 0);
    EXPECT_EQ(panel->state, IAGeneralsPanel::kSelect);
    EXPECT_EQ(script.Draws(), 1);
}

// The monarch has 100 in both values, more than generals who win a row in other tests, so the
// refusal shows that he is left out for being the monarch. Both update orders are run because menu
// and panel hand control to each other, and the result must not depend on which one goes first in
// a frame.
TEST_F(CommandPanels, AKingWithOnlyHisMonarchGetsTheNoOneLineOverTheMenuInEitherUpdateOrder) {
    for (bool panelsFirst : {false, true}) {
        SCOPED_TRACE(panelsFirst ? "panels updated first" : "menu updated first");
        engine::World::ResetForTests();
        Misc::ResetBack();
        G(0).strength = G(0).intellect = 100;
        Open(panelsFirst);
        for (int n : {IAController::kSearching, IAController::kFortification, IAController::kDeveloping,
                      IAController::kSurrenderPrisoners, IAController::kGeneralsPromotion}) {
            SCOPED_TRACE(n);
            TapCommand(n);
            EXPECT_EQ(Menu()->state, State::Overlay);
            // Each panel speaks through a box of its own, so the box to read depends on the
            // command.
            DialogueController* box = n == IAController::kSurrenderPrisoners   ? Persuade()->kingDialogue.Get()
                                      : n == IAController::kGeneralsPromotion ? Promotion()->dialogue.Get()
                                      : n == IAController::kSearching         ? Search()->bottomDialogue.Get()
                                      : n == IAController::kFortification     ? Fortify()->bottomDialogue.Get()
                                                                              : Develop()->bottomDialogue.Get();
            EXPECT_TRUE(Shown(box));
            EXPECT_EQ(box->text, n == IAController::kSurrenderPrisoners ? zw.zhaoxiang_no
                                 : n == IAController::kGeneralsPromotion ? zw.shengqian_no
                                                                         : zw.meiyouwujiang);
            EXPECT_EQ(box->headSelct->gameObject()->ChildCount() > 0, true);
            Read(box);
            Seconds(0.6f);
            EXPECT_FALSE(Shown(box));
            EXPECT_EQ(Menu()->state, State::Normal);
            EXPECT_TRUE(TakesInput(Command(n)));
        }
    }
    EXPECT_EQ(script.Draws(), 0);
}

// The increase is 30 plus two draws: 30 + 5 + 0 = 35 at strength 80, and 30 + 9 + 19 = 58 at
// strength 100. The second draw's upper bound is 0 at strength 80 and 20 at 100; the empty range
// still uses up a script value, so the plan needs its 0.
TEST_F(CommandPanels, FortifyNamesTheWholeIncreaseAtTheCapAndGreysTheRow) {
    Station(20, 0);
    Station(21, 0);
    G(20).strength = 80;
    G(21).strength = 100;
    C(0).defense = 9990;
    Plan({5, 0, 9, 19});
    Open();
    OpenCommand(IAController::kFortification);
    FortificationController* panel = Fortify();
    for (int row : {0, 1}) {
        TapRow(panel->generalsList.Get(), row);
        Seconds(0.25f);
        EXPECT_EQ(panel->bottomDialogue->text, zw.GetCityName(0) + zw.chucheng + (row == 0 ? "35" : "58"));
        // 9990 + 35 would be 10025, so defence stops at 9999 while the message names the full 35.
        // The second general can add nothing, and his message still says 58.
        EXPECT_EQ(C(0).defense, 9999);
        Read(panel->bottomDialogue.Get());
        Seconds(0.25f);
        EXPECT_FALSE(Selectable(panel->generalsList.Get(), row));
    }
    EXPECT_EQ(DrawLog(script), (std::vector<std::string>{"0..10=5", "0..0=0", "0..10=9", "0..20=19"}));
}

// General 20 serves in city 7, not in the monarch's city 0, so the card must name city 7 before a
// row is tapped and the gain must land there. The gain is 9000 plus the two draws: 9000 + 999 +
// 1999 = 11998.
TEST_F(CommandPanels, DevelopRaisesThePopulationOfTheGeneralsOwnCity) {
    GiveCity(7, kPlayer);
    Station(20, 7);
    G(20).intellect = 100;
    Plan({999, 1999});
    Open();
    OpenCommand(IAController::kDeveloping);
    DevelopingController* panel = Develop();
    EXPECT_EQ(panel->cityInfo->cityName->text, zw.GetCityName(7));
    TapRow(panel->generalsList.Get(), 0);
    Seconds(0.25f);
    EXPECT_EQ(C(7).population, 100000 + 11998);
    EXPECT_EQ(C(0).population, 100000);
}

// ---- persuade ----

TEST_F(CommandPanels, PersuadingTheOwnGeneralTheArmysPrisonerAndARefusal) {
    // Three kinds of captive share the list: 60 is the player's own man in the prison of city 0,
    // 61 is king 2's man and on no city's prison list, and 62 is king 2's man held in city 0 with
    // loyalty 100. Only the talk with 62 draws, so both planned values are his.
    Imprison(60, kPlayer, 0);
    G(60).soldierCur = 1;
    G(61).prisonerIdx = kPlayer;   // held in an army
    G(61).king = 2;
    Imprison(62, 2, 0);
    G(62).loyalty = 100;
    Plan({50, 5});
    Open();
    OpenCommand(IAController::kSurrenderPrisoners);
    SPController* panel = Persuade();
    ListController* list = panel->prisonerList.Get();
    ASSERT_EQ(list->GetCount(), 3);

    TapRow(list, 0);
    EXPECT_EQ(panel->state, SPController::kKingAsk);
    EXPECT_EQ(panel->kingDialogue->text, zw.GetGeneralName(60) + zw.zhaoxiang_guilai);
    Read(panel->kingDialogue.Get());
    EXPECT_EQ(script.Draws(), 0);
    EXPECT_EQ(panel->dialogueIdx, 5);
    EXPECT_EQ(G(60).soldierCur, G(60).soldierMax);
    EXPECT_EQ(backend.sound.PlayCount(SPController::kJoinSound), 1);
    EXPECT_EQ(panel->prisonerDialogue->text, zw.zhaoxiang_wenda[10]);
    Read(panel->prisonerDialogue.Get());
    EXPECT_EQ(panel->kingDialogue->text, zw.zhaoxiang_wenda[11]);
    Read(panel->kingDialogue.Get());
    EXPECT_EQ(panel->state, SPController::kDialogueOver);
    Seconds(0.5f);
    EXPECT_EQ(panel->state, SPController::kSelect);
    // His row stays, greyed, until the panel is opened again, which keeps 61 at row 1 and 62 at
    // row 2.
    EXPECT_FALSE(Selectable(list, 0));

    // A prisoner carried by an army cannot be persuaded: the king says one line, nothing is drawn
    // and the captor stays the same.
    TapRow(list, 1);
    EXPECT_EQ(panel->state, SPController::kNotInCity);
    EXPECT_EQ(panel->kingDialogue->text, zw.GetGeneralName(61) + zw.zhaoxiang_buzai);
    EXPECT_EQ(G(61).active, 0);
    Read(panel->kingDialogue.Get());
    Seconds(0.5f);
    EXPECT_EQ(panel->state, SPController::kSelect);
    EXPECT_EQ(script.Draws(), 0);
    EXPECT_EQ(G(61).prisonerIdx, kPlayer);

    TapRow(list, 2);
    Escape();   // ignored mid-talk
    EXPECT_EQ(panel->state, SPController::kKingAsk);
    Read(panel->kingDialogue.Get());
    // 50 is a refusal here, and the second draw, from 5 up to 19, is then taken off his loyalty:
    // 100 - 5 = 95.
    EXPECT_EQ(DrawLog(script), (std::vector<std::string>{"0..100=50", "5..20=5"}));
    EXPECT_EQ(panel->dialogueIdx, 1);
    EXPECT_EQ(G(62).loyalty, 95);
    EXPECT_EQ(backend.sound.PlayCount(SPController::kRefuseSound), 1);
    Read(panel->prisonerDialogue.Get());
    Read(panel->kingDialogue.Get());
    Seconds(0.5f);

    Escape();
    Seconds(0.3f);
    EXPECT_EQ(Menu()->state, State::Normal);
    OpenCommand(IAController::kSurrenderPrisoners);
    ASSERT_EQ(list->GetCount(), 2);   // 60 has rejoined
    // 61 and 62 have moved up a row and are still grey, so reopening the panel gives no second
    // try.
    EXPECT_FALSE(Selectable(list, 0));
    EXPECT_FALSE(Selectable(list, 1));
}

// ---- promotion ----

TEST_F(CommandPanels, ThreePromotionsInARowAndBackingOutOfTheJobPanel) {
    Station(20, 0);
    G(20).level = 45;
    G(20).magic = {20, -1, -1, -1};
    Open();
    OpenCommand(IAController::kGeneralsPromotion);
    GPController* panel = Promotion();
    ListController* list = panel->generalsList.Get();
    ASSERT_EQ(list->GetCount(), 1);

    // Taken before the job panel opens, to show that backing out of it changes no record.
    const std::string before = WorldFingerprint();
    TapRow(list, 0);
    EXPECT_EQ(panel->state, GPController::kSelectJob);
    EXPECT_EQ(panel->jobsIdx, (std::array<int, 3>{30, 35, 31}));
    // The job panel sits level with the tapped row: the row's world height less that of the
    // panel's parent gives the local height to compare.
    EXPECT_FLOAT_EQ(panel->jobsCtrl->GetOriginalPosition().y,
                    list->GetListItem(0)->gameObject()->Position().y - panel->jobsCtrl->gameObject()->Parent()->Position().y);
    EXPECT_EQ(LabelText(panel->jobsName[1].Get()), zw.GetJobsName(35));
    Tap(panel->jobsName[0].Get());   // still sliding: dropped
    Step();                          // the panel reads the click in the frame after it
    EXPECT_EQ(panel->state, GPController::kSelectJob);
    EXPECT_EQ(panel->jobsName[0]->GetButtonState(), Button::ButtonState::Normal);
    Seconds(0.5f);
    Escape();
    EXPECT_EQ(panel->state, GPController::kSelectGeneral);
    EXPECT_FALSE(Shown(panel->jobsCtrl.Get()));
    EXPECT_EQ(WorldFingerprint(), before);
    Seconds(0.1f);

    // Each promotion writes the new job's number into the next empty slot. The first two rounds
    // choose with buttons 0 and 1; the third offers no choice and goes straight to the king's
    // words. After it all four slots are full and the row closes.
    const std::array<int, 4> slots[] = {{20, 30, -1, -1}, {20, 30, 45, -1}, {20, 30, 45, 49}};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Selectable(list, 0));
        TapRow(list, 0);
        if (step < 2) {
            Seconds(0.5f);
            Tap(panel->jobsName[size_t(step)].Get());
            Step();
        }
        EXPECT_EQ(panel->state, GPController::kKingDialogue);
        EXPECT_EQ(G(20).magic, slots[step]);
        EXPECT_EQ(panel->dialogue->text,
                  zw.shengqian_feng + zw.GetGeneralName(20) + zw.shengqian_wei + zw.GetJobsName(G(20).job));
        Read(panel->dialogue.Get());
        EXPECT_EQ(panel->dialogue->text, zw.shengqian_answer);
        Read(panel->dialogue.Get());
        EXPECT_EQ(panel->state, GPController::kSelectGeneral);
        Seconds(0.5f);
    }
    EXPECT_EQ(G(20).job, 49);
    EXPECT_FALSE(Selectable(list, 0));
    EXPECT_EQ(G(20).active, 1);   // a promotion uses no action
}

// Level 25 carries him through two promotions: button 2 gives 10, then jobs 16, 14 and 17 are
// offered and button 0 gives 16. The row then greys with one slot still at -1, where the level 45
// general went on to fill his fourth.
TEST_F(CommandPanels, ALevel25GeneralKeepsHisRowAfterHisFirstPromotion) {
    Station(20, 0);
    G(20).level = 25;
    G(20).magic = {3, -1, -1, -1};
    Open();
    OpenCommand(IAController::kGeneralsPromotion);
    GPController* panel = Promotion();
    ListController* list = panel->generalsList.Get();
    TapRow(list, 0);
    Seconds(0.5f);
    Tap(panel->jobsName[2].Get());
    Read(panel->dialogue.Get());
    Read(panel->dialogue.Get());
    EXPECT_EQ(G(20).magic[1], 10);
    EXPECT_TRUE(Selectable(list, 0));
    TapRow(list, 0);
    EXPECT_EQ(panel->jobsIdx, (std::array<int, 3>{16, 14, 17}));
    Seconds(0.5f);
    Tap(panel->jobsName[0].Get());
    Read(panel->dialogue.Get());
    Read(panel->dialogue.Get());
    EXPECT_EQ(G(20).magic, (std::array<int, 4>{3, 10, 16, -1}));
    EXPECT_FALSE(Selectable(list, 0));
}

// ---- use items ----

class UsingItems : public CommandPanels {
protected:
    // A second city with its own general and tally makes the object list run over both: rows 0 to
    // 3 come from city 0 and row 4 from city 7. The two equal books let a test use one and see
    // what becomes of the other.
    void SetUp() override {
        CommandPanels::SetUp();
        GiveCity(7, kPlayer);
        Station(20, 7);
        C(0).objects = {kA, kB, kBook, kBook};
        C(7).objects = {kTally};
    }
    static constexpr int kA = MakeCityObject(CityObjectKind::Equipment, 1);
    static constexpr int kB = MakeCityObject(CityObjectKind::Equipment, 12);
    static constexpr int kBook = MakeCityObject(CityObjectKind::Formation, 2);
    static constexpr int kTally = MakeCityObject(CityObjectKind::Arms, 8);

    // Reads the rows in display order by their stored code. The unequip row carries -1, so a test
    // can see whether it is there and that it comes last.
    std::vector<int> ObjectCodes() {
        std::vector<int> out;
        ListController* list = Items()->objsList.Get();
        for (int i = 0; i < list->GetCount(); ++i)
            out.push_back(std::any_cast<UOController::CityObjectsData>(list->GetListItem(i)->GetItemData()).code);
        return out;
    }
};

// Follows kB through being taken and given back. Taking it removes its row and adds the unequip
// row at the end. Giving it back appends it to city 0's list and to the end of the rows, so it
// does not return to its old place after kA.
TEST_F(UsingItems, OpensOnTheMonarchWithEveryCitysObjectsAndTheUnequipRowComesAndGoes) {
    Open();
    OpenCommand(IAController::kUsingObjects);
    UOController* panel = Items();
    ListController* generals = panel->generalsInfoList.Get();
    ListController* objects = panel->objsList.Get();
    ASSERT_EQ(generals->GetCount(), 2);
    EXPECT_EQ(generals->GetSelectIndex(), 0);
    EXPECT_EQ(RowText(generals, 0), UOController::GetGeneralInfo(0));
    EXPECT_EQ(ObjectCodes(), (std::vector<int>{kA, kB, kBook, kBook, kTally}));
    EXPECT_EQ(RowText(objects, 4), "弓箭兵兵符");

    TapRow(objects, 1);   // the sword: he holds nothing, so the row goes
    EXPECT_EQ(G(0).equipment, 12);
    EXPECT_EQ(ObjectCodes(), (std::vector<int>{kA, kBook, kBook, kTally, -1}));
    EXPECT_EQ(RowText(objects, 4), zw.xiexia);
    EXPECT_EQ(RowText(generals, 0), UOController::GetGeneralInfo(0));
    EXPECT_EQ(C(0).objects, (std::vector<int>{kA, kBook, kBook}));

    TapRow(generals, 1);   // he holds nothing: no unequip row, the sword's kind is free to him
    EXPECT_EQ(ObjectCodes(), (std::vector<int>{kA, kBook, kBook, kTally}));
    TapRow(generals, 0);
    Step();
    TapRow(objects, 4);    // off again: stored in his city, a row for it at the end
    EXPECT_EQ(G(0).equipment, -1);
    EXPECT_EQ(C(0).objects, (std::vector<int>{kA, kBook, kBook, kB}));
    EXPECT_EQ(ObjectCodes(), (std::vector<int>{kA, kBook, kBook, kTally, kB}));
    EXPECT_EQ(RowText(generals, 0).substr(RowText(generals, 0).size() - 12), std::string(12, ' '));
    EXPECT_EQ(script.Draws(), 0);
}

// A swap keeps positions: item 12 leaves index 1 of city 0's list and item 20 takes that index, in
// the table and in the rows. Swapping again restores the list exactly, where unequipping would
// append.
TEST_F(UsingItems, EquippingASecondItemSwapsItIntoTheSamePlace) {
    G(0).equipment = 20;
    Open();
    OpenCommand(IAController::kUsingObjects);
    UOController* panel = Items();
    ListController* objects = panel->objsList.Get();
    TapRow(objects, 1);
    EXPECT_EQ(G(0).equipment, 12);
    EXPECT_EQ(C(0).objects, (std::vector<int>{kA, Code(CityObjectKind::Equipment, 20), kBook, kBook}));
    EXPECT_EQ(ObjectCodes(), (std::vector<int>{kA, Code(CityObjectKind::Equipment, 20), kBook, kBook, kTally, -1}));
    EXPECT_EQ(RowText(objects, 1), zw.GetEquipmentName(20));
    EXPECT_EQ(objects->GetSelectIndex(), -1);
    Step();
    TapRow(objects, 1);   // and back
    EXPECT_EQ(G(0).equipment, 20);
    EXPECT_EQ(C(0).objects, (std::vector<int>{kA, kB, kBook, kBook}));
}

// Gains are cut at 999, but the full 10 comes off later: 995 + 10 and 990 + 10 both stop at 999,
// and 999 - 10 leaves both at 989. Near the cap, putting the item on and off therefore does not
// restore 995 and 990.
TEST_F(UsingItems, AManaBookNear999StopsAtTheCapAndComesOffWhole) {
    C(0).objects = {MakeCityObject(CityObjectKind::Equipment, 5)};   // mana 10
    G(0).manaMax = 995;
    G(0).manaCur = 990;
    Open();
    OpenCommand(IAController::kUsingObjects);
    ListController* objects = Items()->objsList.Get();
    TapRow(objects, 0);
    EXPECT_EQ(G(0).manaMax, 999);
    EXPECT_EQ(G(0).manaCur, 999);
    Step();
    TapRow(objects, objects->GetCount() - 1);   // the unequip row
    EXPECT_EQ(G(0).manaMax, 989);
    EXPECT_EQ(G(0).manaCur, 989);
}

// Learning sets a bit, 1 | 2 = 3 after the book and 1 | 8 = 9 after the tally, and uses the object
// up. One kBook row goes; the other, now at row 2, greys because he already knows that formation.
TEST_F(UsingItems, ALearnedFormationIsAnnouncedAndTheSecondBookGreys) {
    Open();
    OpenCommand(IAController::kUsingObjects);
    UOController* panel = Items();
    ListController* objects = panel->objsList.Get();
    TapRow(objects, 2);
    EXPECT_EQ(panel->state, UOController::kDialogueShowing);
    EXPECT_EQ(G(0).formation, 1 | 2);
    EXPECT_EQ(panel->dialogue->text, zw.GetGeneralName(0) + zw.xuehuile + zw.GetFormationName(2));
    EXPECT_FALSE(objects->IsEnabled());
    EXPECT_EQ(ObjectCodes(), (std::vector<int>{kA, kB, kBook, kTally}));
    EXPECT_FALSE(Selectable(objects, 2));
    Escape();   // not while the box is read
    EXPECT_EQ(panel->state, UOController::kDialogueShowing);
    Read(panel->dialogue.Get());
    EXPECT_EQ(panel->state, UOController::kNormal);
    Step();
    EXPECT_TRUE(objects->IsEnabled());

    // With one book gone the tally has moved from row 4 to row 3. It is taken from city 7 although
    // the monarch is in city 0.
    TapRow(objects, 3);   // the troop tally
    EXPECT_EQ(panel->dialogue->text, zw.GetGeneralName(0) + zw.jublzh + zw.GetArmsName(8) + zw.denengli);
    EXPECT_EQ(G(0).arms, 1 | 8);
    EXPECT_TRUE(C(7).objects.empty());
}

TEST_F(UsingItems, AGeneralInAnArmyTakesFromAnyCityButCannotPutHisItemDown) {
    // Undoes the posting made in SetUp on both sides, the general's city and the city's list, but
    // leaves his king, which is how a general away with an army is recorded.
    G(20).city = -1;
    C(7).generals.clear();
    C(7).objects = {kB};
    Open();
    OpenCommand(IAController::kUsingObjects);
    UOController* panel = Items();
    ListController* generals = panel->generalsInfoList.Get();
    ListController* objects = panel->objsList.Get();
    TapRow(generals, 1);
    // kB now lies in both cities, at rows 1 and 4, so the tap must take it from the city that its
    // row stands for.
    TapRow(objects, 4);   // the sword stored in city 7
    EXPECT_EQ(G(20).equipment, 12);
    EXPECT_TRUE(C(7).objects.empty());
    ASSERT_EQ(ObjectCodes().back(), -1);
    // Without a city there is nowhere to store the item, so the unequip tap must leave the records
    // and the row as they were and the list usable.
    const std::string before = WorldFingerprint();
    Step();
    TapRow(objects, objects->GetCount() - 1);
    EXPECT_EQ(WorldFingerprint(), before);
    EXPECT_EQ(ObjectCodes().back(), -1);
    Step();
    EXPECT_TRUE(objects->IsEnabled());

    Escape();
    Seconds(0.3f);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(Menu()->state, State::Normal);
}

}  // namespace
