/*
 * The fake client answers a GET with a shared HttpRequest already filled through Finish, and
 * Http::Client falls back to such a fake, with an empty table, while no client is installed.
 * Json::ToRecord turns text into field values in stages: it bounds the size and the nesting,
 * parses, checks every mapped value, and only then writes. A failure at any stage therefore leaves
 * the record as it was.
 */
#include "engine/Http.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

void HttpRequest::Finish(int statusCode, std::string body, std::string err) {
    status = statusCode;
    text = std::move(body);
    error = std::move(err);
    // Stored last: a thread that sees IsDone() return true also sees the status, text and error
    // written above. Setting it earlier would let a waiting reader race with those writes.
    done.store(true);
}

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url, int) {
    requests.push_back(url);
    auto request = std::make_shared<HttpRequest>();
    auto it = answers.find(url);
    if (it == answers.end()) request->Finish(0, "", "connection refused");
    else request->Finish(it->second.status, it->second.body, it->second.error);
    return request;
}

namespace {
HttpClient*& Installed() {
    static HttpClient* client = nullptr;
    return client;
}
}  // namespace

HttpClient& Http::Client() {
    static FakeHttpClient refusing;
    return Installed() ? *Installed() : refusing;
}
void Http::SetClient(HttpClient* client) { Installed() = client; }

namespace {
// Deepest nesting of arrays and objects, outside strings; stops counting past `limit`.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    // The scan ends once the limit is passed, so with a limit of 64 the result is at most 65.
    // `{"a":[1]}` gives 2.
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are still read as text.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

bool Json::ToRecord(const std::string& text, const std::map<std::string, JsonField>& fields) {
    if (text.size() > kMaxTextBytes) {
        Log::Error("JSON: " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxTextBytes) +
                   " allowed");
        return false;
    }
    // Held whole in memory, a deep nest costs far more than its text.
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        Log::Error("JSON: nested deeper than " + std::to_string(kMaxDepth));
        return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Json::ToRecord: the text is not a JSON object; the record keeps its values");
        return false;
    }
    // Check every value first, so that a bad one changes nothing.
    for (const auto& [key, field] : fields) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        // A number the field cannot hold is as wrong as a string: cast, it
        // would come out as some other value (or undefined, for a float).
        bool fits = std::visit([&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                // The parser stores non-negative integers as unsigned. Comparing before any
                // narrowing rejects 3000000000 instead of letting it wrap to a negative int.
                if (it->is_number_unsigned()) return it->template get<std::uint64_t>() <= std::uint64_t(INT_MAX);
                if (!it->is_number_integer()) return false;
                auto v = it->template get<std::int64_t>();
                return v >= INT_MIN && v <= INT_MAX;
            } else if constexpr (std::is_same_v<T, bool>) {
                return it->is_boolean();
            } else if constexpr (std::is_same_v<T, float>) {
                if (!it->is_number()) return false;
                // Integers skip the range test because even the largest 64-bit one, about 1.8e19,
                // is far below FLT_MAX. A value such as 1e39 is refused.
                return !it->is_number_float() || std::fabs(it->template get<double>()) <= double(FLT_MAX);
            } else {
                return it->is_string();
            }
        }, field);
        if (!fits) {
            Log::Error("Json::ToRecord: '" + key + "' is of the wrong type or out of its field's range; "
                       "the record keeps its values");
            return false;
        }
    }
    // Every key found here passed the check above, so get() meets a matching type and cannot throw
    // halfway through the record.
    for (const auto& [key, field] : fields) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        std::visit([&](auto* p) { *p = it->template get<std::remove_pointer_t<decltype(p)>>(); }, field);
    }
    return true;
}

}  // namespace engine
