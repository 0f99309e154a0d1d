// MagicPartTwo.cpp: the effect scripts of the reinforcements, chariots, seal, heal, dragons and
// fire, lightning and swords, stones, whirlwinds and mines, each made from a template's values,
// and the templates of their pieces.
#include "battle/tactics/MagicEarth.h"
#include "battle/tactics/MagicFire.h"
#include "battle/tactics/MagicStrikes.h"
#include "battle/tactics/MagicTroops.h"
#include "engine/Particles.h"
#include "engine/World.h"

using engine::GameObject;

namespace tactics {

namespace {

// Registers two kinds of builders by name: the templates of the pieces that effects show, and the
// scripts that run the effects. RegisterPieces turns each entry of the piece table into a builder
// that calls MakePicture, and Motes is the one particle set-up that the heal and the dragon share
// with different numbers. RegisterPartTwoScripts is the way in: it registers the pieces, then
// gives each script name a function that adds the component to an object and copies in the
// template's values.
struct PieceLook {
    const char* path;
    bool hidesAtEnd;
};

// The path is the name the template is registered under as well as the one MakePicture gets, so it
// must match the name an effect asks for. The flag is handed to MakePicture unchanged.
constexpr PieceLook kPieces[] = {
    {"Magic/ChongChe/ChongChe", false},
    {"Magic/YellowDragon/YellowDragon", false},    {"Magic/YellowDragon/FireUp", false},
    {"Magic/YellowDragon/FireDown", false},        {"Magic/YellowDragon/FireExplode", true},
    {"Magic/FireDragon/FireDragon1", false},       {"Magic/FireDragon/FireDragon2", false},
    {"Magic/FireDragon/FireDragon3", false},       {"Magic/BaMianHuo/BaMianHuo", false},
    {"Magic/LightningStroke/LightningStroke", true}, {"Magic/LightningStroke/LightningStrokeHead", true},
    {"Magic/MagicSword/MagicSwordUp", false},      {"Magic/MagicSword/MagicSwordDown", false},
    {"Magic/MagicSword/MagicSwordDownMain", false}, {"Magic/MagicSword/MagicSwordPartical", true},
    {"Magic/JuShi/JuShi", false},                  {"Magic/JuShi/JuShiDown", false},
    {"Magic/JuShi/JuShiParticle", true},           {"Magic/TuShi/TuShi", false},
    {"Magic/Tornado/Tornado", false},              {"Magic/Mine/Mine", true},
};

// Golden motes: the heal's rise before the view, the dragon's sparks about the caster.
void Motes(engine::ParticleSystem* p, const char* sprite, float rate, float speed, float size) {
    // The cap of 400 is not reached by either use: 300 motes a second living 0.8 s make about 240
    // at once, and 60 a second make about 48. A higher rate or a longer life has to be checked
    // against it.
    p->spriteName = sprite;
    p->emissionRate = rate;
    p->lifetime = 0.8f;
    p->startSpeed = speed;
    p->spread = 150;
    p->directionDegrees = 90;
    p->startSize = size;
    // Motes shrink to a quarter, 20 to 5 for the heal and 10 to 2.5 for the dragon, and fade to
    // alpha 0, so they do not vanish abruptly at the end of their life.
    p->endSize = size * 0.25f;
    p->startColor = {1, 0.92f, 0.55f, 1};
    p->endColor = {1, 0.75f, 0.2f, 0};
    p->gravity = {0, 30, 0};
    p->maxParticles = 400;
    p->playOnStart = true;
}

void RegisterPieces() {
    for (const PieceLook& p : kPieces) {
        // Copied into locals so that the lambda owns its values; it is called after this loop has
        // ended, when the loop's reference is gone.
        const std::string path = p.path;
        const bool hides = p.hidesAtEnd;
        engine::Templates::Register(path, [path, hides] { return MakePicture(path, hides); });
    }
    engine::Templates::Register(Magic2617::particalName1, [] {
        // Built by hand because this piece is a particle system, not a picture from the table. The
        // same name serves as the template's key and as the sprite of its motes.
        GameObject* o = GameObject::Create("YellowDragonParticle1");
        Motes(o->AddComponent<engine::ParticleSystem>(), Magic2617::particalName1, 60, 70, 10);
        return o;
    });
    RegisterTroopPieces();
}

}  // namespace

void RegisterPartTwoScripts() {
    RegisterPieces();
    RegisterScript("MagicAmbush", [](GameObject* o, const TemplateValues& v) {
        // The last two numbers are the bounds given to ClampLevel, and they differ by script: 0 to
        // 3 here, 0 to 2 for the chariots, 1 to 3 for the stones.
        o->AddComponent<MagicAmbush>()->level = ClampLevel("MagicAmbush", v.Int("level", 0), 0, 3);
    });
    RegisterScript("MagicChongChe", [](GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicChongChe>()->level = ClampLevel("MagicChongChe", v.Int("level", 1), 0, 2);
    });
    RegisterScript("MagicBaMenJinSuo", [](GameObject* o, const TemplateValues&) { o->AddComponent<MagicBaMenJinSuo>(); });
    RegisterScript("Magic2666", [](GameObject* o, const TemplateValues&) {
        // The heal's particle system sits on the effect object itself, beside the script, while
        // the dragon's motes are a separate template made in RegisterPieces.
        Motes(o->AddComponent<engine::ParticleSystem>(), "Magic/2666", 300, 170, 20);
        o->AddComponent<Magic2666>();
    });
    RegisterScript("Magic2617", [](GameObject* o, const TemplateValues&) { o->AddComponent<Magic2617>(); });
    RegisterScript("MagicFireDragon", [](GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicFireDragon>()->level = v.Int("level", 1);
    });
    RegisterScript("MagicBaMianHuo", [](GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicBaMianHuo>()->level = v.Int("level", 1);
    });
    RegisterScript("MagicLightningStroke", [](GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicLightningStroke>()->level = v.Int("level", 1);
    });
    RegisterScript("MagicLightningStrokeHead", [](GameObject* o, const TemplateValues&) { o->AddComponent<MagicLightningStrokeHead>(); });
    RegisterScript("MagicSword", [](GameObject* o, const TemplateValues& v) { o->AddComponent<MagicSword>()->level = v.Int("level", 1); });
    RegisterScript("MagicJuShi", [](GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicJuShi>()->level = ClampLevel("MagicJuShi", v.Int("level", 1), 1, 3);
    });
    RegisterScript("MagicTuShi", [](GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicTuShi>()->level = ClampLevel("MagicTuShi", v.Int("level", 1), 1, 3);
    });
    RegisterScript("MagicTornado", [](GameObject* o, const TemplateValues& v) { o->AddComponent<MagicTornado>()->level = v.Int("level", 1); });
    RegisterScript("MagicMine", [](GameObject* o, const TemplateValues& v) { o->AddComponent<MagicMine>()->level = v.Int("level", 1); });
}

}  // namespace tactics
