/*
 * Keeps integer settings in one in-memory store, filled from the data folder's file on first
 * access. The accessors go through Loaded(), which compares the current data folder with the one
 * the store was read from and reads again when they differ. Changes stay in memory until Save
 * writes out the whole map.
 */
#include "engine/Settings.h"

#include <charconv>
#include <sstream>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

namespace {
struct Store {
    bool loaded = false;
    std::string folder;   // the data folder the values belong to
    std::map<std::string, int> values;
};
Store& TheStore() {
    static Store store;
    return store;
}

// One "key=value" per line; keys have no '=' or newline.
bool Parse(const std::string& text, std::map<std::string, int>& out) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        int v = 0;
        const char* b = line.data() + eq + 1;
        const char* e = line.data() + line.size();
        auto [p, ec] = std::from_chars(b, e, v);
        // The number must fill the rest of the line: "volume=7" gives 7, while "volume=", "volume=
        // 7" and "volume=7x" each fail the whole text.
        if (ec != std::errc() || p != e || b == e) return false;
        // A repeated key keeps its last value.
        out[line.substr(0, eq)] = v;
    }
    return true;
}

Store& Loaded() {
    auto& s = TheStore();
    // Another data folder has its own settings (the backend or a test moved it).
    if (s.loaded && s.folder == Storage::DataPath()) return s;
    // Set before reading, so a failed read also counts as loaded: the error is not logged again at
    // each access, and values set afterwards are kept.
    s.loaded = true;
    s.folder = Storage::DataPath();
    s.values.clear();
    const std::string path = Settings::FilePath();
    FileText file = Storage::ReadLimited(path, Settings::kMaxFileBytes);
    if (file.fault == FileText::Fault::Missing) return s;
    // Parse fills its map line by line, so a separate one keeps the entries before a bad line out
    // of the store.
    std::map<std::string, int> parsed;
    if (!file.Ok()) {
        Log::Error("Settings: " + path + " " + file.why + "; using defaults");
        return s;
    }
    if (!Parse(file.text, parsed)) {
        Log::Error("Settings: " + path +
                   " is not lines of key=whole number; using defaults, and the next Settings::Save rewrites it");
        return s;
    }
    s.values = std::move(parsed);
    return s;
}
}  // namespace

std::string Settings::FilePath() { return Storage::Join(Storage::DataPath(), "settings.txt"); }

int Settings::GetInt(const std::string& key, int defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    return it == v.end() ? defaultValue : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    // A key "a=b" with value 3 would be written as "a=b=3", which reads back as key "a" with the
    // bad number "b=3" and rejects the file.
    if (key.empty() || key.find_first_of("=\r\n") != std::string::npos) {
        Log::Error("Settings::SetInt: the key '" + key + "' is not stored: a key must be non-empty, without '=' or line breaks");
        return;
    }
    Loaded().values[key] = value;
}

bool Settings::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }
void Settings::DeleteKey(const std::string& key) { Loaded().values.erase(key); }

bool Settings::Save() {
    std::string text;
    for (const auto& [k, v] : Loaded().values) text += k + "=" + std::to_string(v) + "\n";
    return Storage::WriteTextAtomic(FilePath(), text);
}

void Settings::Reload() {
    TheStore().loaded = false;
    Loaded();
}

}  // namespace engine
