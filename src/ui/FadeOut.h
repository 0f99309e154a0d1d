#pragma once
// FadeOut.h: the scene's black curtain; it fades in over 0.5 s of game time, then asks for the next scene.
#include <string>

#include "engine/Ref.h"
#include "engine/Sprites.h"

class FadeOut : public engine::Component {
public:
    static constexpr const char* kTag = "FadeOut";
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::Sprite> sprite;   // the curtain, the sprite of the first child
    float timeTick = 0;                   // seconds of the fade so far, 0 to 0.5
    std::string levelName;                // the scene to load

    // Shows the curtain, lets the fade run and sets the scene to load. A second call
    // during a fade replaces the scene and keeps the fade's progress.
    void SetLevelName(const std::string& n);

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* Curtain() const { return gameObject()->FirstChild(); }
};
