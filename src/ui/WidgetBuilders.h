#pragma once
// WidgetBuilders.h: ready-made objects for the kit's widgets, for scenes that
// are built in code: each returns the widget's component, already wired
// (label, pictures, thumb, arrows, colliders). Positions are local to `parent`
// (a root when it is null). The pictures are sprites of the catalogue by name.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class Button;
class PushedButton;
class ImageButton;
class SliderHController;
class ListController;

namespace widget {

// Sprite names of the kit's own pictures (drawn in src/art).
constexpr const char* kArrowUpNormal     = "UI/ArrowUpNormal";
constexpr const char* kArrowUpPressed    = "UI/ArrowUpPressed";
constexpr const char* kArrowDownNormal   = "UI/ArrowDownNormal";
constexpr const char* kArrowDownPressed  = "UI/ArrowDownPressed";
constexpr const char* kArrowLeftNormal   = "UI/ArrowLeftNormal";
constexpr const char* kArrowLeftPressed  = "UI/ArrowLeftPressed";
constexpr const char* kArrowRightNormal  = "UI/ArrowRightNormal";
constexpr const char* kArrowRightPressed = "UI/ArrowRightPressed";
constexpr const char* kSliderTrack       = "UI/SliderTrack";   // drawn from its left edge
constexpr const char* kSliderThumb       = "UI/SliderThumb";   // from its left edge; the slider sets its width
constexpr const char* kListTrack         = "UI/ListTrack";     // hangs down from its top
constexpr const char* kListThumb         = "UI/ListThumb";     // hangs down; the list sets its height

constexpr float kDefaultFontSize = 24;   // one em of a label, design units

// A text button: label `text` anchored by `pivot` at `pos`.
Button* MakeButton(engine::GameObject* parent, const std::string& text, engine::Vec3 pos,
                   float characterSize = kDefaultFontSize, engine::Pivot pivot = engine::Pivot::Center);
// A latching button, its label set through PushedButton::text.
PushedButton* MakePushedButton(engine::GameObject* parent, const std::string& text, engine::Vec3 pos,
                               float characterSize = kDefaultFontSize, engine::Pivot pivot = engine::Pivot::Left);
// A picture button with the children "Normal" and "Pressed" showing those sprites.
ImageButton* MakeImageButton(engine::GameObject* parent, const std::string& name, const std::string& normalSprite,
                             const std::string& pressedSprite, engine::Vec3 pos);
// A slider centred on `pos`: a track of `trackLength` units with its thumb at
// value 0, the left and right arrows beyond its ends. Call SetSlider next.
SliderHController* MakeSlider(engine::GameObject* parent, engine::Vec3 pos, float trackLength = 210);
// A list whose top row sits at `pos` (rows left-anchored, `width` wide), with
// a thumb track to the right of the rows and the up and down arrows at its ends.
ListController* MakeList(engine::GameObject* parent, engine::Vec3 pos, int visibleItemNum, float width,
                         float characterSize = kDefaultFontSize);

}  // namespace widget
