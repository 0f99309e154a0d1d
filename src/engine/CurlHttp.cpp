// CurlHttp.cpp: one easy handle per request, on its own thread; the game thread only polls the request.
#include "engine/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Shared by all clients in the process, so that libcurl's global setup runs once however many are
// made.
std::once_flag curlInit;

// What one transfer's callbacks share. It lives on Run's stack, which is enough because
// curl_easy_perform returns only when the transfer is over.
struct Reply {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* aborting = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* reply = static_cast<Reply*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the cap. With a cap of 65536 and
    // 60000 bytes held, a chunk of 8000 is refused whole.
    if (reply->body.size() + n > reply->maxBytes) {
        reply->tooLarge = true;
        return 0;   // libcurl stops with a write error
    }
    reply->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any value but 0 makes libcurl give up with CURLE_ABORTED_BY_CALLBACK; this is how the
    // destructor cuts a running transfer short.
    return static_cast<Reply*>(user)->aborting->load() ? 1 : 0;
}

bool IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options opts) : options(std::move(opts)) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
    // Set before joining, or the joins would wait for each transfer to end or time out. The
    // threads use `options` and `aborting` through `this`, so they must be joined before the
    // members go.
    aborting.store(true);
    std::vector<Job> all;
    {
        std::lock_guard<std::mutex> guard(lock);
        all = std::move(jobs);
    }
    for (Job& job : all)
        if (job.thread.joinable()) job.thread.join();
}

void CurlHttpClient::JoinFinished() {
    for (auto it = jobs.begin(); it != jobs.end();) {
        // The flag is the last thing a thread sets, so this join hardly waits. Threads still
        // running are left alone, and Get never blocks on a transfer here.
        if (it->finished->load()) {
            it->thread.join();
            it = jobs.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, int timeoutMs) {
    auto request = std::make_shared<HttpRequest>();
    if (!IsHttps(url)) {
        request->Finish(0, "", "CurlHttpClient::Get: only https:// URLs are fetched, not '" + url.substr(0, 80) + "'");
        return request;
    }
    if (aborting.load()) {
        request->Finish(0, "", "CurlHttpClient::Get: the client is closing");
        return request;
    }
    std::lock_guard<std::mutex> guard(lock);
    JoinFinished();
    // Held by both the thread and its Job, so the flag stays put when erase or growth moves the
    // Job within the vector.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    jobs.push_back({std::thread([this, url, timeoutMs, request, finished] {
                        Run(url, timeoutMs, request);
                        finished->store(true);
                    }),
                    finished});
    return request;
}

void CurlHttpClient::Run(std::string url, int timeoutMs, std::shared_ptr<HttpRequest> request) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        request->Finish(0, "", "CurlHttpClient: libcurl could not make a handle");
        return;
    }
    Reply reply;
    reply.maxBytes = options.maxBodyBytes;
    reply.aborting = &aborting;
    char errorText[CURL_ERROR_SIZE] = {};
    // libcurl reads a timeout of 0 as no limit at all, so zero and negative values become 1 ms.
    const long timeout = std::max(1, timeoutMs);

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);   // threads and signals do not mix
    // Refuses a reply whose announced length is too large before its body is read; OnBody covers
    // replies that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    // Progress calls are off by default in libcurl; without this line OnProgress would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &reply);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    std::string error;
    // Tested first, because a body refused by OnBody comes back as a plain write error, which
    // would hide the real reason.
    if (reply.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        error = "reply longer than " + std::to_string(options.maxBodyBytes) + " bytes refused";
        reply.body.clear();
    } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
        error = "request aborted: the client is closing";
    } else if (rc != CURLE_OK) {
        error = std::string(curl_easy_strerror(rc)) + (errorText[0] ? std::string(": ") + errorText : "");
    }
    // A transfer that broke off may have left part of a body; a request with an error carries
    // none.
    if (!error.empty()) reply.body.clear();
    // An HTTP status such as 404 or 301 is no error here: the request finishes with that status,
    // its body and an empty error text.
    request->Finish(int(status), std::move(reply.body), std::move(error));
}

}  // namespace engine
