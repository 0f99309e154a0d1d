#include "engine/Random.h"

#include <algorithm>

namespace engine {

int SeededRandom::Range(int a, int b) {
    if (a == b) return a;
    if (a < b) return std::uniform_int_distribution<int>(a, b - 1)(rng);
    return std::uniform_int_distribution<int>(b + 1, a)(rng);
}

float SeededRandom::Range(float a, float b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    // Both ends included: draw on a fine integer grid over [a, b].
    constexpr std::uint32_t steps = 1u << 24;
    std::uint32_t k = std::uniform_int_distribution<std::uint32_t>(0, steps)(rng);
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
