#pragma once
// EndScenes.h: the scenes that end a game, "GameOver" and "GameVictory", and the help screen.
// Each goes back to the title after a while or on a click; times are game seconds.
#include "engine/GameObject.h"

class OverSceneController : public engine::Component {
public:
    static constexpr float kShowSeconds = 10;    // the title comes back by itself
    static constexpr float kDeafSeconds = 2;     // clicks before this do nothing
    float timeTick = 0;

protected:
    void Update() override;
};

// On the object that carries the victory text and scrolls it up.
class VictorySceneController : public engine::Component {
public:
    static constexpr float kDeafSeconds = 2;
    float orgY = -250;
    float maxY = 1700;
    float speed = 50;
    int state = 0;            // 0 scrolling, 1 waiting
    float timeTick = 0;
    float waitTime = 10;

protected:
    void Start() override;
    void Update() override;
};

// The help screen: the back key goes to the title at once; the click trail stays.
class HowToPlay : public engine::Component {
protected:
    void Update() override;
};
