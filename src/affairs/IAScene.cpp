// IAScene.cpp: what the internal affairs' screens hold and where.
#include "affairs/IAScene.h"

#include <string>

#include "affairs/GPController.h"
#include "affairs/GeneralsInfoController.h"
#include "affairs/IAGeneralsPanel.h"
#include "affairs/IACaptions.h"
#include "affairs/IAController.h"
#include "affairs/IAKingInfo.h"
#include "affairs/IAOverController.h"
#include "affairs/PowerMap.h"
#include "affairs/SPController.h"
#include "affairs/SavingController.h"
#include "affairs/UOController.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/World.h"
#include "saves/RecordController.h"
#include "saves/SlotLabel.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/GeneralsHeadSelect.h"
#include "ui/UiCaptions.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;
using AnimType = MenuDisplayAnim::AnimType;

namespace iascene {

namespace {

// ---- look ----

constexpr Color kInk{0.16f, 0.10f, 0.05f, 1};        // text on parchment
constexpr Color kGold{0.96f, 0.84f, 0.52f, 1};       // titles on lacquer

// Draw orders, back to front: the hall, the menu and summary, the panels, the boxes.
constexpr int kHallDepth = -1000;
// The steps leave room for each layer's own small offsets. The portrait at kMenuDepth + 3 stays
// below a panel's parchment at kPanelDepth - 2, and list rows at kPanelDepth + 2 stay below the
// boxes.
constexpr int kMenuDepth = uikit::kPanelDepth;
constexpr int kPanelDepth = uikit::kPanelDepth + 20;
constexpr int kBoxDepth = uikit::kPanelDepth + 60;

constexpr float kSlide = 300;   // every panel slides this far

// The size is part of the sprite's path: 176 by 456 gives UI/Panel/176x456. Changing a panel's
// measures therefore also needs a sprite under the new name.
std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
std::string PanelSprite(int w, int h) { return "UI/Panel/" + Size(w, h); }
std::string BoardSprite(int w, int h) { return "UI/Board/" + Size(w, h); }
// look begins with its own slash: 140 by 32 with "/Normal" gives UI/Button/140x32/Normal.
std::string PlateSprite(int w, int h, const char* look) { return "UI/Button/" + Size(w, h) + look; }

GameObject* Obj(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

engine::Sprite* Picture(GameObject* parent, const std::string& name, Vec3 pos, const std::string& sprite, int w,
                        int h, int depth) {
    return engine::MakeSprite(parent, name, pos, sprite, float(w), float(h), Pivot::Center, depth);
}

engine::SpriteFont* Text(GameObject* parent, const std::string& name, Vec3 pos, const std::string& text, float size,
                         Color c, int depth, Pivot pivot = Pivot::Center) {
    return engine::MakeLabel(parent, name, pos, text, size, c, pivot, depth);
}

// The menu's commands and summary pass autoPlay as true; the panels' slides leave it off, so
// something else has to start them.
MenuDisplayAnim* AddSlide(GameObject* o, bool autoPlay = false, AnimType type = AnimType::InsertFromLeft) {
    auto* anim = o->AddComponent<MenuDisplayAnim>();
    anim->autoPlay = autoPlay;
    anim->type = type;
    anim->offset = kSlide;
    return anim;
}

// A text button on a lacquer plate; the plate is the object's child "Plate".
Button* PlateButton(GameObject* parent, const std::string& name, Vec3 pos, const std::string& caption, int w, int h,
                    float size, int depth) {
    Button* button = widget::MakeButton(parent, caption, pos, size);
    // The object gets a fixed name in place of one that would depend on the caption's language.
    button->gameObject()->name = name;
    button->gameObject()->GetComponent<engine::SpriteFont>()->depth = depth + 1;
    // Wire looks this child up by the name "Plate" to grey it, so the two must keep the same name.
    // It lies one step behind the caption.
    Picture(button->gameObject(), "Plate", {}, PlateSprite(w, h, "/Normal"), w, h, depth);
    return button;
}

// A panel's root, hidden before anything is put on it: its components first hear of it when the
// menu shows it.
GameObject* HiddenPanel(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    return o;
}

// ---- templates ----

GameObject* MakeKingHead(int king) {
    GameObject* o = GameObject::Create("KingHead");
    Picture(o, "Frame", {}, uikit::kPortraitFrameSprite, 108, 132, kMenuDepth + 2);
    auto* head = Obj("Head", o, {})->AddComponent<GeneralsHeadSelect>();
    head->depth = kMenuDepth + 3;
    const KingInfo* k = Informations::Instance().GetKingInfo(king);
    // Templates may exist for more kings than the current world has. For those the frame stays
    // without a head.
    if (k && king < Informations::Instance().kingNum) head->SetGeneralHead(k->generalIdx);
    return o;
}

// Pads to two digits: 7 gives IA/KingHead07 and 12 gives IA/KingHead12. The menu's list and the
// template registration both take their paths from here, so they cannot drift apart.
std::string KingHeadPath(int king) {
    return std::string("IA/KingHead") + (king < 10 ? "0" : "") + std::to_string(king);
}

// Index 0, 1 or 2, the same numbers that IAKingInfo::BackgroundIndex returns.
GameObject* MakeHall(int i) {
    GameObject* o = GameObject::Create("Hall");
    Picture(o, "Picture", {}, kBackgroundPrefix + std::to_string(i), 640, 480, kHallDepth);
    return o;
}

// ---- the menu and the summary ----

constexpr int kMenuWidth = 176, kMenuHeight = 456;
constexpr int kPlateWidth = 140, kPlateHeight = 32;
// Plates 32 high at a step of 37 leave gaps of 5. Command 0 stands at 166 and command 9 at 166 -
// 333 = -167, its lower edge at -183, inside the panel's half height of 228.
constexpr float kCommandTop = 166, kCommandStep = 37;

IAController* MakeMenu() {
    GameObject* menuObject = GameObject::Create("Menu");
    auto* menu = menuObject->AddComponent<IAController>();

    GameObject* commands = Obj("Commands", menuObject, {-222, 0});
    Picture(commands, "Panel", {}, PanelSprite(kMenuWidth, kMenuHeight), kMenuWidth, kMenuHeight, kMenuDepth);
    Text(commands, "Title", {0, 204}, IACaptions::neizheng, 24, kInk, kMenuDepth + 1);
    for (int n = 0; n < IAController::kCommandCount; ++n) {
        const float y = kCommandTop - kCommandStep * float(n);
        // The position in commandsButton is the command's number, and Wire uses the same number
        // for the panel behind it.
        menu->commandsButton[size_t(n)] = PlateButton(commands, "Command" + std::to_string(n), {0, y},
                                                      IACaptions::commands[n], kPlateWidth, kPlateHeight, 20,
                                                      kMenuDepth + 1);
    }
    menu->commandsMenuAnim = AddSlide(commands, true, AnimType::InsertFromLeft);

    // The summary: its position is the portrait's reference; the card hangs around it.
    GameObject* summary = Obj("KingInfo", menuObject, {112, 50});
    auto* king = summary->AddComponent<IAKingInfo>();
    const float cx = king->headPos.x;
    Picture(summary, "Panel", {cx, 5}, PanelSprite(212, 360), 212, 360, kMenuDepth);
    king->historyTime = Text(summary, "Year", {cx, 156}, "", 20, kInk, kMenuDepth + 1);
    king->kingName = Text(summary, "KingName", {cx, -12}, "", 22, kInk, kMenuDepth + 1);
    const ZhongWen& zw = ZhongWen::Instance();
    // Pairs the component's label with its caption, so one loop can build the rows. A new figure
    // needs a line here, a Label in IAKingInfo and the code there that fills it.
    const struct { IAKingInfo::Label* field; std::string caption; } rows[] = {
        {&king->cityNum, zw.chengshu},          {&king->money, UiCaptions::jinqian},
        {&king->population, UiCaptions::renkou}, {&king->generalNum, zw.wujiang},
        {&king->soldierNum, UiCaptions::bingli},
    };
    // Five rows at a step of 24 run from -38 down to -134. Captions are anchored on the left and
    // values on the right, so a longer number grows toward the caption and the right edge stays
    // straight.
    float y = -38;
    for (const auto& row : rows) {
        Text(summary, "Caption", {cx - 82, y}, row.caption, 17, kInk, kMenuDepth + 1, Pivot::Left);
        *row.field = Text(summary, "Value", {cx + 82, y}, "", 17, kInk, kMenuDepth + 1, Pivot::Right);
        y -= 24;
    }
    // Pushed in king order, because ShowPortrait uses the king's index as the position in this
    // list.
    for (int k = 0; k < kKingHeadCount; ++k) king->kingsHead.push_back(KingHeadPath(k));
    for (int i = 0; i < 3; ++i) king->background[size_t(i)] = kBackgroundPrefix + std::to_string(i);
    menu->kingInfoAnim = AddSlide(summary, true, AnimType::InsertFromRight);
    return menu;
}

// ---- command 1: the generals ----

// A list drawn over a dark well: its thumb, arrows and rows above the well, the rows left-anchored.
void DarkListLook(ListController* list, float fontSize) {
    for (engine::Sprite* s : list->gameObject()->GetComponentsInChildren<engine::Sprite>(true)) s->depth = kPanelDepth + 1;
    // Replaces the list's row maker. It can be called long after this function has returned, so it
    // holds its own copy of the font size.
    list->itemPrefab = [fontSize] {
        GameObject* row = GameObject::Create("ListItem");
        auto* font = row->AddComponent<engine::SpriteFont>();
        font->characterSize = fontSize;
        font->pivot = Pivot::Left;
        font->depth = kPanelDepth + 2;
        row->AddComponent<ListItem>();
        return row;
    };
}

// A list on a lacquer board under a title; the board slides, the list rides on it.
ListController* BoardList(GameObject* board, const std::string& title, int w, int h, float listX, int rows,
                          float listWidth, float fontSize = 22) {
    // Title and list hang from the top edge: for a height of 420 the title is at 188 and the list
    // starts at 144.
    Picture(board, "Board", {}, BoardSprite(w, h), w, h, kPanelDepth);
    Text(board, "Title", {-10, float(h) / 2 - 22}, title, 20, kGold, kPanelDepth + 1);
    ListController* list = widget::MakeList(board, {listX, float(h) / 2 - 66}, rows, listWidth, fontSize);
    DarkListLook(list, fontSize);
    return list;
}

GeneralsInfoController* MakeGeneralsInfo() {
    GameObject* panel = HiddenPanel("GeneralsInfo");
    auto* ctrl = panel->AddComponent<GeneralsInfoController>();

    GameObject* board = Obj("ListBoard", panel, {0, 0});
    ctrl->generalsList = BoardList(board, IACaptions::wujiangliebiao, 200, 420, -64, 11, 112);
    ctrl->listAnim = AddSlide(board);

    // The tabs and arrows sit beside the board under the same panel, not on it, so the list's
    // slide does not move them.
    GameObject* information = Obj("Information", panel, {});
    const uikit::GeneralTabs tabs = uikit::MakeGeneralTabs(information, {0, 12});
    ctrl->information = information;
    ctrl->generalInfo = tabs.information;
    ctrl->formation = tabs.formation;
    ctrl->arms = tabs.arms;
    ctrl->magic = tabs.magic;
    ctrl->equipment = tabs.equipment;
    GameObject* arrows = Obj("Arrows", information, {-220, -198});
    ctrl->arrow = AddSlide(arrows);
    ctrl->leftArrow = widget::MakeImageButton(arrows, "LeftArrow", widget::kArrowLeftNormal,
                                              widget::kArrowLeftPressed, {-32, 0});
    ctrl->rightArrow = widget::MakeImageButton(arrows, "RightArrow", widget::kArrowRightNormal,
                                               widget::kArrowRightPressed, {32, 0});
    // Starts hidden, so the panel opens with its list alone. The controller has its references
    // already and can show it later.
    information->SetActive(false);
    return ctrl;
}

// ---- command 6: the power map ----

PowerMap* MakePowerMap() {
    GameObject* panel = HiddenPanel("PowerMap");
    auto* ctrl = panel->AddComponent<PowerMap>();
    // The list board, 170 wide at -225, covers -310 to -140; the king's summary and the enlarged
    // map follow to its right.
    GameObject* board = Obj("ListBoard", panel, {-225, 0});
    ctrl->kingList = BoardList(board, IACaptions::junzhuliebiao, 170, 420, -54, 11, 96);
    ctrl->listAnim = AddSlide(board);
    ctrl->kingInfo = uikit::MakeKingSummary(panel, {-25, 0});
    MapController* map = uikit::MakeMiniMap(panel, {195, 0});
    map->gameObject()->localScale = {1.2f, 1.2f, 1};
    ctrl->map = map;
    return ctrl;
}

// ---- commands 3, 4, 5: search, fortify, develop ----

constexpr float kBottomBoxY = -165, kTopBoxY = 165;

// A list on a dark well inside a parchment panel titled in ink; the panel slides, the list rides on it.
// `header` units at the well's top are left for column captions.
ListController* ParchmentList(GameObject* panel, const std::string& title, int w, int h, int rows, float fontSize,
                              float listWidth, float header = 0) {
    Picture(panel, "Parchment", {}, PanelSprite(w, h), w, h, kPanelDepth - 2);
    Text(panel, "Title", {0, float(h) / 2 - 30}, title, 22, kInk, kPanelDepth + 1);
    GameObject* well = Obj("Well", panel, {0, -16});
    // The well leaves a margin of 18 at both sides. For a panel of 230 by 440 it is 194 by 356,
    // and the list starts at x -79 and y 152. A header moves the list down by its own height and
    // leaves the well as it is.
    const int wellW = w - 36, wellH = h - 84;
    Picture(well, "Board", {}, BoardSprite(wellW, wellH), wellW, wellH, kPanelDepth - 1);
    ListController* list = widget::MakeList(well, {-float(wellW) / 2 + 18, float(wellH) / 2 - 26 - header}, rows,
                                            listWidth, fontSize);
    DarkListLook(list, fontSize);
    return list;
}

// The three commands differ here in their class and title alone. The fields set below belong to
// the base IAGeneralsPanel, so Panel has to derive from it.
template <class Panel>
Panel* MakeGeneralsPanel(const std::string& name, const char* title) {
    GameObject* root = HiddenPanel(name);
    auto* ctrl = root->AddComponent<Panel>();
    GameObject* bg = Obj("Background", root, {-190, 0});
    ctrl->generalsList = ParchmentList(bg, title, 230, 440, 10, 22, 150);
    // The slide sits on the background, not on the root. The map, the card and the speech boxes
    // are its siblings and stay put while the list moves.
    ctrl->BG = AddSlide(bg);
    MapController* map = uikit::MakeMiniMap(root, {130, 100});
    map->gameObject()->localScale = {1.3f, 1.3f, 1};
    // Map and card have slides of their own, from the right and from below, so they can come and
    // go apart from the list.
    AddSlide(map->gameObject(), false, AnimType::InsertFromRight);
    ctrl->map = map;
    CityInfoController* card = uikit::MakeCityCard(root, {130, -125});
    AddSlide(card->gameObject(), false, AnimType::InsertFromBottom);
    ctrl->cityInfo = card;
    ctrl->bottomDialogue = uikit::MakeDialogueBox(root, {0, kBottomBoxY});
    ctrl->topDialogue = uikit::MakeDialogueBox(root, {0, kTopBoxY});
    return ctrl;
}

// ---- command 2: persuade prisoners ----

SPController* MakePersuade() {
    GameObject* root = HiddenPanel("SurrenderPrisoners");
    auto* ctrl = root->AddComponent<SPController>();
    GameObject* bg = Obj("Background", root, {0, 0});
    ctrl->prisonerList = ParchmentList(bg, IACaptions::commands[IAController::kSurrenderPrisoners], 240, 440, 10, 22,
                                       150);
    ctrl->listAnim = AddSlide(bg);
    // The king speaks from the bottom box and the prisoner from the top one, as in the search.
    ctrl->kingDialogue = uikit::MakeDialogueBox(root, {0, kBottomBoxY});
    ctrl->prisonerDialogue = uikit::MakeDialogueBox(root, {0, kTopBoxY});
    return ctrl;
}

// ---- command 7: promotion ----

GPController* MakePromotion() {
    GameObject* root = HiddenPanel("GeneralsPromotion");
    auto* ctrl = root->AddComponent<GPController>();
    GameObject* bg = Obj("Background", root, {-150, 0});
    ctrl->generalsList = ParchmentList(bg, IACaptions::commands[IAController::kGeneralsPromotion], 240, 440, 10, 22,
                                       150);
    ctrl->BG = AddSlide(bg);
    // The job panel rides beside the list; it takes the chosen row's height.
    GameObject* jobs = Obj("Jobs", root, {90, 0});
    // Just under the box layer: the job panel covers the list, and anything drawn at kBoxDepth or
    // above covers the job panel.
    Picture(jobs, "Panel", {}, PanelSprite(200, 150), 200, 150, kBoxDepth - 10);
    for (int i = 0; i < 3; ++i)
        ctrl->jobsName[size_t(i)] = PlateButton(jobs, "Job" + std::to_string(i), {0, 42 - 42.0f * float(i)}, "", 150,
                                                34, 20, kBoxDepth - 9);
    ctrl->jobsCtrl = AddSlide(jobs);
    // Hidden on its own, so that showing the promotion panel brings up the list without the jobs.
    jobs->SetActive(false);
    ctrl->dialogue = uikit::MakeDialogueBox(root, {0, kBottomBoxY});
    return ctrl;
}

// ---- command 0: use items ----

constexpr float kItemRowSize = 16;   // a blank is half of it: the generals' columns line up

UOController* MakeUsingObjects() {
    GameObject* root = HiddenPanel("UsingObjects");
    auto* ctrl = root->AddComponent<UOController>();

    GameObject* objects = Obj("Objects", root, {-208, -10});
    ctrl->objsList = ParchmentList(objects, IACaptions::daojuliebiao, 200, 420, 10, 20, 120);
    ctrl->objsMenuAnim = AddSlide(objects);

    GameObject* generals = Obj("Generals", root, {108, -10});
    constexpr int w = 396, h = 420;
    // The width is 33 blanks of 8 units, 264 in all. The last argument keeps 30 units free above
    // the rows for the captions below.
    ListController* list = ParchmentList(generals, IACaptions::wujiangliebiao, w, h, 9, kItemRowSize, 33 * 8, 30);
    ctrl->generalsInfoList = list;
    // Column captions over the rows, inside the well: name, strength, intellect, item (a blank is 8 units).
    GameObject* well = list->gameObject()->Parent();
    const float x0 = list->gameObject()->localPosition.x;
    // These 30 units are the header height given to ParchmentList above; the two must change
    // together. With a height of 420 the list starts at 112 and the captions stand at 142.
    const float capY = list->gameObject()->localPosition.y + 30;
    const ZhongWen& zw = ZhongWen::Instance();
    // column counts blanks from the row's left edge and has to match the way the rows are padded.
    // Column 9 is 72 units in, which is x -90 for a list that starts at -162.
    const struct { int column; std::string caption; } columns[] = {
        {1, zw.wujiang}, {9, zw.wuli}, {16, zw.zhili}, {24, UiCaptions::daoju}};
    for (const auto& c : columns)
        Text(well, "Column", {x0 + 8 * float(c.column), capY}, c.caption, 16, kGold, kPanelDepth + 1, Pivot::Left);
    ctrl->generalsMenuAnim = AddSlide(generals, false, AnimType::InsertFromRight);

    ctrl->dialogue = uikit::MakeDialogueBox(root, {0, kBottomBoxY});
    return ctrl;
}

// ---- command 8: the end of affairs ----

IAOverController* MakeOverBox() {
    GameObject* box = HiddenPanel("IAOver");
    // The box must still be hidden here. IAOverController::OnEnable sets the click handlers a
    // single time, so both buttons have to be assigned before the box is first shown.
    auto* ctrl = box->AddComponent<IAOverController>();
    Picture(box, "Panel", {}, PanelSprite(340, 150), 340, 150, kBoxDepth);
    Text(box, "Question", {0, 28}, IACaptions::jieshuneizheng, 22, kInk, kBoxDepth + 1);
    ctrl->OKButton = PlateButton(box, "OK", {-72, -34}, IACaptions::queding, 96, 34, 20, kBoxDepth + 1);
    ctrl->CancelButton = PlateButton(box, "Cancel", {72, -34}, IACaptions::quxiao, 96, 34, 20, kBoxDepth + 1);
    return ctrl;
}

// ---- command 9: the save screen ----

SavingController* MakeSaving() {
    GameObject* panel = HiddenPanel("Saving");
    auto* ctrl = panel->AddComponent<SavingController>();
    constexpr int w = 560, h = 390;
    Picture(panel, "Board", {}, BoardSprite(w, h), w, h, kPanelDepth);
    Text(panel, "Title", {0, 166}, IACaptions::baocunjindu, 22, kGold, kPanelDepth + 1);
    for (int n = 0; n < SavingController::kSlotCount; ++n) {
        // Anchored on the left at -238, so labels of different lengths line up. The rows go down
        // by 38 from 124, and the slot's number is also its position in records.
        Button* record = widget::MakeButton(panel, slot_label::EmptySlotLabel(n), {-238, 124 - 38.0f * float(n)}, 20,
                                            Pivot::Left);
        record->gameObject()->name = "Record" + std::to_string(n);
        record->gameObject()->GetComponent<engine::SpriteFont>()->depth = kPanelDepth + 1;
        ctrl->records[size_t(n)] = record;
    }
    ctrl->tip = Text(panel, "Tip", {0, -172}, "", 20, Color::Red(), kPanelDepth + 1);
    // The tip is empty and hidden until there is something to report.
    ctrl->tip->gameObject()->SetActive(false);

    GameObject* box = Obj("Confirm", panel, {0, -10});
    // Drawn on the box layer, so the question covers the slot rows behind it.
    Picture(box, "Panel", {}, PanelSprite(320, 140), 320, 140, kBoxDepth);
    Text(box, "Question", {0, 24}, IACaptions::fugai, 22, kInk, kBoxDepth + 1);
    ctrl->okButton = PlateButton(box, "OK", {-70, -32}, IACaptions::queding, 96, 34, 20, kBoxDepth + 1);
    ctrl->cancelButton = PlateButton(box, "Cancel", {70, -32}, IACaptions::quxiao, 96, 34, 20, kBoxDepth + 1);
    box->SetActive(false);
    ctrl->confirmBox = box;
    // The slide is on the panel itself, so the board, the slots, the tip and the question move as
    // one.
    ctrl->savingCtrl = AddSlide(panel);
    return ctrl;
}

// Carries the finished panels from MakePanels to Wire. The pointers do not own anything; the
// objects belong to the scene.
struct Panels {
    UOController* usingObjects;
    SPController* persuade;
    SearchingController* searching;
    FortificationController* fortification;
    DevelopingController* developing;
    GPController* promotion;
    GeneralsInfoController* generals;
    PowerMap* powerMap;
    IAOverController* over;
    SavingController* saving;
};

Panels MakePanels() {
    Panels p{};
    p.usingObjects = MakeUsingObjects();
    p.persuade = MakePersuade();
    p.searching = MakeGeneralsPanel<SearchingController>("Searching", IACaptions::commands[IAController::kSearching]);
    p.fortification =
        MakeGeneralsPanel<FortificationController>("Fortification", IACaptions::commands[IAController::kFortification]);
    p.developing =
        MakeGeneralsPanel<DevelopingController>("Developing", IACaptions::commands[IAController::kDeveloping]);
    p.promotion = MakePromotion();
    p.generals = MakeGeneralsInfo();
    p.powerMap = MakePowerMap();
    p.over = MakeOverBox();
    p.saving = MakeSaving();
    return p;
}

// Every panel knows the menu; the menu knows the panels. A command without a panel keeps a
// greyed plate until its panel joins the scene.
void Wire(IAController* menu, const Panels& p) {
    p.usingObjects->IACtrl = menu;
    p.persuade->IACtrl = menu;
    p.searching->IACtrl = menu;
    p.fortification->IACtrl = menu;
    p.developing->IACtrl = menu;
    p.promotion->IACtrl = menu;
    p.generals->IACtrl = menu;
    p.powerMap->IACtrl = menu;
    p.over->IACtrl = menu;
    p.saving->IACtrl = menu;
    // The position is the command's number, the same as in commandsButton. A new panel needs its
    // line in both blocks.
    menu->commandsCtrl[IAController::kUsingObjects] = p.usingObjects->gameObject();
    menu->commandsCtrl[IAController::kSurrenderPrisoners] = p.persuade->gameObject();
    menu->commandsCtrl[IAController::kSearching] = p.searching->gameObject();
    menu->commandsCtrl[IAController::kFortification] = p.fortification->gameObject();
    menu->commandsCtrl[IAController::kDeveloping] = p.developing->gameObject();
    menu->commandsCtrl[IAController::kGeneralsPromotion] = p.promotion->gameObject();
    menu->commandsCtrl[IAController::kGeneralsInfo] = p.generals->gameObject();
    menu->commandsCtrl[IAController::kPowerMap] = p.powerMap->gameObject();
    menu->commandsCtrl[IAController::kIAOver] = p.over->gameObject();
    menu->commandsCtrl[IAController::kSaving] = p.saving->gameObject();
    // Has to come after the assignments above: HasPanel asked earlier would find no panel yet and
    // grey plates that do work.
    for (int n = 0; n < IAController::kCommandCount; ++n)
        if (Button* button = menu->commandsButton[size_t(n)].Get(); button && !menu->HasPanel(n))
            if (GameObject* plate = button->gameObject()->FindChild("Plate"))
                plate->GetComponent<engine::Sprite>()->SetSprite(PlateSprite(kPlateWidth, kPlateHeight, "/Disabled"));
}

}  // namespace

// The flag changes nothing but the order in which menu and panels are created. The registered
// scene uses the default; both orders end in the same Wire call, which needs both sides to exist.
void BuildInternalAffairs(bool panelsBeforeMenu) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Set back along z from the plane at 0 on which the screens are laid out.
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();

    Panels panels{};
    IAController* menu = nullptr;
    if (panelsBeforeMenu) {
        panels = MakePanels();
        menu = MakeMenu();
    } else {
        menu = MakeMenu();
        panels = MakePanels();
    }
    Wire(menu, panels);
    uikit::MakeBackButton(nullptr, {272, 216});
    uikit::MakeFadeCurtain(cam);
}

// Must run before the scene is loaded, since the summary instantiates its portrait and hall by
// these paths. The makers run on instantiation, so registering does not read the world model for
// the portraits. Each one captures its index by value, as the loop variable is gone by then.
void RegisterInternalAffairs() {
    uikit::RegisterTemplates();
    for (int k = 0; k < kKingHeadCount; ++k) engine::Templates::Register(KingHeadPath(k), [k] { return MakeKingHead(k); });
    for (int i = 0; i < 3; ++i)
        engine::Templates::Register(kBackgroundPrefix + std::to_string(i), [i] { return MakeHall(i); });
    engine::Scenes::Register(kScene, kSceneBuildIndex, [] { BuildInternalAffairs(); });
}

}  // namespace iascene
