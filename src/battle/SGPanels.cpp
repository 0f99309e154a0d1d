// SGPanels.cpp: the duel selection's display pieces.
#include "battle/SGPanels.h"

#include <string>

#include "engine/World.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/ZhongWen.h"

namespace {

// A label that is not set is skipped, so a piece may be built with only some of its labels.
void SetText(const SGLabel& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

}  // namespace

void TopBarInfo::SetInformation(int kingIdx, int gNum, int sNum) {
    const ZhongWen& zw = ZhongWen::Instance();
    // Decided before any name is fetched, so an index at or past kingNum does not reach
    // GetKingName.
    const bool bandits = kingIdx >= Informations::Instance().kingNum;
    SetText(armyName, (bandits ? zw.daozei : zw.GetKingName(kingIdx)) + zw.jun);
    SetText(generalsNum, std::to_string(gNum));
    SetText(solidersNum, std::to_string(sNum));
}

void SGSelectGeneralInfo::SetGeneralInformation(int gIdx, int defense, int pos) {
    if (GeneralsHeadSelect* head = headSelect.Get()) head->SetGeneralHead(gIdx);
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(gIdx);
    const ZhongWen& zw = ZhongWen::Instance();
    // No general (a side without one): every line empty rather than a stranger's values.
    SetText(generalName, g ? zw.GetGeneralName(gIdx) : "");
    SetText(level, g ? std::to_string(g->level) : "");
    SetText(strength, g ? std::to_string(g->strength) : "");
    SetText(intellect, g ? std::to_string(g->intellect) : "");
    // The defense belongs to the city, not to the general's record, so the caller passes it in.
    // SGRules leaves it 0 for an army.
    SetText(cityDefense, g ? std::to_string(defense) : "");
    SetText(terrain, g ? "0" : "");
    SetText(formation, g ? zw.GetFormationName(g->formationCur) : "");
    SetText(position, !g ? "" : pos != 0 ? zw.qianlie : zw.houlie);
}

void SGGeneralItem::SetGeneral(int gIdx, bool isFail) {
    if (GeneralsHeadSelect* h = head.Get()) {
        h->SetGeneralHead(gIdx);
        if (engine::GameObject* picture = h->go.Get()) {
            picture->localScale = {1, 1, 1};   // the widget's own scale fits it to the row
            // This call only dims; it does not bring the colours back when isFail is false.
            if (isFail)
                for (engine::Sprite* s : picture->GetComponentsInChildren<engine::Sprite>(true)) s->color = kBeatenTint;
        }
    }
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(gIdx);
    SetText(generalName, g ? ZhongWen::Instance().GetGeneralName(gIdx) : "");
    SetText(health, g ? std::to_string(g->healthCur) : "");
    SetText(mana, g ? std::to_string(g->manaCur) : "");
    // Widened before the addition, so two large counts cannot overflow an int. 1200 soldiers and
    // 300 knights show as 1500.
    SetText(soldier, g ? std::to_string(static_cast<long long>(g->soldierCur) + g->knightCur) : "");

    engine::SpriteAnimation* icon = arms.Get();
    if (icon == nullptr) return;
    // The clip is started only once; later calls just change the frame. It has to come before the
    // FrameCount test below, which needs a clip to count.
    if (icon->CurrentClip().empty()) {
        icon->Play(kArmsClip);   // shown stopped: one frame per troop type
        icon->Stop();
    }
    // -1 stands for no record and fails the range test, so the sprite is hidden instead of keeping
    // an earlier frame.
    const int frame = g ? Misc::GetArmsIdx(g->armsCur) : -1;
    const bool shown = frame >= 0 && frame < icon->FrameCount();
    if (shown) icon->SetFrame(frame);
    if (auto* sprite = icon->gameObject()->GetComponent<engine::Sprite>()) sprite->visible = shown;
}

// Both pictures are built active, so one has to be hidden before the first swap.
void SGBlink::Start() { Show(); }

void SGBlink::Update() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kSwapSeconds) return;
    // The remainder is carried over, not dropped: two frames of 0.03 s make 0.06, which swaps once
    // and keeps 0.01. A long frame still swaps once, and the rest is worked off in the frames
    // after it.
    timeTick -= kSwapSeconds;
    idx = 1 - idx;
    Show();
}

void SGBlink::Show() {
    if (engine::GameObject* f = frame1.Get()) f->SetActive(idx == 0);
    if (engine::GameObject* f = frame2.Get()) f->SetActive(idx == 1);
}
