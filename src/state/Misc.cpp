// Misc.cpp: experience and level rules.
#include "state/Misc.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

#include "engine/Random.h"
#include "state/GeneralInfo.h"

namespace {

constexpr int kLevel50Experience = 99999;
constexpr int kStatCap = 999;

int ClampToInt(std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Troop maxima of level L; surplus foot soldiers become cavalry from level 21 on.
void ApplyTroopBand(GeneralInfo& g, int level) {
    if (level <= 20) {
        g.soldierMax = 5 * level;
        g.soldierCur = std::min(g.soldierCur, g.soldierMax);
    } else if (level <= 40) {
        g.soldierMax = 200 - 5 * level;
        g.knightMax = 5 * level - 100;
        std::int64_t knights = g.knightCur;
        if (g.soldierCur > g.soldierMax) {
            knights += std::int64_t(g.soldierCur) - g.soldierMax;
            g.soldierCur = g.soldierMax;
        }
        g.knightCur = int(std::clamp<std::int64_t>(knights, 0, g.knightMax));
    } else {
        g.soldierMax = 0;
        g.knightMax = 100;
        g.knightCur = int(std::clamp<std::int64_t>(std::int64_t(g.knightCur) + g.soldierCur, 0, 100));
        g.soldierCur = 0;
    }
}

int GrowStat(int value, int by) { return int(std::clamp<std::int64_t>(std::int64_t(value) + by, 0, kStatCap)); }

}  // namespace

namespace Misc {

int GetLevelExperience(int lv) {
    switch (lv) {
        case 2: return 200;
        case 3: return 377;
        case 4: return 771;
        default: break;
    }
    if (lv > 49) return kLevel50Experience;
    // Far below zero the curve leaves the int range; clamping lv first keeps the 64-bit sum exact.
    const std::int64_t l = std::max(lv, -(1 << 24));
    return ClampToInt(1302 + 531 * (l - 5) + 137 * (l - 5) * (l - 4) / 2);
}

bool CheckIsLevelUp(GeneralInfo* gInfo) {
    if (!gInfo) return false;
    GeneralInfo& g = *gInfo;
    bool raised = false;
    // Level first: the threshold of level + 1 is only asked for levels below 50.
    while (g.level < kMaxLevel && g.experience >= GetLevelExperience(g.level + 1)) {
        const int level = ++g.level;
        ApplyTroopBand(g, level);
        const int manaGain = engine::Random::Range(1, 3);     // mana first: replays depend on the order
        const int healthGain = engine::Random::Range(1, 3);
        g.manaMax = GrowStat(g.manaMax, manaGain);
        g.healthMax = GrowStat(g.healthMax, healthGain);
        if (level == kMaxLevel) g.experience = kLevel50Experience;
        raised = true;
    }
    return raised;
}

int GetArmsIdx(int arms) {
    if (arms < 1) return -1;
    return std::bit_width(unsigned(arms)) - 1;
}

}  // namespace Misc
