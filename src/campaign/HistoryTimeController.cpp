// HistoryTimeController.cpp: ticks, months and the year end, on game time.
#include "campaign/HistoryTimeController.h"

#include "campaign/StrategyController.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/ZhongWen.h"

std::string HistoryTimeController::DateText(int year, int month) {
    const ZhongWen& zw = ZhongWen::Instance();
    std::string text = zw.xiyuan + " " + std::to_string(year) + zw.nian;
    if (month < 9) text += " ";
    return text + std::to_string(month + 1) + zw.yue;
}

void HistoryTimeController::Start() {
    timeTick = 0;
    SetText();
}

void HistoryTimeController::SetText() {
    if (engine::SpriteFont* f = font.Get()) f->SetText(DateText(Controller::historyTime, month));
}

void HistoryTimeController::TimePassing() {
    if (StrategyController::state != StrategyController::State::Normal) return;   // a partial tick waits
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kTickSeconds) return;
    timeTick = 0;   // a long frame is still one tick
    if (StrategyController* strategy = strCtrl.Get()) strategy->AddReservist();
    if (++timeCount >= kTicksPerMonth) {
        timeCount = 0;
        AddMonth();
    }
}

void HistoryTimeController::AddMonth() {
    if (++month >= kMonthsPerYear) {
        // The year end: no monthly turn for the thirteenth month; the date stays as it was.
        month = 0;
        ++Controller::historyTime;
        gameObject()->SetActive(false);
        if (StrategyController* strategy = strCtrl.Get()) strategy->OnTimeOver();
        return;
    }
    SetText();
    if (StrategyController* strategy = strCtrl.Get()) strategy->MonthAct();
}
