// RecordController.cpp: writing and reading save slots. A load parses and checks
// the whole file into temporaries; one commit at the end is the only step that
// touches the world model and the statics.
#include "saves/RecordController.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "saves/RecordFormat.h"
#include "state/ContentXml.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"

using namespace record_format;

namespace {

// Turns the running game into an XML save for a slot and back, and keeps a summary of each slot in
// the settings. SaveRecord has BuildDocument write the world model out and replaces the slot's
// file, with a mark in the settings around that change. LoadRecord goes the other way:
// ParseDocument fills a Loaded value through Reader, AttachArmies settles who travels with an
// army, and Commit moves the result into the world. The field tables drive both directions.
// GetHeadInfo labels the slots from the settings, or from the file when the mark says a save was
// under way.
constexpr int kModCount = 5;

// ---- what each element carries, in the order it is written ----

// Which values an index may take; checked on load so that no index from a file
// can reach past a table.
enum class Range {
    Any,
    King,        // -1 none .. kingNum (the remnant king)
    OwnKing,     // 0 .. kingNum: an army's or the player's
    City,        // -1 none .. cityNum - 1
    General,     // -1 none .. generalNum - 1
    AGeneral,    // 0 .. generalNum - 1: a monarch, a member of an army
    Item,        // -1 none .. equipmentNum - 1
    Tactic,      // -1 empty .. magicNum - 1
    Job,         // -1 .. jobsNum - 1
    Mod,         // 0 .. 4
    ArmyState,   // Running, Escape, Victory, Garrison
    Facing,      // -1 (read as sideways), sideways, up, down
};

struct Limits {
    int kingNum, cityNum, generalNum, equipmentNum, magicNum, jobsNum;
};

// Both ends are inclusive. The king ranges run up to kingNum itself, because the remnant king sits
// one past the scenario's own kings: with 6 kings, King allows -1..6 and OwnKing 0..6, while City
// stops at cityNum - 1.
std::pair<int, int> Bounds(Range range, const Limits& l) {
    switch (range) {
        case Range::Any:        return {INT_MIN, INT_MAX};
        case Range::King:       return {-1, l.kingNum};
        case Range::OwnKing:    return {0, l.kingNum};
        case Range::City:       return {-1, l.cityNum - 1};
        case Range::General:    return {-1, l.generalNum - 1};
        case Range::AGeneral:   return {0, l.generalNum - 1};
        case Range::Item:       return {-1, l.equipmentNum - 1};
        case Range::Tactic:     return {-1, l.magicNum - 1};
        case Range::Job:        return {-1, l.jobsNum - 1};
        case Range::Mod:        return {0, kModCount - 1};
        case Range::ArmyState:  return {0, 3};
        case Range::Facing:     return {-1, 2};
    }
    // Reached for a value outside the enum: a low end above the high end makes InRange refuse
    // every number.
    return {0, -1};
}

// One row ties an attribute name to the member it fills and the range it must keep. WriteInts and
// Reader::Ints walk the same rows, so a row added here is both written and then required on load,
// and a save without that attribute is refused.
template <class Record>
struct IntField {
    const char* name;
    int Record::* member;
    Range range;
};

// A king's lists of cities and generals are not stored: cities and generals each name their king,
// and Commit calls InitKingInfo and InitCityInfo once the tables are filled.
constexpr IntField<KingInfo> kKingFields[] = {
    {"active",     &KingInfo::active,     Range::Any},
    {"generalIdx", &KingInfo::generalIdx, Range::AGeneral},
};

constexpr IntField<CityInfo> kCityFields[] = {
    {"king",         &CityInfo::king,         Range::King},
    {"prefect",      &CityInfo::prefect,      Range::General},
    {"population",   &CityInfo::population,   Range::Any},
    {"money",        &CityInfo::money,        Range::Any},
    {"reservist",    &CityInfo::reservist,    Range::Any},
    {"reservistMax", &CityInfo::reservistMax, Range::Any},
    {"defense",      &CityInfo::defense,      Range::Any},
};
constexpr const char* kCityObjects = "objects";

// The city and prisonerIdx read here are provisional for anyone listed in an army: AttachArmies
// overwrites them from the army afterwards.
constexpr IntField<GeneralInfo> kGeneralFields[] = {
    {"active",       &GeneralInfo::active,       Range::Any},
    {"king",         &GeneralInfo::king,         Range::King},
    {"city",         &GeneralInfo::city,         Range::City},
    {"prisonerIdx",  &GeneralInfo::prisonerIdx,  Range::King},
    {"loyalty",      &GeneralInfo::loyalty,      Range::Any},
    {"job",          &GeneralInfo::job,          Range::Job},
    {"equipment",    &GeneralInfo::equipment,    Range::Item},
    {"strength",     &GeneralInfo::strength,     Range::Any},
    {"intellect",    &GeneralInfo::intellect,    Range::Any},
    {"experience",   &GeneralInfo::experience,   Range::Any},
    {"level",        &GeneralInfo::level,        Range::Any},
    {"healthMax",    &GeneralInfo::healthMax,    Range::Any},
    {"healthCur",    &GeneralInfo::healthCur,    Range::Any},
    {"manaMax",      &GeneralInfo::manaMax,      Range::Any},
    {"manaCur",      &GeneralInfo::manaCur,      Range::Any},
    {"soldierMax",   &GeneralInfo::soldierMax,   Range::Any},
    {"soldierCur",   &GeneralInfo::soldierCur,   Range::Any},
    {"knightMax",    &GeneralInfo::knightMax,    Range::Any},
    {"knightCur",    &GeneralInfo::knightCur,    Range::Any},
    {"arms",         &GeneralInfo::arms,         Range::Any},
    {"armsCur",      &GeneralInfo::armsCur,      Range::Any},
    {"formation",    &GeneralInfo::formation,    Range::Any},
    {"formationCur", &GeneralInfo::formationCur, Range::Any},
    {"escape",       &GeneralInfo::escape,       Range::Any},
};
constexpr const char* kGeneralMagic = "magic";

// king has no -1 here, because AttachArmies copies it into each member general and uses it as the
// captor of the prisoners.
constexpr IntField<ArmyInfo> kArmyFields[] = {
    {"king",      &ArmyInfo::king,      Range::OwnKing},
    {"cityFrom",  &ArmyInfo::cityFrom,  Range::City},
    {"cityTo",    &ArmyInfo::cityTo,    Range::City},
    {"commander", &ArmyInfo::commander, Range::General},
    {"money",     &ArmyInfo::money,     Range::Any},
    {"state",     &ArmyInfo::state,     Range::ArmyState},
    {"direction", &ArmyInfo::direction, Range::Facing},
};
constexpr const char* kArmyFlipped = "isFlipped";
constexpr const char* kArmyPos = "pos";
constexpr const char* kArmyTimeTick = "timeTick";
constexpr const char* kArmyGenerals = "generals";
constexpr const char* kArmyPrisons = "prisons";

constexpr const char* kRoot = "GameRecord";
constexpr const char* kMod = "Mod";
constexpr const char* kModIndex = "Index";
constexpr const char* kHead = "HeadInfo";
constexpr const char* kMisc = "Misc";
constexpr const char* kMiscFirstEnter = "IsFirstEnter";
constexpr const char* kMiscCamPos = "StrategyCamPos";
constexpr const char* kKing = "KingsInfo";
constexpr const char* kCity = "CitiesInfo";
constexpr const char* kGeneral = "GeneralsInfo";
constexpr const char* kArmy = "ArmiesInfo";

// The slot summary; the same names serve as the HeadInfo attributes and as the
// suffixes of the summary's settings keys.
constexpr const char* kSelectKing = "SelectKing";
constexpr const char* kHistoryTime = "HistoryTime";
struct HeadValues {
    int SelectKing = 0, GeneralIndex = 0, CitiesNum = 0, GeneralsNum = 0, HistoryTime = 0;
};
constexpr struct {
    const char* name;
    int HeadValues::* member;
} kHeadFields[] = {
    {kSelectKing,    &HeadValues::SelectKing},
    {"GeneralIndex", &HeadValues::GeneralIndex},
    {"CitiesNum",    &HeadValues::CitiesNum},
    {"GeneralsNum",  &HeadValues::GeneralsNum},
    {kHistoryTime,   &HeadValues::HistoryTime},
};

// Index 0 gives "Record1". The key alone holds the slot's mark, and with a field name after it one
// summary value, as in "Record1CitiesNum". An index from outside is checked before it gets here,
// since index + 1 overflows for INT_MAX.
std::string SlotKey(int index) { return "Record" + FormatInt(index + 1); }

// The mark under SlotKey: the summary describes the slot's file; or a save was
// under way when the settings were last stored, and the file itself says what
// the slot holds.
constexpr int kSlotSaved = 1;
constexpr int kSlotSaving = 2;

// The slot's summary as its own file's HeadInfo gives it; nullopt when the slot
// holds no file that reads as a save.
std::optional<RecordHeadInfo> HeadOfFile(const std::string& path) {
    if (!engine::Storage::FileExists(path)) return std::nullopt;
    const auto size = engine::Storage::FileSize(path);
    // The size is checked before the text is read, so that making a slot's label does not pull an
    // oversized file into memory.
    if (!size || *size > RecordController::kMaxFileSize) return std::nullopt;
    const std::optional<std::string> text = engine::Storage::ReadText(path);
    if (!text) return std::nullopt;
    pugi::xml_document doc;
    if (!ParseContentXml(*text, doc).empty()) return std::nullopt;
    const pugi::xml_node head = doc.document_element().child(kHead);
    // pugixml answers lookups on a missing node with empty ones, so the head can be looked up
    // before the root's name is checked.
    if (std::string_view(doc.document_element().name()) != kRoot || !head) return std::nullopt;
    HeadValues hv;
    // A value that ParseInt cannot read becomes -1, the same value GetHeadInfo gives for a missing
    // setting; the label is still returned rather than refused over one field.
    for (const auto& f : kHeadFields) hv.*(f.member) = ParseInt(head.attribute(f.name).value()).value_or(-1);
    return RecordHeadInfo{hv.GeneralIndex, hv.CitiesNum, hv.GeneralsNum, hv.HistoryTime};
}

// The slot's mark as it was before a save, to put back when the save does not happen.
struct Mark {
    // Tells a key that was absent from one that held 0, so RestoreMark can delete the first and
    // rewrite the second.
    bool stored = false;
    int value = 0;
};

void RestoreMark(const std::string& key, Mark mark) {
    if (mark.stored) engine::Settings::SetInt(key, mark.value);
    else engine::Settings::DeleteKey(key);
    engine::Settings::Save();   // should this fail, the stored mark says a save was under way: the file answers
}

bool ValidSlot(int index) { return index >= 0 && index < RecordController::kSlotCount; }

// The slot range comes before any index + 1, which overflows for INT_MAX.
bool RefuseSlot(const char* function, int index, const char* what) {
    engine::Log::Error(std::string("RecordController::") + function + ": slot index " + FormatInt(index) + " is not 0.." +
                       FormatInt(RecordController::kSlotCount - 1) + "; nothing " + what);
    return false;
}

// kingNum is passed in because it depends on the save's scenario, which ParseDocument knows only
// after reading the Mod element.
Limits TableLimits(int kingNum) {
    return {kingNum, Informations::cityNum, Informations::generalNum, Informations::equipmentNum,
            Informations::magicNum, Informations::jobsNum};
}

// ---- writing ----

void SetAttr(pugi::xml_node node, const char* name, const std::string& value) {
    // append_attribute adds without looking for an existing one, so each name must be set once per
    // element; a doubled attribute makes the strict load refuse the file.
    node.append_attribute(name).set_value(value.c_str());
}

template <class Record, size_t N>
void WriteInts(pugi::xml_node node, const Record& record, const IntField<Record> (&fields)[N]) {
    for (const auto& f : fields) SetAttr(node, f.name, FormatInt(record.*(f.member)));
}

// Builds the document from the world model; nullopt (with the reason) when the
// world is not complete enough to save.
std::optional<std::string> BuildDocument(const HeadValues& head, std::string& error) {
    Informations& info = Informations::Instance();
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);

    SetAttr(root.append_child(kMod), kModIndex, FormatInt(Controller::MODSelect));
    pugi::xml_node headNode = root.append_child(kHead);
    for (const auto& f : kHeadFields) SetAttr(headNode, f.name, FormatInt(head.*(f.member)));
    pugi::xml_node misc = root.append_child(kMisc);
    SetAttr(misc, kMiscFirstEnter, FormatBool(StrategyStatics::isFirstEnter));
    SetAttr(misc, kMiscCamPos, FormatVector(StrategyStatics::strategyCamPos));

    // An element carries no index of its own; its position among its kind is the index on load. A
    // missing entry therefore stops the save, since skipping it would shift all that follow by
    // one. The loop ends at kingNum, so the remnant king is not written and Commit makes him
    // again.
    for (int i = 0; i < info.kingNum; ++i) {
        const KingInfo* king = info.GetKingInfo(i);
        // The comma expression stores the reason and then returns nullopt.
        if (!king) return error = "king " + FormatInt(i) + " missing", std::nullopt;
        WriteInts(root.append_child(kKing), *king, kKingFields);
    }
    for (int i = 0; i < info.cityNum; ++i) {
        const CityInfo* city = info.GetCityInfo(i);
        if (!city) return error = "city " + FormatInt(i) + " missing", std::nullopt;
        pugi::xml_node node = root.append_child(kCity);
        WriteInts(node, *city, kCityFields);
        // An empty list is left out altogether, which the reader accepts because it asks for this
        // attribute as optional. The tactic list and an army's generals are required, so those are
        // written whatever they hold.
        if (!city->objects.empty()) SetAttr(node, kCityObjects, FormatIntList(city->objects));
    }
    for (int i = 0; i < info.generalNum; ++i) {
        const GeneralInfo* general = info.GetGeneralInfo(i);
        if (!general) return error = "general " + FormatInt(i) + " missing", std::nullopt;
        pugi::xml_node node = root.append_child(kGeneral);
        WriteInts(node, *general, kGeneralFields);
        SetAttr(node, kGeneralMagic, FormatIntList({general->magic.begin(), general->magic.end()}));
    }
    for (const auto& army : info.armys) {
        // Empty places in the army list can be dropped without harm to the rest, as no field
        // written here refers to an army by number.
        if (!army) continue;
        pugi::xml_node node = root.append_child(kArmy);
        WriteInts(node, *army, kArmyFields);
        SetAttr(node, kArmyFlipped, FormatBool(army->isFlipped));
        SetAttr(node, kArmyPos, FormatVector(army->pos));
        SetAttr(node, kArmyTimeTick, FormatFloat(army->timeTick));
        SetAttr(node, kArmyGenerals, FormatIntList(army->generals));
        if (!army->prisons.empty()) SetAttr(node, kArmyPrisons, FormatIntList(army->prisons));
    }

    std::ostringstream out;
    out.imbue(std::locale::classic());
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

// ---- reading ----

// Everything a save file holds, checked, before it goes into the world.
struct Loaded {
    int modSelect = 1;
    int kingIndex = 0;
    int historyTime = 0;
    bool isFirstEnter = true;
    engine::Vec3 camPos;
    int kingNum = 0;
    std::vector<KingInfo> kings;
    std::vector<CityInfo> cities;
    std::vector<GeneralInfo> generals;
    std::vector<std::shared_ptr<ArmyInfo>> armys;
};

// Reads one element's attributes; remembers the first fault and reads nothing after it.
class Reader {
public:
    // Keeps references to limits and error, so both must outlive the reader. ParseDocument hands
    // the same error to each reader, so one fault silences the whole load and the first message is
    // the one reported.
    Reader(pugi::xml_node node, std::string where, const Limits& limits, std::string& error)
        : node(node), where(std::move(where)), limits(limits), error(error) {}

    bool Int(const char* name, Range range, int& out) {
        const char* text = Text(name, true);
        if (!text) return false;
        auto value = ParseInt(text);
        if (!value) return Fail(name, text, "is not an integer");
        // out is written after the range check, so a refused value leaves it unchanged. The comma
        // makes the result true even when the value stored is 0.
        return InRange(name, text, *value, range) && (out = *value, true);
    }
    bool List(const char* name, Range range, bool required, std::vector<int>& out) {
        const char* text = Text(name, required);
        // Null can mean an absent attribute or an earlier fault. An absent optional list counts as
        // read and leaves out as it was; after a fault the answer is false either way.
        if (!text) return !required && error.empty();
        auto value = ParseIntList(text);
        if (!value) return Fail(name, text, "is not a list of integers");
        for (int v : *value)
            if (!InRange(name, text, v, range)) return false;
        out = std::move(*value);
        return true;
    }
    bool Bool(const char* name, bool& out) {
        const char* text = Text(name, true);
        if (!text) return false;
        auto value = ParseBool(text);
        if (!value) return Fail(name, text, "is not True or False");
        return out = *value, true;
    }
    bool Float(const char* name, float& out) {
        const char* text = Text(name, true);
        if (!text) return false;
        auto value = ParseFloat(text);
        if (!value) return Fail(name, text, "is not a number");
        return out = *value, true;
    }
    bool Vector(const char* name, engine::Vec3& out) {
        const char* text = Text(name, true);
        if (!text) return false;
        auto value = ParseVector(text);
        if (!value) return Fail(name, text, "is not a vector (x, y, z)");
        return out = *value, true;
    }
    // Stops at the first bad attribute, leaving the record partly filled; the caller gives up the
    // load and drops it.
    template <class Record, size_t N>
    bool Ints(Record& record, const IntField<Record> (&fields)[N]) {
        for (const auto& f : fields)
            if (!Int(f.name, f.range, record.*(f.member))) return false;
        return true;
    }
    // Returns false so that the readers above can end with it, and keeps an earlier message if
    // there is one.
    bool Fail(const char* name, const char* text, const char* what) {
        if (error.empty()) error = where + " " + name + "=\"" + Shorten(text) + "\" " + what;
        return false;
    }

private:
    static std::string Shorten(std::string_view text) {
        return text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text);
    }
    // The pointer leads into the pugixml document and is good as long as that lives. After a fault
    // it returns null at once, so later reads do nothing.
    const char* Text(const char* name, bool required) {
        if (!error.empty()) return nullptr;
        pugi::xml_attribute attr = node.attribute(name);
        if (!attr) {
            if (required) error = where + " has no attribute " + name;
            return nullptr;
        }
        return attr.value();
    }
    bool InRange(const char* name, const char* text, int value, Range range) {
        // In a scenario of 6 kings a city with king="7" is refused with the message that it is
        // outside -1..6.
        auto [lo, hi] = Bounds(range, limits);
        if (value < lo || value > hi) {
            if (error.empty())
                error = where + " " + name + "=\"" + Shorten(text) + "\" is outside " + FormatInt(lo) + ".." + FormatInt(hi);
            return false;
        }
        return true;
    }

    pugi::xml_node node;
    std::string where;
    const Limits& limits;
    std::string& error;
};

std::string Where(const char* element, int n) { return std::string(element) + " #" + FormatInt(n); }

int CountChildren(pugi::xml_node root, const char* name) {
    int n = 0;
    for ([[maybe_unused]] pugi::xml_node child : root.children(name)) ++n;
    return n;
}

// A city of `king` to hold prisoners of an army that has no generals left:
// the city it marched from when that is still his, else his first city; -1 none.
int CityForPrisoners(const Loaded& data, const ArmyInfo& army) {
    // The index test covers a cityFrom of -1. An ownerless city cannot match, as its king is -1
    // and an army's king is at least 0.
    auto owns = [&](int c) { return c >= 0 && c < int(data.cities.size()) && data.cities[c].king == army.king; };
    if (owns(army.cityFrom)) return army.cityFrom;
    for (int c = 0; c < int(data.cities.size()); ++c)
        if (owns(c)) return c;
    return -1;
}

// The army step of a load, on the temporaries: an army's generals and prisoners
// follow it; an army without generals goes, and its prisoners are kept in one
// of its king's cities, or go free, rather than dropping out of every list.
void AttachArmies(Loaded& data, std::vector<std::shared_ptr<ArmyInfo>> parsed) {
    for (auto& army : parsed) {
        // The army has the last word over what the general's own element said: he is in no city,
        // serves the army's king and is nobody's prisoner. The indices were checked against
        // generalNum, the exact length of data.generals, so they need no test here.
        for (int g : army->generals) {
            GeneralInfo& general = data.generals[g];
            general.city = -1;
            general.king = army->king;
            general.prisonerIdx = -1;
        }
        if (!army->generals.empty()) {
            for (int g : army->prisons) {
                // A prisoner keeps his own king; prisonerIdx names the captor instead.
                GeneralInfo& prisoner = data.generals[g];
                prisoner.city = -1;
                prisoner.prisonerIdx = army->king;
            }
            data.armys.push_back(std::move(army));
            continue;
        }
        // With neither generals nor prisoners the army simply drops out of the load.
        if (army->prisons.empty()) continue;
        // If the army of king 2 left city 5 and city 5 is still his, the prisoners go there; if it
        // has fallen, they go to his lowest-numbered city. When he holds none, each loses his own
        // king as well and ends with -1 in all three fields.
        int city = CityForPrisoners(data, *army);
        for (int g : army->prisons) {
            GeneralInfo& prisoner = data.generals[g];
            if (city >= 0) {
                prisoner.city = city;   // the city pass makes him its prisoner
                prisoner.prisonerIdx = army->king;
            } else {
                prisoner.king = -1;
                prisoner.city = -1;
                prisoner.prisonerIdx = -1;
            }
        }
        engine::Log::Info("RecordController::LoadRecord: an army of king " + FormatInt(army->king) +
                          " had no generals; its prisoners " +
                          (city >= 0 ? "are held in city " + FormatInt(city) : std::string("go free")));
    }
}

std::optional<Loaded> ParseDocument(std::string_view text, std::string& error) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";   // not isspace: that asks the locale
    // On text of blanks alone find_first_not_of gives npos, and the min turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // With 10 characters left and the last non-blank at index 7, this drops 10 - 8 = 2. If nothing
    // is left, npos + 1 wraps to 0 and nothing more is removed.
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kBlanks) + 1, text.size()));
    pugi::xml_document doc;
    // Strict: a doubled attribute or anything after the root is not a save we wrote.
    if (std::string fault = ParseContentXml(text, doc); !fault.empty()) return error = fault, std::nullopt;
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != kRoot) return error = std::string("root element is not ") + kRoot, std::nullopt;

    Loaded data;
    // A king count of 0 serves until the scenario is known; the one check made before that,
    // Range::Mod, does not use it.
    Limits limits = TableLimits(0);

    // The scenario first: it fixes the number of kings every later check uses.
    if (pugi::xml_node mod = root.child(kMod)) {
        if (!Reader(mod, kMod, limits, error).Int(kModIndex, Range::Mod, data.modSelect)) return std::nullopt;
    } else {
        data.modSelect = 1;
    }
    // The subscript is within 0..4 here: Range::Mod has checked it, or the default 1 stands in for
    // an absent Mod element.
    data.kingNum = Informations::modKingNum[data.modSelect];
    limits.kingNum = data.kingNum;

    pugi::xml_node head = root.child(kHead);
    if (!head) return error = std::string("no ") + kHead, std::nullopt;
    Reader headReader(head, kHead, limits, error);
    HeadValues hv;
    // The other three are only the summary again.
    if (!headReader.Int(kSelectKing, Range::OwnKing, hv.SelectKing) || !headReader.Int(kHistoryTime, Range::Any, hv.HistoryTime))
        return std::nullopt;
    data.kingIndex = hv.SelectKing;
    data.historyTime = hv.HistoryTime;

    pugi::xml_node misc = root.child(kMisc);
    if (!misc) return error = std::string("no ") + kMisc, std::nullopt;
    Reader miscReader(misc, kMisc, limits, error);
    if (!miscReader.Bool(kMiscFirstEnter, data.isFirstEnter) || !miscReader.Vector(kMiscCamPos, data.camPos))
        return std::nullopt;

    // Position stands for index, so the counts must match before these elements are read: one too
    // few would leave a table entry unfilled, and one too many would give Commit an index past the
    // table. Armies have no fixed number and are not counted.
    auto countIs = [&](const char* name, int expected) {
        int n = CountChildren(root, name);
        if (n == expected) return true;
        error = FormatInt(n) + " " + name + " elements, expected " + FormatInt(expected);
        return false;
    };
    if (!countIs(kKing, data.kingNum) || !countIs(kCity, limits.cityNum) || !countIs(kGeneral, limits.generalNum))
        return std::nullopt;

    for (pugi::xml_node node : root.children(kKing)) {
        KingInfo king;
        if (!Reader(node, Where(kKing, int(data.kings.size())), limits, error).Ints(king, kKingFields)) return std::nullopt;
        data.kings.push_back(std::move(king));
    }
    for (pugi::xml_node node : root.children(kCity)) {
        CityInfo city;
        Reader r(node, Where(kCity, int(data.cities.size())), limits, error);
        std::vector<int> objects;
        if (!r.Ints(city, kCityFields) || !r.List(kCityObjects, Range::Any, false, objects)) return std::nullopt;
        for (int code : objects) {
            // Kind 1 holds an item index; the other kinds carry bits that cannot overrun anything.
            if (CityObjectKindOf(code) == CityObjectKind::Equipment && CityObjectValue(code) >= limits.equipmentNum) {
                r.Fail(kCityObjects, node.attribute(kCityObjects).value(), "holds an item outside the item table");
                return std::nullopt;
            }
        }
        city.objects = std::move(objects);
        data.cities.push_back(std::move(city));
    }
    for (pugi::xml_node node : root.children(kGeneral)) {
        GeneralInfo general;
        Reader r(node, Where(kGeneral, int(data.generals.size())), limits, error);
        std::vector<int> magic;
        if (!r.Ints(general, kGeneralFields) || !r.List(kGeneralMagic, Range::Tactic, true, magic)) return std::nullopt;
        // A list longer than the general's slots is accepted and its surplus dropped by copy_n
        // below; a shorter one would make copy_n read past the end.
        if (magic.size() < general.magic.size()) {
            r.Fail(kGeneralMagic, node.attribute(kGeneralMagic).value(), "has fewer than four tactic slots");
            return std::nullopt;
        }
        std::copy_n(magic.begin(), general.magic.size(), general.magic.begin());
        // std::clamp would be undefined for a negative maximum.
        general.soldierCur = std::max(0, std::min(general.soldierCur, general.soldierMax));
        // With 500 knights and a maximum of 300 this gives 300; with a maximum of -1, min gives -1
        // and max lifts it to 0.
        general.knightCur = std::max(0, std::min(general.knightCur, general.knightMax));
        data.generals.push_back(std::move(general));
    }

    std::vector<std::shared_ptr<ArmyInfo>> armies;
    for (pugi::xml_node node : root.children(kArmy)) {
        auto army = std::make_shared<ArmyInfo>();
        Reader r(node, Where(kArmy, int(armies.size())), limits, error);
        const Range member = Range::AGeneral;
        if (!r.Ints(*army, kArmyFields) || !r.Bool(kArmyFlipped, army->isFlipped) || !r.Vector(kArmyPos, army->pos) ||
            !r.Float(kArmyTimeTick, army->timeTick) || !r.List(kArmyGenerals, member, true, army->generals) ||
            !r.List(kArmyPrisons, member, false, army->prisons))
            return std::nullopt;
        armies.push_back(std::move(army));
    }
    // Runs after the cities and generals are read, since it looks up both by index.
    AttachArmies(data, std::move(armies));
    return data;
}

// The only step of a load that changes anything outside this file.
void Commit(Loaded&& data) {
    // The checks are all done: from here nothing returns early, so the statics and the world
    // change together. MODSelect is set before the world is asked for again.
    Controller::MODSelect = data.modSelect;
    Controller::kingIndex = data.kingIndex;
    Controller::historyTime = data.historyTime;
    StrategyStatics::isFirstEnter = data.isFirstEnter;
    StrategyStatics::strategyCamPos = data.camPos;
    HistoryTimeStatics::Reset();   // every save is made at a year's first month

    // The armies below are appended, so those of the game in progress have to be gone first. The
    // reference is taken after Reset so that it belongs to the fresh world.
    Informations::Reset();
    Informations& info = Informations::Instance();
    info.kingNum = data.kingNum;
    for (int i = 0; i < data.kingNum; ++i) info.SetKingInfo(i, std::move(data.kings[i]));
    info.SetKingInfo(data.kingNum, KingInfo());   // the remnant king: active, monarch general 0
    for (int i = 0; i < int(data.cities.size()); ++i) info.SetCityInfo(i, std::move(data.cities[i]));
    for (int i = 0; i < int(data.generals.size()); ++i) info.SetGeneralInfo(i, std::move(data.generals[i]));
    for (auto& army : data.armys) info.armys.push_back(std::move(army));
    // These two passes come last because they work on the filled tables; the city pass, for one,
    // turns a general with both a city and a prisonerIdx into that city's prisoner.
    info.InitKingInfo();
    info.InitCityInfo();
}

}  // namespace

RecordController& RecordController::Instance() {
    static RecordController instance;
    return instance;
}

std::string RecordController::RecordFolder() { return engine::Storage::Join(engine::Storage::DataPath(), "SAVES/"); }

// Index 0 gives KORVA01.SAV.xml in the save folder; a bad index gives an empty path.
std::string RecordController::RecordPath(int index) {
    if (!ValidSlot(index)) return "";   // before index + 1, which overflows for INT_MAX
    return RecordFolder() + "KORVA0" + FormatInt(index + 1) + ".SAV.xml";
}

std::optional<engine::Vec3> RecordController::StringToVector3(std::string_view text) { return ParseVector(text); }

bool RecordController::SaveRecord(int index, const RecordCallback& callback) {
    if (!ValidSlot(index)) return RefuseSlot("SaveRecord", index, "saved");
    auto fail = [&](const std::string& why) {
        engine::Log::Error("RecordController::SaveRecord: slot " + FormatInt(index + 1) + " not saved: " + why);
        return false;
    };

    Informations& info = Informations::Instance();
    const KingInfo* king = info.GetKingInfo(Controller::kingIndex);
    if (!king) return fail("the player's king " + FormatInt(Controller::kingIndex) + " does not exist");
    HeadValues head;
    head.SelectKing = Controller::kingIndex;
    head.GeneralIndex = king->generalIdx;
    head.CitiesNum = int(king->cities.size());
    head.GeneralsNum = int(king->generals.size());
    head.HistoryTime = Controller::historyTime;

    std::string why;
    // The text is complete before anything stored is touched, so a world that cannot be saved
    // leaves the file, the mark and the summary as they were.
    std::optional<std::string> text = BuildDocument(head, why);
    if (!text) return fail(why);
    const std::string path = RecordPath(index);
    if (engine::Storage::IsDirectory(path)) return fail(path + " is a directory, not a save; it is left as it is");

    // The file and the stored settings cannot change together. Before the file
    // changes, the settings say that a save is under way; whatever fails after
    // that, the label read later (after a restart too) describes the slot's file.
    const std::string key = SlotKey(index);
    const Mark oldMark{engine::Settings::HasKey(key), engine::Settings::GetInt(key, 0)};
    engine::Settings::SetInt(key, kSlotSaving);
    if (!engine::Settings::Save()) {
        // SetInt has already changed the settings in memory, so the old mark is put back even
        // though the write failed.
        RestoreMark(key, oldMark);
        return fail("the stored settings cannot be written; the slot keeps its earlier save");
    }
    if (!engine::Storage::CreateDirectory(RecordFolder())) {
        RestoreMark(key, oldMark);
        return fail("cannot create the folder " + RecordFolder());
    }
    // The file is replaced whole, so the slot holds either the old save or the new one. With
    // kSlotSaving stored above, GetHeadInfo after a stop at this point reads whichever it is.
    if (std::string reason; !engine::Storage::WriteTextAtomic(path, *text, &reason)) {
        RestoreMark(key, oldMark);
        return fail(reason + "; the slot keeps its earlier save");
    }

    // The slot holds the new game now: the save is made, whatever the summary does.
    engine::Settings::SetInt(key, kSlotSaved);
    // The values and the kSlotSaved mark are stored by one Save. If that fails, the mark last
    // stored is still kSlotSaving, and the result is true all the same because the game is in its
    // file.
    for (const auto& f : kHeadFields) engine::Settings::SetInt(key + f.name, head.*(f.member));
    if (!engine::Settings::Save())
        engine::Log::Error("RecordController::SaveRecord: slot " + FormatInt(index + 1) +
                           " is saved, but its summary could not be stored; the slot's label is read from its file");
    if (callback) callback();
    return true;
}

// The running game is left alone until Commit: each way out before it returns false. An empty slot
// does so without a log line, the other failures with one.
bool RecordController::LoadRecord(int index, const RecordCallback& callback) {
    if (!ValidSlot(index)) return RefuseSlot("LoadRecord", index, "loaded");
    auto fail = [&](const std::string& why) {
        engine::Log::Error("RecordController::LoadRecord: slot " + FormatInt(index + 1) + " not loaded, the game is unchanged: " + why);
        return false;
    };
    const std::string path = RecordPath(index);
    engine::FileText file = engine::Storage::ReadLimited(path, kMaxFileSize);
    if (file.fault == engine::FileText::Fault::Missing) return false;   // an empty slot: nothing to do
    if (!file.Ok()) return fail(path + " " + file.why);

    std::string why;
    std::optional<Loaded> data = ParseDocument(file.text, why);
    if (!data) return fail(path + ": " + why);
    Commit(std::move(*data));
    if (callback) callback();
    return true;
}

std::array<std::optional<RecordHeadInfo>, RecordController::kSlotCount> RecordController::GetHeadInfo() const {
    std::array<std::optional<RecordHeadInfo>, kSlotCount> out;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string key = SlotKey(i);
        // An absent key reads as 0, which is neither mark, so the slot shows as empty even if a
        // file lies in its place.
        const int mark = engine::Settings::GetInt(key, 0);
        if (mark == kSlotSaving) {
            out[i] = HeadOfFile(RecordPath(i));
            continue;
        }
        if (mark != kSlotSaved) continue;
        HeadValues head;
        for (const auto& f : kHeadFields) head.*(f.member) = engine::Settings::GetInt(key + f.name, -1);
        out[i] = RecordHeadInfo{head.GeneralIndex, head.CitiesNum, head.GeneralsNum, head.HistoryTime};
    }
    return out;
}
