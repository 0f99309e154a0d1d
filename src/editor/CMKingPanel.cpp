/*
 * Offers the standing kings in a popup list and makes the accepted row's king the player's,
 * through the list's handler.
 */
#include "editor/CMKingPanel.h"

#include "editor/CMRules.h"
#include "state/Controller.h"

void CMKingPanel::Start() {
    kingIdxList = cm::ListedKings();
    std::vector<std::string> rows;
    for (int k : kingIdxList) rows.push_back(cm::KingRowText(k));
    const int row = cm::RowOf(kingIdxList, Controller::kingIndex);
    engine::Ref<CMKingPanel> self = this;
    kingPopupList = MakePopupList(gameObject(), {}, rows, [self](int r) { return self && self->OnSelectChange(r); });
    // Selecting runs OnSelectChange, so when the current king is not listed, the first listed king
    // becomes the player's.
    if (auto* popup = kingPopupList.Get(); popup && !kingIdxList.empty()) popup->OnItemSelected(row < 0 ? 0 : row);
}

bool CMKingPanel::OnSelectChange(int row) {
    if (row < 0 || row >= int(kingIdxList.size())) return false;
    Controller::kingIndex = kingIdxList[row];
    return true;
}
