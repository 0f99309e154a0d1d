// MagicManager.cpp: the tactic table's format. Every child of the root is one row, whatever
// its tag; rows are keyed by SEQUENCE, so they may stand in any order.
#include "state/MagicManager.h"

#include <pugixml.hpp>

#include <optional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/ContentXml.h"
#include "state/NumberText.h"

// Loads the tactic table on request and answers lookups by tactic id. LoadConfig fetches the text,
// ReadTable walks the rows with a RowReader for each, and the finished map goes into dataList only
// when every row has passed. The first fault comes back as a string for LoadConfig to log, and
// loadFailed then blocks further reads. GetMagicDataInfo loads nothing itself, so LoadConfig has
// to run before it.
std::unique_ptr<MagicManager> MagicManager::mInstance;

namespace {

class RowReader {
public:
    RowReader(pugi::xml_node row, int n) : row(row), n(n) {}
    std::string fault;

    // On failure out keeps its old value and fault says whether the attribute was absent or
    // malformed. Row numbers in the message start at 0.
    bool Int(const char* name, int& out) {
        const pugi::xml_attribute attr = row.attribute(name);
        if (!attr) return Fail(name, "is missing");
        const std::optional<int> value = ParseInt32(attr.value());
        if (!value) return Fail(name, std::string("is \"") + attr.value() + "\", not a whole number");
        out = *value;
        return true;
    }

    bool Float(const char* name, float& out) {
        const pugi::xml_attribute attr = row.attribute(name);
        if (!attr) return Fail(name, "is missing");
        const std::optional<float> value = ParseFloat32(attr.value());
        if (!value) return Fail(name, std::string("is \"") + attr.value() + "\", not a number like 1.5");
        out = *value;
        return true;
    }

    void Text(const char* name, std::string& out) { out = row.attribute(name).value(); }   // absent: ""

private:
    bool Fail(const char* name, const std::string& what) {
        fault = "row " + std::to_string(n) + ": attribute '" + name + "' " + what;
        return false;
    }

    pugi::xml_node row;
    int n;
};

// In the column order of the table; the texts cannot fail.
bool ReadRow(RowReader& r, MagicDataInfo& info) {
    if (!r.Int("SEQUENCE", info.no)) return false;
    r.Text("NAME", info.name);
    // The || chain stops at the first failure, so fault names the earliest bad column and is not
    // overwritten by a later one.
    if (!r.Int("MP", info.mp) || !r.Int("POWER", info.power) || !r.Int("ATTACK", info.attack)) return false;
    r.Text("SCRIPT", info.script);
    r.Text("ATTRIB", info.attrib);
    r.Text("TITLE", info.title);
    r.Text("NOTE", info.note);
    r.Text("ACTIVE", info.active);
    return r.Int("TYPE", info.type) && r.Float("TIME", info.time);
}

// Gives nullopt with fault set on any problem. A root without children is no fault here and gives
// an empty map.
std::optional<std::map<int, MagicDataInfo>> ReadTable(const std::string& text, std::string& fault) {
    pugi::xml_document doc;
    fault = ParseContentXml(text, doc);
    if (!fault.empty()) return std::nullopt;
    std::map<int, MagicDataInfo> rows;
    int n = 0;
    for (pugi::xml_node child : doc.document_element().children()) {
        if (child.type() != pugi::node_element) {
            fault = "row " + std::to_string(n) + " is not an element (a comment or text); only rows may stand there";
            return std::nullopt;
        }
        RowReader reader(child, n);
        MagicDataInfo info;
        if (!ReadRow(reader, info)) {
            fault = reader.fault;
            return std::nullopt;
        }
        // Checked by hand because emplace would silently keep the earlier row and drop this one.
        if (rows.count(info.no)) {
            fault = "row " + std::to_string(n) + ": SEQUENCE " + std::to_string(info.no) + " repeats an earlier row's";
            return std::nullopt;
        }
        rows.emplace(info.no, std::move(info));
        ++n;
    }
    return rows;
}

}  // namespace

MagicManager& MagicManager::Instance() {
    if (!mInstance) mInstance.reset(new MagicManager());
    return *mInstance;
}

// Destroys the table and loadFailed together, so a failed load can be tried again. Pointers
// obtained from GetMagicDataInfo dangle afterwards.
void MagicManager::ResetForTests() { mInstance.reset(); }

void MagicManager::LoadConfig() {
    if (!dataList.empty() || loadFailed) return;
    const std::optional<std::string> text = engine::Assets::LoadText(xmlName);
    std::string fault;
    std::optional<std::map<int, MagicDataInfo>> rows;
    if (text) rows = ReadTable(*text, fault);
    if (!rows) {
        loadFailed = true;   // read once per process, as a good table is
        if (!text) return;   // the asset store has logged the missing name
        engine::Log::Error("MagicManager::LoadConfig: " + xmlName + ": " + fault + "; no tactics loaded, fix content/" +
                           xmlName + ".xml");
        return;
    }
    // loadFailed stays false and dataList stays empty in this case, so the guard at the top lets
    // the next call through.
    if (rows->empty())
        engine::Log::Error("MagicManager::LoadConfig: " + xmlName + " holds no rows; it is read again next time");
    // Reached only while dataList is empty, so no record already handed out is replaced.
    dataList = std::move(*rows);
}

const MagicDataInfo* MagicManager::GetMagicDataInfo(int index) const {
    const auto it = dataList.find(index);
    return it == dataList.end() ? nullptr : &it->second;
}
