#pragma once
// ListItem.h: one row of a ListController: its sprite-font text, the owner's
// payload, whether it can be picked, and its colour (normal, pressed,
// selected, disabled). A disabled row ignores SetSelected and SetMouseDown.
#include <any>

#include "engine/GameObject.h"
#include "engine/Sprites.h"

class ListItem : public engine::Component {
public:
    void SetSelected(bool flag);       // green / white
    void SetMouseDown(bool flag);      // red / white, also on the selected row
    void SetSelectEnable(bool flag);   // white / grey; clears the selected mark
    bool GetSelectEnable() const { return selectEnable; }
    bool IsSelected() const { return isSelected; }
    bool IsMouseDown() const { return isMouseDown; }

    const std::any& GetItemData() const { return itemData; }
    void SetItemData(std::any data) { itemData = std::move(data); }

    engine::SpriteFont* Font();        // the row's label, looked up on first need

protected:
    void Start() override { Font(); }

private:
    void Paint(engine::Color c);

    bool isSelected = false;
    bool isMouseDown = false;
    bool selectEnable = true;
    engine::Ref<engine::SpriteFont> font;
    std::any itemData;
};
