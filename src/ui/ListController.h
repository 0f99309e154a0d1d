#pragma once
// ListController.h: the game's scrolling list: one-line text rows of which a
// window of `visibleItemNum` is shown, a thumb beside it and two arrows. Rows
// are picked by a tap; the window scrolls by dragging the rows (one row per
// whole 30 units), dragging the thumb, or the arrows.
//
// It ignores a frame with more than one touch, and an empty list ignores
// everything. A press, drag or thumb drag under way is dropped when the list
// is disabled, hidden or cleared, so nothing jumps on the next touch.
// Handlers run last in the list's step, so they may clear, refill or trim it.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "ui/ListItem.h"

class ListController : public engine::Component {
public:
    using MessageDelegate = std::function<void()>;

    // Set by the scene. The list's own object carries a box collider over its
    // area; its world position is the anchor of the window's top row.
    engine::Ref<engine::GameObject> slider;   // the thumb: a sprite hanging down from its position, a box collider;
                                              // its parent holds the arrows "ArrowUp" and "ArrowDown"
    engine::TemplateFactory itemPrefab;       // a row: a sprite font and a ListItem
    engine::Pivot fontAnchor = engine::Pivot::Left;
    int  visibleItemNum = 0;
    bool isClickItem = false;                 // rows are one-shot: a pick is dropped in the next frame

    // Rows come back as raw pointers for the call; keep a Ref across frames.
    ListItem* AddItem(const std::string& contex);
    ListItem* InsertItem(int idx, const std::string& contex);   // at or past the end: appends; below 0: first
    int  DeleteItem(int index);                                 // the new count, or -1 when `index` is no row
    void Clear();
    ListItem* GetListItem(int idx) const;                       // null outside 0..count-1
    ListItem* GetSelectItem() const;                            // null when none
    int  GetSelectIndex() const { return selectIdx; }           // -1: none
    int  GetCount() const { return int(list.size()); }
    bool IsMouseUp() const { return isMouseUp; }
    bool IsSelectChanged() const { return isSelectChanged; }
    void SetCanSelect(bool flag) { canSelect = flag; }
    // (idx, true) selects and calls the handlers as a tap does; (idx, false)
    // unselects idx if selected; a negative idx drops any selection. No
    // handler for either of the last two; an idx past the end does nothing.
    void SetItemSelected(int idx, bool flag);
    void SetSelectItemHandler(MessageDelegate func) { selectItemHandler = std::move(func); }
    void SetSelectChangeHandler(MessageDelegate func) { selectChangeHandler = std::move(func); }

    int GetTopIndex() const { return topIdx; }   // first row of the window

    static constexpr float kRayLength = 1000;

protected:
    void Start() override;
    void Update() override { HandleTouch(); }
    void OnDisable() override { DropPress(); }

private:
    void HandleTouch();
    void HandleListTouch();
    void HandleSliderTouch();
    void SlideListItem(int step);   // negative: toward the first row
    void AdjustSlider();
    void OnArrowUpClickHandler() { SlideListItem(-1); }
    void OnArrowDownClickHandler() { SlideListItem(1); }

    ListItem* MakeRow(const std::string& contex);
    void PlaceRow(int i);           // shown at its place in the window, or hidden
    void DropPress();               // forgets a press, a drag and a thumb drag
    ListItem* Row(int i) const { return i >= 0 && i < GetCount() ? list[size_t(i)].Get() : nullptr; }
    void CallHandlers();
    static float ScaleY();          // design units per screen pixel, up and down

    std::vector<engine::Ref<ListItem>> list;
    int   topIdx = 0;
    int   selectIdx = -1;
    int   mouseDownIdx = -1;
    bool  canSelect = true;
    bool  isSelectChanged = false;
    float ySpace = 30;              // between rows, and the unit of drag scrolling
    bool  isMouseDown = false;
    bool  isMouseUp = false;
    bool  isMove = false;
    engine::Vec3 mouseDownPos;      // screen pixels; only y is read; shared by both drags
    bool  isSliderMouseDown = false;
    float sliderLenOrg = 0;         // the thumb's full length and place, read at its first adjustment
    float sliderLen = 0;
    float sliderStepOrg = 10;       // travel per row while the thumb can shrink; its shortest length
    float sliderStep = 10;
    engine::Vec3 sliderOrgPos;
    bool  sliderTaken = false;
    MessageDelegate selectItemHandler;
    MessageDelegate selectChangeHandler;
};
