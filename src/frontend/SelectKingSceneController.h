#pragma once
// SelectKingSceneController.h: "SelectKing", a new game's choice of scenario (once a game has
// been won) and of king: the king list, the mini-map lighting his cities, his summary and the
// confirmation box by his row. SelectKingSceneMenu: the same choice over fixed king buttons.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/Button.h"
#include "ui/KingInfoController.h"
#include "ui/MapController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/PushedButton.h"

namespace selectking {
constexpr const char* kKingButtonTemplate = "SelectKing/KingButton";
constexpr float kRowStep = 30;       // between king rows
constexpr float kBoxTop = 160;       // the box's world height by king 0
constexpr float kPageSeconds = 0.2f; // a page's slide out before the next comes in
// The player's new game: the king, a fresh world built on first use, the campaign's first entry,
// the year and the calendar back at their start; then the fade to the internal affairs.
void StartNewGame(int kingIdx);
bool HasGamePass();
// The box by king `king`'s row: its world height 160 - 30 x king, its x and depth kept.
void PlaceBox(engine::GameObject* box, int king);
}  // namespace selectking

class SelectKingSceneController : public engine::Component {
public:
    static constexpr std::array<int, 5> kingListNum = {6, 7, 5, 5, 5};   // kings offered per scenario
    static constexpr engine::Vec3 kingListFirstPos{-260, 150, 0};
    static constexpr const char* kSelectMODEnter = "SelectMODEnter";
    static constexpr const char* kSelectKingEnter = "SelectKingEnter";

    engine::Ref<engine::GameObject> selectMOD, selectKing;
    std::string pushbuttonPrefab = selectking::kKingButtonTemplate;
    engine::Ref<engine::GameObject> kingListRoot, confirmBox;
    engine::Ref<Button> btnOK, btnCancel;
    engine::Ref<MapController> mapCtrl;
    engine::Ref<KingInfoController> kingInfoCtrl;
    engine::Ref<MenuDisplayAnim> infoAnim, mapAnim, menuAnim;
    std::vector<engine::Ref<Button>> modNames;   // button i for scenario i

    std::vector<engine::Ref<PushedButton>> kingNameButtons;
    int state = 0;          // 0 the scenario page, 1 the king page
    int kingIndex = -1;     // the chosen king; -1 none
    bool isConfirmBoxShow = false;

    void SetSelectMOD();
    void SetSelectKing();
    void SelectMODEnter();
    void SelectKingEnter();
    void OnMODButtonClick(int mod);
    void OnKingNameSelect(int king);
    void OnCancelButton();
    void OnOKButton();

    bool IsPageChangePending() const { return pagePending; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool KingPageShown() const { return selectKing && selectKing->ActiveSelf(); }
    bool ModPageShown() const { return selectMOD && selectMOD->ActiveSelf(); }
    bool pagePending = false;   // a page is sliding out; its successor comes by a delayed call
};

class SelectKingSceneMenu : public engine::Component {
public:
    static constexpr engine::Color kGray{0.5f, 0, 0, 1};

    engine::Ref<SelectKingSceneController> ssCtrl;
    engine::Ref<engine::GameObject> confirmBox;
    engine::Ref<Button> btnOK, btnCancel;
    std::vector<engine::Ref<PushedButton>> kingName;
    std::vector<engine::Ref<engine::GameObject>> information;   // one per king
    std::vector<engine::Ref<engine::Sprite>> city;              // every king's cities, grouped by king
    std::vector<int> cityNum;                                   // per king, how many of `city` are his
    int kingIndex = 0;
    bool isConfirmBoxShow = false;
    engine::Color gray = kGray;

    void SelectKing(int king);   // nothing for a king past the buttons

protected:
    void Start() override;
    void Update() override;

private:
    void HideBox();
};
