// MagicPartOne.cpp: the effect scripts of the volleys, throws, charges, blows and combinations,
// each made from a template's values.
#include "battle/tactics/MagicArcher.h"
#include "battle/tactics/MagicCombos.h"
#include "battle/tactics/MagicMelee.h"
#include "battle/tactics/MagicProjectiles.h"

namespace tactics {

// Gives each effect script's name a function that adds the matching component to an object and
// copies the template's values into it. The second argument of Int is the value used when the
// template has none. The charge and the projectile build their pieces from these values in Start,
// so they are set right as the component is added.
void RegisterPartOneScripts() {
    RegisterScript("MagicArcher", [](engine::GameObject* o, const TemplateValues& v) {
        auto* s = o->AddComponent<MagicArcher>();
        s->level = v.Int("level", 0);
        s->isWithFire = v.Int("isWithFire", 0) != 0;
    });
    RegisterScript("MagicMoonArrow", [](engine::GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicMoonArrow>()->type = v.Int("type", 0);
    });
    RegisterScript("MagicHalfMoonChopped", [](engine::GameObject* o, const TemplateValues& v) {
        // The level decides the size of the wedge, 2 * level - 1 crescents; the default 1 gives a
        // single one.
        o->AddComponent<MagicHalfMoonChopped>()->level = v.Int("level", 1);
    });
    RegisterScript("MagicFenShenZhan", [](engine::GameObject* o, const TemplateValues& v) {
        o->AddComponent<MagicFenShenZhan>()->zOff = float(v.Int("zOff", 0));
    });
    RegisterScript("MagicGuiJi", [](engine::GameObject* o, const TemplateValues&) { o->AddComponent<MagicGuiJi>(); });
    RegisterScript("MagicShenGuiLuanWu", [](engine::GameObject* o, const TemplateValues&) { o->AddComponent<MagicShenGuiLuanWu>(); });
    RegisterScript("MagicGuiKuShenHao", [](engine::GameObject* o, const TemplateValues&) { o->AddComponent<MagicGuiKuShenHao>(); });
    RegisterScript("MagicTianDiWuYong", [](engine::GameObject* o, const TemplateValues&) { o->AddComponent<MagicTianDiWuYong>(); });
}

}  // namespace tactics
