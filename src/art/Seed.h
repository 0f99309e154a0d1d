#pragma once
// The seed of a picture or a sound is its name; the stream drawn from it is
// the same on every machine and run.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace art {

// FNV-1a over the bytes of the name: the same on every platform and run,
// unlike std::hash.
std::uint64_t Seed(std::string_view name);

// splitmix64: a tiny stream whose output is fixed by its seed everywhere
// (the standard distributions are not portable, so none is used).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next();
    double Unit();                                          // [0, 1)
    double Uniform(double a, double b) { return a + (b - a) * Unit(); }  // [a, b)
    int Range(int a, int b);                                // [a, b); Range(a, a) == a
    bool Chance(double p) { return Unit() < p; }
    template <class T, std::size_t N> const T& Pick(const T (&items)[N]) { return items[Range(0, int(N))]; }

private:
    std::uint64_t state;
};

}  // namespace art
