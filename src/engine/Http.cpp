#include "engine/Http.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

void HttpRequest::Finish(int statusCode, std::string body, std::string err) {
    status = statusCode;
    text = std::move(body);
    error = std::move(err);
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

bool Json::ToRecord(const std::string& text, const std::map<std::string, JsonField>& fields) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("JSON: not an object");
        return false;
    }
    // Check every value first, so that a bad one changes nothing.
    for (const auto& [key, field] : fields) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        bool fits = std::visit([&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) return it->is_number_integer();
            else if constexpr (std::is_same_v<T, bool>) return it->is_boolean();
            else if constexpr (std::is_same_v<T, float>) return it->is_number();
            else return it->is_string();
        }, field);
        if (!fits) {
            Log::Error("JSON: wrong type for " + key);
            return false;
        }
    }
    for (const auto& [key, field] : fields) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        std::visit([&](auto* p) { *p = it->template get<std::remove_pointer_t<decltype(p)>>(); }, field);
    }
    return true;
}

}  // namespace engine
