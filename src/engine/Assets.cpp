/*
 * Finds the content folder and reads text assets from it by name. LoadText looks in the overrides
 * first, then tries candidate file names under ContentRoot(), and returns the trimmed text, or
 * logs one line and returns nullopt. The folder is worked out anew on each call from the settings
 * in State(), so a changed root or executable path takes effect at the next load.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
struct AssetState {
    std::string root;
    std::string exePath;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> overrides;
    int unloads = 0;
};
AssetState& State() {
    static AssetState state;
    return state;
}

bool IsDir(const fs::path& p) {
    // With the error code, a path that cannot be examined counts as no directory instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

std::string Trim(std::string_view text) {
    // A UTF-8 byte-order mark is not text either, nor the white space after it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const char* ws = " \t\r\n\f\v";
    size_t b = text.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(ws);
    return std::string(text.substr(b, e - b + 1));
}

std::string Assets::ContentRoot() {
    auto& s = State();
    if (!s.root.empty()) return s.root;
    if (const char* env = std::getenv("ZHULU_CONTENT"); env && *env) return env;
    if (!s.exePath.empty()) {
        std::error_code ec;
        fs::path exe = fs::weakly_canonical(fs::path(s.exePath), ec);
        // For /a/b/c/game this tries /a/b/c/content, /a/b/content and /a/content, then stops. The
        // file system root is its own parent, so it ends the walk too.
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (IsDir(dir / "content")) return (dir / "content").string();
            if (dir == dir.parent_path() || dir == exe.parent_path().parent_path().parent_path()) break;
        }
    }
#ifdef ZHULU_SOURCE_CONTENT
    if (IsDir(ZHULU_SOURCE_CONTENT)) return ZHULU_SOURCE_CONTENT;
#endif
    return "content";
}

std::optional<std::string> Assets::LoadText(std::string_view name) {
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        Log::Error("Assets::LoadText: " + std::string(name) + ": " + why);
        return std::nullopt;
    };
    auto& s = State();
    if (auto it = s.overrides.find(name); it != s.overrides.end()) {
        if (it->second.size() > kMaxTextBytes)
            return refuse("the text is " + std::to_string(it->second.size()) + " bytes, more than the " +
                          std::to_string(kMaxTextBytes) + " allowed");
        return Trim(it->second);
    }
    const std::string base = (fs::path(ContentRoot()) / std::string(name)).string();
    std::vector<std::string> candidates;
    // "MOD02.xml" tries MOD02.xml, then MOD02.xml.xml and MOD02.xml.txt; "MOD02" starts at
    // MOD02.xml.
    if (fs::path(base).has_extension()) candidates.push_back(base);
    candidates.push_back(base + ".xml");
    candidates.push_back(base + ".txt");
    for (const std::string& path : candidates) {
        FileText file = Storage::ReadLimited(path, kMaxTextBytes);
        if (file.Ok()) return Trim(file.text);
        // Only a missing file moves on to the next candidate, so an unreadable or oversized .xml
        // is reported, not hidden by a .txt beside it.
        if (file.fault != FileText::Fault::Missing) return refuse(path + " " + file.why);
    }
    return refuse("no such text asset in " + ContentRoot() + "; check the name, or set ZHULU_CONTENT to the content folder");
}

void Assets::Override(std::string_view name, std::string text) {
    State().overrides.insert_or_assign(std::string(name), std::move(text));
}
void Assets::ClearOverrides() { State().overrides.clear(); }
void Assets::SetContentRoot(std::string root) { State().root = std::move(root); }
void Assets::SetExecutablePath(std::string argv0) { State().exePath = std::move(argv0); }
// Counts the call and returns 0: LoadText keeps no cached text to drop.
int Assets::UnloadUnused() { return ++State().unloads, 0; }
int Assets::UnloadCount() { return State().unloads; }

}  // namespace engine
