// SlotLabel.cpp: the slot labels, built from the texts of ZhongWen.
#include "saves/SlotLabel.h"

#include "engine/Utf8.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

namespace slot_label {

namespace {

// Put between the parts of a label; both the empty and the filled form are joined with it.
constexpr const char* kTwoBlanks = "  ";
constexpr const char* kNoSave = "未存档";   // not saved: after the slot's name on an empty slot
constexpr int kSavedLabelMin = 11;          // code points

// A slot number outside the numeral table yields the prefix alone, so a bad number costs a numeral
// and not a read past the table.
std::string SlotName(int slot) {
    const ZhongWen& zw = ZhongWen::Instance();
    const bool known = slot >= 0 && slot < int(zw.shuzi.size());
    return zw.jindu + (known ? zw.shuzi[size_t(slot)] : std::string());
}

// Zeros before the number's text until the value reaches 10^(digits-1).
std::string Padded(int value, int digits) {
    std::string zeros;
    int limit = 1;
    // For three digits the limit starts at 100. The value 7 is below 100 and below 10, so it gets
    // two zeros and reads "007"; 0 reads "000", since the loop stops at 1 and to_string supplies
    // the last digit. A value that is already wide enough passes unchanged.
    for (int d = 1; d < digits; ++d) limit *= 10;
    for (; limit > 1 && value < limit; limit /= 10) zeros += '0';
    return zeros + std::to_string(value);
}

}  // namespace

std::string EmptySlotLabel(int slot) { return SlotName(slot) + kTwoBlanks + kNoSave; }

std::string SlotLabel(int slot, const RecordHeadInfo& head) {
    const ZhongWen& zw = ZhongWen::Instance();
    return SlotName(slot) + kTwoBlanks + zw.GetGeneralName1(head.generalIdx) + kTwoBlanks + zw.chengshu +
           Padded(head.cityNum, 2) + kTwoBlanks + zw.wujiang + Padded(head.generalNum, 3) + kTwoBlanks +
           zw.shijian + std::to_string(head.HistoryTime) + zw.nian;
}

std::string SlotLabel(int slot, const std::optional<RecordHeadInfo>& head) {
    // The dereferenced head is a plain RecordHeadInfo, so this picks the overload above and does
    // not call itself.
    return head ? SlotLabel(slot, *head) : EmptySlotLabel(slot);
}

std::optional<RecordHeadInfo> HeadInfoOfGame() {
    // With kingIndex at -1 the getter returns nullptr, which becomes nullopt here and an empty
    // label in SlotLabel.
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    if (!king) return std::nullopt;
    return RecordHeadInfo{king->generalIdx, int(king->cities.size()), int(king->generals.size()),
                          Controller::historyTime};
}

// Counts code points, not bytes: the three characters of kNoSave alone take nine bytes in UTF-8,
// so a byte count would take an empty slot for a save.
bool IsSavedSlotLabel(std::string_view label) { return engine::utf8::Length(label) >= kSavedLabelMin; }

}  // namespace slot_label
