#pragma once
// MusicController.h: one fade in or out of a music object, 0.5 s of game time.
// A finished fade-in removes itself; a finished fade-out destroys its object.
#include "engine/GameObject.h"

class MusicController : public engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;

    bool  isShow = false;    // true: fade in
    float volume = 0;        // the full volume of this fade
    float timeTick = 0;      // game seconds since the fade began

    // A fade-in silences the source at once; a fade-out leaves it as it is.
    void SetInfo(bool isShow, float volume);

protected:
    void Update() override;
};
