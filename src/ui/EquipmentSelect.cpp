// EquipmentSelect.cpp: item pictures come from templates the scene holds; removing one unloads nothing.
#include "ui/EquipmentSelect.h"

#include <cstdio>

#include "engine/Sprites.h"
#include "engine/World.h"

// Swaps the item picture under this widget: the old one goes first, so an index outside the list
// leaves the widget empty. DefaultPrefabs builds a list of template paths that suits
// equipmentPrefabs.
void EquipmentSelect::SetEquipment(int idx) {
    if (engine::GameObject* old = go.Get()) engine::Destroy(old);
    go.Reset();
    if (idx < 0 || idx >= int(equipmentPrefabs.size())) return;
    engine::GameObject* self = gameObject();
    engine::GameObject* picture = engine::Templates::Instantiate(equipmentPrefabs[size_t(idx)], self->Position(), self);
    if (!picture) return;
    picture->localRotation = 0;   // the widget's own rotation
    for (engine::Sprite* s : picture->GetComponentsInChildren<engine::Sprite>(true)) s->depth += depth;
    go = picture;
}

std::vector<std::string> EquipmentSelect::DefaultPrefabs() {
    std::vector<std::string> paths;
    // Names count from 1 and indexes from 0: index 0 is "Item/Item01", index 30 "Item/Item31".
    for (int i = 1; i <= 31; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Item/Item%02d", i);
        paths.emplace_back(name);
    }
    return paths;
}
