/*
 * Keeps a column of row objects of which only a window of visibleItemNum rows from topIdx on is
 * active, and turns pointer input into selection and scrolling. Inserting and deleting shift
 * selectIdx and mouseDownIdx so that they stay on their rows, then lay out rows and thumb again.
 * HandleTouch offers each frame's input to the rows first and the thumb second; both drags share
 * mouseDownPos as their starting point and end in SlideListItem, which moves topIdx. Selection is
 * settled before the handlers run, because they may change the list.
 */
#include "ui/ListController.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "ui/ImageButton.h"
#include "ui/WidgetInput.h"

using engine::GameObject;
using engine::Input;
using engine::Vec3;

// Read at each use: the window may be resized while a drag goes on.
float ListController::ScaleY() { return 480.0f / float(engine::Screen::Height()); }

void ListController::Start() {
    GameObject* thumb = slider.Get();
    // The arrows are looked for beside the thumb, so a list without a slider finds neither. One
    // found alone is still wired.
    GameObject* arrows = thumb ? thumb->Parent() : nullptr;
    ImageButton* up = nullptr;
    ImageButton* down = nullptr;
    if (arrows) {
        if (GameObject* o = arrows->FindChild("ArrowUp")) up = o->GetComponent<ImageButton>();
        if (GameObject* o = arrows->FindChild("ArrowDown")) down = o->GetComponent<ImageButton>();
    }
    if (!up || !down) {
        engine::Log::Error("ListController::Start: '" + gameObject()->name +
                           "' finds no arrows; give the thumb's parent the picture buttons \"ArrowUp\" and \"ArrowDown\"");
    }
    engine::Ref<ListController> self = this;   // the arrows need not die with the list
    if (up) up->SetButtonClickHandler([self] { if (auto* l = self.Get()) l->OnArrowUpClickHandler(); });
    if (down) down->SetButtonClickHandler([self] { if (auto* l = self.Get()) l->OnArrowDownClickHandler(); });
}

// ---- rows ----

ListItem* ListController::MakeRow(const std::string& contex) {
    GameObject* row = itemPrefab ? itemPrefab() : nullptr;
    if (!row) {
        engine::Log::Error("ListController::AddItem: '" + gameObject()->name +
                           "' has no row template; set `itemPrefab`. A plain row stands in");
        row = GameObject::Create("ListItem");
    }
    row->SetParent(gameObject(), true);
    auto* font = row->GetComponent<engine::SpriteFont>();
    // Missing components are added, so a row template may lack them and callers get a usable item
    // without a test.
    if (!font) font = row->AddComponent<engine::SpriteFont>();
    font->SetText(contex);
    font->pivot = fontAnchor;
    auto* item = row->GetComponent<ListItem>();
    if (!item) item = row->AddComponent<ListItem>();
    return item;
}

// Places a row by its distance from topIdx: with topIdx 2 and ySpace 30, row 4 hangs 60 below the
// list's position. A row outside the window keeps its old place, which is harmless because it is
// placed again before it is shown.
void ListController::PlaceRow(int i) {
    ListItem* item = Row(i);
    if (!item) return;
    GameObject* row = item->gameObject();
    bool inWindow = i >= topIdx && i < topIdx + visibleItemNum;
    if (inWindow) {
        Vec3 p = gameObject()->Position();
        row->SetPosition({p.x, p.y - ySpace * float(i - topIdx), p.z});
    }
    row->SetActive(inWindow);
}

ListItem* ListController::AddItem(const std::string& contex) {
    int before = GetCount();
    ListItem* item = MakeRow(contex);
    Vec3 p = gameObject()->Position();
    // Counting from row 0 is enough here: while the list fits the window topIdx is 0, and once it
    // does not, the new last row lies below the window and is hidden.
    item->gameObject()->SetPosition({p.x, p.y - ySpace * float(before), p.z});
    list.emplace_back(item);
    if (GetCount() > visibleItemNum) {
        item->gameObject()->SetActive(false);
        AdjustSlider();
    }
    return item;
}

ListItem* ListController::InsertItem(int idx, const std::string& contex) {
    if (idx >= GetCount()) return AddItem(contex);
    idx = std::max(idx, 0);
    ListItem* item = MakeRow(contex);
    list.insert(list.begin() + idx, engine::Ref<ListItem>(item));
    for (int i = idx; i < GetCount(); ++i) PlaceRow(i);
    // An insertion at 2 moves a selection at 2 to 3. With nothing selected, -1 is below every idx
    // and stays.
    if (selectIdx >= idx) ++selectIdx;
    if (mouseDownIdx >= idx) ++mouseDownIdx;   // the pressed row moved down too
    if (GetCount() > visibleItemNum) AdjustSlider();
    return item;
}

int ListController::DeleteItem(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    // Deleting row 1 moves a selection at 4 to 3; deleting row 4 itself clears it without calling
    // a handler.
    if (index == selectIdx) selectIdx = -1;
    else if (index < selectIdx) --selectIdx;
    if (index == mouseDownIdx) mouseDownIdx = -1;
    else if (index < mouseDownIdx) --mouseDownIdx;
    // Done before the erase, after which this index would mean the following row.
    if (ListItem* item = Row(index)) engine::Destroy(item->gameObject());
    list.erase(list.begin() + index);

    const int count = GetCount();
    bool adjust = true;
    if (count >= topIdx + visibleItemNum) {
        // the window stays
    } else if (topIdx > 0) {
        // With 5 visible rows and topIdx 3, going from 8 rows to 7 leaves the window one short, so
        // topIdx becomes 2 and rows 2 to 6 show.
        --topIdx;   // so the window still ends at the last row
    } else {
        adjust = false;
    }
    for (int i = 0; i < count; ++i) PlaceRow(i);
    if (adjust) AdjustSlider();
    return count;
}

void ListController::Clear() {
    // Must run while the rows still exist, since it takes the pressed look off the row.
    DropPress();
    isMouseUp = false;
    topIdx = 0;
    selectIdx = -1;
    sliderStep = sliderStepOrg;
    for (auto& ref : list)
        if (ListItem* item = ref.Get()) engine::Destroy(item->gameObject());
    list.clear();
    // A list that has never used its thumb may have none, and AdjustSlider would log an error for
    // it.
    if (sliderTaken) AdjustSlider();
}

ListItem* ListController::GetListItem(int idx) const { return Row(idx); }

ListItem* ListController::GetSelectItem() const { return Row(selectIdx); }

// Ends a row press and a thumb drag alike without selecting: the later release finds both flags
// down.
void ListController::DropPress() {
    if (ListItem* pressed = Row(mouseDownIdx)) pressed->SetMouseDown(false);
    mouseDownIdx = -1;
    isMouseDown = false;
    isMove = false;
    isSliderMouseDown = false;
}

// ---- selection ----

void ListController::CallHandlers() {
    // Each slot copied just before its call: a handler may replace the handlers
    // (the next one called is then the new one) or clear the list.
    if (isSelectChanged && selectChangeHandler) {
        MessageDelegate change = selectChangeHandler;
        change();
    }
    if (selectItemHandler) {
        MessageDelegate item = selectItemHandler;
        item();
    }
}

// A negative idx clears the selection whatever flag says, and flag false acts only on the row
// selected now. Neither calls the handlers; selecting a row does, even one already selected.
void ListController::SetItemSelected(int idx, bool flag) {
    if (idx >= GetCount()) return;
    if (idx < 0) {
        if (ListItem* selected = Row(selectIdx)) selected->SetSelected(false);
        selectIdx = -1;
        return;
    }
    if (!flag) {
        if (idx == selectIdx) {
            if (ListItem* selected = Row(selectIdx)) selected->SetSelected(false);
            selectIdx = -1;
        }
        return;
    }
    // A first selection, coming from -1, does not count as a change.
    if (selectIdx != -1 && selectIdx != idx) {
        isSelectChanged = true;
        if (ListItem* old = Row(selectIdx)) old->SetSelected(false);
    }
    selectIdx = idx;
    Row(idx)->SetSelected(true);
    CallHandlers();
}

// ---- touch ----

void ListController::HandleTouch() {
    if (widget::MultiTouch() || list.empty()) return;
    HandleListTouch();
    HandleSliderTouch();
}

void ListController::HandleListTouch() {
    isMouseUp = false;
    isSelectChanged = false;
    // With isClickItem a selection is momentary: it is taken back at the next touch step, without
    // a handler call.
    if (isClickItem && selectIdx != -1) {
        if (ListItem* selected = Row(selectIdx)) selected->SetSelected(false);
        selectIdx = -1;
    }

    if (Input::GetMouseButtonDown(0)) {
        if (!widget::PointerRayHits(gameObject()->GetComponent<engine::BoxCollider>())) return;
        isMouseDown = true;
        isMove = false;
        mouseDownPos = {Input::MousePosition().x, Input::MousePosition().y, 0};
        // isMouseDown is already set, so a list that allows no selection can still be dragged.
        if (!canSelect) return;
        engine::Vec2 p;
        if (!widget::PointerWorld(&p)) return;
        const int end = std::min(GetCount(), topIdx + visibleItemNum);
        for (int i = topIdx; i < end; ++i) {
            ListItem* item = Row(i);
            // A row that cannot be selected is passed over, but a drag may start on it.
            if (!item || !item->GetSelectEnable()) continue;
            engine::SpriteFont* font = item->Font();
            if (!font) continue;
            if (font->GetBounds().Offset(item->gameObject()->Position().XY()).Contains(p)) {
                mouseDownIdx = i;
                item->SetMouseDown(true);
                return;
            }
        }
        return;
    }
    if (!isMouseDown) return;

    if (Input::GetMouseButtonUp(0)) {
        isMouseDown = false;
        isMouseUp = true;
        // No row is found when the press missed the rows or became a drag; the release then
        // selects nothing.
        ListItem* pressed = Row(mouseDownIdx);
        if (!pressed) {
            mouseDownIdx = -1;
            return;
        }
        pressed->SetMouseDown(false);
        pressed->SetSelected(true);
        if (selectIdx != -1 && selectIdx != mouseDownIdx) {
            isSelectChanged = true;
            if (ListItem* old = Row(selectIdx)) old->SetSelected(false);
        }
        selectIdx = mouseDownIdx;
        // Both indexes are final before the handlers run, since a handler may clear or edit the
        // list.
        mouseDownIdx = -1;
        CallHandlers();
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    // Positive when the finger has moved up: later rows come into view.
    const float scaleY = ScaleY();
    float d = (Input::MousePosition().y - mouseDownPos.y) * scaleY;
    // Truncated toward zero: with ySpace 30, a d of 75 gives 2 rows and -75 gives -2. The
    // remaining 15 count toward the next row, as the start point moves by whole rows only. That
    // point is in screen pixels, hence the division by scaleY below.
    int k = int(d / ySpace);
    if (!isMove) {
        // Up to half a row of movement still counts as a tap.
        if (std::fabs(d) <= ySpace / 2) return;
        isMove = true;
        if (ListItem* pressed = Row(mouseDownIdx)) pressed->SetMouseDown(false);
        mouseDownIdx = -1;   // the release will select nothing
    }
    if (std::fabs(d) > ySpace) {
        SlideListItem(k);
        // Used up whether or not the list could scroll that far.
        mouseDownPos.y += ySpace * float(k) / scaleY;
    }
}

void ListController::HandleSliderTouch() {
    GameObject* thumb = slider.Get();
    if (Input::GetMouseButtonDown(0)) {
        if (thumb && widget::PointerRayHits(thumb->GetComponent<engine::BoxCollider>())) {
            isSliderMouseDown = true;
            mouseDownPos = {Input::MousePosition().x, Input::MousePosition().y, 0};
        }
        return;
    }
    if (!isSliderMouseDown) return;
    if (Input::GetMouseButtonUp(0)) {
        isSliderMouseDown = false;
        return;
    }
    // A thumb with no travel per row cannot be dragged.
    if (!Input::GetMouseButton(0) || !(sliderStep > 0)) return;
    const float scaleY = ScaleY();
    float d = (Input::MousePosition().y - mouseDownPos.y) * scaleY;
    if (std::fabs(d) <= sliderStep) return;
    int rows = int(d / sliderStep);
    // The sign turns because the thumb moves against the rows: with sliderStep 8, dragging it up
    // by 20 gives 2 rows and lowers topIdx by 2.
    SlideListItem(-rows);
    mouseDownPos.y += sliderStep * float(rows) / scaleY;
}

void ListController::SlideListItem(int step) {
    const int count = GetCount();
    if (step == 0 || count <= visibleItemNum) return;
    const int old = topIdx;
    // Keeps the window full: with 12 rows and 5 visible, topIdx stays within 0 to 7, so a step of
    // 3 from 6 stops at 7.
    const int next = std::clamp(old + step, 0, count - visibleItemNum);
    if (next == old) return;
    topIdx = next;
    for (int i = 0; i < count; ++i) PlaceRow(i);
    if (GameObject* thumb = slider.Get()) {
        Vec3 p = thumb->Position();
        // Moves by the rows really scrolled, not by step, so the thumb stays in line with topIdx
        // at the ends.
        thumb->SetPosition({p.x, p.y - sliderStep * float(next - old), p.z});
    }
}

void ListController::AdjustSlider() {
    GameObject* thumb = slider.Get();
    auto* sprite = thumb ? thumb->GetComponent<engine::Sprite>() : nullptr;
    if (!sprite) {
        engine::Log::Error("ListController::AdjustSlider: '" + gameObject()->name +
                           "' has no thumb with a sprite; set `slider` to the thumb object");
        return;
    }
    // Taken once, before the first change of height; taken later, a shortened and moved thumb
    // would pass for the original.
    if (!sliderTaken) {
        sliderTaken = true;
        sliderLenOrg = sliderLen = sprite->height;
        sliderOrgPos = thumb->Position();
    }
    const int e = GetCount() - visibleItemNum;
    if (e <= 0) {
        sliderLen = sliderLenOrg;
    } else {
        // Each row beyond the window shortens the thumb by one step. With length 100 and step 10,
        // 3 extra rows give length 70. With 15 the result would be -50, so the length stays at 10
        // and the step becomes 90 / 15 = 6. In both cases length plus all steps makes 100, so the
        // thumb ends at the bottom of its track.
        float l = sliderLenOrg - sliderStepOrg * float(e);
        if (l >= sliderStepOrg) {
            sliderLen = l;
            sliderStep = sliderStepOrg;
        } else {
            sliderLen = sliderStepOrg;
            sliderStep = (sliderLenOrg - sliderStepOrg) / float(e);
        }
    }
    sprite->height = sliderLen;
    Vec3 p = thumb->Position();
    // Worked out from the original y rather than the present one, so repeated calls do not add up.
    thumb->SetPosition({p.x, sliderOrgPos.y - sliderStep * float(topIdx), p.z});
    // The touch area follows the new length, centred half of it below the thumb's position, or
    // drags would still start on the old extent.
    if (auto* box = thumb->GetComponent<engine::BoxCollider>()) {
        box->size.y = sliderLen;
        box->center.y = -sliderLen / 2;
    }
}
