// The battlefield figures: every picture the catalogue lists is drawn at its
// size and whole, the troop types and the two armies look apart, and the
// falls are drawn where the battle's lift leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "art/Art.h"
#include "engine/Assets.h"

namespace {

struct Entry {
    std::string name;
    int width = 0, height = 0;   // catalogue units
    std::string pivot;
    std::string prefix;          // clips: frame k is prefix + k
    int frames = 0;              // 0: a sprite
};

// The generated block's sprites and clips.
std::vector<Entry> FigureEntries() {
    const std::string text = engine::Assets::LoadText("Catalogue").value_or("");
    const auto begin = text.find("<!-- Battlefield figures"), end = text.find("<!-- end of the battlefield figures -->");
    if (begin == std::string::npos || end == std::string::npos) return {};
    const std::string block = text.substr(begin, end - begin);
    std::vector<Entry> entries;
    const std::regex sprite(R"re(<Sprite name="([^"]+)" width="(\d+)" height="(\d+)" pivot="(\w+)"/>)re");
    const std::regex clip(
        R"re(<Clip name="([^"]+)" prefix="([^"]+)" frames="(\d+)" fps="[\d.]+" loop="\w+" width="(\d+)" height="(\d+)" pivot="(\w+)"/>)re");
    for (auto it = std::sregex_iterator(block.begin(), block.end(), sprite); it != std::sregex_iterator(); ++it)
        entries.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), (*it)[4], "", 0});
    for (auto it = std::sregex_iterator(block.begin(), block.end(), clip); it != std::sregex_iterator(); ++it)
        entries.push_back({(*it)[1], std::stoi((*it)[4]), std::stoi((*it)[5]), (*it)[6], (*it)[2], std::stoi((*it)[3])});
    return entries;
}

// Catalogue units per pixel: figures are drawn for the field's half scale, marks for the mini-map's whole one.
int UnitsPerPixel(const std::string& name) { return name.find("MapPoint") != std::string::npos ? 1 : 2; }

struct Check {
    std::string name;
    int width, height;   // pixels expected
};

// Draws each picture (on a few threads: there are thousands) and reports every fault.
std::vector<std::string> DrawAll(const std::vector<Check>& checks) {
    std::vector<std::string> faults;
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < checks.size(); i = next++) {
            const Check& c = checks[i];
            std::string fault;
            const auto image = art::DrawPicture(c.name);
            if (!image) {
                fault = "not drawn";
            } else if (image->width != c.width || image->height != c.height) {
                fault = "drawn " + std::to_string(image->width) + "x" + std::to_string(image->height) + ", listed " +
                        std::to_string(c.width) + "x" + std::to_string(c.height);
            } else {
                int inked = 0, onBorder = 0;
                for (int y = 0; y < image->height; ++y)
                    for (int x = 0; x < image->width; ++x) {
                        const int alpha = image->Pixel(x, y)[3];
                        inked += alpha > 40;
                        // Shadows and glows are fainter than this; a figure's outline is not.
                        onBorder += alpha > 100 && (x == 0 || y == 0 || x == image->width - 1 || y == image->height - 1);
                    }
                if (inked < 3) fault = "empty";
                else if (onBorder > 0 && c.width > 8) fault = "cut off at its edge (" + std::to_string(onBorder) + " pixels)";
            }
            if (!fault.empty()) {
                std::lock_guard lock(mutex);
                faults.push_back(c.name + ": " + fault);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::uint64_t Hash(const art::Image& im) {
    std::uint64_t h = 1469598103934665603ull;
    for (auto b : im.rgba) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Rows from the top between which something is drawn.
std::pair<int, int> InkedRows(const art::Image& im) {
    int top = im.height, bottom = -1;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            if (im.Pixel(x, y)[3] > 40) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

std::string Soldier(const char* army, const char* kind, int type, const char* frame) {
    char name[80];
    std::snprintf(name, sizeof name, "Soliders/%s/%s%03d/%s", army, kind, type, frame);
    return name;
}

}  // namespace

TEST(FigureArt, EveryListedFrameIsDrawnWholeAtItsSize) {
    const std::vector<Entry> entries = FigureEntries();
    std::vector<Check> checks;
    std::set<std::string> templates;
    for (const Entry& e : entries) {
        const int k = UnitsPerPixel(e.name);
        ASSERT_EQ(e.width % k, 0) << e.name;
        if (e.frames == 0) {
            templates.insert(e.name);
            checks.push_back({e.name, e.width / k, e.height / k});
            continue;
        }
        EXPECT_EQ(e.prefix, e.name + "/") << e.name;
        for (int f = 0; f < e.frames; ++f) checks.push_back({e.prefix + std::to_string(f), e.width / k, e.height / k});
    }
    // 44 soldiers and riders, 2 loose horses, 2 marks each for soldiers and generals, the fire,
    // 3 missiles, 20 heads, 34 bodies, 10 horses and 17 weapons.
    EXPECT_EQ(templates.size(), 44u + 2 + 4 + 1 + 3 + 20 + 34 + 10 + 17);
    EXPECT_GT(checks.size(), 4000u);
    const std::vector<std::string> faults = DrawAll(checks);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
    for (std::size_t i = 0; i < std::min<std::size_t>(faults.size(), 4000); ++i) ADD_FAILURE() << faults[i];
}

TEST(FigureArt, AFrameIsTheSameEveryTimeAndOutOfRangeNamesDrawNothing) {
    const auto a = art::DrawPicture("Generals/BodyRed/Body07/AttackFront4/2");
    const auto b = art::DrawPicture("Generals/BodyRed/Body07/AttackFront4/2");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rgba, b->rgba);
    // The template's own name is frame 0 of its first clip, so a sprite shows before anything plays.
    EXPECT_EQ(art::DrawPicture("Soliders/Green/Knight004")->rgba, art::DrawPicture("Soliders/Green/Knight004/Idle/0")->rgba);
    EXPECT_EQ(art::DrawPicture("Generals/Weapon/Weapon12")->rgba, art::DrawPicture("Generals/Weapon/Weapon12/Spin/0")->rgba);
    for (const char* name :
         {"Soliders/Red/Solider000", "Soliders/Red/Solider012", "Soliders/Blue/Solider001", "Soliders/Red/Knight012/Idle/0",
          "Soliders/Red/Solider001/Attack/5", "Soliders/Red/Solider001/Attack/02", "Soliders/Red/Solider001/Fight/0",
          "Soliders/Red/Solider001/Idle/", "Soliders/Red/Solider0011", "Soliders/Other/SoliderFire/Burn/4", "Soliders/Red/Horse/Idle/0",
          "Generals/HeadRed/Head00", "Generals/HeadRed/Head11", "Generals/BodyGreen/Body18", "Generals/HorseRed/Horse006",
          "Generals/HorseRed/Horse001/Hit/0", "Generals/Weapon/Weapon18", "Generals/BodyRed/Body01/AttackFront5/0",
          "Generals/BodyRed/Body01/AttackFront4/6", "Generals/HeadBlue/Head01", "Generals/MapPointBlue"}) {
        EXPECT_FALSE(art::DrawPicture(name)) << name;
    }
}

TEST(FigureArt, TroopTypesRidersAndArmiesAllLookApart) {
    std::map<std::uint64_t, std::string> seen;
    for (const char* army : {"Red", "Green"})
        for (const char* kind : {"Solider", "Knight"})
            for (int type = 1; type <= 11; ++type)
                for (const char* frame : {"Idle/0", "Attack/2"}) {
                    const std::string name = Soldier(army, kind, type, frame);
                    const auto image = art::DrawPicture(name);
                    ASSERT_TRUE(image) << name;
                    const auto [it, fresh] = seen.emplace(Hash(*image), name);
                    EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
                }
    for (const char* layer : {"HeadRed/Head%02d", "BodyRed/Body%02d", "HorseRed/Horse%03d"})
        for (int n = 1; n <= 17; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, (std::string("Generals/") + layer + "/Idle/0").c_str(), n);
            if (const auto image = art::DrawPicture(name)) {
                const auto [it, fresh] = seen.emplace(Hash(*image), name);
                EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
                std::string green = name;
                green.replace(green.find("Red"), 3, "Green");
                EXPECT_NE(art::DrawPicture(green)->rgba, image->rgba) << green;
            }
        }
}

TEST(FigureArt, FallsLieWhereTheLiftAtDeathLeavesThem) {
    // A soldier is lifted 50 units (50 rows at the field's scale) as he dies: his fall is drawn
    // below a top anchor, the body that far down, less as the fall sinks him. A rider starts
    // from his saddle's height.
    for (const char* kind : {"Solider", "Knight"})
        for (int type : {1, 4, 7, 8, 11}) {
            const auto first = art::DrawPicture(Soldier("Red", kind, type, "Dead/0"));
            const auto last = art::DrawPicture(Soldier("Green", kind, type, "Dead/2"));
            ASSERT_TRUE(first && last);
            const bool rides = kind[0] == 'K' && type != 7;   // the martial riders fight on foot
            if (!rides) EXPECT_NEAR(InkedRows(*first).second, 47, 2) << kind << type;
            else EXPECT_LT(InkedRows(*first).second, 42) << kind << type << " is still in the air";
            EXPECT_NEAR(InkedRows(*last).second, 33, 2) << kind << type;
            EXPECT_LT(InkedRows(*last).second - InkedRows(*last).first, 12) << kind << type << " lies flat";
        }
    // A general's head and body are lifted 50 of his units (25 rows) when his horse runs off:
    // the rider tumbling from the saddle is drawn at the foot of the picture, not up on a horse.
    const auto sitting = art::DrawPicture("Generals/BodyRed/Body03/Idle/0");
    const auto falling = art::DrawPicture("Generals/BodyRed/Body03/Dead/0");
    const auto lying = art::DrawPicture("Generals/HeadGreen/Head05/Dead/2");
    ASSERT_TRUE(sitting && falling && lying);
    EXPECT_GT(InkedRows(*falling).first, InkedRows(*sitting).first + 20);
    EXPECT_GE(InkedRows(*lying).second, 84);
}
