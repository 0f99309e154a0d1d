#pragma once
// The game's one random source. Every rule of the game draws from Random::Game(),
// one draw per statement (argument order is unspecified in C++). Tests install a
// ScriptedRandom, which hands out planned values and counts the draws.
//
// A seed replays the same game on every build: the generator's output is fixed by
// the standard, and the ranges are mapped from it by our own code (the standard
// distributions differ between libraries).
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int   Range(int a, int b) = 0;       // [a, b) with b excluded; Range(a, a) == a; a > b gives (b, a]
    virtual float Range(float a, float b) = 0;   // [a, b], both ends included
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 5489u) : rng(seed) {}
    void Seed(std::uint32_t seed) { rng.seed(seed); }
    int   Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    std::uint32_t Below(std::uint32_t span);   // uniform in [0, span), span > 0
    std::mt19937 rng;
};

// Gives the planned values in order; a draw past the plan fails the test through
// Exhausted() and returns the low end. Int and float draws share one queue.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> plan) : values(std::move(plan)) {}
    void Push(double value) { values.push_back(value); }
    int   Range(int a, int b) override;
    float Range(float a, float b) override;

    int  Draws() const { return draws; }
    bool Exhausted() const { return overrun; }
    int  Remaining() const { return int(values.size()) - next; }

    struct Draw { bool isInt; double a, b, value; };
    const std::vector<Draw>& History() const { return history; }  // every draw with its bounds

private:
    std::vector<double> values;
    std::vector<Draw>   history;
    int  next = 0;
    int  draws = 0;
    bool overrun = false;
};

class Random {
public:
    static RandomSource& Game();                  // the current source (a SeededRandom at start-up)
    static int   Range(int a, int b) { return Game().Range(a, b); }
    static float Range(float a, float b) { return Game().Range(a, b); }
    static void  Seed(std::uint32_t seed);       // reseeds the default source and makes it current
    static void  SetSource(RandomSource* source);  // nullptr restores the default; the caller owns it
};

// Installs a source for the lifetime of the scope.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source) { Random::SetSource(&source); }
    ~ScopedRandomSource() { Random::SetSource(nullptr); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
};

}  // namespace engine
