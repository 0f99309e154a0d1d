/*
 * Builds a list's rows, opens and closes its drop-down, and passes a choice through the owner's
 * handler before showing it. PopupListInit makes the rows and stores the handler; after that a row
 * tap goes from OnItemPressed to OnItemClick to OnItemSelected, which owners also call directly. A
 * row's place in items is the number the handler receives. The open flag is shared by the lists of
 * the process, so one open drop-down keeps the others closed.
 */
#include "editor/CMPopupList.h"

#include "engine/Controls.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"

using engine::GameObject;

namespace {
// On a screen 960 pixels high the scale is 2, so a tap turns into a drag at 20 pixels.
constexpr float kDragPixels = 10;   // a row tap that moves this far (times the scale) is a drag

engine::SpriteFont* RowLabel(GameObject* row) { return row ? row->GetComponentInChildren<engine::SpriteFont>(true) : nullptr; }
}  // namespace

CMPopupList::CMPopupList() : scaleFactor(float(engine::Screen::Height()) / 480.0f) {}

void CMPopupList::PopupListInit(const std::vector<std::string>& itemsString, OnSelectChangeCallBack handler) {
    GameObject* grid = gridRoot.Get();
    if (!grid) {
        engine::Log::Error("CMPopupList::PopupListInit: '" + gameObject()->name +
                           "' has no gridRoot; set it to the object that lays out the rows");
        return;
    }
    engine::Ref<CMPopupList> self = this;
    for (const std::string& text : itemsString) {
        GameObject* row = engine::Templates::Instantiate(itemPrefab, {}, grid);
        if (!row) return;
        row->localPosition = {};
        row->localScale = {1, 1, 1};
        if (auto* label = RowLabel(row)) label->text = text;
        auto* listener = engine::PointerListener::Get(row);
        listener->onClick = [self](GameObject* go) { if (auto* p = self.Get()) p->OnItemClick(go); };
        listener->onPress = [self](GameObject* go, bool down) { if (auto* p = self.Get()) p->OnItemPressed(go, down); };
        items.emplace_back(row);
    }
    if (auto* layout = grid->GetComponent<engine::Grid>()) layout->Reposition();
    if (auto* area = scrollArea.Get()) area->SetScroll(0);
    selectIndex = -1;
    selectChangeCallBack = std::move(handler);
}

void CMPopupList::Start() {
    ShowDropDown(false);
    engine::Ref<CMPopupList> self = this;
    if (auto* l = engine::PointerListener::Get(buttonPopupList.Get()))
        l->onClick = [self](GameObject* go) { if (auto* p = self.Get()) p->OnButtonPopupListClick(go); };
    if (auto* l = engine::PointerListener::Get(outSideCollider.Get()))
        l->onClick = [self](GameObject* go) { if (auto* p = self.Get()) p->OnOutSideClick(go); };
}

bool CMPopupList::IsDropDownShown() const {
    const GameObject* d = dropDownList.Get();
    return d && d->ActiveSelf();
}

void CMPopupList::ShowDropDown(bool show) {
    GameObject* d = dropDownList.Get();
    if (!d) return;
    if (!show) {
        d->SetActive(false);
        return;
    }
    // Below the field, unless that runs off the bottom of the screen.
    d->localPosition = dropDownBelow;
    const engine::EventCamera* events = engine::EventCamera::Current();
    const engine::Camera* cam = events ? events->gameObject()->GetComponent<engine::Camera>() : nullptr;
    const engine::Sprite* frame = d->GetComponentInChildren<engine::Sprite>(true);
    // The frame is measured after the move to the lower place, so the test sees where it would
    // really end.
    if (cam && frame && frame->WorldBounds().y < cam->WorldRect().y) d->localPosition = dropDownAbove;
    d->SetActive(true);
    if (auto* area = scrollArea.Get()) area->ShowChild(selectIndex);
}

void CMPopupList::PaintRow(int index, engine::Color c) {
    if (index < 0 || index >= int(items.size())) return;
    if (GameObject* row = items[index].Get())
        if (auto* button = row->GetComponent<engine::UiButton>()) button->SetDefaultColor(c);
}

bool CMPopupList::OnItemSelected(int index) {
    if (index < 0) {
        if (auto* label = labelSelection.Get()) label->text.clear();
        // Only the old row needs repainting; PaintRow ignores an index outside the rows, so
        // clearing an empty choice paints nothing.
        PaintRow(selectIndex, kRowColor);
        selectIndex = index;
        return true;
    }
    if (index >= int(items.size())) {
        engine::Log::Error("CMPopupList::OnItemSelected: row " + std::to_string(index) + " of '" + gameObject()->name +
                           "', which has " + std::to_string(items.size()) + " rows; pass -1 or an existing row");
        return false;
    }
    engine::Ref<CMPopupList> self = this;
    // The handler is copied first because it may destroy this list while it runs; the copy
    // outlives the member. A refusal returns before anything here changes, so an open drop-down
    // stays open.
    if (OnSelectChangeCallBack handler = selectChangeCallBack; handler && !handler(index)) return false;
    if (!self) return true;   // the handler took the list away
    isShowDropList = false;
    ShowDropDown(false);
    if (auto* label = labelSelection.Get()) {
        const engine::SpriteFont* row = RowLabel(items[index].Get());
        label->text = row ? row->text : "";
    }
    PaintRow(index, kChosenColor);
    // Choosing the same row again must stop here, or the next line would paint it white. Going
    // from row 2 to row 5 paints 5 green, then 2 white.
    if (index == selectIndex) return true;
    PaintRow(selectIndex, kRowColor);
    selectIndex = index;
    return true;
}

// Closing looks at this list's own drop-down, opening at the shared flag: while another list is
// open, a tap on this field does nothing.
void CMPopupList::OnButtonPopupListClick(GameObject*) {
    if (IsDropDownShown()) {
        ShowDropDown(false);
        isShowDropList = false;
    } else if (!isShowDropList) {
        ShowDropDown(true);
        isShowDropList = true;
    }
}

void CMPopupList::OnOutSideClick(GameObject*) {
    isShowDropList = false;
    ShowDropDown(false);
}

void CMPopupList::OnItemPressed(GameObject*, bool state) {
    if (!state || isMouseDown) return;
    isMouseDown = true;
    mouseDownPos = engine::Input::MousePosition();
}

void CMPopupList::OnItemClick(GameObject* go) {
    isMouseDown = false;
    // Measured from the press to the click, so scrolling the rows by dragging does not choose the
    // row under the pointer.
    if ((engine::Input::MousePosition() - mouseDownPos).Length() >= scaleFactor * kDragPixels) return;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].Get() == go) {
            OnItemSelected(i);
            return;
        }
}
