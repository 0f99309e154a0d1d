// Frame cost of the world: many updating objects, creation/destroy churn, and
// a battlefield's load of routines and delayed calls, many dying in one frame.
#include <benchmark/benchmark.h>

#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override {
        angle += 90 * Time::DeltaTime();
        gameObject()->localRotation = angle;
    }
};

void FrameOf2000Objects(benchmark::State& state) {
    World::ResetForTests();
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    auto* root = GameObject::Create("root");
    for (int i = 0; i < 2000; ++i) GameObject::Create("o", root)->AddComponent<Spinner>();
    World::Get().Step(1.0f / 60);
    for (auto _ : state) World::Get().Step(1.0f / 60);
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

void Churn500ObjectsAFrame(benchmark::State& state) {
    World::ResetForTests();
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    std::vector<GameObject*> live;
    for (auto _ : state) {
        for (auto* o : live) Destroy(o);
        live.clear();
        for (int i = 0; i < 500; ++i) {
            auto* o = GameObject::Create("o");
            o->AddComponent<Spinner>();
            live.push_back(o);
        }
        World::Get().Step(1.0f / 60);
    }
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(Churn500ObjectsAFrame)->Unit(benchmark::kMicrosecond);

// A soldier's timers: a routine that waits for its next blow and a pending delayed call.
class Fighter : public Component {
public:
    static constexpr const char* kNextBlow = "NextBlow";

protected:
    void Awake() override { RegisterMethod(kNextBlow, [] {}); }
    void Start() override {
        StartRoutine(Fight());
        Invoke(kNextBlow, 1000);
    }

private:
    Routine Fight() {
        for (;;) co_await Wait(1000);
    }
};

std::vector<GameObject*> MakeFighters(GameObject* parent, int count) {
    std::vector<GameObject*> out;
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("fighter", parent);
        o->AddComponent<Fighter>();
        out.push_back(o);
    }
    World::Get().Step(1.0f / 60);   // their starts arm the timers
    return out;
}

// Every frame walks 2,000 routines and 2,000 pending calls, none of them due.
void FrameOf2000RoutinesAndCalls(benchmark::State& state) {
    World::ResetForTests();
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    MakeFighters(GameObject::Create("field"), 2000);
    for (auto _ : state) World::Get().Step(1.0f / 60);
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameOf2000RoutinesAndCalls)->Unit(benchmark::kMicrosecond);

// 2,000 fighters under one parent die in one frame: the destroys and that frame.
void MassDeathOf2000(benchmark::State& state) {
    World::ResetForTests();
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    GameObject* field = GameObject::Create("field");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GameObject*> fighters = MakeFighters(field, 2000);
        state.ResumeTiming();
        for (GameObject* o : fighters) Destroy(o);
        World::Get().Step(1.0f / 60);
    }
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(MassDeathOf2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
