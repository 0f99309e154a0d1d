// AdProvider.cpp: the installed provider and the offline one.
#include "frontend/AdProvider.h"

#include "engine/Log.h"

namespace {

// Chooses the ad provider in use and supplies the offline one as fallback. One static pointer
// holds the installed provider; while it is null, Installed returns a static offline provider
// instead. The offline side answers inside the call itself: Initialize reports its status before
// returning, and LoadAd reports failure before returning, so callers must have their callbacks set
// beforehand and be ready for that.
AdProvider*& InstalledProvider() {
    static AdProvider* provider = nullptr;
    return provider;
}

class OfflineInterstitial : public Interstitial {
public:
    void LoadAd(const AdRequest&) override {
        engine::Log::Info(std::string("Interstitial: ") + OfflineAdProvider::kNoNetwork + "; the load fails");
        if (onAdFailedToLoad) onAdFailedToLoad(OfflineAdProvider::kNoNetwork);
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

}  // namespace

AdProvider& AdProvider::Installed() {
    static OfflineAdProvider offline;
    return InstalledProvider() ? *InstalledProvider() : offline;
}

void AdProvider::Install(AdProvider* provider) { InstalledProvider() = provider; }

void OfflineAdProvider::Initialize(std::function<void(const std::string& status)> onComplete) {
    engine::Log::Info(std::string("Ads: ") + kNoNetwork + " in this build");
    if (onComplete) onComplete(kNoNetwork);
}

std::unique_ptr<Interstitial> OfflineAdProvider::CreateInterstitial(const std::string&) {
    return std::make_unique<OfflineInterstitial>();
}
