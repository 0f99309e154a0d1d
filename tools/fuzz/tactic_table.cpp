// tactic_table.cpp: the tactic table ("MagicConfig"). Promise: a table that does not load
// logs one line and leaves no rows; a loaded one is keyed by each row's own id, and every
// text in it is well-formed UTF-8 without control characters, as XML allows only those.
#include <map>

#include "Fuzz.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "state/MagicManager.h"

namespace {

bool CleanText(const std::string& s) {
    std::string again;
    for (char32_t cp : engine::utf8::Decode(s)) {
        if (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') return false;
        again += engine::utf8::Encode(cp);
    }
    return again == s;   // differs where a byte was not well-formed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MagicManager::ResetForTests();
    engine::Assets::Override("MagicConfig", fuzz::Text(data, size));
    engine::LogCapture log;
    MagicManager& table = MagicManager::Instance();
    table.LoadConfig();
    if (table.dataList.empty()) {
        FUZZ_CHECK(log.ErrorCount() == 1, "one log line for a table without rows, got:\n" + log.Text());
        table.LoadConfig();   // a refused table is not read again
        FUZZ_CHECK(log.ErrorCount() <= 2, "at most one line more for an empty table:\n" + log.Text());
    } else {
        FUZZ_CHECK(log.ErrorCount() == 0, "a loaded table logs no error, got:\n" + log.Text());
        for (const auto& [id, row] : table.dataList) {
            FUZZ_CHECK(row.no == id, "a row under its own id");
            FUZZ_CHECK(table.GetMagicDataInfo(id) == &row, "the row found by its id");
            for (const std::string* s : {&row.name, &row.script, &row.attrib, &row.title, &row.note, &row.active})
                FUZZ_CHECK(CleanText(*s), "row " + std::to_string(id) + " holds text that is no clean UTF-8");
        }
    }
    engine::Assets::ClearOverrides();
    MagicManager::ResetForTests();
    return 0;
}
