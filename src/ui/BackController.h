#pragma once
// BackController.h: the scene's on-screen back button; shown while screens poll the back key, hidden otherwise.
#include "engine/Ref.h"
#include "ui/Button.h"

class BackController : public engine::Component {
public:
    engine::Ref<Button> bottonCtrl;   // the text button on the same object

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
