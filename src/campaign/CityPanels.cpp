// CityPanels.cpp: the campaign scene's city panels: the command column and card, the generals
// pages, conscription and the prefect list, all under the camera so they stay put as the map pans.
#include "campaign/CityPanels.h"

#include <string>

#include "campaign/AppointedPrefectController.h"
#include "campaign/CCGeneralsInfoController.h"
#include "campaign/CCInformationController.h"
#include "campaign/CampaignCaptions.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/ConscriptionController.h"
#include "campaign/PanelParts.h"
#include "campaign/StrategyController.h"
#include "engine/Controls.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/ListController.h"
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

// Base layer of the panels. Backs are drawn at this depth and their contents at higher ones, so a
// new part needs at least kDepth + 1 to show in front of its back.
constexpr int kDepth = uikit::kPanelDepth;
constexpr Color kLight{1.0f, 0.96f, 0.86f, 1};   // titles on a dark band

// Places a frame with the head one layer in front of it, at the same centre. The returned
// component has no general yet; the owning controller chooses one through SetGeneralHead.
GeneralsHeadSelect* FramedPortrait(GameObject* parent, Vec3 pos, int depth) {
    engine::MakeSprite(parent, "Frame", pos, uikit::kPortraitFrameSprite, 108, 132, Pivot::Center, depth);
    auto* head = Obj("Head", parent, pos)->AddComponent<GeneralsHeadSelect>();
    head->depth = depth + 1;
    return head;
}

// A title in light ink on a dark band.
engine::SpriteFont* Title(GameObject* parent, Vec3 pos, const std::string& text, int w, float size, int depth) {
    // The picture's path contains its size, so w selects the band's picture as well as its width;
    // a new width needs a picture of that size.
    engine::MakeSprite(parent, "TitleBack", pos, "UI/TextBack/" + Size(w, 34), float(w), 34, Pivot::Center, depth);
    return engine::MakeLabel(parent, "Title", pos, text, size, kLight, Pivot::Center, depth + 1);
}

// The label starts empty, because its text belongs to the controller that receives the pointer and
// fills it when a city or general is shown.
engine::SpriteFont* Ink(GameObject* parent, const std::string& name, Vec3 pos, float size, Pivot pivot, int depth,
                        Color c = kPanelInk) {
    return engine::MakeLabel(parent, name, pos, "", size, c, pivot, depth);
}

// ---- the command column and the city card ----

CityCommandsController* MakeCityCommands(GameObject* camera) {
    // The controller sits on the root while the column and the card are children with slides of
    // their own, so they can enter from opposite sides and still be shown or hidden together.
    GameObject* root = HiddenObj("CityCommands", camera, {0, 0, 1});
    auto* ctrl = root->AddComponent<CityCommandsController>();

    GameObject* column = Obj("Commands", root, {-226, 10});
    PanelBack(column, 156, 300, kDepth);
    // The loop index becomes the button's data and is compared with kExpedition to
    // kAppointPrefect, so the captions must stand in the order of those constants. The rows run
    // down from y 100 in steps of 50: 100, 50, 0, -50, -100.
    for (int i = 0; i < CityCommandsController::kCommandCount; ++i)
        ctrl->commands[size_t(i)] = PlateButton(column, "Command" + std::to_string(i), {0, 100.0f - 50 * i},
                                                CampaignCaptions::commands[i], 124, 38, 22, kDepth + 1);
    ctrl->cityCommands = Slide(column);

    GameObject* cardObject = Obj("Card", root, {118, 0});
    PanelBack(cardObject, 360, 356, kDepth);
    auto* card = cardObject->AddComponent<CCInformationController>();
    const int d = kDepth + 1;
    const ZhongWen& zw = ZhongWen::Instance();
    card->head = FramedPortrait(cardObject, {-106, 92}, d);
    engine::MakeSprite(cardObject, "NameBack", {52, 128}, "UI/TextBack/" + Size(190, 42), 190, 42, Pivot::Center, d);
    card->cityName = Ink(cardObject, "CityName", {52, 128}, 28, Pivot::Center, d + 1, kLight);
    card->historyTime = Ink(cardObject, "Year", {52, 94}, 18, Pivot::Center, d);
    card->kingName = CaptionedValue(cardObject, UiCaptions::junzhu, {52, 58}, 88, 18, d);
    card->prefect = CaptionedValue(cardObject, CampaignCaptions::taishou, {52, 32}, 88, 18, d);
    // Pairs the address of each label field with its caption, so one loop can build the line and
    // store it in the card. The order here is the order on screen.
    const struct { engine::Ref<engine::SpriteFont>* field; std::string caption; } rows[] = {
        {&card->defense, UiCaptions::fangyu},          {&card->population, UiCaptions::renkou},
        {&card->money, UiCaptions::jinqian},           {&card->generalNum, zw.wujiang},
        {&card->soldierNum, CampaignCaptions::shibing}, {&card->reservistNum, UiCaptions::yubeibing},
        {&card->prisonNum, CampaignCaptions::fulu},
    };
    // The seven lines go from y -2 down to -128 in steps of 21, inside the lower edge of the 356
    // high back at -178. Another line would land at -149.
    float y = -2;
    for (const auto& row : rows) {
        *row.field = CaptionedValue(cardObject, row.caption, {0, y}, 146, 18, d);
        y -= 21;
    }
    // The returned animation is not kept, because CityCommandsController finds it again with
    // GetComponent on the card's object. It must therefore stay on the same object as the card
    // component.
    Slide(cardObject);
    ctrl->infoCtrl = card;
    return ctrl;
}

// ---- the generals pages ----

CCGeneralsInfoController* MakeGeneralsPages(GameObject* camera) {
    // One set of pages serves two commands: the generals row fills it through AddGeneralsList and
    // the prisons row through AddPrisonsList.
    GameObject* root = HiddenObj("GeneralsInfo", camera, {0, 0, 1});
    auto* pages = root->AddComponent<CCGeneralsInfoController>();

    // The list's own object slides, with its panel and well as children.
    ListController* list = ListOnPanel(root, {-268, 100}, 8, 116, 20);
    GameObject* listObject = list->gameObject();
    // The list object's origin is offset from the panel's middle, so the back is shifted to suit:
    // -268 + 70 and 100 - 100 put its centre at {-198, 0} under the root. Moving the list moves
    // its back, well and title with it.
    PanelBack(listObject, 200, 330, kDepth, {70, -100});
    engine::MakeSprite(listObject, "Well", {58, -116}, "UI/DropDown/Frame", 136, 258, Pivot::Center, kDepth);
    pages->title = Title(listObject, {58, 42}, CampaignCaptions::wujiang, 130, 22, kDepth + 1);
    Slide(listObject);
    pages->generalsList = list;

    // The tabs and the arrows share this holder, which the controller receives as information, so
    // they can be shown or hidden apart from the list.
    GameObject* holder = HiddenObj("Information", root, {});
    const uikit::GeneralTabs tabs = uikit::MakeGeneralTabs(holder, {0, 20});
    pages->generalInfo = tabs.information;
    pages->formation = tabs.formation;
    pages->arms = tabs.arms;
    pages->magic = tabs.magic;
    pages->equipment = tabs.equipment;
    GameObject* arrows = Obj("Arrows", holder, {80, -204});
    pages->leftArrow = widget::MakeImageButton(arrows, "Left", widget::kArrowLeftNormal, widget::kArrowLeftPressed, {-40, 0});
    pages->rightArrow =
        widget::MakeImageButton(arrows, "Right", widget::kArrowRightNormal, widget::kArrowRightPressed, {40, 0});
    // MakeImageButton takes no depth, so the arrows are raised above the panel afterwards. This
    // has to follow the creation of both buttons.
    RaiseDepth(arrows, kDepth + 2);
    pages->arrow = Slide(arrows);
    pages->information = holder;
    return pages;
}

// ---- conscription ----

GameObject* ConscriptionRow() {
    // Template function for one list row: each call makes a new object without a parent.
    // ConscriptionController::AddGeneral then parents, places and later destroys it, and it
    // rejects a row that has no PushedButton.
    GameObject* o = GameObject::Create("GeneralRow");
    // The band is centred at 106 and 250 wide, so it runs from -19 to 231 and leaves a margin of
    // 19 before the text, which starts at 0.
    engine::MakeSprite(o, "Band", {106, 0}, "UI/TextBack/" + Size(250, 28), 250, 28, Pivot::Center, kDepth + 1);
    auto* label = o->AddComponent<engine::SpriteFont>();
    label->characterSize = 18;
    label->pivot = Pivot::Left;
    label->depth = kDepth + 2;
    o->AddComponent<PushedButton>();
    return o;
}

ConscriptionController* MakeConscription(GameObject* camera) {
    GameObject* root = HiddenObj("Conscription", camera, {0, 0, 1});
    auto* ctrl = root->AddComponent<ConscriptionController>();
    const int d = kDepth + 1;

    GameObject* commands = Obj("Commands", root, {-262, 16});
    PanelBack(commands, 104, 196, kDepth);
    // The order is tied to the handler array in ConscriptionController::InstallHandlers: button 0
    // fills to the maximum, 1 opens the arms column and 2 closes the panel.
    const char* captions[] = {CampaignCaptions::buman, CampaignCaptions::bingzhong, CampaignCaptions::wancheng};
    for (int i = 0; i < 3; ++i)
        ctrl->cmdBtn[size_t(i)] = PlateButton(commands, std::string("Command") + std::to_string(i),
                                              {0, 56.0f - 56 * i}, captions[i], 84, 38, 22, d);
    ctrl->commandsLayout = Slide(commands);

    GameObject* armsColumn = HiddenObj("Arms", root, {-262, -40});
    PanelBack(armsColumn, 104, 360, kDepth);
    const ZhongWen& zw = ZhongWen::Instance();
    // Button i stands for the arms bit 1 << i, both in its name here and in the controller's
    // tests, so the vector must have no gaps and keep this order. Button 3, for example, is bit 8
    // and stands at y 60.
    for (int i = 0; i < Informations::armsNum; ++i)
        ctrl->arms.emplace_back(PlateButton(armsColumn, "Arms" + std::to_string(i), {8, 150.0f - 30 * i},
                                            zw.GetArmsName(1 << i), 76, 26, 16, d));
    // A child of the same column as the buttons, so the controller can copy a button's local y
    // straight to it. Its x of -40 keeps it just left of the plates, whose left edge is at 8 - 38
    // = -30.
    GameObject* token = Obj("Token", armsColumn, {-40, 150});
    engine::MakeSprite(token, "Picture", {}, uikit::kTokenSprite, 12, 12, Pivot::Center, d + 3);
    ctrl->token = token;
    ctrl->armsLayout = Slide(armsColumn);

    GameObject* general = Obj("General", root, {20, 160});
    PanelBack(general, 440, 148, kDepth);
    ctrl->head = FramedPortrait(general, {-152, 0}, d);
    ctrl->giName = Ink(general, "Name", {-84, 44}, 24, Pivot::Left, d);
    ctrl->giLevel = CaptionedValue(general, zw.dengji, {-28, 10}, 56, 18, d);
    ctrl->giSoldier = CaptionedValue(general, CampaignCaptions::bubing, {-28, -16}, 56, 18, d);
    ctrl->giCavalry = CaptionedValue(general, CampaignCaptions::qibing, {-28, -42}, 56, 18, d);
    ctrl->giCity = Ink(general, "City", {138, 44}, 22, Pivot::Center, d);
    ctrl->giMoney = CaptionedValue(general, UiCaptions::jinqian, {138, 10}, 66, 18, d);
    ctrl->giReservist = CaptionedValue(general, UiCaptions::yubeibing, {138, -16}, 66, 18, d);
    ctrl->generalInfoLayout = Slide(general);

    GameObject* rows = Obj("Rows", root, {60, -60});
    PanelBack(rows, 500, 316, kDepth, {-6, -12});
    // The slider is a child of the rows' object, as the general rows will be, which lets the
    // controller line it up with the selected row by copying the local y.
    SliderHController* slider = widget::MakeSlider(rows, {120, 122}, 140);
    RaiseDepth(slider->gameObject(), d + 2);
    ctrl->slider = slider;
    // The function itself is stored, not a finished row; it is called for each general listed.
    ctrl->itemPrefab = ConscriptionRow;
    ctrl->generalsListLayout = Slide(rows);

    ctrl->gList.clear();
    return ctrl;
}

// ---- the prefect list ----

AppointedPrefectController* MakePrefectList(GameObject* camera) {
    GameObject* root = HiddenObj("AppointedPrefect", camera, {10, 0, 1});
    PanelBack(root, 560, 390, kDepth, {0, -20});
    Title(root, {0, 146}, CampaignCaptions::xuanzetaishou, 200, 22, kDepth + 1);
    Slide(root);
    auto* list = root->AddComponent<AppointedPrefectController>();
    list->generalPrefab = GeneralChoiceRow;
    return list;
}

}  // namespace

// Row with a plain Button, where a conscription row has a PushedButton that can stay down. The
// band runs from -9 to 501, centred at 246. The caller must parent and place the row and give it
// its text.
GameObject* GeneralChoiceRow() {
    GameObject* o = GameObject::Create("PrefectRow");
    engine::MakeSprite(o, "Band", {246, 0}, "UI/TextBack/" + Size(510, 28), 510, 28, Pivot::Center, kDepth + 1);
    auto* label = o->AddComponent<engine::SpriteFont>();
    label->characterSize = 18;
    label->depth = kDepth + 2;
    o->AddComponent<Button>();
    return o;
}

void BuildCityPanels(const Scene& s) {
    // Built first because the other panels need a way back to it. s.strategy must be set, as it is
    // dereferenced below.
    CityCommandsController* city = MakeCityCommands(s.camera);
    city->strCtrl = s.strategy;
    // The box hangs under the camera and not under the city panel, so hiding the panel does not
    // hide the box; the controller's OnEnable does that explicitly.
    city->kingDialog = uikit::MakeDialogueBox(s.camera, {0, -165, 1});

    CCGeneralsInfoController* pages = MakeGeneralsPages(s.camera);
    // Links run both ways: the city panel opens the pages, and the pages hold its object so that
    // they can activate it again. Conscription is wired in the same way.
    pages->cityCommandsCtrl = city->gameObject();
    city->generalsInfo = pages;

    ConscriptionController* conscription = MakeConscription(s.camera);
    conscription->cityCommandsCtrl = city->gameObject();
    city->conscription = conscription;

    AppointedPrefectController* prefect = MakePrefectList(s.camera);
    // The prefect list gets the controller and not just its object, since the way back after a
    // choice is OnAppointedPrefectMode and not a plain activation.
    prefect->ccCtrl = city;
    city->prefectAppointed = prefect;

    if (ChoiceTargetController* targets = s.strategy->choiceTarget.Get()) targets->cityCmdCtrl = city;
}

}  // namespace strategyscene
