#pragma once
// CMMainMenu.h: the editor's main menu: the king, city and general buttons. It slides out before
// the chosen screen opens, and before the editor is left.
#include "editor/CheatMakerController.h"
#include "engine/Tween.h"

class CMMainMenu : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> btn_king, btn_city, btn_general;
    engine::Ref<engine::Tween> tweenPos;            // from: off screen; to: in place

    CheatMakerController::State state = CheatMakerController::State::Null;   // opened once slid out

    void OnEnter();
    void OnReturn();
    void OnModifyKingClick(engine::GameObject* go);
    void OnModifyCitiesClick(engine::GameObject* go);
    void OnModifyGeneralsClick(engine::GameObject* go);
    void SetMenuUp();
    void SetButtonEnable();
    void SetButtonDisable();
    void OnTweenPositionOver();   // the template binds it to the tween's end

protected:
    void Awake() override;
    void Start() override;

private:
    void SetButtonsEnabled(bool on);
};
