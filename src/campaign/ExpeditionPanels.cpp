// ExpeditionPanels.cpp: the expedition's four areas (city summary, money, OK and cancel, the ten
// ticked rows), its two questions and the commander list; the army command column and card; the
// destination choice's hint. All under the camera, on the kit's panels and lacquer plates.
#include "campaign/ExpeditionPanels.h"

#include <string>

#include "campaign/AppointedPrefectController.h"
#include "campaign/ArmyCommandsController.h"
#include "campaign/CCGeneralsInfoController.h"
#include "campaign/CampaignCaptions.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/CityPanels.h"
#include "campaign/ExpeditionController.h"
#include "campaign/FlagsController.h"
#include "campaign/MyPathfinding.h"
#include "campaign/PanelParts.h"
#include "campaign/SelectCommanderController.h"
#include "campaign/SelectTargetCity.h"
#include "campaign/StrategyController.h"
#include "engine/Controls.h"
#include "state/ZhongWen.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/UiCaptions.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;
using namespace panelparts;

namespace strategyscene {

namespace {

constexpr int kDepth = uikit::kPanelDepth;
constexpr Color kLight{1.0f, 0.96f, 0.86f, 1};
constexpr const char* kCheckBoxNormal = "UI/CheckBoxNormal";
constexpr const char* kCheckBoxPressed = "UI/CheckBoxPressed";
// Row i stands at 100 - 26 * i, so the ten rows run from 100 down to -134.
constexpr float kRowTop = 100, kRowStep = 26;   // the expedition's rows, in the rows area

// The width goes into both the sprite's name and its drawn size, so the two agree. The text lies
// one depth above its plate.
engine::SpriteFont* Title(GameObject* parent, Vec3 pos, const std::string& text, int w, float size, int depth) {
    engine::MakeSprite(parent, "TitleBack", pos, "UI/TextBack/" + Size(w, 34), float(w), 34, Pivot::Center, depth);
    return engine::MakeLabel(parent, "Title", pos, text, size, kLight, Pivot::Center, depth + 1);
}

// Starts empty: the controller that holds the returned label writes the text when its panel is
// filled.
engine::SpriteFont* Ink(GameObject* parent, const std::string& name, Vec3 pos, float size, Pivot pivot, int depth,
                        Color c = kPanelInk) {
    return engine::MakeLabel(parent, name, pos, "", size, c, pivot, depth);
}

// The picture is drawn one depth above its frame, so a caller has to keep two depths free for it.
GeneralsHeadSelect* FramedPortrait(GameObject* parent, Vec3 pos, int depth) {
    engine::MakeSprite(parent, "Frame", pos, uikit::kPortraitFrameSprite, 108, 132, Pivot::Center, depth);
    auto* head = Obj("Head", parent, pos)->AddComponent<GeneralsHeadSelect>();
    head->depth = depth + 1;
    return head;
}

// A question in the middle of the screen with a yes and a no.
GameObject* Question(GameObject* parent, const std::string& name, Button** yes, Button** no, engine::SpriteFont** text) {
    // Stays hidden until ExpeditionController shows it. The three out pointers are written without
    // a test, so all of them must be given, even by a caller that needs no text.
    GameObject* box = HiddenObj(name, parent, {0, 10, -0.2f});
    // Ten depths above the areas, because the box opens over the middle of the screen, where the
    // rows are.
    const int d = kDepth + 10;
    PanelBack(box, 320, 128, d);
    *text = engine::MakeLabel(box, "Text", {0, 24, 0}, "", 20, kPanelInk, Pivot::Center, d + 1);
    *yes = PlateButton(box, "Yes", {-62, -30, 0}, CampaignCaptions::shi, 84, 34, 20, d + 1);
    *no = PlateButton(box, "No", {62, -30, 0}, CampaignCaptions::fou, 84, 34, 20, d + 1);
    return box;
}

// ---- the expedition ----

void MakeCitySummary(ExpeditionController* e, GameObject* root) {
    // Only the empty labels are made here; SetCity writes the city's values through the references
    // stored below.
    GameObject* area = Obj("CityInfo", root, {-176, 178});
    PanelBack(area, 268, 112, kDepth);
    const int d = kDepth + 1;
    engine::MakeSprite(area, "NameBack", {-70, 26}, "UI/TextBack/" + Size(104, 36), 104, 36, Pivot::Center, d);
    e->cityName = Ink(area, "CityName", {-70, 26}, 24, Pivot::Center, d + 1, kLight);
    e->prefectName = CaptionedValue(area, CampaignCaptions::taishou, {60, 28}, 54, 16, d);
    e->generalNum = CaptionedValue(area, ZhongWen::Instance().wujiang, {60, 6}, 54, 16, d);
    e->soliderNum = CaptionedValue(area, CampaignCaptions::shibing, {60, -16}, 54, 16, d);
    e->money = CaptionedValue(area, UiCaptions::jinqian, {-70, -16}, 52, 16, d);
    // The handle from Slide is what SlideIn and SlideOut play on. An area whose handle is not
    // stored in the controller would stay where it is.
    e->cityInfoAnim = Slide(area);
}

void MakeMoneyArea(ExpeditionController* e, GameObject* root) {
    GameObject* area = Obj("TakeMoney", root, {118, 178});
    PanelBack(area, 260, 112, kDepth);
    const int d = kDepth + 1;
    engine::MakeLabel(area, "Caption", {-108, 24, 0}, CampaignCaptions::daizoujinqian, 18, kPanelInk, Pivot::Left, d);
    engine::MakeSprite(area, "ValueBack", {60, 24}, "UI/TextBack/" + Size(100, 30), 100, 30, Pivot::Center, d);
    e->takeMoney = Ink(area, "Value", {60, 24}, 20, Pivot::Center, d + 1, kLight);
    SliderHController* slider = widget::MakeSlider(area, {0, -20}, 170);
    // MakeSlider takes no depth, so the finished slider is lifted above the panel's back
    // afterwards.
    RaiseDepth(slider->gameObject(), d + 1);
    e->slider = slider;
    e->takeMoneyAnim = Slide(area);
}

void MakeArmyControls(ExpeditionController* e, GameObject* root) {
    GameObject* area = Obj("Army", root, {-262, -56});
    PanelBack(area, 104, 244, kDepth);
    const int d = kDepth + 1;
    engine::MakeLabel(area, "Caption", {0, 96, 0}, CampaignCaptions::chuzhengwujiang, 17, kPanelInk, Pivot::Center, d);
    // Fixed text, not built from kMaxSelected, so a new limit needs a new caption too.
    engine::MakeLabel(area, "Limit", {0, 74, 0}, CampaignCaptions::zuiduowuren, 15, kValueInk, Pivot::Center, d);
    e->okButton = PlateButton(area, "Ok", {0, 14}, CampaignCaptions::queding, 84, 38, 22, d);
    e->cancelButton = PlateButton(area, "Cancel", {0, -44}, CampaignCaptions::quxiao, 84, 38, 22, d);
    e->armyAnim = Slide(area);
}

void MakeGeneralRows(ExpeditionController* e, GameObject* root) {
    GameObject* area = Obj("Generals", root, {60, -64});
    // The back is shifted down by 8, so that it reaches around both the heads at 132 and the last
    // row at -134.
    PanelBack(area, 500, 332, kDepth, {0, -8});
    const int d = kDepth + 1;
    // Column heads over the rows' fixed columns (a character is two blanks wide at 8 units each).
    const struct { const char* text; float x; } heads[] = {
        {CampaignCaptions::mingzi, -172}, {CampaignCaptions::dengji, -92}, {CampaignCaptions::wuli, -44},
        {CampaignCaptions::zhili, 4},     {UiCaptions::bingzhong, 62},     {CampaignCaptions::bingli, 108},
    };
    engine::MakeSprite(area, "HeadBack", {10, 132}, "UI/TextBack/" + Size(452, 28), 452, 28, Pivot::Center, d);
    for (const auto& h : heads)
        engine::MakeLabel(area, "Head", {h.x, 132, 0}, h.text, 16, kLight, Pivot::Center, d + 1);
    for (int i = 0; i < ExpeditionController::kRows; ++i) {
        const float y = kRowTop - kRowStep * float(i);
        // The text starts at x -218. The band is a child of the row at 228, which is -218 + 228 =
        // 10 in the area: the same centre and the same width of 452 as the back of the heads.
        PushedButton* row = widget::MakePushedButton(area, "", {-218, y, 0}, 16, Pivot::Left);
        row->gameObject()->name = "Row" + std::to_string(i);
        // As with the slider, the widget comes without a chosen depth. Its text has to lie above
        // the band, which is drawn at d.
        RaiseDepth(row->gameObject(), d + 1);
        // The band goes with its row: an empty row shows nothing.
        engine::MakeSprite(row->gameObject(), "Band", {228, 0, 0}, "UI/TextBack/" + Size(452, 24), 452, 24,
                           Pivot::Center, d);
        e->generalsList[size_t(i)] = row;
        // Box and tick share one place and one depth, so the controller must show at most one of
        // them at a time. Both hang on the area instead of the row, and SetGeneralsList hides them
        // separately for an empty row.
        e->checkBoxNormal[size_t(i)] = engine::MakeSprite(area, "Box" + std::to_string(i), {-228, y, 0}, kCheckBoxNormal,
                                                          22, 22, Pivot::Center, d + 1)->gameObject();
        e->checkBoxPressed[size_t(i)] = engine::MakeSprite(area, "Tick" + std::to_string(i), {-228, y, 0},
                                                           kCheckBoxPressed, 22, 22, Pivot::Center, d + 1)->gameObject();
    }
    e->generalsAnim = Slide(area);
}

SelectCommanderController* MakeCommanderList(GameObject* camera) {
    // Hidden until OnChangingToSelectCommanderMode activates it.
    GameObject* root = HiddenObj("SelectCommander", camera, {10, 0, 1});
    PanelBack(root, 560, 390, kDepth, {0, -20});
    Title(root, {0, 146}, CampaignCaptions::xuanzezhujiang, 200, 22, kDepth + 1);
    Slide(root);
    auto* list = root->AddComponent<SelectCommanderController>();
    // No rows are built here, because their number depends on the ticks; the controller adds one
    // for each ticked general when the list opens.
    list->generalPrefab = GeneralChoiceRow;
    return list;
}

ExpeditionController* MakeExpedition(GameObject* camera) {
    GameObject* root = HiddenObj("Expedition", camera, {0, 0, 1});
    // The component is made before its areas, because the four Make functions store what they
    // build in its references.
    auto* e = root->AddComponent<ExpeditionController>();
    MakeCitySummary(e, root);
    MakeMoneyArea(e, root);
    MakeArmyControls(e, root);
    MakeGeneralRows(e, root);
    Button* yes = nullptr;
    Button* no = nullptr;
    engine::SpriteFont* text = nullptr;
    e->takePrison = Question(root, "TakePrison", &yes, &no, &text);
    // This question has one fixed text. The other one names the city, so its label is kept and
    // written anew at each OK click that leads to it.
    text->SetText(CampaignCaptions::daizoufulu);
    // The local pointers are used again for the second question, so they have to be stored before
    // the next call to Question overwrites them.
    e->yesButton = yes;
    e->noButton = no;
    e->abandonCity = Question(root, "AbandonCity", &yes, &no, &text);
    e->yesButton2 = yes;
    e->noButton2 = no;
    e->abandonCityFont = text;
    return e;
}

// ---- the army command panel ----

ArmyCommandsController* MakeArmyCommands(GameObject* camera) {
    GameObject* root = HiddenObj("ArmyCommands", camera, {0, 0, 1});
    auto* ctrl = root->AddComponent<ArmyCommandsController>();

    GameObject* column = Obj("Commands", root, {-226, 10});
    PanelBack(column, 156, 300, kDepth);
    // The index ties each button to its caption, so the order in commands and in armyCommands must
    // stay the same. Command 0 stands at y 100, command 1 at 50, command 2 at 0.
    for (int i = 0; i < ArmyCommandsController::kCommandCount; ++i)
        ctrl->commands[size_t(i)] = PlateButton(column, "Command" + std::to_string(i), {0, 100.0f - 50 * i},
                                                CampaignCaptions::armyCommands[i], 124, 38, 22, kDepth + 1);
    // The column's slide is kept in the controller, while the card's, further down, is made
    // without storing the handle.
    ctrl->armyCommands = Slide(column);

    GameObject* cardObject = Obj("Card", root, {118, 0});
    PanelBack(cardObject, 360, 356, kDepth);
    auto* card = cardObject->AddComponent<ACInformationController>();
    const int d = kDepth + 1;
    card->head = FramedPortrait(cardObject, {-106, 92}, d);
    engine::MakeSprite(cardObject, "NameBack", {52, 128}, "UI/TextBack/" + Size(190, 42), 190, 42, Pivot::Center, d);
    card->kingName = Ink(cardObject, "KingName", {52, 128}, 26, Pivot::Center, d + 1, kLight);
    card->commanderName = CaptionedValue(cardObject, CampaignCaptions::zhujiang, {52, 86}, 88, 18, d);
    card->targetcity = CaptionedValue(cardObject, CampaignCaptions::mubiao, {52, 58}, 88, 18, d);
    const ZhongWen& zw = ZhongWen::Instance();
    // Each entry points at the field of the card that is to receive its label, so a new value
    // needs one more entry and no change to the loop.
    const struct { engine::Ref<engine::SpriteFont>* field; std::string caption; } rows[] = {
        {&card->generalNum, zw.wujiang},            {&card->soldierNum, CampaignCaptions::bingshi},
        {&card->prisonNum, CampaignCaptions::fulu}, {&card->money, UiCaptions::jinqian},
    };
    // The four lines stand at -8, -36, -64 and -92. A fifth would come at -120, still within the
    // card's height of 356.
    float y = -8;
    for (const auto& row : rows) {
        *row.field = CaptionedValue(cardObject, row.caption, {0, y}, 146, 18, d);
        y -= 28;
    }
    Slide(cardObject);
    ctrl->infoCtrl = card;
    return ctrl;
}

SelectTargetCity* MakeDestinationChoice(const Scene& s) {
    GameObject* root = HiddenObj("SelectTargetCity", s.camera, {0, 196, 1});
    engine::MakeSprite(root, "Back", {}, "UI/TextBack/" + Size(300, 36), 300, 36, Pivot::Center, kDepth);
    // The same text one unit to the right and down, in a dark colour and one depth below the hint,
    // gives it an edge against the map. Text, size and pivot must match those of the hint.
    engine::MakeLabel(root, "Shadow", {1, -1, 0}, CampaignCaptions::xuanzemubiao, 20, Color{0.08f, 0.05f, 0.03f, 0.9f},
                      Pivot::Center, kDepth + 1);
    engine::MakeLabel(root, "Hint", {}, CampaignCaptions::xuanzemubiao, 20, kLight, Pivot::Center, kDepth + 2);
    auto* choice = root->AddComponent<SelectTargetCity>();
    // The path is not set here; BuildExpeditionPanels adds it after the call.
    choice->strCtrl = s.strategy;
    choice->flagsCtrl = s.flags;
    return choice;
}

}  // namespace

void BuildExpeditionPanels(const Scene& s) {
    // The scene's strategy must exist, as it is used without a test. The target choice and the
    // city's command panel may be absent; the links to them are then left out.
    ChoiceTargetController* targets = s.strategy->choiceTarget.Get();
    CityCommandsController* city = targets ? targets->cityCmdCtrl.Get() : nullptr;
    MyPathfinding* road = nullptr;
    // The object with this tag has to be in the scene by now, since the search is made once and
    // its result is given to three controllers. If it is not found, they get null.
    if (GameObject* o = GameObject::FindWithTag(MyPathfinding::kTag)) road = o->GetComponent<MyPathfinding>();

    // Built first, because the expedition and the army commands both hand over to this one choice
    // and need a reference to it.
    SelectTargetCity* choice = MakeDestinationChoice(s);
    choice->path = road;

    ExpeditionController* e = MakeExpedition(s.camera);
    e->path = road;
    e->flagsCtrl = s.flags;
    e->armyPrefab = kArmyTemplate;
    e->selectTargetCity = choice;
    SelectCommanderController* commanders = MakeCommanderList(s.camera);
    // The two are linked both ways: the expedition opens the list and reads its commander, and the
    // list needs the way back to the expedition.
    commanders->expeditionCtrl = e;
    e->selectCommander = commanders;

    ArmyCommandsController* army = MakeArmyCommands(s.camera);
    army->strCtrl = s.strategy;
    army->path = road;
    army->selectTargetCity = choice;

    if (city) {
        // The city's panel opens the expedition through this object, and the expedition shows the
        // panel again after a cancel.
        city->expedition = e->gameObject();
        e->cityCommandsCtrl = city->gameObject();
        // The prefect list already belongs to the city's panel and is shared instead of built
        // again, so that panel has to be complete before this function runs.
        if (AppointedPrefectController* prefects = city->prefectAppointed.Get()) {
            prefects->expeditionCtrl = e->gameObject();
            e->appointedPrefect = prefects;
        }
        // The generals' pages are shared in the same way, between the city's panel and the army
        // commands.
        if (CCGeneralsInfoController* pages = city->generalsInfo.Get()) {
            pages->armyCommandsCtrl = army->gameObject();
            army->generalsInfo = pages;
        }
    }
    if (targets) targets->armyCmdCtrl = army->gameObject();
}

}  // namespace strategyscene
