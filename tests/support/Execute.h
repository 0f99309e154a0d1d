#pragma once
// Execute.h: runs a command line for a test and collects its exit code and its output (stdout
// and stderr together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

struct Outcome {
    int code = -1;          // the exit code; -1 when the command could not run or did not exit
    std::string output;
};

inline Outcome Execute(const std::string& command) {
    Outcome r;
    std::FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), int(buf.size()), p)) r.output += buf.data();
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testsupport
