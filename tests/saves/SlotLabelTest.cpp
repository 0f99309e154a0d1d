// The slot label that the save and load screens show.
#include <gtest/gtest.h>

#include "saves/SlotLabel.h"
#include "state/ZhongWen.h"
#include "support/StateReset.h"

namespace {

// Checks slot labels against strings put together from the ZhongWen tables, then checks how a
// saved slot's label is told from an empty one's. The slot_label functions have to agree: what
// SlotLabel builds from a summary must pass IsSavedSlotLabel, and what EmptySlotLabel builds must
// not.
class SlotLabels : public StateTest {};

TEST_F(SlotLabels, NumbersArePaddedBeforeTheirTextAndTheNameIsTheListName) {
    const ZhongWen& zw = ZhongWen::Instance();
    const struct { int slot; RecordHeadInfo head; std::string cities, generals; } cases[] = {
        {0, {12, 5, 23, 192}, "城数05", "武将023"},
        {1, {12, 9, 105, 200}, "城数09", "武将105"},
        {7, {12, 12, 7, 190}, "城数12", "武将007"},
        {3, {-1, -1, -1, -1}, "城数0-1", "武将00-1"},   // a summary value that was never stored
        {4, {12, 48, 0, 215}, "城数48", "武将000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string expected = "进度" + zw.shuzi[size_t(c.slot)] + "  " + zw.GetGeneralName1(c.head.generalIdx) +
                                     "  " + c.cities + "  " + c.generals + "  时间" + std::to_string(c.head.HistoryTime) +
                                     "年";
        EXPECT_EQ(slot_label::SlotLabel(c.slot, c.head), expected);
        EXPECT_TRUE(slot_label::IsSavedSlotLabel(expected));
    }
    // The expected texts above take their numeral from the same shuzi table, so this literal
    // separately pins slot 0 to 一.
    EXPECT_EQ(slot_label::SlotLabel(0, RecordHeadInfo{0, 5, 23, 192}).find("进度一  "), 0u);
}

TEST_F(SlotLabels, LengthsCountCodePointsSoATenCharacterChineseLabelIsFree) {
    for (int n = 0; n < RecordController::kSlotCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(slot_label::IsSavedSlotLabel(slot_label::EmptySlotLabel(n)));
        EXPECT_EQ(slot_label::SlotLabel(n, std::optional<RecordHeadInfo>{}), slot_label::EmptySlotLabel(n));
    }
    EXPECT_FALSE(slot_label::IsSavedSlotLabel("一二三四五六七八九十"));   // 30 bytes, 10 characters
    EXPECT_TRUE(slot_label::IsSavedSlotLabel("一二三四五六七八九十一"));
    // Three characters, two blanks and five letters make ten, which is still not a saved label;
    // eleven is enough.
    EXPECT_FALSE(slot_label::IsSavedSlotLabel("进度一  ABCDE"));
}

}  // namespace
