// AdManager.cpp: loading, retrying and showing interstitials.
#include "frontend/AdManager.h"

#include <algorithm>

#include "engine/GameThread.h"
#include "engine/Log.h"
#include "frontend/AdSettings.h"

// Keeps an interstitial loading, retrying or ready for each of two ad units. Prepare makes and
// loads an ad; the outcome comes back through the game-thread queue to HandleOnAdLoaded, which
// shows an ad already wanted, or to HandleOnAdFailed, which queues another Prepare. ShowAds shows
// a loaded ad and prepares the next. Building AdManager starts the provider, whose answer prepares
// both managers.
std::unique_ptr<AdManager> AdManager::mInstance;
std::mutex AdManager::mLock;
std::unique_ptr<AdManager1> AdManager1::mInstance;
std::mutex AdManager1::mLock;

// Raising serial first makes the earlier load stale: if load 3 is pending when this starts 4, a
// late answer or retry of 3 no longer matches and is dropped.
void InterstitialManager::Prepare() {
    const int mine = ++serial;
    interstitial = AdProvider::Installed().CreateInterstitial(unitId);
    if (!interstitial) {
        engine::Log::Error("InterstitialManager::Prepare: the ad provider made no interstitial for '" + unitId + "'");
        return;
    }
    const Locate self = locate;
    // Both callbacks are set before LoadAd because a provider may answer inside that call. They
    // hold the locate function and the serial by value, not this, so they can outlive the manager
    // that made them.
    interstitial->onAdLoaded = [self, mine] {
        engine::GameThread::Post([self, mine] {
            if (self().serial == mine) self().HandleOnAdLoaded();
        });
    };
    interstitial->onAdFailedToLoad = [self, mine](const std::string& error) {
        engine::GameThread::Post([self, mine, error] {
            if (self().serial == mine) self().HandleOnAdFailed(error);
        });
    };
    AdRequest request;
    const AdSettings settings = AdSettings::Load();
    if (!settings.testDevice.empty()) request.testDevices.push_back(settings.testDevice);
    ++loads;
    interstitial->LoadAd(request);
}

void InterstitialManager::ShowAds() {
    if (!interstitial || !interstitial->IsLoaded()) return;   // HandleOnAdLoaded shows it once loaded
    if (logShows) engine::Log::Info("Ads Have Showed");
    interstitial->Show();
    isNeedShow = false;
    Prepare();
}

void InterstitialManager::HandleOnAdLoaded() {
    engine::Log::Info("HandleAdLoaded event received");
    retryDelay = kFirstRetrySeconds;
    // ShowAds leaves isNeedShow alone when nothing is loaded, so an ad asked for too early is
    // still shown here.
    if (isNeedShow) ShowAds();
}

void InterstitialManager::HandleOnAdFailed(const std::string& error) {
    // The wait is read before the doubling, so failures in a row wait 1, 2, 4, 8, 16, 32 and then
    // 60 s, 64 being cut to the limit.
    const double delay = retryDelay;
    engine::Log::Info("Interstitial '" + unitId + "' failed to load (" + error + "); next try in " +
                      std::to_string(int(delay)) + " s");
    retryDelay = std::min(retryDelay * 2, kLongestRetrySeconds);
    const int mine = serial;
    const Locate self = locate;
    engine::GameThread::Post([self, mine] {
        if (self().serial == mine) self().Prepare();   // a newer load under way needs no retry
    }, delay);
}

AdManager::AdManager()
    : InterstitialManager(AdSettings::Load().unitId, true, [] () -> InterstitialManager& { return AdManager::Instance(); }) {
    // This runs inside Instance with mLock held, and the offline provider answers at once. Calling
    // Instance straight from the answer would lock the same std::mutex twice on one thread, so the
    // work is posted.
    AdProvider::Installed().Initialize([](const std::string& status) {
        engine::GameThread::Post([status] {
            engine::Log::Info("Ads initialised: " + status);
            AdManager::Instance().Prepare();
            AdManager1::Instance().Prepare();
        });
    });
}

AdManager& AdManager::Instance() {
    std::lock_guard<std::mutex> guard(mLock);
    if (!mInstance) mInstance.reset(new AdManager());
    return *mInstance;
}

// Asks without creating; Instance would build the manager and start the provider.
bool AdManager::Exists() {
    std::lock_guard<std::mutex> guard(mLock);
    return mInstance != nullptr;
}

void AdManager::ResetForTests() {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mInstance.reset();
    }
    std::lock_guard<std::mutex> guard(AdManager1::mLock);
    AdManager1::mInstance.reset();
}

AdManager1::AdManager1()
    : InterstitialManager(AdSettings::Load().unitId1, false, [] () -> InterstitialManager& { return AdManager1::Instance(); }) {}

AdManager1& AdManager1::Instance() {
    std::lock_guard<std::mutex> guard(mLock);
    if (!mInstance) mInstance.reset(new AdManager1());
    return *mInstance;
}

bool AdManager1::Exists() {
    std::lock_guard<std::mutex> guard(mLock);
    return mInstance != nullptr;
}
