#pragma once
// PanelParts.h: small builders shared by the campaign scene's panels: objects, slides, the kit's
// widgets raised onto a panel, lacquer plates under text buttons and captioned values.
#include <string>

#include "engine/GameObject.h"
#include "engine/Sprites.h"

class Button;
class ListController;
class MenuDisplayAnim;

namespace panelparts {

constexpr engine::Color kPanelInk{0.16f, 0.10f, 0.05f, 1};   // on parchment
constexpr engine::Color kValueInk{0.42f, 0.10f, 0.05f, 1};   // figures on parchment: cinnabar

std::string Size(int w, int h);   // "WxH"

engine::GameObject* Obj(const std::string& name, engine::GameObject* parent, engine::Vec3 pos);
// A hidden object: its components first hear of it when it is shown.
engine::GameObject* HiddenObj(const std::string& name, engine::GameObject* parent, engine::Vec3 pos);
// The kit's widgets draw at depth 0; on a panel they go above it.
void RaiseDepth(engine::GameObject* o, int by);
// A slide that plays only when its panel is told to.
MenuDisplayAnim* Slide(engine::GameObject* o);
// "UI/Panel/WxH" on `o`, at `depth`.
engine::Sprite* PanelBack(engine::GameObject* o, int w, int h, int depth, engine::Vec3 pos = {});
// A list of light rows in a dark well on a panel.
ListController* ListOnPanel(engine::GameObject* panel, engine::Vec3 pos, int rows, float width, float size);
// A text button on a lacquer plate "UI/Button/WxH/...": the plate follows the label's tint
// (held red, disabled grey), so a button whose input is only switched off keeps its look.
Button* PlateButton(engine::GameObject* parent, const std::string& name, engine::Vec3 pos, const std::string& caption,
                    int w, int h, float size, int depth);
// A caption at the left and its value at the right edge of a row `halfWidth` either side of x.
engine::SpriteFont* CaptionedValue(engine::GameObject* parent, const std::string& caption, engine::Vec3 at,
                                   float halfWidth, float size, int depth);

}  // namespace panelparts
