// VictoryDialogController.cpp: the victory line's typing and the way to the victory scene.
#include "campaign/VictoryDialogController.h"

#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

std::string VictoryDialogController::VictoryText() {
    const ZhongWen& zw = ZhongWen::Instance();
    return zw.yu + zw.xiyuan + std::to_string(Controller::historyTime) + zw.nian + zw.daohao +
           zw.GetKingName(Controller::kingIndex) + zw.tongyile;
}

void VictoryDialogController::Start() {
    state = 0;
    index = 0;
    timeTick = 0;
    // The line is built once, so a later change of year or king does not alter the text being
    // typed.
    text = VictoryText();
    if (engine::SpriteFont* f = showText.Get()) f->SetText("");
}

void VictoryDialogController::Update() {
    switch (state) {
        case 0:
            timeTick += engine::Time::DeltaTime();
            if (timeTick <= kCharSeconds) return;
            // The excess is dropped, so a long frame still adds just one character.
            timeTick = 0;
            ++index;
            // Cut by code points, since a Chinese character takes several bytes in UTF-8 and a
            // byte cut could split one.
            if (engine::SpriteFont* f = showText.Get()) f->SetText(engine::utf8::Substring(text, 0, index));
            if (index >= engine::utf8::Length(text)) state = 1;
            return;
        case 1:
            if (!engine::Input::GetMouseButtonDown(0)) return;
            // Moved on before the load, so another Update or press cannot request the scene twice.
            state = 2;
            Misc::LoadLevel(kVictoryScene);
            return;
        default: return;   // leaving
    }
}
