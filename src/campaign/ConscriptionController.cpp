// ConscriptionController.cpp: conscription's rules, rows, slider, arms column and states.
#include "campaign/ConscriptionController.h"

#include <algorithm>
#include <any>

#include "campaign/RowText.h"
#include "engine/Log.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

void Play(const engine::Ref<MenuDisplayAnim>& ref, Anim type) {
    if (MenuDisplayAnim* anim = ref.Get()) anim->SetAnim(type);
}

// Switches the layout's object off at once, without a slide. Used before the panel is seen or
// after an outward slide has had its time.
void Hide(const engine::Ref<MenuDisplayAnim>& ref) {
    if (MenuDisplayAnim* anim = ref.Get()) anim->gameObject()->SetActive(false);
}

void Put(const engine::Ref<engine::SpriteFont>& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

// Current and maximum as shown in the labels, for example "300/1000". A current value above the
// maximum is printed as it is.
std::string OfMax(int cur, int max) { return std::to_string(cur) + "/" + std::to_string(max); }

int PlayerMonarch() {
    const KingInfo* king =
        Controller::kingIndex >= 0 ? Informations::Instance().GetKingInfo(Controller::kingIndex) : nullptr;
    return king ? king->generalIdx : -1;
}

// Returns the live record, not a copy, so troops moved through this pointer change the city's own
// pool. Null for an index outside 0 to cityNum - 1.
CityInfo* CityAt(int idx) {
    return idx >= 0 && idx < Informations::cityNum ? Informations::Instance().GetCityInfo(idx) : nullptr;
}

}  // namespace

// ---- the rules ----

bool ConscriptionController::MoveTroops(GeneralInfo& g, CityInfo& c, int d) {
    // A positive d moves reservists to the general, a negative one sends troops back. With 500 in
    // the pool, d 300 leaves 200; with 900 of 1000, d -200 would make 1100 and is refused.
    const int r = c.reservist - d;
    if (r < 0 || r > c.reservistMax) return false;
    // Worked out on copies, so a refused move leaves both the general and the city as they were.
    int soldier = g.soldierCur, knight = g.knightCur;
    if (d > 0) {
        // Cavalry first, the rest to the foot soldiers.
        if (knight + d < g.knightMax) {
            knight += d;
        } else {
            // With cavalry at 80 of 100 and d 50, the total of 130 sends 30 to the foot soldiers
            // and sets the cavalry to 100. This line must read knight before the next one
            // overwrites it.
            soldier += knight + d - g.knightMax;
            knight = g.knightMax;
        }
    } else if (d < 0) {
        // Foot soldiers first, then cavalry.
        if (soldier + d > 0) {
            soldier += d;
        } else {
            // soldier + d is zero or negative here, and that remainder comes off the cavalry: 30
            // foot soldiers and d -50 take 20 riders. It has to be read before soldier is cleared.
            knight += soldier + d;
            soldier = 0;
        }
    }
    // Capping would make or lose troops: such a move is refused like one the pool cannot serve.
    if (soldier < 0 || soldier > g.soldierMax || knight < 0 || knight > g.knightMax) return false;
    // What leaves the pool equals what the general gains, so the sum of reservists, foot soldiers
    // and cavalry stays the same.
    c.reservist = r;
    g.soldierCur = soldier;
    g.knightCur = knight;
    return true;
}

bool ConscriptionController::FillToMax(GeneralInfo& g, CityInfo& c) {
    const int room = (g.soldierMax + g.knightMax) - (g.soldierCur + g.knightCur);
    // A negative room (more troops than places) would raise the pool: only room above 0 fills.
    if (room <= 0) return false;
    // The pool cannot fill every place, so cavalry comes first, as in MoveTroops. With foot 50 of
    // 100, cavalry 80 of 100 and 60 reservists, room is 70: 20 complete the cavalry, 40 bring the
    // foot to 90 and the pool ends at 0.
    if (c.reservist < room) {
        const int freeCavalry = g.knightMax - g.knightCur;
        if (c.reservist > freeCavalry) {
            g.soldierCur += c.reservist - freeCavalry;
            g.knightCur = g.knightMax;
        } else {
            g.knightCur += c.reservist;
        }
        c.reservist = 0;
    } else {
        // Enough for everyone: with the same room of 70 and a pool of 500, both arms reach their
        // maximum and 430 remain.
        c.reservist -= room;
        g.soldierCur = g.soldierMax;
        g.knightCur = g.knightMax;
    }
    return true;
}

std::string ConscriptionController::GeneralRowText(int g) {
    const ZhongWen& zw = ZhongWen::Instance();
    const GeneralInfo* general = Informations::Instance().GetGeneralInfo(g);
    if (!general) return "";
    std::string troops = OfMax(general->soldierCur + general->knightCur, general->soldierMax + general->knightMax);
    // Pads on the left to seven characters so the column lines up: "80/200" gets one space. Longer
    // texts are not cut.
    if (troops.size() < 7) troops.insert(0, 7 - troops.size(), ' ');
    return rowtext::NameWithGap(g, "   ", " ") + troops + "  " + zw.GetArmsName(general->armsCur);
}

// ---- opening and closing ----

void ConscriptionController::InstallHandlers() {
    // Runs its body once, at the first activation, so the slider, command buttons and arms buttons
    // must be assigned by then. The handlers hold a Ref and test it, so a call after the
    // controller is gone does nothing.
    if (handlersSet) return;
    handlersSet = true;
    engine::Ref<ConscriptionController> self = this;
    if (SliderHController* s = slider.Get())
        s->SetSliderMoveHandler([self](int d) { if (auto* c = self.Get()) c->OnSliderMoveController(d); });
    // Entry i belongs to cmdBtn[i]; changing the order here means changing the captions in the
    // panel builder too.
    const std::array<void (ConscriptionController::*)(), 3> commands = {
        &ConscriptionController::OnMaxConsClickHandler, &ConscriptionController::OnChangeArmsClickHandler,
        &ConscriptionController::OnOverClickHandler};
    for (size_t i = 0; i < cmdBtn.size(); ++i)
        if (Button* b = cmdBtn[i].Get())
            b->SetButtonClickHandler([self, fn = commands[i]] { if (auto* c = self.Get()) (c->*fn)(); });
    for (size_t i = 0; i < arms.size(); ++i)
        if (Button* b = arms[i].Get()) {
            // The data must be an int: the handler below uses the value form of any_cast, which
            // throws on another type.
            b->SetButtonData(int(i));
            b->SetButtonClickHandler([self](const std::any& data) {
                if (auto* c = self.Get()) c->OnArmsButtonHandler(std::any_cast<int>(data));
            });
        }
}

// Resets the panel and starts the slides but lists nobody. Rows come from SetCity, so activating
// the object alone leaves the list empty.
void ConscriptionController::OnEnable() {
    InstallHandlers();
    state = NormalMode;
    timeTick = 0;
    selectIdx = -1;
    Hide(armsLayout);
    Play(commandsLayout, Anim::InsertFromLeft);
    Play(generalInfoLayout, Anim::InsertFromTop);
    Play(generalsListLayout, Anim::InsertFromRight);
}

void ConscriptionController::OnDisable() {
    // The rows are made anew at each opening, so they are destroyed here. This keeps gList empty
    // for the next SetCity, where a row's position and its index in gList have to agree.
    for (const auto& row : gList)
        if (PushedButton* b = row.Get()) engine::Destroy(b->gameObject());
    gList.clear();
    selectIdx = -1;
}

void ConscriptionController::SetCity(int idx) {
    cityIdx = idx;
    // Must come before the list is filled: OnEnable sets selectIdx to -1, which would otherwise
    // wipe the selection that AddGeneral makes for the first row.
    gameObject()->SetActive(true);
    SetCityInfo(idx);
    AddGeneralsList(idx);
    if (selectIdx < 0) {
        // Nobody to conscript for: a blank general area and an idle slider.
        SetGeneralInfo(-1);
        UpdateChangeArms(-1);
        if (SliderHController* s = slider.Get()) s->SetSlider(0, 0);
    }
}

void ConscriptionController::SetCityInfo(int idx) {
    const CityInfo* city = CityAt(idx);
    Put(giCity, ZhongWen::Instance().GetCityName(idx));
    Put(giMoney, city ? std::to_string(city->money) : "");
    Put(giReservist, city ? OfMax(city->reservist, city->reservistMax) : "");
}

void ConscriptionController::AddGeneralsList(int idx) {
    const CityInfo* city = CityAt(idx);
    if (!city) return;
    const int monarch = PlayerMonarch();
    std::vector<int> rows;
    // The monarch leads the list if he is in this city, and the loop below skips him so he is not
    // listed twice. With generals 4, 9, 2 and monarch 9 the rows are 9, 4, 2.
    if (monarch >= 0 && std::find(city->generals.begin(), city->generals.end(), monarch) != city->generals.end())
        rows.push_back(monarch);
    for (int g : city->generals)
        if (g != monarch) rows.push_back(g);
    for (size_t i = 0; i < rows.size(); ++i) AddGeneral(rows[i], int(i));
}

void ConscriptionController::AddGeneral(int general, int pos) {
    MenuDisplayAnim* area = generalsListLayout.Get();
    if (!itemPrefab || !area) return;
    engine::GameObject* o = itemPrefab();
    auto* button = o ? o->GetComponent<PushedButton>() : nullptr;
    if (!button) {
        engine::Log::Error("ConscriptionController::AddGeneral: the row template makes no PushedButton");
        // The rejected object was already created and nothing else refers to it, so it is
        // destroyed here. No row is added and selectIdx stays unchanged.
        if (o) engine::Destroy(o);
        return;
    }
    o->SetParent(area->gameObject());
    // Set after SetParent, so the position is relative to the list area and the row slides along
    // with it. Each pos lies kRowStep lower than the one before.
    o->localPosition = gListPos - engine::Vec3{0, kRowStep * float(pos), 0};
    gList.emplace_back(button);
    // The data is the general's index, not the row's; selection and row text both find the general
    // through it.
    button->SetButtonData(general);
    engine::Ref<ConscriptionController> self = this;
    button->SetButtonDownHandler([self](const std::any& data) {
        if (auto* c = self.Get()) c->OnGeneralSelectedHandler(data);
    });
    // The first row starts out selected. Its handler is already installed at this point, because
    // SetCity fills the general area itself only when no row was selected and otherwise relies on
    // this press.
    if (pos == 0) {
        selectIdx = 0;
        button->SetButtonState(PushedButton::ButtonState::Down);
    }
    SetGeneralText(int(gList.size()) - 1);
}

void ConscriptionController::SetGeneralText(int row) {
    // An index of -1 is accepted and ignored, so callers can pass selectIdx without checking for a
    // selection.
    if (row < 0 || row >= int(gList.size())) return;
    PushedButton* button = gList[size_t(row)].Get();
    const int* g = button ? std::any_cast<int>(&button->GetButtonData()) : nullptr;
    if (g) button->text(GeneralRowText(*g));
}

// Turns the selected row into a general's index. -1 covers no selection, a row that is gone and
// data that is not an int, so the callers have one value to test.
int ConscriptionController::SelectedGeneral() const {
    if (selectIdx < 0 || selectIdx >= int(gList.size())) return -1;
    const PushedButton* button = gList[size_t(selectIdx)].Get();
    const int* g = button ? std::any_cast<int>(&button->GetButtonData()) : nullptr;
    return g ? *g : -1;
}

// ---- the general and the arms ----

void ConscriptionController::OnGeneralSelectedHandler(const std::any& data) {
    const int* general = std::any_cast<int>(&data);
    if (!general) return;
    // Keeps the rows exclusive: the one that carries this general becomes selectIdx, and any other
    // that is not Normal is released.
    for (size_t i = 0; i < gList.size(); ++i) {
        PushedButton* row = gList[i].Get();
        if (!row) continue;
        const int* g = std::any_cast<int>(&row->GetButtonData());
        if (!g || *g != *general) {
            if (row->GetButtonState() != PushedButton::ButtonState::Normal)
                row->SetButtonState(PushedButton::ButtonState::Normal);
            continue;
        }
        selectIdx = int(i);
        if (SliderHController* s = slider.Get()) {
            engine::Vec3& at = s->gameObject()->localPosition;
            // Row and slider share a parent, so the local y can be copied to bring the slider
            // level with the selected row.
            at.y = row->gameObject()->localPosition.y;
        }
    }
    SetSliderTo(*general);
    SetGeneralInfo(*general);
    UpdateChangeArms(*general);
}

void ConscriptionController::SetSliderTo(int g) {
    const GeneralInfo* general = g >= 0 ? Informations::Instance().GetGeneralInfo(g) : nullptr;
    // The slider covers both arms together: maxima of 100 and 50 with 60 and 20 present give a
    // range of 150 and a value of 80. Without a general it is 0 of 0.
    if (SliderHController* s = slider.Get())
        s->SetSlider(general ? general->soldierMax + general->knightMax : 0,
                     general ? general->soldierCur + general->knightCur : 0);
}

void ConscriptionController::SetGeneralInfo(int g) {
    const GeneralInfo* general = g >= 0 ? Informations::Instance().GetGeneralInfo(g) : nullptr;
    if (GeneralsHeadSelect* h = head.Get()) h->SetGeneralHead(general ? g : -1);
    Put(giName, general ? ZhongWen::Instance().GetGeneralName(g) : "");
    Put(giLevel, general ? std::to_string(general->level) : "");
    Put(giSoldier, general ? OfMax(general->soldierCur, general->soldierMax) : "");
    Put(giCavalry, general ? OfMax(general->knightCur, general->knightMax) : "");
}

void ConscriptionController::UpdateChangeArms(int g) {
    const GeneralInfo* general = g >= 0 ? Informations::Instance().GetGeneralInfo(g) : nullptr;
    bool marked = false;
    for (size_t i = 0; i < arms.size(); ++i) {
        Button* b = arms[i].Get();
        if (!b) continue;
        // Button i stands for bit i. With arms 5, buttons 0 and 2 are enabled; if armsCur is 4,
        // the marker goes to button 2.
        const int bit = 1 << i;
        b->SetButtonEnable(general && (general->arms & bit) != 0);
        if (general && general->armsCur == bit && token) {
            token->localPosition.y = b->gameObject()->localPosition.y;
            marked = true;
        }
    }
    // A current arms that no button stands for shows no marker.
    if (engine::GameObject* t = token.Get()) t->SetActive(marked);
}

// Re-reads everything a transfer can change. The slider is included because the change came from a
// button and its thumb has not moved.
void ConscriptionController::Refresh() {
    const int g = SelectedGeneral();
    SetGeneralInfo(g);
    SetCityInfo(cityIdx);
    SetGeneralText(selectIdx);
    SetSliderTo(g);
}

void ConscriptionController::OnSliderMoveController(int d) {
    const int g = SelectedGeneral();
    GeneralInfo* general = g >= 0 ? Informations::Instance().GetGeneralInfo(g) : nullptr;
    // The pool used is that of the city in the general's own record.
    CityInfo* city = general ? CityAt(general->city) : nullptr;
    if (!general || !city) {
        SetSliderTo(g);
        return;
    }
    if (!MoveTroops(*general, *city, d)) {
        SetSliderTo(g);   // refused: the thumb jumps back to his troops
        return;
    }
    // The slider is left alone after a move that succeeds, since the player has already put its
    // thumb at the new value.
    SetGeneralInfo(g);
    SetCityInfo(cityIdx);
    SetGeneralText(selectIdx);
}

void ConscriptionController::OnMaxConsClickHandler() {
    const int g = SelectedGeneral();
    GeneralInfo* general = g >= 0 ? Informations::Instance().GetGeneralInfo(g) : nullptr;
    CityInfo* city = general ? CityAt(general->city) : nullptr;
    if (!general || !city || !FillToMax(*general, *city)) return;
    Refresh();
}

void ConscriptionController::OnChangeArmsClickHandler() {
    const int g = SelectedGeneral();
    if (g < 0) return;
    // Leaving NormalMode also stops the back key from being read during the slide. The arms column
    // appears only when OnChangingToArmsMode has waited, as both columns use the same side of the
    // screen.
    state = ChangingToArmsMode;
    timeTick = 0;
    UpdateChangeArms(g);
    Play(commandsLayout, Anim::OutToLeft);
}

void ConscriptionController::OnArmsButtonHandler(int i) {
    const int g = SelectedGeneral();
    GeneralInfo* general = g >= 0 ? Informations::Instance().GetGeneralInfo(g) : nullptr;
    if (!general || i < 0 || i >= int(arms.size())) return;
    // Replaces the current arms with a single bit, so i = 2 stores 4. Which arms are on offer is
    // decided by the button enables from UpdateChangeArms; here only the index range is checked.
    // The column stays open until the back key.
    general->armsCur = 1 << i;
    if (engine::GameObject* t = token.Get()) {
        if (Button* b = arms[size_t(i)].Get()) t->localPosition.y = b->gameObject()->localPosition.y;
        t->SetActive(true);
    }
    SetGeneralText(selectIdx);
}

// ---- states ----

void ConscriptionController::ReturnMain() {
    // Only starts the departure: the layouts slide out now, and OnReturnMainMode switches the
    // panel off when the wait is over.
    state = ReturnMainMode;
    timeTick = 0;
    Play(commandsLayout, Anim::OutToLeft);
    Play(generalInfoLayout, Anim::OutToTop);
    Play(generalsListLayout, Anim::OutToRight);
}

bool ConscriptionController::Wait() {
    // Shared timer of the three changing states. Whoever enters one of them sets timeTick to 0
    // first, or the wait would be cut short; it is cleared again here when it runs out.
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

void ConscriptionController::Update() {
    switch (state) {
        case NormalMode:             OnNormalMode();             break;
        case ChangingToArmsMode:     OnChangingToArmsMode();     break;
        case SelectArmsMode:         OnSelectArmsMode();         break;
        case ChangingToCommandsMode: OnChangingToCommandsMode(); break;
        case ReturnMainMode:         OnReturnMainMode();         break;
        default: break;
    }
}

void ConscriptionController::OnNormalMode() {
    if (Misc::GetBack()) ReturnMain();
}

void ConscriptionController::OnChangingToArmsMode() {
    if (!Wait()) return;
    state = SelectArmsMode;
    // The command column has had its time to slide out, so it is switched off before the arms
    // column comes in at its place.
    Hide(commandsLayout);
    Play(armsLayout, Anim::InsertFromLeft);
}

void ConscriptionController::OnSelectArmsMode() {
    // Picking an arms does not leave this state; the back key does, and it leads to the commands
    // and not out of conscription.
    if (!Misc::GetBack()) return;
    state = ChangingToCommandsMode;
    timeTick = 0;
    Play(armsLayout, Anim::OutToLeft);
}

void ConscriptionController::OnChangingToCommandsMode() {
    if (!Wait()) return;
    state = NormalMode;
    Hide(armsLayout);
    Play(commandsLayout, Anim::InsertFromLeft);
}

void ConscriptionController::OnReturnMainMode() {
    if (!Wait()) return;
    state = NormalMode;
    // Switching off runs OnDisable, which destroys the rows. The city panel is activated after
    // that, and its OnEnable plays the slides and gives its card the city again.
    gameObject()->SetActive(false);
    if (engine::GameObject* panel = cityCommandsCtrl.Get()) panel->SetActive(true);
}
