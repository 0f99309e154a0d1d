// SoldierFixture.cpp: the bare battlefield and hand-made soldiers.
#include "SoldierFixture.h"

#include "engine/Sprites.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"
#include "ui/SoundController.h"

using engine::GameObject;

namespace soldiertest {

namespace {
// The stub clips are registered under this prefix, a slash and the action's name. Figure() gives
// the same prefix to the animation, so the two have to agree.
constexpr const char* kClips = "SoldierTest/Man";

void AddStubClips() {
    const struct { const char* name; int frames; bool loop; } clips[] = {
        {"Idle", 1, true}, {"Run", 1, true}, {"Attack", 5, false}, {"Parry", 1, false}, {"Dead", 3, false}};
    // At 10 frames a second Attack lasts 0.5 seconds and Dead 0.3. Neither loops, so both come to
    // an end that a test can wait for.
    for (const auto& c : clips) {
        engine::ClipInfo info;
        info.name = std::string(kClips) + "/" + c.name;
        info.framePrefix = info.name + "/";
        info.frames = c.frames;
        info.fps = 10;
        info.loop = c.loop;
        engine::Catalogue::AddClip(info);
    }
}

GameObject* Figure(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<engine::Sprite>();
    auto* a = o->AddComponent<engine::SpriteAnimation>();
    a->clipSet = kClips;
    a->Play("Idle");
    return o;
}
}  // namespace

void SoldierFixture::SetUp() {
    EngineFixture::SetUp();
    SoundController::ResetForTests();
    Informations::Reset();
    // The list gets its full length of blank records first, because the pointers taken below are
    // used without a check.
    Informations::Instance().generals.assign(Informations::generalNum, GeneralInfo{});
    for (int idx : {kLeftIdx, kRightIdx}) {
        GeneralInfo& g = *Informations::Instance().GetGeneralInfo(idx);
        g.soldierCur = g.soldierMax = 50;
        g.knightCur = g.knightMax = 50;
    }
    WarSceneController::leftGeneralIdx = kLeftIdx;
    WarSceneController::rightGeneralIdx = kRightIdx;
    // The clips must be in the catalogue before the first Figure() plays one.
    AddStubClips();
    GameObject* gc = GameObject::Create("GameController");
    gc->tag = WarSceneController::kTag;
    war = gc->AddComponent<WarSceneController>();
    root = GameObject::Create("Soldiers");
    // The scripted source is installed only at the end of SetUp, so the draws of this step do not
    // count among the test's own. State and pause flag are also written after it, so that the
    // start cannot overwrite them.
    Step(1);   // the controller starts with its own draws
    WarSceneController::state = WarSceneController::State::Running;
    WarSceneController::isGamePause = false;
    scope = std::make_unique<engine::ScopedRandomSource>(draws);
}

void SoldierFixture::TearDown() {
    // The random source is taken off first, before the objects go. The statics below outlive the
    // fixture and would otherwise carry a running battle into the next test.
    scope.reset();
    WarSceneController::state = WarSceneController::State::Beginning;
    WarSceneController::isGamePause = false;
    WarSceneController::leftGeneralIdx = WarSceneController::rightGeneralIdx = 0;
    EngineFixture::TearDown();
    Informations::Reset();
    SoundController::ResetForTests();
}

GeneralInfo& SoldierFixture::Record(Side side) {
    return *Informations::Instance().GetGeneralInfo(side == Side::Left ? kLeftIdx : kRightIdx);
}

// Builds a soldier by hand with the links he needs, and enters him in the war's lists. Index 0
// means the next free number; the left side's numbers are made negative, so 3 becomes -3 there and
// stays 3 on the right.
SolidersController* SoldierFixture::Man(Side side, int type, engine::Vec3 pos, bool knight, int index) {
    GameObject* o = Figure("Man", root);
    // The horse is a child that starts hidden. Type 6 gets none, even when the soldier is marked
    // as a knight.
    if (knight && type != 6) {
        GameObject* horse = Figure("Horse", o);
        horse->AddComponent<SolidersHorse>();
        horse->SetActive(false);
    }
    o->localPosition = pos;
    o->localScale = side == Side::Left ? WarSceneController::manScaleLeft : WarSceneController::manScaleRight;
    auto* s = o->AddComponent<SolidersController>();
    s->SetSide(side);
    s->SetType(type);
    s->SetIsKnight(knight);
    const int magnitude = index != 0 ? index : nextIndex++;
    s->SetIndex(side == Side::Left ? -magnitude : magnitude);
    s->warCtrl = war.Get();
    s->anim = o->GetComponent<engine::SpriteAnimation>();
    s->sprite = o->GetComponent<engine::Sprite>();
    // Comes after position, side and type are set, and before he joins the lists, so that he is in
    // place when the war first sees him.
    s->Locate();
    war->AddSolider(side, s);
    war->AddFrontSolider(side, s);
    return s;
}

// Runs the frames and requires the draw count to stand still. The check is not fatal, so the test
// continues and shows what else went wrong.
void SoldierFixture::StepNoDraws(int frames) {
    const int before = draws.Draws();
    Step(frames);
    EXPECT_EQ(draws.Draws(), before) << "a draw where none was planned";
}

}  // namespace soldiertest
