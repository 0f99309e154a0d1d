#pragma once
// Tweens: move, scale or fade an object from one value to another over a time.
#include <functional>

#include "engine/GameObject.h"

namespace engine {

class Tween : public Component {
public:
    enum class Kind { Position, Scale, Alpha };
    enum class Style { Once, Loop, PingPong };

    Kind  kind = Kind::Position;
    Style style = Style::Once;
    Vec3  from, to;                 // Position and Scale: local vectors; Alpha: from.x -> to.x
    float duration = 1;
    float delay = 0;
    bool  ignoreTimeScale = false;
    std::function<void()> onFinished;

    void PlayForward();             // from the current point towards `to`
    void PlayReverse();             // towards `from`
    void ResetToBeginning();        // back to `from`, not playing
    void Sample(float factor);      // shows the value at factor 0..1
    bool IsPlaying() const { return playing; }
    bool IsForward() const { return direction > 0; }   // it last played, or plays, towards `to`
    float Factor() const { return factor; }

protected:
    void Update() override;

private:
    float factor = 0;
    float waited = 0;
    int   direction = 1;
    bool  playing = false;
};

}  // namespace engine
