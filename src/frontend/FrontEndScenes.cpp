// FrontEndScenes.cpp: the front end's scene content: backdrops, menus, panels and their wiring.
#include "frontend/FrontEndScenes.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/World.h"
#include "frontend/ContinueGame.h"
#include "frontend/EndScenes.h"
#include "frontend/FrontEndNames.h"
#include "frontend/FrontEndTexts.h"
#include "frontend/SelectKingSceneController.h"
#include "frontend/StartGame.h"
#include "frontend/StartSceneMenu.h"
#include "saves/SlotLabel.h"
#include "state/ZhongWen.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;
using Texts = FrontEndTexts;

namespace {

// Builds the title, king selection, load, game-over and victory scenes from code. RegisterFrontEnd
// hands the engine one builder function per scene, with its name and build index, plus the
// template for a king's button. A builder makes the camera and backdrop, then the widgets, and
// stores the widgets in the fields of the scene's controller, which works through those
// references. The small helpers keep plates, captions and slide animations alike across scenes.
// Coordinates are centred on a 640 by 480 view, so its edges lie at 320 and 240 either way.
constexpr Color kGold{0.96f, 0.84f, 0.50f, 1};
constexpr Color kInk{0.16f, 0.10f, 0.05f, 1};
constexpr Color kParchment{0.98f, 0.94f, 0.84f, 1};
constexpr int kBackDepth = 0;
constexpr int kBoardDepth = 10;  // a panel's ground, above the backdrop and under its widgets
// Drawing layers run backdrop 0, board 10, plate 20, text 30. A new widget needs a depth above the
// ground it lies on.
constexpr int kPlateDepth = 20;
constexpr int kTextDepth = 30;

// The camera is returned because the builders pass it to MakeFadeCurtain at the end. It stands at
// z -10, while the backdrops lie at z 5 and nearer pieces at smaller z.
GameObject* MakeCamera() {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
    return cam;
}

// The size is part of the image name: 150 by 38 gives "UI/Button/150x38/Normal". A button of a new
// size therefore needs a plate image under the matching name.
std::string PlateName(int w, int h) { return "UI/Button/" + std::to_string(w) + "x" + std::to_string(h) + "/Normal"; }

// A text button on a lacquer plate.
Button* PlatedButton(GameObject* parent, const std::string& text, Vec3 pos, int w, int h, float size = 24) {
    Button* b = widget::MakeButton(parent, text, pos, size);
    // The plate is a child of the button, so it moves and hides with it. Its name and drawn size
    // come from the same w and h, which keeps the image unstretched when it has the size it is
    // named for.
    engine::MakeSprite(b->gameObject(), "Plate", {0, 0, 0.1f}, PlateName(w, h), float(w), float(h), Pivot::Center,
                       kPlateDepth);
    if (auto* f = b->gameObject()->GetComponent<engine::SpriteFont>()) f->depth = kTextDepth;
    return b;
}

// The kit's widgets draw at depth 0; over a board they are lifted.
void Lift(GameObject* o, int depth) {
    // The depth is added, not set, so the parts of a widget keep their order among themselves. A
    // second call on the same object would lift it again.
    for (auto* sprite : o->GetComponentsInChildren<engine::Sprite>(true)) sprite->depth += depth;
    for (auto* font : o->GetComponentsInChildren<engine::SpriteFont>(true)) font->depth += depth;
}

// Autoplay is off unless asked for, and the builders here never ask, so a slide waits for the code
// that holds it to play it.
MenuDisplayAnim* AddSlide(GameObject* o, bool autoPlay = false) {
    auto* anim = o->AddComponent<MenuDisplayAnim>();
    anim->autoPlay = autoPlay;
    return anim;
}

// ---- "StartScene" ----

void BuildTitle() {
    GameObject* cam = MakeCamera();
    engine::MakeSprite(nullptr, "Back", {0, 0, 5}, "Title/Back", 640, 480, Pivot::Center, kBackDepth);
    engine::MakeSprite(nullptr, "NameWash", {0, 168, 4}, "UI/TextBack/260x110", 260, 110, Pivot::Center, 10);
    engine::MakeLabel(nullptr, "Name", {0, 168, 3}, Texts::gameName, 84, kGold, Pivot::Center, kTextDepth);

    GameObject* menu = GameObject::Create("Menu");
    menu->localPosition = {-200, -50, 0};
    auto* startMenu = menu->AddComponent<StartSceneMenu>();
    startMenu->menuAnim = AddSlide(menu);
    menu->AddComponent<StartGame>();
    const char* captions[] = {Texts::kaishiyouxi, Texts::duqujindu, Texts::yinliangshezhi, Texts::tuichuyouxi,
                              Texts::xiugaijindu};
    // Captions and fields are paired by position, so an entry moved in one array must move in the
    // other. The loop places them at y 80, 36, -8, -52 and -96 within the menu; 44 apart with
    // plates 38 high leaves a gap of 6.
    engine::Ref<Button>* slots[] = {&startMenu->startGame, &startMenu->continueGame, &startMenu->volumeConfig,
                                    &startMenu->quitGame, &startMenu->cheatMaker};
    for (int i = 0; i < 5; ++i) *slots[i] = PlatedButton(menu, captions[i], {0, 80 - 44.0f * float(i), 0}, 150, 38);

    GameObject* panel = GameObject::Create("VolumeConfig");
    panel->localPosition = {-130, -30, 0};
    engine::MakeSprite(panel, "Board", {0, 0, 0.2f}, "UI/Panel/360x170", 360, 170, Pivot::Center, kBoardDepth);
    auto* volume = panel->AddComponent<VolumeConfigContrller>();
    volume->menuAnim = AddSlide(panel);
    // The link runs both ways: the panel knows the menu here, and the menu gets the panel below,
    // so that each can reach the other.
    volume->startMenu = startMenu;
    engine::MakeLabel(panel, "EffectCaption", {-150, 30, 0}, Texts::yinxiao, 26, kInk, Pivot::Left, kTextDepth);
    engine::MakeLabel(panel, "MusicCaption", {-150, -30, 0}, Texts::yinyue, 26, kInk, Pivot::Left, kTextDepth);
    volume->effectVolume = widget::MakeSlider(panel, {55, 30, 0}, 170);
    volume->musicVolume = widget::MakeSlider(panel, {55, -30, 0}, 170);
    // The sliders come from the kit without a depth for this panel; adding 20 puts parts at depth
    // 0 above the board at 10.
    Lift(volume->effectVolume->gameObject(), kPlateDepth);
    Lift(volume->musicVolume->gameObject(), kPlateDepth);
    startMenu->volumeConfigPanel = panel;
    // Hidden only after its widgets are made and wired; the menu keeps the reference through which
    // it can be shown.
    panel->SetActive(false);

    uikit::MakeBackButton(nullptr, {270, -215, 0});
    uikit::MakeClickTrail();
    uikit::MakeFadeCurtain(cam);
}

// ---- "SelectKing" ----

GameObject* MakeKingButton() {
    // Makes one king's button as a template, without parent, text or position; those are for
    // whoever creates a copy to set. The caption is lifted to the text layer, as the list's board
    // lies at depth 10.
    PushedButton* b = widget::MakePushedButton(nullptr, "", {}, 24, Pivot::Left);
    b->gameObject()->name = "KingName";
    b->selectedColor = kGold;   // red would vanish on the lacquer board
    if (auto* f = b->gameObject()->GetComponent<engine::SpriteFont>()) f->depth = kTextDepth;
    return b->gameObject();
}

void BuildSelectKing() {
    GameObject* cam = MakeCamera();
    engine::MakeSprite(nullptr, "Back", {0, 0, 5}, "UI/Paper/640x480", 640, 480, Pivot::Center, kBackDepth);
    // The controller has an object of its own beside the two pages, not under either, so hiding a
    // page does not touch it. Both pages are left inactive by this builder.
    auto* ctrl = GameObject::Create("SelectKing")->AddComponent<SelectKingSceneController>();

    // The scenario page: a title per scenario.
    GameObject* modPage = GameObject::Create("SelectMOD");
    AddSlide(modPage);
    engine::MakeLabel(modPage, "Caption", {0, 170, 0}, Texts::xuanzejuben, 32, kInk, Pivot::Center, kTextDepth);
    for (int i = 0; i < 5; ++i)
        ctrl->modNames.push_back(PlatedButton(modPage, Texts::modTitles[size_t(i)], {0, 100 - 56.0f * float(i), 0}, 280, 42));
    modPage->SetActive(false);
    ctrl->selectMOD = modPage;

    // The king page: the list, the mini-map, the summary and the box.
    GameObject* kingPage = GameObject::Create("SelectKingPage");
    ctrl->selectKing = kingPage;
    GameObject* list = GameObject::Create("KingList", kingPage);
    ctrl->menuAnim = AddSlide(list);
    engine::MakeLabel(list, "Caption", {-200, 208, 0}, Texts::xuanzejunzhu, 30, kInk, Pivot::Center, kTextDepth);
    // Centred at (-190, 62) and 190 by 236, the board covers x -285 to -95 and y -56 to 180. The
    // caption at 208 therefore stands above it.
    engine::MakeSprite(list, "Board", {-190, 62, 0.2f}, "UI/Button/190x236/Normal", 190, 236, Pivot::Center,
                       kBoardDepth);
    ctrl->kingListRoot = list;

    GameObject* box = GameObject::Create("ConfirmBox", kingPage);
    box->localPosition = {-60, 160, 0};
    engine::MakeSprite(box, "Plate", {0, -10, 0.2f}, "UI/Button/120x34/Normal", 120, 34, Pivot::Center, kPlateDepth);
    ctrl->btnOK = widget::MakeButton(box, Texts::queding, {-28, -10, 0}, 22);
    ctrl->btnCancel = widget::MakeButton(box, Texts::quxiao, {28, -10, 0}, 22);
    // These are plain kit buttons sharing one plate, so their captions are lifted here above its
    // depth of 20. The SpriteFont is used without a null test: MakeButton has to put one on the
    // button.
    for (Button* b : {ctrl->btnOK.Get(), ctrl->btnCancel.Get()})
        b->gameObject()->GetComponent<engine::SpriteFont>()->depth = kTextDepth;
    ctrl->confirmBox = box;

    MapController* map = uikit::MakeMiniMap(kingPage, {190, 140, 0});
    ctrl->mapCtrl = map;
    // List, map and summary each get a slide of their own, so the controller can move the three
    // parts separately.
    ctrl->mapAnim = AddSlide(map->gameObject());
    KingInfoController* summary = uikit::MakeKingSummary(kingPage, {190, -82, 0});
    ctrl->kingInfoCtrl = summary;
    ctrl->infoAnim = AddSlide(summary->gameObject());
    kingPage->SetActive(false);

    uikit::MakeBackButton(nullptr, {-270, -215, 0});
    uikit::MakeFadeCurtain(cam);
}

// ---- "ContinueGame" ----

void BuildContinueGame() {
    GameObject* cam = MakeCamera();
    engine::MakeSprite(nullptr, "Back", {0, 0, 5}, "UI/Paper/640x480", 640, 480, Pivot::Center, kBackDepth);
    engine::MakeLabel(nullptr, "Caption", {0, 200, 0}, Texts::duqujindu, 32, kInk, Pivot::Center, kTextDepth);
    auto* screen = GameObject::Create("ContinueGame")->AddComponent<ContinueGame>();
    // Slot i goes to records[i], the index ContinueGame uses to look up the save. The empty label
    // must stay within kEmptyLabelMax code points, or Start would take the slot for a save. Eight
    // rows run from y 145 down to -163.
    for (int i = 0; i < RecordController::kSlotCount; ++i)
        screen->records[size_t(i)] =
            PlatedButton(nullptr, slot_label::EmptySlotLabel(i), {-20, 145 - 44.0f * float(i), 0}, 540, 38, 20);
    uikit::MakeBackButton(nullptr, {270, -215, 0});
    uikit::MakeFadeCurtain(cam);
}

// ---- "GameOver" and "GameVictory" ----

void BuildGameOver() {
    GameObject* cam = MakeCamera();
    engine::MakeSprite(nullptr, "Back", {0, 0, 5}, "GameOver/Back", 640, 480, Pivot::Center, kBackDepth);
    // The wash is 100 high around y 150, so it covers 100 to 200 and lies behind both lines, at
    // 168 and 130.
    engine::MakeSprite(nullptr, "Wash", {0, 150, 4}, "UI/TextBack/560x100", 560, 100, Pivot::Center, 10);
    engine::MakeLabel(nullptr, "Lament", {0, 168, 3}, ZhongWen::Instance().henyihantongyi, 26, Color::White(),
                      Pivot::Center, kTextDepth);
    engine::MakeLabel(nullptr, "Resolve", {0, 130, 3}, Texts::overLine, 22, kGold, Pivot::Center, kTextDepth);
    GameObject::Create("GameOver")->AddComponent<OverSceneController>();
    GameObject::Create("Ads")->AddComponent<AdShower>();
    uikit::MakeFadeCurtain(cam);
}

void BuildGameVictory() {
    GameObject* cam = MakeCamera();
    // What scrolls is a child of this object, since VictorySceneController moves only the object
    // it sits on.
    GameObject* scroll = GameObject::Create("Epilogue");
    // The backdrop rides with the text: its top 490 above the object, 2430 tall.
    engine::MakeSprite(scroll, "Back", {0, 490, 5}, "GameVictory/Back", 640, 2430, Pivot::Top, kBackDepth);
    float y = -40;
    for (size_t i = 0; i < Texts::epilogue.size(); ++i) {
        // A wash behind each couplet, so it reads over the palace and the town as well as the sky.
        if (i % 2 == 0)
            engine::MakeSprite(scroll, "Wash", {0, y - 22, 0.1f}, "UI/TextBack/460x104", 460, 104, Pivot::Center, kBoardDepth);
        engine::MakeLabel(scroll, "Line", {0, y, 0}, Texts::epilogue[i], 26, kParchment, Pivot::Center, kTextDepth);
        // Even lines step 44 to their partner and odd ones 248 to the next couplet, so couplets
        // start 292 apart: -40, -332, -624 and so on.
        y -= (i % 2 == 1) ? 248 : 44;   // the couplets spread over the rise; the last stands over the seal
    }
    // The last lines end where the scroll stops: the middle of the view.
    engine::MakeLabel(scroll, "Seal", {0, -1700, 0}, Texts::gameName, 72, Color{0.62f, 0.10f, 0.08f, 1},
                      Pivot::Center, kTextDepth);
    scroll->AddComponent<VictorySceneController>();
    // Kept off the scrolling object, so the ad component does not ride with the epilogue.
    GameObject::Create("Ads")->AddComponent<AdShower>();
    uikit::MakeFadeCurtain(cam);
}

}  // namespace

// Scenes are registered under both a name and an index because both are used: LoadTitleNow loads
// the title by index, the victory scene by name. This has to run before any of these scenes is
// loaded.
void frontend::RegisterFrontEnd() {
    engine::Templates::Register(selectking::kKingButtonTemplate, MakeKingButton);
    engine::Scenes::Register(kTitleScene, kTitleBuildIndex, BuildTitle);
    engine::Scenes::Register(kSelectKingScene, kSelectKingBuildIndex, BuildSelectKing);
    engine::Scenes::Register(kContinueGameScene, kContinueGameBuildIndex, BuildContinueGame);
    engine::Scenes::Register(kGameOverScene, kGameOverBuildIndex, BuildGameOver);
    engine::Scenes::Register(kGameVictoryScene, kGameVictoryBuildIndex, BuildGameVictory);
}
