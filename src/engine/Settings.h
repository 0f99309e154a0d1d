#pragma once
// Stored settings: integer values by key, kept in memory until Save() writes
// them to "settings.txt" in the data folder (atomically). A missing file gives
// defaults; a corrupt, unreadable or oversized one gives defaults and one log line. When
// the data folder moves, that folder's file is read; unsaved values are lost.
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    static constexpr unsigned kMaxFileBytes = 256u << 10;   // a larger file is refused: ours is a few hundred bytes

    static int  GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static bool Save();      // false when the file could not be written
    static void Reload();    // forgets unsaved values and reads the file again (tests, backend start)
    static std::string FilePath();
};

}  // namespace engine
