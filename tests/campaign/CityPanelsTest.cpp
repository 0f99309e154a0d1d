// CityPanelsTest.cpp: the city panels in the campaign scene: the target list's hand-over, the
// command rows and card by owner, the back key through every panel and state, conscription, the
// generals pages and the prefect appointment with its announcement.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StrategyFixture.h"
#include "campaign/AppointedPrefectController.h"
#include "campaign/CCGeneralsInfoController.h"
#include "campaign/CCInformationController.h"
#include "campaign/CampaignCaptions.h"
#include "campaign/ConscriptionController.h"
#include "state/ZhongWen.h"

using engine::GameObject;
using engine::Vec3;
using CityState = CityCommandsController::State;
using PageState = CCGeneralsInfoController::State;
using ConsState = ConscriptionController::State;

namespace {

constexpr int kOwn = 0;       // the player's, with his monarch (general 0) and generals 30..32
constexpr int kOwnNoKing = 2; // the player's, without the monarch: generals 40 and 41, a prisoner
constexpr int kForeign = 1;   // king 1's
constexpr int kEmpty = 20;    // nobody's
constexpr int kPrisoner = 50;

// Tests change the world tables first, then call EnterWorld, which starts the scene, plants the
// prisoner and records the baseline. The helpers below need that order: OpenCity and the accessors
// work on live panels, and CheckWorld compares against the recorded baseline. A table change made
// after EnterWorld belongs in the live records from Info() instead, as several tests do.
class CityPanels : public campaigntest::StrategyFixture {
protected:
    // The base runs first, so these rows are written on top of whatever it has laid down. The
    // scene has not been entered yet, which leaves each test free to change more rows before
    // EnterWorld.
    void SetUp() override {
        StrategyFixture::SetUp();
        for (int g : {30, 31, 32}) world.Set("General", g, "King", "0").Set("General", g, "City", "0");
        for (int g : {40, 41}) world.Set("General", g, "King", "0").Set("General", g, "City", "2");
        world.Set("General", 2, "City", "3").Set("City", 2, "King", "0");   // king 2's monarch elsewhere
        // No money: the running map buys no reservists, so the first city's troops keep their sum.
        world.Set("City", 0, "Reservist", "50").Set("City", 0, "Money", "0");
        // Places for cavalry give conscription something to fill: general 31 can take 20 men from
        // a pool of 50, which leaves 30.
        world.Set("General", 30, "KnightMax", "10");
        // Arms is a bit mask: 11 = 1 + 2 + 8, so the arms buttons 0, 1 and 3 are his and button 2
        // is not.
        world.Set("General", 31, "KnightMax", "20").Set("General", 31, "Arms", "11");   // bits 0, 1, 3
    }
    void EnterWorld() {
        Enter();
        // A prisoner held in the second city.
        GeneralInfo* p = Info().GetGeneralInfo(kPrisoner);
        // The capture has to agree on both sides: the general's own fields name the city and his
        // place, and the city's prisons list names him. He is not put into the city's generals, so
        // neither Troops nor the generals pages count him there.
        p->king = 5;
        p->city = kOwnNoKing;
        p->prisonerIdx = 0;
        Info().GetCityInfo(kOwnNoKing)->prisons = {kPrisoner};
        // Taken last, once the scene is running, so troops a test has set in the tables beforehand
        // are part of the sum.
        baseline = Troops(kOwn);
    }

    // What a city holds of troops and reservists: conscription only moves them.
    static int Troops(int c) {
        const CityInfo* city = Info().GetCityInfo(c);
        // Pool plus infantry plus cavalry of the stationed generals. Moving one man from the pool
        // to general 31 turns 50 + 0 into 49 + 1, so the sum stays the same whatever the slider or
        // the fill button does.
        int sum = city->reservist;
        for (int g : city->generals) sum += Info().GetGeneralInfo(g)->soldierCur + Info().GetGeneralInfo(g)->knightCur;
        return sum;
    }
    // The world after every step: pools and troops within their bounds, every city's generals
    // stationed there, one arms bit each, and the first city's troops unchanged in sum.
    void CheckWorld() const {
        // Walks every city and not just the opened one, so a panel that writes to the wrong city
        // or general is noticed too.
        for (int c = 0; c < Informations::cityNum; ++c) {
            const CityInfo* city = Info().GetCityInfo(c);
            EXPECT_GE(city->reservist, 0) << "city " << c;
            EXPECT_LE(city->reservist, city->reservistMax) << "city " << c;
            for (int g : city->generals) {
                const GeneralInfo* r = Info().GetGeneralInfo(g);
                EXPECT_EQ(r->city, c) << "general " << g;
                EXPECT_TRUE(r->soldierCur >= 0 && r->soldierCur <= r->soldierMax) << "general " << g;
                EXPECT_TRUE(r->knightCur >= 0 && r->knightCur <= r->knightMax) << "general " << g;
                // x & (x - 1) clears the lowest set bit, so the result is 0 for a single bit: 8 &
                // 7 = 0 passes, 11 & 10 = 10 fails. The test for > 0 is needed because 0 would
                // otherwise pass.
                EXPECT_TRUE(r->armsCur > 0 && (r->armsCur & (r->armsCur - 1)) == 0) << "general " << g;
            }
        }
        // Holds only while nothing else feeds the pool, which is why SetUp leaves the first city
        // without money. A test that changes this city's troops by hand after EnterWorld must take
        // the baseline again.
        EXPECT_EQ(Troops(kOwn), baseline);
    }

    // The three accessors go through CityPanel() on every call and keep no pointer.
    // PanelAfterTheBox copies the links, so either panel leads to the same three controllers.
    static CCGeneralsInfoController* Pages() { return CityPanel()->generalsInfo.Get(); }
    static ConscriptionController* Conscription() { return CityPanel()->conscription.Get(); }
    static AppointedPrefectController* Prefects() { return CityPanel()->prefectAppointed.Get(); }
    static bool Shown(const engine::Component* c) { return c->gameObject()->ActiveInHierarchy(); }
    static GameObject* RowObject(int i) { return CityPanel()->commands[size_t(i)]->gameObject(); }

    // The city's panel as the loop opens it for one target, its slide finished.
    void OpenCity(int c) {
        // The game is paused and the target queued before Show, which opens what is queued. Call
        // this from the running map, since the tests read a return to Normal as the sign that the
        // panel has been left.
        Loop()->SetGamePause();
        Targets()->AddCityTarget(c);
        Targets()->Show();
        Seconds(0.45);
        // The wait must outlast the slide, because the back key is ignored until then. A failed
        // ASSERT leaves only this helper, not the test that called it, so the caller runs on.
        ASSERT_EQ(CityPanel()->state, CityState::NormalMode);
    }
    // A row of the city panel, then its panel's slide in.
    void Choose(int row) {
        TapOn(RowObject(row));
        Seconds(0.7);
    }
    // The tap lands 12 units to the right of the item's own position. The item must exist, so
    // check the list's count first where it may be empty.
    void TapRow(const ListController* list, int i) { TapOn(list->GetListItem(i)->gameObject(), {12, 0, 0}); }
    std::string Label(const engine::Ref<engine::SpriteFont>& f) const { return f->text; }

    // A second city panel, made after the announcement box so that the box steps first; the
    // column, the card and every link move over to it.
    void PanelAfterTheBox() {
        // The new root is inactive before the component is added and stays so until a target opens
        // it, so all links are in place by the time the panel is first shown.
        CityCommandsController* old = CityPanel();
        GameObject* root = GameObject::Create("LateCityCommands", old->gameObject()->Parent());
        root->SetActive(false);
        root->localPosition = old->gameObject()->localPosition;
        auto* late = root->AddComponent<CityCommandsController>();
        late->strCtrl = old->strCtrl;
        late->cityCommands = old->cityCommands;
        late->infoCtrl = old->infoCtrl;
        late->kingDialog = old->kingDialog;
        late->conscription = old->conscription;
        late->generalsInfo = old->generalsInfo;
        late->prefectAppointed = old->prefectAppointed;
        late->commands = old->commands;
        // The column and the card must hang under the new root: showing or hiding it has to take
        // them along, and the old root stays hidden from here on.
        old->cityCommands->gameObject()->SetParent(root);
        old->infoCtrl->gameObject()->SetParent(root);
        // The way back is linked too. Each sub-panel, and the target list, would otherwise still
        // bring up the old panel. Two of them hold the panel's object and two its controller.
        Prefects()->ccCtrl = late;
        Conscription()->cityCommandsCtrl = root;
        Pages()->cityCommandsCtrl = root;
        Targets()->cityCmdCtrl = late;
    }

    // Troops of the first city as EnterWorld found them; CheckWorld compares against it.
    int baseline = 0;
};

// Each round opens one city, compares the card and the rows, tries the generals row and then goes
// back to the running map, so that the next OpenCity starts from the same place.
TEST_F(CityPanels, EachCityShowsItsCardByOwnerAndOffersRowsOnlyToThePlayer) {
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string none = CCInformationController::kNone;
    struct Case {
        const char* name;
        int city;
        // Indexed like CityPanel()->commands. The last two rows are on only for the second city,
        // which holds a prisoner and lacks the monarch.
        std::array<bool, 5> rows;
        bool figures;          // defense, population, money, reservists shown
        bool landOnly;         // defense and population only
        bool counts;           // generals counted
    };
    // Figures the player may not see read kNone and not 0. Another king's city still tells how
    // many generals it has; nobody's city tells its defense and population but no count of
    // generals.
    const Case cases[] = {
        {"own, the monarch there", kOwn, {true, true, true, false, false}, true, false, true},
        {"own, a prisoner, no monarch", kOwnNoKing, {true, true, true, true, true}, true, false, true},
        {"another king's", kForeign, {false, false, false, false, false}, false, false, true},
        {"nobody's", kEmpty, {false, false, false, false, false}, false, true, false},
    };
    // Set before EnterWorld, so the seven riders are in the baseline. The card must still show 40
    // soldiers at the end of the test, not 47.
    world.Set("General", 30, "KnightCur", "7");   // cavalry is not counted on the card
    EnterWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenCity(c.city);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(CityPanel()->commands[size_t(i)]->IsEnabled(), c.rows[size_t(i)]) << "row " << i;
        const CCInformationController* card = CityPanel()->infoCtrl.Get();
        const CityInfo* city = Info().GetCityInfo(c.city);
        EXPECT_EQ(Label(card->cityName), zw.GetCityName(c.city));
        EXPECT_EQ(Label(card->historyTime), "190" + zw.nian);
        EXPECT_EQ(Label(card->defense), c.figures || c.landOnly ? std::to_string(city->defense) : none);
        EXPECT_EQ(Label(card->population), c.figures || c.landOnly ? std::to_string(city->population) : none);
        EXPECT_EQ(Label(card->money), c.figures ? std::to_string(city->money) : none);
        EXPECT_EQ(Label(card->reservistNum),
                  c.figures ? std::to_string(city->reservist) + "/" + std::to_string(city->reservistMax) : none);
        EXPECT_EQ(Label(card->generalNum), c.counts ? std::to_string(city->generals.size()) : none);
        EXPECT_EQ(Label(card->soldierNum), c.figures ? std::to_string(city->soldiersNum()) : none);
        EXPECT_EQ(Label(card->prisonNum), c.figures ? std::to_string(city->prisons.size()) : none);
        // Without an owner there is no prefect or king to look up: both labels carry the same
        // caption and no head is loaded.
        if (c.city == kEmpty) {
            EXPECT_EQ(Label(card->prefect), zw.wurenzhanling);
            EXPECT_EQ(Label(card->kingName), zw.wurenzhanling);
            EXPECT_FALSE(card->head->go);
        } else {
            EXPECT_EQ(Label(card->prefect), zw.GetGeneralName(city->prefect));
            EXPECT_EQ(Label(card->kingName), zw.GetKingName(city->king));
            EXPECT_TRUE(card->head->go);
        }
        // A greyed row takes no tap; every panel leaves by the back key to the running map.
        TapOn(RowObject(CityCommandsController::kGenerals));
        // Two frames are enough for the tap to change the state but too few for the slide to end,
        // so the passing state ChangingToCommandMode can still be seen. On a disabled row the
        // state must not move at all.
        Step(2);
        EXPECT_EQ(CityPanel()->state, c.rows[CityCommandsController::kGenerals] ? CityState::ChangingToCommandMode
                                                                                 : CityState::NormalMode);
        if (c.rows[CityCommandsController::kGenerals]) {
            Seconds(0.7);
            Back();
            Seconds(0.3);
            ASSERT_TRUE(Shown(CityPanel()));
            // The city panel is visible but still sliding in, and a back press now would be
            // ignored. Only after this wait does the next one lead to the map.
            Seconds(0.45);
        }
        Back();
        Seconds(0.25);
        EXPECT_EQ(State(), StrategyController::State::Normal);
        EXPECT_FALSE(Shown(CityPanel()));
        CheckWorld();
    }
    OpenCity(kOwn);
    // The monarch and generals 30 to 32 with ten soldiers each.
    EXPECT_EQ(Label(CityPanel()->infoCtrl->soldierNum), std::to_string(4 * 10));
}

TEST_F(CityPanels, TheRemnantsCityNamesTheBandits) {
    EnterWorld();
    // An owner equal to kingNum stands for no king in the tables, so the card needs a caption of
    // its own for it. The live record is changed because the scene is already running.
    Info().GetCityInfo(kForeign)->king = Info().kingNum;
    OpenCity(kForeign);
    EXPECT_EQ(Label(CityPanel()->infoCtrl->kingName), ZhongWen::Instance().daozei);
}

TEST_F(CityPanels, APickHandsOverOnceEvenWhenGameTimeOutrunsTheListsSlide) {
    EnterWorld();
    auto army = std::make_shared<ArmyInfo>();
    army->commander = 31;
    army->king = 0;
    // The same two targets are queued in both rounds and only the order of the taps changes, so
    // each kind of pick is once the first and once the ignored one.
    for (bool armyFirst : {false, true}) {
        SCOPED_TRACE(armyFirst ? "army row" : "city row");
        engine::Time::SetTimeScale(2);   // 0.2 game seconds pass in 0.1 real ones
        Loop()->SetGamePause();
        // Two targets make the list itself appear. Rows keep the order of adding: 0 is the city, 1
        // the army.
        Targets()->AddCityTarget(kOwn);
        Targets()->AddArmyTarget(army);
        Targets()->Show();
        ASSERT_TRUE(Shown(Targets()));
        Step(30);   // the slide in
        const ListController* list = Targets()->targetList.Get();
        TapRow(list, armyFirst ? 1 : 0);
        TapRow(list, armyFirst ? 0 : 1);   // a second pick while the first is taken: ignored
        // The data must still name the first pick after the second tap.
        EXPECT_EQ(Targets()->targetData.type, armyFirst ? ChoiceTargetController::kArmy : ChoiceTargetController::kCity);
        Step(10);
        if (armyFirst) {
            // The army's panel, and only it.
            EXPECT_TRUE(Targets()->armyCmdCtrl->ActiveSelf());
            EXPECT_FALSE(Shown(CityPanel()));
            Back();
            Step(30);
            EXPECT_EQ(State(), StrategyController::State::Normal);
        } else {
            ASSERT_TRUE(Shown(CityPanel()));
            // The panel takes a row while it slides in; the list must not bring it back.
            CityPanel()->OnCommandsButtonClickHandler(CityCommandsController::kGenerals);
            // The pages are opened while the list is still on its way out. If the list handed over
            // a second time at the end of its slide, the city panel would reappear over them, so
            // it is checked here and again after 30 more frames.
            Step(20);
            EXPECT_FALSE(Shown(CityPanel()));
            EXPECT_TRUE(Shown(Pages()));
            EXPECT_FALSE(Shown(Targets()));
            // The list must be emptied by the hand-over, or the next round would show these
            // targets again.
            EXPECT_EQ(Targets()->GetCount(), 0);
            Step(30);
            EXPECT_FALSE(Shown(CityPanel()));
            Back();
            Step(45);   // the pages' wait, then the city's slide in
            Back();
            Step(30);
            EXPECT_EQ(State(), StrategyController::State::Normal);
        }
        // The scale is set through a static call and outlives this round, so it goes back to 1
        // before the remaining frames run.
        engine::Time::SetTimeScale(1);
        Step(30);
        CheckWorld();
    }
}

// Each case brings the panels into one state, then gets a single back press and a second of time.
// Panels opened from the city return to the city, inner modes return to the panel's first mode,
// and a press during a change between panels or modes is dropped, so the change still completes.
TEST_F(CityPanels, TheBackKeyStepsBackOnePanelFromEveryStateAndWaitsWhileTheCitySlidesIn) {
    struct Case {
        const char* name;
        std::function<void()> reach;    // from the open city panel of the own city
        std::function<void()> expect;   // a second after one back press
    };
    // Shared by the panels that hang directly under the city. The game must still be paused, as
    // one press may not run through to the map.
    const auto cityBack = [] {
        EXPECT_TRUE(Shown(CityPanel()));
        EXPECT_EQ(CityPanel()->state, CityState::NormalMode);
        EXPECT_EQ(State(), StrategyController::State::Pause);
    };
    const Case cases[] = {
        {"city, sliding in",
         [this] {
             // The loop has already opened the city with its slide finished, so this leaves it
             // again and reopens it by hand with four frames only. The tested press then falls
             // into the slide.
             Back();
             Seconds(0.3);
             Loop()->SetGamePause();
             Targets()->AddCityTarget(kOwn);
             Targets()->Show();
             Step(4);
         },
         [] { EXPECT_TRUE(Shown(CityPanel())); EXPECT_EQ(State(), StrategyController::State::Pause); }},
        {"city", [] {},
         [] {
             EXPECT_FALSE(Shown(CityPanel()));
             EXPECT_EQ(State(), StrategyController::State::Normal);
             // The press must be used up, or a panel opened later would take it as its own.
             EXPECT_FALSE(Misc::IsBack());
         }},
        {"city, a row taken", [this] { TapOn(RowObject(CityCommandsController::kGenerals)); },
         [] { EXPECT_TRUE(Shown(Pages())); EXPECT_FALSE(Shown(CityPanel())); }},
        {"pages' list", [this] { Choose(CityCommandsController::kGenerals); }, cityBack},
        {"pages' list, sliding in", [this] { TapOn(RowObject(CityCommandsController::kGenerals)); Seconds(0.25); }, cityBack},
        {"pages, changing to the tabs",
         [this] { Choose(CityCommandsController::kGenerals); TapRow(Pages()->generalsList.Get(), 0); },
         [] { EXPECT_EQ(Pages()->state, PageState::GeneralInformationMode); }},
        {"pages' tabs",
         [this] { Choose(CityCommandsController::kGenerals); TapRow(Pages()->generalsList.Get(), 0); Seconds(0.7); },
         [] {
             // From the tabs one press leads to the list within the same controller; the city
             // stays hidden until the next press.
             EXPECT_EQ(Pages()->state, PageState::SelectGeneralMode);
             EXPECT_TRUE(Shown(Pages()->generalsList.Get()));
             EXPECT_FALSE(Pages()->information->ActiveSelf());
         }},
        {"conscription", [this] { Choose(CityCommandsController::kConscription); }, cityBack},
        {"conscription, changing to arms",
         [this] { Choose(CityCommandsController::kConscription); TapOn(Conscription()->cmdBtn[1]->gameObject()); },
         [] { EXPECT_EQ(Conscription()->state, ConsState::SelectArmsMode); }},
        {"conscription's arms",
         [this] { Choose(CityCommandsController::kConscription); TapOn(Conscription()->cmdBtn[1]->gameObject()); Seconds(0.7); },
         [] {
             // Leaving the arms only swaps the two layouts back; conscription itself stays open.
             EXPECT_EQ(Conscription()->state, ConsState::NormalMode);
             EXPECT_TRUE(Conscription()->commandsLayout->gameObject()->ActiveSelf());
             EXPECT_FALSE(Conscription()->armsLayout->gameObject()->ActiveSelf());
         }},
        {"prefect list", [this] { OpenCity(kOwnNoKing); Choose(CityCommandsController::kAppointPrefect); }, cityBack},
    };
    // The cases hold only functions, so no panel is looked up before the scene exists.
    EnterWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Noted before every case so that leaving the prefect list by the back key is shown to
        // appoint nobody.
        const int prefect = Info().GetCityInfo(kOwnNoKing)->prefect;
        OpenCity(kOwn);
        c.reach();
        Back();
        Seconds(1);
        c.expect();
        EXPECT_EQ(Info().GetCityInfo(kOwnNoKing)->prefect, prefect);
        CheckWorld();
        // Back to the running map, whatever is open.
        for (int i = 0; i < 4 && State() == StrategyController::State::Pause; ++i) {
            // The longest way starts from the tabs when the tested press was ignored: list, city,
            // map, which is three presses. The limit of four covers it and keeps a panel that
            // never closes from looping forever; the ASSERT below then reports it.
            Back();
            Seconds(1);
        }
        ASSERT_EQ(State(), StrategyController::State::Normal);
    }
}

TEST_F(CityPanels, TheOnScreenBackButtonStepsBackOnePanel) {
    EnterWorld();
    OpenCity(kOwn);
    Choose(CityCommandsController::kGenerals);
    TapRow(Pages()->generalsList.Get(), 0);
    Seconds(0.7);
    ASSERT_EQ(Pages()->state, PageState::GeneralInformationMode);
    GameObject* button = Misc::BackButton();
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    TapOn(button);
    // Much longer than one step back needs, so a tap that counted twice would have left the list
    // as well.
    Seconds(2);
    EXPECT_EQ(Pages()->state, PageState::SelectGeneralMode);
    EXPECT_TRUE(Shown(Pages()));
    EXPECT_FALSE(Misc::IsBack());
}

TEST_F(CityPanels, ARowAndTheBackKeyInOneFrameAndDoubleTapsTakeOneChoice) {
    EnterWorld();
    OpenCity(kOwn);
    // The press, then the release with the back key in the same frame.
    backend.Press(ScreenOf(RowObject(CityCommandsController::kConscription)->Position()));
    // The press needs a frame of its own. The release, which completes the tap, and the Escape key
    // are then both read in the following frame.
    Step(1);
    backend.Release();
    backend.PressKey(engine::Key::Escape);
    Step(1);
    Seconds(1);
    const bool conscription = Shown(Conscription());
    const bool map = State() == StrategyController::State::Normal;
    // Either the row or the back key may win, but exactly one of them: both or neither makes the
    // two values equal.
    EXPECT_NE(conscription, map);
    if (conscription) {
        Back();
        Seconds(1);
        Back();
        Seconds(0.5);
    }
    ASSERT_EQ(State(), StrategyController::State::Normal);

    // Two taps on a row and one on another: the first wins and its panel opens once.
    OpenCity(kOwn);
    TapOn(RowObject(CityCommandsController::kConscription));
    TapOn(RowObject(CityCommandsController::kConscription));
    TapOn(RowObject(CityCommandsController::kGenerals));
    Seconds(1);
    EXPECT_TRUE(Shown(Conscription()));
    EXPECT_FALSE(Shown(Pages()));
    // The monarch and generals 30 to 32, once each; a second filling of the list would show up
    // here.
    EXPECT_EQ(Conscription()->gList.size(), 4u);
    CheckWorld();
}

TEST_F(CityPanels, ConscriptionStartsOnTheMonarchMovesTroopsAndReturnsToARefreshedCard) {
    EnterWorld();
    OpenCity(kOwn);
    Choose(CityCommandsController::kConscription);
    ConscriptionController* cons = Conscription();
    ASSERT_EQ(cons->gList.size(), 4u);
    EXPECT_EQ(std::any_cast<int>(cons->gList[0]->GetButtonData()), 0);   // the monarch first
    EXPECT_EQ(cons->selectIdx, 0);
    EXPECT_NE(cons->gList[0]->GetButtonState(), PushedButton::ButtonState::Normal);
    // The slider sits at the height of the selected row, so its y position tells which general it
    // serves.
    EXPECT_EQ(cons->slider->gameObject()->localPosition.y, cons->gList[0]->gameObject()->localPosition.y);
    CityInfo* city = Info().GetCityInfo(kOwn);

    // General 31 (no troops lost, 20 cavalry places): pick his row, then the slider's arrow.
    int row31 = -1;
    // The row is found by the general's number in the button data, since only the monarch's place
    // at the top is fixed here.
    for (size_t i = 0; i < cons->gList.size(); ++i)
        if (std::any_cast<int>(cons->gList[i]->GetButtonData()) == 31) row31 = int(i);
    ASSERT_GE(row31, 0);
    TapOn(cons->gList[size_t(row31)]->gameObject(), {20, 0, 0});
    EXPECT_EQ(cons->SelectedGeneral(), 31);
    EXPECT_EQ(cons->slider->gameObject()->localPosition.y, cons->gList[size_t(row31)]->gameObject()->localPosition.y);
    // Exactly one row may look selected, so the monarch's row must have returned to Normal.
    for (size_t i = 0; i < cons->gList.size(); ++i)
        EXPECT_EQ(cons->gList[i]->GetButtonState() == PushedButton::ButtonState::Normal, int(i) != row31);
    TapOn(cons->slider->rightButton->gameObject());
    GeneralInfo* g = Info().GetGeneralInfo(31);
    // His infantry is complete, so the one man the arrow moves becomes a rider and the pool drops
    // from 50 to 49.
    EXPECT_EQ(g->knightCur, 1);
    EXPECT_EQ(city->reservist, 49);
    EXPECT_EQ(cons->gList[size_t(row31)]->text(), ConscriptionController::GeneralRowText(31));
    CheckWorld();
    TapOn(cons->cmdBtn[ConscriptionController::kFill]->gameObject());
    // Fill stops at KnightMax: 19 more riders make 20 and leave 49 - 19 = 30 in the pool. The
    // slider's value follows the pool.
    EXPECT_EQ(g->knightCur, 20);
    EXPECT_EQ(city->reservist, 30);
    EXPECT_EQ(cons->slider->GetCurValue(), 30);
    EXPECT_EQ(Label(cons->giReservist), "30/150");
    CheckWorld();

    // Arms: only his own are offered; a pick moves the marker and rewrites his row.
    TapOn(cons->cmdBtn[ConscriptionController::kChangeArms]->gameObject());
    Seconds(0.7);
    ASSERT_EQ(cons->state, ConsState::SelectArmsMode);
    // Follows from his Arms value 11: of the eleven buttons those for bits 0, 1 and 3 are on.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(cons->arms[size_t(i)]->IsEnabled(), i == 0 || i == 1 || i == 3) << i;
    TapOn(cons->arms[4]->gameObject());   // not his: nothing
    EXPECT_EQ(g->armsCur, 1);
    TapOn(cons->arms[3]->gameObject());
    // Button i stands for the bit 1 << i, so button 3 gives 8. The old bit is replaced and not
    // added to, which keeps the one bit CheckWorld asks for.
    EXPECT_EQ(g->armsCur, 8);
    EXPECT_EQ(cons->token->localPosition.y, cons->arms[3]->gameObject()->localPosition.y);
    EXPECT_EQ(cons->gList[size_t(row31)]->text(), ConscriptionController::GeneralRowText(31));
    Back();
    Seconds(0.7);
    TapOn(cons->cmdBtn[ConscriptionController::kDone]->gameObject());
    Seconds(0.3);
    ASSERT_TRUE(Shown(CityPanel()));
    EXPECT_FALSE(Shown(cons));
    // The rows are dropped on leaving, so the next opening builds them for the city of that
    // moment.
    EXPECT_TRUE(cons->gList.empty());
    EXPECT_EQ(Label(CityPanel()->infoCtrl->reservistNum), "30/150");   // the card refreshed
    CheckWorld();
}

TEST_F(CityPanels, ACityWithoutGeneralsHasNoSelectionAndItsControlsDoNothing) {
    // Both generals move to the first city before the scene starts, which leaves the second with
    // its prisoner and no generals.
    for (int g : {40, 41}) world.Set("General", g, "City", "0");
    EnterWorld();
    baseline = Troops(kOwn);
    OpenCity(kOwnNoKing);
    Choose(CityCommandsController::kConscription);
    ConscriptionController* cons = Conscription();
    EXPECT_TRUE(cons->gList.empty());
    // -1 means no selection. The slider then has the range 0 to 0, and head, name and marker stay
    // empty or hidden.
    EXPECT_EQ(cons->selectIdx, -1);
    EXPECT_EQ(cons->slider->GetMaxValue(), 0);
    EXPECT_EQ(cons->slider->GetCurValue(), 0);
    EXPECT_FALSE(cons->head->go);
    EXPECT_EQ(Label(cons->giName), "");
    EXPECT_FALSE(cons->token->ActiveSelf());
    const int reservist = Info().GetCityInfo(kOwnNoKing)->reservist;
    TapOn(cons->cmdBtn[ConscriptionController::kFill]->gameObject());
    TapOn(cons->cmdBtn[ConscriptionController::kChangeArms]->gameObject());
    Seconds(0.5);
    // Neither button may act without a selected general: no change to the arms and no reservist
    // spent.
    EXPECT_EQ(cons->state, ConsState::NormalMode);
    EXPECT_EQ(Info().GetCityInfo(kOwnNoKing)->reservist, reservist);
    Back();
    Seconds(0.7);
    ASSERT_TRUE(Shown(CityPanel()));
    // The generals page lists nobody; back still returns.
    Choose(CityCommandsController::kGenerals);
    // The prisoner held here must not turn up among the generals.
    EXPECT_EQ(Pages()->generalsList->GetCount(), 0);
    Back();
    Seconds(0.7);
    EXPECT_TRUE(Shown(CityPanel()));
    CheckWorld();
}

TEST_F(CityPanels, ArmsOutsideTheButtonsHideTheMarker) {
    EnterWorld();
    // The buttons cover bits 0 to 10, so bit 11 has no row for the marker to stand at. The monarch
    // is used because conscription selects him on opening.
    Info().GetGeneralInfo(0)->armsCur = 1 << 11;
    OpenCity(kOwn);
    Choose(CityCommandsController::kConscription);
    EXPECT_FALSE(Conscription()->token->ActiveSelf());
    Info().GetGeneralInfo(0)->armsCur = 1;
}

TEST_F(CityPanels, ThePagesListTheMonarchFirstAndPageWithoutWrapping) {
    EnterWorld();
    OpenCity(kOwn);
    Choose(CityCommandsController::kGenerals);
    CCGeneralsInfoController* pages = Pages();
    const ListController* list = pages->generalsList.Get();
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ(std::any_cast<int>(list->GetListItem(0)->GetItemData()), 0);
    TapRow(list, 3);
    Seconds(0.7);
    ASSERT_EQ(pages->state, PageState::GeneralInformationMode);
    // Remembered before the arrow is tapped: on the last page the right arrow must change neither
    // the index nor the general.
    const int last = pages->selectGeneralIdx;
    EXPECT_EQ(Label(pages->generalInfo->generalName), ZhongWen::Instance().GetGeneralName1(last));
    TapOn(pages->rightArrow->gameObject());
    EXPECT_EQ(pages->selectIdx, 3);
    EXPECT_EQ(pages->selectGeneralIdx, last);
    TapOn(pages->leftArrow->gameObject());
    EXPECT_EQ(pages->selectIdx, 2);
    EXPECT_EQ(Label(pages->generalInfo->generalName), ZhongWen::Instance().GetGeneralName1(pages->selectGeneralIdx));
    // From page 2 the taps lead to 1, to 0, and the third stays at 0; wrapping would have given 3.
    for (int i = 0; i < 3; ++i) TapOn(pages->leftArrow->gameObject());
    EXPECT_EQ(pages->selectIdx, 0);

    // The prisoners of the second city; and from an army the pages return to its panel.
    Back();
    // Three presses lead from the tabs to the list, the city and the map. Each waits out the
    // slide, because a press during it would be lost.
    Seconds(0.7);
    Back();
    Seconds(0.7);
    Back();
    Seconds(0.5);
    OpenCity(kOwnNoKing);
    Choose(CityCommandsController::kPrisons);
    ASSERT_EQ(pages->generalsList->GetCount(), 1);
    EXPECT_EQ(std::any_cast<int>(pages->generalsList->GetListItem(0)->GetItemData()), kPrisoner);
    EXPECT_EQ(Label(pages->title), CampaignCaptions::fulu);
    Back();
    Seconds(0.7);
    EXPECT_TRUE(Shown(CityPanel()));

    // A plain inactive object is enough as the army's panel: what is checked is that the pages
    // switch it on when left.
    GameObject* armyPanel = GameObject::Create("ArmyCommands");
    armyPanel->SetActive(false);
    pages->armyCommandsCtrl = armyPanel;
    auto army = std::make_shared<ArmyInfo>();
    army->commander = 31;
    // The commander stands second here, but the list must put him first and keep him from
    // appearing twice: 31, then 30, three rows in all.
    army->generals = {30, 31, 32};
    army->prisons = {kPrisoner};
    pages->AddArmyGeneralsList(army);
    EXPECT_EQ(pages->mode, CCGeneralsInfoController::kFromArmy);
    ASSERT_EQ(pages->generalsList->GetCount(), 3);
    EXPECT_EQ(std::any_cast<int>(pages->generalsList->GetListItem(0)->GetItemData()), 31);
    EXPECT_EQ(std::any_cast<int>(pages->generalsList->GetListItem(1)->GetItemData()), 30);
    // The mode kFromArmy decides where back leads: to the army's panel and not to the city.
    Back();
    Seconds(0.7);
    EXPECT_TRUE(armyPanel->ActiveSelf());
    EXPECT_FALSE(Shown(pages));
    pages->AddArmyPrisonsList(army);
    EXPECT_EQ(pages->generalsList->GetCount(), 1);
}

TEST_F(CityPanels, AnAppointmentIsAnnouncedAndTheRowsWaitForTheBoxToClose) {
    const ZhongWen& zw = ZhongWen::Instance();
    EnterWorld();
    // The second round appoints the man who is already prefect, which must be announced all the
    // same, and runs with a panel created after the box, so that the outcome does not hang on
    // which of the two steps first in a frame.
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again ? "the same prefect again, the box stepping first" : "a new prefect, the panel stepping first");
        if (again) PanelAfterTheBox();
        OpenCity(kOwnNoKing);
        // Recorded before the box appears, to compare with the rows once it has closed.
        const std::array<bool, 5> enables = CityCommandsController::RowEnables(kOwnNoKing);
        Choose(CityCommandsController::kAppointPrefect);
        AppointedPrefectController* list = Prefects();
        ASSERT_EQ(list->generalsList.size(), 2u);
        TapOn(list->generalsList[1].Get(), {20, 0, 0});
        // The monarch is not in this city, so the list keeps the order of the city's generals and
        // row 1 is generals[1].
        const int chosen = Info().GetCityInfo(kOwnNoKing)->generals[1];
        EXPECT_EQ(Info().GetCityInfo(kOwnNoKing)->prefect, chosen);   // at once
        TapOn(list->generalsList[0].Get(), {20, 0, 0});                // a second pick: ignored
        EXPECT_EQ(Info().GetCityInfo(kOwnNoKing)->prefect, chosen);
        Seconds(0.25);
        ASSERT_TRUE(Shown(CityPanel()));
        // The city is back on screen, but in a state of its own that keeps the rows from being
        // chosen while the box is open.
        EXPECT_EQ(CityPanel()->state, CityState::AppointedPrefectMode);
        DialogueController* box = CityPanel()->kingDialog.Get();
        ASSERT_TRUE(Shown(box));
        EXPECT_EQ(box->text, zw.ming + zw.GetGeneralName(chosen) + zw.wei + zw.GetCityName(kOwnNoKing) + zw.taishou);
        // Dropping the first five characters of the path leaves the name that the loaded head
        // object carries.
        EXPECT_EQ(box->headSelct->go->name, GeneralsHeadSelect::HeadPath(0).substr(5));   // the monarch
        std::array<engine::Color, 5> looks;
        for (int i = 0; i < 5; ++i) looks[size_t(i)] = RowObject(i)->GetComponent<engine::SpriteFont>()->colorTop;
        Seconds(0.3);
        ASSERT_TRUE(box->IsShowingText());
        // While it types, a row takes no tap and keeps its look; the release that completes the
        // text keeps the box.
        TapOn(RowObject(CityCommandsController::kConscription));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(RowObject(i)->GetComponent<engine::SpriteFont>()->colorTop, looks[size_t(i)]) << i;
        // The first release only completes the text. The box closes on the next one, so the player
        // cannot lose an announcement by tapping early.
        EXPECT_FALSE(box->IsShowingText());
        EXPECT_EQ(CityPanel()->state, CityState::AppointedPrefectMode);
        EXPECT_FALSE(Shown(Conscription()));
        // Any place on the screen will do for closing the box; this point lies away from the rows
        // so that none of them is chosen by the same tap.
        TapAt({5, 5});
        EXPECT_EQ(CityPanel()->state, CityState::NormalMode);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(CityPanel()->commands[size_t(i)]->IsEnabled(), enables[size_t(i)]) << i;
        Seconds(0.5);
        EXPECT_FALSE(Shown(box));
        // The card was filled before the appointment, so it must have been refreshed to name the
        // new prefect.
        EXPECT_EQ(Label(CityPanel()->infoCtrl->prefect), zw.GetGeneralName(chosen));
        Back();
        Seconds(0.3);
        ASSERT_EQ(State(), StrategyController::State::Normal);
        CheckWorld();
    }
}

}  // namespace
