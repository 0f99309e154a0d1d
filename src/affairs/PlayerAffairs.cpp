// PlayerAffairs.cpp: the player's yearly commands on the world model.
#include "affairs/PlayerAffairs.h"

#include <algorithm>

#include "affairs/AffairsRules.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using engine::Random;

namespace affairs {

namespace {

constexpr int kSearchAbility = 85;
constexpr int kWorkAbility = 80;

Informations& Info() { return Informations::Instance(); }

// Splits by code point rather than byte, so that size() on the result counts characters whatever
// their encoded length.
std::vector<std::string> Chars(const std::string& s) {
    std::vector<std::string> out;
    for (char32_t cp : engine::utf8::Decode(s)) out.push_back(engine::utf8::Encode(cp));
    return out;
}

// A negative count gives no blanks; cast straight to size_t it would ask for a huge string.
std::string Blanks(int n) { return std::string(size_t(std::max(n, 0)), ' '); }

// An ability in three columns: two digits get a leading blank.
std::string Ability(int v) {
    const std::string digits = std::to_string(v);
    return (digits.size() == 2 ? " " : "") + digits;
}

// Fills the name to ten columns, counting a wide character as two: three characters take 6 + 4,
// four take 8 + 2, and five already fill it. A four-character name whose second is a blank, such
// as two characters spaced by two blanks, is only 6 wide and so is filled like three.
std::string NameColumn(const std::string& name) {
    const std::vector<std::string> c = Chars(name);
    if (c.size() == 3 || (c.size() == 4 && c[1] == " ")) return name + Blanks(4);
    if (c.size() == 4) return name + Blanks(2);
    return name;
}

// Centres the item name in twelve columns. Two wide characters are spread apart: 4 + 2 + 2 + 2 + 2
// = 12; four give 3 + 8 + 1 = 12, and six need no filling. An empty name still yields twelve
// blanks, so the column keeps its width.
std::string ItemColumn(const std::string& item) {
    const std::vector<std::string> c = Chars(item);
    switch (c.size()) {
        case 0: return Blanks(12);
        case 2: return Blanks(4) + c[0] + Blanks(2) + c[1] + Blanks(2);
        case 3: return Blanks(4) + item + Blanks(2);
        case 4: return Blanks(3) + item + Blanks(1);
        case 5: return Blanks(2) + item;
        default: return item;
    }
}

}  // namespace

bool PassesAbilityTest(GeneralCommand command, const GeneralInfo& g) {
    switch (command) {
        case GeneralCommand::Search: return g.strength >= kSearchAbility || g.intellect >= kSearchAbility;
        case GeneralCommand::Fortify: return g.strength >= kWorkAbility;
        case GeneralCommand::Develop: return g.intellect >= kWorkAbility;
    }
    return false;
}

std::vector<int> CommandCandidates(GeneralCommand command, int kingIdx) {
    std::vector<int> out;
    const KingInfo* king = Info().GetKingInfo(kingIdx);
    if (!king) return out;
    for (int g : king->generals) {
        const GeneralInfo* general = Info().GetGeneralInfo(g);
        if (general && general->city != -1 && g != king->generalIdx && PassesAbilityTest(command, *general))
            out.push_back(g);
    }
    return out;
}

std::vector<int> PrisonerCandidates(int kingIdx) {
    std::vector<int> out;
    // The whole table of generals is scanned, not a king's list, because a prisoner's own king can
    // be another one until JoinPrisoner moves him.
    for (int g = 0; g < Informations::generalNum; ++g)
        if (const GeneralInfo* general = Info().GetGeneralInfo(g); general && general->prisonerIdx == kingIdx)
            out.push_back(g);
    return out;
}

int PromotionSlot(int level) {
    if (level < 10) return -1;
    // Integer division gives the slot directly: level 17 gives 1, level 25 gives 2. The thirties
    // break the pattern and go back to slot 0.
    if (level < 30) return level / 10;
    return level < 40 ? 0 : 3;
}

std::vector<int> PromotionCandidates(int kingIdx) {
    std::vector<int> out;
    const KingInfo* king = Info().GetKingInfo(kingIdx);
    if (!king) return out;
    for (int g : king->generals) {
        const GeneralInfo* general = Info().GetGeneralInfo(g);
        // Being on the list is not enough: the general's own record must name this king too.
        if (!general || general->king != kingIdx) continue;
        const int slot = PromotionSlot(general->level);
        // The sign is tested first, since -1 (level below 10) cast to size_t would index far
        // outside the array.
        if (slot >= 0 && general->magic[size_t(slot)] == -1) out.push_back(g);
    }
    return out;
}

SearchResult Search(int searcherIdx) {
    const ZhongWen& zw = ZhongWen::Instance();
    SearchResult r;
    const GeneralInfo* searcher = Info().GetGeneralInfo(searcherIdx);
    CityInfo* city = searcher ? Info().GetCityInfo(searcher->city) : nullptr;
    const int roll = Random::Range(0, 100);
    // Five equally likely outcomes of twenty rolls each: 0..19 gives 0, 47 gives 2, 80..99 gives
    // 4.
    r.findWhat = roll / 20;
    // Set beforehand as the default, so the branches below that fall back to outcome 0 need only
    // reset findWhat.
    r.text = zw.sousuo_nothing;
    if (r.findWhat == 1) {
        r.findGeneralIdx = DrawFreeGeneral();
        if (r.findGeneralIdx == -1) r.findWhat = 0;
        else r.text = zw.sousuo_rencai;
    } else if (r.findWhat >= 2) {
        // Tested before the object is drawn, so a full city, or a searcher without one, uses no
        // second draw.
        if (!city || int(city->objects.size()) >= kCityObjectLimit) {
            r.findWhat = 0;
        } else {
            r.code = DrawFoundObject(r.findWhat);
            city->objects.push_back(r.code);
            r.text = zw.sousuo_wupin + ObjectRowText(r.code);
        }
    }
    return r;
}

int AnswerFoundGeneral(int foundIdx, int cityIdx) {
    const int roll = Random::Range(0, 100);
    // An even chance: rolls 0..49 give 0, rolls 50..99 give 1.
    const int answer = roll / 50;
    if (answer == 0) AddGeneralToCity(foundIdx, cityIdx);
    return answer;
}

std::string Fortify(int generalIdx) {
    const GeneralInfo* g = Info().GetGeneralInfo(generalIdx);
    CityInfo* city = g ? Info().GetCityInfo(g->city) : nullptr;
    // With no general or no city the report is empty, and this is settled before an increase is
    // worked out.
    if (!city) return {};
    const int increase = FortifyIncrease(g->strength);
    AddDefense(*city, increase);
    return ZhongWen::Instance().GetCityName(g->city) + ZhongWen::Instance().chucheng + std::to_string(increase);
}

// The counterpart of Fortify, driven by intellect and raising the population instead of the
// defense.
std::string Develop(int generalIdx) {
    const GeneralInfo* g = Info().GetGeneralInfo(generalIdx);
    CityInfo* city = g ? Info().GetCityInfo(g->city) : nullptr;
    if (!city) return {};
    const int increase = DevelopIncrease(g->intellect);
    AddPopulation(*city, increase);
    return ZhongWen::Instance().GetCityName(g->city) + ZhongWen::Instance().kaifa + std::to_string(increase);
}

int Persuade(int prisonerIdx, int kingIdx) {
    GeneralInfo* g = Info().GetGeneralInfo(prisonerIdx);
    if (!g) return 0;
    // Cleared before the outcome is known, so a refusal uses up his year just as joining does.
    g->active = 0;
    if (g->king == kingIdx) {
        JoinPrisoner(prisonerIdx, kingIdx);
        return kOwnGeneralPair;
    }
    const int r = Random::Range(0, 100);
    // Loyalty 60 gives 20, so rolls 0..19 succeed. At loyalty 99 or 100 the division gives 0 and
    // he can't be won over.
    const int chance = (100 - g->loyalty) / 2;
    if (r < chance) {
        JoinPrisoner(prisonerIdx, kingIdx);
        return 0;
    }
    // Taken from the loyalty before it falls: 100 gives pair 1, 75 gives 3, and 60 gives 5, held
    // to 4. For loyalty within 0..100 a refusal is thus at least 1 and stays distinct from the 0
    // of a joining general.
    const int pair = std::clamp((100 - g->loyalty) / 10 + 1, 0, 4);
    const int fall = Random::Range(5, 20);
    // The clamp matters for low values: loyalty 12 with a fall of 15 ends at 0, not -3.
    g->loyalty = std::clamp(g->loyalty - fall, 0, 100);
    return pair;
}

void JoinPrisoner(int prisonerIdx, int kingIdx) {
    GeneralInfo* g = Info().GetGeneralInfo(prisonerIdx);
    if (!g) return;
    g->loyalty = kJoinLoyalty;
    g->prisonerIdx = -1;
    g->soldierCur = g->soldierMax;
    g->knightCur = g->knightMax;
    g->king = kingIdx;
    if (CityInfo* city = Info().GetCityInfo(g->city)) {
        const auto it = std::find(city->prisons.begin(), city->prisons.end(), prisonerIdx);
        // Erasing end() would be undefined, so a missing entry is only logged, and he still joins
        // the city's generals below.
        if (it != city->prisons.end()) city->prisons.erase(it);
        else engine::Log::Error("general " + std::to_string(prisonerIdx) + " joins from a city that does not hold him");
        city->generals.push_back(prisonerIdx);
    }
    if (KingInfo* king = Info().GetKingInfo(kingIdx)) king->generals.push_back(prisonerIdx);
}

PromotionStart BeginPromotion(GeneralInfo& g) {
    PromotionStart p;
    // This path returns with the tier and options at their defaults, so isLast has to be checked
    // before they are used.
    if (IsLastPromotionDue(g)) {
        // The last promotion is derived from the one in slot 2, and the job then follows the new
        // entry.
        g.magic[3] = LastPromotion(g.magic[2]);
        g.job = g.magic[3];
        p.isLast = true;
        p.isTopJobLevel = true;
        return p;
    }
    const PromotionBase base = ChoosePromotionBase(g);
    p.tier = base.tier;
    p.isTopJobLevel = base.isTopJobLevel;
    p.options = PromotionOptions(base.base, base.tier);
    return p;
}

std::string GeneralRowText(int generalIdx) {
    const ZhongWen& zw = ZhongWen::Instance();
    const GeneralInfo* g = Info().GetGeneralInfo(generalIdx);
    if (!g) return {};
    // With the names and items the columns are built for, and abilities of two or three digits, a
    // row is 10 + 3 + 4 + 3 + 1 + 12 = 33 columns wide.
    return NameColumn(zw.GetGeneralName1(generalIdx)) + Ability(g->strength) + Blanks(4) + Ability(g->intellect) +
           Blanks(1) + ItemColumn(zw.GetEquipmentName(g->equipment));
}

std::string ObjectRowText(int code) {
    const ZhongWen& zw = ZhongWen::Instance();
    const int value = CityObjectValue(code);
    switch (CityObjectKindOf(code)) {
        case CityObjectKind::Formation: return zw.GetFormationName(value) + zw.zhishu;
        case CityObjectKind::Arms: return zw.GetArmsName(value) + zw.bingfu;
        case CityObjectKind::Equipment: return zw.GetEquipmentName(value);
    }
    return {};
}

// Formations and arms are bit masks, so an overlap means he already knows it: with formation 5,
// value 4 is refused and value 2 accepted. Equipment is a single value, hence the plain
// comparison.
bool CanTakeObject(const GeneralInfo& g, int code) {
    const int value = CityObjectValue(code);
    switch (CityObjectKindOf(code)) {
        case CityObjectKind::Formation: return (g.formation & value) == 0;
        case CityObjectKind::Arms: return (g.arms & value) == 0;
        case CityObjectKind::Equipment: return value != g.equipment;
    }
    return true;
}

bool StoreHeldItem(int generalIdx) {
    GeneralInfo* g = Info().GetGeneralInfo(generalIdx);
    // A general marching with an army has no city to store the item in.
    CityInfo* city = g && g->equipment != -1 ? Info().GetCityInfo(g->city) : nullptr;
    if (!city) return false;
    // The code is built while the general still holds the item; the next call replaces it with -1,
    // meaning none.
    city->objects.push_back(MakeCityObject(CityObjectKind::Equipment, g->equipment));
    ChangeGeneralsEquitment(*g, -1);
    return true;
}

TakeResult TakeObject(int generalIdx, int cityIdx, int code) {
    TakeResult r;
    GeneralInfo* g = Info().GetGeneralInfo(generalIdx);
    CityInfo* city = Info().GetCityInfo(cityIdx);
    if (!g || !city) return r;
    const auto it = std::find(city->objects.begin(), city->objects.end(), code);
    if (it == city->objects.end()) return r;
    // erase returns the position after the removed object, which is where an item put back must
    // go. Taking b from a, b, c while holding h leaves a, c, and inserting before c gives a, h, c,
    // so the other rows keep their places.
    const auto p = city->objects.erase(it);
    r.taken = true;
    r.kind = int(CityObjectKindOf(code));
    const int value = CityObjectValue(code);
    switch (CityObjectKindOf(code)) {
        case CityObjectKind::Formation: g->formation |= value; break;
        case CityObjectKind::Arms: g->arms |= value; break;
        case CityObjectKind::Equipment:
            if (g->equipment != -1) {
                r.putBack = MakeCityObject(CityObjectKind::Equipment, g->equipment);
                city->objects.insert(p, r.putBack);
            }
            // Comes after the exchange above, which still needs the old equipment value to make
            // the put-back code.
            ChangeGeneralsEquitment(*g, value);
            break;
    }
    return r;
}

// Three wide characters and two blanks give 3 * 2 + 2 = 8, whatever the byte length.
int TextColumns(const std::string& text) {
    int columns = 0;
    for (char32_t cp : engine::utf8::Decode(text)) columns += engine::utf8::IsWide(cp) ? 2 : 1;
    return columns;
}

}  // namespace affairs
