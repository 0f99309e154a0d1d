// PanelParts.cpp: the campaign panels' shared pieces.
#include "campaign/PanelParts.h"

#include "engine/Controls.h"
#include "ui/Button.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;

namespace panelparts {

namespace {

// Mirrors a text button's tint on its plate.
class ButtonPlate : public engine::Component {
public:
    // Both are Refs checked each frame; once either is gone, the mirror does nothing.
    engine::Ref<engine::SpriteFont> label;
    engine::Ref<engine::Sprite> plate;
    std::string look;   // "UI/Button/WxH"

protected:
    void LateUpdate() override {
        const engine::SpriteFont* f = label.Get();
        engine::Sprite* p = plate.Get();
        if (!f || !p) return;
        // Only the top colour is compared, and exactly: a tint other than pure grey or red shows
        // the normal plate.
        const char* kind = f->colorTop == Color::Grey() ? "/Disabled" : f->colorTop == Color::Red() ? "/Held" : "/Normal";
        const std::string want = look + kind;
        // Sets the sprite only when the look changes, not every frame.
        if (p->spriteName != want) p->SetSprite(want);
    }
};

}  // namespace

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

GameObject* Obj(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

GameObject* HiddenObj(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = Obj(name, parent, pos);
    o->SetActive(false);
    return o;
}

// Adds to the present depth, so a second call raises the same object again.
void RaiseDepth(GameObject* o, int by) {
    for (auto* sprite : o->GetComponentsInChildren<engine::Sprite>(true)) sprite->depth += by;
    for (auto* text : o->GetComponentsInChildren<engine::SpriteFont>(true)) text->depth += by;
}

MenuDisplayAnim* Slide(GameObject* o) {
    auto* anim = o->AddComponent<MenuDisplayAnim>();
    anim->autoPlay = false;
    return anim;
}

engine::Sprite* PanelBack(GameObject* o, int w, int h, int depth, Vec3 pos) {
    return engine::MakeSprite(o, "Back", pos, "UI/Panel/" + Size(w, h), float(w), float(h), Pivot::Center, depth);
}

ListController* ListOnPanel(GameObject* panel, Vec3 pos, int rows, float width, float size) {
    ListController* list = widget::MakeList(panel, pos, rows, width, size);
    // Covers only what the list holds now; rows made later come from itemPrefab, which is wrapped
    // below so that they are raised equally.
    RaiseDepth(list->gameObject(), uikit::kPanelDepth + 1);
    // The capture copies the old factory before the assignment replaces it. Calling
    // list->itemPrefab inside instead would make the function call itself without end.
    list->itemPrefab = [row = list->itemPrefab] {
        GameObject* o = row();
        RaiseDepth(o, uikit::kPanelDepth + 1);
        return o;
    };
    return list;
}

Button* PlateButton(GameObject* parent, const std::string& name, Vec3 pos, const std::string& caption, int w, int h,
                    float size, int depth) {
    Button* button = widget::MakeButton(parent, caption, pos, size);
    GameObject* o = button->gameObject();
    o->name = name;
    auto* label = o->GetComponent<engine::SpriteFont>();
    // A button takes two depths, `depth` for the plate and the next for its text.
    label->depth = depth + 1;
    // For 52 by 28 this gives "UI/Button/52x28", which needs the sprites Normal, Held and Disabled
    // under it.
    const std::string look = "UI/Button/" + Size(w, h);
    auto* plate = engine::MakeSprite(o, "Plate", {}, look + "/Normal", float(w), float(h), Pivot::Center, depth);
    auto* mirror = o->AddComponent<ButtonPlate>();
    mirror->label = label;
    mirror->plate = plate;
    mirror->look = look;
    return button;
}

// Returns the value's label, still empty, for the caller to fill. With x 100 and halfWidth 40, the
// caption starts at 60 and the value ends at 140; at.z is not used.
engine::SpriteFont* CaptionedValue(GameObject* parent, const std::string& caption, Vec3 at, float halfWidth,
                                   float size, int depth) {
    engine::MakeLabel(parent, "Caption", {at.x - halfWidth, at.y, 0}, caption, size, kPanelInk, Pivot::Left, depth);
    return engine::MakeLabel(parent, "Value", {at.x + halfWidth, at.y, 0}, "", size, kValueInk, Pivot::Right, depth);
}

}  // namespace panelparts
