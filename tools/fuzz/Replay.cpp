// Replay.cpp: runs a harness over files without libFuzzer, for CTest in every build. The
// arguments are files and folders (every file in a folder, in name order); "--prefix=TEXT"
// puts TEXT before the bytes of the files that follow it (the scenario harness's index).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const fs::path& arg) {
    std::vector<fs::path> out;
    if (fs::is_directory(arg)) {
        for (const auto& entry : fs::recursive_directory_iterator(arg))
            if (entry.is_regular_file()) out.push_back(entry.path());
        std::sort(out.begin(), out.end());
    } else {
        out.push_back(arg);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string prefix;
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--prefix=", 0) == 0) {
            prefix = arg.substr(9);
            continue;
        }
        if (!fs::exists(arg)) {
            std::fprintf(stderr, "replay: no such file or folder: %s\n", arg.c_str());
            return 1;
        }
        for (const fs::path& file : FilesOf(arg)) {
            const std::string input = prefix + fuzz::ReadFile(file.string());
            std::fprintf(stderr, "replay: %s\n", file.string().c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            ++count;
        }
    }
    if (count == 0) {
        std::fprintf(stderr, "replay: no input\n");
        return 1;
    }
    std::printf("replay: %d inputs kept their promise\n", count);
    return 0;
}
