#pragma once
// VictoryDialogController.h: the victory line, typed one character each half second of game
// time on the camera; a press once it is whole leads to the victory scene.
#include <string>

#include "engine/Sprites.h"

class VictoryDialogController : public engine::Component {
public:
    static constexpr float kCharSeconds = 0.5f;   // a character once this much has passed
    static constexpr const char* kVictoryScene = "GameVictory";

    engine::Ref<engine::SpriteFont> showText;
    int state = 0;                                // 0 typing, 1 complete, 2 leaving
    std::string text;                             // "于西元190年，<king>统一了全中国。"
    int index = 0;                                // characters shown (code points)
    float timeTick = 0;                           // game seconds since the last character

    static std::string VictoryText();             // for the player's king and the year

protected:
    void Start() override;
    void Update() override;
};
