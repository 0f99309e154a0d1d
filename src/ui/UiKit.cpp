// UiKit.cpp: the standard look and layout of the kit's widgets.
#include "ui/UiKit.h"

#include "engine/Particles.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "state/CampaignMap.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/Button.h"
#include "ui/FadeOut.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/UiCaptions.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::SpriteFont;
using engine::Vec3;

namespace uikit {

namespace {

constexpr Color kInk{0.16f, 0.10f, 0.05f, 1};     // text on parchment
constexpr float kPortraitWidth = 96, kPortraitHeight = 120;
constexpr float kItemSize = 64;

GameObject* Make(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = pos;
    return o;
}

// SetSprite comes first because explicit sizes must override what it sets; a width or height of 0
// keeps the sprite's own.
engine::Sprite* AddSprite(GameObject* o, const std::string& name, int depth, float w = 0, float h = 0) {
    auto* s = o->AddComponent<engine::Sprite>();
    s->SetSprite(name);
    if (w > 0) s->width = w;
    if (h > 0) s->height = h;
    s->depth = depth;
    return s;
}

SpriteFont* AddText(GameObject* o, const std::string& text, float size, Pivot pivot, int depth, Color c = kInk) {
    auto* f = o->AddComponent<SpriteFont>();
    f->text = text;
    f->characterSize = size;
    f->pivot = pivot;
    f->depth = depth;
    f->SetColor(c);
    return f;
}

SpriteFont* Text(GameObject* parent, Vec3 pos, const std::string& text, float size, Pivot pivot, int depth,
                 const std::string& name = "Text") {
    return AddText(Make(name, parent, pos), text, size, pivot, depth);
}

MenuDisplayAnim* AddSlide(GameObject* o, float offset) {
    auto* anim = o->AddComponent<MenuDisplayAnim>();
    anim->autoPlay = false;   // the screens slide their panels in when they open them
    anim->offset = offset;
    return anim;
}

// The background takes kPanelDepth, so a panel's contents need at least kPanelDepth + 1. The
// returned object is also the one that slides, and its children move with it.
GameObject* Panel(GameObject* parent, const std::string& name, Vec3 pos, const std::string& sprite, float w, float h) {
    GameObject* o = Make(name, parent, pos);
    AddSprite(o, sprite, kPanelDepth, w, h);
    AddSlide(o, 300);
    return o;
}

// Frame and head are siblings at one position. The frame measures 108 x 132 around a 96 x 120
// picture and draws one depth lower, so the portrait takes up both depth and depth + 1.
GeneralsHeadSelect* Portrait(GameObject* parent, Vec3 pos, int depth) {
    GameObject* frame = Make("Frame", parent, pos);
    AddSprite(frame, kPortraitFrameSprite, depth, kPortraitWidth + 12, kPortraitHeight + 12);
    auto* head = Make("Head", parent, pos)->AddComponent<GeneralsHeadSelect>();
    head->depth = depth + 1;
    return head;
}

// Two emitters under one root, so the effect can be handled as a whole. Rate times lifetime gives
// the number of particles alive at once: about 40 x 0.4 = 16 for the fire and 12 x 0.8 = 9.6 for
// the smoke.
GameObject* Sparks() {
    GameObject* root = GameObject::Create("Sparks");
    auto* fire = GameObject::Create("Fire", root)->AddComponent<engine::ParticleSystem>();
    fire->spriteName = kSparkSprite;
    fire->emissionRate = 40;
    fire->lifetime = 0.4f;
    fire->startSpeed = 60;
    fire->startSize = 10;
    fire->endSize = 2;
    fire->startColor = {1, 0.75f, 0.25f, 1};
    fire->endColor = {1, 0.2f, 0, 0};
    // Above panels and dialogue but below the curtain, which has to cover the sparks too; the
    // smoke sits one lower, behind the fire.
    fire->depth = kCurtainDepth - 1;
    fire->seed = 7;
    auto* smoke = GameObject::Create("Smoke", root)->AddComponent<engine::ParticleSystem>();
    smoke->spriteName = kSmokeSprite;
    smoke->emissionRate = 12;
    smoke->lifetime = 0.8f;
    smoke->startSpeed = 18;
    smoke->spread = 60;
    smoke->startSize = 12;
    smoke->endSize = 28;
    smoke->gravity = {0, 20, 0};
    smoke->startColor = {0.55f, 0.55f, 0.55f, 0.5f};
    smoke->endColor = {0.4f, 0.4f, 0.4f, 0};
    smoke->depth = kCurtainDepth - 2;
    smoke->seed = 11;
    return root;
}

GameObject* PictureTemplate(const std::string& path, float w, float h) {
    // "Head/Head001" gives the name "Head001". Without a slash rfind returns npos, and npos + 1
    // wraps to 0, so the whole path is used.
    GameObject* o = GameObject::Create(path.substr(path.rfind('/') + 1));
    AddSprite(o, path, 0, w, h);
    return o;
}

// One caption-and-value row: the caption at the left edge, the value at the right.
SpriteFont* Row(GameObject* panel, GameObject* captions, float halfWidth, float y, const char* caption, float size,
                int depth) {
    // Captions hang under an object of their own, apart from the values. Callers place that object
    // at the panel's origin, so both texts share coordinates: with halfWidth 72 the caption starts
    // at -72 and the value ends at 72.
    Text(captions, {-halfWidth, y}, caption, size, Pivot::Left, depth, "Caption");
    return Text(panel, {halfWidth, y}, "", size, Pivot::Right, depth, "Value");
}

}  // namespace

// Registers factories rather than objects. Each picture's sprite path doubles as its template
// name. The lambdas copy the path because they can run after the loop's string is gone.
void RegisterTemplates() {
    for (int i = 0; i < Informations::generalNum; ++i) {
        const std::string path = GeneralsHeadSelect::HeadPath(i);
        engine::Templates::Register(path, [path] { return PictureTemplate(path, kPortraitWidth, kPortraitHeight); });
    }
    for (const std::string& path : EquipmentSelect::DefaultPrefabs())
        engine::Templates::Register(path, [path] { return PictureTemplate(path, kItemSize, kItemSize); });
    engine::Templates::Register(kClickTrackTemplate, Sparks);
}

GameObject* MakeFadeCurtain(GameObject* camera) {
    // The root carries the tag and FadeOut, while the picture is a child. Under a camera the root
    // stands one unit along z; without one it stays at the origin.
    GameObject* root = Make(FadeOut::kTag, camera, camera ? Vec3{0, 0, 1} : Vec3{});
    root->tag = FadeOut::kTag;
    // Starts fully transparent, so a new curtain hides nothing until its colour is changed.
    GameObject* curtain = Make("Curtain", root, {});
    // Far larger than any screen, so wide screens and a panned camera stay covered.
    AddSprite(curtain, kCurtainSprite, kCurtainDepth, 4000, 4000)->color = Color::Clear();
    root->AddComponent<FadeOut>();
    return root;
}

ClickTrackController* MakeClickTrail() {
    auto* trail = GameObject::Create(ClickTrackController::kObjectName)->AddComponent<ClickTrackController>();
    // A template name, not an object: RegisterTemplates ties it to Sparks, so that must have run
    // before the trail asks for it.
    trail->pariticlePrefab = kClickTrackTemplate;
    return trail;
}

BackController* MakeBackButton(GameObject* parent, Vec3 pos) {
    GameObject* o = Make("BackButton", parent, pos);
    // The caption draws at 210 and its plate at 209, both above the dialogue box, whose parts end
    // at 202.
    AddText(o, UiCaptions::fanhui, 22, Pivot::Center, kDialogueDepth + 10, Color::White());
    AddSprite(Make("Plate", o, {}), kBackButtonSprite, kDialogueDepth + 9);
    o->AddComponent<Button>();
    return o->AddComponent<BackController>();
}

DialogueController* MakeDialogueBox(GameObject* parent, Vec3 pos, float offset) {
    GameObject* box = Make("Dialogue", parent, pos);
    AddSprite(box, kDialogueSprite, kDialogueDepth);
    AddSlide(box, offset);
    auto* dialog = box->AddComponent<DialogueController>();
    // In a box 600 wide the frame reaches from -286 to -178 and the text starts at -166, leaving
    // 12 units between. Head and text share depth 202, which works because they stand side by
    // side.
    dialog->headSelct = Portrait(box, {-232, 0}, kDialogueDepth + 1);
    dialog->font = Text(box, {-166, 52}, "", 20, Pivot::TopLeft, kDialogueDepth + 2, DialogueController::kFontChild);
    box->SetActive(false);   // hidden until the first SetDialogue
    return dialog;
}

void GeneralTabs::SetGeneral(int idx) const {
    // A tab whose object is gone is skipped, and the others are still filled.
    if (GIInformation* t = information.Get()) t->SetGeneral(idx);
    if (GIFormation* t = formation.Get()) t->SetGeneral(idx);
    if (GIArms* t = arms.Get()) t->SetGeneral(idx);
    if (GIMagic* t = magic.Get()) t->SetGeneral(idx);
    if (GIEquipment* t = equipment.Get()) t->SetGeneral(idx);
}

// The five centred panels fit into 600 x 360 units about the root. Information spans x -300 to
// -140 at full height; Formation, Magic and Equipment share y -30 to 180 from x -140 to 300, and
// Arms lies beneath those three, y -180 to -30. Moving or resizing one means adjusting its
// neighbours. Value texts start empty and wait for GeneralTabs::SetGeneral.
GeneralTabs MakeGeneralTabs(GameObject* parent, Vec3 pos) {
    const ZhongWen& zw = ZhongWen::Instance();
    GameObject* root = Make("GeneralTabs", parent, pos);
    const int d = kPanelDepth + 1;
    GeneralTabs tabs;

    // Main tab: portrait, name, then ten rows of caption and value.
    GameObject* infoPanel = Panel(root, "Information", {-220, 0}, std::string(kTabSprite) + "/Information", 160, 360);
    auto* info = infoPanel->AddComponent<GIInformation>();
    info->headSelect = Portrait(infoPanel, {0, 110}, d);
    info->generalName = Text(infoPanel, {0, 32}, "", 18, Pivot::Center, d, "Name");
    GameObject* captions = Make("Captions", infoPanel, {});
    // Pairs each controller field with its caption; the order here is the order on screen.
    const struct { engine::Ref<SpriteFont>* field; const std::string caption; } rows[] = {
        {&info->kingName, UiCaptions::junzhu}, {&info->job, UiCaptions::guanzhi}, {&info->level, zw.dengji},
        {&info->force, zw.wuli},               {&info->intellect, zw.zhili},   {&info->health, zw.tili},
        {&info->mana, zw.jili},                {&info->soldier, UiCaptions::bingli},
        {&info->experience, UiCaptions::jingyan}, {&info->equipment, UiCaptions::daoju},
    };
    // Rows 18 apart put the tenth at 14 - 9 x 18 = -148, while the panel's lower edge is at -180.
    float y = 14;   // the last row clears the frame's corner
    for (const auto& row : rows) {
        *row.field = Row(infoPanel, captions, 72, y, row.caption.c_str(), 15, d);
        y -= 18;
    }
    tabs.information = info;

    // Formations: seven rows, the marker moving up and down at their left.
    GameObject* formationPanel = Panel(root, "Formation", {-67, 75}, std::string(kTabSprite) + "/Formation", 146, 210);
    auto* formation = formationPanel->AddComponent<GIFormation>();
    Text(formationPanel, {0, 86}, UiCaptions::zhenxing, 18, Pivot::Center, d, "Title");
    // Row i shows the name for flag 1 << i, so row 3 stands for flag 8; the list must keep this
    // order for index and flag to agree. Heights run from 58 down to -62.
    for (int i = 0; i < Informations::formationNum; ++i)
        formation->formations.push_back(
            Text(formationPanel, {8, 58.0f - 20 * i}, zw.GetFormationName(1 << i), 16, Pivot::Center, d));
    // Starts level with row 0, left of the centred names.
    formation->token = Make("Token", formationPanel, {-56, 58});
    AddSprite(formation->token.Get(), kTokenSprite, d + 1);
    tabs.formation = formation;

    // Tactics: four names written top to bottom.
    GameObject* magicPanel = Panel(root, "Magic", {80, 75}, std::string(kTabSprite) + "/Magic", 146, 210);
    auto* magic = magicPanel->AddComponent<GIMagic>();
    Text(magicPanel, {0, 86}, UiCaptions::jineng, 18, Pivot::Center, d, "Title");
    // Columns stand at -48, -16, 16 and 48, evenly about the centre. The top pivot lets names of
    // different length hang from one line.
    for (int i = 0; i < 4; ++i)
        magic->magic.push_back(Text(magicPanel, {-48.0f + 32 * i, 64}, "", 18, Pivot::Top, d));
    tabs.magic = magic;

    // Item: the picture of the item held.
    GameObject* itemPanel = Panel(root, "Equipment", {227, 75}, std::string(kTabSprite) + "/Equipment", 146, 210);
    auto* equipment = itemPanel->AddComponent<GIEquipment>();
    Text(itemPanel, {0, 86}, UiCaptions::daoju, 18, Pivot::Center, d, "Title");
    auto* picture = Make("Picture", itemPanel, {0, -6})->AddComponent<EquipmentSelect>();
    // The same list RegisterTemplates walks, so each path here has a template once that has run.
    picture->equipmentPrefabs = EquipmentSelect::DefaultPrefabs();
    picture->depth = d;
    equipment->equipment = picture;
    tabs.equipment = equipment;

    // Troop types: eleven columns, the marker moving along beneath them.
    GameObject* armsPanel = Panel(root, "Arms", {80, -105}, std::string(kTabSprite) + "/Arms", 440, 150);
    auto* arms = armsPanel->AddComponent<GIArms>();
    Text(armsPanel, {-204, 0}, GIMagic::Vertical(UiCaptions::bingzhong), 16, Pivot::Center, d, "Title");
    // Column i shows flag 1 << i, as the formation rows do. Eleven columns 35 apart reach from
    // -170 to 180, inside the panel's half width of 220.
    for (int i = 0; i < Informations::armsNum; ++i)
        arms->arms.push_back(
            Text(armsPanel, {-170.0f + 35 * i, 58}, GIMagic::Vertical(zw.GetArmsName(1 << i)), 16, Pivot::Top, d));
    // Shares its x with column 0, so a change to the columns' start must be made here too.
    arms->token = Make("Token", armsPanel, {-170, -52});
    AddSprite(arms->token.Get(), kTokenSprite, d + 1);
    tabs.arms = arms;
    return tabs;
}

CityInfoController* MakeCityCard(GameObject* parent, Vec3 pos) {
    GameObject* card = Panel(parent, "CityCard", pos, kCityCardSprite, 200, 180);
    auto* ctrl = card->AddComponent<CityInfoController>();
    const int d = kPanelDepth + 1;
    const ZhongWen& zw = ZhongWen::Instance();
    GameObject* captions = Make("Label", card, {});
    // The controller gets the captions' common parent; the values are children of the card itself
    // and are not under it.
    ctrl->label = captions;
    ctrl->cityName = Text(card, {0, 64}, "", 20, Pivot::Center, d, "CityName");
    ctrl->generalNum = Row(card, captions, 84, 34, zw.wujiang.c_str(), 16, d);
    ctrl->reservist = Row(card, captions, 84, 10, UiCaptions::yubeibing, 16, d);
    ctrl->defense = Row(card, captions, 84, -14, UiCaptions::fangyu, 16, d);
    ctrl->population = Row(card, captions, 84, -38, UiCaptions::renkou, 16, d);
    ctrl->money = Row(card, captions, 84, -62, UiCaptions::jinqian, 16, d);
    return ctrl;
}

KingInfoController* MakeKingSummary(GameObject* parent, Vec3 pos) {
    GameObject* card = Panel(parent, "KingSummary", pos, kKingCardSprite, 200, 280);
    auto* ctrl = card->AddComponent<KingInfoController>();
    const int d = kPanelDepth + 1;
    const ZhongWen& zw = ZhongWen::Instance();
    ctrl->head = Portrait(card, {0, 75}, d);
    ctrl->kingName = Text(card, {0, 0}, "", 20, Pivot::Center, d, "KingName");
    GameObject* captions = Make("Captions", card, {});
    // Rows close enough that the last clears the frame's corner.
    ctrl->cityNum = Row(card, captions, 78, -24, zw.chengshu.c_str(), 16, d);
    ctrl->money = Row(card, captions, 78, -44, UiCaptions::jinqian, 16, d);
    ctrl->population = Row(card, captions, 78, -64, UiCaptions::renkou, 16, d);
    ctrl->generalNum = Row(card, captions, 78, -84, zw.wujiang.c_str(), 16, d);
    ctrl->soldierNum = Row(card, captions, 78, -104, UiCaptions::bingli, 16, d);
    return ctrl;
}

MapController* MakeMiniMap(GameObject* parent, Vec3 pos) {
    // The 1280 x 960 campaign map times 0.15 gives 192 x 144. The places below use the same
    // factor, so a city at x -560 stands at -84; picture and cities fit only while both share it.
    GameObject* map = Panel(parent, "MiniMap", pos, kMiniMapSprite, 1280 * kMiniMapScale, 960 * kMiniMapScale);
    const std::vector<Vec3> places = CampaignCityPlaces();
    for (int i = 0; i < Informations::cityNum; ++i) {
        GameObject* city = Make(MapController::ChildName(i), map, places[size_t(i)] * kMiniMapScale);
        AddSprite(city, kMiniMapCitySprite, kPanelDepth + 1)->color = MapController::kGray;
    }
    return map->AddComponent<MapController>();   // after its children, so it finds them at once
}

// Yields cityNum entries with or without a usable map, so callers may index the result by city.
std::vector<Vec3> CampaignCityPlaces() {
    // The map logs its own fault once; an empty one leaves the cities on a grid.
    const CampaignMap& map = CampaignMap::Instance();
    std::vector<Vec3> places;
    // The grid has eight columns, 160 units apart. City 13 falls in column 5, row 1: x = -560 +
    // 800 = 240 and y = 400 - 160 = 240.
    for (int i = 0; i < Informations::cityNum; ++i)
        places.push_back(map.IsEmpty() ? Vec3{-560.0f + 160 * (i % 8), 400.0f - 160 * (i / 8)} : map.GetCityPos(i));
    return places;
}

}  // namespace uikit
