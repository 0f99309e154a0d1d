// How long the game's own pictures and sounds take to make.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "art/Art.h"

// Times art::DrawPicture and art::MakeSound directly, with no engine world or window. Benchmarks
// with many names step a counter through them, so their result is a mean over varied pictures,
// with the cheap name formatting inside the timed loop. DoNotOptimize keeps the compiler from
// dropping results that nothing reads.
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
        // Cycles through 1 to 31: i = 0 gives Item01, i = 30 gives Item31 and i = 31 starts again
        // at Item01.
        std::snprintf(name, sizeof name, "Item/Item%02d", i % 31 + 1);
        benchmark::DoNotOptimize(art::DrawPicture(name));
        ++i;
    }
}
BENCHMARK(BM_Item)->Unit(benchmark::kMillisecond);

// A battlefield figure's frame is drawn the first time it shows.
static void BM_SoldierFrame(benchmark::State& state) {
    const char* clips[] = {"Idle/0", "Run/1", "Attack/2", "Parry/0", "Dead/2"};
    int i = 0;
    for (auto _ : state) {
        char name[64];
        // The divisors 2, 3, 11 and 5 share no factor, so 330 different names pass before one
        // repeats. For example, i = 0 gives Soliders/Green/Knight001/Idle/0 and i = 1 gives
        // Soliders/Red/Solider002/Run/1.
        std::snprintf(name, sizeof name, "Soliders/%s/%s%03d/%s", i % 2 ? "Red" : "Green", i % 3 ? "Solider" : "Knight", i % 11 + 1,
                      clips[i % 5]);
        benchmark::DoNotOptimize(art::DrawPicture(name));
        ++i;
    }
}
BENCHMARK(BM_SoldierFrame)->Unit(benchmark::kMillisecond);

static void BM_GeneralFrame(benchmark::State& state) {
    // These are format strings for the snprintf below, so each must take exactly one int.
    const char* layers[] = {"HeadRed/Head%02d/AttackFront4/2", "BodyGreen/Body%02d/AttackFront4/2", "HorseRed/Horse%03d/Run/1"};
    int i = 0;
    for (auto _ : state) {
        char name[64], path[80];
        // Horses use numbers 1 to 5, heads and bodies 1 to 10: i = 2 gives
        // HorseRed/Horse003/Run/1.
        std::snprintf(name, sizeof name, layers[i % 3], i % 3 == 2 ? i % 5 + 1 : i % 10 + 1);
        std::snprintf(path, sizeof path, "Generals/%s", name);
        benchmark::DoNotOptimize(art::DrawPicture(path));
        ++i;
    }
}
BENCHMARK(BM_GeneralFrame)->Unit(benchmark::kMillisecond);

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
// DenseRange includes both ends, so this makes eleven runs, one for each entry of tracks; the two
// must change together.
BENCHMARK(BM_Music)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
