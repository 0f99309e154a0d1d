#pragma once
// StartSceneMenu.h: the title's menu (new game, load, volumes, quit, the editor), its volume
// panel, and Quit, which quits on Escape's release wherever a scene holds it.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/SliderHController.h"

namespace title {
constexpr const char* kEffectVolume = "effectVolume";
constexpr const char* kMusicVolume = "musicVolume";
constexpr int kFullVolume = 100;
constexpr const char* kTitleMusic = "Music01";
// A stored volume 0..100; an absent key reads 100, a value outside is brought inside.
int StoredVolume(const char* key);
}  // namespace title

class StartSceneMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> volumeConfigPanel;
    // Each may be absent; an absent button is skipped.
    engine::Ref<Button> startGame, continueGame, volumeConfig, quitGame, cheatMaker;
    engine::Ref<MenuDisplayAnim> menuAnim;   // taken from the menu's own object at start

    void SetAnimIn();    // the menu shown and slid in from the left
    void SetAnimOut();   // the volume panel shown, the menu slid out to the left

    bool IsSwitching() const { return switching; }

protected:
    void Start() override;
    void Update() override;

private:
    static bool IsClicked(const engine::Ref<Button>& b) {
        return b && b->GetButtonState() == Button::ButtonState::Clicked;
    }
    void OnStart();
    void OnContinue(bool forEditor);
    bool switching = false;   // a scene switch has begun: nothing else is taken
};

class VolumeConfigContrller : public engine::Component {
public:
    engine::Ref<StartSceneMenu> startMenu;
    engine::Ref<SliderHController> effectVolume, musicVolume;
    engine::Ref<MenuDisplayAnim> menuAnim;   // taken from the panel's own object when not set

    void OnReturn();   // stores both volumes, the menu back, the panel out

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    MenuDisplayAnim* Anim();
};

class Quit : public engine::Component {
protected:
    void Update() override;
};
