// ArmySoakTest.cpp: the campaign with every king the computer's, checked at every month: the
// world's lists agree with its records, limits hold, every listed army has its object.
// The short form runs here; tools/army_soak.sh runs the long one (ZHULU_ARMY_SOAK_YEARS years
// for each seed 1..ZHULU_ARMY_SOAK_SEEDS) and prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CampaignRun.h"
#include "campaign/ArmyController.h"
#include "state/Misc.h"

namespace {

// Plays whole campaigns without a player and compares the world's lists with the records they
// name, once after loading and again at each month. For each seed the test has Soak build a
// backend and a run, and one MonthCheck walks cities, armies, generals and kings in that order.
// The order matters: the first two walks count how many lists each general is in, and the third
// judges those counts. The first fault ends that seed's run and becomes the test's failure
// message, while Figures collects numbers for the printed line.
int EnvInt(const char* name, int fallback) {
    // An unset or empty variable gives the fallback. Text that is no number becomes 0 through
    // atoi, and with 0 seeds the loop has nothing to run.
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Filled partly by the monthly check and partly by Soak. The values are printed and no expectation
// depends on them.
struct Figures {
    int lastYear = 0;
    int mapEntries = 0;   // loads of the "Strategy" scene
    long long largestMoney = 0;
    size_t mostArmies = 0;
    int falls = 0;
};

// One month's checks; the first fault names the seed and the date.
class MonthCheck {
public:
    // Keeps a reference to the caller's figures, which must outlive the check.
    MonthCheck(unsigned seed, Figures& figures) : seed(seed), figures(figures) {}

    // Called on the same object month after month: the experience and fallen members carry over
    // between calls, while the list counts and the fault start afresh.
    std::string operator()() {
        Informations& info = Informations::Instance();
        const int remnant = info.kingNum;
        std::map<int, int> seen;   // general -> lists he is in
        std::string fault;
        // Only the first fault is kept, but the walk goes on after it, so later lines must cope
        // with data that has already failed, such as an army without an object.
        auto fail = [&](const std::string& what) {
            if (fault.empty())
                fault = "seed " + std::to_string(seed) + ", year " + std::to_string(Controller::historyTime) + " month " +
                        std::to_string(HistoryTimeStatics::month + 1) + ": " + what;
        };
        // A prisoner may still carry the index of a king who has since fallen, so an inactive
        // holder passes as well as the present owner.
        auto fallenOr = [&](int holder, int owner) {
            const KingInfo* k = info.GetKingInfo(holder);
            return holder == owner || (k && k->active == 0);
        };
        // No owner (-1) and the remnant pass whatever their active flag says; other kings must be
        // active. Armies may not be ownerless, so their walk rules out -1 itself.
        auto standing = [&](int king) {
            const KingInfo* k = info.GetKingInfo(king);
            return king == -1 || king == remnant || (k && k->active == 1 && king < remnant);
        };

        for (int c = 0; c < Informations::cityNum; ++c) {
            const CityInfo& city = *info.GetCityInfo(c);
            const std::string at = " of city " + std::to_string(c);
            if (!standing(city.king)) fail("a fallen king " + std::to_string(city.king) + " holds city " + std::to_string(c));
            if (city.generals.size() > 10) fail(std::to_string(city.generals.size()) + " generals" + at);
            // Asking for exactly one match catches both a missing prefect and one listed twice. An
            // empty city is not tested, whatever its prefect field holds.
            if (!city.generals.empty() && std::count(city.generals.begin(), city.generals.end(), city.prefect) != 1)
                fail("the prefect " + std::to_string(city.prefect) + " is not a general" + at);
            if (city.reservist < 0 || city.reservist > city.reservistMax) fail("reservists" + at);
            if (city.money < 0) fail("money" + at);
            figures.largestMoney = std::max<long long>(figures.largestMoney, city.money);
            for (int g : city.generals) {
                ++seen[g];
                const GeneralInfo& x = *info.GetGeneralInfo(g);
                if (x.city != c || x.prisonerIdx != -1 || x.king != city.king) fail("general " + std::to_string(g) + at);
            }
            for (int g : city.prisons) {
                ++seen[g];
                const GeneralInfo& x = *info.GetGeneralInfo(g);
                // A prisoner in a city carries that city's index; one carried by an army has -1
                // instead, as the army walk below requires.
                if (x.city != c || x.prisonerIdx < 0 || !fallenOr(x.prisonerIdx, city.king))
                    fail("prisoner " + std::to_string(g) + at);
            }
        }
        // Collected for the reverse test further down, from map objects back to records.
        std::set<const ArmyInfo*> listed;
        for (const auto& army : info.armys) {
            listed.insert(army.get());
            const std::string at = " of an army of king " + std::to_string(army->king);
            const ArmyController* ctrl = army->armyCtrl.Get();
            // The link must hold both ways: the record finds its object, and the object points
            // back to this same record.
            if (!ctrl || ctrl->armyInfo != army) fail("no object bound" + at);
            if (army->generals.empty() || army->generals.size() > 5) fail(std::to_string(army->generals.size()) + " generals" + at);
            if (std::count(army->generals.begin(), army->generals.end(), army->commander) != 1) fail("the commander" + at);
            if (!standing(army->king) || army->king == -1) fail("a fallen or no king" + at);
            if (army->money < 0) fail("money" + at);
            figures.largestMoney = std::max<long long>(figures.largestMoney, army->money);
            if (ctrl && ctrl->GetState() == ArmyController::Running && ctrl->route.empty()) fail("running nowhere" + at);
            for (int g : army->generals) {
                ++seen[g];
                const GeneralInfo& x = *info.GetGeneralInfo(g);
                if (x.city != -1 || x.prisonerIdx != -1 || x.king != army->king) fail("general " + std::to_string(g) + at);
            }
            for (int g : army->prisons) {
                ++seen[g];
                const GeneralInfo& x = *info.GetGeneralInfo(g);
                if (x.city != -1 || x.prisonerIdx < 0 || !fallenOr(x.prisonerIdx, army->king)) fail("prisoner " + std::to_string(g) + at);
            }
        }
        figures.mostArmies = std::max(figures.mostArmies, info.armys.size());
        // This finds objects left behind after their record was removed, which the walk over the
        // list cannot see. Without the root object there is nothing to compare.
        if (const engine::GameObject* root = engine::GameObject::Find(StrategyController::kArmiesRoot)) {
            for (const engine::GameObject* o : root->Children()) {
                const ArmyController* ctrl = o->GetComponent<ArmyController>();
                if (!ctrl || !listed.count(ctrl->armyInfo.get())) fail("an army object of no listed record");
            }
        }

        for (int g = 0; g < Informations::generalNum; ++g) {
            const GeneralInfo& x = *info.GetGeneralInfo(g);
            const std::string who = "general " + std::to_string(g);
            const int lists = seen.count(g) ? seen[g] : 0;
            if (lists > 1) fail(who + " is in " + std::to_string(lists) + " lists");
            // A general in no list must be free in all three fields; one left with a king, a city
            // or a captor was lost from a list.
            if (lists == 0 && (x.king != -1 || x.city != -1 || x.prisonerIdx != -1)) fail(who + " is in no list but not free");
            if (x.soldierCur < 0 || x.soldierCur > x.soldierMax || x.knightCur < 0 || x.knightCur > x.knightMax)
                fail(who + "'s troops");
            if (x.healthCur < 0 || x.healthCur > x.healthMax || x.manaCur < 0 || x.manaCur > x.manaMax) fail(who + "'s health or mana");
            // On the first check there is no earlier value, so the general is compared with
            // himself and passes.
            const int before = experience.count(g) ? experience[g] : x.experience;
            // Experience may drop only to exactly 99999 at the top level: 120000 falling to 99999
            // passes there, but falling to 99998 does not.
            if (x.experience < before && !(x.level == Misc::kMaxLevel && x.experience == 99999)) fail(who + "'s experience fell");
            experience[g] = x.experience;
        }

        for (int k = 0; k <= remnant; ++k) {
            const KingInfo& king = *info.GetKingInfo(k);
            // The set makes each fall count once, though the king stays inactive in later months.
            // A king already inactive at the first check is counted too.
            if (king.active == 0 && !fallen.count(k)) {
                fallen.insert(k);
                ++figures.falls;
            }
            // Multisets keep duplicates, so a city listed twice differs from the same city held
            // once; plain sets would hide that.
            std::multiset<int> cities(king.cities.begin(), king.cities.end()), generals(king.generals.begin(), king.generals.end());
            std::multiset<int> heldCities, heldGenerals;
            for (int c = 0; c < Informations::cityNum; ++c)
                if (info.GetCityInfo(c)->king == k) heldCities.insert(c);
            // Captives are left out: a prisoner's king field may still name his lord, whose list
            // is not expected to contain him.
            for (int g = 0; g < Informations::generalNum; ++g)
                if (info.GetGeneralInfo(g)->king == k && info.GetGeneralInfo(g)->prisonerIdx == -1) heldGenerals.insert(g);
            const std::string who = "king " + std::to_string(k);
            if (k == remnant) {
                // The test runs one way: what the remnant lists he must hold, but he may hold more
                // than he lists. std::includes needs sorted ranges, which multisets provide.
                if (!std::includes(heldCities.begin(), heldCities.end(), cities.begin(), cities.end()) ||
                    !std::includes(heldGenerals.begin(), heldGenerals.end(), generals.begin(), generals.end()))
                    fail("the remnant lists what he does not hold");
            } else if (king.active == 1 && (cities != heldCities || generals != heldGenerals)) {
                fail(who + "'s lists are not what he holds");
            } else if (king.active == 0 && !(king.cities.empty() && king.generals.empty())) {
                fail(who + " fell but keeps his lists");
            }
        }
        return fault;
    }

private:
    unsigned seed;
    Figures& figures;
    std::map<int, int> experience;
    std::set<int> fallen;
};

// Years of one seed at 0.125 s a frame (four frames a tick); the first fault, or empty.
std::string Soak(unsigned seed, int years, Figures& figures) {
    // Declared before the run that is given it, and so destroyed after it.
    engine::HeadlessBackend backend;
    campaignrun::Run run(backend, 0.125f, seed);
    if (!run.Loaded()) return "the second scenario did not load";
    MonthCheck check(seed, figures);
    // The check after loading also records each general's starting experience, against which the
    // first month is measured.
    std::string fault = check();
    run.onMonth = [&] {
        figures.lastYear = run.Year();
        figures.mapEntries = run.MapEntries();
        if (fault.empty()) fault = check();
        // Only the map and the internal affairs scene may be current; any other one counts as a
        // fault.
        if (fault.empty() && engine::Scenes::Current() != strategyscene::kScene && engine::Scenes::Current() != "InternalAffairs")
            fault = "seed " + std::to_string(seed) + ": the scene " + engine::Scenes::Current() + " loaded";
    };
    // One month per call lets a fault stop the run early; 3 years make at most 36 calls.
    for (int m = 0; m < years * 12 && fault.empty(); ++m) run.RunMonths(1);
    return fault;
}

TEST(ArmySoak, EveryKingTheComputersKeepsTheWorldWholeMonthAfterMonth) {
    const int years = EnvInt("ZHULU_ARMY_SOAK_YEARS", 3);
    const int seeds = EnvInt("ZHULU_ARMY_SOAK_SEEDS", 2);
    for (int seed = 1; seed <= seeds; ++seed) {
        Figures figures;
        const auto start = std::chrono::steady_clock::now();
        const std::string fault = Soak(unsigned(seed), years, figures);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A non-fatal check, so the figures are still printed and the remaining seeds still run.
        EXPECT_EQ(fault, "");
        std::printf("seed %d: %d years (to %d, %d map entries) in %.2f s; largest money %lld, most armies %zu, kings fallen %d\n",
                    seed, years, figures.lastYear, figures.mapEntries, seconds, figures.largestMoney, figures.mostArmies,
                    figures.falls);
    }
}

}  // namespace
