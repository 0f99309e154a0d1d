// The general finder of the campaign menu for a king of 254 generals: opening it (the list of
// every general, the mini-map and the card) and a frame with it open.
#include "CampaignBench.h"
#include "campaign/FindGeneralController.h"
#include "campaign/MainMenu.h"
#include "ui/ListController.h"

namespace {

// Every general of the second scenario serves king 0 (254 and his monarch).
void EveryGeneralServes(Informations& info) {
    KingInfo* king = info.GetKingInfo(0);
    for (int g = 0; g < Informations::generalNum && king->generals.size() < 254; ++g) {
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (general->king == 0 || g == king->generalIdx) continue;
        general->king = 0;
        general->prisonerIdx = -1;
        king->generals.push_back(g);
    }
}

FindGeneralController* Finder(const campaignbench::Campaign& c) {
    return c.loop->mainMenuCtrl->GetComponent<MainMenu>()->commandAct[0]->GetComponent<FindGeneralController>();
}

void OpenFinder(benchmark::State& state) {
    campaignbench::Campaign campaign(EveryGeneralServes);
    FindGeneralController* finder = Finder(campaign);
    campaignbench::Campaign::TimeOpening(
        state, [&] { finder->gameObject()->SetActive(true); }, [&] { finder->gameObject()->SetActive(false); });
    finder->gameObject()->SetActive(true);
    state.counters["rows"] = double(finder->generalsList->GetCount());
}
BENCHMARK(OpenFinder)->Unit(benchmark::kMillisecond);

void FrameWithFinderOpen(benchmark::State& state) {
    campaignbench::Campaign campaign(EveryGeneralServes);
    FindGeneralController* finder = Finder(campaign);
    finder->gameObject()->SetActive(true);
    campaignbench::Campaign::TimeFrames(state);
    state.counters["rows"] = double(finder->generalsList->GetCount());
}
BENCHMARK(FrameWithFinderOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
