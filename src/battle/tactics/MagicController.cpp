// MagicController.cpp: the dispatcher's entry points, for the tactics to fill.
#include "battle/tactics/MagicController.h"

std::unique_ptr<MagicController> MagicController::mInstance;

MagicController& MagicController::Instance() {
    if (!mInstance) mInstance.reset(new MagicController());
    return *mInstance;
}

void MagicController::ResetForTests() { mInstance.reset(); }

void MagicController::SetMagic(int, WarSceneController::WhichSide) {}
void MagicController::OnGeneralSetMagic() {}
void MagicController::OnArrowOut() {}
void MagicController::OnMagicOver() {}
