#pragma once
// CMSlidePanel.h: the slide of the king, city and general panels: in on "OnEnter", out on
// "OnReturn", and back to the main menu once it has slid out. Also the helpers they share.
#include <string>
#include <vector>

#include "editor/CMPopupList.h"
#include "engine/Controls.h"
#include "engine/Tween.h"

class CMSlidePanel : public engine::Component {
public:
    engine::Ref<engine::Tween> tweenPos;   // from: off screen; to: in place

    void OnEnter();       // slides in
    void OnReturn();      // slides out
    void OnTweenOver();   // the template binds it to the tween's end

protected:
    void Awake() override;

    // Shows a refusal or a notice for 2 s.
    static void Tip(const std::string& message);
    // A popup list with these rows under parent at pos, scale one; null when it cannot be made.
    static CMPopupList* MakePopupList(engine::GameObject* parent, engine::Vec3 pos, const std::vector<std::string>& rows,
                                      CMPopupList::OnSelectChangeCallBack handler);
    static void ShowSlider(const engine::Ref<engine::UiSlider>& slider, float value);
    static float SliderValue(const engine::Ref<engine::UiSlider>& slider);
    static void ShowNumber(const engine::Ref<engine::SpriteFont>& label, const int* value);   // null: empty
};
