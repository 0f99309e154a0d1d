#pragma once
// ScreenEffects.h: small components the scene content attaches: wide-screen stretch, fading sprite, layer order.
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprites.h"

// Stretches its object horizontally on screens wider than 4:3, once, at start.
class ResolutionAdapter : public engine::Component {
protected:
    void Start() override;
};

// Lets the sprite on its object stand for `waitTime`, fades it out over 0.5 s and removes the object.
class DisapearController : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    float waitTime = 0.5f;
    float timeTick = 0;                   // game seconds since the first step
    engine::Ref<engine::Sprite> sprite;

    void SetWaitTime(float t) { waitTime = t; }

protected:
    void Start() override;
    void Update() override;
};

// A test component: puts the objects of `go` first, in that order, among its own object's
// children, which is the drawing order of those layers.
class TestLayerManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> go;

protected:
    void Start() override;
};
