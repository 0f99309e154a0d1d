// MenuDisplayAnim.cpp: the panel slide, on the real-time clock so game speed does not change it.
#include "ui/MenuDisplayAnim.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

using engine::Vec3;

namespace {

// Picks the axis that Update moves along. The return after the switch covers a value outside the
// enum, which counts as horizontal.
bool IsHorizontal(MenuDisplayAnim::AnimType t) {
    switch (t) {
        case MenuDisplayAnim::AnimType::InsertFromLeft:
        case MenuDisplayAnim::AnimType::InsertFromRight:
        case MenuDisplayAnim::AnimType::OutToLeft:
        case MenuDisplayAnim::AnimType::OutToRight: return true;
        case MenuDisplayAnim::AnimType::InsertFromTop:
        case MenuDisplayAnim::AnimType::InsertFromBottom:
        case MenuDisplayAnim::AnimType::OutToTop:
        case MenuDisplayAnim::AnimType::OutToBottom: return false;
    }
    return true;
}

}  // namespace

// Compares by squared distance, so a position within about 0.00001 units of (1, 1, 1) also counts
// as unset.
bool MenuDisplayAnim::OrgPosUnset() const {
    const Vec3 d = orgPos - Vec3{1, 1, 1};
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void MenuDisplayAnim::CaptureOrgPosIfUnset() {
    if (OrgPosUnset()) orgPos = gameObject()->localPosition;
}

Vec3 MenuDisplayAnim::GetOriginalPosition() {
    CaptureOrgPosIfUnset();
    return orgPos;
}

void MenuDisplayAnim::SetAnim(AnimType animType) {
    engine::GameObject* panel = gameObject();
    panel->SetActive(true);
    type = animType;
    isPlaying = true;
    timeTick = 0;
    realtime = engine::Time::RealTime();
    // Must come before the switch below: once an inward slide has shifted the panel, its position
    // is no longer the rest position.
    CaptureOrgPosIfUnset();

    Vec3& pos = panel->localPosition;
    switch (animType) {
        // Inward slides jump to the starting side first: with a rest x of 100 and an offset of
        // 300, the panel starts at -200 and ends at 100. Outward slides start from wherever the
        // panel is now.
        case AnimType::InsertFromLeft:   pos.x = orgPos.x - offset; destPos = orgPos; break;
        case AnimType::InsertFromRight:  pos.x = orgPos.x + offset; destPos = orgPos; break;
        case AnimType::InsertFromTop:    pos.y = orgPos.y + offset; destPos = orgPos; break;
        case AnimType::InsertFromBottom: pos.y = orgPos.y - offset; destPos = orgPos; break;
        case AnimType::OutToLeft:   destPos = {orgPos.x - offset, orgPos.y, orgPos.z}; break;
        case AnimType::OutToRight:  destPos = {orgPos.x + offset, orgPos.y, orgPos.z}; break;
        case AnimType::OutToTop:    destPos = {orgPos.x, orgPos.y + offset, orgPos.z}; break;
        case AnimType::OutToBottom: destPos = {orgPos.x, orgPos.y - offset, orgPos.z}; break;
    }
}

void MenuDisplayAnim::SetAnim(int animType) {
    if (animType < 0 || animType > 7) {
        engine::Log::Error("MenuDisplayAnim::SetAnim: no slide kind " + std::to_string(animType) +
                           "; pass a MenuDisplayAnim::AnimType (0 to 7)");
        return;
    }
    SetAnim(AnimType(animType));
}

void MenuDisplayAnim::Start() {
    timeTick = 0;
    CaptureOrgPosIfUnset();
    // If SetAnim ran before Start, `type` already holds that kind, so autoplay restarts the same
    // slide from its beginning.
    if (autoPlay) SetAnim(type);
}

void MenuDisplayAnim::Update() {
    if (!isPlaying) return;
    const double now = engine::Time::RealTime();
    timeTick += float(now - realtime);
    realtime = now;

    engine::GameObject* panel = gameObject();
    if (timeTick >= kSlideSeconds) {
        timeTick = 0;
        isPlaying = false;
        // Sets all three coordinates, while the easing steps below touch only the slide's axis.
        panel->localPosition = destPos;
        // An outward slide leaves the panel hidden at its far position; orgPos is kept, so a later
        // inward slide still finds its way back.
        if (!IsInward(type)) panel->SetActive(false);
        return;
    }
    // The factor is the whole time elapsed, not this frame's share: the panel eases in and
    // out, and the last step snaps it home.
    Vec3& pos = panel->localPosition;
    // Each step closes a share of the gap that is left: from 300 units, a step at 0.1 s leaves 270
    // and the next at 0.2 s leaves 216. The factor stays below 0.4 here, so the panel cannot
    // overshoot.
    if (IsHorizontal(type))
        pos.x += (destPos.x - pos.x) * timeTick;
    else
        pos.y += (destPos.y - pos.y) * timeTick;
}
