// MagicScripts.cpp: the script registry, the content's effect templates, the piece templates
// and the set-up every effect runs when it starts.
#include "battle/tactics/MagicScripts.h"

#include <charconv>

#include "battle/GeneralController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/Xml.h"

using engine::GameObject;
using engine::Vec3;

namespace tactics {

// Fills engine::Templates with two kinds of template and gives each running effect its common
// start. Piece templates are pictures built by MakePicture; effect templates come from the
// content's XML and pair a script's maker with the values set there. The maker is looked up while
// the XML is read, so scripts must be registered before RegisterEffectTemplates runs. A template
// naming an unknown script goes into LeftOut, which WhyMissing later reads. A running effect calls
// InitEffect to copy the dispatcher's state, then MakePiece for its children.
void RegisterPartOneScripts();   // MagicArcher.cpp and its neighbours register through this
void RegisterPartTwoScripts();   // the troop, fire, strike and earth tactics

namespace {

// A function-local static is built on first use, so a registration made during static
// initialisation still finds a live map.
std::map<std::string, ScriptMaker>& Scripts() {
    static std::map<std::string, ScriptMaker> scripts;
    return scripts;
}

std::map<std::string, std::string>& LeftOut() {   // template name -> the unknown script it names
    static std::map<std::string, std::string> leftOut;
    return leftOut;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back;
// "Magic/Dart/Dart" gives "Dart".
std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

struct PieceLook {
    const char* path;
    bool hidesAtEnd;   // a burst: gone after its last frame
};

// The pieces of the volleys, projectiles, afterimages and slashes.
constexpr PieceLook kPieces[] = {
    {"Magic/Archer/ArcherRed", false},        {"Magic/Archer/ArcherGreen", false},
    {"Magic/Archer/Flame", false},            {"Magic/Archer/ArrowUp", false},
    {"Magic/Archer/FireArrowUp", false},      {"Magic/Archer/ArrowDown", false},
    {"Magic/Archer/FireArrowDown", false},    {"Magic/MoonArrow/MoonArrow", false},
    {"Magic/MoonArrow/MoonArrowExplode", true}, {"Magic/SunArrow/SunArrow", false},
    {"Magic/SunArrow/SunArrowExplode", true}, {"Magic/Dart/Dart", false},
    {"Magic/Misc/Explode", true},             {"Magic/HalfMoonChopped/HalfMoonChopped", false},
    {"Magic/FenShenZhan/FenShenZhan", false}, {"Magic/FenShenZhan/FenShenZhanBottom", false},
    {"Magic/GuiJi/GuiJi", false},             {"Magic/ShenGuiLuanWu/ShenGuiLuanWu1", false},
    {"Magic/ShenGuiLuanWu/ShenGuiLuanWu2", false}, {"Magic/ShenGuiLuanWu/ShenGuiLuanWu3", false},
    {"Magic/ShenGuiLuanWu/ShenGuiLuanWu4", false},
};
constexpr Vec3 kFlameStart{-30, 20, -2};   // the fire archer's flame at his clip's first frame

void RegisterPieces() {
    for (const PieceLook& p : kPieces) {
        const std::string path = p.path;
        const bool hides = p.hidesAtEnd;
        engine::Templates::Register(path, [path, hides] { return MakePicture(path, hides); });
    }
    for (const char* side : {"Red", "Green"}) {
        const std::string path = std::string("Magic/Archer/FireArcher") + side;
        // Calls MakePicture directly, so it does not depend on the flame's own template being
        // registered.
        engine::Templates::Register(path, [path] {
            GameObject* archer = MakePicture(path, false);
            GameObject* flame = MakePicture("Magic/Archer/Flame", false);
            flame->SetParent(archer);
            flame->zIsLayer = true;   // a part of the archer, drawn in front of him
            // Set after SetParent, so the offset counts from the archer.
            flame->localPosition = kFlameStart;
            return archer;
        });
    }
}

}  // namespace

// Accepts a value only when the whole text is a decimal int: "3" and "-2" parse, while "", " 3",
// "+3", "3x" and a number too big for int give the fallback.
int TemplateValues::Int(const std::string& key, int fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    int v = fallback;
    const std::string& s = it->second;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // For "3x" from_chars succeeds with v already 3; only the end check catches it, hence the
    // return of fallback rather than v.
    if (ec != std::errc() || end != s.data() + s.size()) return fallback;
    return v;
}

// A second registration under the same name replaces the first, but effect templates already
// registered keep the maker they copied.
void RegisterScript(const std::string& script, ScriptMaker maker) { Scripts()[script] = std::move(maker); }

bool HasScript(const std::string& script) { return Scripts().count(script) != 0; }

// LeftOut is keyed by the bare NAME, so the six characters of "Magic/" are cut off first.
std::string WhyMissing(const std::string& path) {
    const std::string name = path.rfind("Magic/", 0) == 0 ? path.substr(6) : path;
    const auto it = LeftOut().find(name);
    if (it != LeftOut().end()) return "its script " + it->second + " is not in the game";
    return "no such template";
}

// True means the text was read and parsed, even if some or all of its templates were left out.
bool RegisterEffectTemplates(const std::string& assetName) {
    const std::optional<std::string> text = engine::Assets::LoadText(assetName);
    if (!text) return false;   // the asset store has logged it
    pugi::xml_document doc;
    if (const std::string fault = engine::Xml::Parse(*text, doc); !fault.empty()) {
        engine::Log::Error("tactics: " + assetName + ": " + fault + "; no effect templates");
        return false;
    }
    for (pugi::xml_node t : doc.child("MagicTemplates").children("Template")) {
        const std::string name = t.attribute("NAME").value();
        const std::string script = t.attribute("SCRIPT").value();
        // pugixml gives "" for an absent attribute, so this catches a missing NAME as well as an
        // empty one.
        if (name.empty()) {
            engine::Log::Error("tactics: " + assetName + ": a template without a NAME is left out");
            continue;
        }
        const auto it = Scripts().find(script);
        if (it == Scripts().end()) {
            LeftOut()[name] = script;   // told when a tactic needs it
            continue;
        }
        // An earlier entry or load may have left this name out; clearing it keeps WhyMissing from
        // blaming a script that is now known.
        LeftOut().erase(name);
        TemplateValues values;
        for (pugi::xml_attribute a : t.attributes()) {
            const std::string key = a.name();
            if (key != "NAME" && key != "SCRIPT") values.values[key] = a.value();
        }
        // The template's lambda outlives this loop and the XML document, so it holds copies of the
        // name, maker and values.
        const ScriptMaker maker = it->second;
        engine::Templates::Register("Magic/" + name, [name, maker, values] {
            GameObject* o = GameObject::Create(name);
            maker(o, values);
            return o;
        });
    }
    return true;
}

void RegisterTactics() {
    RegisterPieces();
    RegisterPartOneScripts();
    RegisterPartTwoScripts();
    // The result is ignored: if the content cannot be read, the pieces and scripts registered
    // above stay in place.
    RegisterEffectTemplates();
}

GameObject* MakePicture(const std::string& path, bool hidesAtEnd) {
    GameObject* o = GameObject::Create(Leaf(path));
    engine::Sprite* s = o->AddComponent<engine::Sprite>();
    s->SetSprite(path);
    // Without a clip the picture stays a still sprite and hidesAtEnd has no effect.
    if (engine::Catalogue::Clip(path)) {
        auto* anim = o->AddComponent<engine::SpriteAnimation>();
        anim->Play(path);
        if (hidesAtEnd) {
            // The callback holds a Ref and checks it, so a sprite destroyed before its clip ends
            // is skipped. Only the sprite is hidden; the object itself lives on.
            engine::Ref<engine::Sprite> sprite = s;
            anim->onEnded = [sprite](const std::string&) {
                if (engine::Sprite* p = sprite.Get()) p->visible = false;
            };
        }
    }
    return o;
}

void SetAlpha(GameObject* piece, float a) {
    if (auto* s = piece->GetComponent<engine::Sprite>()) s->color = {1, 1, 1, a};
}

Vec3 EffectSetup::Scale() const { return side == WhichSide::Left ? WarSceneController::manScaleLeft : WarSceneController::manScaleRight; }

// Meant to run first in an effect's Start, since the rest of the effect reads the returned set-up.
// The pose is reset after the parent is set, so it is relative to MagicRoot. Without a war
// controller both general refs stay empty, and PositionOf then gives the origin.
EffectSetup InitEffect(GameObject* self) {
    MagicController& m = MagicController::Instance();
    if (GameObject* root = m.magicRoot.Get(); root && self->Parent() != root) self->SetParent(root);
    self->localPosition = {};
    self->localRotation = 0;
    self->localScale = {1, 1, 1};
    EffectSetup s;
    s.warCtrl = m.warCtrl;
    s.side = m.side;
    s.enemySide = m.enemySide;
    s.info = m.info;
    if (WarSceneController* w = m.warCtrl.Get()) {
        s.general = w->GetGeneral(s.side);
        s.enemyGeneral = w->GetGeneral(WarSceneController::Opposite(s.side));
    }
    return s;
}

Vec3 PositionOf(const engine::Ref<GeneralController>& g) {
    const GeneralController* c = g.Get();
    return c ? c->gameObject()->localPosition : Vec3{};
}

// g.y is ignored: the burst sits at y -5, and a smaller z is higher. With g = (100, 40, 0), dx 12
// and dz -20 the point is (112, -5, -20).
Vec3 BurstPoint(Vec3 g) {
    const int dx = engine::Random::Range(-30, 30);
    const int dz = engine::Random::Range(-30, 0);
    return {g.x + float(dx), -5, g.z + float(dz)};
}

// Position, turn and scale replace whatever the template's builder set. Callers that use the piece
// must check for null.
GameObject* MakePiece(const std::string& path, GameObject* parent, Vec3 local, Vec3 scale, bool active) {
    GameObject* o = engine::Templates::Instantiate(path, {}, parent);
    if (!o) return nullptr;
    o->localPosition = local;
    o->localRotation = 0;
    o->localScale = scale;
    o->SetActive(active);
    return o;
}

}  // namespace tactics
