#pragma once
// CurlHttp.h: the HTTP client the game installs: HTTPS GETs on a thread of their own (libcurl),
// the peer's certificate and host name checked against the system's trust store, no redirects,
// a time limit and a cap on the reply's size. Destroying the client aborts and joins every
// request still under way; those finish with an error.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"

namespace engine {

class CurlHttpClient : public HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 64u << 10;   // the switch's reply is a few dozen bytes

    struct Options {
        std::string caFile;                       // empty: the system's trust store (tests give their own)
        std::size_t maxBodyBytes = kMaxBodyBytes;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // A URL that is not https:// finishes at once with an error; so does a request made while
    // the client is being destroyed. timeoutMs bounds the whole exchange (at least 1 ms).
    std::shared_ptr<HttpRequest> Get(const std::string& url, int timeoutMs) override;

private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void Run(std::string url, int timeoutMs, std::shared_ptr<HttpRequest> request);
    void JoinFinished();   // under `lock`

    Options options;
    std::atomic<bool> aborting{false};
    std::mutex lock;
    std::vector<Job> jobs;
};

}  // namespace engine
