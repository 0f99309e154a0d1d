// scenario.cpp: a scenario file loaded by index. Input: an optional index digit '0'..'4',
// then the file's text (without a digit: index 1). Promise: a refused file logs one line and
// leaves the world empty and every static but the scenario choice as it was; a loaded one
// is complete and linked consistently.
#include "Fuzz.h"
#include "WorldCheck.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::Text(data, size);
    int index = 1;
    if (!text.empty() && text[0] >= '0' && text[0] <= '4') {
        index = text[0] - '0';
        text.erase(0, 1);
    }
    Informations::Reset();
    Controller::ResetForTests();
    Controller::kingIndex = 3;
    Controller::historyTime = 201;
    engine::Assets::Override("MOD0" + std::to_string(index + 1), text);

    engine::LogCapture log;
    const bool loaded = MODLoadController::Instance().LoadMOD(index);
    FUZZ_CHECK(Controller::MODSelect == index, "the scenario asked for is selected, loaded or not");
    FUZZ_CHECK(Controller::kingIndex == 3 && Controller::historyTime == 201, "player and year untouched");
    const Informations& info = Informations::Instance();
    if (!loaded) {
        FUZZ_CHECK(log.ErrorCount() == 1, "one log line for a refused file, got:\n" + log.Text());
        FUZZ_CHECK(info.kings.empty() && info.cities.empty() && info.generals.empty() && info.armys.empty(),
                   "a refused file leaves the world empty");
        FUZZ_CHECK(info.kingNum == 18, "a refused file leaves kingNum");
    } else {
        FUZZ_CHECK(log.ErrorCount() == 0, "a loaded file logs no error, got:\n" + log.Text());
        FUZZ_CHECK(info.kingNum == Informations::modKingNum[index], "kingNum of the scenario");
        FUZZ_CHECK(info.armys.empty(), "a scenario starts without armies");
        fuzz::CheckWorld();
    }
    engine::Assets::ClearOverrides();
    return 0;
}
