#pragma once
// BackController.h: the scene's on-screen back button; shown while screens poll the back key,
// hidden otherwise. It owns the back-key handshake; Misc's back-key functions (ui/MiscUi.h) are
// the only other code that reads or writes it.
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/MiscUi.h"

class BackController : public engine::Component {
public:
    engine::Ref<Button> bottonCtrl;   // the text button on the same object

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend bool Misc::GetBack();
    friend void Misc::SetBack();
    friend bool Misc::IsBack();
    friend bool Misc::IsNeedBack();
    friend engine::GameObject* Misc::BackButton();
    friend void Misc::ClearBack();
    friend void Misc::ResetBack();

    static inline engine::Ref<engine::GameObject> backButton;   // registered when the button starts
    static inline bool isBack = false;       // a back request is pending
    static inline bool isNeedBack = false;   // a screen polled without getting it since the button's step
};
