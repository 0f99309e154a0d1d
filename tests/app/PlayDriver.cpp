// PlayDriver.cpp: the scripted player's frames, taps and keys.
#include "PlayDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "ui/ClickTrackController.h"

namespace playthrough {

namespace {

// The camera that draws the object: the main one when it shows the layer, else the topmost that does.
const engine::Camera* CameraFor(const engine::GameObject& o) {
    engine::Camera* main = engine::Camera::Main();
    if (main && main->Shows(o.layer)) return main;
    const auto cams = engine::Camera::AllByDepth();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if ((*it)->Shows(o.layer)) return *it;
    return main;
}

bool WorldRectOf(const engine::GameObject& o, engine::Rect* r) {
    if (const auto* box = o.GetComponent<engine::BoxCollider>()) *r = box->WorldRectXY();
    else if (const auto* text = o.GetComponent<engine::SpriteFont>()) *r = text->WorldBounds();
    else if (const auto* picture = o.GetComponent<engine::Sprite>()) *r = picture->WorldBounds();
    else {
        // A picture button shows one of its child pictures.
        for (const engine::GameObject* child : o.Children())
            if (const auto* shown = child->ActiveSelf() ? child->GetComponent<engine::Sprite>() : nullptr) {
                *r = shown->WorldBounds();
                return true;
            }
        return false;
    }
    return true;
}

}  // namespace

void Driver::Frame() {
    engine::World::Get().RunFrames(1, dt);
    ++frames;
    const std::string& now = engine::Scenes::Current();
    if (!now.empty() && (scenes.empty() || scenes.back() != now)) scenes.push_back(now);
    // A trail lives once it has started and outlives the loads; a title built while the old one
    // lives holds a second until that one's start removes it.
    int trails = 0;
    for (const engine::GameObject* root : engine::World::Get().Roots())
        trails += root->name == ClickTrackController::kObjectName && root->OutlivesSceneLoad();
    mostTrails = std::max(mostTrails, trails);
}

void Driver::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

bool Driver::Until(const std::function<bool()>& done, float maxSeconds) {
    const long last = frames + long(maxSeconds / dt + 0.5f);
    while (frames < last) {
        Frame();
        if (done()) return true;
    }
    return false;
}

bool Driver::UntilScene(const std::string& name, float maxSeconds) {
    return Until([&name] { return engine::Scenes::Current() == name; }, maxSeconds);
}

bool Driver::ScreenPointOf(const engine::GameObject* o, engine::Vec2* pixels) {
    engine::Rect r;
    if (!o || !WorldRectOf(*o, &r)) return false;
    const engine::Vec3 middle{r.x + r.width / 2, r.y + r.height / 2, 0};
    const engine::Camera* cam = CameraFor(*o);
    *pixels = cam ? cam->WorldToScreenPoint(middle) : engine::Vec2{middle.x + 320, middle.y + 240};
    return true;
}

void Driver::Tap(const engine::GameObject* o) {
    engine::Vec2 at;
    if (!ScreenPointOf(o, &at)) {
        ADD_FAILURE() << "nothing to tap on " << (o ? o->name : std::string("a missing object"));
        return;
    }
    TapScreen(at);
}

void Driver::TapScreen(engine::Vec2 pixels) {
    backend.Tap(pixels);
    Frames(3);   // down, up, and the frame in which a poller of the button's click sees it
}

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    backend.Press(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        backend.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frames(1);
    }
    backend.Release();
    Frames(2);
}

void Driver::Key(engine::Key key) {
    backend.PressKey(key);
    Frames(1);
}

}  // namespace playthrough
