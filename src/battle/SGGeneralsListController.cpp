// SGGeneralsListController.cpp: building, tapping and scrolling the columns.
#include "battle/SGGeneralsListController.h"

#include <algorithm>

#include "battle/SGPanels.h"
#include "battle/SelectGeneralToWarController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "ui/WidgetInput.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Rows run downwards from y = 0. The root is raised by one row space per row scrolled past, so
// with top 2, row 2 lies at -2 + 2 = 0 spaces, the head of the window.
Vec3 RowPlace(int position) { return {0, -SGGeneralsListController::kRowSpace * float(position), 0}; }

}  // namespace

void SGGeneralsListController::Start() {
    engine::Ref<SGGeneralsListController> self = this;
    if (ImageButton* up = rightArrowUp.Get())
        up->SetButtonClickHandler([self] { if (auto* c = self.Get()) c->OnArrowUp(); });
    if (ImageButton* down = rightArrowDown.Get())
        down->SetButtonClickHandler([self] { if (auto* c = self.Get()) c->OnArrowDown(); });
}

int SGGeneralsListController::BuildColumn(const Column& c, const std::vector<int>& generals,
                                          const std::vector<bool>& fail, int select, bool isWarOver) {
    const int count = int(generals.size());
    // The inner max keeps the upper bound at 0 for an empty column, where count - 1 would be -1
    // and clamp's bounds would be reversed.
    select = std::clamp(select, 0, std::max(count - 1, 0));
    // Scrolls just far enough to make the selected row the last visible one. If five rows were
    // visible, select 6 would give top 2 and show rows 2 to 6; select 3 would give top 0.
    const int top = std::clamp(select - (kVisibleRows - 1), 0, select);
    if (c.root) c.root->localPosition = {0, kRowSpace * float(top), 0};
    // The old rows go first, so the column can be rebuilt at will; without a root it ends up
    // empty.
    for (auto& row : *c.rows) engine::Destroy(row.Get());
    c.rows->clear();
    for (int i = 0; i < count && c.root; ++i) {
        GameObject* row = engine::Templates::Instantiate(*c.prefab, {}, c.root);
        if (row == nullptr) break;   // Instantiate logged the missing template
        row->localPosition = RowPlace(i);
        // Every row is created, but those outside the window are switched off. Scrolling then only
        // toggles rows and moves the root.
        row->SetActive(i >= top && i < top + kVisibleRows);
        // The fail list may be shorter than the generals; those beyond its end count as not
        // failed.
        if (auto* item = row->GetComponent<SGGeneralItem>())
            item->SetGeneral(generals[size_t(i)], i < int(fail.size()) && fail[size_t(i)]);
        c.rows->emplace_back(row);
    }
    if (c.arrow) c.arrow->SetActive(count > kVisibleRows);
    if (c.blink) {
        // No frame once the war is over, nor on a column without rows.
        c.blink->SetActive(!isWarOver && count > 0);
        // Placed by position in the whole column, not in the window, just like the rows.
        c.blink->localPosition = RowPlace(select);
    }
    return top;
}

void SGGeneralsListController::SetGeneralsList(const std::vector<int>& leftGenerals,
                                               const std::vector<int>& rightGenerals,
                                               const std::vector<bool>& leftFailFlag,
                                               const std::vector<bool>& rightFailFlag, int leftSelect,
                                               int rightSelect, bool isWarOver) {
    leftSelectIdx = leftSelect;
    rightSelectIdx = rightSelect;
    // Both columns are built alike, each with its own objects and template. The returned tops say
    // which row heads each window; the arrows later step the right one.
    leftTopIdx = BuildColumn({leftRoot.Get(), leftBlink.Get(), leftArrow.Get(), &leftGeneralsList, &leftItemPrefab},
                             leftGenerals, leftFailFlag, leftSelect, isWarOver);
    rightTopIdx = BuildColumn({rightRoot.Get(), rightBlink.Get(), rightArrow.Get(), &rightGeneralsList,
                               &rightItemPrefab},
                              rightGenerals, rightFailFlag, rightSelect, isWarOver);
}

// The flag also guards Update and both arrow methods, so taps on rows stop along with the buttons.
void SGGeneralsListController::SetClickEable(bool flag) {
    isClickEnable = flag;
    if (ImageButton* up = rightArrowUp.Get()) up->SetEnabled(flag);
    if (ImageButton* down = rightArrowDown.Get()) down->SetEnabled(flag);
}

void SGGeneralsListController::Update() {
    if (!isClickEnable || !engine::Input::GetMouseButtonDown(0) || widget::MultiTouch()) return;
    const int count = int(rightGeneralsList.size());
    // Only rows inside the window are tested, and fewer when the column is shorter than the
    // window.
    const int end = std::min(rightTopIdx + kVisibleRows, count);
    for (int i = std::max(rightTopIdx, 0); i < end; ++i) {
        if (i == rightSelectIdx) continue;   // the chosen row again: nothing to do
        GameObject* row = rightGeneralsList[size_t(i)].Get();
        GameObject* ground = row ? row->FindChild(SGGeneralItem::kGroundChild) : nullptr;
        const auto* box = ground ? ground->GetComponent<engine::BoxCollider>() : nullptr;
        if (box && widget::PointerRayHits(box)) {
            SelectRight(i);
            return;
        }
    }
}

// Shared by taps and arrows. It does not scroll: a tapped row is already visible, and the arrow
// methods move the window themselves afterwards.
void SGGeneralsListController::SelectRight(int position) {
    rightSelectIdx = position;
    if (GameObject* blink = rightBlink.Get()) blink->localPosition = RowPlace(position);
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->OnRightGeneralSelected(position);
}

void SGGeneralsListController::PlaceRightRoot() {
    if (GameObject* root = rightRoot.Get()) root->localPosition = {0, kRowSpace * float(rightTopIdx), 0};
}

// Positions outside the column are ignored, so the arrow methods can name a row just past either
// end without checking.
void SGGeneralsListController::ShowRow(int position, bool shown) {
    if (position < 0 || position >= int(rightGeneralsList.size())) return;
    if (GameObject* row = rightGeneralsList[size_t(position)].Get()) row->SetActive(shown);
}

void SGGeneralsListController::OnArrowUp() {
    if (!isClickEnable || rightSelectIdx <= 0) return;
    SelectRight(rightSelectIdx - 1);
    if (rightSelectIdx < rightTopIdx) {
        // The top is lowered first, and the calls below count from the new value. With five
        // visible rows and top 2, selecting row 1 makes top 1, shows row 1 and hides row 6.
        --rightTopIdx;
        PlaceRightRoot();
        ShowRow(rightTopIdx, true);
        ShowRow(rightTopIdx + kVisibleRows, false);
    }
}

void SGGeneralsListController::OnArrowDown() {
    if (!isClickEnable || rightSelectIdx >= int(rightGeneralsList.size()) - 1) return;
    SelectRight(rightSelectIdx + 1);
    if (rightSelectIdx >= rightTopIdx + kVisibleRows) {
        // Here the rows are switched before the top moves. With five visible rows and top 0,
        // selecting row 5 hides row 0 and shows row 5; after the increment the same calls would
        // hit rows 1 and 6.
        ShowRow(rightTopIdx, false);
        ShowRow(rightTopIdx + kVisibleRows, true);
        ++rightTopIdx;
        PlaceRightRoot();
    }
}
