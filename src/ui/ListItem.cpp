/*
 * Keeps a row's state flags and its label colour together: each setter looks up the cached font,
 * stores its flag and repaints the whole label, so the last accepted call decides the colour
 * shown.
 */
#include "ui/ListItem.h"

using engine::Color;

engine::SpriteFont* ListItem::Font() {
    if (!font) font = gameObject()->GetComponent<engine::SpriteFont>();
    return font.Get();
}

void ListItem::Paint(Color c) {
    if (auto* f = Font()) f->SetColor(c);
}

void ListItem::SetSelected(bool flag) {
    Font();
    if (!selectEnable) return;
    isSelected = flag;
    Paint(flag ? Color::Green() : Color::White());
}

void ListItem::SetMouseDown(bool flag) {
    Font();
    if (!selectEnable) return;
    isMouseDown = flag;
    Paint(flag ? Color::Red() : Color::White());
}

void ListItem::SetSelectEnable(bool flag) {
    Font();
    selectEnable = flag;
    isSelected = false;
    Paint(flag ? Color::White() : Color::Grey());
}
