// The editor's drop-down list on its real template: taps and drags, the owner's handler, the
// chosen row's colour, and the one flag that keeps a second list from opening.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/CMTemplates.h"
#include "engine/Controls.h"
#include "engine/Input.h"

namespace edtest {
namespace {

class PopupList : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        LoadFixtureSlot();
        OpenEditor();
    }
    // A list of `count` rows at a design point; its handler records each ask and answers `accept`.
    CMPopupList* Make(int count, engine::Vec2 at = {-60, 150}) {
        std::vector<std::string> rows;
        for (int i = 0; i < count; ++i) rows.push_back("row" + std::to_string(i));
        engine::GameObject* o = Editor().GetPopupList(rows, [this](int r) {
            asked.push_back(r);
            return accept;
        });
        o->SetParent(engine::GameObject::Find(cmtemplates::kPanelsRoot));
        o->localPosition = {at.x, at.y, 0};
        Step();   // its start
        return o->GetComponent<CMPopupList>();
    }
    static engine::Color ColourOf(CMPopupList* list, int row) {
        return list->items[row]->GetComponent<engine::UiButton>()->DefaultColor();
    }
    static std::string Shown(CMPopupList* list) { return list->labelSelection->text; }

    std::vector<int> asked;
    bool accept = true;
};

TEST_F(PopupList, ATapChoosesItsRowAndAMoveOfTenScaledPixelsDoesNot) {
    const struct { int screenHeight; float moved; bool chosen; } cases[] = {
        {480, 0, true}, {480, 9.5f, true}, {480, 10, false}, {480, 30, false},
        {960, 19.5f, true}, {960, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.screenHeight << " moved " << c.moved);
        engine::Screen::SetSize(c.screenHeight * 4 / 3, c.screenHeight);
        asked.clear();
        CMPopupList* list = Make(5);
        EXPECT_FLOAT_EQ(list->scaleFactor, c.screenHeight / 480.0f);
        Tap(list->buttonPopupList.Get());
        ASSERT_TRUE(list->IsDropDownShown());
        // Sideways along the row, so that the scrolling window does not move it.
        const engine::Vec2 press = At(CentreOf(list->items[2].Get()) - engine::Vec2{20, 0});
        backend.Press(press);
        Step();
        backend.Move(press + engine::Vec2{c.moved, 0});
        Step();
        backend.Release();
        Step();
        EXPECT_EQ(asked, c.chosen ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(list->IsDropDownShown(), !c.chosen);
        EXPECT_FALSE(list->isMouseDown);
        engine::Destroy(list->gameObject());
        CMPopupList::isShowDropList = false;
        Step();
    }
    engine::Screen::SetSize(640, 480);
}

TEST_F(PopupList, AnAcceptedRowIsShownGreenAndClosesTheList) {
    CMPopupList* list = Make(6);
    PickRow(list, 4);
    EXPECT_EQ(asked, (std::vector<int>{4}));
    EXPECT_EQ(Shown(list), "row4");
    EXPECT_EQ(list->selectIndex, 4);
    EXPECT_EQ(ColourOf(list, 4), CMPopupList::kChosenColor);
    EXPECT_FALSE(list->IsDropDownShown());
    EXPECT_FALSE(CMPopupList::isShowDropList);

    PickRow(list, 1);
    EXPECT_EQ(ColourOf(list, 1), CMPopupList::kChosenColor);
    EXPECT_EQ(ColourOf(list, 4), CMPopupList::kRowColor);

    PickRow(list, 1);                  // the same row again: asked again, closed, nothing else
    EXPECT_EQ(asked, (std::vector<int>{4, 1, 1}));
    EXPECT_EQ(list->selectIndex, 1);
    EXPECT_EQ(ColourOf(list, 1), CMPopupList::kChosenColor);
    EXPECT_FALSE(list->IsDropDownShown());
}

TEST_F(PopupList, ARefusedRowLeavesTheOpenListAsItWas) {
    CMPopupList* list = Make(6);
    PickRow(list, 2);
    accept = false;
    PickRow(list, 5);
    EXPECT_EQ(asked, (std::vector<int>{2, 5}));
    EXPECT_TRUE(list->IsDropDownShown());
    EXPECT_TRUE(CMPopupList::isShowDropList);
    EXPECT_EQ(Shown(list), "row2");
    EXPECT_EQ(list->selectIndex, 2);
    EXPECT_EQ(ColourOf(list, 2), CMPopupList::kChosenColor);
    EXPECT_EQ(ColourOf(list, 5), CMPopupList::kRowColor);
}

TEST_F(PopupList, ShowingNoneClearsTheChoiceWithoutAskingAndAMissingRowIsRefused) {
    CMPopupList* list = Make(3);
    ASSERT_TRUE(list->OnItemSelected(1));
    EXPECT_TRUE(list->OnItemSelected(-1));
    EXPECT_EQ(asked, (std::vector<int>{1}));
    EXPECT_EQ(Shown(list), "");
    EXPECT_EQ(list->selectIndex, -1);
    EXPECT_EQ(ColourOf(list, 1), CMPopupList::kRowColor);
    EXPECT_FALSE(list->OnItemSelected(3));   // one past the end: logged, nobody asked
    EXPECT_EQ(asked, (std::vector<int>{1}));
}

TEST_F(PopupList, WhileOneListIsOpenATapElsewhereOnlyClosesIt) {
    CMPopupList* a = Make(4, {-200, 150});
    CMPopupList* b = Make(4, {60, 150});
    Tap(a->buttonPopupList.Get());
    ASSERT_TRUE(a->IsDropDownShown());
    Tap(b->buttonPopupList.Get());     // the tap lands on a's outside collider
    EXPECT_FALSE(a->IsDropDownShown());
    EXPECT_FALSE(b->IsDropDownShown());
    EXPECT_FALSE(CMPopupList::isShowDropList);
    Tap(b->buttonPopupList.Get());
    EXPECT_TRUE(b->IsDropDownShown());
    // The flag alone keeps another list shut, whoever asks.
    a->OnButtonPopupListClick(nullptr);
    EXPECT_FALSE(a->IsDropDownShown());
    Tap(b->buttonPopupList.Get());     // its own field... behind its outside collider: closes it too
    EXPECT_FALSE(b->IsDropDownShown());
    EXPECT_FALSE(CMPopupList::isShowDropList);
}

TEST_F(PopupList, AFlagLeftSetOnAnEarlierVisitIsClearedWhenTheEditorStarts) {
    CMPopupList::isShowDropList = true;   // a list left open when the last visit ended
    engine::Scenes::Load(cmtemplates::kScene);
    RunFor(1.0);
    EXPECT_FALSE(CMPopupList::isShowDropList);
    CMPopupList* list = Make(3);
    Tap(list->buttonPopupList.Get());
    EXPECT_TRUE(list->IsDropDownShown());
}

TEST_F(PopupList, DraggingScrollsTheRowsAndChoosesNothing) {
    CMPopupList* list = Make(40);
    Tap(list->buttonPopupList.Get());
    const engine::Vec2 start = CentreOf(list->items[7].Get());   // the last row in view
    Drag(start, {start.x, start.y + 5 * 24}, 6);   // five rows up, the row under the pointer all along
    EXPECT_TRUE(asked.empty());
    EXPECT_FLOAT_EQ(list->scrollArea->Scroll(), 5 * 24);
    EXPECT_FALSE(list->items[4]->ActiveSelf());
    EXPECT_TRUE(list->items[5]->ActiveSelf());
    EXPECT_TRUE(list->items[12]->ActiveSelf());
    EXPECT_FALSE(list->items[13]->ActiveSelf());
    Tap(list->items[12].Get());
    EXPECT_EQ(asked, (std::vector<int>{12}));
    // Opened again, the list shows its choice.
    list->scrollArea->SetScroll(0);
    Tap(list->buttonPopupList.Get());
    EXPECT_TRUE(list->items[12]->ActiveInHierarchy());
}

TEST_F(PopupList, APressReleasedOffItsRowLeavesItPressedUntilTheNextTap) {
    CMPopupList* list = Make(5);
    Tap(list->buttonPopupList.Get());
    const engine::Vec2 row = CentreOf(list->items[1].Get());
    backend.Press(At(row));
    Step();
    backend.Move(At({row.x + 200, row.y}));   // off the row, off the list
    Step();
    backend.Release();
    Step();
    EXPECT_TRUE(list->isMouseDown);
    EXPECT_TRUE(asked.empty());
    // The next tap is measured from that first press: two rows away, so it chooses nothing.
    Tap(list->items[3].Get());
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(list->isMouseDown);
    Tap(list->items[3].Get());
    EXPECT_EQ(asked, (std::vector<int>{3}));
}

TEST_F(PopupList, AListNearTheBottomOpensUpwards) {
    CMPopupList* low = Make(5, {-60, -150});
    Tap(low->buttonPopupList.Get());
    ASSERT_TRUE(low->IsDropDownShown());
    EXPECT_EQ(low->dropDownList->localPosition, low->dropDownAbove);
    PickRow(low, 0);
    EXPECT_EQ(asked, (std::vector<int>{0}));
    CMPopupList* high = Make(5, {-60, 150});
    Tap(high->buttonPopupList.Get());
    EXPECT_EQ(high->dropDownList->localPosition, high->dropDownBelow);
}

}  // namespace
}  // namespace edtest
