#pragma once
// HistoryTimeController.h: the campaign clock and the date display. While the map runs it ticks
// every half second of game time (reservists), turns the month every ten ticks (the monthly turn)
// and ends the year after the twelfth month, when it deactivates its own object. The date text
// lives on another object, so it stays shown after the year end.
#include <string>

#include "engine/Sprites.h"
#include "state/SceneStatics.h"

class StrategyController;

class HistoryTimeController : public engine::Component, public HistoryTimeStatics {
public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kTicksPerMonth = 10;
    static constexpr int kMonthsPerYear = 12;

    engine::Ref<StrategyController> strCtrl;
    engine::Ref<engine::SpriteFont> font;   // the date display
    float timeTick = 0;                     // game seconds toward the next tick; kept while paused

    void SetText();        // the date into `font`
    void TimePassing();    // the per-frame clock; only while the map's state is Normal
    void AddMonth();

    // "西元 190年 1月": the month field always two wide (a blank before 1..9).
    static std::string DateText(int year, int month);

protected:
    void Start() override;
    void Update() override { TimePassing(); }
};
