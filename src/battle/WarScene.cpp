// WarScene.cpp: what the battlefield holds and where: the cameras and the drifting scenery, the
// field frame with both generals, the display in the bottom quarter, the bubble and the order menu;
// and the templates of the generals' parts, the fire, the projectiles and the markers.
#include "battle/WarScene.h"

#include <array>
#include <cstdio>

#include "battle/BattleCaptions.h"
#include "battle/BattleCommand.h"
#include "battle/GeneralController.h"
#include "battle/RangedWeapon.h"
#include "battle/SolidersCreator.h"
#include "battle/WSDialogue.h"
#include "battle/WSDisplay.h"
#include "battle/WSInfoPanel.h"
#include "battle/WarSceneController.h"
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/MagicScripts.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/World.h"
#include "state/ZhongWen.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;

namespace warscene {

namespace {

// ---- look ----

constexpr Color kInk{0.22f, 0.14f, 0.08f, 1};          // texts on the display's parchment
constexpr Color kLevelInk{0.55f, 0.10f, 0.08f, 1};
constexpr Color kBarText{1, 0.97f, 0.9f, 1};
constexpr Color kTimerText{1, 0.95f, 0.8f, 1};
constexpr Color kBubbleInk{0.18f, 0.10f, 0.06f, 1};

// Draw orders within a camera, back to front.
constexpr int kSkyDepth = -30, kFarDepth = -20, kGroundDepth = -10;
constexpr int kHudDepth = 100;      // the band; its pieces above it
constexpr int kMenuDepth = 200;
constexpr int kBubbleDepth = 300;

constexpr float kCameraZ = -10;
constexpr float kTextSize = 16, kSmallSize = 12, kBarTextSize = 11;

// The display's places (design units, the screen's centre at 0): the Left side's; the Right
// side's texts, bars and gauge stand kRightShift further right, its portrait mirrored.
constexpr float kRightShift = 318;
constexpr float kPortraitX = 278, kHudY = -180;
constexpr float kLineY = -140, kNameX = -236, kLevelX = -168, kStrengthX = -148, kTroopsX = -110;
constexpr float kGaugeY = -162, kHealthY = -186, kManaY = -206;
constexpr float kGrooveX = -236, kBarX = -234;
constexpr float kPortraitScale = 2.0f / 3.0f;          // the 96x120 portrait at 64x80 on its mount

constexpr Vec3 kLeftGeneralPlace{-600, 0, 0};
constexpr float kGroundTileX[] = {-1020, -340, 340, 1020};
// The ground's top edge: at the usual view (camera y -30) the hills and a strip of sky show above
// it; both ranks (within y +-149) stand on it, and only the field's last rows (to 200) on the
// hills' plain behind.
constexpr float kGroundTop = 160;
constexpr float kViewTop = 240;                        // the sky and hills hang from the view's top

// The order menu: a column of tablets on the right, sliding in from there.
constexpr Vec3 kMenuPlace{236, 40, 0};
constexpr float kMenuPanelWidth = 150, kMenuPanelHeight = 250;
constexpr float kTabletWidth = 128, kTabletHeight = 24, kOrderSpacing = 26;
constexpr const char* kTabletLook = "UI/Button/128x24";
constexpr const char* kMenuPanel = "UI/Panel/150x250";

constexpr Vec3 kBubblePlace{0, 172, 0};

std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

GameObject* Obj(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

// A catalogue sprite; the sizes stand in where the catalogue lacks it.
engine::Sprite* Picture(GameObject* parent, const std::string& name, Vec3 pos, const std::string& sprite, float w, float h,
                        Pivot pivot, int depth) {
    engine::Sprite* s = engine::MakeSprite(parent, name, pos, sprite, w, h, pivot, depth);
    s->SetSprite(sprite);
    if (s->width == 0 || s->height == 0) {
        s->width = w;
        s->height = h;
        s->pivot = pivot;
    }
    return s;
}

engine::SpriteFont* Text(GameObject* parent, const std::string& name, Vec3 pos, float size, Color color, Pivot pivot,
                         int depth, const std::string& text = "") {
    return engine::MakeLabel(parent, name, pos, text, size, color, pivot, depth);
}

engine::Camera* MakeCamera(const std::string& name, int layer, int depth, bool clear) {
    GameObject* o = GameObject::Create(name);
    o->localPosition = {0, 0, kCameraZ};
    o->layer = layer;
    auto* cam = o->AddComponent<engine::Camera>();
    cam->cullingMask = 1u << unsigned(layer);
    cam->depth = depth;
    cam->clearColor = clear;
    return cam;
}

// ---- templates ----

void RegisterTemplates() {
    for (const char* army : {"Red", "Green"}) {
        const bool red = std::string(army) == "Red";
        for (int n = 1; n <= 10; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Head%02d", n);
            RegisterFigureTemplate("Generals/Head" + std::string(army) + "/" + name, GeneralController::kIdle, red);
        }
        for (int n = 1; n <= 17; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Body%02d", n);
            RegisterFigureTemplate("Generals/Body" + std::string(army) + "/" + name, GeneralController::kIdle, red);
        }
        for (int n = 1; n <= 5; ++n)
            RegisterFigureTemplate("Generals/Horse" + std::string(army) + "/Horse00" + std::to_string(n), GeneralController::kIdle, red);
        const std::string mark = "Generals/MapPoint" + std::string(army);
        engine::Templates::Register(mark, [mark] {
            GameObject* o = GameObject::Create(Leaf(mark));
            engine::Sprite* s = o->AddComponent<engine::Sprite>();
            s->SetSprite(mark);
            s->depth = kHudDepth + 4;   // over the soldiers' marks
            return o;
        });
    }
    for (int n = 1; n <= 17; ++n) {
        char path[40];
        std::snprintf(path, sizeof path, "Generals/Weapon/Weapon%02d", n);
        const std::string p = path;
        engine::Templates::Register(p, [p] {
            GameObject* o = MakeFigure(p, GeneralController::kWeaponSpin, false);
            o->SetActive(false);   // shown when it flies off at the fall
            return o;
        });
    }
    engine::Templates::Register(GeneralController::kFireTemplate, [] {
        GameObject* o = MakeFigure(GeneralController::kFireTemplate, "Burn", false);
        o->zIsLayer = true;   // drawn over whoever burns
        return o;
    });
    const std::array<std::pair<const char*, const char*>, 3> shots = {{
        {kArrowTemplate, "Soliders/Other/Arrow"}, {kFlailTemplate, "Soliders/Other/Flail"}, {kKnifeTemplate, "Soliders/Other/Knife"}}};
    for (const auto& [path, sprite] : shots) {
        const std::string p = path, s = sprite;
        engine::Templates::Register(p, [p, s] {
            GameObject* o = GameObject::Create(Leaf(p));
            GameObject* picture = GameObject::Create("Picture", o);
            picture->zIsLayer = true;
            picture->AddComponent<engine::Sprite>()->SetSprite(s);
            return o;
        });
    }
}

// ---- the scene ----

// The scenery: the sky and far hills on the ground camera, drifting; the ground tiles below.
void BuildScenery(WarSceneController& war) {
    engine::Camera* groundCam = MakeCamera("Ground Camera", kGroundLayer, 0, true);
    groundCam->backgroundColor = {0.55f, 0.70f, 0.86f, 1};
    war.groundCam = groundCam->gameObject();
    auto* drift = groundCam->gameObject()->AddComponent<WSBackgroundAct>();
    drift->sky = Picture(groundCam->gameObject(), "Sky", {0, kViewTop, 0}, "Battle/Sky", 736, 256, Pivot::Top, kSkyDepth)->gameObject();
    drift->background =
        Picture(groundCam->gameObject(), "FarHills", {0, kViewTop, 0}, "Battle/FarHills", 920, 256, Pivot::Top, kFarDepth)->gameObject();
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    for (float x : kGroundTileX) Picture(ground, "Tile", {x, kGroundTop, 0}, "Battle/Ground", 680, 660, Pivot::Top, kGroundDepth);
}

void BuildField(WarSceneController& war) {
    engine::Camera* manCam = MakeCamera("Field Camera", kFieldLayer, 1, false);
    manCam->heightLift = 1;   // heights show up the screen, nearer figures in front
    war.manCam = manCam->gameObject();

    GameObject* field = GameObject::Create(kField);
    field->layer = kFieldLayer;
    GameObject* left = Obj("LeftGeneral", field, kLeftGeneralPlace);
    left->localScale = WarSceneController::manScaleLeft;
    auto* lg = left->AddComponent<GeneralController>();
    lg->side = WarSceneController::WhichSide::Left;
    lg->mapPointPrefab = "Generals/MapPointRed";
    GameObject* right = Obj("RightGeneral", field, GeneralController::generalPosBack);
    right->localScale = WarSceneController::manScaleRight;
    auto* rg = right->AddComponent<GeneralController>();
    rg->side = WarSceneController::WhichSide::Right;
    rg->mapPointPrefab = "Generals/MapPointGreen";
    war.leftGeneral = lg;
    war.rightGeneral = rg;

    Obj(WarSceneController::kMagicRoot, field, {});
    auto* shots = Obj(kRangedWeapons, field, {})->AddComponent<RangedWeaponCreator>();
    shots->rangedWeaponPrefab = {kArrowTemplate, kFlailTemplate, kKnifeTemplate};
    for (bool leftSide : {true, false}) {
        auto* troops = Obj(Leaf(leftSide ? kLeftSolidersRoot : kRightSolidersRoot), field, {})->AddComponent<SolidersCreator>();
        troops->side = leftSide ? WarSceneController::WhichSide::Left : WarSceneController::WhichSide::Right;
        troops->warCtrl = &war;
        troops->mapPointPrefab = leftSide ? "Soliders/Red/MapPoint" : "Soliders/Green/MapPoint";
        troops->horsePrefab = leftSide ? "Soliders/Red/Horse" : "Soliders/Green/Horse";
    }
}

// One side's part of the display; `dx` moves it to the Right side's panel.
void BuildSide(WSInfoPanel& hud, GameObject* cam, bool left) {
    const float dx = left ? 0 : kRightShift;
    const float px = left ? -kPortraitX : kPortraitX;
    const Pivot L = Pivot::Left;
    Picture(cam, "Mount", {px, kHudY, 0}, left ? "Battle/PortraitRed" : "Battle/PortraitGreen", 72, 90, Pivot::Center, kHudDepth + 1);
    GameObject* head = Obj(left ? "LeftHead" : "RightHead", cam, {px, kHudY, 0});
    head->localScale = {kPortraitScale, kPortraitScale, 1};
    auto* portrait = head->AddComponent<GeneralsHeadSelect>();
    portrait->depth = kHudDepth + 2;
    (left ? hud.leftHead : hud.rightHead) = portrait;

    const int t = kHudDepth + 4;
    (left ? hud.leftName : hud.rightName) = Text(cam, "Name", {kNameX + dx, kLineY, 0}, kTextSize, kInk, L, t);
    (left ? hud.leftLevel : hud.rightLevel) = Text(cam, "Level", {kLevelX + dx, kLineY, 0}, 14, kLevelInk, L, t);
    Text(cam, "StrengthCaption", {kStrengthX + dx, kLineY, 0}, kSmallSize, kInk, L, t, BattleCaptions::wu);
    (left ? hud.leftStrength : hud.rightStrength) = Text(cam, "Strength", {kStrengthX + 12 + dx, kLineY, 0}, 14, kInk, L, t);
    Text(cam, "TroopsCaption", {kTroopsX + dx, kLineY, 0}, kSmallSize, kInk, L, t, BattleCaptions::bing);
    (left ? hud.leftSolider : hud.rightSolider) = Text(cam, "Troops", {kTroopsX + 12 + dx, kLineY, 0}, 14, kInk, L, t);

    Picture(cam, "GaugeGroove", {kGrooveX + dx, kGaugeY, 0}, "Battle/SwordGaugeBG", 136, 20, L, kHudDepth + 1);
    engine::Sprite* sword = Picture(cam, "Gauge", {kBarX + dx, kGaugeY, 0}, "Battle/SwordGauge", 132, 16, L, kHudDepth + 2);
    (left ? hud.leftSwordSP : hud.rightSwordSP) = sword;
    (left ? hud.leftSwordClipping : hud.rightSwordClipping) = sword->gameObject()->AddComponent<ClipRegion>();

    for (bool health : {true, false}) {
        const float y = health ? kHealthY : kManaY;
        engine::Sprite* groove = Picture(cam, "BarGroove", {kGrooveX + dx, y, 0}, "Battle/BarBG", 154, 14, L, kHudDepth + 1);
        engine::Sprite* bar = Picture(cam, health ? "HealthBar" : "ManaBar", {kBarX + dx, y, 0},
                                      health ? "Battle/HealthBar" : "Battle/ManaBar", 150, 10, L, kHudDepth + 2);
        auto* clip = bar->gameObject()->AddComponent<ClipRegion>();
        // At the bar's left end, so it stays on the bar or its dark groove however short the bar is.
        engine::SpriteFont* text = Text(cam, "BarText", {kBarX + 3 + dx, y, 0}, kBarTextSize, kBarText, Pivot::Left, kHudDepth + 3);
        if (health) {
            (left ? hud.leftHealthyBar : hud.rightHealthyBar) = bar;
            (left ? hud.leftHealthyBarBG : hud.rightHealthyBarBG) = groove;
            (left ? hud.leftHealtyClipping : hud.rightHealtyClipping) = clip;
            (left ? hud.leftHealthy : hud.rightHealthy) = text;
        } else {
            (left ? hud.leftManaBar : hud.rightManaBar) = bar;
            (left ? hud.leftManaBarBG : hud.rightManaBarBG) = groove;
            (left ? hud.leftManaClipping : hud.rightManaClipping) = clip;
            (left ? hud.leftMana : hud.rightMana) = text;
        }
    }
}

void BuildDisplay(WarSceneController& war, GameObject* cam) {
    GameObject* hudObject = Obj("Display", cam, {});
    Picture(hudObject, "Band", {0, kHudY, 0}, "Battle/HudBack", 640, 120, Pivot::Center, kHudDepth);
    auto* hud = hudObject->AddComponent<WSInfoPanel>();
    BuildSide(*hud, cam, true);
    BuildSide(*hud, cam, false);
    Picture(cam, "TimerSeal", {0, -146, 0}, "Battle/TimerBack", 56, 40, Pivot::Center, kHudDepth + 1);
    hud->timeLeftF = Text(cam, "Timer", {0, -146, 0}, 22, kTimerText, Pivot::Center, kHudDepth + 2);
    war.infoPanel = hud;

    GameObject* map = Obj(WarSceneController::kMap, cam, {0, -190, 0});
    Picture(map, "Ground", {}, "Battle/MiniMap", 113, 28, Pivot::Center, kHudDepth + 1);
    Picture(map, "Frame", {}, "Battle/MiniMapFrame", 121, 36, Pivot::Center, kHudDepth + 2);
    auto* frame = map->AddComponent<WSMapFrame>();
    frame->frame = Picture(map, "View", {}, "Battle/MiniMapView", 31, 19, Pivot::Center, kHudDepth + 5)->gameObject();

    // The speed-up button: its caption is the button's label, the tablet sits under it.
    GameObject* speed = Obj("SpeedUp", cam, {8, -226, 0});
    auto* speedUp = speed->AddComponent<WSSpeedUpController>();
    speedUp->picture = Picture(speed, "Tablet", {-8, 0, 0}, WSSpeedUpController::kNormalPicture, 76, 24, Pivot::Center, kHudDepth + 1);
    engine::SpriteFont* caption = speed->AddComponent<engine::SpriteFont>();
    caption->text = ZhongWen::Instance().speedUp;
    caption->characterSize = 14;
    caption->depth = kHudDepth + 2;
    speed->AddComponent<Button>();
}

void BuildBubble(WarSceneController& war, GameObject* cam) {
    GameObject* bubble = Obj("Bubble", cam, kBubblePlace);
    bubble->SetActive(false);
    // The picture is the bubble's own sprite, so the bubble can turn its tail to its speaker.
    engine::Sprite* picture = bubble->AddComponent<engine::Sprite>();
    picture->SetSprite("Battle/Bubble");
    if (picture->width == 0) picture->width = 300, picture->height = 96;
    picture->depth = kBubbleDepth;
    Text(bubble, WSDialogue::kFontChild, {0, 10, 0}, 18, kBubbleInk, Pivot::Center, kBubbleDepth + 1);
    war.dialog = bubble->AddComponent<WSDialogue>();
}

void BuildMenu(WarSceneController& war, GameObject* cam) {
    GameObject* menu = Obj("CommandsMenu", cam, kMenuPlace);
    menu->SetActive(false);   // opened by the battle; its parts wake then
    Picture(menu, "Panel", {}, kMenuPanel, kMenuPanelWidth, kMenuPanelHeight, Pivot::Center, kMenuDepth);
    auto* slide = menu->AddComponent<MenuDisplayAnim>();
    slide->autoPlay = false;
    auto* commands = menu->AddComponent<BattleCommand>();
    commands->warCtrl = &war;
    commands->menuAnim = slide;
    commands->tabletLook = kTabletLook;
    const float top = kOrderSpacing * (BattleCommand::kOrders - 1) / 2;
    for (int i = 0; i < BattleCommand::kOrders; ++i) {
        GameObject* o = Obj("Order" + std::to_string(i), menu, {0, top - kOrderSpacing * float(i), 0});
        Picture(o, BattleCommand::kTabletChild, {}, std::string(kTabletLook) + "/Normal", kTabletWidth, kTabletHeight, Pivot::Center,
                kMenuDepth + 1);
        engine::SpriteFont* label = o->AddComponent<engine::SpriteFont>();
        label->text = BattleCaptions::orders[i];
        label->characterSize = kTextSize;
        label->depth = kMenuDepth + 2;
        commands->commands.emplace_back(o->AddComponent<Button>());
    }
    war.commandsMenu = menu;
    tactics::BuildTacticPanels(war, cam, commands);
}

void BuildWarScene() {
    // The battle's controller early, so that its camera glide comes first in each frame and the
    // display follows the camera in the same frame.
    engine::Camera* ui = MakeCamera(kInterface, kInterfaceLayer, 2, false);
    ui->gameObject()->tag = "MainCamera";
    GameObject* cam = ui->gameObject();
    GameObject* controller = GameObject::Create("GameController");
    controller->tag = WarSceneController::kTag;
    auto* war = controller->AddComponent<WarSceneController>();
    war->interfaceCam = cam;
    BuildScenery(*war);
    BuildField(*war);
    BuildDisplay(*war, cam);
    BuildBubble(*war, cam);
    BuildMenu(*war, cam);
}

}  // namespace

GameObject* MakeFigure(const std::string& path, const std::string& firstClip, bool red) {
    GameObject* o = GameObject::Create(Leaf(path));
    engine::Sprite* s = o->AddComponent<engine::Sprite>();
    s->SetSprite(path);
    s->flipX = red;   // drawn facing right: the flip cancels the Left army's mirror
    auto* anim = o->AddComponent<engine::SpriteAnimation>();
    anim->clipSet = path;
    anim->Play(firstClip);
    return o;
}

void RegisterFigureTemplate(const std::string& path, const std::string& firstClip, bool red) {
    engine::Templates::Register(path, [path, firstClip, red] { return MakeFigure(path, firstClip, red); });
}

void RegisterWarScene() {
    RegisterTemplates();
    tactics::RegisterTactics();
    soliders::RegisterTemplates();
    engine::Scenes::Register(kScene, kSceneBuildIndex, BuildWarScene);
}

}  // namespace warscene
