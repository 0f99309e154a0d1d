// DialogueController.cpp: typing runs on game time, one character at most a frame; plain spaces are skipped.
#include "ui/DialogueController.h"

#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace {

// Runs the speech box as a set of steps that Update advances once a frame. SetText stores and
// splits the text, and the slide functions start the box's animation. IsShowingText turns true in
// SetText and false when the last character is typed or a tap shows the rest. Sliding out begins
// only through SetDialogueOut and ends in kFinished.
constexpr const char* kSpace = " ";

// Splits by code point, not byte, so that a multi-byte character is typed whole; textIdx counts
// these entries.
std::vector<std::string> SplitChars(const std::string& s) {
    std::vector<std::string> out;
    for (char32_t cp : engine::utf8::Decode(s)) out.push_back(engine::utf8::Encode(cp));
    return out;
}

}  // namespace

void DialogueController::FindFont() {
    if (font) return;
    if (engine::GameObject* child = gameObject()->FindChild(kFontChild))
        font = child->GetComponent<engine::SpriteFont>();
}

void DialogueController::FindMenuAnim() {
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
}

void DialogueController::OnEnable() {
    FindMenuAnim();
    FindFont();
}

void DialogueController::SetLabel(const std::string& s) {
    if (engine::SpriteFont* f = font.Get()) f->SetText(s);
}

void DialogueController::SetDialogue(int gHeadIndex, const std::string& t, int animType) {
    gameObject()->SetActive(true);
    SetHeadIndex(gHeadIndex);
    SetText(t);
    // Must come after SetText, which leaves kTextJustSet: that state would start the typing
    // without the wait for the slide.
    SetDialogueInset(animType);
}

void DialogueController::SetText(const std::string& t) {
    FindFont();
    textIdx = 0;
    timeTick = 0;
    isShowingText = true;
    state = kTextJustSet;
    typed.clear();
    SetLabel("");
    text = t;
    chars = SplitChars(t);
    // The tap that led to this text must not skip it.
    engine::Input::ResetInputAxes();
}

void DialogueController::SetHeadIndex(int idx) {
    if (GeneralsHeadSelect* head = headSelct.Get()) head->SetGeneralHead(idx);
}

void DialogueController::SetDialogueInset(int type) {
    state = kSlidingIn;
    timeTick = 0;
    FindMenuAnim();
    if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(type);
}

void DialogueController::SetDialogueOut(int type) {
    state = kSlidingOut;
    FindMenuAnim();
    if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(type);
}

void DialogueController::Update() {
    switch (state) {
        case kSlidingIn:
            timeTick += engine::Time::DeltaTime();
            if (timeTick >= kInsetWait) {
                timeTick = 0;
                textIdx = 0;
                state = kTyping;
            }
            break;
        case kTyping: OnTypingMode(); break;
        case kSlidingOut: {
            const MenuDisplayAnim* anim = menuAnim.Get();
            // Without an animation there is nothing to wait for, so the box counts as finished at
            // once.
            if (!anim || !anim->IsPlaying()) state = kFinished;
            break;
        }
        case kTextJustSet: state = kTyping; break;
        default: break;   // text shown, finished: nothing to do
    }
}

// Built from chars without the spaces, so a tap ends with the same label as typing to the end.
void DialogueController::ShowWholeText() {
    std::string whole;
    for (const std::string& c : chars)
        if (c != kSpace) whole += c;
    typed = whole;
    SetLabel(whole);
}

void DialogueController::OnTypingMode() {
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::Input::ResetInputAxes();
        state = kTextShown;
        isShowingText = false;
        ShowWholeText();
        return;
    }
    // With frames of 0.03 s the count reaches 0.03, then 0.06, and a character appears every
    // second frame.
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kCharSeconds) return;
    timeTick = 0;   // the surplus is dropped, not carried over
    const int length = int(chars.size());
    // Never past the end: a text that ends in spaces, or an empty one, just finishes.
    while (textIdx < length && chars[size_t(textIdx)] == kSpace) ++textIdx;
    if (textIdx < length) {
        typed += chars[size_t(textIdx)];
        SetLabel(typed);
        ++textIdx;
    }
    // Tested after the typing step, so the last character ends the text in its own frame. If
    // spaces follow it, the end comes one character interval later.
    if (textIdx >= length) {
        state = kTextShown;
        isShowingText = false;
    }
}
