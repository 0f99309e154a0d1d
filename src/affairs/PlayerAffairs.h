#pragma once
// PlayerAffairs.h: the player's side of the yearly commands, apart from their panels: who may
// act, what a search finds, a fortification or development, a persuasion, the start of a
// promotion, the use-items rows and what using an object does to the world model. Draws go
// through engine::Random, one per statement, in the order each function names.
#include <array>
#include <string>
#include <vector>

class GeneralInfo;

namespace affairs {

// ---- who may act ----

enum class GeneralCommand { Search, Fortify, Develop };

// The ability test: search strength or intellect 85 or more; fortify strength 80 or more;
// develop intellect 80 or more.
bool PassesAbilityTest(GeneralCommand command, const GeneralInfo& g);
// The king's generals, in his list's order, who stand in a city, pass the test and are not his
// monarch; those who have acted this year are listed too (their rows are greyed).
std::vector<int> CommandCandidates(GeneralCommand command, int kingIdx);
// Every general held prisoner by the king, in ascending index.
std::vector<int> PrisonerCandidates(int kingIdx);
// The slot a promotion at this level fills or tests: 1 for 10..19, 2 for 20..29, 0 for 30..39,
// 3 from 40; -1 below 10.
int PromotionSlot(int level);
// The king's generals, in his list's order, of level 10 or more whose tested slot is empty.
std::vector<int> PromotionCandidates(int kingIdx);

// ---- search ----

constexpr int kCityObjectLimit = 50;   // a city storing this many finds nothing more

struct SearchResult {
    int findWhat = 0;         // 0 nothing, 1 a talent, 2 an item, 3 a troop tally, 4 a formation book
    int findGeneralIdx = -1;  // the free general found
    int code = -1;            // the object stored in the searcher's city
    std::string text;         // the searcher's report
};
// The searcher's city is searched: the outcome (one draw of 0..99), then the pick of a free
// general (only when someone is free) or the object's value (only when the city stores fewer
// than 50). A found object is appended to the city's objects.
SearchResult Search(int searcherIdx);
// The found general's answer, one draw: 0 he joins the searcher's city, 1 he refuses.
int AnswerFoundGeneral(int foundIdx, int cityIdx);

// ---- fortify and develop ----

// The increase drawn for the general's city, applied under its cap; the text names the whole
// increase drawn.
std::string Fortify(int generalIdx);
std::string Develop(int generalIdx);

// ---- persuade ----

constexpr int kOwnGeneralPair = 5;   // the player's own general coming back
// The prisoner is spoken to (he must be held in a city): he is inactive for the year. The
// king's own general rejoins with no draw; another king's draws r (0..99) and joins when r is
// below (100 - loyalty) / 2, otherwise refuses and loses 5..19 loyalty (a second draw), kept
// within 0..100. Returns the pair of lines spoken, 0 for a joining general of another king.
int Persuade(int prisonerIdx, int kingIdx);
// A prisoner joins the king in the city where he is held: full troops, loyalty 90, off the
// city's prison list (when he is on it), onto its generals and the king's.
void JoinPrisoner(int prisonerIdx, int kingIdx);

// ---- promotion ----

struct PromotionStart {
    bool isLast = false;              // the last promotion was given at once
    int tier = 2;                     // otherwise the options' tier
    std::array<int, 3> options{};     // the three offered, in button order
    bool isTopJobLevel = false;       // no further promotion pending after this one
};
// The last promotion is stored at once; otherwise the options are computed and nothing changes.
PromotionStart BeginPromotion(GeneralInfo& g);

// ---- use items ----

// The generals list's row: name, strength, intellect and item in columns, a Chinese character
// as wide as two blanks.
std::string GeneralRowText(int generalIdx);
// The objects list's row for a city object code; empty for an unknown kind.
std::string ObjectRowText(int code);
// Whether the general may take the object: a troop type or formation he lacks, an item he does
// not hold; any other kind may be taken.
bool CanTakeObject(const GeneralInfo& g, int code);

// Takes off the general's item into his city's objects (its code appended); false, and nothing
// changed, when he holds none or stands in no city.
bool StoreHeldItem(int generalIdx);

struct TakeResult {
    bool taken = false;     // the code was found in the city and removed
    int kind = 0;           // the code's kind
    int putBack = -1;       // an item: the code of the one he held, stored where the taken one was
};
// The general takes the first stored object equal to `code` in city `cityIdx`: a formation or
// troop type is learned, an item is put on in place of the one held.
TakeResult TakeObject(int generalIdx, int cityIdx, int code);

// The number of columns a text takes: a wide character two, any other one.
int TextColumns(const std::string& text);

}  // namespace affairs
