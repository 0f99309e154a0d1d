// MODLoadController.cpp: the scenario file format. The root's first King, City and General
// children hold one record element per king, city and general, in index order; tag names of
// the records are not looked at, and only the attributes below are read.
#include "state/MODLoadController.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/ContentXml.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/NumberText.h"

// Reads a scenario text into a separate Scenario and moves it into Informations only after every
// check has passed. LoadMOD takes the asset name and the king count from the index, ReadScenario
// fills the tables through the field lists, CheckReferences tests the indexes, and Commit replaces
// the live tables and links them. The first fault is kept in the Reader while false or nullopt
// travels up the calls, and LoadMOD logs it.
std::unique_ptr<MODLoadController> MODLoadController::mInstance;

namespace {

// Ties an attribute name to the int it fills. The accessor is a plain function, since a pointer to
// member could not name one element of an array such as magic[2].
template <class Record>
struct Field {
    const char* name;
    int& (*of)(Record&);
};

// Attributes are read in table order, so of several bad ones in a record the earliest listed here
// is reported. The cities and generals lists have no entry because InitKingInfo derives them.
constexpr Field<KingInfo> kKingFields[] = {
    {"Active",     [](KingInfo& k) -> int& { return k.active; }},
    {"GeneralIdx", [](KingInfo& k) -> int& { return k.generalIdx; }},
};

constexpr Field<CityInfo> kCityFields[] = {
    {"King",         [](CityInfo& c) -> int& { return c.king; }},
    {"Population",   [](CityInfo& c) -> int& { return c.population; }},
    {"Money",        [](CityInfo& c) -> int& { return c.money; }},
    {"Reservist",    [](CityInfo& c) -> int& { return c.reservist; }},
    {"ReservistMax", [](CityInfo& c) -> int& { return c.reservistMax; }},
    {"Defense",      [](CityInfo& c) -> int& { return c.defense; }},
};

// No entry sets job, armsCur or formationCur: InitGeneralInfo derives them once the tables are in
// place. It takes the lowest set bit of Arms but the highest of Formation, so 6 in both gives
// armsCur 2 and formationCur 4, provided armsNum and formationNum cover those bits.
constexpr Field<GeneralInfo> kGeneralFields[] = {
    {"King",       [](GeneralInfo& g) -> int& { return g.king; }},
    {"City",       [](GeneralInfo& g) -> int& { return g.city; }},
    {"Magic0",     [](GeneralInfo& g) -> int& { return g.magic[0]; }},
    {"Magic1",     [](GeneralInfo& g) -> int& { return g.magic[1]; }},
    {"Magic2",     [](GeneralInfo& g) -> int& { return g.magic[2]; }},
    {"Magic3",     [](GeneralInfo& g) -> int& { return g.magic[3]; }},
    {"Equipment",  [](GeneralInfo& g) -> int& { return g.equipment; }},
    {"Strength",   [](GeneralInfo& g) -> int& { return g.strength; }},
    {"Intellect",  [](GeneralInfo& g) -> int& { return g.intellect; }},
    {"Experience", [](GeneralInfo& g) -> int& { return g.experience; }},
    {"Level",      [](GeneralInfo& g) -> int& { return g.level; }},
    {"HealthMax",  [](GeneralInfo& g) -> int& { return g.healthMax; }},
    {"HealthCur",  [](GeneralInfo& g) -> int& { return g.healthCur; }},
    {"ManaMax",    [](GeneralInfo& g) -> int& { return g.manaMax; }},
    {"ManaCur",    [](GeneralInfo& g) -> int& { return g.manaCur; }},
    {"SoldierMax", [](GeneralInfo& g) -> int& { return g.soldierMax; }},
    {"SoldierCur", [](GeneralInfo& g) -> int& { return g.soldierCur; }},
    {"KnightMax",  [](GeneralInfo& g) -> int& { return g.knightMax; }},
    {"KnightCur",  [](GeneralInfo& g) -> int& { return g.knightCur; }},
    {"Arms",       [](GeneralInfo& g) -> int& { return g.arms; }},
    {"Formation",  [](GeneralInfo& g) -> int& { return g.formation; }},
};

// Staging copy of the world tables. It owns its vectors, so dropping it after a fault leaves
// Informations untouched.
struct Scenario {
    int kingNum = 0;
    std::vector<KingInfo> kings;     // kingNum + 1: the last is the remnant king
    std::vector<CityInfo> cities;
    std::vector<GeneralInfo> generals;
};

const char* NodeKind(pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_pcdata: return "text";
        case pugi::node_cdata: return "CDATA text";
        case pugi::node_comment: return "a comment";
        case pugi::node_pi: return "a processing instruction";
        case pugi::node_declaration: return "a declaration";
        case pugi::node_doctype: return "a doctype";
        default: return "not an element";
    }
}

// Reads one section; fault names the first problem found.
class Reader {
public:
    std::string fault;

    // Fills out from the first matching section and succeeds only with exactly count records. On
    // failure out may already hold the records before the fault, so the caller must discard it, as
    // ReadScenario does with its whole Scenario.
    template <class Record, size_t N>
    bool ReadSection(pugi::xml_node root, const char* section, int count, const Field<Record> (&fields)[N],
                     std::vector<Record>& out) {
        pugi::xml_node node = FirstElement(root, section);
        if (!node) return Fail(std::string("no <") + section + "> section under the root");
        int n = 0;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                return Fail(std::string(section) + " record " + std::to_string(n) + " is " + NodeKind(child) +
                            "; only record elements may stand in a section");
            // Tested before the record is read, so no more than count records are ever appended:
            // with count 5, the sixth element arrives with n at 5 and is refused.
            if (n >= count)
                return Fail(std::string(section) + " has more than " + std::to_string(count) + " records");
            // A new record each time, so nothing carries over from the one before. An attribute
            // missing from the file is a fault, not a default.
            Record record;
            for (const auto& field : fields)
                if (!ReadValue(child, section, n, field.name, field.of(record))) return false;
            out.push_back(std::move(record));
            ++n;
        }
        // CheckReferences indexes the tables up to their expected sizes without looking at size(),
        // so a short section has to stop here.
        if (n < count)
            return Fail(std::string(section) + " has " + std::to_string(n) + " records, needs " +
                        std::to_string(count));
        return true;
    }

    // Returns false so that a caller can record the fault and leave in one statement. A second
    // call would overwrite the text; the first fault survives because callers stop at once.
    bool Fail(std::string what) {
        fault = std::move(what);
        return false;
    }

private:
    // Gives an empty node when nothing matches, which tests as false. The type is checked too,
    // because a processing instruction also has a name.
    static pugi::xml_node FirstElement(pugi::xml_node parent, const char* name) {
        for (pugi::xml_node child : parent.children())
            if (child.type() == pugi::node_element && std::string_view(child.name()) == name) return child;
        return {};
    }

    bool ReadValue(pugi::xml_node record, const char* section, int n, const char* name, int& out) {
        const std::string where = std::string(section) + " record " + std::to_string(n) + ": attribute '" + name + "'";
        pugi::xml_attribute attr = record.attribute(name);
        if (!attr) return Fail(where + " is missing");
        const std::optional<int> value = ParseInt32(attr.value());
        if (!value) return Fail(where + " is \"" + attr.value() + "\", not a whole number in the 32-bit range");
        out = *value;
        return true;
    }
};

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The indexes that the rest of the game follows without a check.
bool CheckReferences(const Scenario& s, Reader& reader) {
    // Stops short of the remnant slot, which did not come from the file. Unlike the other
    // references, GeneralIdx may not be -1.
    for (int k = 0; k < s.kingNum; ++k)
        if (!InRange(s.kings[k].generalIdx, 0, Informations::generalNum - 1))
            return reader.Fail("King record " + std::to_string(k) + ": GeneralIdx " +
                               std::to_string(s.kings[k].generalIdx) + " is not a general");
    // The limit also rules out the remnant king as an owner: with kingNum 5, kings 0..4 pass and 5
    // is refused.
    for (int c = 0; c < Informations::cityNum; ++c)
        if (!InRange(s.cities[c].king, -1, s.kingNum - 1))
            return reader.Fail("City record " + std::to_string(c) + ": King " + std::to_string(s.cities[c].king) +
                               " is not -1 or a king 0.." + std::to_string(s.kingNum - 1));
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& general = s.generals[g];
        const std::string where = "General record " + std::to_string(g) + ": ";
        if (!InRange(general.king, -1, s.kingNum - 1))
            return reader.Fail(where + "King " + std::to_string(general.king) + " is not -1 or a king 0.." +
                               std::to_string(s.kingNum - 1));
        if (!InRange(general.city, -1, Informations::cityNum - 1))
            return reader.Fail(where + "City " + std::to_string(general.city) + " is not -1 or a city");
        for (int slot = 0; slot < 4; ++slot)
            if (!InRange(general.magic[slot], -1, Informations::magicNum - 1))
                return reader.Fail(where + "Magic" + std::to_string(slot) + " " + std::to_string(general.magic[slot]) +
                                   " is not -1 or a tactic id");
        if (!InRange(general.equipment, -1, Informations::equipmentNum - 1))
            return reader.Fail(where + "Equipment " + std::to_string(general.equipment) + " is not -1 or an item");
    }
    return true;
}

// Sections are looked up by name, so their order in the file is free, but faults are found in the
// order King, City, General, with the references last.
std::optional<Scenario> ReadScenario(const std::string& text, int kingNum, Reader& reader) {
    pugi::xml_document doc;
    // Comments and processing instructions stay nodes, so one between two records is caught.
    if (std::string fault = ParseContentXml(text, doc); !fault.empty()) {
        reader.Fail(std::move(fault));
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();

    Scenario s;
    s.kingNum = kingNum;
    if (!reader.ReadSection(root, "King", kingNum, kKingFields, s.kings)) return std::nullopt;
    if (!reader.ReadSection(root, "City", Informations::cityNum, kCityFields, s.cities)) return std::nullopt;
    // Added after the King section because ReadSection appends: a slot pushed earlier would shift
    // record 0 to index 1.
    s.kings.push_back(KingInfo{});   // the remnant king: active, general 0
    if (!reader.ReadSection(root, "General", Informations::generalNum, kGeneralFields, s.generals))
        return std::nullopt;
    if (!CheckReferences(s, reader)) return std::nullopt;
    return s;
}

void Commit(Scenario s) {
    Informations& info = Informations::Instance();
    // The count and all tables go in before the Init calls, which loop over these vectors.
    info.kingNum = s.kingNum;
    info.kings = std::move(s.kings);
    info.cities = std::move(s.cities);
    info.generals = std::move(s.generals);
    info.armys.clear();   // a scenario starts without armies
    // Kings before the city pass, which frees misplaced generals; prefects from the records as read.
    info.InitKingInfo();
    info.InitCityPrefect();
    info.InitCityInfo();
    info.InitGeneralInfo();
}

}  // namespace

MODLoadController& MODLoadController::Instance() {
    if (!mInstance) mInstance.reset(new MODLoadController());
    return *mInstance;
}

bool MODLoadController::LoadMOD(int index) {
    // Taken from the king count table, so each index that passes the test below has an entry to
    // hand to ReadScenario.
    constexpr int scenarios = int(std::size(Informations::modKingNum));
    if (index < 0 || index >= scenarios) {
        engine::Log::Error("MODLoadController::LoadMOD: scenario index " + std::to_string(index) +
                           " is outside 0.." + std::to_string(scenarios - 1) + "; nothing loaded");
        return false;
    }
    // First, as the scenario list expects: a later lazy load retries this scenario, and fails
    // again visibly while its file is broken, rather than quietly building another one.
    Controller::MODSelect = index;
    // Index 0 gives MOD01 and 4 gives MOD05. The fixed zero suits numbers up to 9 only; index 9
    // would give MOD010.
    const std::string asset = "MOD0" + std::to_string(index + 1);
    const std::optional<std::string> text = engine::Assets::LoadText(asset);
    if (!text) return false;   // the asset store has logged the missing name
    Reader reader;
    std::optional<Scenario> scenario = ReadScenario(*text, Informations::modKingNum[index], reader);
    if (!scenario) {
        engine::Log::Error("MODLoadController::LoadMOD: " + asset + ": " + reader.fault +
                           "; nothing loaded, fix content/" + asset + ".xml");
        return false;
    }
    Commit(std::move(*scenario));
    return true;
}
