// CityPanelRulesTest.cpp: the city panels' rules without a scene: conscription's moves and fills,
// the fixed-width row texts of the target, conscription and prefect lists.
#include <gtest/gtest.h>

#include <string>

#include "campaign/AppointedPrefectController.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/ConscriptionController.h"
#include "engine/Utf8.h"
#include "state/CityInfo.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

namespace {

// Blanks of display width: a Chinese character is two.
int Blanks(const std::string& s) { return int(2 * engine::utf8::WidthInEms(s)); }

// One starting position for a general and his city together. The tables fill it in this order, so
// {0, 80, 10, 20, 40, 100} means foot 0 of 80, cavalry 10 of 20 and a pool of 40 with room for
// 100.
struct Troops {
    int soldierCur, soldierMax, knightCur, knightMax, reservist, reservistMax;
};

// Copies the four troop numbers only; the rest of the record keeps its defaults, as does the city
// built below.
GeneralInfo General(const Troops& t) {
    GeneralInfo g;
    g.soldierCur = t.soldierCur;
    g.soldierMax = t.soldierMax;
    g.knightCur = t.knightCur;
    g.knightMax = t.knightMax;
    return g;
}

CityInfo City(const Troops& t) {
    CityInfo c;
    c.reservist = t.reservist;
    c.reservistMax = t.reservistMax;
    return c;
}

TEST(Conscription, ASliderMoveFillsCavalryFirstDrainsFootFirstAndRefusesWhatThePoolOrThePlacesCannotTake) {
    struct Case {
        const char* name;
        Troops before;
        // The sign gives the direction: positive moves men from the city's pool to the general,
        // negative sends them back.
        int d;
        bool done;
        int soldier, knight, reservist;   // after
    };
    // In the first row 15 men are added: the cavalry has 10 places free and takes 10, the foot
    // gets the other 5, and the pool falls from 40 to 25. In the fourth row 12 are taken: all 5
    // foot, then 7 cavalry, leaving 13. A refused move changes nothing at all, so asking 5 of a
    // pool of 3 does not hand over the 3. A move of zero counts as done.
    const Case cases[] = {
        {"adding past the cavalry", {0, 80, 10, 20, 40, 100}, 15, true, 5, 20, 25},
        {"adding into the cavalry", {0, 80, 10, 20, 40, 100}, 9, true, 0, 19, 31},
        {"filling the cavalry exactly", {0, 80, 10, 20, 40, 100}, 10, true, 0, 20, 30},
        {"taking past the foot", {5, 80, 20, 20, 0, 100}, -12, true, 0, 13, 12},
        {"taking foot only", {5, 80, 20, 20, 0, 100}, -4, true, 1, 20, 4},
        {"taking the foot exactly", {5, 80, 20, 20, 0, 100}, -5, true, 0, 20, 5},
        {"a drag the pool cannot serve", {0, 80, 10, 20, 3, 100}, 5, false, 0, 10, 3},
        {"the pool takes exactly its room", {5, 80, 20, 20, 95, 100}, -5, true, 0, 20, 100},
        {"a full pool takes nothing back", {5, 80, 20, 20, 100, 100}, -1, false, 5, 20, 100},
        // Records past their places: a move whose result would be capped is refused.
        {"foot past its maximum", {90, 80, 20, 20, 50, 100}, 1, false, 90, 20, 50},
        {"more taken than he has", {0, 80, 2, 20, 0, 100}, -3, false, 0, 2, 0},
        {"no move", {3, 80, 4, 20, 5, 100}, 0, true, 3, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralInfo g = General(c.before);
        CityInfo city = City(c.before);
        // Taken before the call, because MoveTroops changes both records in place.
        const int total = g.soldierCur + g.knightCur + city.reservist;
        EXPECT_EQ(ConscriptionController::MoveTroops(g, city, c.d), c.done);
        EXPECT_EQ(g.soldierCur, c.soldier);
        EXPECT_EQ(g.knightCur, c.knight);
        EXPECT_EQ(city.reservist, c.reservist);
        EXPECT_EQ(g.soldierCur + g.knightCur + city.reservist, total);   // never made or lost
    }
}

TEST(Conscription, FillToTheMaximumActsOnlyOnRoomAndEmptiesASmallPoolCavalryFirst) {
    struct Case {
        const char* name;
        Troops before;
        // True means the general had room, not that men were moved: with an empty pool the result
        // is still true and the numbers stay as they were.
        bool done;
        int soldier, knight, reservist;
    };
    // The room is 80 + 20 - 10 - 10 = 80 in the first five rows. A pool of 200 fills it and keeps
    // 120. A pool of 25 gives 10 to the cavalry and the remaining 15 to the foot, which ends at
    // 25; a pool of 6 never gets past the cavalry.
    const Case cases[] = {
        {"a pool larger than the room", {10, 80, 10, 20, 200, 300}, true, 80, 20, 120},
        {"a pool exactly the room", {10, 80, 10, 20, 80, 300}, true, 80, 20, 0},
        {"a small pool, cavalry only", {10, 80, 10, 20, 6, 300}, true, 10, 16, 0},
        {"a small pool past the cavalry", {10, 80, 10, 20, 25, 300}, true, 25, 20, 0},
        {"an empty pool", {10, 80, 10, 20, 0, 300}, true, 10, 10, 0},
        {"no room", {80, 80, 20, 20, 50, 300}, false, 80, 20, 50},
        // More troops than places: filling would raise the pool.
        {"a negative room", {90, 80, 20, 20, 50, 300}, false, 90, 20, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralInfo g = General(c.before);
        CityInfo city = City(c.before);
        const int total = g.soldierCur + g.knightCur + city.reservist;
        EXPECT_EQ(ConscriptionController::FillToMax(g, city), c.done);
        EXPECT_EQ(g.soldierCur, c.soldier);
        EXPECT_EQ(g.knightCur, c.knight);
        EXPECT_EQ(city.reservist, c.reservist);
        EXPECT_EQ(g.soldierCur + g.knightCur + city.reservist, total);
    }
}

class RowTexts : public testing::Test {
protected:
    void SetUp() override { Informations::Reset(); }
    void TearDown() override { Informations::Reset(); }
    // A stand-in record in general slot g; the names are the game's own.
    GeneralInfo& Record(int g) {
        // A slot is filled only when it is empty. A second call returns the same record with the
        // values of the previous case, so each case has to set every field its row text depends
        // on.
        Informations& info = Informations::Instance();
        if (!info.GetGeneralInfo(g)) info.SetGeneralInfo(g, GeneralInfo{});
        return *info.GetGeneralInfo(g);
    }
    // Generals with names of two, three and four characters.
    static constexpr int kNames[] = {0, 35, 38};
};

TEST_F(RowTexts, ArmyRowsAreTwelveBlanksWideForNamesOfTwoThreeAndFourCharacters) {
    const ZhongWen& zw = ZhongWen::Instance();
    // Matched by position with kNames.
    const int lengths[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        const int g = kNames[i];
        SCOPED_TRACE(zw.GetGeneralName(g));
        // Checks the premise first: if the name table changed, the width check would no longer
        // cover three different lengths.
        ASSERT_EQ(engine::utf8::Length(zw.GetGeneralName(g)), lengths[i]);
        EXPECT_EQ(Blanks(ChoiceTargetController::ArmyRowText(g)), 12);
    }
    // A name of four characters takes 8 of the 12 blanks and the suffix the other 4, so nothing is
    // left for padding.
    EXPECT_EQ(ChoiceTargetController::ArmyRowText(38), zw.GetGeneralName(38) + zw.budui);
}

TEST_F(RowTexts, ConscriptionRowsKeepTheirColumnsAndPadTheTroopsToSeven) {
    const ZhongWen& zw = ZhongWen::Instance();
    const struct { int cur, max; const char* troops; } cases[] = {
        {45, 100, " 45/100"}, {5, 20, "   5/20"}, {100, 100, "100/100"}, {0, 0, "    0/0"},
    };
    for (int g : kNames)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << zw.GetGeneralName(g) << " " << c.troops);
            GeneralInfo& r = Record(g);
            r.soldierCur = c.cur;
            r.soldierMax = c.max;
            // Without cavalry the row's total is just the foot, so the expected text follows
            // directly from the table.
            r.knightCur = r.knightMax = 0;
            // The arms are stored as a bit: 1 shifted by 3 is 8, the value GetArmsName is given
            // below.
            r.armsCur = 1 << 3;
            const std::string row = ConscriptionController::GeneralRowText(g);
            // Name and gap nine blanks, then the troops, two blanks and the arms.
            EXPECT_EQ(Blanks(row), 9 + 7 + 2 + 6);
            // Counts characters, not blanks: 7 for the troops, 2 spaces and 3 for the arms name
            // make 12, while the same stretch is 15 blanks wide because each Chinese character
            // counts double.
            EXPECT_EQ(engine::utf8::Substring(row, engine::utf8::Length(row) - 12), std::string(c.troops) + "  " + zw.GetArmsName(8));
        }
    // Cavalry counts in the total.
    GeneralInfo& r = Record(0);
    // Foot and cavalry are added on both sides of the slash: 5 + 10 = 15 of 80 + 20 = 100.
    r.soldierCur = 5;
    r.soldierMax = 80;
    r.knightCur = 10;
    r.knightMax = 20;
    EXPECT_NE(ConscriptionController::GeneralRowText(0).find(" 15/100"), std::string::npos);
}

TEST_F(RowTexts, PrefectRowsKeepTheirColumnsForLevelsAndAbilitiesOfOneTwoAndThreeDigits) {
    const ZhongWen& zw = ZhongWen::Instance();
    const struct { int level, strength, intellect; } cases[] = {
        {7, 100, 8}, {10, 9, 99}, {7, 10, 100}, {10, 99, 9},
    };
    for (int g : kNames)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << zw.GetGeneralName(g) << " level " << c.level << " strength " << c.strength
                                            << " intellect " << c.intellect);
            GeneralInfo& r = Record(g);
            r.level = c.level;
            r.strength = c.strength;
            r.intellect = c.intellect;
            r.armsCur = 1;
            // 30 foot and 12 cavalry give the 42 expected in the tail.
            r.soldierCur = 30;
            r.knightCur = 12;
            const std::string row = AppointedPrefectController::GeneralRowText(g);
            const std::string tail = zw.GetArmsName(1) + "42" + zw.ren;
            // The tail is compared and cut by bytes. Once it is known to match, the cut falls on a
            // character boundary and the remaining text can be measured; this is why the check is
            // fatal.
            ASSERT_EQ(row.substr(row.size() - tail.size()), tail);
            // Name 9, level 8, strength 9, intellect 9 blanks before the arms.
            EXPECT_EQ(Blanks(row.substr(0, row.size() - tail.size())), 9 + 8 + 9 + 9);
        }
    // The worked example: level 7, strength 100, intellect 8.
    GeneralInfo& r = Record(0);
    r.level = 7;
    r.strength = 100;
    r.intellect = 8;
    const std::string row = AppointedPrefectController::GeneralRowText(0);
    // The numbers are padded on the right: "7   " fills the 4 blanks the label leaves of the
    // level's 8, and "100  " and "8    " fill the 5 left of 9 in the two ability columns.
    EXPECT_NE(row.find(zw.dengji + "7   " + zw.wuli + "100  " + zw.zhili + "8    "), std::string::npos);
}

}  // namespace
