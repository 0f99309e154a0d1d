#pragma once
// SGGeneralsListController.h: the two columns of generals, the computer's on the left and the
// player's on the right, five rows in view, each with its selection frame. The right column is
// how the player picks his general: a tap on a row in view, or its arrows, which scroll one row
// at a time with the selection. The left column only shows the computer's pick.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/ImageButton.h"

class SelectGeneralToWarController;

class SGGeneralsListController : public engine::Component {
public:
    static constexpr float kRowSpace = 73;   // between rows, design units
    static constexpr int kVisibleRows = 5;

    engine::Ref<SelectGeneralToWarController> sgCtrl;
    engine::Ref<engine::GameObject> leftRoot, rightRoot;    // the rows' parents; they move to scroll
    std::string leftItemPrefab, rightItemPrefab;             // row templates (SGGeneralItem)
    engine::Ref<engine::GameObject> leftArrow, rightArrow;   // shown when a column has more than 5 rows
    engine::Ref<ImageButton> rightArrowUp, rightArrowDown;
    engine::Ref<engine::GameObject> leftBlink, rightBlink;   // the selection frames, under the roots
    int leftSelectIdx = 0, rightSelectIdx = 0;
    int leftTopIdx = 0, rightTopIdx = 0;                     // first row in view
    bool isClickEnable = true;
    std::vector<engine::Ref<engine::GameObject>> leftGeneralsList, rightGeneralsList;   // rows, list order

    // Builds both columns once per scene start; no selection frames when the war is over.
    void SetGeneralsList(const std::vector<int>& leftGenerals, const std::vector<int>& rightGenerals,
                         const std::vector<bool>& leftFailFlag, const std::vector<bool>& rightFailFlag,
                         int leftSelect, int rightSelect, bool isWarOver);
    // The right column's taps and arrows on or off.
    void SetClickEable(bool flag);

    void OnArrowUp();
    void OnArrowDown();

protected:
    void Start() override;
    void Update() override;

private:
    struct Column {
        engine::GameObject* root;
        engine::GameObject* blink;
        engine::GameObject* arrow;
        std::vector<engine::Ref<engine::GameObject>>* rows;
        const std::string* prefab;
    };
    static int BuildColumn(const Column& c, const std::vector<int>& generals, const std::vector<bool>& fail,
                           int select, bool isWarOver);
    void SelectRight(int position);
    void PlaceRightRoot();
    void ShowRow(int position, bool shown);
};
