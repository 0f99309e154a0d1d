#pragma once
// ExpeditionFixture.h: the campaign scene with the player's first city stocked for expeditions,
// helpers that work the expedition and army panels by taps, and a checker of where every general
// stands.
#include <algorithm>
#include <map>

#include "StrategyFixture.h"
#include "campaign/AppointedPrefectController.h"
#include "campaign/ArmyCommandsController.h"
#include "campaign/ExpeditionController.h"
#include "campaign/MyPathfinding.h"
#include "campaign/SelectCommanderController.h"
#include "campaign/SelectTargetCity.h"

namespace campaigntest {

class ExpeditionFixture : public StrategyFixture {
protected:
    static constexpr int kOwn = 0;        // the player's; generals as Stock() puts them
    static constexpr int kForeign = 1;    // king 1's, his monarch alone
    static constexpr int kEmpty = 20;     // nobody's

    static ExpeditionController* Exp() { return CityPanel()->expedition->GetComponent<ExpeditionController>(); }
    static ArmyCommandsController* ArmyPanel() { return Targets()->armyCmdCtrl->GetComponent<ArmyCommandsController>(); }
    static SelectTargetCity* Choice() { return Exp()->selectTargetCity.Get(); }
    static MyPathfinding* Road() { return engine::GameObject::FindWithTag(MyPathfinding::kTag)->GetComponent<MyPathfinding>(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

    // City c holds exactly these generals of the player, in list order, with this prefect.
    static void Stock(int c, const std::vector<int>& generals, int prefect) {
        CityInfo* city = Info().GetCityInfo(c);
        for (int g : city->generals) Info().GetGeneralInfo(g)->city = -1;
        for (int g : generals) {
            GeneralInfo* r = Info().GetGeneralInfo(g);
            r->king = city->king;
            r->city = c;
            r->prisonerIdx = -1;
            KingInfo* king = Info().GetKingInfo(city->king);
            if (std::find(king->generals.begin(), king->generals.end(), g) == king->generals.end()) king->generals.push_back(g);
        }
        city->generals = generals;
        city->prefect = prefect;
    }

    void OpenExpedition(int c) {
        Loop()->SetGamePause();
        Targets()->AddCityTarget(c);
        Targets()->Show();
        Seconds(0.45);
        TapOn(CityPanel()->commands[0]->gameObject());
        Seconds(0.7);
        ASSERT_TRUE(Shown(Exp()));
        ASSERT_EQ(Exp()->state, ExpeditionController::NormalMode);
    }
    void Tick(int row) { TapOn(Exp()->generalsList[size_t(row)]->gameObject(), {30, 0, 0}); }
    // A button's click, and the frame in which a panel that polls it sees it.
    void Click(const engine::Ref<Button>& b) {
        TapOn(b->gameObject());
        Step(1);
    }
    // A row of the prefect or commander list: its label is anchored at its left end.
    void PickListRow(const std::vector<engine::Ref<engine::GameObject>>& rows, int i) {
        Seconds(0.45);
        TapOn(rows[size_t(i)].Get(), {40, 0, 0});
        Seconds(0.3);
    }
    int RowOf(int general) const {
        for (int i = 0; i < ExpeditionController::kRows; ++i)
            if (const PushedButton* row = Exp()->generalsList[size_t(i)].Get();
                row && row->gameObject()->ActiveSelf() && std::any_cast<int>(row->GetButtonData()) == general)
                return i;
        return -1;
    }

    // Every general in at most one place; a city's generals stationed there, an army's nowhere;
    // every owned city on its king's list and no other.
    static void CheckWorld() {
        std::map<int, int> places;
        for (int c = 0; c < Informations::cityNum; ++c) {
            const CityInfo* city = Info().GetCityInfo(c);
            for (int g : city->generals) {
                EXPECT_EQ(Info().GetGeneralInfo(g)->city, c) << "general " << g;
                ++places[g];
            }
            for (int k = 0; k < Info().kingNum; ++k) {
                const auto& list = Info().GetKingInfo(k)->cities;
                EXPECT_EQ(std::count(list.begin(), list.end(), c), city->king == k ? 1 : 0) << "city " << c << " king " << k;
            }
        }
        for (const auto& army : Info().armys)
            for (int g : army->generals) {
                EXPECT_EQ(Info().GetGeneralInfo(g)->city, -1) << "general " << g;
                ++places[g];
            }
        for (const auto& [g, n] : places) EXPECT_EQ(n, 1) << "general " << g;
    }
};

}  // namespace campaigntest
