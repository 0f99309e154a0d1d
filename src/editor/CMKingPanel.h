#pragma once
// CMKingPanel.h: the editor's king panel: which of the standing kings the player leads.
#include <vector>

#include "editor/CMPopupList.h"
#include "editor/CMSlidePanel.h"

class CMKingPanel : public CMSlidePanel {
public:
    std::vector<int> kingIdxList;              // king index of each row
    engine::Ref<CMPopupList> kingPopupList;

    bool OnSelectChange(int row);

protected:
    void Start() override;
};
