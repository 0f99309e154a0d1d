// SGRules.cpp: the duel selection's rules.
#include "battle/SGRules.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/SceneStatics.h"
#include "state/WarRules.h"
#include "state/ZhongWen.h"

namespace SGRules {

namespace {

using War = SelectGeneralToWarStatics;

// Upper limit on the random draws in PickLeftGeneral before it settles for the first unbeaten
// general.
constexpr int kMaxPickDraws = 1000;

// The list as stored, with the commander (or prefect) moved to the front when he is in it.
std::vector<int> CommanderFirst(const std::vector<int>& generals, int commander) {
    std::vector<int> out;
    out.reserve(generals.size());
    // Checked first so that a commander who is not in the list is not added to it. {4, 7, 9} with
    // commander 9 becomes {9, 4, 7}; with commander 2 it stays as it is.
    const bool present = std::find(generals.begin(), generals.end(), commander) != generals.end();
    if (present) out.push_back(commander);
    // The others keep their stored order. Every further copy of the commander is dropped, so he
    // appears once.
    for (int g : generals)
        if (!(present && g == commander)) out.push_back(g);
    return out;
}

// One side of the war as read from the world model. The defaults are also the answer for a missing
// army or city: no generals and no king.
struct Side {
    std::vector<int> generals;
    int king = -1;
    int defense = 0;
    int speaker = -1;   // the army's commander or the city's prefect
};

// Expects an army already passed through LiveArmy; null gives the defaults. The defense stays 0,
// since only a city has one.
Side ArmySide(const std::shared_ptr<ArmyInfo>& army) {
    Side s;
    if (army) {
        s.generals = CommanderFirst(army->generals, army->commander);
        s.king = army->king;
        s.speaker = army->commander;
    }
    return s;
}

Side CitySide(int cityIdx) {
    Side s;
    if (const CityInfo* city = Informations::Instance().GetCityInfo(cityIdx)) {
        s.generals = CommanderFirst(city->generals, city->prefect);
        s.king = city->king;
        s.defense = city->defense;
        s.speaker = city->prefect;
    }
    return s;
}

// all_of holds for an empty list, and that is how a side without generals comes to count as
// beaten.
bool AllTrue(const std::vector<bool>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

int At(const std::vector<int>& list, int idx) {
    return idx >= 0 && idx < int(list.size()) ? list[size_t(idx)] : -1;
}

// prisonerIdx holds the king who keeps the general, or -1 when he is free. A general without a
// record is no prisoner.
bool Prisoner(int g) {
    const GeneralInfo* info = Informations::Instance().GetGeneralInfo(g);
    return info != nullptr && info->prisonerIdx != -1;
}

// The player is the right side. Any result other than RightLost reads as his victory, so the
// closing dialogue and the freeing of captives need warResult settled before they run.
bool PlayerLost() { return War::warResult == War::RightLost; }

}  // namespace

// Compares the pointers, not the contents: another record with equal values does not count as the
// same army.
std::shared_ptr<ArmyInfo> LiveArmy(const std::shared_ptr<ArmyInfo>& army) {
    if (!army) return nullptr;
    const auto& armys = Informations::Instance().armys;
    return std::find(armys.begin(), armys.end(), army) != armys.end() ? army : nullptr;
}

void InitLineUp() {
    Side left, right;
    switch (War::mode) {
        case War::FieldBattle:
            left = ArmySide(LiveArmy(War::enemy));
            right = ArmySide(LiveArmy(War::mine));
            break;
        case War::CityDefence:
            left = ArmySide(LiveArmy(War::enemy));
            right = CitySide(War::cityAttacked);
            break;
        case War::CityAssault:
            left = CitySide(War::cityAttacked);
            right = ArmySide(LiveArmy(War::mine));
            break;
        default:
            // Both sides empty: the war ends at once instead of reading what is not there.
            engine::Log::Error("SGRules::InitLineUp: no war mode " + std::to_string(War::mode) +
                               "; the campaign must write 0, 1 or 2 when it announces a war");
            break;
    }
    War::isWarBegin = false;
    // The lists are moved out of the sides here, so the flag and row vectors below take their
    // sizes from the statics, not from left and right.
    War::leftGenerals = std::move(left.generals);
    War::rightGenerals = std::move(right.generals);
    War::leftSelectIdx = War::rightSelectIdx = 0;
    // Flags and rows run parallel to the lists by index. Whoever reorders or shortens a list must
    // do the same to them. The assignments also wipe what an earlier war left behind.
    War::leftFailFlag.assign(War::leftGenerals.size(), false);
    War::rightFailFlag.assign(War::rightGenerals.size(), false);
    War::gPos.assign(War::rightGenerals.size(), 0);
    War::leftKing = left.king;
    War::rightKing = right.king;
    War::leftDefense = left.defense;
    War::rightDefense = right.defense;
    War::mineCommander = right.speaker;   // the defended city's prefect, or the player's commander
}

int LeftGeneral() { return At(War::leftGenerals, War::leftSelectIdx); }
int RightGeneral() { return At(War::rightGenerals, War::rightSelectIdx); }

bool IsRightBeaten(int idx) {
    return idx < 0 || idx >= int(War::rightFailFlag.size()) || War::rightFailFlag[size_t(idx)];
}

int FirstUsableMenu(int idx) { return IsRightBeaten(idx) ? 3 : 0; }

bool ApplyDuel(bool* isPrisoned) {
    *isPrisoned = false;
    const int li = War::leftSelectIdx, ri = War::rightSelectIdx;
    // Both positions are tested against the flags and the lists, because each is used to index
    // both.
    const bool pairOnLists = li >= 0 && li < int(War::leftFailFlag.size()) && li < int(War::leftGenerals.size()) &&
                             ri >= 0 && ri < int(War::rightFailFlag.size()) && ri < int(War::rightGenerals.size());
    // Tested before the pair, so a draw returns quietly even when the selection is not valid.
    if (War::warResult == War::DuelDraw) return false;
    if (!pairOnLists) {
        engine::Log::Error("SGRules::ApplyDuel: the pair " + std::to_string(li) + ", " + std::to_string(ri) +
                           " is not on the line-up; the duel counts as a draw");
        return false;
    }
    const int L = War::leftGenerals[size_t(li)], R = War::rightGenerals[size_t(ri)];
    // WarResult takes the winner first, so the two cases pass the same pair in opposite order:
    // LeftLost gives (R, L), RightLost gives (L, R).
    switch (War::warResult) {
        case War::LeftLost:
            War::leftFailFlag[size_t(li)] = true;
            *isPrisoned = WarResult(R, L);
            return true;
        case War::RightLost:
            War::rightFailFlag[size_t(ri)] = true;
            *isPrisoned = WarResult(L, R);
            return true;
        default:
            engine::Log::Error("SGRules::ApplyDuel: no duel result " + std::to_string(War::warResult) +
                               "; the battlefield writes 0, 1 or 2; counted as a draw");
            return false;
    }
}

bool WarResult(int winnerIdx, int loserIdx) {
    Informations& info = Informations::Instance();
    GeneralInfo* winner = info.GetGeneralInfo(winnerIdx);
    if (winner != nullptr) {
        // Never below 0: the band past level 49 is negative, and a win must not cost experience.
        winner->experience += BandGain(winner->level, 2);
        // Runs after the gain, so that a level reached by this very win is noticed now.
        Misc::CheckIsLevelUp(winner);
    }
    GeneralInfo* loser = info.GetGeneralInfo(loserIdx);
    // The winner has his experience by this point, even when the loser has no record.
    if (loser == nullptr) return false;
    // A general who fled the battlefield is never caught, and makes no roll; nor is one beaten by
    // a general without a record, who has no king to hold him.
    const bool captured = winner != nullptr && !WarSceneStatics::isEscape && RollCapture(loserIdx);
    if (captured) {
        // The captive is held by the winner's king, not by the winner himself, and his count of
        // escapes starts again from 0.
        loser->prisonerIdx = winner->king;
        loser->escape = 0;
    } else {
        ++loser->escape;
    }
    return captured;
}

// Overwrites the duel's result with the war's only when a side is finished; otherwise warResult
// keeps its value.
bool CheckWarOver() {
    if (AllTrue(War::leftFailFlag)) {
        War::warResult = War::LeftLost;
        return true;
    }
    if (AllTrue(War::rightFailFlag)) {
        War::warResult = War::RightLost;
        return true;
    }
    return false;
}

bool PickLeftGeneral() {
    // The shorter length is used, so a drawn position is valid in both the list and its flags.
    // With n at 0 the test below fails and nothing is drawn.
    const int n = std::min(int(War::leftGenerals.size()), int(War::leftFailFlag.size()));
    if (!std::any_of(War::leftFailFlag.begin(), War::leftFailFlag.begin() + n, [](bool f) { return !f; }))
        return false;
    // Drawn again until an unbeaten one comes up. A source that keeps giving beaten ones (a
    // broken or scripted one: a fair draw misses a thousand times in a row never) gets the first.
    for (int tries = 0; tries < kMaxPickDraws; ++tries) {
        // With flags {true, false, false} a draw of 0 is thrown away and a draw of 1 or 2 is
        // taken. The range is checked before the flags are indexed.
        const int k = engine::Random::Range(0, n);
        if (k >= 0 && k < n && !War::leftFailFlag[size_t(k)]) {
            War::leftSelectIdx = k;
            return true;
        }
    }
    // The search cannot run off the end, since the any_of above has already found an unbeaten
    // general among the first n.
    War::leftSelectIdx = int(std::find(War::leftFailFlag.begin(), War::leftFailFlag.end(), false) - War::leftFailFlag.begin());
    return true;
}

DialogueStep DuelResultDialogue(bool isPrisoned) {
    const ZhongWen& zw = ZhongWen::Instance();
    DialogueStep step;
    step.kind = DialogueStep::Kind::DuelResult;
    // A win is spoken by the commander or prefect, a loss by the beaten general himself.
    // LeftGeneral and RightGeneral read the current selection, so this has to run before
    // PickLeftGeneral moves it.
    if (War::warResult == War::LeftLost) {
        step.speaker = War::mineCommander;
        step.text = isPrisoned ? zw.wojundasheng + zw.GetGeneralName(LeftGeneral()) + zw.tanhao : zw.wojunshengli;
    } else {
        step.speaker = RightGeneral();
        step.text = isPrisoned ? zw.wozhanbai : zw.henyihan;
    }
    return step;
}

// Reads prisonerIdx on both sides, so it must run before FreeWinnersCaptives, which clears the
// winners' marks; after that the notice of freed generals would not appear.
std::vector<DialogueStep> ClosingDialogue(bool isRetreat) {
    const ZhongWen& zw = ZhongWen::Instance();
    const bool lost = PlayerLost();
    const int speaker = War::mineCommander;
    std::vector<DialogueStep> steps;
    steps.push_back({DialogueStep::Kind::WarOver, speaker,
                     isRetreat ? zw.qingkuangbumiao : lost ? zw.wojunzhanbai : zw.wojundahuoquansheng});

    // The winners can have captives too: generals caught in duels they lost on the way. If the
    // left side {3, 5} loses and 5 is held, the steps are the war-over line and one line for 5,
    // with the notice between them only if a winner is held.
    const std::vector<int>& winners = lost ? War::leftGenerals : War::rightGenerals;
    const std::vector<int>& losers = lost ? War::rightGenerals : War::leftGenerals;
    if (std::any_of(winners.begin(), winners.end(), Prisoner))
        steps.push_back({DialogueStep::Kind::Freed, speaker, lost ? zw.fuludewujiang : zw.womengbeifude});
    for (int g : losers) {
        if (!Prisoner(g)) continue;
        const std::string name = zw.GetGeneralName(g);
        steps.push_back({DialogueStep::Kind::Captive, speaker,
                         lost ? name + zw.beifulule + zw.tanhao : zw.womenfulule + name + zw.tanhao});
    }
    return steps;
}

// Only the winners are touched; captives from the losing side stay with the king who holds them.
bool FreeWinnersCaptives() {
    const std::vector<int>& winners = PlayerLost() ? War::leftGenerals : War::rightGenerals;
    bool any = false;
    for (int g : winners) {
        GeneralInfo* info = Informations::Instance().GetGeneralInfo(g);
        if (info == nullptr || info->prisonerIdx == -1) continue;
        info->prisonerIdx = -1;
        any = true;
    }
    return any;
}

}  // namespace SGRules
