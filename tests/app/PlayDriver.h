#pragma once
// PlayDriver.h: plays the game as a player would, through the headless input only. It finds
// objects to know where to tap and reads what the screens show, but never calls a handler, sets
// a field or loads a scene. Every frame it notes the scene that is loaded and how many click
// trails live ("MouseTrack" objects that have started), so a test can check the scene sequence and that trails never pile up.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace playthrough {

class Driver {
public:
    Driver(engine::HeadlessBackend& backend, float dt) : backend(backend), dt(dt) {}

    void Frames(int n);
    void Seconds(float s) { Frames(int(s / dt + 0.5f)); }
    // Frames until `done` holds (checked after each frame); false once `maxSeconds` of game
    // time have gone by without it.
    bool Until(const std::function<bool()>& done, float maxSeconds);
    bool UntilScene(const std::string& name, float maxSeconds = 5);
    // Frames until a component of type T is active in the world; null if it never is.
    template <class T>
    T* UntilShown(float maxSeconds);

    // A tap on the middle of what the player sees of the object: its collider, else its text,
    // else its picture, else the picture of a child it shows; through the camera that shows its
    // layer. Three frames: down, up, one more.
    void Tap(const engine::GameObject* o);
    void TapScreen(engine::Vec2 pixels);
    // A press, a move in steps and a release, in screen pixels.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    void Key(engine::Key key);   // went down, one frame
    // Where a tap on the object lands, in screen pixels; false when it shows nothing to tap.
    static bool ScreenPointOf(const engine::GameObject* o, engine::Vec2* pixels);

    const std::vector<std::string>& SceneSequence() const { return scenes; }
    int MostClickTrails() const { return mostTrails; }
    double GameSeconds() const { return frames * double(dt); }

private:
    void Frame();

    engine::HeadlessBackend& backend;
    float dt;
    long frames = 0;
    std::vector<std::string> scenes;
    int mostTrails = 0;
};

// The first component of type T anywhere in the world, inactive objects included.
template <class T>
T* FindInWorld() {
    for (engine::GameObject* root : engine::World::Get().Roots())
        if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

template <class T>
T* Driver::UntilShown(float maxSeconds) {
    T* found = nullptr;
    Until([&found] {
        found = FindInWorld<T>();
        return found && found->gameObject()->ActiveInHierarchy();
    }, maxSeconds);
    return found && found->gameObject()->ActiveInHierarchy() ? found : nullptr;
}

}  // namespace playthrough
