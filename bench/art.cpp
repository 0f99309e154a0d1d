// How long the game's own pictures and sounds take to make.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "art/Art.h"

static void BM_Portrait(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        char name[32];
        std::snprintf(name, sizeof name, "Head/Head%03d", i % 255 + 1);
        benchmark::DoNotOptimize(art::DrawPicture(name));
        ++i;
    }
}
BENCHMARK(BM_Portrait)->Unit(benchmark::kMillisecond);

static void BM_Item(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        char name[32];
        std::snprintf(name, sizeof name, "Item/Item%02d", i % 31 + 1);
        benchmark::DoNotOptimize(art::DrawPicture(name));
        ++i;
    }
}
BENCHMARK(BM_Item)->Unit(benchmark::kMillisecond);

static void BM_Panel(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::DrawPicture("UI/Panel/400x300"));
}
BENCHMARK(BM_Panel)->Unit(benchmark::kMillisecond);

static void BM_Effect(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSound("00053"));
}
BENCHMARK(BM_Effect)->Unit(benchmark::kMillisecond);

static void BM_Music(benchmark::State& state) {
    const char* tracks[] = {"Music01", "Music02", "Music03", "01", "02", "03", "04", "05", "06", "07", "08"};
    const std::string track = tracks[state.range(0)];
    state.SetLabel(track);
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSound(track));
}
BENCHMARK(BM_Music)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
