/*
 * Moves the editor between its panels and runs the controls they share. ChangeState is the hub: it
 * hides the open panel, shows the next and sends it kOnEnter, building panels and buttons from
 * templates when their handles are empty and reusing them otherwise. Clicks come back through
 * Instance(): Return goes to the open panel as a message, while Save writes the slot in
 * recordIndex and reports with a tip. A new screen needs a case in both PanelOf and TemplateOf.
 */
#include "editor/CheatMakerController.h"

#include "editor/CMTemplates.h"
#include "engine/Controls.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "saves/RecordController.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using engine::GameObject;

namespace {
// Both are local to the buttons' root: same height, with Save 100 units less in x than Return.
constexpr engine::Vec3 kReturnPos{258, -210, 0};
constexpr engine::Vec3 kSavePos{158, -210, 0};
constexpr const char* kClickTrail = "MouseTrack";

// At local position zero (or pos) and scale one under parent.
void Place(GameObject* o, GameObject* parent, engine::Vec3 pos) {
    // Parenting comes first, so that the position and scale set below are relative to the new
    // parent. With no parent the object stays where it was created in the tree and still gets
    // both.
    if (parent) o->SetParent(parent);
    o->localPosition = pos;
    o->localScale = {1, 1, 1};
}
const char* TemplateOf(CheatMakerController::State s) {
    using State = CheatMakerController::State;
    switch (s) {
        case State::Null: return "";
        case State::MainMenu: return cmtemplates::kMainMenu;
        case State::KingMode: return cmtemplates::kKingPanel;
        case State::CityMode: return cmtemplates::kCityPanel;
        case State::GeneralMode: return cmtemplates::kGeneralPanel;
    }
    return "";
}
}  // namespace

std::unique_ptr<CheatMakerController> CheatMakerController::mInstance;

CheatMakerController& CheatMakerController::Instance() {
    if (!mInstance) mInstance.reset(new CheatMakerController());
    return *mInstance;
}

// References taken from Instance() earlier dangle after this.
void CheatMakerController::ResetForTests() { mInstance.reset(); }

// Gives the slot rather than the panel, so that ChangeState can fill an empty one; null means the
// state has no panel.
engine::Ref<GameObject>* CheatMakerController::PanelOf(State s) {
    switch (s) {
        case State::Null: return nullptr;
        case State::MainMenu: return &mainMenu;
        case State::KingMode: return &kingPanel;
        case State::CityMode: return &cityPanel;
        case State::GeneralMode: return &generalPanel;
    }
    return nullptr;
}

void CheatMakerController::ChangeState(State newState) {
    // From Null there is no panel to hide. Entering the state already open hides and shows its
    // panel again, and sends kOnEnter again.
    if (auto* current = PanelOf(state))
        if (GameObject* panel = current->Get()) panel->SetActive(false);

    if (newState == State::Null) {
        engine::Scenes::Load(0);
        engine::Destroy(GameObject::Find(kClickTrail));
    } else {
        engine::Ref<GameObject>& slot = *PanelOf(newState);
        if (!slot) slot = GetPanel(TemplateOf(newState));
        if (GameObject* panel = slot.Get()) {
            panel->SetActive(true);
            panel->SendMessage(kOnEnter);
        }
    }
    state = newState;

    // buttonReturn stands for both buttons, as they are built together. The handlers call
    // Instance() instead of capturing this, so a click reaches the controller that exists at that
    // moment.
    if (!buttonReturn) {
        buttonReturn = GetButton(cmtemplates::kButtonReturn, kReturnPos);
        if (auto* l = engine::PointerListener::Get(buttonReturn.Get()))
            l->onClick = [](GameObject* go) { Instance().OnButtonReturn(go); };
        buttonSave = GetButton(cmtemplates::kButtonSave, kSavePos);
        if (auto* l = engine::PointerListener::Get(buttonSave.Get()))
            l->onClick = [](GameObject* go) { Instance().OnButtonSave(go); };
    }
    if (GameObject* b = buttonReturn.Get())
        if (auto* button = b->GetComponent<engine::UiButton>()) button->SetColliderEnabled(true);
}

GameObject* CheatMakerController::Root(engine::Ref<GameObject>& root, const char* path) {
    if (!root) root = GameObject::Find(path);
    if (!root) engine::Log::Error(std::string("CheatMakerController: no object '") + path + "'; the editor's scene builds it");
    return root.Get();
}

GameObject* CheatMakerController::GetPanel(const std::string& name) {
    GameObject* parent = Root(panelsRoot, cmtemplates::kPanelsRoot);
    GameObject* panel = engine::Templates::Instantiate(name);
    if (panel) Place(panel, parent, {});
    return panel;
}

GameObject* CheatMakerController::GetButton(const std::string& name, engine::Vec3 pos) {
    GameObject* parent = Root(buttonsRoot, cmtemplates::kButtonsRoot);
    GameObject* button = engine::Templates::Instantiate(name);
    if (button) Place(button, parent, pos);
    return button;
}

GameObject* CheatMakerController::GetPopupList(const std::vector<std::string>& items,
                                               CMPopupList::OnSelectChangeCallBack callback) {
    GameObject* list = engine::Templates::Instantiate(cmtemplates::kPopupList);
    if (!list) return nullptr;
    if (auto* popup = list->GetComponent<CMPopupList>()) popup->PopupListInit(items, std::move(callback));
    return list;
}

GameObject* CheatMakerController::GetTips(const std::string& message) {
    // Checked before the template is instantiated, so a missing camera leaves no stray tip behind.
    engine::EventCamera* events = engine::EventCamera::Current();
    if (!events) {
        engine::Log::Error("CheatMakerController::GetTips: no event camera for the tip '" + message +
                           "'; the editor's scene puts one on " + cmtemplates::kEventCamera);
        return nullptr;
    }
    GameObject* tip = engine::Templates::Instantiate(cmtemplates::kTips);
    if (!tip) return nullptr;
    Place(tip, events->gameObject(), {});
    if (GameObject* first = tip->FirstChild())
        if (auto* label = first->GetComponent<engine::SpriteFont>()) label->text = message;
    // Destruction is scheduled here, so the returned pointer must not be kept beyond kTipSeconds.
    engine::Destroy(tip, kTipSeconds);
    return tip;
}

void CheatMakerController::SetSaveColliderEnabled(bool on) {
    if (GameObject* b = buttonSave.Get())
        if (auto* button = b->GetComponent<engine::UiButton>()) button->SetColliderEnabled(on);
}

void CheatMakerController::OnButtonSave(GameObject*) {
    SetSaveColliderEnabled(false);
    // The kings' lists are not saved but the slot summary counts them: count what a load will.
    Informations::Instance().InitKingInfo();
    const bool saved = RecordController::Instance().SaveRecord(recordIndex, [this] { SaveOver(); });
    // Done here as well as in SaveOver, so the button works again even when the callback was not
    // run.
    SetSaveColliderEnabled(true);
    if (!saved) GetTips(ZhongWen::Instance().cundangshibai);
}

void CheatMakerController::SaveOver() {
    SetSaveColliderEnabled(true);
    GetTips(ZhongWen::Instance().cheatSaveOver);
}

void CheatMakerController::OnButtonReturn(GameObject*) {
    // The controller changes no state itself: the panel decides what Return means. In Null nothing
    // is sent.
    if (auto* panel = PanelOf(state))
        if (GameObject* p = panel->Get()) p->SendMessage(kOnReturn);
}
