// StartGame.cpp: the remote ad switch and the routines that show a wanted ad.
#include "frontend/StartGame.h"

#include <cstdio>
#include <memory>

#include "engine/Http.h"
#include "engine/Log.h"
#include "frontend/AdManager.h"
#include "frontend/AdSettings.h"

namespace ads {

// Asks a remote switch once whether ads may show, and keeps trying to show an ad that a scene
// wants. StartGame::Start sends the request, Update polls it and OnReply logs the reply through
// LoggedReply and may set disableAds on both managers. WantAd marks a manager's want and starts
// ShowRoutine, which retries until isNeedShow is cleared or the tries run out.
std::string LoggedReply(const std::string& text) {
    std::string out;
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size() && points < kLoggedReply;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        // The lead byte gives the length of a UTF-8 character, 3 for 0xE5, so the cut at the limit
        // falls between characters and not inside one.
        if (c >= 0xC0) len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (i + len > text.size()) len = text.size() - i;
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out.append(text, i, len);
        }
        i += len;
        ++points;
    }
    return out;
}

namespace {
// isNeedShow is read again before each retry, so the routine ends once the want is dropped;
// otherwise ShowAds is called up to 31 times over about 30 seconds.
engine::Routine ShowRoutine(InterstitialManager& (*manager)()) {
    if (!manager().isNeedShow) co_return;
    manager().ShowAds();
    for (int i = 0; i < kShowTries; ++i) {
        if (!manager().isNeedShow) co_return;
        engine::Log::Info("Ad Show");
        co_await engine::Wait(1);
        manager().ShowAds();
    }
}
}  // namespace

void WantAd(engine::Component& owner, InterstitialManager& (*manager)()) {
    if (AdManager::Instance().disableAds) return;   // both wants read the first manager's switch
    manager().isNeedShow = true;
    owner.StartRoutine(ShowRoutine(manager));
}

}  // namespace ads

namespace {
InterstitialManager& First() { return AdManager::Instance(); }
InterstitialManager& Second() { return AdManager1::Instance(); }
}  // namespace

void StartGame::Start() {
    AdManager::Instance();
    const AdSettings settings = AdSettings::Load();
    if (settings.host.empty()) {
        engine::Log::Info("Ad switch: no host in AdSettings.json; nothing is asked and the ads stay as they are");
        return;
    }
    request = engine::Http::Client().Get(settings.SwitchUrl(), settings.timeoutMs);
}

void StartGame::Update() {
    if (!request || !request->IsDone()) return;
    // Moving the pointer out empties request, so the reply is handled once and IsAsking turns
    // false.
    const std::shared_ptr<engine::HttpRequest> done = std::move(request);   // released once read
    OnReply(*done);
}

void StartGame::OnReply(const engine::HttpRequest& request) {
    if (!request.Ok()) {
        const std::string why = !request.error.empty() ? request.error : "HTTP status " + std::to_string(request.status);
        engine::Log::Error("Ad switch: " + why + "; the ads stay as they are");
        return;
    }
    engine::Log::Info(ads::LoggedReply(request.text));
    Response response;
    if (!engine::Json::ToRecord(request.text, {{"errorCode", &response.errorCode}, {"isShowAds", &response.isShowAds}}))
        return;
    const std::string v = std::to_string(response.isShowAds);
    engine::Log::Info("isShowAds " + v + " " + v);
    // It takes a 0 read from a good reply to turn the ads off: a failed request or a reply that
    // does not parse has already returned above.
    if (response.isShowAds == 0) {
        AdManager::Instance().disableAds = true;
        AdManager1::Instance().disableAds = true;
    }
}

void StartGame::GameStart() { ads::WantAd(*this, First); }

void AdShower::Start() { ads::WantAd(*this, Second); }
