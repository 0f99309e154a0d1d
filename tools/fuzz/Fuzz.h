#pragma once
// Fuzz.h: what every harness shares. A harness is one LLVMFuzzerTestOneInput that feeds the
// input to one parser and checks the parser's promise, not only that nothing crashed: a
// refused file logs one line and changes nothing, a file that loads is consistent. A broken
// promise prints what broke and aborts, which libFuzzer and the replay both report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#define FUZZ_CHECK(cond, what)                                                                   \
    do {                                                                                         \
        if (!(cond)) fuzz::Fail(__FILE__, __LINE__, #cond, std::string(what));                  \
    } while (0)

namespace fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* cond, const std::string& what) {
    std::fprintf(stderr, "%s:%d: promise broken: %s\n  %s\n", file, line, cond, what.c_str());
    std::abort();
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace fuzz
