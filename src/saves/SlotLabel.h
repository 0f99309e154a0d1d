#pragma once
// SlotLabel.h: the text of a save slot's label, shared by the save screen and the load screen.
#include <optional>
#include <string>
#include <string_view>

#include "saves/RecordController.h"

namespace slot_label {

// An empty slot's label; ten code points or fewer, so it never reads as a save.
std::string EmptySlotLabel(int slot);

// "进度" + numeral, the monarch's list name, "城数" + cities in two digits, "武将" + generals in
// three, "时间" + year + "年", two blanks between the parts. The zeros go before the number's
// text, so a missing value of -1 reads "0-1" or "00-1".
std::string SlotLabel(int slot, const RecordHeadInfo& head);

// The label of a slot with this summary, or the empty label for none.
std::string SlotLabel(int slot, const std::optional<RecordHeadInfo>& head);

// The summary a save made now would store; nullopt when the player's king has no record.
std::optional<RecordHeadInfo> HeadInfoOfGame();

// A label longer than ten code points names a save: a slot to confirm before overwriting it.
bool IsSavedSlotLabel(std::string_view label);

}  // namespace slot_label
