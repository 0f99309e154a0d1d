#pragma once
// AffairsRules.h: the yearly domestic rules that the player's command panels and the computer
// kings' year share. Each works on the world model in place and draws from engine::Random, one
// draw per statement, in the order written here.
#include <array>

class CityInfo;
class GeneralInfo;

namespace affairs {

constexpr int kMaxDefense = 9999;
constexpr int kMaxPopulation = 999999;
constexpr int kJoinLoyalty = 90;          // a general's loyalty on the day he joins a king
constexpr int kMaxTacticId = 49;          // tactic ids and jobs 0..49

// ---- search ----

// A free general joins city c: inactive for the year, loyalty 90, the city's king, no longer a
// prisoner; his experience becomes that of the city's mean level (its generals before him; 0
// when none) and he rises to it. Appended to c's generals and its king's. No other list changes.
void AddGeneralToCity(int generalIdx, int cityIdx);

// One of the generals without a king (king -1), in ascending index, chosen uniformly with one
// draw; -1 and no draw when there is none.
int DrawFreeGeneral();

// What a search stores, by its outcome: 2 an item, 3 an arms bit, 4 a formation bit, each drawn
// uniformly with one draw, as a city object code. -1 and no draw for any other outcome.
int DrawFoundObject(int findWhat);

// ---- fortify and develop ----

// 0..9, plus 0..strength-81 (none at 80), plus 30: three draws. For strength 80 or more.
int FortifyIncrease(int strength);
// 0..999, plus 0..intellect*100-8001 (none at 80), plus 9000: three draws. For intellect 80 or more.
int DevelopIncrease(int intellect);
void AddDefense(CityInfo& city, int increase);      // capped at kMaxDefense
void AddPopulation(CityInfo& city, int increase);   // capped at kMaxPopulation

// ---- promotion ----

struct PromotionBase {
    int base;             // the tactic the options grow from (-1 for an empty first slot)
    int tier;             // 2: the option goes into slot 1; 3: into slot 2
    bool isTopJobLevel;   // no further promotion is pending after this one
};

// Level 19 or less, or slot 1 empty: slot 0, tier 2; otherwise slot 1, tier 3. A general whose
// slot 1 is still empty at level 20 or more has another promotion pending; so has one of 40 or
// more (the last promotion).
PromotionBase ChoosePromotionBase(const GeneralInfo& g);

// The three options of a base and tier, in button order; none above kMaxTacticId.
std::array<int, 3> PromotionOptions(int base, int tier);

// Slot 2 set and slot 3 empty: the last promotion is due.
bool IsLastPromotionDue(const GeneralInfo& g);
// The top tactic after slot 2's: 18 for a civil one (17 or less), 49 otherwise.
int LastPromotion(int slot2);

// The option into slot 1 (tier 2) or slot 2 (tier 3), and the matching job.
void StorePromotion(GeneralInfo& g, int tier, int option);

// ---- items ----

// Takes off the item he holds, bonus and all (figures limited to 0..999, current to maximum),
// then puts on item i with its bonus; an i outside the item table leaves him with none.
void ChangeGeneralsEquitment(GeneralInfo& g, int item);

}  // namespace affairs
