#pragma once
// Draws the engine's object tree into the design area: for each camera by
// depth, its viewport cleared to its background (unless it draws over the
// ones before), then the sprites, sprite fonts and particles of the layers it
// shows, by draw order (depth, then tree order; a side view orders one depth
// by where its figures stand, and lifts them by their height). Everything drawn is read
// from the engine's data, so what a window shows is what the tests check.
#include <SDL.h>

#include <vector>

#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"

#include "engine/Camera.h"

namespace engine {
class GameObject;
class Component;
}

namespace engine::sdl {

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, SpriteTextures& textures, TextCache& text);
    void Draw(const Letterbox& box);

private:
    enum class Kind { Sprite, Font, Particles };
    struct Item {
        Kind kind;
        const Component* component;
        int depth;
        int layer;
        Camera::SidePlace place{};   // filled for side views
    };
    // World units of one camera to output pixels.
    struct View {
        float originX, originY;   // output pixel of the world rectangle's top-left
        float worldLeft, worldTop;
        float ppuX, ppuY;         // output pixels per world unit
        SDL_Rect clip;
        SDL_FPoint ToOutput(float wx, float wy) const {
            return {originX + (wx - worldLeft) * ppuX, originY + (worldTop - wy) * ppuY};
        }
    };

    void Collect(const GameObject* object, int inherited);
    void DrawItem(const Item& item, const View& view, float lift);
    void DrawSprite(const Item& item, const View& view, float lift);
    void DrawFont(const Item& item, const View& view, float lift);
    void DrawParticles(const Item& item, const View& view, float lift);
    const std::vector<Item>& SideViewOrder(const Camera& cam);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, float angle, int flip, const View& view);

    SDL_Renderer* renderer;
    SpriteTextures& textures;
    TextCache& text;
    std::vector<Item> items;       // reused from frame to frame
    std::vector<Item> sideItems;   // one side view's items in its order
};

}  // namespace engine::sdl
