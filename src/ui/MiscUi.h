#pragma once
// MiscUi.h: the interface kit's part of Misc: the back key and the fading scene switch.
// The back-key handshake (a pending request, a poll since the button's last step, the
// on-screen button) belongs to BackController; other code reaches it only through these.
#include <string>

namespace engine { class GameObject; }

namespace Misc {

// True in a frame in which the back key is to be taken: Escape, the right button, two
// or more touches, or a pending request. Every poll shows the on-screen button.
bool GetBack();

// Fades the scene's "FadeOut" curtain to black over 0.5 s of game time, then loads the
// scene. Without such a curtain, or for an unknown scene, it logs and stays.
void LoadLevel(const std::string& sceneName);

// The pending back request (isBack): set by a screen that has done what the back key
// would, so the on-screen button hides in its next step (the battle after a tactic pick).
void SetBack();
bool IsBack();
bool IsNeedBack();                  // a screen polled without getting it since the button's step
engine::GameObject* BackButton();   // the scene's registered back button; null when none lives

// Drops the pending request and hides the on-screen button: a screen returning to its
// main mode, whose panels no longer poll.
void ClearBack();

// Back to process start: no button, no request. For tests.
void ResetBack();

}  // namespace Misc
