#pragma once
// CMPopupList.h: the editor's drop-down list: a field showing the choice that opens a scrolling
// list of rows. A tap on a row asks the owner's handler; owners show a record's value through the
// same call, so showing passes through the handler exactly as a tap does.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Sprites.h"

class CMPopupList : public engine::Component {
public:
    // Row position -> true to accept the choice.
    using OnSelectChangeCallBack = std::function<bool(int)>;

    static constexpr engine::Color kChosenColor = engine::Color::Green();
    static constexpr engine::Color kRowColor = engine::Color::White();

    // Set in the template.
    std::string itemPrefab;                              // template path of one row
    engine::Ref<engine::GameObject> dropDownList;        // hidden while closed
    engine::Ref<engine::GameObject> gridRoot;            // parent of the rows
    engine::Ref<engine::GameObject> buttonPopupList;     // opens and closes the drop-down
    engine::Ref<engine::SpriteFont> labelSelection;      // the chosen row's text
    engine::Ref<engine::GameObject> outSideCollider;     // a tap outside the open drop-down
    engine::Ref<engine::ScrollArea> scrollArea;          // the drop-down's window over the rows
    engine::Vec3 dropDownBelow, dropDownAbove;           // where it opens; above when below runs off screen

    // Some popup list of the process is open; the editor's scene clears it when it starts.
    static inline bool isShowDropList = false;

    bool isMouseDown = false;                            // a row is being pressed
    engine::Vec2 mouseDownPos;                           // pointer at that press, in pixels
    int selectIndex = -1;                                // the chosen row; -1 none
    std::vector<engine::Ref<engine::GameObject>> items;  // the rows in order
    float scaleFactor;                                   // screen height / 480, at construction
    OnSelectChangeCallBack selectChangeCallBack;

    CMPopupList();

    void PopupListInit(const std::vector<std::string>& itemsString, OnSelectChangeCallBack selectChangeCallBack);
    // Chooses a row, asking the handler first; a negative index clears the choice without asking.
    // False when the handler refuses (nothing changes) or there is no such row.
    bool OnItemSelected(int index);
    bool SetItemSelect(int index) { return OnItemSelected(index); }
    bool IsDropDownShown() const;

    // Listeners the list attaches itself.
    void OnButtonPopupListClick(engine::GameObject* go);
    void OnOutSideClick(engine::GameObject* go);
    void OnItemPressed(engine::GameObject* go, bool state);
    void OnItemClick(engine::GameObject* go);

protected:
    void Start() override;

private:
    void ShowDropDown(bool show);
    void PaintRow(int index, engine::Color c);
};
