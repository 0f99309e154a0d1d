#pragma once
// Helpers for the interface kit's tests: portrait and item templates, a probe of the frame's input.
#include <string>

#include "engine/Input.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "ui/GeneralsHeadSelect.h"

namespace uitest {

// Registers "Head/Head001".."Head/Head255" and "Item/Item01".."Item/Item31" as plain sprites.
inline void RegisterPictureTemplates() {
    for (int i = 0; i < 255; ++i) {
        const std::string path = GeneralsHeadSelect::HeadPath(i);
        engine::Templates::Register(path, [path] {
            auto* o = engine::GameObject::Create(path.substr(5));
            o->AddComponent<engine::Sprite>()->spriteName = path;
            return o;
        });
    }
    for (int i = 1; i <= 31; ++i) {
        const std::string path = std::string("Item/Item") + (i < 10 ? "0" : "") + std::to_string(i);
        engine::Templates::Register(path, [path] {
            auto* o = engine::GameObject::Create(path.substr(5));
            o->AddComponent<engine::Sprite>()->spriteName = path;
            return o;
        });
    }
}

// Records whether the pointer's release was still visible when its update ran.
class ReleaseProbe : public engine::Component {
public:
    int releasesSeen = 0;

protected:
    void Update() override {
        if (engine::Input::GetMouseButtonUp(0)) ++releasesSeen;
    }
};

inline std::string SpriteOf(const engine::GameObject* o) {
    const auto* s = o ? o->GetComponent<engine::Sprite>() : nullptr;
    return s ? s->spriteName : "";
}

}  // namespace uitest
