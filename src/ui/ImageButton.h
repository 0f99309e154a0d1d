#pragma once
// ImageButton.h: a picture button showing its child "Normal" or "Pressed";
// a click on release over it. While held it stays Pressed wherever the
// pointer goes: only the position at the release decides.
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"

class ImageButton : public engine::Component {
public:
    enum class ButtonState : std::int32_t {
        Normal  = 0,
        Pressed = 1,   // a press started on it and is not released yet
        Clicked = 2,   // released on it; until the next per-frame step
    };
    using MessageDelegate = std::function<void()>;

    void SetButtonClickHandler(MessageDelegate func) { buttonClickHandler = std::move(func); }
    void SetButtonDownHandler(MessageDelegate func) { buttonDownHandler = std::move(func); }
    ButtonState GetState() const { return state; }

protected:
    void Start() override;
    void Update() override;

private:
    // The pointer on `picture`'s sprite, placed at this button's position.
    bool CheckIsHit(engine::GameObject* picture) const;
    void Show(bool showPressed);

    engine::Ref<engine::GameObject> normal;
    engine::Ref<engine::GameObject> pressed;
    ButtonState state = ButtonState::Normal;
    MessageDelegate buttonDownHandler;
    MessageDelegate buttonClickHandler;
};
