// SaveFixture.cpp: the fixture world of the save tests.
#include "SaveFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Settings.h"
#include "engine/Storage.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"

namespace savetest {

namespace {
// Gives each save test its own temporary data folder and clean global state, and builds a world
// whose values follow from fixed formulas. SetUp sets the data path before it reloads the settings
// and resets the game; TearDown resets again and deletes the folder. BuildFixtureWorld fills
// kings, cities and generals first, places the generals, has the lists built, and only then adds
// armies and reorders some lists by hand.
void ResetAll() {
    Informations::Reset();
    ResetGameStatics();
}
}  // namespace

void SaveTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zhulu-saves-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer, and the path is usable only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Storage::SetDataPath(dataDir);
    engine::Settings::Reload();
    ResetAll();
}

void SaveTest::TearDown() {
    ResetAll();
    std::error_code ec;
    // The error code form does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(dataDir, ec);
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened
    // yields an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    // Replaces what was there. The folder must already exist, as a stream does not create it, and
    // a failed open is not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void BuildFixtureWorld(int mod) {
    Informations::Reset();
    Informations& info = Informations::Instance();
    Controller::MODSelect = mod;
    // The loops below depend on this count, and mod must be a valid index into modKingNum.
    // Scenario 4 gives 5.
    info.kingNum = Informations::modKingNum[mod];

    for (int k = 0; k < info.kingNum; ++k) {
        KingInfo king;
        king.active = k == 3 ? 0 : 1;   // king 3 has fallen
        king.generalIdx = 10 * k;
        info.SetKingInfo(k, king);
    }
    KingInfo remnant;   // whatever it holds is not saved
    remnant.active = 0;
    remnant.generalIdx = 7;
    info.SetKingInfo(info.kingNum, remnant);

    // The slot after the last real king, 5 in scenario 4. City 47 and general 50 belong to him.
    const int remnantKing = info.kingNum;
    const struct { int city, king, prefect; } owners[] = {
        {9, 0, -1}, {0, 0, 0}, {5, 0, 3}, {1, 1, 10}, {2, 1, 12}, {3, 2, 20}, {4, 4, 40}, {47, remnantKing, -1},
    };
    // The numbers grow with the index, so a load that mixed up two cities would show. Cities
    // absent from owners keep king and prefect -1.
    for (int c = 0; c < info.cityNum; ++c) {
        CityInfo city;
        city.king = -1;
        city.prefect = -1;
        city.population = 1000 + c;
        city.money = 100 + c;
        city.reservist = c;
        city.reservistMax = 50 + c;
        city.defense = 200 + c;
        for (const auto& o : owners)
            if (o.city == c) city.king = o.king, city.prefect = o.prefect;
        info.SetCityInfo(c, city);
    }
    info.GetCityInfo(0)->objects = {MakeCityObject(CityObjectKind::Equipment, 5),
                                    MakeCityObject(CityObjectKind::Arms, 4),
                                    MakeCityObject(CityObjectKind::Formation, 2)};
    info.GetCityInfo(1)->objects = {MakeCityObject(CityObjectKind::Equipment, 28)};

    for (int g = 0; g < info.generalNum; ++g) {
        GeneralInfo gi;
        gi.active = g % 2 == 0 ? 1 : 0;
        gi.loyalty = 100 - g % 40;
        gi.magic = {g % 50, -1, -1, -1};
        if (g % 5 == 0) gi.magic = {g % 50, (g + 1) % 50, (g + 2) % 50, -1};
        gi.job = g % 50;
        // Runs through items 0 to 30 and gives -1, no item, where the remainder is 31, because a
        // load refuses item 31.
        gi.equipment = g % 32 == 31 ? -1 : g % 32;
        gi.strength = 40 + g % 60;
        gi.intellect = 30 + (g * 7) % 70;
        gi.experience = g * 13;
        gi.level = 1 + g % 50;
        gi.healthMax = 100 + g;
        gi.healthCur = 90 + g;
        gi.manaMax = 50 + g;
        gi.manaCur = 40 + g;
        gi.soldierMax = 100 + g;
        gi.soldierCur = 50 + g;
        gi.knightMax = 20 + g % 10;
        gi.knightCur = 10 + g % 10;
        // The low bit is set for everyone, so armsCur 1 is always in the mask: g = 6 gives 1 | 6 =
        // 7. The formation mask keeps its two low bits likewise, which covers formationCur 2.
        gi.arms = 1 | (g & 0x7FE);
        gi.armsCur = 1;
        gi.formation = 3 | (g & 0x7C);
        gi.formationCur = 2;
        gi.escape = g % 3;
        info.SetGeneralInfo(g, gi);
    }
    // Sets all three placement fields together; a prisonerIdx of -1 means not a prisoner,
    // otherwise it is the king who holds him.
    auto place = [&](int g, int king, int city, int prisonerIdx = -1) {
        GeneralInfo& gi = *info.GetGeneralInfo(g);
        gi.king = king;
        gi.city = city;
        gi.prisonerIdx = prisonerIdx;
    };
    for (int g : {0, 1, 2}) place(g, 0, 0);
    for (int g : {3, 4}) place(g, 0, 5);
    for (int g : {5, 6, 7}) place(g, 0, 9);
    for (int g : {8, 9}) place(g, 0, -1);            // army A
    for (int g : {10, 11}) place(g, 1, 1);
    for (int g : {12, 13, 14, 15, 16, 17}) place(g, 1, 2);
    place(18, 1, -1);                                 // army B
    place(19, 1, -1, 0);                              // army A's prisoner
    for (int g = 20; g < 30; ++g) place(g, 2, 3);
    // Must follow the loop above, which first puts 25 in city 3 as a free general.
    place(25, 2, 0, 0);                               // held in king 0's city 0
    for (int g = 40; g < 50; ++g) place(g, 4, 4);
    place(50, remnantKing, 47);
    // Both calls need the placements finished, and the lists set by hand further down must come
    // after them to keep their order.
    info.InitKingInfo();
    info.InitCityInfo();

    auto a = std::make_shared<ArmyInfo>();
    a->king = 0;
    a->cityFrom = 0;
    a->cityTo = 2;
    a->commander = 8;
    a->money = 300;
    a->state = 0;
    a->direction = 1;
    a->isFlipped = true;
    // Values between tenths, so that rounding in a save is visible: 123.46 is written as 123.5.
    a->pos = {123.46f, -45.04f, -0.56f};
    a->timeTick = 1.25f;
    a->generals = {8, 9};
    a->prisons = {19};
    auto b = std::make_shared<ArmyInfo>();
    b->king = 1;
    b->cityFrom = 2;
    b->cityTo = -1;
    b->commander = 18;
    b->state = 3;   // garrisoned, facing down
    b->direction = 2;
    b->pos = {-200.0f, 10.05f, 0.0f};
    b->generals = {18};
    // The order counts, as the tests address the armies by index and expect a load to keep it.
    info.armys = {a, b};

    // Orders that play leaves behind (joins append); a load rebuilds them.
    info.GetKingInfo(0)->generals = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    info.GetKingInfo(0)->cities = {9, 0, 5};
    info.GetCityInfo(0)->generals = {0, 1, 2};

    Controller::kingIndex = 0;
    Controller::historyTime = 195;
    StrategyStatics::isFirstEnter = false;
    StrategyStatics::strategyCamPos = {123.46f, -7.75f, -10.0f};
}

}  // namespace savetest
