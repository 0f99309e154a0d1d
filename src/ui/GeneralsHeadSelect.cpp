// GeneralsHeadSelect.cpp: portraits are loaded by path one at a time; each removal unloads what is unused.
#include "ui/GeneralsHeadSelect.h"

#include <cstdio>

#include "engine/Assets.h"
#include "engine/Sprites.h"
#include "engine/World.h"

std::string GeneralsHeadSelect::HeadPath(int idx) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", idx + 1);
    return std::string("Head/Head") + number;
}

void GeneralsHeadSelect::SetGeneralHead(int idx) {
    if (engine::GameObject* old = go.Get()) {
        engine::Destroy(old);
        go.Reset();
        engine::Assets::UnloadUnused();
    }
    if (idx < 0 || idx >= headMax) return;
    engine::GameObject* self = gameObject();
    engine::GameObject* head = engine::Templates::Instantiate(HeadPath(idx), self->Position(), self);
    if (!head) return;   // a missing portrait leaves the widget empty; Instantiate logged it
    head->localRotation = 0;   // the widget's own rotation
    for (engine::Sprite* s : head->GetComponentsInChildren<engine::Sprite>(true)) s->depth += depth;
    go = head;
}
