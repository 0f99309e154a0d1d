/*
 * Flattens the object tree into one list sorted by depth, then draws that list once for each
 * camera through a View that maps world units to output pixels. The sprite, font and particle
 * methods work out an output rectangle and pass it to Copy, which skips what misses the camera's
 * clip. The list holds plain pointers into the tree, so Draw rebuilds it every time and the tree
 * must not change while it runs. The texture and text caches are told the frame has ended only
 * after the last camera.
 */
#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Particles.h"
#include "engine/Sprites.h"
#include "engine/World.h"

namespace engine::sdl {

namespace {
// Clamps first, so colours beyond 0 to 1 do not wrap round; 0.5 gives 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool Overlaps(const SDL_FRect& r, float angle, const SDL_Rect& clip) {
    float pad = 0;
    // A box turned about its centre reaches at most half its diagonal. For 100x20 that is about
    // 51, and the padded half height is 10 + 50 = 60. The test may keep a box that misses the clip
    // but does not drop one that touches it.
    if (angle != 0) pad = std::max(r.w, r.h) * 0.5f;   // the rotated box stays within this
    return r.x + r.w + pad > float(clip.x) && r.x - pad < float(clip.x + clip.w) && r.y + r.h + pad > float(clip.y) &&
           r.y - pad < float(clip.y + clip.h);
}
}  // namespace

// The references are kept, so the renderer and both caches must outlive the drawer.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer_, SpriteTextures& textures_, TextCache& text_)
    : renderer(renderer_), textures(textures_), text(text_) {}

void SceneDrawer::Collect(const GameObject* o, int inherited) {
    // Returning before the children are visited hides the whole subtree.
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    // The resolved layer is passed down, so a run of inheriting objects takes the layer of the
    // nearest ancestor that sets one, or 0 from the root call.
    const int layer = o->layer == GameObject::kInheritLayer ? inherited : o->layer;
    for (const Sprite* s : o->GetComponents<Sprite>())
        if (s->IsEnabled() && s->visible) items.push_back({Kind::Sprite, s, s->depth, layer});
    for (const SpriteFont* f : o->GetComponents<SpriteFont>())
        if (f->IsEnabled() && f->visible && !f->text.empty()) items.push_back({Kind::Font, f, f->depth, layer});
    for (const ParticleSystem* p : o->GetComponents<ParticleSystem>())
        if (p->IsEnabled() && !p->Particles().empty()) items.push_back({Kind::Particles, p, p->depth, layer});
    // Children come after their parent's own components, so at equal depth they are drawn over it.
    for (const GameObject* child : o->Children()) Collect(child, layer);
}

void SceneDrawer::Draw(const Letterbox& box) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);   // the bars around the area stay black

    items.clear();
    for (const GameObject* root : World::Get().Roots()) Collect(root, 0);
    // The sort must be stable: items of equal depth keep the tree order in which Collect added
    // them.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });

    const SDL_Rect area{box.x, box.y, box.width, box.height};
    for (const Camera* cam : Camera::AllByDepth()) {
        const Rect vp = cam->viewport;
        // The viewport in area pixels (y up), then in output pixels (y down).
        const float vx = vp.x * float(box.width), vy = vp.y * float(box.height);
        const float vw = vp.width * float(box.width), vh = vp.height * float(box.height);
        if (vw <= 0 || vh <= 0) continue;
        const SDL_FPoint topLeft{float(box.x) + vx, float(box.y + box.height) - (vy + vh)};
        SDL_Rect port{int(std::lround(topLeft.x)), int(std::lround(topLeft.y)), 0, 0};
        // Sizes come from rounded edges, not from a rounded width, so neighbouring viewports meet
        // exactly. Two halves of a 101 pixel area at x = 0 become 0 to 51 and 51 to 101, where
        // rounding 50.5 twice would give 102 pixels.
        port.w = int(std::lround(topLeft.x + vw)) - port.x;
        port.h = int(std::lround(topLeft.y + vh)) - port.y;
        SDL_Rect clip;
        // Cutting the viewport to the area keeps a camera from painting over the bars.
        if (!SDL_IntersectRect(&port, &area, &clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        if (cam->clearColor) {
            const Color bg = cam->backgroundColor;
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
            SDL_RenderFillRect(renderer, &clip);
        }
        const Rect world = cam->WorldRect();
        // The background is already painted by now. An empty world rectangle stops here, before
        // the divisions below.
        if (world.width <= 0 || world.height <= 0) continue;
        // The scale uses the unrounded viewport size: 640 pixels across 8 world units give 80
        // pixels per unit.
        View view{topLeft.x, topLeft.y, world.x, world.YMax(), vw / world.width, vh / world.height, clip};
        if (cam->IsSideView()) {
            for (const Item& item : SideViewOrder(*cam)) DrawItem(item, view, cam->heightLift * item.place.height);
        } else {
            for (const Item& item : items)
                if (cam->Shows(item.layer)) DrawItem(item, view, 0);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    text.EndFrame();
    textures.EndFrame();
}

// Returns the shared member list, which the next call refills, so the result must be used before
// then.
const std::vector<SceneDrawer::Item>& SceneDrawer::SideViewOrder(const Camera& cam) {
    sideItems.clear();
    for (const Item& item : items)
        if (cam.Shows(item.layer)) {
            sideItems.push_back(item);
            // The place is worked out once per item, so the sort compares stored values.
            sideItems.back().place = Camera::SidePlaceOf(*item.component->gameObject());
        }
    // Depth still comes first, and standing place only decides within one depth. Remaining ties
    // keep tree order, as `items` was already sorted stably.
    std::stable_sort(sideItems.begin(), sideItems.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return Camera::SideViewBefore(a.place, b.place);
    });
    return sideItems;
}

void SceneDrawer::DrawItem(const Item& item, const View& view, float lift) {
    switch (item.kind) {
        case Kind::Sprite: DrawSprite(item, view, lift); break;
        case Kind::Font: DrawFont(item, view, lift); break;
        case Kind::Particles: DrawParticles(item, view, lift); break;
    }
}

void SceneDrawer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, float angle, int flip,
                       const View& view) {
    if (!texture || dest.w <= 0 || dest.h <= 0 || !Overlaps(dest, angle, view.clip)) return;
    // The null centre makes SDL turn the picture about the middle of dest, the same point the
    // callers mapped from the world.
    if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer, texture, source, &dest);
    else SDL_RenderCopyExF(renderer, texture, source, &dest, angle, nullptr, SDL_RendererFlip(flip));
}

void SceneDrawer::DrawSprite(const Item& item, const View& view, float lift) {
    const auto* s = static_cast<const Sprite*>(item.component);
    const GameObject* o = s->gameObject();
    Rect b = s->GetBounds();
    const float fill = std::clamp(s->fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || b.width <= 0 || b.height <= 0) return;
    b.width *= fill;   // the left part stays
    // Taken after the narrowing, so the remaining part stays in place: bounds from -2 to 2 at fill
    // 0.25 become -2 to -1, with centre -1.5.
    const Vec3 centre = o->TransformPoint({b.x + b.width / 2, b.y + b.height / 2, 0});
    const Vec3 scale = o->LossyScale();
    const SDL_FPoint c = view.ToOutput(centre.x, centre.y - lift);
    // Sizes must be positive for Copy, so a negative scale is dropped here and shows up as a flip
    // below.
    const float w = b.width * std::fabs(scale.x) * view.ppuX, h = b.height * std::fabs(scale.y) * view.ppuY;
    const SDL_FRect dest{c.x - w / 2, c.y - h / 2, w, h};

    // Engine angles turn anticlockwise with y up; SDL's turn clockwise with y down.
    const float angle = -o->Rotation();
    // Tested before the texture lookup, so sprites out of view ask the cache for nothing.
    if (s->color.a <= 0 || !Overlaps(dest, angle, view.clip)) return;
    int flip = SDL_FLIP_NONE;
    // A flipped sprite under a negative x scale is mirrored twice, which cancels out.
    if (s->flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    if (const SpriteTextures::Texture* tex = textures.Get(s->spriteName, s->color)) {
        // At least one column is kept: a 100 pixel picture at fill 0.004 would otherwise round to
        // none.
        SDL_Rect source{0, 0, std::max(1, int(std::lround(float(tex->width) * fill))), tex->height};
        // Flipped, the left of the sprite shows the right of the picture.
        if (s->flipX) source.x = tex->width - source.w;
        Copy(tex->texture, &source, dest, angle, flip, view);
    } else {
        // No picture: a rectangle of the tint (opaque ones copied, not blended).
        SDL_Texture* solid = textures.Solid(s->color).texture;
        // The blend mode belongs to the texture, not to the copy, so it is set before every draw.
        if (solid) SDL_SetTextureBlendMode(solid, s->color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Copy(solid, nullptr, dest, angle, flip, view);
    }
}

void SceneDrawer::DrawFont(const Item& item, const View& view, float lift) {
    const auto* f = static_cast<const SpriteFont*>(item.component);
    const GameObject* o = f->gameObject();
    const Rect b = f->GetBounds();
    if (b.width <= 0 || b.height <= 0) return;
    const Vec3 scale = o->LossyScale();
    // Text is requested at the pixel height it will have: size 0.5 at scale 1 and 80 pixels per
    // unit asks for 40.
    const float emPixels = f->characterSize * std::fabs(scale.y) * view.ppuY;
    const float spacingPixels = f->lineSpacing * std::fabs(scale.y) * view.ppuY;
    const Vec3 centre = o->TransformPoint({b.x + b.width / 2, b.y + b.height / 2, 0});
    const SDL_FPoint c = view.ToOutput(centre.x, centre.y - lift);
    // The rectangle comes from the font's bounds, and Copy stretches the whole text texture to
    // fill it.
    const float w = b.width * std::fabs(scale.x) * view.ppuX, h = b.height * std::fabs(scale.y) * view.ppuY;
    const SDL_FRect dest{c.x - w / 2, c.y - h / 2, w, h};
    // The sign of the angle does not matter here, since Overlaps pads alike for any turn.
    if (!Overlaps(dest, o->Rotation(), view.clip)) return;
    const TextCache::Entry* e =
        text.Get(f->text, int(std::lround(emPixels)), f->colorTop, f->colorBottom, f->pivot, int(std::lround(spacingPixels)));
    if (!e) return;
    int flip = SDL_FLIP_NONE;
    if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    Copy(e->texture, nullptr, dest, -o->Rotation(), flip, view);
}

void SceneDrawer::DrawParticles(const Item& item, const View& view, float lift) {
    const auto* ps = static_cast<const ParticleSystem*>(item.component);
    const SpriteTextures::Texture* tex = textures.Get(ps->spriteName);
    // Without a picture the particles use the shared dot, so `tex` is not null from here on.
    if (!tex) tex = &textures.Dot();
    if (!tex->texture) return;
    // Every particle has its own colour, changing each frame: modulated, not baked.
    for (const Particle& p : ps->Particles()) {
        if (p.color.a <= 0) continue;
        // Positions are taken as world coordinates and do not go through the object's transform.
        const SDL_FPoint c = view.ToOutput(p.position.x, p.position.y - lift);
        const float w = p.size * view.ppuX, h = p.size * view.ppuY;
        SDL_SetTextureColorMod(tex->texture, Byte(p.color.r), Byte(p.color.g), Byte(p.color.b));
        SDL_SetTextureAlphaMod(tex->texture, Byte(p.color.a));
        Copy(tex->texture, nullptr, {c.x - w / 2, c.y - h / 2, w, h}, 0, SDL_FLIP_NONE, view);
    }
    SDL_SetTextureColorMod(tex->texture, 255, 255, 255);   // the picture is shared with sprites
    SDL_SetTextureAlphaMod(tex->texture, 255);
}

}  // namespace engine::sdl
