#pragma once
// CheatMakerController.h: the scenario editor's screens: the main menu and the king, city and
// general panels, the Return and Save buttons, tips and popup lists. One for the process; its
// scene objects are handles that read empty once the editor's scene has gone.
#include <memory>
#include <string>
#include <vector>

#include "editor/CMPopupList.h"
#include "engine/GameObject.h"

class CheatMakerController {
public:
    // The open screen. Null (no screen) leaves the editor when entered.
    enum class State { Null = 0, MainMenu = 1, KingMode = 2, CityMode = 3, GeneralMode = 4 };

    // Messages to the panels; each panel keeps these method names.
    static constexpr const char* kOnEnter = "OnEnter";
    static constexpr const char* kOnReturn = "OnReturn";
    static constexpr float kTipSeconds = 2;

    static CheatMakerController& Instance();
    static void ResetForTests();   // a fresh controller: state Null, slot 0, no scene objects

    State state = State::Null;
    int recordIndex = 0;           // the save slot 0..7 being edited; the load screen sets it

    engine::Ref<engine::GameObject> mainMenu, kingPanel, cityPanel, generalPanel;
    engine::Ref<engine::GameObject> buttonReturn, buttonSave;
    engine::Ref<engine::GameObject> panelsRoot, buttonsRoot;

    void ChangeState(State newState);

    // New objects from the templates, as children of the panels' or buttons' root.
    engine::GameObject* GetPanel(const std::string& name);
    engine::GameObject* GetButton(const std::string& name, engine::Vec3 pos);
    // A popup list with these rows and handler; the caller places it.
    engine::GameObject* GetPopupList(const std::vector<std::string>& items, CMPopupList::OnSelectChangeCallBack callback);
    // A message under the event camera for 2 s.
    engine::GameObject* GetTips(const std::string& message);

    void OnButtonSave(engine::GameObject* go);
    void SaveOver();
    void OnButtonReturn(engine::GameObject* go);

private:
    CheatMakerController() = default;
    engine::Ref<engine::GameObject>* PanelOf(State s);
    engine::GameObject* Root(engine::Ref<engine::GameObject>& root, const char* path);
    void SetSaveColliderEnabled(bool on);

    static std::unique_ptr<CheatMakerController> mInstance;
};
