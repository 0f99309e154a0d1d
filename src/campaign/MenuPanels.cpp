// MenuPanels.cpp: the campaign menu and its panels, under the camera so they stay put as the map
// pans: the menu's lacquer rows on a panel, the quit box beside the quit row, the finder's list,
// mini-map, city card and confirmation, the power map's kings, mini-map and summary, the help.
#include "campaign/MenuPanels.h"

#include <string>

#include "campaign/CampaignCaptions.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/FindGeneralController.h"
#include "campaign/MainMenu.h"
#include "campaign/PanelParts.h"
#include "campaign/StrategyController.h"
#include "campaign/SyHowToPlayController.h"
#include "campaign/SyPowerMap.h"
#include "engine/Controls.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;
using namespace panelparts;

namespace strategyscene {

namespace {

// Builds the campaign menu and its three panels under the scene's camera and hands each controller
// the widgets it drives. The menu comes first, because the panels' roots are then stored in it;
// all four roots end up hidden. Small helpers make what the panels share: a titled list that
// slides as one piece, a mini-map that slides, and a box with two buttons. What lies in front is
// settled by depth: backs sit at kDepth, their contents above that, and the question boxes four
// higher.
constexpr int kDepth = uikit::kPanelDepth;
constexpr Color kLight{1.0f, 0.96f, 0.86f, 1};   // titles on a dark band

// The band is always 34 high, whatever the text size, and only its width is the caller's. It uses
// two depths, the text drawing one above the band.
engine::SpriteFont* Title(GameObject* parent, Vec3 pos, const std::string& text, int w, float size, int depth) {
    engine::MakeSprite(parent, "TitleBack", pos, "UI/TextBack/" + Size(w, 34), float(w), 34, Pivot::Center, depth);
    return engine::MakeLabel(parent, "Title", pos, text, size, kLight, Pivot::Center, depth + 1);
}

// A list of generals or kings on its own sliding panel, with a title above its first row.
ListController* TitledList(GameObject* root, Vec3 top, int rows, const std::string& title) {
    // The back, well and title below hang on the list's own object, not on the root, so they move
    // with the rows.
    ListController* list = ListOnPanel(root, top, rows, 116, 20);
    GameObject* o = list->gameObject();
    // The sizes are laid out for eight rows, and each further row adds 30. Ten rows give extra 60:
    // the back is 390 high and its centre drops from -100 to -130, so its top edge stays at 65 and
    // it grows only downward.
    const float extra = 30.0f * float(rows - 8);
    PanelBack(o, 200, int(330 + extra), kDepth, {70, -100 - extra / 2});
    engine::MakeSprite(o, "Well", {58, -116 - extra / 2}, "UI/DropDown/Frame", 136, 258 + extra, Pivot::Center, kDepth);
    Title(o, {58, 42}, title, 130, 22, kDepth + 1);
    Slide(o);
    return list;
}

// A small box with a line or two over an OK and a cancel button.
GameObject* AskBox(GameObject* parent, const std::string& name, int w, int h, const std::string& line1,
                   const std::string& line2, const char* ok, const char* cancel, Button** okOut, Button** cancelOut,
                   int depth) {
    // Starts hidden, and the controller that gets the box decides when it shows. Both out pointers
    // are written without a check, so callers must pass real ones.
    GameObject* box = HiddenObj(name, parent, {0, 0, -0.1f});
    PanelBack(box, w, h, depth);
    // A box 116 high puts the first line at 26, the second at 8 and the buttons at -34.
    const float top = float(h) / 2 - 32;   // below the panel's corner marks
    engine::MakeLabel(box, "Line1", {0, top, 0}, line1, 14, kPanelInk, Pivot::Center, depth + 1);
    // An empty second line makes no label at all, as in the finder's confirmation.
    if (!line2.empty()) engine::MakeLabel(box, "Line2", {0, top - 18, 0}, line2, 13, kValueInk, Pivot::Center, depth + 1);
    // Each button sits a quarter of the width plus 2 from the centre. At width 128 that is 34
    // either way, which leaves 16 between the two 52-wide plates.
    const float y = -float(h) / 2 + 24;
    *okOut = PlateButton(box, "Ok", {-float(w) / 4 - 2, y, 0}, ok, 52, 28, 16, depth + 1);
    *cancelOut = PlateButton(box, "Cancel", {float(w) / 4 + 2, y, 0}, cancel, 52, 28, 16, depth + 1);
    return box;
}

MainMenu* MakeMainMenu(const Scene& s) {
    GameObject* menu = Obj("MainMenu", s.camera, {0, 0, 1});
    auto* ctrl = menu->AddComponent<MainMenu>();
    ctrl->strCtrl = s.strategy;
    ctrl->bgSprite = PanelBack(menu, 168, 184, kDepth);
    // Needs one caption per row: the loop below runs to kRowCount, so raising that without adding
    // a caption would read past the end.
    const char* rows[] = {CampaignCaptions::chazhaowujiang, CampaignCaptions::shilitu, CampaignCaptions::shuoming,
                          CampaignCaptions::huibiaoti};
    // Rows stand 38 apart, at 57, 19, -19 and -57. Being 34 high, they leave gaps of 4.
    for (int i = 0; i < MainMenu::kRowCount; ++i)
        ctrl->commands[size_t(i)] =
            PlateButton(menu, "Row" + std::to_string(i), {0, 57.0f - 38 * i}, rows[i], 128, 34, 20, kDepth + 1);
    // AskBox hands back plain pointers while the controller's fields are Refs, so locals carry
    // them across.
    Button* ok = nullptr;
    Button* cancel = nullptr;
    // A row's plate and label take kDepth + 1 and + 2, so a box starting at + 4 covers the rows it
    // overlaps.
    ctrl->confirmBox = AskBox(menu, "QuitBox", 128, 116, CampaignCaptions::quitQuestion, CampaignCaptions::huiqubiaoti,
                              CampaignCaptions::queding, CampaignCaptions::quxiao, &ok, &cancel, kDepth + 4);
    ctrl->okBtn = ok;
    ctrl->cancelBtn = cancel;
    menu->SetActive(false);
    s.strategy->mainMenuCtrl = menu;
    return ctrl;
}

MapController* SlidingMiniMap(GameObject* root, Vec3 pos) {
    MapController* map = uikit::MakeMiniMap(root, pos);
    // Raising reaches only sprites and texts that already exist, so it has to follow the building
    // of the map.
    RaiseDepth(map->gameObject(), 1);
    Slide(map->gameObject());
    return map;
}

FindGeneralController* MakeFinder(const Scene& s) {
    GameObject* root = HiddenObj("FindGeneral", s.camera, {0, 0, 1});
    auto* finder = root->AddComponent<FindGeneralController>();
    finder->strCtrl = s.strategy;
    // Read once, here: a target list set on the strategy controller after this would not reach the
    // finder.
    finder->choiceTarget = s.strategy->choiceTarget;
    finder->generalsList = TitledList(root, {-268, 150}, 10, CampaignCaptions::chazhaowujiang);
    finder->map = SlidingMiniMap(root, {170, 112});
    CityInfoController* card = uikit::MakeCityCard(root, {170, -104});
    RaiseDepth(card->gameObject(), 1);
    Slide(card->gameObject());
    finder->cityInfo = card;
    Button* ok = nullptr;
    Button* cancel = nullptr;
    GameObject* box = AskBox(root, "Confirm", 132, 96, CampaignCaptions::qianwang, "", CampaignCaptions::queding,
                             CampaignCaptions::quxiao, &ok, &cancel, kDepth + 4);
    // Replaces the position AskBox gave the box, z included.
    box->localPosition = {-10, 0, 0.9f};
    finder->confirmBox = box;
    finder->okButton = ok;
    finder->cancelButton = cancel;
    return finder;
}

SyPowerMap* MakePowerMap(const Scene& s) {
    GameObject* root = HiddenObj("PowerMap", s.camera, {0, 0, 1});
    auto* power = root->AddComponent<SyPowerMap>();
    power->strCtrl = s.strategy;
    power->kingList = TitledList(root, {-268, 150}, 10, CampaignCaptions::shilitu);
    power->map = SlidingMiniMap(root, {206, 80});
    // Hidden on its own account, besides the root being hidden, so the map needs its own SetActive
    // to appear.
    power->map->gameObject()->SetActive(false);
    KingInfoController* summary = uikit::MakeKingSummary(root, {-6, 0});
    RaiseDepth(summary->gameObject(), 1);
    Slide(summary->gameObject());
    power->kingInfo = summary;
    return power;
}

// ---- the help ----

// A city flag of the player's colours on its pole.
void HelpFlag(GameObject* parent, Vec3 at, int depth) {
    // The pivot is at the bottom, so moving down 21, half the height of 42, centres the flag on
    // `at`.
    engine::MakeSprite(parent, "Flag", at + Vec3{0, -21, 0}, "Flag1/0", 48, 42, Pivot::Bottom, depth);
}

// An army on the march under its banner, as on the map.
void HelpArmy(GameObject* parent, Vec3 at, int depth) {
    engine::MakeSprite(parent, "Army", at + Vec3{0, -30, 0}, "ArmyRun/0", 72, 54, Pivot::Bottom, depth);
    // One depth above the army, so that the banner covers it where the two overlap.
    engine::MakeSprite(parent, "Banner", at + Vec3{-10, 6, 0}, "Flag1/0", 40, 35, Pivot::Bottom, depth + 1);
}

SyHowToPlayController* MakeHelp(const Scene& s) {
    GameObject* root = HiddenObj("HowToPlay", s.camera, {0, 0, 1});
    auto* help = root->AddComponent<SyHowToPlayController>();
    help->strCtrl = s.strategy;
    PanelBack(root, 580, 420, kDepth);
    Title(root, {0, 172}, CampaignCaptions::helpTitle, 140, 24, kDepth + 1);
    const int d = kDepth + 1;
    const float rowY[4] = {110, 30, -50, -130};
    HelpFlag(root, {-226, rowY[0], 0}, d);
    HelpArmy(root, {-226, rowY[1], 0}, d);
    // Only a picture of the map, with no controller behind it.
    engine::MakeSprite(root, "MiniMap", {-226, rowY[2], 0}, uikit::kMiniMapSprite, 72, 54, Pivot::Center, d);
    engine::MakeSprite(root, "DateBack", {-226, rowY[3], 0}, "UI/TextBack/120x28", 120, 28, Pivot::Center, d);
    engine::MakeLabel(root, "Date", {-226, rowY[3], 0}, "西元 190年 1月", 12, kLight, Pivot::Center, d + 1);
    for (int i = 0; i < 8; ++i) {
        const float y = rowY[i / 2] + (i % 2 == 0 ? 12.0f : -12.0f);
        engine::MakeLabel(root, "Line" + std::to_string(i), {-166, y, 0}, CampaignCaptions::helpTexts[i], 17,
                          i % 2 == 0 ? kPanelInk : kValueInk, Pivot::Left, d);
    }
    return help;
}

}  // namespace

void BuildMenuPanels(const Scene& s) {
    // The slots filled below go by menu row. Row 3, the quit, has no panel, since it uses the box
    // inside the menu.
    MainMenu* menu = MakeMainMenu(s);
    menu->commandAct[0] = MakeFinder(s)->gameObject();
    menu->commandAct[1] = MakePowerMap(s)->gameObject();
    menu->commandAct[2] = MakeHelp(s)->gameObject();
}

}  // namespace strategyscene
