#include "engine/Storage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string& Path() {
    static std::string path;
    return path;
}
}  // namespace

const std::string& Storage::DataPath() {
    auto& p = Path();
    if (p.empty()) {
        std::error_code ec;
        p = (fs::temp_directory_path(ec) / "zhulu-data").string();
    }
    CreateDirectory(p);
    return p;
}

void Storage::SetDataPath(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    Path() = std::move(path);
}

bool Storage::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool Storage::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::uintmax_t> Storage::FileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

std::optional<std::string> Storage::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

bool Storage::WriteTextAtomic(const std::string& path, std::string_view text) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Storage::WriteTextAtomic: cannot write " + tmp + "; the folder must exist and be writable. " +
                       path + " is unchanged");
            return false;
        }
        out.write(text.data(), std::streamsize(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            Log::Error("Storage::WriteTextAtomic: writing " + tmp + " failed (disk full?); " + path + " is unchanged");
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        Log::Error("Storage::WriteTextAtomic: cannot replace " + path + ": " + ec.message() + "; the old file is kept");
        return false;
    }
    return true;
}

std::string Storage::Join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace engine
