// CMTemplates.cpp: the editor's scene and its templates: what each screen holds and where.
#include "editor/CMTemplates.h"

#include <string>

#include "editor/CMCityPanel.h"
#include "editor/CMGeneralPanel.h"
#include "editor/CMKingPanel.h"
#include "editor/CMMainMenu.h"
#include "editor/CMPopupList.h"
#include "editor/CMSceneController.h"
#include "engine/Controls.h"
#include "engine/Layout.h"
#include "engine/World.h"
#include "state/ZhongWen.h"
#include "ui/UiCaptions.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Ref;
using engine::Vec3;

namespace cmtemplates {

namespace {

// ---- look ----

constexpr Color kInk{0.22f, 0.14f, 0.08f, 1};         // captions on parchment
constexpr Color kValueInk{0.55f, 0.10f, 0.08f, 1};    // numbers beside the sliders
constexpr Color kButtonText{1.0f, 0.95f, 0.82f, 1};
constexpr Color kButtonHeldText{1.0f, 0.80f, 0.35f, 1};
constexpr Color kTipText{1.0f, 0.95f, 0.85f, 1};

// Draw orders, back to front.
constexpr int kGroundDepth = -100;
constexpr int kPanelDepth = 10;
constexpr int kTextDepth = 20;
constexpr int kFieldDepth = 30;
constexpr int kButtonDepth = 40;
// Has to exceed the fields and buttons it opens over, whose orders end at 41; its row texts use
// 210, still under the tip at 900.
constexpr int kDropDownDepth = 200;
constexpr int kTipDepth = 900;

constexpr float kCaptionSize = 18;
constexpr float kTextSize = 16;

// Slides: from off screen above to the resting place, on real time.
constexpr float kSlideSeconds = 0.4f;
// Enough to hide the tallest panel: the general panel, 400 high and resting at y 25, starts at 505
// with its lower edge at 305, above the ground picture's top edge at 240.
constexpr float kSlideRise = 480;

// Popup lists: a field, and a drop-down of eight rows in a frame (art sizes in content/Catalogue.xml).
constexpr float kFieldWidth = 136, kFieldHeight = 28;
// Eight rows of 24 make 192; the row window starts 10 below the frame's top, which leaves 10 at
// the bottom as well.
constexpr float kFrameHeight = 212;
// The frame's 136 less a margin of 8 on each side.
constexpr float kRowWidth = 120, kRowHeight = 24;
constexpr int kVisibleRows = 8;

// Captions: the game's texts where it has them, ours otherwise.
constexpr const char* kCaptionCity = "城市";
constexpr const char* kCaptionSave = "存档";

// Part of the picture paths: a panel of 220 by 250 asks for UI/Panel/220x250, so a new size also
// needs a picture of that name. The fraction is cut off.
std::string Size(float w, float h) { return std::to_string(int(w)) + "x" + std::to_string(int(h)); }

GameObject* Obj(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

engine::SpriteFont* Caption(GameObject* parent, Vec3 pos, const std::string& text, Pivot pivot = Pivot::Left) {
    return engine::MakeLabel(parent, "Caption", pos, text, kCaptionSize, kInk, pivot, kTextDepth);
}

void PanelBack(GameObject* panel, Vec3 centre, float w, float h) {
    engine::MakeSprite(panel, "Back", centre, "UI/Panel/" + Size(w, h), w, h, Pivot::Center, kPanelDepth);
}

engine::BoxCollider* Box(GameObject* o, Vec3 centre, float w, float h) {
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->center = centre;
    box->size = {w, h, 1};
    return box;
}

// The slide of a panel: it starts off screen, `to` is where it rests.
engine::Tween* Slide(GameObject* panel, Vec3 to) {
    auto* t = panel->AddComponent<engine::Tween>();
    t->kind = engine::Tween::Kind::Position;
    t->to = to;
    t->from = {to.x, to.y + kSlideRise, to.z};
    t->duration = kSlideSeconds;
    t->ignoreTimeScale = true;
    // Placed there at once, so the panel is not seen at its resting place before the tween first
    // runs.
    panel->localPosition = t->from;
    return t;
}

// A lacquer button with a caption; clicks come through a PointerListener.
GameObject* TextButton(GameObject* parent, const std::string& name, Vec3 pos, float w, float h,
                       const std::string& caption, float size) {
    GameObject* o = Obj(name, parent, pos);
    Box(o, {}, w, h);
    const std::string look = "UI/Button/" + Size(w, h);
    auto* picture = engine::MakeSprite(o, "Picture", {}, look + "/Normal", w, h, Pivot::Center, kButtonDepth);
    auto* label = engine::MakeLabel(o, "Label", {0, 1, 0}, caption, size, kButtonText, Pivot::Center, kButtonDepth + 1);
    auto* button = o->AddComponent<engine::UiButton>();
    button->picture = picture;
    button->normalSprite = look + "/Normal";
    button->heldSprite = look + "/Held";
    // The colours below go to the caption; the picture shows a press by changing from normalSprite
    // to heldSprite.
    button->tint = label;
    button->SetDefaultColor(kButtonText);
    button->pressedColor = kButtonHeldText;
    return o;
}

// A 0..1 slider from pos along `length`, its value shown by the label the caller keeps.
engine::UiSlider* Slider(GameObject* parent, const std::string& name, Vec3 pos, float length) {
    GameObject* o = Obj(name, parent, pos);
    // Reaches 8 past each end, so the knob, 14 wide and centred on its value, can still be grabbed
    // whole at 0 and 1: a length of 200 gives a box from -8 to 208.
    Box(o, {length / 2, 0, 0}, length + 16, 28);
    engine::MakeSprite(o, "Track", {}, "UI/SliderTrack", length, 14, Pivot::Left, kTextDepth);
    auto* fill = engine::MakeSprite(o, "Fill", {}, "UI/SliderThumb", length, 14, Pivot::Left, kTextDepth + 1);
    auto* knob = engine::MakeSprite(o, "Knob", {}, "UI/Button/14x26/Normal", 14, 26, Pivot::Center, kTextDepth + 2);
    auto* s = o->AddComponent<engine::UiSlider>();
    s->length = length;
    s->fill = fill;
    s->knob = knob->gameObject();
    // Set after length, fill and knob, so that they start out at zero, and before BindSlider
    // attaches a handler, so this first 0 reaches no panel.
    s->SetValue(0);
    return s;
}

// The right pivot keeps the last digits in line as numbers grow or shrink.
engine::SpriteFont* ValueLabel(GameObject* parent, Vec3 pos) {
    return engine::MakeLabel(parent, "Value", pos, "", kTextSize, kValueInk, Pivot::Right, kTextDepth);
}

// ---- templates ----

GameObject* MakeMainMenu() {
    GameObject* o = GameObject::Create("MainMenu");
    PanelBack(o, {}, 220, 250);
    const float w = 132, h = 44;
    GameObject* king = TextButton(o, "King", {0, 66, 0}, w, h, UiCaptions::junzhu, 22);
    GameObject* city = TextButton(o, "City", {0, 0, 0}, w, h, kCaptionCity, 22);
    GameObject* general = TextButton(o, "General", {0, -66, 0}, w, h, ZhongWen::Instance().wujiang, 22);
    auto* menu = o->AddComponent<CMMainMenu>();
    menu->btn_king = king;
    menu->btn_city = city;
    menu->btn_general = general;
    menu->tweenPos = Slide(o, {0, 10, 0});
    Ref<CMMainMenu> ref = menu;
    // Called at the end of the slide in either direction; the menu tells the two apart. The
    // reference is checked because the menu may be gone by then.
    menu->tweenPos->onFinished = [ref] { if (auto* m = ref.Get()) m->OnTweenPositionOver(); };
    return o;
}

// Gives a slide panel its tween and routes the tween's end to OnTweenOver. The base-class pointer
// lets the king, city and general panels share it.
void BindSlide(CMSlidePanel* panel, Vec3 to) {
    panel->tweenPos = Slide(panel->gameObject(), to);
    Ref<CMSlidePanel> ref = panel;
    panel->tweenPos->onFinished = [ref] { if (auto* p = ref.Get()) p->OnTweenOver(); };
}

GameObject* MakeKingPanel() {
    GameObject* o = GameObject::Create("KingPanel");
    // The list stands at the panel's origin; the caption to its left.
    PanelBack(o, {34, 0, 0}, 300, 110);
    // The back runs from -116 to 184 and the list's field from 0 to 136, so the caption fits in
    // the free part on the left.
    Caption(o, {-76, 0, 0}, UiCaptions::junzhu);
    BindSlide(o->AddComponent<CMKingPanel>(), {0, 60, 0});
    return o;
}

template <class Panel>
void BindSlider(Panel* panel, engine::UiSlider* slider, void (Panel::*handler)()) {
    Ref<Panel> ref = panel;
    // The new value is dropped, because the handlers take no argument. The reference lets a change
    // that arrives after the panel is gone do nothing.
    slider->onChange = [ref, handler](float) { if (auto* p = ref.Get()) (p->*handler)(); };
}

GameObject* MakeCityPanel() {
    GameObject* o = GameObject::Create("CityPanel");
    PanelBack(o, {0, 0, 0}, 480, 340);
    auto* panel = o->AddComponent<CMCityPanel>();
    const float captionX = -200, trackX = -100, length = 200, valueX = 200;
    // The lists' places under their roots are the panel's own; the roots line them up with the sliders.
    panel->cityRoot = Obj("CityRoot", o, {trackX - panel->cityPopdownListPos.x, 0, 0});
    // The list's own x cancels out: a root at -100 - x holding a list at x puts the field at -100,
    // where the slider tracks begin.
    panel->kingRoot = Obj("KingRoot", o, {trackX - panel->kingPopdownListPos.x, 0, 0});
    Caption(o, {captionX, panel->cityPopdownListPos.y, 0}, kCaptionCity);
    Caption(o, {captionX, panel->kingPopdownListPos.y, 0}, UiCaptions::junzhu);

    struct Row {
        const char* caption;
        Ref<engine::UiSlider> CMCityPanel::*slider;
        Ref<engine::SpriteFont> CMCityPanel::*label;
        void (CMCityPanel::*handler)();
    };
    // Each row ties one slider, its label and its handler together through member pointers; the
    // loop below fills the panel from it, so a row with mismatched members would show one value
    // and change another.
    const Row rows[] = {
        {UiCaptions::jinqian,   &CMCityPanel::sliderMoney,      &CMCityPanel::labelMoney,      &CMCityPanel::OnMoneyValueChange},
        {UiCaptions::renkou,    &CMCityPanel::sliderPopulation, &CMCityPanel::labelPopulation, &CMCityPanel::OnPopulationValueChange},
        {UiCaptions::fangyu,    &CMCityPanel::sliderDefense,    &CMCityPanel::labelDefense,    &CMCityPanel::OnDefenseValueChange},
        {UiCaptions::yubeibing, &CMCityPanel::sliderReservist,  &CMCityPanel::labelReservist,  &CMCityPanel::OnReservistValueChange},
    };
    float y = 28;
    for (const Row& r : rows) {
        Caption(o, {captionX, y, 0}, r.caption);
        engine::UiSlider* s = Slider(o, r.caption, {trackX, y, 0}, length);
        panel->*r.slider = s;
        panel->*r.label = ValueLabel(o, {valueX, y, 0});
        BindSlider(panel, s, r.handler);
        y -= 50;
    }
    BindSlide(panel, {0, 35, 0});
    return o;
}

GameObject* MakeGeneralPanel() {
    GameObject* o = GameObject::Create("GeneralPanel");
    PanelBack(o, {0, 0, 0}, 620, 400);
    auto* panel = o->AddComponent<CMGeneralPanel>();
    const ZhongWen& text = ZhongWen::Instance();

    // Left: the five lists, each a caption with its list to the right.
    struct List {
        const char* name;
        std::string caption;
        Ref<GameObject> CMGeneralPanel::*root;
    };
    const List lists[] = {
        {"GeneralRoot", text.wujiang,         &CMGeneralPanel::generalRoot},
        {"KingRoot",    UiCaptions::junzhu,   &CMGeneralPanel::kingRoot},
        {"CityRoot",    kCaptionCity,         &CMGeneralPanel::cityRoot},
        {"WeaponRoot",  UiCaptions::daoju,    &CMGeneralPanel::weaponRoot},
        {"MagicRoot",   UiCaptions::jineng,   &CMGeneralPanel::magicRoot},
    };
    // The captions fall at 150, 105, 60, 15 and -30, which leaves room for the tactic slots at -72
    // and -102.
    float y = 150;
    for (const List& l : lists) {
        // A list placed at its default offset of 85 starts at -187, in line with the left tactic
        // slots, and its field ends at -51, short of the slider captions at -2.
        GameObject* root = Obj(l.name, o, {-272, y, 0});
        Caption(root, {}, l.caption);
        panel->*l.root = root;
        y -= 45;
    }
    // The four tactic slots under the tactic list.
    for (int i = 0; i < 4; ++i)
        panel->labelMagic[i] = engine::MakeLabel(o, "Magic" + std::to_string(i), {-187.0f + 80 * (i % 2), -72.0f - 30 * (i / 2), 0},
                                                 "", kTextSize, kValueInk, Pivot::Left, kTextDepth);

    // Right: the six sliders with their values.
    struct Row {
        std::string caption;
        Ref<engine::UiSlider> CMGeneralPanel::*slider;
        void (CMGeneralPanel::*handler)();
    };
    // The order matters: the row number is also the index into labelValues, which runs level,
    // strength, intellect, health, mana, troops. A row moved here alone would make its value
    // appear beside another slider.
    const Row rows[] = {
        {text.dengji,        &CMGeneralPanel::sliderLevel,     &CMGeneralPanel::OnLevelValueChange},
        {text.wuli,          &CMGeneralPanel::sliderStrength,  &CMGeneralPanel::OnStrengthValueChange},
        {text.zhili,         &CMGeneralPanel::sliderIntellect, &CMGeneralPanel::OnIntellectValueChange},
        {text.tili,          &CMGeneralPanel::sliderHealthy,   &CMGeneralPanel::OnHealthyValueChange},
        {text.jili,          &CMGeneralPanel::sliderMana,      &CMGeneralPanel::OnManaValueChange},
        {UiCaptions::bingli, &CMGeneralPanel::sliderSoldier,   &CMGeneralPanel::OnSoldierValueChange},
    };
    // Starts level with the lists and keeps their step of 45, so the first five sliders line up
    // with them; the sixth falls at -75.
    y = 150;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        Caption(o, {-2, y, 0}, r.caption);
        engine::UiSlider* s = Slider(o, r.caption, {62, y, 0}, 160);
        panel->*r.slider = s;
        panel->labelValues[i] = ValueLabel(o, {272, y, 0});
        BindSlider(panel, s, r.handler);
        y -= 45;
    }
    BindSlide(panel, {0, 25, 0});
    return o;
}

GameObject* MakeReturnButton() { return TextButton(nullptr, "ButtonReturn", {}, 88, 34, UiCaptions::fanhui, 18); }
GameObject* MakeSaveButton() { return TextButton(nullptr, "ButtonSave", {}, 88, 34, kCaptionSave, 18); }

GameObject* MakePopupList() {
    GameObject* o = GameObject::Create("PopupList");
    auto* list = o->AddComponent<CMPopupList>();

    GameObject* field = Obj("Field", o, {});
    Box(field, {kFieldWidth / 2, 0, 0}, kFieldWidth, kFieldHeight);
    auto* fieldSprite = engine::MakeSprite(field, "Picture", {}, "UI/DropDown/Field", kFieldWidth, kFieldHeight, Pivot::Left,
                                           kFieldDepth);
    // No click handler is set here: CMPopupList::Start attaches one to the field through
    // buttonPopupList.
    auto* fieldButton = field->AddComponent<engine::UiButton>();
    fieldButton->tint = fieldSprite;
    list->buttonPopupList = field;
    list->labelSelection = engine::MakeLabel(field, "Label", {10, 0, 0}, "", kTextSize, kInk, Pivot::Left, kFieldDepth + 1);

    // The drop-down: frame, the collider behind it over the rest of the screen, the scrolling rows.
    GameObject* drop = Obj("DropDown", o, {});
    // The frame hangs from its top left corner. Below, its top is at -13, overlapping the field by
    // 1; above, it is raised by its own height, so it spans 225 down to 13.
    list->dropDownBelow = {0, -kFieldHeight / 2 + 1, -10};
    list->dropDownAbove = {0, kFieldHeight / 2 - 1 + kFrameHeight, -10};
    GameObject* frame = Obj("Frame", drop, {});
    engine::MakeSprite(frame, "Picture", {}, "UI/DropDown/Frame", kFieldWidth, kFrameHeight, Pivot::TopLeft, kDropDownDepth);
    Box(frame, {kFieldWidth / 2, -kFrameHeight / 2, 0}, kFieldWidth, kFrameHeight);   // taps between rows stop here
    // Depth decides who gets a tap: rows at -2 come first, the frame at 0 next, and this collider
    // at 2 takes what misses both, which closes the list.
    GameObject* outside = Obj("Outside", drop, {0, 0, 2});
    outside->AddComponent<engine::OutsideCollider>();
    list->outSideCollider = outside;

    GameObject* window = Obj("Rows", drop, {8, -10, -2});
    auto* area = window->AddComponent<engine::ScrollArea>();
    area->height = kVisibleRows * kRowHeight;
    GameObject* gridObject = Obj("Grid", window, {});
    auto* grid = gridObject->AddComponent<engine::Grid>();
    grid->cellWidth = kRowWidth;
    grid->cellHeight = kRowHeight;
    area->grid = grid;
    list->scrollArea = area;
    list->gridRoot = gridObject;
    list->dropDownList = drop;
    drop->SetActive(false);   // closed from the first frame
    // PopupListInit makes each row from this template, so it must be registered too.
    list->itemPrefab = kPopupListItem;
    return o;
}

GameObject* MakePopupListItem() {
    GameObject* o = GameObject::Create("Item");
    Box(o, {kRowWidth / 2, 0, 0}, kRowWidth, kRowHeight);
    // RowLabel finds this text, both to fill the row and to copy it into the field when chosen.
    auto* label = engine::MakeLabel(o, "Label", {4, 0, 0}, "", kTextSize, CMPopupList::kRowColor, Pivot::Left,
                                    kDropDownDepth + 10);
    auto* button = o->AddComponent<engine::UiButton>();
    // Tinting the text lets PaintRow mark the chosen row green through SetDefaultColor.
    button->tint = label;
    button->SetDefaultColor(CMPopupList::kRowColor);
    button->pressedColor = kButtonHeldText;
    return o;
}

GameObject* MakeTips() {
    GameObject* o = GameObject::Create("Tips");
    engine::MakeLabel(o, "Label", {0, 1, 0}, "", 20, kTipText, Pivot::Center, kTipDepth + 1);   // first child
    // Added after the label, which has to stay the first child; the order one lower still draws it
    // behind.
    engine::MakeSprite(o, "Back", {}, "UI/TextBack/380x44", 380, 44, Pivot::Center, kTipDepth);
    return o;
}

// ---- the scene ----

void BuildScene() {
    GameObject* root = GameObject::Create("UI Root");
    GameObject* camera = Obj("Camera", root, {0, 0, -10});
    camera->tag = "MainCamera";
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.80f, 0.70f, 0.52f, 1};
    // Sits on the camera's own object, because CMPopupList::ShowDropDown looks there for the
    // Camera whose lower edge decides whether a drop-down opens upward.
    camera->AddComponent<engine::EventCamera>();
    engine::MakeSprite(camera, "Ground", {0, 0, 10}, "UI/Paper/640x480", 640, 480, Pivot::Center, kGroundDepth);
    Obj("Panels", camera, {});
    Obj("Buttons", camera, {});
    // Its Start asks for the main menu, so the camera and both holders are created before it.
    GameObject::Create("CheatMaker")->AddComponent<CMSceneController>();
}

}  // namespace

// Hands over the builders without running them; each key must match the one used to instantiate,
// as kPopupListItem does in MakePopupList.
void RegisterCheatMaker() {
    engine::Templates::Register(kMainMenu, MakeMainMenu);
    engine::Templates::Register(kKingPanel, MakeKingPanel);
    engine::Templates::Register(kCityPanel, MakeCityPanel);
    engine::Templates::Register(kGeneralPanel, MakeGeneralPanel);
    engine::Templates::Register(kButtonReturn, MakeReturnButton);
    engine::Templates::Register(kButtonSave, MakeSaveButton);
    engine::Templates::Register(kPopupList, MakePopupList);
    engine::Templates::Register(kPopupListItem, MakePopupListItem);
    engine::Templates::Register(kTips, MakeTips);
    engine::Scenes::Register(kScene, kSceneBuildIndex, BuildScene);
}

}  // namespace cmtemplates
