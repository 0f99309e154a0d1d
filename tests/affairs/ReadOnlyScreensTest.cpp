// The generals screen and the power map: what they list, how they step, and that they give the
// menu back.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "state/ZhongWen.h"

using namespace iatest;
using GState = GeneralsInfoController::State;

namespace {

class ReadOnlyScreens : public SceneTest {
protected:
    void OpenCommand(int n) {
        Open();
        TapCommand(n);
        Seconds(0.3f);
    }
    std::vector<int> Rows(const ListController* list) const {
        std::vector<int> rows;
        for (int i = 0; i < list->GetCount(); ++i) rows.push_back(std::any_cast<int>(list->GetListItem(i)->GetItemData()));
        return rows;
    }
    void PickRow(ListController* list, int row) {
        list->SetItemSelected(row, true);
        Step();
    }
    void TapArrow(const engine::Ref<ImageButton>& arrow) {
        const engine::Vec3 p = arrow->gameObject()->Position();
        Tap(engine::Vec2{p.x, p.y});
    }
    int Shown() const { return Generals()->selectGeneralIdx; }
    std::string TabName() const { return Generals()->generalInfo->generalName->text; }
};

TEST_F(ReadOnlyScreens, TheGeneralsListStartsWithTheMonarchAndTheArrowsStopAtItsEnds) {
    Station(60, 0);
    Station(61, 0);
    K(0).generals = {61, 0, 60};   // the king's own list holds the monarch in the middle
    OpenCommand(IAController::kGeneralsInfo);
    GeneralsInfoController* screen = Generals();
    ListController* list = screen->generalsList.Get();
    EXPECT_EQ(Rows(list), (std::vector<int>{0, 61, 60}));
    EXPECT_EQ(list->GetListItem(1)->Font()->text, ZhongWen::Instance().GetGeneralName1(61));

    PickRow(list, 2);
    EXPECT_EQ(screen->state, GState::ChangeToInformation);
    EXPECT_EQ(TabName(), ZhongWen::Instance().GetGeneralName1(60));   // the tabs are filled at once
    Seconds(0.25f);
    EXPECT_EQ(screen->state, GState::GeneralInformation);
    EXPECT_TRUE(screen->information->ActiveInHierarchy());
    Seconds(0.4f);   // the arrows slide in with the tabs
    EXPECT_FALSE(screen->listAnim->gameObject()->ActiveSelf());

    TapArrow(screen->rightArrow);   // the last row: nothing
    EXPECT_EQ(Shown(), 60);
    TapArrow(screen->leftArrow);
    EXPECT_EQ(Shown(), 61);
    EXPECT_EQ(TabName(), ZhongWen::Instance().GetGeneralName1(61));
    TapArrow(screen->leftArrow);
    TapArrow(screen->leftArrow);    // the first row: nothing
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(screen->selectIdx, 0);

    Escape();   // back to the list: the arrows slide away with the tabs and do nothing meanwhile
    EXPECT_EQ(screen->state, GState::ChangeToGeneralsList);
    screen->OnRightArrowClickHandler();   // as a click on the arrow under way would
    EXPECT_EQ(Shown(), 0);
    Seconds(0.25f);
    EXPECT_EQ(screen->state, GState::SelectGeneral);
    EXPECT_FALSE(screen->information->ActiveSelf());
    EXPECT_EQ(list->GetSelectIndex(), 0);   // the list shows who was shown last

    Escape();
    Seconds(0.25f);
    EXPECT_FALSE(screen->gameObject()->ActiveSelf());
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(Menu()->state, IAController::State::Normal);
}

TEST_F(ReadOnlyScreens, AKingWithOnlyHisMonarchHasOneRowAndIdleArrows) {
    OpenCommand(IAController::kGeneralsInfo);
    ListController* list = Generals()->generalsList.Get();
    EXPECT_EQ(Rows(list), (std::vector<int>{0}));
    PickRow(list, 0);
    Seconds(0.65f);
    TapArrow(Generals()->leftArrow);
    TapArrow(Generals()->rightArrow);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Generals()->state, GState::GeneralInformation);
}

TEST_F(ReadOnlyScreens, ThePowerMapListsTheStandingKingsAndOpensOnTheFirst) {
    K(2).active = 0;   // fallen
    GiveCity(30, kRemnant);
    GiveCity(20, 3);
    OpenCommand(IAController::kPowerMap);
    PowerMap* screen = Map();
    ListController* list = screen->kingList.Get();
    EXPECT_EQ(Rows(list), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(list->GetListItem(2)->Font()->text, ZhongWen::Instance().GetGeneralName1(3));

    const ZhongWen& zw = ZhongWen::Instance();
    const MapController* map = screen->map.Get();
    EXPECT_EQ(screen->kingInfo->kingName->text, zw.GetKingName(0));   // no tap needed
    auto lit = [&] {
        std::vector<int> cities;
        for (int c = 0; c < Informations::cityNum; ++c)
            if (map->cities[size_t(c)]->color == engine::Color::White()) cities.push_back(c);
        return cities;
    };
    EXPECT_EQ(lit(), (std::vector<int>{0}));

    PickRow(list, 2);
    EXPECT_EQ(screen->kingInfo->kingName->text, zw.GetKingName(3));
    EXPECT_EQ(lit(), (std::vector<int>{3, 20}));

    Escape();
    Seconds(0.25f);
    EXPECT_FALSE(screen->gameObject()->ActiveSelf());
    EXPECT_FALSE(map->gameObject()->ActiveSelf());
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(Menu()->state, IAController::State::Normal);

    TapCommand(IAController::kPowerMap);   // opened again: the list is built anew
    Seconds(0.3f);
    EXPECT_EQ(Rows(list), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(screen->kingInfo->kingName->text, zw.GetKingName(0));
}

}  // namespace
