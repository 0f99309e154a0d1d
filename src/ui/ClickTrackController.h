#pragma once
// ClickTrackController.h: the click trail, sparks and smoke under the finger; it outlives scene loads.
#include <string>

#include "engine/Particles.h"
#include "engine/Ref.h"

class ClickTrackController : public engine::Component {
public:
    static constexpr const char* kObjectName = "MouseTrack";
    static constexpr float kDepth = -11;

    std::string pariticlePrefab;                     // template path; children "Fire" and "Smoke"
    engine::Ref<engine::GameObject> particle;        // the instance, a child of the trail
    engine::Ref<engine::ParticleSystem> fire;
    engine::Ref<engine::ParticleSystem> smoke;

    // The pointer's place in the world, at depth -11.
    engine::Vec3 CalcPosition() const;

    // The trail that has started and still lives, if any.
    static ClickTrackController* Current() { return current.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    // Only one trail may exist: a return to the title that kept the old one must not
    // make the title's fresh one a second.
    static engine::Ref<ClickTrackController> current;
};

// Marks an object for the scene content; it does nothing.
class ClickTrackShow : public engine::Component {};
