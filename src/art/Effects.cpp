#include "art/Builtins.h"
#include "art/Art.h"
namespace art::builtin {
void RegisterEffects() {}
std::vector<std::string> EffectNames() { return {}; }
}
