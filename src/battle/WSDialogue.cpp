// WSDialogue.cpp: the bubble's typing.
#include "battle/WSDialogue.h"

#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace {
constexpr char32_t kSpace = U' ';

// The text broken into lines of at most `ems` em, for the bubble's body.
std::string Wrap(const std::string& s, float ems) {
    std::string out, line;
    for (char32_t c : engine::utf8::Decode(s)) {
        const std::string ch = engine::utf8::Encode(c);
        if (!line.empty() && engine::utf8::WidthInEms(line + ch) > ems) {
            out += line + "\n";
            line.clear();
        }
        line += ch;
    }
    return out + line;
}
}  // namespace

engine::SpriteFont* WSDialogue::Font() {
    if (!font)
        if (engine::GameObject* child = gameObject()->FindChild(kFontChild)) font = child->GetComponent<engine::SpriteFont>();
    return font.Get();
}

void WSDialogue::SetDialogue(const std::string& t, WarSceneController::WhichSide side) {
    engine::GameObject* o = gameObject();
    o->SetActive(true);
    isShowingText = true;
    text = t;
    chars = engine::utf8::Decode(t);
    textIdx = 0;
    typed.clear();
    timeTick = engine::Time::RealTime();
    if (auto* f = Font()) f->SetText("");
    const bool left = side == WarSceneController::WhichSide::Left;
    o->localPosition.x = left ? offset : -offset;
    // The tail points down to the speaker: lower left over a Left one, lower right over a Right one.
    if (auto* s = o->GetComponent<engine::Sprite>()) s->flipX = !left;
}

std::string WSDialogue::Shown() const { return typed; }

bool WSDialogue::RestIsBlank() const {
    for (size_t i = size_t(textIdx); i < chars.size(); ++i)
        if (chars[i] != kSpace) return false;
    return true;
}

void WSDialogue::Update() {
    if (!isShowingText) return;
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::Input::ResetInputAxes();
        isShowingText = false;
        typed.clear();
        for (char32_t c : chars)
            if (c != kSpace) typed += engine::utf8::Encode(c);
        if (auto* f = Font()) f->SetText(Wrap(typed, lineEms));
        return;
    }
    const double now = engine::Time::RealTime();
    if (now - timeTick < kCharSeconds) return;
    timeTick = now;
    while (size_t(textIdx) < chars.size() && chars[size_t(textIdx)] == kSpace) ++textIdx;
    if (size_t(textIdx) < chars.size()) typed += engine::utf8::Encode(chars[size_t(textIdx++)]);
    if (auto* f = Font()) f->SetText(Wrap(typed, lineEms));
    if (RestIsBlank()) isShowingText = false;   // a text ending in spaces stops at its last other character
}
