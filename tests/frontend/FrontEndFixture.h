/*
 * Prepares the front end for a test and gives it calls to load a scene, run frames, tap and press
 * the back key. SetUp clears the shared statics, installs the test's own ad provider and HTTP
 * client, and then registers the scenes, which must be done before Load can name them. Input goes
 * in through the backend and is followed by stepped frames, so that the scene can act on it. The
 * ad provider queues load requests until they are answered and records requests and shows for the
 * test to check.
 */
#pragma once
// FrontEndFixture.h: the front end's scenes on the headless world, with a scripted ad provider, a
// fake HTTP client, the log captured and stand-ins for the scenes the front end leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CheatMakerController.h"
#include "engine/GameThread.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "frontend/AdManager.h"
#include "frontend/AdProvider.h"
#include "frontend/FrontEndNames.h"
#include "frontend/FrontEndScenes.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/PushedButton.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

namespace fetest {

// An ad network whose answers the test decides: loads wait until Answer(), or succeed at once.
class ScriptedAdProvider : public AdProvider {
public:
    struct Ad : Interstitial {
        // Not owned: the provider must outlive the ads it hands out, because LoadAd and Show write
        // to its lists.
        ScriptedAdProvider* owner = nullptr;
        std::string unit;
        bool loaded = false;
        void LoadAd(const AdRequest& request) override {
            owner->requests.push_back(request);
            owner->pending.push_back(this);
            // Answer takes the front of the queue, so the ad has to be pushed first. If nothing
            // else was waiting, it is loaded before this call returns.
            if (owner->loadAtOnce) owner->Answer(true);
        }
        bool IsLoaded() const override { return loaded; }
        void Show() override { owner->shows.push_back(unit); }
    };

    void Initialize(std::function<void(const std::string&)> onComplete) override {
        ++initialised;
        // Kept even when it is called at once; with initAtOnce off, the test calls FinishInit when
        // it wants the answer to arrive.
        done = std::move(onComplete);
        if (initAtOnce) FinishInit();
    }
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override {
        auto ad = std::make_unique<Ad>();
        ad->owner = this;
        ad->unit = unitId;
        return ad;
    }
    void FinishInit() { if (done) done("ready"); }
    // Answers the oldest pending load; true loads it, false fails it.
    void Answer(bool ok) {
        if (pending.empty()) return;
        Ad* ad = pending.front();
        // The entry leaves the queue before the callbacks run, so a callback that asks for another
        // load cannot have this ad answered a second time.
        pending.erase(pending.begin());
        if (ok) {
            // Set before the callback, so a handler that asks IsLoaded gets true.
            ad->loaded = true;
            if (ad->onAdLoaded) ad->onAdLoaded();
        } else if (ad->onAdFailedToLoad) {
            ad->onAdFailedToLoad("no fill");
        }
    }

    bool initAtOnce = true;
    bool loadAtOnce = false;
    int initialised = 0;
    std::vector<Ad*> pending;   // the current interstitials outlive their answer in these tests
    std::vector<AdRequest> requests;
    std::vector<std::string> shows;
    std::function<void(const std::string&)> done;
};

class FrontEnd : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Reset();
        AdProvider::Install(&ads);
        engine::Http::SetClient(&http);
        uikit::RegisterTemplates();
        frontend::RegisterFrontEnd();
        for (const char* name : {frontend::kInternalAffairsScene, frontend::kCheatMakerScene})
            engine::Scenes::Register(name, name[0] == 'I' ? 3 : 7, [] { uikit::MakeFadeCurtain(); });
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Reset();
        // The provider and the client are members of the test, so the global pointers to them are
        // dropped while both still exist.
        AdProvider::Install(nullptr);
        engine::Http::SetClient(nullptr);
    }
    // Run before and after each test, so that state in these statics neither comes in from an
    // earlier test nor leaks to a later one.
    static void Reset() {
        AdManager::ResetForTests();
        CheatMakerController::ResetForTests();
        engine::GameThread::Clear();
        engine::Application::ClearQuit();
    }

    void Load(const std::string& scene, int frames = 2) {
        engine::Scenes::Load(scene);
        Step(frames);
    }
    // A click on the button's label.
    void Click(Button* b, int framesAfter = 2) {
        ASSERT_NE(b, nullptr);
        const engine::Rect r = b->gameObject()->GetComponent<engine::SpriteFont>()->WorldBounds();
        const engine::Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        // Label positions count from the middle of the view and taps from its corner: a label
        // centred on (0, 0) is tapped at (320, 240).
        backend.Tap({c.x + 320, c.y + 240});
        Step(2 + framesAfter);
    }
    void Back(int framesAfter = 1) {
        backend.PressKey(engine::Key::Escape);
        Step(1 + framesAfter);
    }
    template <class T>
    static T* Find() {
        // The first match in root order wins. The result is null when no root holds a T, and
        // callers that dereference it rely on the right scene being loaded.
        for (engine::GameObject* root : engine::World::Get().Roots())
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }

    ScriptedAdProvider ads;
    engine::FakeHttpClient http;
    engine::LogCapture log;
};

}  // namespace fetest
