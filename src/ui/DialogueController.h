#pragma once
// DialogueController.h: the speech box: slides in with the speaker's portrait, types its text,
// shows the rest at a tap, and slides out when its caller says so. Callers poll IsShowingText.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/GeneralsHeadSelect.h"
#include "ui/MenuDisplayAnim.h"

class DialogueController : public engine::Component {
public:
    // The box's steps.
    static constexpr int kSlidingIn = 0;
    static constexpr int kTyping = 1;
    static constexpr int kTextShown = 2;
    static constexpr int kSlidingOut = 3;
    static constexpr int kFinished = -1;
    static constexpr int kTextJustSet = 1000;

    static constexpr float kInsetWait = 0.2f;    // game seconds before typing after a slide in
    static constexpr float kCharSeconds = 0.05f; // game seconds per character
    static constexpr const char* kFontChild = "Font";

    engine::Ref<GeneralsHeadSelect> headSelct;   // the speaker's portrait
    engine::Ref<engine::SpriteFont> font;        // the text; child "Font" when unset
    engine::Ref<MenuDisplayAnim> menuAnim;       // the box's slide; its own when unset
    int state = kSlidingIn;
    std::string text;
    int textIdx = 0;                             // next character to type (code points)
    bool isShowingText = false;
    float timeTick = 0;

    void SetDialogue(int gHeadIndex, const std::string& t, int animType);
    void SetText(const std::string& t);
    void SetHeadIndex(int idx);
    void SetDialogueInset(int type);
    void SetDialogueOut(int type);
    bool IsShowingText() const { return isShowingText; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnTypingMode();
    void FindFont();
    void FindMenuAnim();
    void ShowWholeText();
    void SetLabel(const std::string& s);

    std::vector<std::string> chars;              // `text` split into code points
    std::string typed;                           // what the label shows while typing
};
