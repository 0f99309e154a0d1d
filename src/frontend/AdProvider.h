#pragma once
// AdProvider.h: our own interface to an interstitial ad network: initialise, make an
// interstitial for a unit, load it with a request, ask whether it has loaded, show it. A
// provider may call back on any thread and even inside the call that caused it; the ad
// managers pass every callback through the game-thread queue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AdRequest {
    std::vector<std::string> testDevices;   // empty unless a test device is configured
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& error)> onAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void Initialize(std::function<void(const std::string& status)> onComplete) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;

    static AdProvider& Installed();             // the offline provider unless one is installed
    static void Install(AdProvider* provider);  // nullptr: the offline one again; the caller owns it
};

// This build's provider: there is no ad network, so every load fails.
class OfflineAdProvider : public AdProvider {
public:
    static constexpr const char* kNoNetwork = "no ad network";
    void Initialize(std::function<void(const std::string& status)> onComplete) override;
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override;
};
