// SGScene.cpp: what the duel selection shows and where. The computer's side (red) is on the
// left, the player's (green) on the right.
#include "battle/SGScene.h"

#include <string>

#include "battle/SGCaptions.h"
#include "battle/SGGeneralsInfoController.h"
#include "battle/SGGeneralsListController.h"
#include "battle/SGMenuPanels.h"
#include "battle/SGPanels.h"
#include "battle/SelectGeneralToWarController.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/ImageButton.h"
#include "ui/ListController.h"
#include "ui/ListItem.h"
#include "ui/UiCaptions.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::SpriteFont;
using engine::Vec3;

namespace sgscene {

namespace {

// ---- look ----

constexpr Color kInk{0.20f, 0.12f, 0.06f, 1};
// The side colours are used for the army's name in the top bar and the general's name on the card.
constexpr Color kRedSide{0.62f, 0.10f, 0.08f, 1};
constexpr Color kGreenSide{0.10f, 0.40f, 0.22f, 1};
constexpr Color kPale{0.96f, 0.90f, 0.76f, 1};   // captions on lacquer

// Draw orders, back to front.
constexpr int kGroundDepth = -100;
// The pieces built here use this depth and up to two above it: a row has its ground at 10, its
// portrait at 11 and its texts at 12. Anything added on top must stay below the frame at 14.
constexpr int kPieceDepth = 10;      // bars, cards, row grounds
constexpr int kBlinkDepth = 14;
// The menu's ground is at 40, its plates at 41 and their captions at 42, so it covers the columns
// and cards.
constexpr int kMenuDepth = 40;
constexpr int kPanelDepth = uikit::kPanelDepth;   // the menu's panels and the browser

// Rows are placed 73 apart, so grounds 68 high leave a gap of 5. The selection frame, 206 x 76,
// stands out 5 at each side and 4 above and below.
constexpr float kRowWidth = 196, kRowHeight = 68;

// Builds the size part of a ground sprite's name, with fractions cut off: 196 and 250 give
// "196x250". Changing a panel's measures therefore also changes the sprite it asks for.
std::string Size(float w, float h) { return std::to_string(int(w)) + "x" + std::to_string(int(h)); }

// The position is local to the parent. A null parent makes a root object, as BuildScene does for
// the camera, the UI and the controller.
GameObject* Obj(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

SpriteFont* Text(GameObject* parent, const std::string& name, Vec3 pos, const std::string& text, float size,
                 Pivot pivot, int depth, Color c = kInk) {
    return engine::MakeLabel(parent, name, pos, text, size, c, pivot, depth);
}

// Pictures hang from their centre, so a ground at {} is centred on its object and the offsets of
// its neighbours are counted from the middle.
engine::Sprite* Picture(GameObject* parent, const std::string& name, Vec3 pos, const std::string& sprite, float w,
                        float h, int depth) {
    return engine::MakeSprite(parent, name, pos, sprite, w, h, Pivot::Center, depth);
}

// Every sprite and text under o drawn at `depth` and above, in their own order.
void Lift(GameObject* o, int depth) {
    // Adds to the depths instead of setting them, so a second Lift on the same object would raise
    // it twice, and what is added under it later is not raised.
    for (auto* s : o->GetComponentsInChildren<engine::Sprite>(true)) s->depth += depth;
    for (auto* f : o->GetComponentsInChildren<SpriteFont>(true)) f->depth += depth;
}

// A kit text button with a dark ground behind its white caption.
Button* MenuButton(GameObject* parent, const std::string& caption, Vec3 pos, float size, int depth) {
    Button* b = widget::MakeButton(parent, caption, pos, size);
    b->gameObject()->name = caption;
    // The plate follows from the text size: 20 gives 72 x 30.
    const float w = size * 3.6f, h = size * 1.5f;
    Picture(b->gameObject(), "Plate", {0, 0, 0}, kLacquer + Size(w, h), w, h, depth);
    // The caption's text sits on the button object itself and the plate is its child, so only the
    // depths put the caption in front.
    b->gameObject()->GetComponent<SpriteFont>()->depth = depth + 1;
    return b;
}

ImageButton* Arrow(GameObject* parent, const std::string& name, bool up, Vec3 pos, int depth) {
    ImageButton* b = widget::MakeImageButton(parent, name, up ? widget::kArrowUpNormal : widget::kArrowDownNormal,
                                             up ? widget::kArrowUpPressed : widget::kArrowDownPressed, pos);
    Lift(b->gameObject(), depth);
    return b;
}

ImageButton* SideArrow(GameObject* parent, const std::string& name, bool left, Vec3 pos, int depth) {
    ImageButton* b = widget::MakeImageButton(parent, name, left ? widget::kArrowLeftNormal : widget::kArrowRightNormal,
                                             left ? widget::kArrowLeftPressed : widget::kArrowRightPressed, pos);
    Lift(b->gameObject(), depth);
    return b;
}

// A panel that slides: built hidden, at its resting place.
GameObject* SlidingPanel(GameObject* parent, const std::string& name, Vec3 pos) {
    GameObject* o = Obj(name, parent, pos);
    // Hidden and with autoPlay off, so nothing moves until a slide is asked for. The owner shows
    // the object when it opens.
    o->SetActive(false);
    auto* anim = o->AddComponent<MenuDisplayAnim>();
    anim->autoPlay = false;
    return o;
}

// ---- the row template ----

GameObject* MakeRow(const char* ground) {
    // Has no parent, because it is a template's object. Both columns share this layout and differ
    // only in the ground sprite.
    GameObject* row = GameObject::Create("Row");
    // The ground's name comes from the shared constant, so that code looking for the tappable
    // child finds it. Renaming the child here alone would break that.
    GameObject* bg = Obj(SGGeneralItem::kGroundChild, row, {});
    Picture(bg, "Picture", {}, ground, kRowWidth, kRowHeight, kPieceDepth);
    auto* box = bg->AddComponent<engine::BoxCollider>();
    // The tap area equals the ground. With the rows 73 apart, two neighbouring areas do not
    // overlap.
    box->size = {kRowWidth, kRowHeight, 1};

    auto* item = row->AddComponent<SGGeneralItem>();
    // The portrait (96 x 120) at half size fills the ground's well.
    GameObject* head = Obj("Head", row, {-60, -1, 0});
    // Half size makes it 48 x 60, which spans x from -84 to -36 and leaves the texts free to start
    // at -27.
    head->localScale = {0.5f, 0.5f, 1};
    auto* portrait = head->AddComponent<GeneralsHeadSelect>();
    portrait->depth = kPieceDepth + 1;
    item->head = portrait;
    const ZhongWen& zw = ZhongWen::Instance();
    item->generalName = Text(row, "Name", {-27, 19, 0}, "", 15, Pivot::Left, kPieceDepth + 2);
    // Each entry ties a caption to the SGGeneralItem label that will hold its value. The pointer
    // to member lets one loop build the pair and store the label; SetGeneral fills in the text
    // later.
    const struct { engine::Ref<SpriteFont> SGGeneralItem::*field; std::string caption; float y; } lines[] = {
        {&SGGeneralItem::health, zw.tili, 2},
        {&SGGeneralItem::mana, zw.jili, -12},
        {&SGGeneralItem::soldier, SGCaptions::bingli, -26},
    };
    for (const auto& l : lines) {
        Text(row, "Caption", {-27, l.y, 0}, l.caption, 12, Pivot::Left, kPieceDepth + 2);
        // Right-aligned at 48, so longer numbers grow to the left, away from the icon whose edge
        // is at 54.
        item->*l.field = Text(row, "Value", {48, l.y, 0}, "", 12, Pivot::Right, kPieceDepth + 2);
    }
    GameObject* icon = Obj("Arms", row, {70, 0, 0});
    auto* sprite = icon->AddComponent<engine::Sprite>();
    sprite->width = sprite->height = 32;
    sprite->depth = kPieceDepth + 2;
    // Must sit on the same object as the Sprite above: SetGeneral reaches that sprite through the
    // animation's object to show or hide the icon.
    item->arms = icon->AddComponent<engine::SpriteAnimation>();
    return row;
}

// ---- the scene's pieces ----

TopBarInfo* MakeTopBar(GameObject* parent, Vec3 pos, Color side) {
    // Placed at x = 178, a bar 272 wide spans 42 to 314 and so stays within the half screen of
    // 320; the left one mirrors it.
    GameObject* bar = Obj("TopBar", parent, pos);
    Picture(bar, "Ground", {}, "UI/Panel/" + Size(272, 40), 272, 40, kPieceDepth);
    auto* info = bar->AddComponent<TopBarInfo>();
    info->armyName = Text(bar, "ArmyName", {-122, 0, 0}, "", 18, Pivot::Left, kPieceDepth + 1, side);
    const ZhongWen& zw = ZhongWen::Instance();
    Text(bar, "Caption", {-6, 0, 0}, zw.wujiang, 14, Pivot::Left, kPieceDepth + 1);
    // Both numbers are right-aligned, so they keep their right edge and grow towards their
    // captions.
    info->generalsNum = Text(bar, "Generals", {46, 0, 0}, "", 14, Pivot::Right, kPieceDepth + 1);
    Text(bar, "Caption", {58, 0, 0}, SGCaptions::bingli, 14, Pivot::Left, kPieceDepth + 1);
    info->solidersNum = Text(bar, "Soldiers", {126, 0, 0}, "", 14, Pivot::Right, kPieceDepth + 1);
    return info;
}

// The cards stand at -58 and 58 and are 114 wide, which leaves 2 units between them in the middle
// of the screen.
SGSelectGeneralInfo* MakeCard(GameObject* parent, Vec3 pos, Color side) {
    GameObject* card = Obj("Card", parent, pos);
    Picture(card, "Ground", {}, "UI/Panel/" + Size(114, 262), 114, 262, kPieceDepth);
    auto* info = card->AddComponent<SGSelectGeneralInfo>();
    Picture(card, "Frame", {0, 74, 0}, uikit::kPortraitFrameSprite, 81, 99, kPieceDepth + 1);
    GameObject* head = Obj("Head", card, {0, 74, 0});
    // At three quarters the portrait is 72 x 90 and fits inside the 81 x 99 frame. Its depth puts
    // it in front of the frame.
    head->localScale = {0.75f, 0.75f, 1};
    info->headSelect = head->AddComponent<GeneralsHeadSelect>();
    info->headSelect.Get()->depth = kPieceDepth + 2;
    info->generalName = Text(card, "Name", {0, 14, 0}, "", 17, Pivot::Center, kPieceDepth + 1, side);
    const ZhongWen& zw = ZhongWen::Instance();
    // The table's order is the order on the card. A new line needs a label in SGSelectGeneralInfo
    // and room at the bottom: the seven lines run from -4 down to -88, and the ground ends at
    // -131.
    const struct { engine::Ref<SpriteFont> SGSelectGeneralInfo::*field; std::string caption; } lines[] = {
        {&SGSelectGeneralInfo::level, zw.dengji},
        {&SGSelectGeneralInfo::strength, zw.wuli},
        {&SGSelectGeneralInfo::intellect, zw.zhili},
        {&SGSelectGeneralInfo::cityDefense, SGCaptions::fangyu},
        {&SGSelectGeneralInfo::terrain, SGCaptions::dixing},
        {&SGSelectGeneralInfo::formation, UiCaptions::zhenxing},
        {&SGSelectGeneralInfo::position, SGCaptions::duilie},
    };
    // Inside the ground's inner rule and above its corner marks.
    float y = -4;
    for (const auto& l : lines) {
        Text(card, "Caption", {-42, y, 0}, l.caption, 13, Pivot::Left, kPieceDepth + 1);
        info->*l.field = Text(card, "Value", {42, y, 0}, "", 13, Pivot::Right, kPieceDepth + 1);
        y -= 14;
    }
    return info;
}

// A column's anchor at its top row, the scrolling root, the selection frame and the arrow mark.
struct ColumnParts { GameObject* root; GameObject* blink; };

ColumnParts MakeColumn(GameObject* parent, const std::string& name, float x) {
    // The anchor stays where it is and only the root below it moves. With the root at 0 the first
    // row is at kFirstRowY.
    GameObject* anchor = Obj(name, parent, {x, kFirstRowY, 0});
    GameObject* root = Obj("Root", anchor, {});
    // A child of the root, so the frame scrolls along with the rows.
    GameObject* blink = Obj("Blink", root, {});
    auto* b = blink->AddComponent<SGBlink>();
    // Both pictures share one place and one depth; SGBlink keeps just one of them active at a
    // time.
    b->frame1 = Picture(blink, "Frame1", {}, std::string(kBlinkClip) + "/0", 206, 76, kBlinkDepth)->gameObject();
    b->frame2 = Picture(blink, "Frame2", {}, std::string(kBlinkClip) + "/1", 206, 76, kBlinkDepth)->gameObject();
    return {root, blink};
}

// A lacquer panel with a title, beside the player's column; it slides in from the right.
template <class Panel>
Panel* MenuPanel(GameObject* parent, const std::string& name, float height, const char* title) {
    // At x = 200 and 196 wide, the panel at rest covers 102 to 298.
    GameObject* o = SlidingPanel(parent, name, {200, 30, 0});
    Picture(o, "Ground", {}, kLacquer + Size(196, height), 196, height, kPanelDepth);
    Text(o, "Title", {0, height / 2 - 21, 0}, title, 18, Pivot::Center, kPanelDepth + 1, kPale);
    // The panel goes on the same object as the MenuDisplayAnim that SlidingPanel added.
    // SGSlidingPanel finds the animation there by itself, so menuAnim need not be set.
    return o->AddComponent<Panel>();
}

SGSelectFormation* MakeFormationPanel(GameObject* parent) {
    auto* panel = MenuPanel<SGSelectFormation>(parent, "SelectFormation", 250, SGCaptions::xuanzezhenfa);
    GameObject* o = panel->gameObject();
    const ZhongWen& zw = ZhongWen::Instance();
    // The buttons must be pushed in bit order, because SGSelectFormation turns a position in this
    // vector into the bit 1 << i. Button 2 is named after formation 4 and stands at y = 72 - 56 =
    // 16.
    for (int i = 0; i < Informations::formationNum; ++i) {
        Button* b = widget::MakeButton(o, zw.GetFormationName(1 << i), {12, 72.0f - 28 * i, 0}, 18);
        b->gameObject()->GetComponent<SpriteFont>()->depth = kPanelDepth + 1;
        panel->formations.push_back(b);
    }
    // Starts level with the first button; from then on only its height changes, so this x keeps it
    // left of the captions.
    panel->token = Picture(o, "Token", {-64, 72, 0}, uikit::kTokenSprite, 12, 12, kPanelDepth + 2)->gameObject();
    return panel;
}

SGGeneralPosition* MakeRowPanel(GameObject* parent) {
    auto* panel = MenuPanel<SGGeneralPosition>(parent, "GeneralPosition", 140, SGCaptions::xuanzeduilie);
    GameObject* o = panel->gameObject();
    const ZhongWen& zw = ZhongWen::Instance();
    // One above the panel's ground for the plate, which puts the caption two above it.
    panel->front = MenuButton(o, zw.qianlie, {0, 6, 0}, 20, kPanelDepth + 1);
    panel->back = MenuButton(o, zw.houlie, {0, -38, 0}, 20, kPanelDepth + 1);
    return panel;
}

SGRetreat* MakeRetreatPanel(GameObject* parent) {
    // A plain object without MenuDisplayAnim, since SGRetreat appears and disappears without
    // sliding.
    GameObject* o = Obj("Retreat", parent, {0, 40, 0});
    o->SetActive(false);
    Picture(o, "Ground", {}, kLacquer + Size(300, 150), 300, 150, kPanelDepth);
    Text(o, "Question", {0, 30, 0}, SGCaptions::chetuiwen, 22, Pivot::Center, kPanelDepth + 1, kPale);
    auto* panel = o->AddComponent<SGRetreat>();
    panel->okButton = MenuButton(o, SGCaptions::queding, {-64, -30, 0}, 20, kPanelDepth + 1);
    panel->cancelButton = MenuButton(o, SGCaptions::quxiao, {64, -30, 0}, 20, kPanelDepth + 1);
    return panel;
}

SGGeneralsInfoController* MakeBrowser(GameObject* parent) {
    GameObject* o = Obj("GeneralsInfo", parent, {0, 0, 0});
    o->SetActive(false);
    auto* browser = o->AddComponent<SGGeneralsInfoController>();

    // The list of names on its panel, which slides.
    GameObject* listPanel = SlidingPanel(o, "ListPanel", {0, 0, 0});
    Picture(listPanel, "Ground", {}, kLacquer + Size(220, 420), 220, 420, kPanelDepth);
    Text(listPanel, "Title", {0, 184, 0}, SGCaptions::wujiangliebiao, 18, Pivot::Center, kPanelDepth + 1, kPale);
    ListController* list = widget::MakeList(listPanel, {-70, 142, 0}, 11, 120, 20);
    // Builds one row of the list: a text and a ListItem on a single object, with the text left
    // empty here.
    list->itemPrefab = [] {
        GameObject* row = GameObject::Create("ListItem");
        auto* f = row->AddComponent<SpriteFont>();
        f->characterSize = 20;
        f->pivot = Pivot::Left;
        // Set here because the Lift below reaches only what is already under the list, not rows
        // made from this template afterwards.
        f->depth = kPanelDepth + 2;
        row->AddComponent<ListItem>();
        return row;
    };
    Lift(list->gameObject(), kPanelDepth + 1);
    browser->generalsList = list;

    // The tabs, and the arrows that step through the list.
    GameObject* information = Obj("Information", o, {0, 24, 0});
    // The kit builds the tabs as one group under Information, so hiding that object hides them all
    // together with the arrows.
    const uikit::GeneralTabs tabs = uikit::MakeGeneralTabs(information, {});
    browser->information = information;
    browser->generalInfo = tabs.information;
    browser->formation = tabs.formation;
    browser->arms = tabs.arms;
    browser->magic = tabs.magic;
    browser->equipment = tabs.equipment;
    GameObject* arrows = SlidingPanel(information, "Arrows", {0, -200, 0});   // under the tabs, over the menu
    // SlidingPanel builds its object hidden, which is undone here: the arrows follow the
    // visibility of their parent, hidden at the end.
    arrows->SetActive(true);   // shown with the tabs; its slide moves it
    // The strip's centre ends up at 24 - 200 = -176, so its lower edge is at -191, just above the
    // menu's upper edge at -194.
    Picture(arrows, "Ground", {}, kLacquer + Size(110, 30), 110, 30, kPanelDepth);
    // SlidingPanel returns only the object, so its animation is fetched back for the browser to
    // play.
    browser->arrow = arrows->GetComponent<MenuDisplayAnim>();
    browser->leftArrow = SideArrow(arrows, "Left", true, {-32, 0, 0}, kPanelDepth + 1);
    browser->rightArrow = SideArrow(arrows, "Right", false, {32, 0, 0}, kPanelDepth + 1);
    information->SetActive(false);
    return browser;
}

// Builds the scene from nothing: first the camera and the controller, then each piece, which is
// handed to the controller as it is made. Texts that depend on the war are left empty here.
void BuildScene() {
    GameObject* camera = Obj("Main Camera", nullptr, {0, 0, -10});
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->backgroundColor = {0.80f, 0.70f, 0.52f, 1};
    // A child of the camera, so the paper stays behind the view. Its z of 10 cancels the camera's
    // -10 and puts it at 0.
    Picture(camera, "Ground", {0, 0, 10}, "UI/Paper/640x480", 640, 480, kGroundDepth);
    GameObject* ui = Obj("UI", nullptr, {});

    GameObject* ctrlObject = Obj("SelectGeneralToWar", nullptr, {});
    // Made before the pieces, because the columns and the four panels each take a reference back
    // to it.
    auto* ctrl = ctrlObject->AddComponent<SelectGeneralToWarController>();

    ctrl->leftBar = MakeTopBar(ui, {-178, 218, 0}, kRedSide);
    ctrl->rightBar = MakeTopBar(ui, {178, 218, 0}, kGreenSide);
    ctrl->leftGeneralInfo = MakeCard(ui, {-58, 66, 0}, kRedSide);
    ctrl->rightGeneralInfo = MakeCard(ui, {58, 66, 0}, kGreenSide);

    // The columns.
    GameObject* columns = Obj("Columns", ui, {});
    auto* list = columns->AddComponent<SGGeneralsListController>();
    list->sgCtrl = ctrl;
    const ColumnParts left = MakeColumn(columns, "Left", -kColumnX);
    const ColumnParts right = MakeColumn(columns, "Right", kColumnX);
    list->leftRoot = left.root;
    list->leftBlink = left.blink;
    list->rightRoot = right.root;
    list->rightBlink = right.blink;
    // These are template names, not objects. They must be the names that
    // RegisterSelectGeneralToWar registers.
    list->leftItemPrefab = kLeftRow;
    list->rightItemPrefab = kRightRow;
    // The fifth row's centre is 4 x 73 = 292 below the first. A row reaches 34 further down, so 54
    // leaves the arrows' centre 20 below its edge.
    const float arrowsY = kFirstRowY - SGGeneralsListController::kRowSpace * 4 - 54;
    GameObject* leftMark = Obj("LeftArrow", columns, {-kColumnX, arrowsY, 0});
    // Plain pictures with no button: the left column takes no input, so these only hint at more
    // rows.
    Picture(leftMark, "Up", {-18, 0, 0}, widget::kArrowUpNormal, 24, 24, kPieceDepth);
    Picture(leftMark, "Down", {18, 0, 0}, widget::kArrowDownNormal, 24, 24, kPieceDepth);
    list->leftArrow = leftMark;
    GameObject* rightMark = Obj("RightArrow", columns, {kColumnX, arrowsY, 0});
    // Real buttons, unlike the left pair, since the player scrolls this column with them.
    list->rightArrowUp = Arrow(rightMark, "Up", true, {-24, 0, 0}, kPieceDepth);
    list->rightArrowDown = Arrow(rightMark, "Down", false, {24, 0, 0}, kPieceDepth);
    list->rightArrow = rightMark;
    ctrl->generalListCtrl = list;

    // The menu, along the bottom.
    GameObject* menu = Obj("Menu", ui, {0, -216, 0});
    Picture(menu, "Ground", {}, kLacquer + Size(636, 44), 636, 44, kMenuDepth);
    // The order is the menu's index order. SGRules::FirstUsableMenu returns 3 for a beaten general
    // and counts on the information entry being there, with retreat after it. The array needs a
    // caption for each index below MenuCount.
    const char* captions[] = {SGCaptions::chuzhan, UiCaptions::zhenxing, SGCaptions::duilie, SGCaptions::qingbao,
                              SGCaptions::chetui};
    // The five entries stand at -248, -124, 0, 124 and 248. With plates 72 wide the outermost edge
    // is at 284, inside the ground's 318.
    for (int i = 0; i < SelectGeneralToWarController::MenuCount; ++i)
        ctrl->menus.push_back(MenuButton(menu, captions[i], {-248.0f + 124 * i, 0, 0}, 20, kMenuDepth + 1));

    // The panels, the dialogue, the back button and the curtain, over everything else.
    GameObject* panels = Obj("Panels", ui, {});
    ctrl->selectFormation = MakeFormationPanel(panels);
    ctrl->generalPos = MakeRowPanel(panels);
    ctrl->retreatConfirm = MakeRetreatPanel(panels);
    ctrl->generalsInfo = MakeBrowser(panels);
    // The formation, row and retreat panels skip their report when this is unset, so without it
    // they would close and the controller would not learn of the choice or the return.
    ctrl->selectFormation.Get()->sgCtrl = ctrl;
    ctrl->generalPos.Get()->sgCtrl = ctrl;
    ctrl->retreatConfirm.Get()->sgCtrl = ctrl;
    ctrl->generalsInfo.Get()->sgCtrl = ctrl;
    ctrl->dialogCtrl = uikit::MakeDialogueBox(ui, {0, -160, 0});
    uikit::MakeBackButton(ui, {0, 218, 0});
    uikit::MakeFadeCurtain(camera);
}

}  // namespace

// Hands over builder functions under their names. The row templates the columns refer to are
// registered alongside the scene, so they are known by the time it is built.
void RegisterSelectGeneralToWar() {
    uikit::RegisterTemplates();
    engine::Templates::Register(kLeftRow, [] { return MakeRow(kRowGroundRed); });
    engine::Templates::Register(kRightRow, [] { return MakeRow(kRowGroundGreen); });
    engine::Scenes::Register(SelectGeneralToWarController::kScene, kSceneBuildIndex, BuildScene);
}

}  // namespace sgscene
