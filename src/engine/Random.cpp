#include "engine/Random.h"

#include <algorithm>

namespace engine {

// Rejection keeps every value equally likely: the draws below 2^32 mod span
// would make the low values one draw more likely, so they are drawn again.
std::uint32_t SeededRandom::Below(std::uint32_t span) {
    const std::uint32_t reject = std::uint32_t(-span) % span;
    for (;;) {
        const std::uint32_t x = std::uint32_t(rng());
        if (x >= reject) return x % span;
    }
}

int SeededRandom::Range(int a, int b) {
    if (a == b) return a;
    // The span fits 32 bits even from INT_MIN to INT_MAX.
    if (a < b) return int(std::int64_t(a) + Below(std::uint32_t(std::int64_t(b) - a)));
    return int(std::int64_t(b) + 1 + Below(std::uint32_t(std::int64_t(a) - b)));
}

float SeededRandom::Range(float a, float b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    // Both ends included: draw on a fine integer grid over [a, b].
    constexpr std::uint32_t steps = 1u << 24;
    const std::uint32_t k = Below(steps + 1);
    // a + (b - a) may round past b or short of it: the top is b itself.
    if (k == steps) return b;
    return std::clamp(a + (b - a) * (float(k) / float(steps)), a, b);
}

int ScriptedRandom::Range(int a, int b) {
    ++draws;
    double v = a;
    if (next < int(values.size())) v = values[next++];
    else overrun = true;
    history.push_back({true, double(a), double(b), v});
    return int(v);
}

float ScriptedRandom::Range(float a, float b) {
    ++draws;
    double v = a;
    if (next < int(values.size())) v = values[next++];
    else overrun = true;
    history.push_back({false, double(a), double(b), v});
    return float(v);
}

namespace {
SeededRandom& DefaultSource() {
    static SeededRandom source{std::random_device{}()};
    return source;
}
RandomSource*& Current() {
    static RandomSource* current = nullptr;
    return current;
}
}  // namespace

RandomSource& Random::Game() { return Current() ? *Current() : DefaultSource(); }
void Random::Seed(std::uint32_t seed) { DefaultSource().Seed(seed); Current() = nullptr; }
void Random::SetSource(RandomSource* source) { Current() = source; }

}  // namespace engine
