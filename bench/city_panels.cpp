// The campaign's heaviest city panel: opening conscription on a city of ten generals (ten rows,
// the slider, eleven arms buttons), and a frame with it open.
#include "CampaignBench.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/ConscriptionController.h"

namespace {

constexpr int kCity = 9;   // king 0's in the second scenario

// King 0's city holds ten generals.
void TenGenerals(Informations& info) {
    CityInfo* city = info.GetCityInfo(kCity);
    for (int g = 0; g < Informations::generalNum && city->generals.size() < 10; ++g) {
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (general->king != -1 || general->city != -1) continue;
        general->king = 0;
        general->city = kCity;
        city->generals.push_back(g);
    }
}

ConscriptionController* Conscription(const campaignbench::Campaign& c) {
    return c.loop->choiceTarget->cityCmdCtrl->conscription.Get();
}

void OpenConscription(benchmark::State& state) {
    campaignbench::Campaign campaign(TenGenerals);
    ConscriptionController* cons = Conscription(campaign);
    size_t rows = 0;
    campaignbench::Campaign::TimeOpening(
        state, [&] { cons->SetCity(kCity); },
        [&] {
            rows = cons->gList.size();
            cons->gameObject()->SetActive(false);   // the rows are destroyed, freed in the next step
        });
    state.counters["rows"] = double(rows);
}
BENCHMARK(OpenConscription)->Unit(benchmark::kMillisecond);

void FrameWithConscriptionOpen(benchmark::State& state) {
    campaignbench::Campaign campaign(TenGenerals);
    Conscription(campaign)->SetCity(kCity);
    campaignbench::Campaign::TimeFrames(state);
    state.counters["objects"] = double(engine::World::Get().LiveObjectCount());
}
BENCHMARK(FrameWithConscriptionOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
