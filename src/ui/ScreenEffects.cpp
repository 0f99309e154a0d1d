// ScreenEffects.cpp: wide-screen stretch, fading sprite and layer order.
#include "ui/ScreenEffects.h"

#include "engine/Input.h"
#include "engine/World.h"

void ResolutionAdapter::Start() {
    const float rw = float(engine::Screen::Width()) / 640.0f;
    const float rh = float(engine::Screen::Height()) / 480.0f;
    // At 1280x720 the ratios are 2 and 1.5, so x is scaled by about 1.33; at 4:3 or narrower the
    // scale is reset to 1.
    gameObject()->localScale = rw > rh ? engine::Vec3{rw / rh, 1, 1} : engine::Vec3{1, 1, 1};
}

void DisapearController::Start() { sprite = gameObject()->GetComponent<engine::Sprite>(); }

void DisapearController::Update() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick <= waitTime) return;
    const float d = timeTick - waitTime;
    if (d >= kFadeSeconds) {
        engine::Destroy(gameObject());
        return;
    }
    // The 2 is 1 / kFadeSeconds: 0.25 s into the fade, alpha is 0.5.
    if (engine::Sprite* s = sprite.Get()) s->color = {1, 1, 1, 1 - 2 * d};
}

void TestLayerManager::Start() {
    engine::GameObject* manager = gameObject();
    int index = 0;
    for (const auto& ref : go) {
        engine::GameObject* layer = ref.Get();
        if (!layer || layer == manager) continue;
        layer->SetParent(manager, true);
        // The index counts only layers placed, so skipped entries leave no gaps. It follows
        // SetParent because it orders the manager's children.
        layer->SetSiblingIndex(index++);
    }
}
