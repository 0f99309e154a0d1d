#pragma once
// AdManager.h: the two interstitial ad managers, one per ad unit: AdManager (a new game's ad,
// and the SDK's start) and AdManager1 (the ad of a scene holding an AdShower). Each is made on
// first use under its own lock and lives for the process. Every provider callback reaches them
// through the game-thread queue, so a load that fails inside its own call cannot recurse.
//
// A failed load is tried again after a delay of real time: 1 s, doubled after each failure up
// to 60 s, back to 1 s after a load.
#include <memory>
#include <mutex>
#include <string>

#include "frontend/AdProvider.h"

class InterstitialManager {
public:
    static constexpr double kFirstRetrySeconds = 1;
    static constexpr double kLongestRetrySeconds = 60;

    virtual ~InterstitialManager() = default;

    std::unique_ptr<Interstitial> interstitial;   // the current ad of this unit; none before the SDK started
    bool disableAds = false;                      // set by the remote switch; never cleared
    bool isNeedShow = false;                      // an ad is wanted and not yet shown

    void Prepare();                               // a new interstitial replaces the old one and loads
    void ShowAds();                               // shows a loaded ad; nothing otherwise
    void HandleOnAdLoaded();
    void HandleOnAdFailed(const std::string& error);

    double RetryDelay() const { return retryDelay; }   // before the next failed load's retry
    int LoadCount() const { return loads; }            // loads asked of the provider; for tests

protected:
    using Locate = InterstitialManager& (*)();   // the manager's Instance, named afresh in each callback
    InterstitialManager(std::string unitId, bool logShows, Locate locate)
        : unitId(std::move(unitId)), logShows(logShows), locate(locate) {}

private:
    std::string unitId;
    bool logShows;                                // the first manager logs its shows
    Locate locate;                                // a reset for tests may have replaced the manager
    double retryDelay = kFirstRetrySeconds;
    int serial = 0;   // the current interstitial's; callbacks and retries of an older one are dropped
    int loads = 0;
};

class AdManager : public InterstitialManager {
public:
    static AdManager& Instance();   // the first use starts the ad SDK
    static bool Exists();
    static void ResetForTests();    // both managers gone; the next use makes fresh ones

private:
    AdManager();
    static std::unique_ptr<AdManager> mInstance;
    static std::mutex mLock;
};

class AdManager1 : public InterstitialManager {
public:
    static AdManager1& Instance();
    static bool Exists();

private:
    friend class AdManager;
    AdManager1();
    static std::unique_ptr<AdManager1> mInstance;
    static std::mutex mLock;
};
