// save_slot.cpp: a save file in a slot, loaded over a world already loaded from the golden
// save. Promise: a refused file logs one line and changes neither the world nor the statics
// (saving again gives the same bytes as before); a loaded one is consistent, and saves,
// reloads and saves to the same bytes.
#include "Fuzz.h"
#include "WorldCheck.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/headless/HeadlessBackend.h"
#include "saves/RecordController.h"
#include "state/Controller.h"

#ifndef ZHULU_GOLDEN_SAVE
#error "ZHULU_GOLDEN_SAVE names the golden save file"
#endif

namespace {

constexpr int kBase = 0, kInput = 1, kAgain = 2;

// The golden world saved in slot 0, as the game writes it; loaded before every input.
const std::string& Baseline() {
    static const std::string text = [] {
        engine::Storage::CreateDirectory(RecordController::RecordFolder());
        fuzz::WriteFile(RecordController::RecordPath(kBase), fuzz::ReadFile(ZHULU_GOLDEN_SAVE));
        RecordController& rc = RecordController::Instance();
        FUZZ_CHECK(rc.LoadRecord(kBase, nullptr) && rc.SaveRecord(kBase, nullptr), "the golden save loads and saves");
        return fuzz::ReadFile(RecordController::RecordPath(kBase));
    }();
    return text;
}

std::string SaveNow(int slot) {
    FUZZ_CHECK(RecordController::Instance().SaveRecord(slot, nullptr), "a loaded world saves");
    return fuzz::ReadFile(RecordController::RecordPath(slot));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::HeadlessBackend backend;   // a temporary data folder for the run
    RecordController& rc = RecordController::Instance();
    const std::string& base = Baseline();
    fuzz::WriteFile(RecordController::RecordPath(kBase), base);
    FUZZ_CHECK(rc.LoadRecord(kBase, nullptr), "the baseline loads");
    const Informations* world = &Informations::Instance();

    fuzz::WriteFile(RecordController::RecordPath(kInput), fuzz::Text(data, size));
    engine::LogCapture log;
    bool called = false;
    const bool loaded = rc.LoadRecord(kInput, [&] { called = true; });
    FUZZ_CHECK(called == loaded, "the callback runs exactly when the load succeeds");
    if (!loaded) {
        FUZZ_CHECK(log.ErrorCount() == 1, "one log line for a refused save, got:\n" + log.Text());
        FUZZ_CHECK(&Informations::Instance() == world, "a refused save keeps the world instance");
        FUZZ_CHECK(SaveNow(kAgain) == base, "a refused save changes nothing that is saved");
        return 0;
    }
    FUZZ_CHECK(log.ErrorCount() == 0, "a loaded save logs no error, got:\n" + log.Text());
    fuzz::CheckWorld();
    const std::string first = SaveNow(kAgain);
    FUZZ_CHECK(rc.LoadRecord(kAgain, nullptr), "what the game saved loads");
    FUZZ_CHECK(log.ErrorCount() == 0, "what the game saved loads without a fault:\n" + log.Text());
    FUZZ_CHECK(SaveNow(kAgain) == first, "save, load, save settles");
    return 0;
}
