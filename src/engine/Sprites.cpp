#include "engine/Sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace engine {

namespace {
struct CatalogueData {
    bool loaded = false;
    std::map<std::string, SpriteInfo> sprites;
    std::map<std::string, ClipInfo> clips;
    std::map<std::string, SoundInfo> sounds;
};
CatalogueData& Data() {
    static CatalogueData data;
    return data;
}

std::optional<Pivot> ParsePivot(std::string_view s) {
    static const char* names[] = {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
    for (int i = 0; i < 9; ++i) if (s == names[i]) return Pivot(i);
    return std::nullopt;
}

// A clip needs a frame and a positive rate, or playing it never advances or never stops.
bool PlayableClip(const ClipInfo& c) { return c.frames >= 1 && c.fps > 0 && std::isfinite(c.fps); }

CatalogueData& Loaded() {
    auto& d = Data();
    if (!d.loaded) {
        d.loaded = true;
        if (auto text = Assets::LoadText("Catalogue")) Catalogue::LoadFromText(*text);
    }
    return d;
}
}  // namespace

bool Catalogue::LoadFromText(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) {
        Log::Error("Catalogue: not well-formed XML");
        return false;
    }
    CatalogueData staged;
    for (auto n : doc.child("Catalogue").children()) {
        std::string kind = n.name();
        std::string name = n.attribute("name").as_string();
        if (name.empty()) {
            Log::Error("Catalogue: entry without a name");
            return false;
        }
        if (kind == "Sprite") {
            auto pivot = ParsePivot(n.attribute("pivot").as_string("Center"));
            if (!pivot) { Log::Error("Catalogue: bad pivot on " + name); return false; }
            staged.sprites[name] = {name, n.attribute("width").as_float(), n.attribute("height").as_float(), *pivot};
        } else if (kind == "Clip") {
            ClipInfo c{name, n.attribute("prefix").as_string(name.c_str()), n.attribute("frames").as_int(1),
                       n.attribute("fps").as_float(10), n.attribute("loop").as_bool(true)};
            c.width = n.attribute("width").as_float(0);
            c.height = n.attribute("height").as_float(0);
            auto pivot = ParsePivot(n.attribute("pivot").as_string("Center"));
            if (!PlayableClip(c) || !pivot) { Log::Error("Catalogue: bad clip " + name); return false; }
            c.pivot = *pivot;
            staged.clips[name] = c;
        } else if (kind == "Sound") {
            SoundInfo s{name, n.attribute("length").as_float(1), n.attribute("loop").as_bool(false)};
            if (s.length <= 0) { Log::Error("Catalogue: bad sound " + name); return false; }
            staged.sounds[name] = s;
        }
    }
    auto& d = Data();
    d.loaded = true;
    for (auto& [k, v] : staged.sprites) d.sprites[k] = v;
    for (auto& [k, v] : staged.clips) d.clips[k] = v;
    for (auto& [k, v] : staged.sounds) d.sounds[k] = v;
    return true;
}

const SpriteInfo* Catalogue::Sprite(const std::string& name) {
    auto& s = Loaded().sprites;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}
const ClipInfo* Catalogue::Clip(const std::string& name) {
    auto& c = Loaded().clips;
    auto it = c.find(name);
    return it == c.end() ? nullptr : &it->second;
}
const SoundInfo* Catalogue::Sound(const std::string& name) {
    auto& s = Loaded().sounds;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}
void Catalogue::AddSprite(SpriteInfo info) { Loaded().sprites[info.name] = info; }
void Catalogue::AddClip(ClipInfo info) {
    if (!PlayableClip(info)) {
        Log::Error("Catalogue: bad clip " + info.name);
        return;
    }
    Loaded().clips[info.name] = info;
}
void Catalogue::AddSound(SoundInfo info) { Loaded().sounds[info.name] = info; }
void Catalogue::Clear() { Data() = CatalogueData{}; }

// ---- Sprite ----

void Sprite::SetSprite(const std::string& name) {
    spriteName = name;
    if (const SpriteInfo* info = Catalogue::Sprite(name)) {
        width = info->width;
        height = info->height;
        pivot = info->pivot;
    }
}

void Sprite::MakePixelPerfect() {
    if (const SpriteInfo* info = Catalogue::Sprite(spriteName)) {
        width = info->width;
        height = info->height;
    }
}

Rect Sprite::GetBounds() const { return PivotRect(pivot, width, height); }

namespace {
Rect ToWorld(const GameObject* o, Rect local) {
    Vec3 a = o->TransformPoint({local.x, local.y, 0});
    Vec3 b = o->TransformPoint({local.XMax(), local.YMax(), 0});
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect Sprite::WorldBounds() const { return ToWorld(gameObject(), GetBounds()); }

// ---- SpriteFont ----

Rect SpriteFont::GetBounds() const {
    float w = utf8::WidthInEms(text) * characterSize;
    int lines = utf8::LineCount(text);
    float h = float(lines) * characterSize + float(lines - 1) * lineSpacing;
    if (text.empty()) w = 0;
    return PivotRect(pivot, w, h);
}

Rect SpriteFont::WorldBounds() const { return ToWorld(gameObject(), GetBounds()); }

// ---- SpriteAnimation ----

void SpriteAnimation::Play(const std::string& clip, int startFrame) {
    const ClipInfo* found = Catalogue::Clip(clip);
    info = found ? std::optional<ClipInfo>(*found) : std::nullopt;
    clipName = clip;
    if (!info) {
        Log::Error("SpriteAnimation::Play: no clip '" + clip + "' in the catalogue; add it to content/Catalogue.xml");
        playing = false;
        return;
    }
    if (auto* sprite = gameObject()->GetComponent<Sprite>(); sprite && info->width > 0 && info->height > 0) {
        sprite->width = info->width;
        sprite->height = info->height;
        sprite->pivot = info->pivot;
    }
    playing = true;
    paused = false;
    ended = false;
    clock = 0;
    Show(std::clamp(startFrame, 0, info->frames - 1));
}

void SpriteAnimation::Stop() {
    playing = false;
    paused = false;
    clock = 0;
}

void SpriteAnimation::SetFrame(int k) {
    if (info) Show(std::clamp(k, 0, info->frames - 1));
}

void SpriteAnimation::Show(int k) {
    frame = k;
    if (auto* sprite = gameObject()->GetComponent<Sprite>()) sprite->spriteName = info->framePrefix + std::to_string(k);
    // Copies run: a handler may replace itself or play another clip.
    if (auto handler = onFrame) handler(clipName, k);
}

void SpriteAnimation::Update() {
    if (!playing || paused || !info) return;
    clock += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float period = 1.0f / info->fps;
    while (playing && clock >= period) {
        clock -= period;
        int next = frame + 1;
        if (next >= info->frames) {
            if (!info->loop) {
                playing = false;
                ended = true;
                std::string name = clipName;
                if (auto handler = onEnded) handler(name);
                return;
            }
            next = 0;
        }
        Show(next);
    }
}

}  // namespace engine
