// The scrolling list: rows and window, taps and selection, drags, the thumb and arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "ui/ImageButton.h"
#include "ui/ListController.h"
#include "WidgetFixture.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kTop = 100;        // the window's top row
constexpr float kThumbTop = 100;

class ListTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Make(4);
    }
    // A list at (0, 100) whose rows "AB" are 20 x 20 from their left edge,
    // a 200-unit thumb hanging from (250, 100), arrows above and below it.
    void Make(int visible) {
        auto* o = GameObject::Create("List");
        o->localPosition = {0, kTop, 0};
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->center = {100, -105, 0};
        box->size = {220, 250, 1};
        auto* bar = GameObject::Create("Bar");
        thumb = GameObject::Create("Thumb", bar);
        thumb->localPosition = {250, kThumbTop, 0};
        auto* sprite = thumb->AddComponent<engine::Sprite>();
        sprite->width = 20;
        sprite->height = 200;
        sprite->pivot = engine::Pivot::Top;
        auto* tbox = thumb->AddComponent<engine::BoxCollider>();
        tbox->size = {20, 200, 1};
        tbox->center = {0, -100, 0};
        MakeArrow("ArrowUp", {250, 130, 0}, bar);
        MakeArrow("ArrowDown", {250, -130, 0}, bar);
        list = o->AddComponent<ListController>();
        list->slider = thumb;
        list->visibleItemNum = visible;
        list->itemPrefab = [] {
            auto* row = GameObject::Create("Row");
            row->AddComponent<engine::SpriteFont>()->characterSize = 20;
            row->AddComponent<ListItem>();
            return row;
        };
        list->SetSelectItemHandler([this] { calls.push_back("item"); });
        list->SetSelectChangeHandler([this] { calls.push_back("change"); });
    }
    static void MakeArrow(const char* name, engine::Vec3 pos, GameObject* parent) {
        auto* o = GameObject::Create(name, parent);
        o->localPosition = pos;
        for (const char* pic : {"Normal", "Pressed"}) {
            auto* sp = GameObject::Create(pic, o)->AddComponent<engine::Sprite>();
            sp->width = sp->height = 20;
        }
        o->AddComponent<ImageButton>();
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i) list->AddItem("R" + std::to_string(i));
        Step();
    }
    // Screen position of the window's place k (0 the top row).
    engine::Vec2 Place(int k) const { return At(5, kTop - 30.0f * float(k)); }
    void TapPlace(int k) {
        backend.Tap(Place(k));
        Step(2);
    }
    void TapArrow(bool down) {
        backend.Tap(At(250, down ? -130.0f : 130.0f));
        Step(2);
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetListItem(i)->gameObject()->ActiveSelf()) out.push_back(i);
        return out;
    }
    Color Colour(int i) const { return list->GetListItem(i)->Font()->colorTop; }
    float ThumbLength() const { return thumb->GetComponent<engine::Sprite>()->height; }
    float ThumbY() const { return thumb->Position().y; }

    ListController* list = nullptr;
    GameObject* thumb = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ListTest, RowsFillTheWindowAndTheRestWaitHidden) {
    Fill(6);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(list->GetListItem(i)->gameObject()->Position().y, kTop - 30.0f * float(i));
    EXPECT_EQ(list->GetListItem(2)->Font()->text, "R2");
    EXPECT_EQ(list->GetListItem(2)->Font()->pivot, engine::Pivot::Left);
    EXPECT_EQ(list->GetListItem(6), nullptr);
    EXPECT_EQ(list->GetListItem(-1), nullptr);
    EXPECT_FLOAT_EQ(ThumbLength(), 180);   // two rows past the window
    TapArrow(true);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(list->GetListItem(1)->gameObject()->Position().y, kTop);
    EXPECT_FLOAT_EQ(ThumbY(), kThumbTop - 10);
    TapArrow(true);
    TapArrow(true);   // at the end
    EXPECT_EQ(list->GetTopIndex(), 2);
    TapArrow(false);
    TapArrow(false);
    TapArrow(false);
    EXPECT_EQ(list->GetTopIndex(), 0);
    EXPECT_FLOAT_EQ(ThumbY(), kThumbTop);
}

TEST_F(ListTest, ThumbShrinksWithTheRowsPastTheWindow) {
    const struct { int rows; float length, step; } cases[] = {{8, 200, 10}, {12, 160, 10}, {27, 10, 10}, {28, 10, 9.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows");
        engine::World::ResetForTests();
        WidgetFixture::SetUp();
        Make(8);
        Fill(c.rows);
        EXPECT_FLOAT_EQ(ThumbLength(), c.length);
        EXPECT_FLOAT_EQ(thumb->GetComponent<engine::BoxCollider>()->size.y, c.length);
        EXPECT_FLOAT_EQ(thumb->GetComponent<engine::BoxCollider>()->center.y, -c.length / 2);
        TapArrow(true);
        EXPECT_FLOAT_EQ(ThumbY(), kThumbTop - (c.rows > 8 ? c.step : 0));
    }
}

TEST_F(ListTest, TapsSelectAndCallTheHandlersInOrder) {
    Fill(3);
    int ups = 0, changes = 0;
    MakeProbe([&] {
        ups += list->IsMouseUp();
        changes += list->IsSelectChanged();
    });
    TapPlace(1);
    EXPECT_EQ(list->GetSelectIndex(), 1);
    EXPECT_EQ(Colour(1), Color::Green());
    EXPECT_EQ(calls, std::vector<std::string>{"item"});
    TapPlace(2);
    EXPECT_EQ(Colour(1), Color::White());
    EXPECT_EQ(Colour(2), Color::Green());
    EXPECT_EQ(calls, (std::vector<std::string>{"item", "change", "item"}));
    TapPlace(2);   // again: no change, the item handler again
    EXPECT_EQ(calls, (std::vector<std::string>{"item", "change", "item", "item"}));
    EXPECT_EQ(list->GetSelectItem(), list->GetListItem(2));
    Step();
    EXPECT_EQ(ups, 3);        // each raised flag seen by a poller exactly once
    EXPECT_EQ(changes, 1);
    TapPlace(3);              // below the last row: no pick
    EXPECT_EQ(list->GetSelectIndex(), 2);
}

TEST_F(ListTest, PressedRowTurnsRedAndADragOfMoreThanHalfARowCancelsIt) {
    Fill(10);
    const struct { float dy; bool pressed; int top; } path[] = {
        {15, true, 0}, {-15, true, 0}, {16, false, 0}, {30, false, 0}, {31, false, 1},
    };
    engine::Vec2 start = Place(0);
    backend.Press(start);
    Step();
    for (const auto& p : path) {
        SCOPED_TRACE(testing::Message() << "dy " << p.dy);
        backend.Move({start.x, start.y + p.dy});
        Step();
        EXPECT_EQ(Colour(0) == Color::Red(), p.pressed);
        EXPECT_EQ(list->GetTopIndex(), p.top);
    }
    backend.Release();
    Step();
    EXPECT_EQ(list->GetSelectIndex(), -1);   // a drag selects nothing
    EXPECT_TRUE(calls.empty());
}

TEST_F(ListTest, DragsScrollByWholeRowsAndUseUpTheMovement) {
    Fill(10);   // top index 0..6
    engine::Vec2 start = Place(1);
    backend.Press(start);
    Step();
    const struct { float y; int top; } path[] = {
        {95, 3},          // 3 rows, 90 used up
        {120, 3},         // 25 more: no
        {121, 4},         // 26: one more
        {400, 6},         // past the end: the steps are used up
        {360, 6},         // the anchor stands at 390 now
        {359, 5},         // back by more than a row: scrolls back at once
        {-400, 0},
    };
    for (const auto& p : path) {
        SCOPED_TRACE(testing::Message() << "y " << p.y);
        backend.Move({start.x, start.y + p.y});
        Step();
        EXPECT_EQ(list->GetTopIndex(), p.top);
        EXPECT_EQ(Shown().front(), p.top);
        EXPECT_FLOAT_EQ(ThumbY(), kThumbTop - 10.0f * float(p.top));
    }
}

// The screen's height may change under a drag (the window is resized): each
// frame measures the finger's movement in that frame's design units.
TEST_F(ListTest, DragsMeasureInTheScreenScaleOfTheirFrame) {
    Fill(10);
    engine::Vec2 start = Place(1);
    backend.Press(start);
    Step();
    engine::Screen::SetSize(640, 960);     // now two pixels a unit
    backend.Move({start.x, start.y + 62});  // 31 units: one row
    Step();
    EXPECT_EQ(list->GetTopIndex(), 1);
    backend.Release();
    Step();
}

TEST_F(ListTest, DisabledRowsCannotBePickedButDragsFromThemScroll) {
    Fill(8);
    list->GetListItem(1)->SetSelectEnable(false);
    EXPECT_EQ(Colour(1), Color::Grey());
    list->GetListItem(1)->SetSelected(true);   // ignored
    TapPlace(1);
    EXPECT_EQ(list->GetSelectIndex(), -1);
    EXPECT_EQ(Colour(1), Color::Grey());
    engine::Vec2 start = Place(1);
    backend.Press(start);
    Step();
    backend.Move({start.x, start.y + 40});
    Step();
    EXPECT_EQ(list->GetTopIndex(), 1);
    backend.Release();
    Step();

    // A selected row that is disabled stays the list's selection.
    TapPlace(1);   // row 2 is at place 1 now
    EXPECT_EQ(list->GetSelectIndex(), 2);
    list->GetListItem(2)->SetSelectEnable(false);
    EXPECT_EQ(list->GetSelectIndex(), 2);
    EXPECT_FALSE(list->GetListItem(2)->IsSelected());
}

TEST_F(ListTest, ADragStartedOnTheSelectedRowPaintsItNormalAndKeepsIt) {
    Fill(8);
    TapPlace(0);
    backend.Press(Place(0));
    Step();
    EXPECT_EQ(Colour(0), Color::Red());
    backend.Move(At(5, kTop + 20));
    Step();
    EXPECT_EQ(Colour(0), Color::White());
    backend.Release();
    Step();
    EXPECT_EQ(list->GetSelectIndex(), 0);
}

TEST_F(ListTest, SelectingFromCode) {
    Fill(3);
    list->SetItemSelected(3, true);            // past the end: nothing
    EXPECT_TRUE(calls.empty());
    list->SetItemSelected(0, true);
    list->SetItemSelected(1, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"item", "change", "item"}));
    list->SetItemSelected(0, false);           // not the selected one
    EXPECT_EQ(list->GetSelectIndex(), 1);
    list->SetItemSelected(1, false);
    EXPECT_EQ(list->GetSelectIndex(), -1);
    EXPECT_EQ(Colour(1), Color::White());
    list->SetItemSelected(2, true);
    list->SetItemSelected(-1, false);
    EXPECT_EQ(list->GetSelectIndex(), -1);
    EXPECT_EQ(Colour(2), Color::White());
    // None for the drops; the change flag raised by the second call stays up
    // until the list's next touch handling, so the last pick reports it again.
    EXPECT_EQ(calls, (std::vector<std::string>{"item", "change", "item", "change", "item"}));
}

TEST_F(ListTest, ClickItemRowsAreOneShot) {
    list->isClickItem = true;
    Fill(3);
    ListItem* inHandler = nullptr;
    list->SetSelectItemHandler([&] { inHandler = list->GetSelectItem(); });
    backend.Tap(Place(1));
    Step(2);
    EXPECT_EQ(inHandler, list->GetListItem(1));
    EXPECT_EQ(list->GetSelectItem(), list->GetListItem(1));   // until the list's next frame
    Step();
    EXPECT_EQ(list->GetSelectItem(), nullptr);
    EXPECT_EQ(Colour(1), Color::White());
}

TEST_F(ListTest, ThumbDragScrollsTowardTheEndAsItMovesDown) {
    Fill(11);   // 7 rows below the window
    backend.Press(At(250, kThumbTop - 20));
    Step();
    backend.Move(At(250, kThumbTop - 20 - 250));   // 25 rows' worth
    Step();
    EXPECT_EQ(list->GetTopIndex(), 7);
    EXPECT_FLOAT_EQ(ThumbY(), kThumbTop - 70);
    EXPECT_EQ(list->GetSelectIndex(), -1);
    backend.Move(At(250, kThumbTop - 20 - 250 + 11));
    Step();
    EXPECT_EQ(list->GetTopIndex(), 6);
}

TEST_F(ListTest, DeletingRowsKeepsTheWindowAndTheSelection) {
    Fill(8);
    EXPECT_EQ(list->DeleteItem(8), -1);
    EXPECT_EQ(list->DeleteItem(-1), -1);
    TapArrow(true);
    TapArrow(true);                          // window 2..5
    list->SetItemSelected(3, true);
    ListItem* selected = list->GetSelectItem();
    EXPECT_EQ(list->DeleteItem(0), 7);       // above the window: the window stays at index 2
    EXPECT_EQ(list->GetSelectItem(), selected);
    EXPECT_EQ(list->GetSelectIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(list->GetListItem(2)->gameObject()->Position().y, kTop);
    TapArrow(true);                          // window 3..6, ends at the last row
    EXPECT_EQ(list->DeleteItem(6), 6);       // the window moves up to still end there
    EXPECT_EQ(list->GetTopIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(ThumbLength(), 180);
    EXPECT_FLOAT_EQ(ThumbY(), kThumbTop - 20);
    EXPECT_EQ(list->DeleteItem(2), 5);       // the selected row
    EXPECT_EQ(list->GetSelectIndex(), -1);
}

TEST_F(ListTest, InsertingMovesTheSelectionDown) {
    Fill(5);
    list->SetItemSelected(1, true);
    list->InsertItem(0, "new");
    EXPECT_EQ(list->GetSelectIndex(), 2);
    EXPECT_EQ(list->GetListItem(0)->Font()->text, "new");
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    list->InsertItem(-3, "first");           // below 0: first
    list->InsertItem(99, "last");
    EXPECT_EQ(list->GetListItem(0)->Font()->text, "first");
    EXPECT_EQ(list->GetListItem(7)->Font()->text, "last");
    EXPECT_EQ(list->GetSelectIndex(), 3);
}

TEST_F(ListTest, RowsInsertedOrDeletedDuringAPressKeepThePressedRow) {
    Fill(5);
    backend.Press(Place(1));                 // "R1"
    Step();
    list->InsertItem(0, "new");              // R1 moves down to index 2
    backend.Release();
    Step();
    ASSERT_NE(list->GetSelectItem(), nullptr);
    EXPECT_EQ(list->GetSelectItem()->Font()->text, "R1");
    EXPECT_EQ(list->GetSelectIndex(), 2);

    backend.Press(Place(3));                 // "R2"
    Step();
    list->DeleteItem(0);                     // R2 moves up to index 2
    backend.Release();
    Step();
    EXPECT_EQ(list->GetSelectItem()->Font()->text, "R2");
    EXPECT_EQ(list->GetSelectIndex(), 2);
}

// A handler that installs another handler: the slot called next is read
// after the first handler has run, so the new handler is the one called.
TEST_F(ListTest, AChangeHandlerThatReplacesTheItemHandlerHasTheNewOneRun) {
    Fill(3);
    list->SetItemSelected(0, true);
    calls.clear();
    list->SetSelectChangeHandler([this] {
        calls.push_back("change");
        list->SetSelectItemHandler([this] { calls.push_back("new item"); });
    });
    TapPlace(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"change", "new item"}));
}

TEST_F(ListTest, ClearingAScrolledListAndRefillingItShowsAFullThumb) {
    Fill(10);
    TapArrow(true);
    TapArrow(true);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FLOAT_EQ(ThumbLength(), 200);
    EXPECT_FLOAT_EQ(ThumbY(), kThumbTop);
    Fill(3);
    EXPECT_EQ(list->GetTopIndex(), 0);
    EXPECT_FLOAT_EQ(ThumbLength(), 200);
    EXPECT_FLOAT_EQ(ThumbY(), kThumbTop);
}

TEST_F(ListTest, AnEmptyListAndAMultiTouchFrameSeeNothing) {
    Step();
    TapPlace(0);
    EXPECT_FALSE(list->IsMouseUp());
    Fill(3);
    TapPlace(0);
    backend.SetTouchCount(2);                // the flags stay raised while frames are skipped
    Step();
    EXPECT_TRUE(list->IsMouseUp());
    backend.Press(Place(1));
    Step();
    backend.Release();
    Step();
    EXPECT_EQ(list->GetSelectIndex(), 0);
    EXPECT_EQ(Colour(1), Color::White());
    backend.SetTouchCount(-1);
}

// A press, drag or thumb drag under way is forgotten when the list is
// disabled, hidden or cleared; the next press that misses cannot drag.
TEST_F(ListTest, DisablingHidingOrClearingDropsADrag) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        engine::World::ResetForTests();
        WidgetFixture::SetUp();
        Make(4);
        Fill(10);
        const bool onThumb = way == 2;
        backend.Press(onThumb ? At(250, kThumbTop - 20) : Place(0));
        Step();
        if (way == 0) list->SetEnabled(false);
        if (way == 1) list->gameObject()->SetActive(false);
        if (way == 2) list->Clear();
        backend.Release();                   // not seen: the list is off, hidden or empty
        Step();
        list->SetEnabled(true);
        list->gameObject()->SetActive(true);
        if (way == 2) Fill(10);
        EXPECT_EQ(Colour(0), Color::White());
        backend.Press(At(-200, -200));       // misses the list and the thumb
        Step();
        backend.Move(At(-200, onThumb ? -300.0f : 200.0f));   // far enough to scroll from the old anchor
        Step();
        EXPECT_EQ(list->GetTopIndex(), 0);
        backend.Release();
        Step();
    }
}

TEST_F(ListTest, AHandlerMayClearAndRefillTheList) {
    Fill(6);
    list->SetSelectItemHandler([&] {
        list->Clear();
        for (int i = 0; i < 6; ++i) list->AddItem("again");
    });
    TapPlace(1);
    Step();
    EXPECT_EQ(list->GetCount(), 6);
    EXPECT_EQ(list->GetSelectIndex(), -1);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
