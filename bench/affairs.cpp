// The computer kings' yearly affairs, which run inside the click on the end-of-affairs box: one
// year on the largest scenario, its computer cities storing four or five objects and holding
// prisoners, the free generals still to be found. And the use-items panel with a king owning
// every city, each storing fifty objects: opening it, and a change of the selected general,
// which re-evaluates every object row (aim: well inside one 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "affairs/IAOverController.h"
#include "affairs/IAScene.h"
#include "affairs/UOController.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/Random.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"

namespace {

// Scenario 1 (eighteen kings), the player leading king 0. Every computer city stores four or
// five objects, and every third general of a computer king is held in the next computer city.
void Setup() {
    Informations::Reset();
    MODLoadController::Instance().LoadMOD(1);
    Controller::kingIndex = 0;
    Informations& info = Informations::Instance();
    std::vector<int> computerCities;
    for (int c = 0; c < Informations::cityNum; ++c)
        if (info.cities[size_t(c)].king > 0 && info.cities[size_t(c)].king < info.kingNum) computerCities.push_back(c);
    for (size_t i = 0; i < computerCities.size(); ++i) {
        CityInfo& city = info.cities[size_t(computerCities[i])];
        for (int n = 0; n < 4 + int(i % 2); ++n) {
            const int kind = 1 + (n + int(i)) % 3;   // an item, an arms bit, a formation bit
            const int value = kind == 1 ? (7 * n + int(i)) % Informations::equipmentNum : 1 << ((n + int(i)) % 7);
            city.objects.push_back(MakeCityObject(CityObjectKind(kind), value));
        }
    }
    for (size_t i = 0; i < computerCities.size(); ++i) {
        CityInfo& city = info.cities[size_t(computerCities[i])];
        CityInfo& jail = info.cities[size_t(computerCities[(i + 1) % computerCities.size()])];
        if (jail.king == city.king) continue;
        for (size_t k = city.generals.size(); k-- > 0;) {
            const int g = city.generals[k];
            if (k % 3 != 2 || g == city.prefect || g == info.kings[size_t(city.king)].generalIdx) continue;
            GeneralInfo& x = info.generals[size_t(g)];
            std::erase(info.kings[size_t(city.king)].generals, g);
            city.generals.erase(city.generals.begin() + long(k));
            x.city = computerCities[(i + 1) % computerCities.size()];
            x.prisonerIdx = jail.king;
            x.loyalty = 60;
            jail.prisons.push_back(g);
        }
    }
}

void OnIAOverLargestScenario(benchmark::State& state) {
    Setup();
    engine::Random::Seed(7);
    const Informations& info = Informations::Instance();
    const std::vector<KingInfo> kings = info.kings;
    const std::vector<CityInfo> cities = info.cities;
    const std::vector<GeneralInfo> generals = info.generals;
    int prisoners = 0;
    for (const CityInfo& c : cities) prisoners += int(c.prisons.size());
    for (auto _ : state) {
        IAOverController::OnIAOver();
        state.PauseTiming();
        Informations& world = Informations::Instance();
        world.kings = kings;
        world.cities = cities;
        world.generals = generals;
        state.ResumeTiming();
    }
    state.counters["prisoners"] = prisoners;
    engine::Random::SetSource(nullptr);
}
BENCHMARK(OnIAOverLargestScenario)->Unit(benchmark::kMicrosecond);

// ---- use items ----

constexpr float kStep = 1.0f / 60;

// King 0 holds all 48 cities, each storing 50 objects of every kind; the scene is up.
UOController* ItemsScene(engine::HeadlessBackend& backend) {
    Informations::Reset();
    MODLoadController::Instance().LoadMOD(1);
    Controller::kingIndex = 0;
    Informations& info = Informations::Instance();
    KingInfo& king = info.kings[0];
    king.cities.clear();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo& city = info.cities[size_t(c)];
        city.king = 0;
        king.cities.push_back(c);
        city.objects.clear();
        for (int n = 0; n < 50; ++n) {
            const int kind = 1 + (n + c) % 3;
            const int value = kind == 1 ? (n + c) % Informations::equipmentNum : 1 << ((n + c) % (kind == 2 ? 11 : 7));
            city.objects.push_back(MakeCityObject(CityObjectKind(kind), value));
        }
    }
    engine::World::ResetForTests();
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Clear();
    engine::Templates::Clear();
    iascene::RegisterInternalAffairs();
    iascene::BuildInternalAffairs();
    engine::World::Get().Step(kStep);
    engine::GameObject* panel = engine::GameObject::FindIncludingInactive("UsingObjects");
    return panel ? panel->GetComponent<UOController>() : nullptr;
}

void CloseScene() {
    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    engine::Scenes::Clear();
    engine::Templates::Clear();
}

void OpenUsingItems(benchmark::State& state) {
    engine::HeadlessBackend backend;
    UOController* panel = ItemsScene(backend);
    if (!panel) {
        state.SkipWithError("no use-items panel");
        return;
    }
    for (auto _ : state) {
        panel->gameObject()->SetActive(true);
        benchmark::DoNotOptimize(panel->objsList->GetCount());
        state.PauseTiming();
        panel->gameObject()->SetActive(false);
        state.ResumeTiming();
    }
    state.counters["rows"] = 48 * 50;
    CloseScene();
}
BENCHMARK(OpenUsingItems)->Unit(benchmark::kMillisecond);

void UsingItemsSelectionChange(benchmark::State& state) {
    engine::HeadlessBackend backend;
    UOController* panel = ItemsScene(backend);
    if (!panel) {
        state.SkipWithError("no use-items panel");
        return;
    }
    panel->gameObject()->SetActive(true);
    ListController* generals = panel->generalsInfoList.Get();
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        generals->SetItemSelected(row, true);
    }
    state.counters["rows"] = panel->objsList->GetCount();
    CloseScene();
}
BENCHMARK(UsingItemsSelectionChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
