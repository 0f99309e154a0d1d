#pragma once
// The per-user data folder and plain file helpers. The window backend points
// it at the platform's preference folder, tests at a temporary folder.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage {
public:
    static const std::string& DataPath();        // no trailing slash; created on first use
    static void SetDataPath(std::string path);   // set by the backend before anything runs

    static bool CreateDirectory(const std::string& path);   // with parents; true if it exists after
    static bool FileExists(const std::string& path);
    static std::optional<std::uintmax_t> FileSize(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes to a temporary file in the same folder and renames it over `path`,
    // so a reader sees the old file or the new one, never half of one. False
    // (and the old file kept) when anything fails.
    static bool WriteTextAtomic(const std::string& path, std::string_view text);
    static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace engine
