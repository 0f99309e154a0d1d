#include "art/Builtins.h"
#include "art/Canvas.h"
namespace art::builtin {
void RegisterItems() {}
}
