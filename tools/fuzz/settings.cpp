// settings.cpp: the settings file of the data folder. Promise: a refused file logs one line
// and gives defaults (nothing stored); a read one saves to text that reads back to the same
// values and saves to the same text again.
#include "Fuzz.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/headless/HeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::HeadlessBackend backend;   // a temporary data folder for the run
    const std::string path = engine::Settings::FilePath();
    fuzz::WriteFile(path, fuzz::Text(data, size));
    engine::LogCapture log;
    engine::Settings::Reload();
    const int errors = log.ErrorCount();
    FUZZ_CHECK(errors <= 1, "at most one log line, got:\n" + log.Text());
    FUZZ_CHECK(engine::Settings::Save(), "the settings save");
    const std::string first = fuzz::ReadFile(path);
    if (errors == 1) FUZZ_CHECK(first.empty(), "a refused file gives defaults, and they save as nothing");
    engine::Settings::Reload();
    FUZZ_CHECK(log.ErrorCount() == errors, "what the game saved reads back without a fault:\n" + log.Text());
    FUZZ_CHECK(engine::Settings::Save(), "the settings save again");
    FUZZ_CHECK(fuzz::ReadFile(path) == first, "save, read, save settles");
    return 0;
}
