/*
 * Keeps the path of the data folder and reads and writes whole files. The path is one static
 * string, filled with a default under the temporary folder while it is empty. Filesystem calls
 * pass an error_code, so a failure comes back as a result rather than an exception. The bounded
 * read checks what a path is before opening it, and the atomic write fills a neighbouring file
 * first.
 */
#include "engine/Storage.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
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

// "permission denied": the system's words, in the case of the rest of the line.
std::string Reason(int error) {
    std::string text = std::generic_category().message(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
    return text;
}

FileText Refused(FileText::Fault fault, std::string why) { return FileText{fault, {}, std::move(why)}; }

std::string TooLarge(std::uintmax_t size, std::uintmax_t maxBytes) {
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}
}  // namespace

// The reference is to the shared string, so a later SetDataPath shows through it. The folder is
// made on every call, which can bring back one deleted meanwhile.
const std::string& Storage::DataPath() {
    auto& p = Path();
    if (p.empty()) {
        std::error_code ec;
        p = (fs::temp_directory_path(ec) / "zhulu-data").string();
    }
    CreateDirectory(p);
    return p;
}

// The size test keeps a lone "/" whole, while "saves//" becomes "saves".
void Storage::SetDataPath(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    Path() = std::move(path);
}

bool Storage::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // This returns false for a folder that already exists, so the answer comes from asking
    // afterwards.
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

FileText Storage::ReadLimited(const std::string& path, std::uintmax_t maxBytes) {
    using Fault = FileText::Fault;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because a missing file can set ec too and would then be reported as
    // unreadable.
    if (status.type() == fs::file_type::not_found) return Refused(Fault::Missing, "does not exist");
    if (ec) return Refused(Fault::Unreadable, "cannot read (" + Reason(ec.value()) + ")");
    if (status.type() == fs::file_type::directory) return Refused(Fault::Directory, "is a directory");
    // A pipe or a device could block or never end.
    if (status.type() != fs::file_type::regular) return Refused(Fault::Unreadable, "is not a plain file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) return Refused(Fault::TooLarge, TooLarge(size, maxBytes));

    // Cleared so that a stale error is not reported; EIO stands in when none is set.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return Refused(Fault::Unreadable, "cannot read (" + Reason(errno ? errno : EIO) + ")");
    FileText out;
    char buffer[1 << 16];
    // A short read means the end or an error, and ferror below tells them apart. With maxBytes
    // 100000, a first block of 65536 passes and a second full one makes 131072, which is refused.
    while (true) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        out.text.append(buffer, n);
        // It may have grown since its size was asked.
        if (out.text.size() > maxBytes) return Refused(Fault::TooLarge, TooLarge(out.text.size(), maxBytes));
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file.get())) return Refused(Fault::Unreadable, "cannot read (" + Reason(errno ? errno : EIO) + ")");
    return out;
}

bool Storage::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Storage::WriteTextAtomic(const std::string& path, std::string_view text, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        else Log::Error("Storage::WriteTextAtomic: " + reason);
        return false;
    };
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot write " + tmp + "; the folder must exist and be writable. " + path + " is unchanged");
        out.write(text.data(), std::streamsize(text.size()));
        // Flushed here so that a failed write shows before the rename, while the old file is still
        // in place.
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return fail("writing " + tmp + " failed (disk full?); " + path + " is unchanged");
        }
    }
    // The stream's scope has ended, so the file is closed; Windows can refuse to rename an open
    // one.
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        return fail("cannot replace " + path + ": " + Reason(ec.value()) + "; the old file is kept");
    }
    return true;
}

// An empty folder gives the bare name; "saves" and "a" give "saves/a".
std::string Storage::Join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace engine
