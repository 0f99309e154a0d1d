#include "art/Builtins.h"
#include "art/Art.h"
namespace art::builtin {
void RegisterMusic() {}
std::vector<std::string> MusicNames() { return {}; }
}
