#pragma once
// One HTTP GET whose answer a paused routine waits for, and a JSON reader
// that maps an object onto a record's fields. Tests install FakeHttpClient.
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class HttpRequest {
public:
    bool IsDone() const { return done.load(); }
    bool Ok() const { return IsDone() && error.empty() && status >= 200 && status < 300; }
    // Valid once IsDone().
    int status = 0;
    std::string text;
    std::string error;          // empty on a transport success
    void Finish(int statusCode, std::string body, std::string err);

private:
    std::atomic<bool> done{false};
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts a GET; the request finishes later (or at once for a fake).
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, int timeoutMs) = 0;
};

// Answers from a table of URLs; an unknown URL fails like a refused connection.
class FakeHttpClient : public HttpClient {
public:
    struct Answer { int status = 200; std::string body; std::string error; };
    void Set(const std::string& url, Answer answer) { answers[url] = std::move(answer); }
    std::shared_ptr<HttpRequest> Get(const std::string& url, int timeoutMs) override;
    const std::vector<std::string>& Requests() const { return requests; }

private:
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

class Http {
public:
    static HttpClient& Client();                // the installed client (a refusing fake by default)
    static void SetClient(HttpClient* client);  // nullptr restores the default; the caller owns it
};

// Fields of a record that a JSON object maps onto by name. A missing key
// leaves the field as it is; a key of the wrong type fails the whole mapping.
using JsonField = std::variant<int*, bool*, float*, std::string*>;
class Json {
public:
    static constexpr std::size_t kMaxTextBytes = 1u << 20;   // a reply of ours is a few hundred bytes
    static constexpr int kMaxDepth = 64;                      // arrays and objects within each other

    // False (fields untouched, one log line) when the text is no JSON object,
    // is longer than kMaxTextBytes, nests deeper than kMaxDepth, or a value has
    // the wrong type.
    static bool ToRecord(const std::string& text, const std::map<std::string, JsonField>& fields);
};

}  // namespace engine
