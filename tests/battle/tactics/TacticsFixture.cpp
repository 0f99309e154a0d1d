#include "battle/tactics/TacticsFixture.h"

#include <cstdio>

#include "battle/WarScene.h"
#include "battle/tactics/MagicScripts.h"
#include "engine/World.h"
#include "state/MODLoadController.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"
#include "ui/MiscUi.h"
#include "ui/UiKit.h"

namespace tactictest {

// One log serves the whole program; SetUp empties it so that entries of an earlier test can't be
// found.
StandInLog& Log() {
    static StandInLog log;
    return log;
}

int StandInLog::Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
}

// `lines` and `times` run in parallel, so the index of the first exact match also gives its time.
double StandInLog::At(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return times[i];
    return -1;
}

namespace {
void Note(const std::string& line) {
    Log().lines.push_back(line);
    Log().times.push_back(engine::Time::GameTime());
}
}  // namespace

// The methods are registered by name for Invoke and for cues. The lambdas read `name` when they
// run, since RegisterStandIn sets it only after AddComponent.
void StandInEffect::Awake() {
    RegisterMethod("WaitForArrowOut", [this] {
        Note("cue " + name);
        if (reportOnCue) Report();
    });
    RegisterMethod("Report", [this] { Report(); });
}

void StandInEffect::Start() {
    tactics::InitEffect(gameObject());
    Note("start " + name);
    if (reportAfter >= 0) Invoke("Report", reportAfter);
}

// The flag lets one end through, even when a cue and the timer both ask for it. A second
// OnMagicOver would count as another part's end.
void StandInEffect::Report() {
    if (reported) return;
    reported = true;
    Note("report " + name);
    MagicController::Instance().OnMagicOver();
}

void RegisterStandIn(const std::string& name, float reportAfter, bool reportOnCue) {
    // The settings are captured by value, because the template is used long after this call has
    // returned.
    engine::Templates::Register("Magic/" + name, [name, reportAfter, reportOnCue] {
        engine::GameObject* o = engine::GameObject::Create(name);
        auto* s = o->AddComponent<StandInEffect>();
        s->name = name;
        s->reportAfter = reportAfter;
        s->reportOnCue = reportOnCue;
        return o;
    });
}

void TacticsTest::SetUp() {
    EngineFixture::SetUp();
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
    MagicController::ResetForTests();
    Misc::ResetBack();
    Log() = {};
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::Seed(7);
    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    engine::Scenes::Register(WarSceneController::kNextScene, 5, [] {});
    ASSERT_TRUE(MODLoadController::Instance().LoadMOD(1));
    MagicManager::Instance().LoadConfig();
    ASSERT_FALSE(MagicManager::Instance().dataList.empty());
    WarSceneController::leftGeneralIdx = kLeftIdx;
    WarSceneController::rightGeneralIdx = kRightIdx;
    WarSceneController::rightGeneralPosition = 1;
    // Both generals start equal, with health below the maximum so that a loss and a gain can both
    // be seen.
    for (GeneralInfo* g : {&LeftInfo(), &RightInfo()}) {
        g->soldierCur = g->knightCur = 0;
        g->healthMax = 200;
        g->healthCur = 150;
        g->manaMax = 200;
        g->manaCur = 100;   // the start bonus comes on top
        g->strength = 80;
        g->magic.fill(-1);
    }
}

void TacticsTest::TearDown() {
    EngineFixture::TearDown();
    engine::Scenes::Clear();
    engine::Templates::Clear();
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
    MagicController::ResetForTests();
    Misc::ResetBack();
    engine::Time::SetTimeScale(1);
}

// Returns the live row, so a change takes effect at once and lasts until the table is loaded
// again.
MagicDataInfo& TacticsTest::Row(int no) {
    MagicDataInfo& r = MagicManager::Instance().dataList[no];
    r.no = no;
    return r;
}

void TacticsTest::SetRow(int no, const std::string& script, int type, float time, int attack, int mp) {
    MagicDataInfo& r = Row(no);
    r.script = script;
    r.type = type;
    r.time = time;
    r.attack = attack;
    r.mp = mp;
    r.active = "test tactic " + std::to_string(no);
}

// The two steps let the scene come up before its controller is looked for. The state is then
// forced to Running to skip the opening. A failed ASSERT here leaves Open but not the calling
// test.
void TacticsTest::Open() {
    engine::Scenes::Load(warscene::kScene);
    Step(2);
    engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag);
    ASSERT_NE(gc, nullptr);
    war = gc->GetComponent<WarSceneController>();
    ASSERT_TRUE(war);
    War().OnResumeGame();
    WarSceneController::state = BattleState::Running;
    Left().leftGeneralIdleTime = 1e6f;   // the computer never decides on its own here
    PlaceGenerals(-300, 300);
    Step(1);
}

void TacticsTest::PlaceGenerals(float leftX, float rightX) {
    Left().gameObject()->localPosition = {leftX, 0, 0};
    Right().gameObject()->localPosition = {rightX, 0, 0};
}

std::vector<engine::Ref<SolidersController>> TacticsTest::AddSoldiers(Side side, const std::vector<engine::Vec3>& places) {
    std::vector<engine::Ref<SolidersController>> out;
    engine::GameObject* root =
        engine::GameObject::Find(side == Side::Left ? warscene::kLeftSolidersRoot : warscene::kRightSolidersRoot);
    for (const engine::Vec3& p : places) {
        engine::GameObject* o = engine::GameObject::Create("Solider", root);
        o->localPosition = p;
        o->localScale = side == Side::Left ? WarSceneController::manScaleLeft : WarSceneController::manScaleRight;
        auto* s = o->AddComponent<SolidersController>();
        s->SetSide(side);
        s->SetType(0);
        // Both sides draw on one counter, and the left side's numbers are negative: three left men
        // get -1, -2 and -3, and a right man after them gets 4.
        const int idx = nextIndex++;
        s->SetIndex(side == Side::Left ? -idx : idx);
        War().AddSolider(side, s);
        out.emplace_back(s);
    }
    Step(1);
    return out;
}

void TacticsTest::Cast(int no, Side side) {
    War().SetIsSwordFull(side, true);
    Magic().SetMagic(no, side);
}

bool TacticsTest::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    // The limit is cut to whole frames, so 1.5 s gives 96. The condition is tested before each
    // step and once after the last, so one that already holds costs no time.
    const int frames = int(maxSeconds * 64);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step(1);
    }
    return done();
}

double TacticsTest::StartEffect(int no, Side side) {
    Cast(no, side);
    // 32 frames pass before the effect exists and one more runs its first frame. That frame is
    // taken off the returned time.
    Seconds(0.5);
    Step(1);
    return engine::Time::GameTime() - 1.0 / 64;
}

double TacticsTest::RunToEnd(double t0, double maxSeconds) {
    // Call this once the tactic is under way; before that the state is still Running and it would
    // return at once.
    if (!RunUntil([] { return WarSceneController::state == BattleState::Running; }, maxSeconds)) return -1;
    return engine::Time::GameTime() - t0;
}

void TacticsTest::SoldierLooks() {
    std::vector<std::string> names = {"Soliders/Red/Horse", "Soliders/Green/Horse", "Soliders/Red/MapPoint", "Soliders/Green/MapPoint"};
    for (const char* side : {"Red", "Green"})
        for (int t = 1; t <= 11; ++t)
            for (const char* kind : {"Knight", "Solider"}) {
                char n[64];
                std::snprintf(n, sizeof n, "Soliders/%s/%s%03d", side, kind, t);
                names.push_back(n);
            }
    // Names that already have a template keep it. The loops add 44 figures to the four fixed
    // names, such as "Soliders/Red/Knight007".
    for (const std::string& n : names)
        if (!engine::Templates::Exists(n)) engine::Templates::Register(n, [n] { return engine::GameObject::Create(n); });
}

int TacticsTest::EffectObjects() const {
    const engine::GameObject* root = engine::GameObject::Find(WarSceneController::kMagicRoot);
    // Counts direct children. A missing root gives -1, so a test that expects 0 fails instead of
    // passing without a scene.
    return root ? root->ChildCount() : -1;
}

}  // namespace tactictest
