#pragma once
// UiKit.h: the kit's standard scene content: builders for the curtain, click trail, back button,
// dialogue box, general tabs, city card, mini-map and king summary, and the templates they use.
// Positions are local to `parent` (a root when null); a panel that must stay put on a panning
// camera is built under the main camera's object.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/BackController.h"
#include "ui/CityInfoController.h"
#include "ui/ClickTrackController.h"
#include "ui/DialogueController.h"
#include "ui/GeneralTabs.h"
#include "ui/KingInfoController.h"
#include "ui/MapController.h"

namespace uikit {

// Pictures (drawn in src/art; sizes in content/Catalogue.xml).
constexpr const char* kCurtainSprite = "UI/Curtain";
constexpr const char* kSparkSprite = "Effects/Spark";
constexpr const char* kSmokeSprite = "Effects/Smoke";
constexpr const char* kDialogueSprite = "UI/Dialogue";
constexpr const char* kPortraitFrameSprite = "UI/PortraitFrame";
constexpr const char* kTabSprite = "UI/Tab";
constexpr const char* kTokenSprite = "UI/Token";
constexpr const char* kCityCardSprite = "UI/CityCard";
constexpr const char* kKingCardSprite = "UI/KingCard";
constexpr const char* kMiniMapSprite = "UI/MiniMap";
constexpr const char* kMiniMapCitySprite = "UI/MiniMapCity";
constexpr const char* kBackButtonSprite = "UI/BackButton";
// Templates.
constexpr const char* kClickTrackTemplate = "UI/ClickTrack";

// Draw orders: panels above the scene, the dialogue above panels, the curtain above all.
constexpr int kPanelDepth = 100;
constexpr int kDialogueDepth = 200;
constexpr int kCurtainDepth = 10000;

constexpr float kMiniMapScale = 0.15f;   // mini-map units per campaign-map unit

// Portraits "Head/Head001".."Head/Head255", items "Item/Item01".."Item/Item31", the click trail's sparks.
void RegisterTemplates();

// The scene's curtain, tagged "FadeOut"; under `camera` when given, so it covers what it sees.
engine::GameObject* MakeFadeCurtain(engine::GameObject* camera = nullptr);
// The title scene's click trail, "MouseTrack", at the root.
ClickTrackController* MakeClickTrail();
// The scene's on-screen back button; active, so that it registers itself when it starts.
BackController* MakeBackButton(engine::GameObject* parent, engine::Vec3 pos);
// A hidden speech box 600 x 140 that slides `offset` units.
DialogueController* MakeDialogueBox(engine::GameObject* parent, engine::Vec3 pos, float offset = 300);

struct GeneralTabs {
    engine::Ref<GIInformation> information;
    engine::Ref<GIArms> arms;
    engine::Ref<GIFormation> formation;
    engine::Ref<GIMagic> magic;
    engine::Ref<GIEquipment> equipment;
    // Fills the five in the screens' order.
    void SetGeneral(int idx) const;
};
// The five tabs side by side, each 120 x 300 with its own slide (no automatic slide).
GeneralTabs MakeGeneralTabs(engine::GameObject* parent, engine::Vec3 pos);

CityInfoController* MakeCityCard(engine::GameObject* parent, engine::Vec3 pos);
KingInfoController* MakeKingSummary(engine::GameObject* parent, engine::Vec3 pos);
// The 48 city sprites stand at the cities' places on the campaign map, scaled by kMiniMapScale.
MapController* MakeMiniMap(engine::GameObject* parent, engine::Vec3 pos);

// The cities' places on the campaign map (CampaignMap: each city's road node), in map
// units. A missing or faulty map (logged by CampaignMap) gives every city on a plain grid instead.
std::vector<engine::Vec3> CampaignCityPlaces();

}  // namespace uikit
