// WSInfoPanel.cpp: filling the display, its refresh each frame, the time limit and the gauges.
#include "battle/WSInfoPanel.h"

#include <algorithm>
#include <cstdio>

#include "battle/GeneralController.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using engine::Ref;
using engine::Sprite;
using engine::SpriteFont;
using BattleState = WarSceneController::State;

// The fill is a share of the sprite's own width, so the bar must have its width before this is
// called. A negative width counts as 0, one beyond the sprite fills it, and a sprite of width 0
// shows nothing instead of dividing by zero.
void ClipRegion::SetWidth(float w) {
    width = std::max(0.0f, w);
    if (!bar) bar = gameObject()->GetComponent<Sprite>();
    if (Sprite* s = bar.Get()) s->fillAmount = s->width > 0 ? std::clamp(width / s->width, 0.0f, 1.0f) : 0.0f;
}

namespace {
// An unset reference is passed over, so a display without some of its labels still works.
void SetText(const Ref<SpriteFont>& f, const std::string& text) {
    if (SpriteFont* font = f.Get()) font->SetText(text);
}

// A bar of `max` points: at most 150 wide, its groove 4 wider; returns units per point.
float SizeBar(const Ref<Sprite>& bar, const Ref<Sprite>& groove, int max) {
    // A maximum of 200 gives a bar 150 wide at 0.75 units per point; a maximum of 80 gives one 80
    // wide at 1. The caller must keep the scale, because RefreshSide multiplies the current points
    // by it.
    const bool wide = max >= WSInfoPanel::kBarMax;
    const float scale = wide ? WSInfoPanel::kBarMax / float(max) : 1.0f;
    const float width = wide ? WSInfoPanel::kBarMax : float(std::max(max, 0));
    if (Sprite* b = bar.Get()) b->width = width;
    if (Sprite* g = groove.Get()) g->width = width + 4;
    return scale;
}

void SetClip(const Ref<ClipRegion>& clip, float w) {
    if (ClipRegion* c = clip.Get()) c->SetWidth(w);
}

// The states in which the time limit and the gauges advance; the texts and bars refresh in the
// others too.
bool IsTicking() { return WarSceneController::state == BattleState::Running || WarSceneController::state == BattleState::Magic; }
}  // namespace

std::string WSInfoPanel::LevelText(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", level);
    return buf;
}

std::string WSInfoPanel::PairText(int cur, int max) { return std::to_string(cur) + "/" + std::to_string(max); }

GeneralInfo* WSInfoPanel::leftGInfo() const { return Informations::Instance().GetGeneralInfo(leftGeneralIdx); }
GeneralInfo* WSInfoPanel::rightGInfo() const { return Informations::Instance().GetGeneralInfo(rightGeneralIdx); }

// The generals' indices are copied from the controller's statics before FillSide, which looks up
// both records by them.
void WSInfoPanel::Start() {
    if (engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag))
        warCtrl = gc->GetComponent<WarSceneController>();
    leftGeneralIdx = WarSceneController::leftGeneralIdx;
    rightGeneralIdx = WarSceneController::rightGeneralIdx;
    FillSide(true);
    FillSide(false);
    timeLeft = kTimeLimit;
    SetText(timeLeftF, std::to_string(timeLeft));
    leftSwordValue = rightSwordValue = kSwordStart;
    SetClip(leftSwordClipping, kSwordStart);
    SetClip(rightSwordClipping, kSwordStart);
}

void WSInfoPanel::FillSide(bool left) {
    const int idx = left ? leftGeneralIdx : rightGeneralIdx;
    const GeneralInfo* g = left ? leftGInfo() : rightGInfo();
    if (GeneralsHeadSelect* head = (left ? leftHead : rightHead).Get()) head->SetGeneralHead(idx);
    SetText(left ? leftName : rightName, ZhongWen::Instance().GetGeneralName(idx));
    // The portrait and name need just the index; everything below needs the record.
    if (!g) return;
    SetText(left ? leftLevel : rightLevel, LevelText(g->level));
    SetText(left ? leftStrength : rightStrength, std::to_string(g->strength));
    (left ? leftHealtyScale : rightHealtyScale) =
        SizeBar(left ? leftHealthyBar : rightHealthyBar, left ? leftHealthyBarBG : rightHealthyBarBG, g->healthMax);
    (left ? leftManaScale : rightManaScale) =
        SizeBar(left ? leftManaBar : rightManaBar, left ? leftManaBarBG : rightManaBarBG, g->manaMax);
    // Comes last because the clips use the scales and bar widths set just above.
    RefreshSide(left);
}

// Reads the general's record afresh each frame, so a change in health, mana or troops shows
// without anyone telling the panel.
void WSInfoPanel::RefreshSide(bool left) {
    const GeneralInfo* g = left ? leftGInfo() : rightGInfo();
    if (!g) return;
    SetText(left ? leftSolider : rightSolider, std::to_string(g->soldierCur + g->knightCur));
    SetText(left ? leftHealthy : rightHealthy, PairText(g->healthCur, g->healthMax));
    SetText(left ? leftMana : rightMana, PairText(g->manaCur, g->manaMax));
    // With a maximum of 200 the scale is 0.75, so 100 points clip the 150-wide bar at 75, half of
    // it.
    SetClip(left ? leftHealtyClipping : rightHealtyClipping, (left ? leftHealtyScale : rightHealtyScale) * float(g->healthCur));
    SetClip(left ? leftManaClipping : rightManaClipping, (left ? leftManaScale : rightManaScale) * float(g->manaCur));
}

void WSInfoPanel::Update() {
    RefreshSide(true);
    RefreshSide(false);
    if (!IsTicking()) return;   // the opening, the menu, an announcement, a death, the result
    const float dt = engine::Time::DeltaTime();
    swordTimeTick += dt;
    // One pulse clock serves both gauges, so two full gauges blink in step.
    if (swordTimeTick >= 1) swordTimeTick = 0;
    SwordStep(true, dt);
    SwordStep(false, dt);
    TimeStep(dt);   // last: the limit may end the duel
}

// Adds up frame times and acts once a second has gathered; on the other frames it returns before
// touching the text.
void WSInfoPanel::TimeStep(float dt) {
    timeTick += dt;
    if (timeTick < 1) return;
    timeTick = 0;
    timeLeft -= 1;
    if (timeLeft <= 0) timeLeft = 0;
    SetText(timeLeftF, std::to_string(timeLeft));
    // The zero is already on display when the controller is told that time is up.
    if (timeLeft == 0)
        if (WarSceneController* w = warCtrl.Get()) w->OnTimeUp();
}

void WSInfoPanel::SwordStep(bool left, float dt) {
    using Side = WarSceneController::WhichSide;
    WarSceneController* w = warCtrl.Get();
    // The general may be missing; he then counts as not fleeing and his gauge goes on filling.
    const GeneralController* general = w ? w->GetGeneral(left ? Side::Left : Side::Right) : nullptr;
    const GeneralInfo* g = left ? leftGInfo() : rightGInfo();
    const float s = g ? float(g->strength) : 0;
    const bool fleeing = general && general->GetState() == GeneralController::State::Escape;
    // Strength 90 gives 90 / 30 + 3 = 6 units a second, so the gauge goes from its start of 60 to
    // 132 in 12 seconds. A fleeing general loses at the same rate.
    const float rate = dt * (s / 30 + 3) * (fleeing ? -1.0f : 1.0f);
    float& value = left ? leftSwordValue : rightSwordValue;
    if (value < kSwordMax) {
        // The lower bound is 1, so flight does not empty a gauge entirely, and one reset to 0
        // shows at least 1 on its next step.
        value = std::clamp(value + rate, 1.0f, kSwordMax);
        SetClip(left ? leftSwordClipping : rightSwordClipping, value);
        // The exact comparison holds because clamp returns kSwordMax itself once the sum reaches
        // it. The flag is set on the frame the gauge fills, since later frames skip this branch
        // while it stays full.
        if (value == kSwordMax && w) (left ? w->isLeftSwordFull : w->isRightSwordFull) = true;
        return;
    }
    if (fleeing) value += rate;   // drains from the next frame on; the flag stays
    // Alpha falls from 1 to 0.5 in the first half second and climbs back in the second: 0.75 at
    // 0.25 s, 0.5 at 0.5 s, 0.75 at 0.75 s.
    if (Sprite* sp = (left ? leftSwordSP : rightSwordSP).Get())
        sp->color.a = swordTimeTick < 0.5f ? 1 - swordTimeTick : swordTimeTick;
}

// The pulse may have left the gauge half transparent, and SwordStep does not touch the colour
// while the gauge fills, so it is restored here. The controller's full flag is not changed.
void WSInfoPanel::ResetSwordValue(WarSceneController::WhichSide side) {
    const bool left = side == WarSceneController::WhichSide::Left;
    (left ? leftSwordValue : rightSwordValue) = 0;
    SetClip(left ? leftSwordClipping : rightSwordClipping, 0);
    if (Sprite* sp = (left ? leftSwordSP : rightSwordSP).Get()) sp->color = engine::Color::White();
}
