// json.cpp: a JSON text mapped onto a record, as the remote switch's reply is. Promise: a
// refused text logs one line and touches no field; a mapped one logs nothing and leaves each
// field as it was or holding the value of its key.
#include <cmath>
#include <nlohmann/json.hpp>

#include "Fuzz.h"
#include "engine/Http.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    int number = -7;
    bool flag = true;
    float ratio = 0.5f;
    std::string word = "unset";
    engine::LogCapture log;
    const bool mapped = engine::Json::ToRecord(text, {{"n", &number}, {"b", &flag}, {"f", &ratio}, {"s", &word}});
    if (!mapped) {
        FUZZ_CHECK(log.ErrorCount() == 1, "one log line for a refused text, got:\n" + log.Text());
        FUZZ_CHECK(number == -7 && flag && ratio == 0.5f && word == "unset", "a refused text touches no field");
        return 0;
    }
    FUZZ_CHECK(log.ErrorCount() == 0, "a mapped text logs nothing, got:\n" + log.Text());
    FUZZ_CHECK(std::isfinite(ratio), "a float field stays finite");
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(doc.is_object(), "only an object maps");
    auto given = [&](const char* key) { return doc.find(key) != doc.end(); };
    FUZZ_CHECK(given("n") ? doc["n"].get<long long>() == number : number == -7, "the int field");
    FUZZ_CHECK(given("b") ? doc["b"].get<bool>() == flag : flag, "the bool field");
    FUZZ_CHECK(given("s") ? doc["s"].get<std::string>() == word : word == "unset", "the text field");
    FUZZ_CHECK(given("f") || ratio == 0.5f, "the float field");
    return 0;
}
