// Sprites.cpp: sprites, sprite fonts, sprite animations, and the reader of the catalogue.
//
// content/Catalogue.xml: a <Catalogue> root holding comments and entries, each with a name:
//   <Sprite name="UI/Ok" width="W" height="H" pivot="Center"/>
//       W, H: numbers in [0, 4096], default 0; pivot: one of the nine anchors, default Center
//   <Clip name="Fx/Hit" prefix="Fx/Hit/" frames="F" fps="R" loop="true" width="W" height="H" pivot="Bottom"/>
//       frame k is the sprite prefix + k (prefix defaults to the name); F: a whole number in
//       [1, 1000], default 1; R: frames a second in (0, 1000], default 10; loop defaults to true;
//       W, H, pivot as for a sprite: the frames' own size and anchor (W 0, the default: none)
//   <Sound name="Sfx/Drum" length="S" loop="false"/>
//       S: seconds in (0, 3600], default 1; loop defaults to false
// A number is the whole attribute (no "60fps", no nan or inf); a flag is true, false (in any
// letter case), 1 or 0.
// A later entry of the same kind and name replaces an earlier one. Any fault refuses the
// whole file with one log line, and nothing of it is kept.
#include "engine/Sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "engine/Xml.h"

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

// A clip needs a frame and a rate in range, or playing it never advances or never stops.
bool PlayableClip(const ClipInfo& c) {
    return c.frames >= 1 && c.frames <= Catalogue::kMaxFrames && c.fps > 0 && c.fps <= Catalogue::kMaxFps;
}

CatalogueData& Loaded() {
    auto& d = Data();
    if (!d.loaded) {
        d.loaded = true;
        if (auto text = Assets::LoadText("Catalogue")) Catalogue::LoadFromText(*text);
    }
    return d;
}

// Reads one entry's attributes strictly; the first fault names the entry and the attribute.
class EntryReader {
public:
    EntryReader(pugi::xml_node node, std::string& fault) : node(node), fault(fault) {}

    bool Number(const char* attr, float lowest, bool lowestIncluded, float highest, float& out) {
        const pugi::xml_attribute a = node.attribute(attr);
        if (!a) return true;   // the default stands
        const std::optional<float> v = ParseFloat32(a.value());
        if (!v || *v > highest || *v < lowest || (!lowestIncluded && *v == lowest))
            return Fail(attr, a.value(), std::string("is not a number in ") + (lowestIncluded ? "[" : "(") +
                                             Short(lowest) + ", " + Short(highest) + "]");
        out = *v;
        return true;
    }
    bool Whole(const char* attr, int lowest, int highest, int& out) {
        const pugi::xml_attribute a = node.attribute(attr);
        if (!a) return true;
        const std::optional<int> v = ParseInt32(a.value());
        if (!v || *v < lowest || *v > highest)
            return Fail(attr, a.value(), "is not a whole number in " + std::to_string(lowest) + ".." + std::to_string(highest));
        out = *v;
        return true;
    }
    bool Flag(const char* attr, bool& out) {
        const pugi::xml_attribute a = node.attribute(attr);
        if (!a) return true;
        std::string v(StripBlanks(a.value()));
        for (char& c : v) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (v == "true" || v == "1") out = true;
        else if (v == "false" || v == "0") out = false;
        else return Fail(attr, a.value(), "is not true or false");
        return true;
    }
    bool Anchor(Pivot& out) {
        const pugi::xml_attribute a = node.attribute("pivot");
        if (!a) return true;
        const std::optional<Pivot> p = ParsePivot(a.value());
        if (!p) return Fail("pivot", a.value(), "is not one of the nine anchors (TopLeft .. BottomRight)");
        out = *p;
        return true;
    }

private:
    static std::string Short(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    bool Fail(const char* attr, std::string_view value, const std::string& what) {
        if (value.size() > 40) value = value.substr(0, 40);
        fault = std::string("<") + node.name() + " name=\"" + node.attribute("name").value() + "\"> " + attr + "=\"" +
                std::string(value) + "\" " + what;
        return false;
    }
    pugi::xml_node node;
    std::string& fault;
};

// The whole document into `staged`; "" or the first fault.
std::string ReadCatalogue(const std::string& xml, CatalogueData& staged) {
    pugi::xml_document doc;
    if (std::string fault = Xml::Parse(xml, doc); !fault.empty()) return "not well-formed XML (" + fault + ")";
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Catalogue") return std::string("the root is <") + root.name() + ">, not <Catalogue>";
    std::string fault;
    for (const pugi::xml_node n : root.children()) {
        if (n.type() == pugi::node_comment) continue;
        if (n.type() != pugi::node_element) return "only entries and comments may stand in <Catalogue>";
        const std::string kind = n.name();
        const std::string name = n.attribute("name").value();
        if (name.empty()) return "a <" + kind + "> without a name";
        EntryReader r(n, fault);
        if (kind == "Sprite") {
            SpriteInfo s{name, 0, 0, Pivot::Center};
            if (!r.Number("width", 0, true, Catalogue::kMaxSize, s.width) ||
                !r.Number("height", 0, true, Catalogue::kMaxSize, s.height) || !r.Anchor(s.pivot))
                return fault;
            staged.sprites[name] = s;
        } else if (kind == "Clip") {
            ClipInfo c{name, n.attribute("prefix") ? n.attribute("prefix").value() : name, 1, 10, true};
            if (!r.Whole("frames", 1, Catalogue::kMaxFrames, c.frames) || !r.Number("fps", 0, false, Catalogue::kMaxFps, c.fps) ||
                !r.Flag("loop", c.loop) || !r.Number("width", 0, true, Catalogue::kMaxSize, c.width) ||
                !r.Number("height", 0, true, Catalogue::kMaxSize, c.height) || !r.Anchor(c.pivot))
                return fault;
            staged.clips[name] = c;
        } else if (kind == "Sound") {
            SoundInfo s{name, 1, false};
            if (!r.Number("length", 0, false, Catalogue::kMaxSoundSeconds, s.length) || !r.Flag("loop", s.loop)) return fault;
            staged.sounds[name] = s;
        } else {
            return "<" + kind + "> is no kind of entry (Sprite, Clip or Sound)";
        }
    }
    return "";
}
}  // namespace

bool Catalogue::LoadFromText(const std::string& xml) {
    CatalogueData staged;
    if (std::string fault = ReadCatalogue(xml, staged); !fault.empty()) {
        Log::Error("Catalogue: " + fault + "; nothing of it loaded, fix content/Catalogue.xml");
        return false;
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
std::vector<std::string> Catalogue::SpriteNames() {
    std::vector<std::string> names;
    for (const auto& entry : Loaded().sprites) names.push_back(entry.first);
    return names;
}
std::vector<std::string> Catalogue::ClipNames() {
    std::vector<std::string> names;
    for (const auto& entry : Loaded().clips) names.push_back(entry.first);
    return names;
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

std::string SpriteAnimation::CatalogueName(const std::string& clip) const {
    return clipSet.empty() ? clip : clipSet + "/" + clip;
}

void SpriteAnimation::Play(const std::string& clip, int startFrame) {
    const std::string full = CatalogueName(clip);
    const ClipInfo* found = Catalogue::Clip(full);
    info = found ? std::optional<ClipInfo>(*found) : std::nullopt;
    clipName = clip;
    if (!info) {
        Log::Error("SpriteAnimation::Play: no clip '" + full + "' in the catalogue; add it to content/Catalogue.xml");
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
    // The frames due are counted once: taking one period off at a time never ends once the
    // period is below the clock's precision, and takes ages for a huge count.
    const double due = std::floor(double(clock) / double(period));
    if (!(due >= 1)) return;
    clock = float(std::fmod(double(clock), double(period)));
    const int n = info->frames;
    double steps;
    if (!info->loop) steps = std::min(due, double(n - frame));   // the step past the last frame ends it
    else if (due <= 2.0 * n) steps = due;
    else steps = n + std::fmod(due - n, double(n));   // whole loops beyond one show nothing new
    for (int k = 0; k < int(steps) && playing; ++k) {
        int next = frame + 1;
        if (next >= n) {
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
