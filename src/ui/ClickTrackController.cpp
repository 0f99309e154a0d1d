// ClickTrackController.cpp: the click trail follows the primary pointer while it is down.
#include "ui/ClickTrackController.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"

// Carries one particle trail along with the pointer while button 0 is held, and stops it at the
// release. Start settles which instance lives on and builds the particles. Update then drives them
// through refs it tests every frame, so a missing template or child merely leaves that part out.
engine::Ref<ClickTrackController> ClickTrackController::current;

void ClickTrackController::Start() {
    if (ClickTrackController* old = current.Get(); old && old != this) {
        // The newcomer gives way with its whole object, before it touches current or builds
        // particles, so the older trail keeps running undisturbed.
        engine::Destroy(gameObject());
        return;
    }
    current = this;
    engine::GameObject* self = gameObject();
    // Only a root object can outlive a load; the trail's content puts it at the root.
    if (!self->Parent()) self->DontDestroyOnLoad();
    if (pariticlePrefab.empty()) return;
    engine::GameObject* made = engine::Templates::Instantiate(pariticlePrefab, self->Position(), self);
    if (!made) return;
    particle = made;
    if (engine::GameObject* f = made->FindChild("Fire")) fire = f->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* s = made->FindChild("Smoke")) smoke = s->GetComponent<engine::ParticleSystem>();
}

void ClickTrackController::Update() {
    engine::ParticleSystem* f = fire.Get();
    engine::ParticleSystem* s = smoke.Get();
    if (engine::Input::GetMouseButton(0)) {
        if (engine::GameObject* p = particle.Get()) p->SetPosition(CalcPosition());
        // Started only when not yet playing, because a Clear in every held frame would wipe the
        // trail as it is drawn. The smoke follows the fire's state.
        if (f && !f->IsPlaying()) {
            f->Clear();
            f->Play();
            if (s) {
                s->Clear();
                s->Play();
            }
        }
    } else if (f && f->IsPlaying()) {
        f->Stop();
        if (s) s->Stop();
    }
}

engine::Vec3 ClickTrackController::CalcPosition() const {
    const engine::Vec2 screen = engine::Input::MousePosition();
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        const auto cams = engine::Camera::AllByDepth();
        if (!cams.empty()) cam = cams.front();
    }
    if (!cam) return {screen.x, screen.y, kDepth};
    const engine::Vec3 world = cam->ScreenToWorldPoint(screen);
    return {world.x, world.y, kDepth};
}
