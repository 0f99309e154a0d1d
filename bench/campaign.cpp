// The campaign map with every king the computer's, as the soak runs it but without its checks:
// game months per wall second at the soak's step (0.125 s, 40 frames a month) and at 60 Hz
// (300 frames a month), with the armies on the map counted.
#include <benchmark/benchmark.h>

#include "../tests/campaign/CampaignRun.h"

namespace {

void Months(benchmark::State& state, float step) {
    engine::HeadlessBackend backend;
    campaignrun::Run run(backend, step, 1);
    if (!run.Loaded()) {
        state.SkipWithError("the second scenario did not load");
        return;
    }
    double armies = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = engine::Time::FrameCount();
        run.RunMonths(1);
        frames += engine::Time::FrameCount() - before;
        armies += double(Informations::Instance().armys.size());
    }
    state.counters["months"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["us_per_frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
    state.counters["armies"] = armies / double(state.iterations());
}

void SoakStep(benchmark::State& state) { Months(state, 0.125f); }
void SixtyHertz(benchmark::State& state) { Months(state, 1.0f / 60.0f); }

}  // namespace

BENCHMARK(SoakStep)->Iterations(2400)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixtyHertz)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
