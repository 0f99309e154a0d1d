/*
 * Assembles ready-wired buttons, sliders and lists out of plain engine objects. Each builder makes
 * a root under the parent, adds pictures, labels and colliders, then attaches the controlling
 * component and hands it references to the parts. Slider and list both get their arrows from
 * MakeImageButton. Geometry matters here: the controllers work from the sizes and pivots set at
 * this point.
 */
#include "ui/WidgetBuilders.h"

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "ui/Button.h"
#include "ui/ImageButton.h"
#include "ui/ListController.h"
#include "ui/PushedButton.h"
#include "ui/SliderHController.h"

using engine::GameObject;
using engine::Vec3;

namespace widget {

namespace {
constexpr float kArrowSize = 24;       // the arrows' catalogue size
constexpr float kBarWidth = 16;        // the list's thumb and track
constexpr float kRowSpace = 30;        // the list's fixed row distance

GameObject* MakeObject(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

engine::SpriteFont* AddLabel(GameObject* o, const std::string& text, float size, engine::Pivot pivot) {
    auto* f = o->AddComponent<engine::SpriteFont>();
    f->text = text;
    f->characterSize = size;
    f->pivot = pivot;
    return f;
}

engine::Sprite* AddSprite(GameObject* o, const std::string& name, float width, float height, engine::Pivot pivot) {
    auto* s = o->AddComponent<engine::Sprite>();
    s->SetSprite(name);
    // Sizes come from the catalogue; these stand in where it lacks the sprite.
    if (s->width == 0 && s->height == 0) {
        s->width = width;
        s->height = height;
        s->pivot = pivot;
    }
    return s;
}
}  // namespace

Button* MakeButton(GameObject* parent, const std::string& text, Vec3 pos, float characterSize, engine::Pivot pivot) {
    GameObject* o = MakeObject("Button", parent, pos);
    AddLabel(o, text, characterSize, pivot);
    return o->AddComponent<Button>();
}

PushedButton* MakePushedButton(GameObject* parent, const std::string& text, Vec3 pos, float characterSize,
                               engine::Pivot pivot) {
    GameObject* o = MakeObject("PushedButton", parent, pos);
    // Left empty because the caption goes in through text() below, once the button component
    // exists.
    AddLabel(o, "", characterSize, pivot);
    auto* b = o->AddComponent<PushedButton>();
    b->text(text);
    return b;
}

ImageButton* MakeImageButton(GameObject* parent, const std::string& name, const std::string& normalSprite,
                             const std::string& pressedSprite, Vec3 pos) {
    GameObject* o = MakeObject(name, parent, pos);
    // Both pictures share the button's centre. The size passed counts only where the catalogue has
    // none.
    AddSprite(MakeObject("Normal", o, {}), normalSprite, kArrowSize, kArrowSize, engine::Pivot::Center);
    AddSprite(MakeObject("Pressed", o, {}), pressedSprite, kArrowSize, kArrowSize, engine::Pivot::Center);
    return o->AddComponent<ImageButton>();
}

SliderHController* MakeSlider(GameObject* parent, Vec3 pos, float trackLength) {
    GameObject* root = MakeObject("Slider", parent, pos);
    // For a track of 200 this is -100. Track and thumb both begin here, and
    // SliderHController::SetSlider later reads the thumb's width as the full length and its
    // position as value 0.
    const float left = -trackLength / 2;
    auto* track = AddSprite(MakeObject("Track", root, {left, 0, 0}), kSliderTrack, trackLength, 20, engine::Pivot::Left);
    // Set again after AddSprite, since a catalogue size would otherwise win over the requested
    // length.
    track->width = trackLength;

    GameObject* thumb = MakeObject("Thumb", root, {left, 0, -1});
    auto* sprite = AddSprite(thumb, kSliderThumb, trackLength, 20, engine::Pivot::Left);
    sprite->width = trackLength;   // the thumb's width as made is the track's length
    sprite->pivot = engine::Pivot::Left;
    auto* box = thumb->AddComponent<engine::BoxCollider>();
    box->size = {trackLength, sprite->height, 1};
    // The sprite is drawn from its left edge, so the box must be shifted by half its length to
    // cover it.
    box->center = {trackLength / 2, 0, 0};

    // No range is set here: until SetSlider is called the maximum stays 0 and the arrows change
    // nothing.
    auto* s = root->AddComponent<SliderHController>();
    s->slider = thumb;
    // With a track of 200 the arrows centre at 124 either side; at 24 wide they start at 112, 12
    // units clear of the track's end.
    const float arrowX = trackLength / 2 + kArrowSize;
    s->leftButton = MakeImageButton(root, "ArrowLeft", kArrowLeftNormal, kArrowLeftPressed, {-arrowX, 0, 0});
    s->rightButton = MakeImageButton(root, "ArrowRight", kArrowRightNormal, kArrowRightPressed, {arrowX, 0, 0});
    return s;
}

ListController* MakeList(GameObject* parent, Vec3 pos, int visibleItemNum, float width, float characterSize) {
    GameObject* o = MakeObject("List", parent, pos);
    const float height = kRowSpace * float(visibleItemNum);
    const float top = kRowSpace / 2;   // the top row's upper edge, above its anchor
    auto* area = o->AddComponent<engine::BoxCollider>();
    area->size = {width, height, 1};
    // Five rows give height 150 and top 15, so the area runs from 15 down to -135 and its centre
    // lies at 15 - 75 = -60.
    area->center = {width / 2, top - height / 2, 0};

    // The thumb's parent holds the arrows, as the list expects.
    GameObject* bar = MakeObject("Bar", o, {width + kBarWidth, top, 0});
    auto* track = AddSprite(MakeObject("Track", bar, {}), kListTrack, kBarWidth, height, engine::Pivot::Top);
    track->height = height;
    GameObject* thumb = MakeObject("Thumb", bar, {0, 0, -1});
    auto* sprite = AddSprite(thumb, kListThumb, kBarWidth, height, engine::Pivot::Top);
    sprite->height = height;
    sprite->pivot = engine::Pivot::Top;
    auto* box = thumb->AddComponent<engine::BoxCollider>();
    box->size = {kBarWidth, height, 1};
    // Drawn from the top edge, the thumb extends downwards, hence the negative half height.
    box->center = {0, -height / 2, 0};
    MakeImageButton(bar, "ArrowUp", kArrowUpNormal, kArrowUpPressed, {0, kArrowSize / 2 + 2, 0});
    MakeImageButton(bar, "ArrowDown", kArrowDownNormal, kArrowDownPressed, {0, -height - kArrowSize / 2 - 2, 0});

    auto* list = o->AddComponent<ListController>();
    list->slider = thumb;
    list->visibleItemNum = visibleItemNum;
    // Copies characterSize because the list can call this after MakeList has returned. The left
    // pivot makes the row's text start at its anchor.
    list->itemPrefab = [characterSize] {
        GameObject* row = GameObject::Create("ListItem");
        AddLabel(row, "", characterSize, engine::Pivot::Left);
        row->AddComponent<ListItem>();
        return row;
    };
    return list;
}

}  // namespace widget
