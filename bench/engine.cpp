// Frame cost of the world: many updating objects, and creation/destroy churn.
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

}  // namespace

BENCHMARK_MAIN();
