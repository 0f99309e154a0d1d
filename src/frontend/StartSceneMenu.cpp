// StartSceneMenu.cpp: the title's menu and volume panel.
#include "frontend/StartSceneMenu.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "frontend/FrontEndNames.h"
#include "frontend/StartGame.h"
#include "state/SceneStatics.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

using Anim = MenuDisplayAnim::AnimType;

// Runs the title menu and its volume panel, which take turns on screen. The menu polls its buttons
// and either begins a scene switch or calls SetAnimOut, which activates the panel; the panel's
// OnEnable slides it in. Slider moves change the sound at once, but the settings are written in
// OnReturn, which also brings the menu back. Both halves read a saved volume through StoredVolume,
// so a stored 130 counts as 100 for each.
int title::StoredVolume(const char* key) {
    if (!engine::Settings::HasKey(key)) return kFullVolume;
    return std::clamp(engine::Settings::GetInt(key, kFullVolume), 0, kFullVolume);
}

void StartSceneMenu::Start() {
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
    SetAnimIn();
    SoundController& sound = SoundController::Instance();
    // Both volumes are set before the music starts, so it begins at the stored loudness; a stored
    // 70 becomes 0.7.
    sound.effectVolume = float(title::StoredVolume(title::kEffectVolume)) / 100.0f;
    sound.musicVolume = float(title::StoredVolume(title::kMusicVolume)) / 100.0f;
    sound.PlayBackgroundMusic(title::kTitleMusic);
}

void StartSceneMenu::SetAnimIn() {
    gameObject()->SetActive(true);
    if (menuAnim) menuAnim->SetAnim(Anim::InsertFromLeft);
}

void StartSceneMenu::SetAnimOut() {
    if (volumeConfigPanel) volumeConfigPanel->SetActive(true);
    if (menuAnim) menuAnim->SetAnim(Anim::OutToLeft);
}

void StartSceneMenu::Update() {
    // The menu may still be updated after a switch has begun, and a button that reads as clicked
    // would then start a second one.
    if (switching) return;
    if (IsClicked(startGame)) OnStart();
    else if (IsClicked(continueGame)) OnContinue(false);
    else if (IsClicked(volumeConfig)) SetAnimOut();
    else if (IsClicked(quitGame)) engine::Application::Quit();
    else if (IsClicked(cheatMaker)) OnContinue(true);
}

void StartSceneMenu::OnStart() {
    // The ad is asked for before the scene switch begins; a menu object without a StartGame
    // component goes on without it.
    if (auto* ads = gameObject()->GetComponent<StartGame>()) ads->GameStart();
    switching = true;
    Misc::LoadLevel(frontend::kSelectKingScene);
}

void StartSceneMenu::OnContinue(bool forEditor) {
    ContinueGameStatics::isCheatMaker = forEditor;
    switching = true;
    Misc::LoadLevel(frontend::kContinueGameScene);
}

MenuDisplayAnim* VolumeConfigContrller::Anim() {
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
    return menuAnim.Get();
}

void VolumeConfigContrller::Start() {
    const auto bind = [](const engine::Ref<SliderHController>& slider, const char* key, bool effect) {
        if (!slider) return;
        // The slider is placed before the handler is attached, so setting it up does not send a
        // volume change.
        slider->SetSlider(title::kFullVolume, title::StoredVolume(key));
        SliderHController* s = slider.Get();
        engine::Ref<SliderHController> ref = slider;
        s->SetSliderMoveHandler([ref, effect](std::int32_t) {
            if (!ref) return;
            const float v = float(ref->GetCurValue()) / 100.0f;
            if (effect) SoundController::Instance().SetEffectVolume(v);
            else SoundController::Instance().SetBackgroundMusicVolume(v);
        });
    };
    bind(effectVolume, title::kEffectVolume, true);
    bind(musicVolume, title::kMusicVolume, false);
}

void VolumeConfigContrller::OnEnable() {
    if (MenuDisplayAnim* anim = Anim(); anim && !anim->IsPlaying()) anim->SetAnim(Anim::InsertFromLeft);
}

void VolumeConfigContrller::Update() {
    MenuDisplayAnim* anim = Anim();
    // Back is ignored while the panel slides, so OnReturn cannot run again during the slide out
    // that it started.
    if (anim && anim->IsPlaying()) return;
    if (Misc::GetBack()) OnReturn();
}

void VolumeConfigContrller::OnReturn() {
    if (effectVolume) engine::Settings::SetInt(title::kEffectVolume, effectVolume->GetCurValue());
    if (musicVolume) engine::Settings::SetInt(title::kMusicVolume, musicVolume->GetCurValue());
    if (!engine::Settings::Save()) engine::Log::Error("VolumeConfigContrller::OnReturn: the volumes could not be stored; "
                                                      "they hold until the game ends");
    if (startMenu) startMenu->SetAnimIn();
    // With no animation to slide the panel out, it is hidden directly.
    if (MenuDisplayAnim* anim = Anim()) anim->SetAnim(Anim::OutToLeft);
    else gameObject()->SetActive(false);
}

void Quit::Update() {
    if (engine::Input::GetKeyUp(engine::Key::Escape)) engine::Application::Quit();
}
