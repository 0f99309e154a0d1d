#pragma once
// StartGame.h: the title menu's ad component: when the title starts it makes the first ad manager
// (which starts the ad SDK) and asks the remote switch once whether ads are to be shown; a new
// game's start wants an ad of the first unit. AdShower: a scene holding it wants an ad of the
// second unit when it starts.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"

class InterstitialManager;
namespace engine { class HttpRequest; }

// The remote switch's reply.
struct Response {
    int errorCode = 0;   // read, not used
    int isShowAds = 1;   // 0 turns the ads off for the rest of the process
};

namespace ads {
constexpr int kShowTries = 30;           // a wanted ad is tried this many more times, a second apart
constexpr std::size_t kLoggedReply = 200;   // code points of the reply that reach the log
// The reply for the log: at most kLoggedReply code points, control characters as \n, \t, \xNN.
std::string LoggedReply(const std::string& text);
// Wants an ad of `manager` (AdManager or AdManager1) unless the first manager's ads are off:
// the manager's want is set and a routine on `owner` tries to show it.
void WantAd(engine::Component& owner, InterstitialManager& (*manager)());
}  // namespace ads

class StartGame : public engine::Component {
public:
    void GameStart();   // the title menu's new game
    bool IsAsking() const { return request != nullptr; }   // the switch's reply is awaited

protected:
    void Start() override;
    void Update() override;   // waits for the reply a frame at a time

private:
    void OnReply(const engine::HttpRequest& reply);
    std::shared_ptr<engine::HttpRequest> request;   // the switch's question while it is under way
};

class AdShower : public engine::Component {
protected:
    void Start() override;
};
