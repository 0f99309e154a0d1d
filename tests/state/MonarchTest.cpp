// Who is a king himself: the kings' monarchs, fallen kings' too, and never the remnant king's slot.
#include <gtest/gtest.h>

#include "state/Informations.h"
#include "state/Monarch.h"
#include "support/StateReset.h"

namespace {

class Monarch : public StateTest {};

TEST_F(Monarch, OnlyTheKingsOfTheScenarioHaveMonarchs) {
    Informations& info = Informations::Instance();
    info.kingNum = 3;
    const int monarchs[] = {4, 9, 4};
    for (int k = 0; k < 3; ++k) {
        KingInfo king;
        king.generalIdx = monarchs[k];
        king.active = k == 1 ? 0 : 1;
        info.SetKingInfo(k, king);
    }
    info.SetKingInfo(3, KingInfo());   // the remnant king, monarch slot 0 as loaded
    const struct { int general, king; bool monarch; } cases[] = {
        {4, 0, true}, {9, 1, true},   // a fallen king's monarch is still his
        {4, 1, false}, {0, 3, false}, // the remnant king has none, whatever his slot says
        {4, -1, false}, {4, 4, false}, {-1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMonarchOf(c.general, c.king), c.monarch) << "general " << c.general << " king " << c.king;
}

TEST_F(Monarch, AskingAnEmptyWorldLoadsNothing) {
    EXPECT_FALSE(IsMonarchOf(0, 0));
    EXPECT_TRUE(Informations::Instance().kings.empty());
}

}  // namespace
