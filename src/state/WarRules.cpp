/*
 * Decides the outcomes of won and lost fights. RollCapture looks the loser up, has CaptureBonus
 * weigh his horse and his throne, draws one number and lets IsCaptured compare them, while
 * BandGain takes a share of the experience between two levels.
 */
#include "state/WarRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/Monarch.h"

int LevelBand(int level) {
    return Misc::GetLevelExperience(level + 1) - Misc::GetLevelExperience(level);
}

int BandGain(int level, int divisor) {
    if (divisor <= 0) return 0;
    return std::max(0, LevelBand(level) / divisor);
}

int CaptureBonus(int loserIdx) {
    Informations& info = Informations::Instance();
    const GeneralInfo* g = info.GetGeneralInfo(loserIdx);
    if (g == nullptr) return 0;
    int b = g->equipment >= 27 && g->equipment <= 30 ? 1 : 0;
    if (IsMonarchOf(loserIdx, g->king)) {
        const KingInfo* k = info.GetKingInfo(g->king);
        if (k != nullptr && !k->cities.empty()) b += 3;
    }
    return b;
}

// With escape 0, b 0 is captured by r 51..99, b 1 by 76..99, and b 2 or more never. Each escape
// lowers the bar by 25.
bool IsCaptured(int b, int escape, int r) {
    // In 64 bits: escape counters are saved data and could be anything.
    return static_cast<long long>(r) > 50 + 25 * (static_cast<long long>(b) - escape);
}

bool RollCapture(int loserIdx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(loserIdx);
    if (g == nullptr) return false;
    const int b = CaptureBonus(loserIdx);
    const int r = engine::Random::Range(0, 100);
    return IsCaptured(b, g->escape, r);
}
