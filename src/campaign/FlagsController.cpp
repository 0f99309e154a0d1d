// FlagsController.cpp: the city flags: banners by owner, picks by ray, pause with the map.
#include "campaign/FlagsController.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/World.h"
#include "state/CampaignMap.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/WidgetInput.h"

// One step of depth for every 4 units of y: 0 gives -200, 400 gives -300, -10 gives -197. Floor
// keeps the bands equal below zero, where truncation would make one double band around it. Results
// stay above kMapDepth only for y under 3200.
int FlagsController::DepthAt(float y) { return -200 - int(std::floor(y / 4)); }

// Matches by name, not by the king's index, so the order of kings does not matter: a name first
// found at entry 4 gives 5.
int FlagsController::GetFlagNumber(int kingIdx) {
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string name = zw.GetKingName(kingIdx);
    for (size_t i = 0; i < zw.kingNames.size(); ++i)
        if (zw.kingNames[i] == name) return int(i) + 1;
    return -1;
}

// A non-null result also proves that the index is in range and the flag reference is live. SetFlag
// and the pause and resume loops rely on this when they use flags[] unchecked.
engine::Sprite* FlagsController::Picture(int cityIdx) const {
    if (cityIdx < 0 || cityIdx >= int(flags.size())) return nullptr;
    const engine::SpriteAnimation* flag = flags[size_t(cityIdx)].Get();
    return flag ? flag->gameObject()->GetComponent<engine::Sprite>() : nullptr;
}

void FlagsController::Start() {
    const ZhongWen& zw = ZhongWen::Instance();
    // Counts cities, not flags: a scene with fewer flags is allowed, and both SetFlag and the size
    // check below cope with the gap.
    for (int c = 0; c < Informations::cityNum; ++c) {
        SetFlag(c);
        const engine::SpriteAnimation* flag = c < int(flags.size()) ? flags[size_t(c)].Get() : nullptr;
        if (!flag) continue;
        engine::GameObject* o = flag->gameObject();
        const engine::Vec3 at = o->Position();
        // Height 0 gives -0.5, 400 gives 0 and 800 gives 0.5.
        o->localPosition.z = (at.y - 400) / 800;   // lower flags in front
        if (engine::Sprite* picture = Picture(c)) picture->depth = DepthAt(at.y);
        engine::GameObject* label = engine::Templates::Instantiate(cityLabelPrefab, at, o);
        if (!label) continue;
        // Under the city's mark, clear of the banner, which stands above or beside it.
        const CampaignMap& map = CampaignMap::Instance();
        // Without map data the label hangs from the flag's own position.
        const engine::Vec3 city = map.IsEmpty() ? at : map.GetCityPos(c);
        // Local to the flag, hence the subtraction: a flag at (100, 200) with its city at (90,
        // 180) puts the label at (-10, -37).
        label->localPosition = {city.x - at.x + kLabelOffset.x, city.y - at.y + kLabelOffset.y, kLabelOffset.z};
        for (auto* text : label->GetComponentsInChildren<engine::SpriteFont>(true)) {
            text->SetText(zw.GetCityName(c));
            // Added rather than assigned, so the texts of a template keep their order among
            // themselves. It reads the label's final height and so must follow the placement
            // above.
            text->depth += DepthAt(label->Position().y);
        }
    }
}

void FlagsController::SetFlag(int cityIdx) {
    const CityInfo* city = Informations::Instance().GetCityInfo(cityIdx);
    engine::Sprite* picture = Picture(cityIdx);
    if (!city || !picture) return;
    if (city->king == -1) {
        picture->visible = false;
        return;
    }
    const int n = GetFlagNumber(city->king);
    if (n < 0) return;
    // Each city from its own frame, so the banners do not wave in step.
    flags[size_t(cityIdx)]->Play(kClipPrefix + std::to_string(n), cityIdx % 4);
    // Needed for a city that had no owner before, whose picture was hidden.
    picture->visible = true;
}

// Goes by the collider and ignores visibility. Where flags overlap, the lower city index wins, not
// the one drawn in front.
int FlagsController::GetTouchCityIdx() const {
    for (int c = 0; c < int(flags.size()); ++c) {
        const engine::SpriteAnimation* flag = flags[size_t(c)].Get();
        if (!flag) continue;
        const auto* collider = flag->gameObject()->GetComponent<engine::BoxCollider>();
        if (collider && collider->IsActiveAndEnabled() && widget::PointerRayHits(collider)) return c;
    }
    return -1;
}

void FlagsController::SetFlagsAnimPause() {
    for (int c = 0; c < int(flags.size()); ++c)
        if (const engine::Sprite* picture = Picture(c); picture && picture->visible) flags[size_t(c)]->Pause();
}

// Uses the same visibility test as the pause. A flag hidden in between is skipped, and SetFlag
// starts a clip when it next shows a banner.
void FlagsController::SetFlagsAnimResume() {
    for (int c = 0; c < int(flags.size()); ++c)
        if (const engine::Sprite* picture = Picture(c); picture && picture->visible) flags[size_t(c)]->Resume();
}
