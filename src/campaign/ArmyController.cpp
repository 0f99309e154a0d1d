// ArmyController.cpp: an army object's walk, facing, flag, meetings and arrivals, its entry into
// a city and the instant wars and sieges between computer kings.
#include "campaign/ArmyController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <cstdint>

#include "campaign/FlagsController.h"
#include "campaign/MyPathfinding.h"
#include "campaign/StrategyController.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/Monarch.h"
#include "state/WarRules.h"
#include "ui/WidgetInput.h"

using engine::GameObject;
using engine::Vec3;
using ArmyPtr = std::shared_ptr<ArmyInfo>;

namespace {

// Removing an absent element does nothing: after a fall the remnant's lists are short.
void RemoveValue(std::vector<int>& list, int value) {
    // Takes out the first match and no later duplicate.
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// The sum is made in 64 bits and then clamped, so 2,000,000,000 + 500,000,000 gives INT_MAX,
// 2,147,483,647, instead of overflowing. Money and experience both go through here.
int SaturatedSum(int a, int b) {
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, INT_MIN, INT_MAX));
}

void RemoveFromKing(int kingIdx, int generalIdx) {
    if (KingInfo* k = Informations::Instance().GetKingInfo(kingIdx)) RemoveValue(k->generals, generalIdx);
}

// Compares pointers, not contents: it is the shared record itself that leaves the list.
void RemoveArmy(const ArmyPtr& army) {
    auto& armys = Informations::Instance().armys;
    const auto it = std::find(armys.begin(), armys.end(), army);
    if (it != armys.end()) armys.erase(it);
}

// The clip's facing: 0 sideways, 1 up, 2 down; -1 for a clip of none of the nine.
int FacingOfClip(const std::string& clip) {
    // The nine names stand in threes: running, escape, victory. The remainder by 3 therefore drops
    // the pose and keeps the facing; index 7 is victory, and 7 % 3 = 1 is up.
    for (int i = 0; i < int(ArmyController::animNames.size()); ++i)
        if (clip == ArmyController::animNames[size_t(i)]) return i % 3;
    return -1;
}

}  // namespace

// The winning side: those taken in the series are free again, and each gains the side's bonus.
void ArmyController::RewardWinners(const std::vector<int>& generals) {
    for (int g : generals) {
        GeneralInfo* general = Informations::Instance().GetGeneralInfo(g);
        if (!general) continue;
        // Must be cleared before the caller looks for captives. A general beaten and captured in
        // the series may still be on the side that won in the end, and he stays with his army.
        general->prisonerIdx = -1;
        CheckIsLevelUp(general);
    }
}

// ---- the object and its pictures ----

GameObject* ArmyController::Flag() {
    // The flag is taken to be the first child of the army object, so a child put before it in the
    // template would be moved and mirrored in its place. The reference is looked up again whenever
    // it is empty.
    if (!flagCtrl) flagCtrl = gameObject()->FirstChild();
    return flagCtrl.Get();
}

engine::Sprite* ArmyController::Picture() const { return gameObject()->GetComponent<engine::Sprite>(); }
engine::SpriteAnimation* ArmyController::Clip() const { return gameObject()->GetComponent<engine::SpriteAnimation>(); }

// Builds the map object for an existing record and returns null on failure. The record is not
// added to the list of armies here; that is the caller's part.
ArmyController* ArmyController::MakeArmyObject(const std::string& prefab, const ArmyPtr& record, StrategyController* strategy,
                                               MyPathfinding* road, FlagsController* flags) {
    if (!record) return nullptr;
    GameObject* root = GameObject::Find(StrategyController::kArmiesRoot);
    GameObject* o = engine::Templates::Instantiate(prefab, record->pos, root);
    ArmyController* army = o ? o->GetComponent<ArmyController>() : nullptr;
    if (!army) {
        engine::Log::Error("ArmyController: the army template '" + prefab + "' makes no army object");
        if (o) engine::Destroy(o);
        return nullptr;
    }
    o->SetPosition(record->pos);
    // These are set before InitArmyInfo, which needs the pathfinding to turn the record's
    // destination into a route. Start then looks up by tag just those still empty.
    army->strCtrl = strategy;
    army->pathfinding = road;
    army->cityFlagsCtrl = flags;
    army->armyPrefab = prefab;
    army->InitArmyInfo(record);
    return army;
}

void ArmyController::Start() {
    Flag();
    if (!strCtrl)
        if (GameObject* o = GameObject::FindWithTag(StrategyController::kTag)) strCtrl = o->GetComponent<StrategyController>();
    if (!pathfinding)
        if (GameObject* o = GameObject::FindWithTag(MyPathfinding::kTag)) pathfinding = o->GetComponent<MyPathfinding>();
    if (!cityFlagsCtrl)
        if (GameObject* o = GameObject::FindWithTag(FlagsController::kTag)) cityFlagsCtrl = o->GetComponent<FlagsController>();
}

// Ties the record and the object together and restores the pose from the record: state, clock,
// facing, mirroring and flag. OnDestroy is the reverse and writes the same values back.
void ArmyController::InitArmyInfo(const ArmyPtr& record) {
    armyInfo = record;
    if (!record) return;
    record->armyCtrl = this;
    SetArmyKingFlag();
    route.clear();
    if (record->cityTo != -1)
        if (const MyPathfinding* road = pathfinding.Get()) route = road->GetRoute(record->pos, record->cityTo);
    if (record->state < Running || record->state > Garrison)
        engine::Log::Error("ArmyController: an army record in state " + std::to_string(record->state) + " is read as " +
                           (record->state < Running ? "running" : "a garrison"));
    // The state is set before any picture is chosen, because CalcDirection picks the clip and the
    // flag offset by it.
    state = ArmyState(std::clamp(record->state, 0, 3));
    timeTick = record->timeTick;
    const int d = std::clamp(record->direction, 0, 2);   // -1 reads as sideways
    if (state == Garrison) {
        // Mirroring comes before the flag is placed: SetFlagOffset takes the sign of x from
        // isHFlipped.
        SetMirrored(record->isFlipped);
        ShowGarrison(d);
        animName.clear();
        return;
    }
    if (!route.empty()) {
        CalcDirection();
        return;
    }
    // No point to face: it stands as it was written back, so it is not left without a picture.
    SetMirrored(record->isFlipped);
    // Index of the pose's first clip among the nine; adding the facing d selects the clip. Escape
    // facing down is 3 + 2 = 5.
    const int base = state == Escape ? 3 : state == Victory ? 6 : 0;
    animName = animNames[size_t(base + d)];
    if (engine::SpriteAnimation* clip = Clip()) clip->Play(animName);
    // flagPos holds running at 0 to 2, garrison at 3 to 5, escape at 6 to 8, and victory from 9 on
    // with three frames for each facing. Victory facing up starts at 9 + 3 * 1 = 12.
    SetFlagOffset(state == Escape ? flagPos[size_t(6 + d)] : state == Victory ? flagPos[size_t(9 + 3 * d)] : flagPos[size_t(d)]);
}

// Replaces the waypoints and nothing else. The facing and the clip stay as they are until
// CalcDirection runs, for instance through SetArmyRunning.
void ArmyController::SetRoute(const std::vector<Vec3>& newRoute) { route = newRoute; }

void ArmyController::SetArmyRunning() {
    state = Running;
    CalcDirection();
}

void ArmyController::SetArmyEscape() {
    state = Escape;
    // The clock starts afresh, so Update gives the flight its full kPoseSeconds even if another
    // pose was half over.
    timeTick = 0;
    CalcDirection();
}

void ArmyController::SetArmyVictory() {
    state = Victory;
    timeTick = 0;
    CalcDirection();
}

void ArmyController::SetArmyKingFlag() {
    if (!armyInfo) return;
    // The king is read again from the record, so SetKingOver can change the record first and then
    // call this to bring the flag into line.
    king = armyInfo->king;
    GameObject* flag = Flag();
    engine::SpriteAnimation* clip = flag ? flag->GetComponent<engine::SpriteAnimation>() : nullptr;
    const int n = FlagsController::GetFlagNumber(king);
    if (!clip || n < 0) return;
    const bool paused = clip->IsPaused();
    clip->Play(FlagsController::kClipPrefix + std::to_string(n));
    if (paused) clip->Pause();   // a king's fall while the map stands leaves it standing
}

void ArmyController::SetFlagOffset(Vec3 offset) {
    // The table's x offsets fit the mirrored picture; for the unmirrored one x changes sign.
    if (GameObject* flag = Flag()) flag->localPosition = {isHFlipped ? offset.x : -offset.x, offset.y, offset.z};
}

void ArmyController::SetMirrored(bool mirrored) {
    // This test is needed for more than speed: the box's centre is negated in place below, so a
    // second call with the same value would put the touch area on the wrong side.
    if (mirrored == isHFlipped) return;
    isHFlipped = mirrored;
    if (engine::Sprite* picture = Picture()) picture->flipX = mirrored;
    if (GameObject* flag = Flag()) {
        if (auto* picture = flag->GetComponent<engine::Sprite>()) picture->flipX = mirrored;
        if (auto* box = flag->GetComponent<engine::BoxCollider>()) box->center.x = -box->center.x;
    }
}

// The camp clip is used as a set of still pictures, one frame for each facing: it is played from
// the wanted frame and stopped there. OnDestroy relies on this when it reads the current frame
// back as the direction.
void ArmyController::ShowGarrison(int frame) {
    if (engine::SpriteAnimation* clip = Clip()) {
        clip->Play(kGarrisonClip, frame);
        clip->Stop();
    }
    SetFlagOffset(flagPos[size_t(3 + frame)]);
}

// Sorts a direction into six sectors: 0 right, 1 left, 2 up right, 3 up left, 4 down right, 5 down
// left. Even codes point right, and half the code is the facing. From (0,0) to (10,20) the angle
// is about 63 degrees, giving 2; to (-10,-20) it is about 117, giving 5.
int ArmyController::DirectionCode(Vec3 from, Vec3 to) {
    const Vec3 v = to - from;
    // Between v and +x, 0..180; a zero vector's angle is 0.
    const double a = std::atan2(std::fabs(double(v.y)), double(v.x)) * 180.0 / std::numbers::pi;
    // The bounds are not symmetric: exactly 30 degrees counts as sideways, while exactly 150 falls
    // through to the up or down codes.
    if (a <= 30) return 0;
    if (a > 150) return 1;
    // Straight up and straight down are 90 degrees and so take the right-hand codes, 2 and 4.
    if (a <= 90) return to.y >= from.y ? 2 : 4;
    return to.y > from.y ? 3 : 5;
}

// Turns the army towards its next waypoint and picks the clip and flag offset for the current
// state. With no waypoint left it changes nothing, so the last picture stays.
void ArmyController::CalcDirection() {
    if (route.empty()) return;
    const int e = DirectionCode(gameObject()->Position(), route.front());
    // Code 5 gives an unmirrored picture and facing 2, down; code 2 gives a mirrored one and
    // facing 1, up.
    SetMirrored(e % 2 == 0);
    const int f = e / 2;
    Vec3 offset;
    switch (state) {
        case Running: animName = animNames[size_t(f)]; offset = flagPos[size_t(f)]; break;
        case Escape:  animName = animNames[size_t(3 + f)]; offset = flagPos[size_t(6 + f)]; break;
        case Victory: animName = animNames[size_t(6 + f)]; offset = flagPos[size_t(9 + 3 * f)]; break;
        case Garrison: break;
    }
    if (state != Garrison)
        if (engine::SpriteAnimation* clip = Clip(); clip && !(clip->CurrentClip() == animName && clip->IsPlaying()))
            clip->Play(animName);
    SetFlagOffset(offset);
}

// The flag moves with the victory clip, frame by frame. In the up clip, animNames[7], frame 2 uses
// flagPos[12 + 2].
void ArmyController::CalcVictoryFlagPos() {
    const engine::SpriteAnimation* clip = Clip();
    if (!clip) return;
    const int k = std::clamp(clip->CurrentFrame(), 0, 2);
    const std::string& name = clip->CurrentClip();
    const int base = name == animNames[6] ? 9 : name == animNames[7] ? 12 : name == animNames[8] ? 15 : -1;
    if (base >= 0) SetFlagOffset(flagPos[size_t(base + k)]);
}

void ArmyController::SetArmyGarrison() {
    state = Garrison;
    // An empty name means the camp picture is already shown, so a repeated call leaves it alone.
    // The name is cleared below for the same reason.
    if (animName.empty()) return;
    // The camp keeps the facing of the last walking, fleeing or victory clip; an unknown clip
    // counts as sideways.
    const int d = std::max(0, FacingOfClip(animName));
    ShowGarrison(d);
    animName.clear();
}

bool ArmyController::GetTouchedFlag() {
    const GameObject* flag = Flag();
    return flag && widget::PointerRayHits(flag->GetComponent<engine::BoxCollider>());
}

void ArmyController::Pause() {
    // Disabling the component stops the walk and the pose clock; the clips run apart from it and
    // are paused one by one. A garrison's own picture is a stopped frame, so Pause and Resume both
    // leave it out.
    SetEnabled(false);
    if (state != Garrison)
        if (auto* clip = Clip()) clip->Pause();
    if (const GameObject* flag = Flag())
        if (auto* clip = flag->GetComponent<engine::SpriteAnimation>()) clip->Pause();
}

void ArmyController::Resume() {
    SetEnabled(true);
    if (state != Garrison)
        if (auto* clip = Clip()) clip->Resume();
    if (const GameObject* flag = Flag())
        if (auto* clip = flag->GetComponent<engine::SpriteAnimation>()) clip->Resume();
}

// Writes the live state back into the record, so that a later object made from it can take up
// where this one stopped.
void ArmyController::OnDestroy() {
    if (!armyInfo) return;
    ArmyInfo& a = *armyInfo;
    a.state = state;
    a.pos = gameObject()->Position();
    // The link is cleared just if it still points here: another object may have been tied to the
    // same record by InitArmyInfo.
    if (a.armyCtrl.Get() == this) a.armyCtrl = nullptr;
    a.isFlipped = isHFlipped;
    a.timeTick = timeTick;
    if (state == Garrison) {
        // A garrison has no clip name to read the facing from, but its frame number is the facing.
        if (const engine::SpriteAnimation* clip = Clip()) a.direction = clip->CurrentFrame();
    } else if (const int d = FacingOfClip(animName); d >= 0) {
        a.direction = d;
    }
}

// ---- the frame ----

bool ArmyController::IsListed() const {
    const auto& armys = Informations::Instance().armys;
    return armyInfo && std::find(armys.begin(), armys.end(), armyInfo) != armys.end();
}

bool ArmyController::WarAnnounced() const { return StrategyController::state != StrategyController::State::Normal; }

// One frame in fixed order: walk, arrival at a city, drawing depth, meetings, pose clock, camping.
// Arrivals and meetings may remove this army or announce a war, so the frame ends early after
// them.
void ArmyController::Update() {
    if (!armyInfo) return;
    GameObject* o = gameObject();
    const float dt = engine::Time::DeltaTime();
    // Catches an army that had no route when the frame began; the call at the end catches one
    // whose victory or escape pose has just run out.
    CampIfIdle();

    if ((state == Running || state == Escape) && !route.empty()) {
        const Vec3 at = o->Position();
        const Vec3 target = route.front();
        const engine::Vec2 left = target.XY() - at.XY();
        const float distance = left.Length();
        // A fleeing army walks at twice the speed. A victorious one doesn't walk until its pose is
        // over.
        const float step = speed * dt * (state == Escape ? 2.0f : 1.0f);
        // The last step lands on the waypoint instead of passing it. The same test covers a
        // distance of 0, which would otherwise be divided by.
        const engine::Vec2 to = distance <= step ? target.XY() : at.XY() + left * (step / distance);
        o->SetPosition({to.x, to.y, at.z});
        o->localPosition.z = (to.y - 400) / 800;
        if (DistanceXY(o->Position(), target) < kWaypointDistance) {
            // The waypoint goes before the city is tested, because TestReachCity takes an empty
            // route to mean that the journey ends here.
            route.erase(route.begin());
            CalcDirection();
            TestReachCity();
            // Entered, beaten or taken a city: the record has gone. An announced war stops the frame.
            if (!IsListed() || WarAnnounced()) return;
        }
    }
    const int depth = FlagsController::DepthAt(o->Position().y);
    if (engine::Sprite* picture = Picture()) picture->depth = depth;
    if (GameObject* flag = Flag())
        if (auto* picture = flag->GetComponent<engine::Sprite>()) picture->depth = depth + 1;

    // A fleeing army starts no meeting, and TestEncounterArmy skips fleeing armies too, so a
    // beaten army can get away from the one beside it. After a meeting the frame stops, since this
    // army may have been removed.
    if (state == Running || state == Victory || state == Garrison)
        if (TestEncounterArmy()) return;

    if (state == Escape || state == Victory) {
        timeTick += dt;
        // When the pose ends the state goes back to Running, and CalcDirection swaps the clip if
        // there is still a route.
        if (timeTick > kPoseSeconds) {
            timeTick = 0;
            state = Running;
            CalcDirection();
        }
    }
    if (state == Victory) CalcVictoryFlagPos();
    CampIfIdle();
}

// A computer army with nowhere to go camps where it stands; the player's wait for orders.
void ArmyController::CampIfIdle() {
    if (state == Running && route.empty() && armyInfo->king != Controller::kingIndex) SetArmyGarrison();
}

void ArmyController::TestReachCity() {
    const MyPathfinding* road = pathfinding.Get();
    if (!road || !armyInfo) return;
    const int c = road->GetCityIndex(gameObject()->Position(), kArriveDistance);
    const CityInfo* city = Informations::Instance().GetCityInfo(c);
    if (!city) return;
    const int owner = city->king;
    // An unowned or friendly city matters just at the end of the route, and so does an enemy city
    // to a fleeing army. Any other army attacks an enemy city as soon as it comes within
    // kArriveDistance, even halfway along its route.
    if (owner == -1 || owner == armyInfo->king || state == Escape) {
        if (!route.empty()) return;   // passing through
        if (owner == armyInfo->king)
            IntoTheCity(c);
        else
            AttackCity(c);
        return;
    }
    AttackCity(c);
}

bool ArmyController::TestEncounterArmy() {
    const Vec3 here = gameObject()->Position();
    const auto armys = Informations::Instance().armys;   // a copy: a war changes the list
    for (const ArmyPtr& other : armys) {
        // Armies of the same king pass each other freely.
        if (!other || other == armyInfo || other->king == armyInfo->king) continue;
        const ArmyController* ctrl = other->armyCtrl.Get();
        if (!ctrl || ctrl->GetState() == Escape) continue;
        if (DistanceXY(here, ctrl->gameObject()->Position()) >= kMeetDistance) continue;
        StrategyController* strategy = strCtrl.Get();
        // The player's army goes first in the dialogue call, whichever of the two walked into the
        // other. Wars between two computer kings are settled at once in AttackArmy.
        if (armyInfo->king == Controller::kingIndex) {
            if (strategy) strategy->SetWarDialogue(armyInfo, other);
        } else if (other->king == Controller::kingIndex) {
            if (strategy) strategy->SetWarDialogue(other, armyInfo);
        } else {
            AttackArmy(other);
        }
        // One meeting a frame: the first army in list order within reach is dealt with and the
        // others wait.
        return true;
    }
    return false;
}

// ---- entering a city, the commander ----

void ArmyController::IntoTheCity(int cityIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cityIdx);
    if (!city || !armyInfo) return;
    ArmyInfo& a = *armyInfo;
    // The number that can go in is limited by the free places. In a full city it is 0 or less, the
    // loop is skipped and the whole army camps outside.
    const int n = std::min(kCityGenerals - int(city->generals.size()), int(a.generals.size()));
    // Takes the first n generals, from the back so that erasing doesn't shift those still to come.
    // With generals 4, 7, 9 and two places, 7 and then 4 go in and 9 stays.
    for (int i = n - 1; i >= 0; --i) {
        const int g = a.generals[size_t(i)];
        if (IsMonarchOf(g, a.king)) city->prefect = g;
        if (GeneralInfo* general = info.GetGeneralInfo(g)) {
            general->city = cityIdx;
            general->escape = 0;
        }
        city->generals.push_back(g);
        a.generals.erase(a.generals.begin() + i);
    }
    // Those left outside keep the army, its prisoners and its money, but may have lost their
    // commander to the city.
    if (!a.generals.empty()) {
        FindArmyCommander();
        SetArmyGarrison();
        return;
    }
    for (int p : a.prisons)
        if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) prisoner->city = cityIdx;
    city->prisons.insert(city->prisons.end(), a.prisons.begin(), a.prisons.end());
    a.prisons.clear();
    city->money = SaturatedSum(city->money, a.money);
    a.money = 0;
    Remove();
}

void ArmyController::Remove() {
    const ArmyPtr keep = armyInfo;
    // The record leaves the list before the object is destroyed, so IsListed is already false when
    // Update checks it.
    RemoveArmy(keep);
    engine::Destroy(gameObject());
}

void ArmyController::FindArmyCommander() {
    if (armyInfo) FindArmyCommander(*armyInfo);
}

void ArmyController::FindArmyCommander(ArmyInfo& army) {
    Informations& info = Informations::Instance();
    // The present commander or the monarch keeps the command, whichever comes first in the list.
    // Otherwise the strongest takes it, the earlier one on a tie; with no general of strength
    // above 0 the result is -1.
    for (int g : army.generals)
        if (g == army.commander || IsMonarchOf(g, army.king)) {
            army.commander = g;
            return;
        }
    int best = -1, bestStrength = 0;
    for (int g : army.generals) {
        const GeneralInfo* general = info.GetGeneralInfo(g);
        if (general && general->strength > bestStrength) {
            best = g;
            bestStrength = general->strength;
        }
    }
    army.commander = best;
}

// ---- instant wars ----

int ArmyController::Power(int generalIdx, int cityDefense) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    const int draw = engine::Random::Range(0, 20);
    if (!g) return draw;
    const std::int64_t p = std::int64_t(g->healthCur) + 3LL * g->soldierCur + 5LL * g->level + 6LL * g->knightCur +
                           2LL * g->strength + g->manaCur / 2 + draw + cityDefense / 10;
    return int(std::clamp<std::int64_t>(p, INT_MIN, INT_MAX));
}

// Generals duel in list order: the winner stays and meets the next enemy, the loser's side moves
// on by one, and the side that runs out first loses. Returns true if the attackers win.
bool ArmyController::RunSeries(const std::vector<int>& attackers, const std::vector<int>& defenders, int defense, bool isSiege) {
    // An empty side is a broken record: it loses without a comparison.
    if (attackers.empty()) {
        engine::Log::Error("ArmyController: an attacking army without generals loses at once");
        return false;
    }
    if (defenders.empty()) {
        engine::Log::Error("ArmyController: a defending side without generals loses at once");
        return true;
    }
    size_t i = 0, j = 0;
    for (;;) {
        const int a = attackers[i], d = defenders[j];
        // Both powers are worked out again for each duel, so the winner fights on with the losses
        // of the last one and a new draw.
        const int pa = Power(a);
        const int pd = Power(d, isSiege ? defense : 0);
        // The attacker must be strictly stronger; a tie goes to the defender.
        if (pa > pd) {
            WarResult(a, d, pd);
            ++j;
        } else {
            WarResult(d, a, pa);
            ++i;
        }
        if (i >= attackers.size()) return false;
        if (j >= defenders.size()) return true;
    }
}

// Settles one duel: the loser is stripped and perhaps captured, and the winner gains experience
// and pays for the loser's power. The power is passed in because the fields it came from are
// cleared here.
void ArmyController::WarResult(int winnerIdx, int loserIdx, int loserPower) {
    Informations& info = Informations::Instance();
    GeneralInfo* winner = info.GetGeneralInfo(winnerIdx);
    GeneralInfo* loser = info.GetGeneralInfo(loserIdx);
    // With a record missing nobody is changed, but RunSeries still moves on, so the series ends
    // all the same.
    if (!winner || !loser) return;
    loser->knightCur = 0;
    loser->soldierCur = 0;
    loser->healthCur = 2;
    loser->manaCur = 2;
    if (RollCapture(loserIdx)) {
        loser->escape = 0;
        // This mark is how the series reports captives: the army and city code later compares it
        // with the winning king to see who changes hands.
        loser->prisonerIdx = winner->king;
    } else {
        loser->escape += 1;
    }
    winner->experience = SaturatedSum(winner->experience, BandGain(winner->level, 2));
    Misc::CheckIsLevelUp(winner);

    // The cost is the loser's power less the winner's strength, paid by cavalry at 6 each,
    // soldiers at 3, mana at a half, then health. Power 300 against strength 80 costs 220: 10
    // cavalry pay 60, 40 soldiers pay 120, 50 mana pays 25, and health 90 falls by the last 15 to
    // 75.
    std::int64_t c = std::int64_t(loserPower) - winner->strength;
    if (c <= 6LL * winner->knightCur) {
        // If the cost is negative, knights are added: a cost of -30 turns 10 into 15, if knightMax
        // allows. A cost of 50 leaves 10 - 8 = 2.
        const std::int64_t knights = winner->knightCur - c / 6;
        // A cheap win adds cavalry, up to the maximum (never taking any away).
        winner->knightCur = c < 0 ? int(std::max<std::int64_t>(winner->knightCur, std::min<std::int64_t>(knights, winner->knightMax)))
                                  : int(knights);
        return;
    }
    c -= 6LL * winner->knightCur;
    winner->knightCur = 0;
    if (c <= 3LL * winner->soldierCur) {
        winner->soldierCur -= int(c / 3);
        return;
    }
    c -= 3LL * winner->soldierCur;
    winner->soldierCur = 0;
    if (winner->manaCur / 2 >= c) {
        winner->manaCur -= int(2 * c);
        return;
    }
    // However high the cost, the winner comes out with at least 15 health.
    winner->healthCur = int(std::max<std::int64_t>(winner->healthCur + winner->manaCur / 2 - c, 15));
    winner->manaCur = 0;
}

bool ArmyController::CheckIsLevelUp(GeneralInfo* g) {
    if (!g) return false;
    // The bonus for being on the winning side, on top of the experience of each duel won: a flat
    // 50 up to level 4, a gain by level above that.
    const int gain = g->level > 4 ? BandGain(g->level, 4) : 50;
    g->experience = SaturatedSum(g->experience, gain);
    return Misc::CheckIsLevelUp(g);
}

void ArmyController::AttackArmy(const ArmyPtr& other) {
    if (!armyInfo || !other) return;
    const bool won = RunSeries(armyInfo->generals, other->generals, 0, false);
    // Both may be needed after the object goes: hold them here.
    const ArmyPtr self = armyInfo;
    if (won)
        WarResult(self, other);
    else
        WarResult(other, self);
}

// Shares out the result between two armies: captives move to the winner, then what is left of the
// loser flees, or the loser is dissolved and its prisoners and money pass over.
void ArmyController::WarResult(const ArmyPtr& winner, const ArmyPtr& loser) {
    Informations& info = Informations::Instance();
    ArmyInfo& w = *winner;
    ArmyInfo& l = *loser;
    // A record may have no object on the map; its fields are then set directly, and InitArmyInfo
    // shows the pose when an object is made.
    if (ArmyController* ctrl = w.armyCtrl.Get()) {
        ctrl->SetArmyVictory();
    } else {
        w.state = Victory;
        w.timeTick = 0;
    }
    RewardWinners(w.generals);
    // Runs backwards because captives are erased from the list on the way.
    for (int i = int(l.generals.size()) - 1; i >= 0; --i) {
        const int g = l.generals[size_t(i)];
        const GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general || general->prisonerIdx != w.king) continue;
        w.prisons.push_back(g);
        RemoveFromKing(l.king, g);
        l.generals.erase(l.generals.begin() + i);
        // The fall of a captured monarch changes l.king to the remnant, so later rounds of this
        // loop work with the remnant's lists.
        if (IsMonarchOf(g, l.king)) SetKingOver(l.king);
    }
    ArmyController* lost = l.armyCtrl.Get();
    if (!l.generals.empty()) {
        FindArmyCommander(l);
        // The army turns round and makes for the city it came from. The swap comes before
        // RouteBack, which takes its goal from cityTo.
        std::swap(l.cityFrom, l.cityTo);
        if (lost) {
            lost->RouteBack();
        } else {
            l.state = Escape;
            l.timeTick = 0;
        }
        return;
    }
    for (int p : l.prisons)
        if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) prisoner->prisonerIdx = w.king;
    w.prisons.insert(w.prisons.end(), l.prisons.begin(), l.prisons.end());
    l.prisons.clear();
    w.money = SaturatedSum(w.money, l.money);
    l.money = 0;
    RemoveArmy(loser);
    if (lost) engine::Destroy(lost->gameObject());
}

void ArmyController::RouteBack() {
    route.clear();
    if (const MyPathfinding* road = pathfinding.Get()) route = road->GetRoute(gameObject()->Position(), armyInfo->cityTo);
    SetArmyEscape();
}

void ArmyController::AttackCity(int cityIdx) {
    CityInfo* city = Informations::Instance().GetCityInfo(cityIdx);
    if (!city || !armyInfo) return;
    // An unowned city falls without a fight, to the player as well. After that the player's part
    // is tested, as defender and then as attacker, so RunSeries is left to two computer sides.
    if (city->king == -1) {
        TakeCity(cityIdx);
        return;
    }
    StrategyController* strategy = strCtrl.Get();
    if (city->king == Controller::kingIndex) {
        if (strategy) strategy->SetWarDialogue(cityIdx, armyInfo);
        return;
    }
    if (armyInfo->king == Controller::kingIndex) {
        if (strategy) strategy->SetWarDialogue(armyInfo, cityIdx);
        return;
    }
    // An empty city is tested first, as RunSeries would report a side without generals as an
    // error.
    if (city->generals.empty() || RunSeries(armyInfo->generals, city->generals, city->defense, true))
        TakeCity(cityIdx);
    else
        LoseToCity(cityIdx);
}

// Order matters here: captives, flight and the former king's list all use city.king, so the new
// owner is written near the end. The city must exist, which AttackCity has checked.
void ArmyController::TakeCity(int cityIdx) {
    Informations& info = Informations::Instance();
    CityInfo& city = *info.GetCityInfo(cityIdx);
    // Holds the record past Remove, as a.king is still read afterwards.
    const ArmyPtr self = armyInfo;
    ArmyInfo& a = *self;
    for (int g : a.generals) {
        if (GeneralInfo* general = info.GetGeneralInfo(g)) {
            general->city = cityIdx;
            general->escape = 0;
        }
    }
    RewardWinners(a.generals);
    for (int i = int(city.generals.size()) - 1; i >= 0; --i) {
        const int g = city.generals[size_t(i)];
        const GeneralInfo* general = info.GetGeneralInfo(g);
        if (general && general->prisonerIdx == a.king) {
            city.prisons.push_back(g);
            RemoveFromKing(city.king, g);
            if (IsMonarchOf(g, city.king)) SetKingOver(city.king);
            city.generals.erase(city.generals.begin() + i);
        }
    }
    // Defenders who escaped capture must leave before the victors are added, since the flight
    // empties the city's whole list of generals.
    if (!city.generals.empty()) SetEscapeFromCity(cityIdx);
    city.generals.insert(city.generals.end(), a.generals.begin(), a.generals.end());
    city.prefect = a.commander;
    // Covers the new captives and the prisoners the city already held: they now belong to the
    // conqueror.
    for (int p : city.prisons)
        if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) prisoner->prisonerIdx = a.king;
    for (int p : a.prisons)
        if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) prisoner->city = cityIdx;
    city.prisons.insert(city.prisons.end(), a.prisons.begin(), a.prisons.end());
    city.money = SaturatedSum(city.money, a.money);
    a.generals.clear();
    a.prisons.clear();
    a.money = 0;
    // Fetched before Remove, which destroys the object this reference belongs to.
    FlagsController* flags = cityFlagsCtrl.Get();
    Remove();
    if (city.king != -1)
        if (KingInfo* former = info.GetKingInfo(city.king)) RemoveValue(former->cities, cityIdx);
    // The owner is changed before SetFlag is called with nothing but the city's index.
    city.king = a.king;
    if (flags) flags->SetFlag(cityIdx);
    if (KingInfo* conqueror = info.GetKingInfo(a.king)) conqueror->cities.push_back(cityIdx);
}

// The reverse of TakeCity: the city takes the captives, and the rest of the army flees or, if
// nobody is left, hands over its prisoners and money.
void ArmyController::LoseToCity(int cityIdx) {
    Informations& info = Informations::Instance();
    CityInfo& city = *info.GetCityInfo(cityIdx);
    const ArmyPtr self = armyInfo;
    ArmyInfo& a = *self;
    RewardWinners(city.generals);
    for (int i = int(a.generals.size()) - 1; i >= 0; --i) {
        const int g = a.generals[size_t(i)];
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general || general->prisonerIdx != city.king) continue;
        // If the monarch is taken, the king's lists are emptied and a.king becomes the remnant, so
        // the removal below finds nothing to take out.
        if (IsMonarchOf(g, a.king)) SetKingOver(a.king);
        city.prisons.push_back(g);
        general->city = cityIdx;
        RemoveFromKing(a.king, g);
        a.generals.erase(a.generals.begin() + i);
    }
    if (!a.generals.empty()) {
        FindArmyCommander();
        std::swap(a.cityFrom, a.cityTo);
        RouteBack();
        return;
    }
    for (int p : a.prisons) {
        if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) {
            prisoner->prisonerIdx = city.king;
            prisoner->city = cityIdx;
        }
    }
    city.prisons.insert(city.prisons.end(), a.prisons.begin(), a.prisons.end());
    a.prisons.clear();
    city.money = SaturatedSum(city.money, a.money);
    a.money = 0;
    Remove();
}

// Ends a king: his generals, cities and armies pass to the remnant, whose index is kingNum, and
// his own lists are emptied. The remnant itself can't fall, so a second call for the same army or
// city does no harm.
void ArmyController::SetKingOver(int kingIdx) {
    Informations& info = Informations::Instance();
    KingInfo* fallen = info.GetKingInfo(kingIdx);
    const int remnant = info.kingNum;
    if (!fallen || kingIdx == remnant) return;
    // Goes through all generals rather than the king's own list, so those already taken out of it
    // as captives change king too.
    for (int g = 0; g < Informations::generalNum; ++g)
        if (GeneralInfo* general = info.GetGeneralInfo(g); general && general->king == kingIdx) general->king = remnant;
    FlagsController* flags = cityFlagsCtrl.Get();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo* city = info.GetCityInfo(c);
        if (!city || city->king != kingIdx) continue;
        city->king = remnant;
        if (flags) flags->SetFlag(c);
    }
    for (const ArmyPtr& army : info.armys) {
        if (!army || army->king != kingIdx) continue;
        army->king = remnant;
        if (ArmyController* ctrl = army->armyCtrl.Get()) ctrl->SetArmyKingFlag();
    }
    fallen->generals.clear();
    fallen->cities.clear();
    fallen->active = 0;
}

// Sends the city's remaining generals away in flight armies of at most kFlightGenerals, taken from
// the end of the list. If that limit were 5, twelve generals would leave as 5, 5 and 2. Each army
// is put on the list and given an object.
void ArmyController::SetEscapeFromCity(int cityIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cityIdx);
    const MyPathfinding* road = pathfinding.Get();
    if (!city) return;
    const Vec3 at = road ? road->GetCityPos(cityIdx) : gameObject()->Position();
    while (!city->generals.empty()) {
        auto flight = std::make_shared<ArmyInfo>();
        // The city still has its old owner here, or the remnant if the monarch was just captured,
        // so the flight belongs to the losing side.
        flight->king = city->king;
        flight->money = 0;
        const int count = int(city->generals.size());
        for (int i = count - 1; i >= std::max(count - kFlightGenerals, 0); --i) {
            const int g = city->generals[size_t(i)];
            flight->generals.push_back(g);
            if (GeneralInfo* general = info.GetGeneralInfo(g)) general->city = -1;
        }
        city->generals.resize(size_t(std::max(count - kFlightGenerals, 0)));
        flight->commander = -1;
        FindArmyCommander(*flight);

        const auto near = MyPathfinding::GetCityNearbyIdx(cityIdx);
        int destination = -1;
        // A single neighbour is taken whoever owns it. With more, the choice is random among the
        // king's own cities, failing those among unowned ones, and failing both among all
        // neighbours.
        if (near.size() == 1) {
            destination = near[0];
        } else if (!near.empty()) {
            std::vector<int> pick;
            for (int want : {flight->king, -1}) {
                for (int n : near)
                    if (const CityInfo* neighbour = info.GetCityInfo(n); neighbour && neighbour->king == want) pick.push_back(n);
                if (!pick.empty()) break;
            }
            if (pick.empty()) pick.assign(near.begin(), near.end());
            const int k = engine::Random::Range(0, int(pick.size()));
            destination = pick[size_t(k)];
        }
        flight->cityFrom = cityIdx;
        flight->cityTo = destination;
        // State, position and destination must be complete before MakeArmyObject, which works out
        // the route and the picture from them.
        flight->state = Escape;
        flight->timeTick = 0;
        flight->pos = at;
        info.armys.push_back(flight);
        if (!MakeArmyObject(armyPrefab, flight, strCtrl.Get(), pathfinding.Get(), cityFlagsCtrl.Get()))
            engine::Log::Error("ArmyController: a flight army has no object");
    }
}
