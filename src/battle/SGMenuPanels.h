#pragma once
// SGMenuPanels.h: the panels the duel selection's menu opens for the player's general: his
// formation, his row, and the confirmation of a retreat. Each reports back to the scene's
// controller and closes on the back key (the formation and row panels only while they are not
// sliding; the confirmation in any frame).
#include <vector>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"

class SelectGeneralToWarController;

// What the formation and row panels share: they slide in from the right, and slide out again on
// a choice or the back key (polled while they are not sliding), returning to the menu 0.2 s later.
class SGSlidingPanel : public engine::Component {
public:
    static constexpr const char* kReturnMain = "ReturnMain";
    static constexpr float kReturnDelay = 0.2f;

    engine::Ref<SelectGeneralToWarController> sgCtrl;
    engine::Ref<MenuDisplayAnim> menuAnim;   // its own when unset

    void ReturnMain();   // hides the panel and tells the controller

protected:
    void Awake() override;
    void Update() override;
    void SlideIn();
    void Close();
    bool IsClosing() const { return isClosing; }

private:
    MenuDisplayAnim* Anim();

    bool isClosing = false;   // a choice or the back key was taken: the rest of the slide is deaf
};

// Seven formation buttons (button i for formation bit i), those the general lacks greyed, and a
// token beside his current one. A pick changes his record at once.
class SGSelectFormation : public SGSlidingPanel {
public:
    engine::Ref<engine::GameObject> token;
    std::vector<engine::Ref<Button>> formations;
    int generalIdx = -1;

    void SetGeneral(int gIdx);   // opens the panel for him

protected:
    void Start() override;

private:
    void OnFormationClick(int i);
    void MoveToken(int i);
};

// Front or back row for the player's general; slides in each time it is shown.
class SGGeneralPosition : public SGSlidingPanel {
public:
    engine::Ref<Button> front, back;

protected:
    void OnEnable() override { SlideIn(); }
    void Start() override;

private:
    void OnChoose(int pos);
};

// "Retreat with the whole army?": OK retreats, Cancel or the back key goes back to the menu.
class SGRetreat : public engine::Component {
public:
    engine::Ref<SelectGeneralToWarController> sgCtrl;
    engine::Ref<Button> okButton, cancelButton;

protected:
    void Start() override;
    void Update() override;

private:
    void OnOk();
    void OnCancel();
};
