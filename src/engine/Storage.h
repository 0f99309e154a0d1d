#pragma once
// The per-user data folder and plain file helpers. The window backend points
// it at the platform's preference folder, tests at a temporary folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file read whole, or why it was not.
struct FileText {
    enum class Fault { None, Missing, Directory, Unreadable, TooLarge };
    Fault fault = Fault::None;
    std::string text;   // the bytes, when fault is None
    std::string why;    // for the log: "is a directory", "cannot read (permission denied)", ...
    bool Ok() const { return fault == Fault::None; }
};

class Storage {
public:
    static const std::string& DataPath();        // no trailing slash; created on first use
    static void SetDataPath(std::string path);   // set by the backend before anything runs

    static bool CreateDirectory(const std::string& path);   // with parents; true if it exists after
    static bool FileExists(const std::string& path);
    static std::optional<std::uintmax_t> FileSize(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Reads at most maxBytes: a larger file is refused (TooLarge) without reading it all, and
    // a directory, a device, a pipe or a file the process may not open is named as such.
    static FileText ReadLimited(const std::string& path, std::uintmax_t maxBytes);
    static bool IsDirectory(const std::string& path);
    // Writes to a temporary file in the same folder and renames it over `path`,
    // so a reader sees the old file or the new one, never half of one. False
    // (and the old file kept) when anything fails; the reason goes to `why` when given,
    // else to the log.
    static bool WriteTextAtomic(const std::string& path, std::string_view text, std::string* why = nullptr);
    static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace engine
