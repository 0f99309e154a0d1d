#pragma once
// MagicScripts.h: what every tactic effect script shares: the effect templates of the content
// ("Magic/" + NAME, each carrying the script it names with the values it sets), the piece
// templates under "Magic/<tactic>/...", and the set-up that every effect runs when it starts.
#include <functional>
#include <map>
#include <string>

#include "battle/WarSceneController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "state/MagicDataInfo.h"

class GeneralController;

namespace tactics {

using WhichSide = WarSceneController::WhichSide;

// A template's values as the content sets them ("level", "isWithFire", "type").
struct TemplateValues {
    std::map<std::string, std::string> values;
    int Int(const std::string& key, int fallback) const;
};

// Puts the script on a new effect object and gives it the template's values.
using ScriptMaker = std::function<void(engine::GameObject*, const TemplateValues&)>;
void RegisterScript(const std::string& script, ScriptMaker maker);
bool HasScript(const std::string& script);
std::string WhyMissing(const std::string& templatePath);   // for the log line of a missing effect

// The effect templates of content/MagicTemplates.xml; a template whose script is unknown is
// left out, so a tactic naming it ends at once (and says why). True when the file was read.
bool RegisterEffectTemplates(const std::string& assetName = "MagicTemplates");
// The pieces' templates, the scripts built so far and the content's effect templates.
void RegisterTactics();

// The view over an army or a field-wide effect. The side view shows the field's whole depth from
// the usual height; lowered to y -180 (or -90) it would leave the ranks above the screen.
constexpr float kArmyViewY = -30;

// What an effect takes from the dispatcher when it starts.
struct EffectSetup {
    engine::Ref<WarSceneController> warCtrl;
    WhichSide side = WhichSide::Right;
    WhichSide enemySide = WhichSide::Left;
    engine::Ref<GeneralController> general, enemyGeneral;
    MagicDataInfo info;
    engine::Vec3 Scale() const;            // the caster side's men scale
    float Forward() const { return side == WhichSide::Left ? 1.0f : -1.0f; }   // towards the enemy in x
};
// The object becomes a child of "MagicRoot" at its origin, unturned, at scale 1.
EffectSetup InitEffect(engine::GameObject* self);
engine::Vec3 PositionOf(const engine::Ref<GeneralController>& g);   // local position, or the origin
// A piece from its template under `parent` at a local position and scale; null (and a log line
// by the loader) when the template is missing.
engine::GameObject* MakePiece(const std::string& path, engine::GameObject* parent, engine::Vec3 local, engine::Vec3 scale,
                              bool active);
// A picture piece: the sprite of `path` and, when the catalogue has one, its clip playing (a
// burst's sprite hides after the last frame).
engine::GameObject* MakePicture(const std::string& path, bool hidesAtEnd);
// A piece's sprite, white at alpha a.
void SetAlpha(engine::GameObject* piece, float a);
// A template level outside lo..hi is brought inside it, with one log line.
int ClampLevel(const char* script, int level, int lo, int hi);
// A burst beside a general at g: up to 30 to either side, up to 30 above the ground, just in front.
engine::Vec3 BurstPoint(engine::Vec3 g);
// True when x has passed target going the way `forward` points (+1 or -1).
inline bool Passed(float x, float target, float forward) { return forward > 0 ? x > target : x < target; }

}  // namespace tactics
