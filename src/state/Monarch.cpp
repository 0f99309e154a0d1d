#include "state/Monarch.h"

#include "state/Informations.h"

bool IsMonarchOf(int generalIdx, int kingIdx) {
    const Informations& info = Informations::Instance();
    // The table as it stands: asking never loads a scenario.
    if (kingIdx < 0 || kingIdx >= info.kingNum || kingIdx >= int(info.kings.size())) return false;
    return info.kings[kingIdx].generalIdx == generalIdx;
}
