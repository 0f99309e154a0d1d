#pragma once
// WSDialogue.h: the battlefield's speech bubble over a speaker: taunts, announcements and the
// winner's line, typed on real time so it keeps its pace at any game speed. A release while it
// types shows the whole text and is taken from the frame, so nothing behind it sees that release.
#include <string>
#include <vector>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"

class WSDialogue : public engine::Component {
public:
    static constexpr const char* kFontChild = "Font";
    static constexpr double kCharSeconds = 0.05;         // real time per character

    engine::Ref<engine::SpriteFont> font;                // the child "Font", found on first use
    std::string text;
    bool isShowingText = false;
    int textIdx = 0;                                     // next code point to type
    double timeTick = 0;                                 // real time of the last character
    float offset = 50;                                   // local x: +offset over a Left speaker, -offset over a Right one
    float lineEms = 14;                                  // the body's width in characters: longer texts break

    // Shows the bubble over `side`'s speaker and types t anew; spaces are never shown.
    void SetDialogue(const std::string& t, WarSceneController::WhichSide side);
    bool IsShowingText() const { return isShowingText; }
    std::string Shown() const;                           // what it has typed so far, without line breaks

protected:
    void Update() override;

private:
    engine::SpriteFont* Font();
    bool RestIsBlank() const;
    std::vector<char32_t> chars;                         // `text` as code points
    std::string typed;
};
