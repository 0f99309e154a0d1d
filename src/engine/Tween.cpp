/*
 * Moves a factor between 0 and 1 over time and writes the blended value to the object. Update
 * turns frame time into a change of factor, and Sample clamps, stores and applies it. Starting
 * either way keeps the factor, so a tween turned round midway goes on from there, after its delay.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Sprites.h"
#include "engine/World.h"

namespace engine {

void Tween::PlayForward() { direction = 1; playing = true; waited = 0; }
void Tween::PlayReverse() { direction = -1; playing = true; waited = 0; }
void Tween::ResetToBeginning() { playing = false; direction = 1; Sample(0); }

void Tween::Sample(float f) {
    factor = std::clamp(f, 0.0f, 1.0f);
    GameObject* o = gameObject();
    switch (kind) {
        case Kind::Position: o->localPosition = Vec3::Lerp(from, to, factor); break;
        case Kind::Scale: o->localScale = Vec3::Lerp(from, to, factor); break;
        case Kind::Alpha: {
            float a = from.x + (to.x - from.x) * factor;
            if (auto* s = o->GetComponent<Sprite>()) s->color.a = a;
            if (auto* t = o->GetComponent<SpriteFont>()) t->colorTop.a = t->colorBottom.a = a;
            break;
        }
    }
}

void Tween::Update() {
    if (!playing) return;
    float step = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (waited < delay) {
        waited += step;
        if (waited < delay) return;
        // Time past the delay is not lost: delay 0.5, waited 0.4 and step 0.2 leave 0.1 to play.
        step = waited - delay;
    }
    float f = factor + (duration > 0 ? step / duration : 1.0f) * float(direction);
    bool done = false;
    if (f >= 1 || f <= 0) {
        switch (style) {
            case Style::Once: done = true; break;
            case Style::Loop: f = direction > 0 ? f - 1 : f + 1; break;
            // The overshoot is reflected: 1.2 becomes 0.8, now heading back.
            case Style::PingPong: direction = -direction; f = f >= 1 ? 2 - f : -f; break;
        }
    }
    Sample(f);
    if (done) {
        // Cleared before the handler runs, so a handler can start the tween again.
        playing = false;
        // A copy runs: the handler may replace itself.
        if (auto finished = onFinished) finished();
    }
}

}  // namespace engine
