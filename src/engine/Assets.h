#pragma once
// Text assets by resource name from content/ ("MOD02" reads content/MOD02.xml).
// The content folder is, in order: Assets::SetContentRoot, $ZHULU_CONTENT,
// content/ beside the executable or one level up, the source tree's content/.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // Every content file is at most this long (the largest shipped one is about 80 KiB).
    static constexpr std::size_t kMaxTextBytes = 2u << 20;

    // The asset's text with leading and trailing white space removed; nullopt and
    // one log line saying why (no such file, a directory, unreadable, longer than
    // kMaxTextBytes) otherwise. A name may carry its extension; without one, ".xml"
    // and then ".txt" are tried, and the first that exists is the asset.
    static std::optional<std::string> LoadText(std::string_view name);

    // For tests: serve this text under the name instead of a file (empty text
    // allowed). Overrides last until ClearOverrides.
    static void Override(std::string_view name, std::string text);
    static void ClearOverrides();

    static void SetContentRoot(std::string root);   // empty: back to the search order
    static std::string ContentRoot();
    static void SetExecutablePath(std::string argv0);

    // Drops cached assets nothing uses any more; returns how many were dropped.
    static int UnloadUnused();
    static int UnloadCount();   // how often UnloadUnused ran
};

std::string Trim(std::string_view text);   // without leading and trailing white space

}  // namespace engine
