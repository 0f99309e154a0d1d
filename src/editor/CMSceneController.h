#pragma once
// CMSceneController.h: starts the editor when its scene starts.
#include "engine/GameObject.h"

class CMSceneController : public engine::Component {
protected:
    void Start() override;
};
