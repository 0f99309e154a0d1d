#pragma once
// What the world needs of a platform: input, drawing and sound. The headless
// backend (tests) and the window backend implement it.
#include "engine/Input.h"

namespace engine {

class SoundDevice;

class Backend {
public:
    virtual ~Backend() = default;
    virtual void PollInput(InputState& state) = 0;   // fills this frame's snapshot
    virtual void Render() = 0;                       // draws the world as it stands
    virtual SoundDevice& Sound() = 0;
};

}  // namespace engine
