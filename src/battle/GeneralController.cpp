// GeneralController.cpp: a duelling general: his parts, the grid check that starts his blows,
// hits and parries, the computer's decisions, the cast, the flight and the fall.
#include "battle/GeneralController.h"

#include <algorithm>
#include <cmath>

#include "battle/tactics/MagicController.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/MagicManager.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::SpriteAnimation;
using engine::Vec3;
using BattleState = WarSceneController::State;

namespace {
// Drives one general through the duel, frame by frame. Update lets timers lapse, finishes a blow
// under way and waits out the cooldown; then LocationCheck looks along his row of the grid and may
// start a blow, and only if none began does the step for his state run. Blows go out through the
// war controller and hits come back through OnDamage, which can end in Fall; from then on FallStep
// alone moves him. The fighting, parrying and hit flags block the state steps, and the clip of the
// body tells when a blow or a hit is over.
constexpr const char* kSwingSound = "00033";
constexpr const char* kParrySound = "00035";
constexpr const char* kHitSound = "00036";
constexpr const char* kHoovesSound = "00021";

// Has to agree with the r / 25 choice of clip in StartFrontBlow, so that the mighty blow is the
// fourth clip.
constexpr int kMightyRoll = 75;           // a front-blow roll from here is the mighty blow
constexpr float kParrySeconds = 0.2f;
constexpr float kCloseDistance = 40;      // generals this close stop advancing
constexpr float kFleeShare = 0.6f;        // of the run speed
constexpr float kFadeWidth = 100;         // the last units before the edge, where a fleeing general fades
constexpr int kScanReach = 4;             // cells looked at on each side: (int)(48 / 12)

// The fall, in the general's own coordinates (+x away from the enemy, +y up): a phase's
// time, its x speed and its y speed changing linearly from vy0 to vy1.
struct FallPhase { float time, vx, vy0, vy1; };
// In all 2.6 seconds: the rider travels 60 * 1.6 = 96 units away from the enemy and ends 40 lower,
// since only the third phase is not undone by another.
constexpr FallPhase kBodyFall[] = {
    {0.25f, 60, 80, 0}, {0.25f, 60, 0, -80}, {0.5f, 60, -80, -80},   // then frame 1 of "Dead"
    {0.2f, 60, 80, 0},  {0.2f, 60, 0, -80},                          // then frame 2
    {0.1f, 60, 80, 0},  {0.1f, 60, 0, -80},
    {1.0f, 0, 0, 0},                                                 // fades out
};
// An index into the table above; it must follow the fading phase if phases are added or removed.
constexpr int kBodyFadePhase = 7;
// In 2 seconds the weapon travels 160 units away, rises 120 and sinks back 80.
constexpr FallPhase kWeaponFall[] = {
    {0.5f, 80, 160, 160}, {0.5f, 80, 160, 0}, {0.5f, 80, 0, -160}, {0.5f, 80, -80, -80},   // the last fades
};
constexpr int kWeaponFadePhase = 3;
constexpr int kBodyPhases = int(std::size(kBodyFall));
constexpr int kWeaponPhases = int(std::size(kWeaponFall));

// Runs a part through its phases for dt seconds; the distance covered in local units, and
// whether a phase ended (`ended` gets the last phase that did, -1 none).
Vec3 AdvanceFall(const FallPhase* phases, int count, int& phase, float& tick, float dt, int& ended) {
    Vec3 moved;
    ended = -1;
    // Each pass either uses up dt inside a phase or ends the phase, so rounding cannot stall it.
    while (dt > 0 && phase < count) {
        const FallPhase& p = phases[phase];
        const float left = p.time - tick;
        const float span = std::min(dt, left);
        // The speed at the middle of the span. In the first body phase, 0.1 s from the start gives
        // 80 - 80 * 0.2 = 64, so the part rises 6.4, however the time is cut into frames.
        const float vyMid = p.vy0 + (p.vy1 - p.vy0) * ((2 * tick + span) / 2 / p.time);   // exact for a linear speed
        moved = moved + Vec3{p.vx * span, vyMid * span, 0};
        if (dt < left) {
            tick += dt;
            break;
        }
        // The time left over goes to the next phase, so one long frame covers the same path as
        // several short ones. `ended` keeps only the last phase that finished; a caller that needs
        // them all compares the phase before and after.
        dt -= left;
        ended = phase;
        ++phase;
        tick = 0;
    }
    return moved;
}

// Stopped or finished, not merely paused.
bool Finished(const SpriteAnimation* a) { return !a || (!a->IsPlaying() && !a->IsPaused()); }

// Dead is among these so that the fall still plays once a general is down.
bool IsBattleActive() {
    const BattleState s = WarSceneController::state;
    return s == BattleState::Running || s == BattleState::Magic || s == BattleState::Dead;
}
// Dead counts here too: figures still move, but blows and damage are over.
bool IsDuelOver() { return WarSceneController::state == BattleState::Dead || WarSceneController::state == BattleState::End; }
}  // namespace

// Looked up by index at each call; the result may be null, and callers check it.
GeneralInfo* GeneralController::gInfo() const { return Informations::Instance().GetGeneralInfo(generalIdx); }

// Integer division: strength 96 gives 8, so an ordinary blow does 5 to 10 and a mighty one 8 to
// 12. A weak general's low end can fall below zero, which OnDamage evens out to none.
int GeneralController::DamageLow(int strength, bool mighty) { return strength / 12 + (mighty ? 0 : -3); }
int GeneralController::DamageHigh(int strength, bool mighty) { return strength / 12 + (mighty ? 4 : 2); }

// ---- start ----

void GeneralController::Start() {
    // Must come before MakeParts, which picks the pictures by this index.
    generalIdx = side == WhichSide::Left ? WarSceneController::leftGeneralIdx : WarSceneController::rightGeneralIdx;
    MakeParts();
    GameObject* o = gameObject();
    // Only the right general is placed here; the left one stays where he already stands.
    if (side != WhichSide::Left)
        o->localPosition = WarSceneController::rightGeneralPosition == 1 ? generalPosFront : generalPosBack;
    if (GameObject* map = GameObject::Find(WarSceneController::kMap); map && !mapPointPrefab.empty())
        if (GameObject* m = engine::Templates::Instantiate(mapPointPrefab, {}, map)) {
            m->localPosition = {};
            mapPoint = m;
        }
    if (GameObject* gc = GameObject::FindWithTag(WarSceneController::kTag)) warCtrl = gc->GetComponent<WarSceneController>();
    // The computer's first decision comes later than the following ones, which wait 2 to 10
    // seconds.
    leftGeneralIdleTime = float(engine::Random::Range(8, 15));
    manPosMaxX = WarSceneController::manPosMaxX;
    manPosMaxY = WarSceneController::manPosMaxY;
    locationStepX = WarSceneController::locationStepX;
    // Last, because it needs the controller found above to look for neighbours.
    LocationCheck();
}

void GeneralController::MakeParts() {
    const bool left = side == WhichSide::Left;
    // An index out of range falls back to the first head and body instead of reading past the
    // table.
    const bool known = generalIdx >= 0 && generalIdx < Informations::generalNum;
    const int h = known ? Informations::generalBody[generalIdx][0] : 0;
    const int b = known ? Informations::generalBody[generalIdx][1] : 0;
    const GeneralInfo* info = gInfo();
    // Item 27 gives n = 1 and the horse "Horse002"; anything below 27 rides "Horse001".
    const int n = info && info->equipment >= 27 ? info->equipment - 26 : 0;   // a horse item's own coat
    const std::string army = left ? "Red" : "Green";
    // Numbers start at one and have two digits: 0 becomes "01", 8 becomes "09" and 9 becomes "10".
    // The weapon shares the body's number.
    auto number = [](const char* name, int k) { return std::string(name) + (k <= 8 ? "0" : "") + std::to_string(k + 1); };
    // Made back to front, so the head is drawn over the body they share a layer with.
    horse = MakePart("Generals/Horse" + army + "/Horse00" + std::to_string(n + 1), {0, 0, 5});
    body = MakePart("Generals/Body" + army + "/" + number("Body", b), {});
    head = MakePart("Generals/Head" + army + "/" + number("Head", h), {});
    weapon = MakePart("Generals/Weapon/" + number("Weapon", b), {0, 0, -5});
    if (SpriteAnimation* w = weapon.Get()) w->gameObject()->SetActive(false);   // shown at the fall
    PlayFigure(kIdle);
}

// Gives null if the part cannot be made, so each use of a part tests it first. The local transform
// is set afresh whatever the template holds.
SpriteAnimation* GeneralController::MakePart(const std::string& path, Vec3 local) {
    GameObject* part = engine::Templates::Instantiate(path, {}, gameObject());   // logs a missing one
    if (!part) return nullptr;
    part->localPosition = local;
    part->localScale = {1, 1, 1};
    part->localRotation = 0;
    part->zIsLayer = true;
    return part->GetComponent<SpriteAnimation>();
}

// The point hangs on the map and not on the general, so it has to be removed separately.
void GeneralController::OnDestroy() { engine::Destroy(mapPoint.Get()); }

// ---- the frame ----

void GeneralController::Update() {
    // Nothing below runs during a pause, timers included, so a cooldown or parry goes on where it
    // stopped.
    if (!IsBattleActive() || WarSceneController::isGamePause) return;
    if (state == State::Dead) {
        FallStep();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    timeParry -= dt;
    if (timeParry <= 0) isParrying = false;
    // There is no timer for being hit: it lasts as long as the body's clip. A paused clip does not
    // count as finished.
    if (Finished(body.Get())) isHited = false;
    // A blow under way shuts out the grid check, so it cannot be restarted halfway.
    if (isFighting) {
        BlowStep();
        return;
    }
    // While the cooldown runs he neither looks for enemies nor moves.
    if (timeCoolDown > 0) {
        timeCoolDown -= dt;
        if (timeCoolDown > 0) return;
    }
    LocationCheck();
    if (side == WhichSide::Left) LeftGeneralMagicCheck();
    // Tested after the check above, which may just have begun a blow; a step now would replace its
    // clips.
    if (isFighting || isHited || isParrying) return;
    switch (state) {
        case State::Idle: IdleStep(); break;
        case State::Running: RunStep(); break;
        case State::Magic: MagicStep(); break;
        case State::Escape: EscapeStep(); break;
        case State::Dead: break;
    }
}

// ---- the grid check and the blows ----

void GeneralController::LocationCheck() {
    const Vec3 p = gameObject()->localPosition;
    locationX = WarSceneController::GetLocationPositionX(p.x);
    locationY = WarSceneController::GetLocationPositionY(p.y);
    // Scales the place on the field to the small map: half of manPosMaxX lands at half of
    // mapPointMaxX.
    if (GameObject* m = mapPoint.Get())
        m->localPosition = {p.x / WarSceneController::manPosMaxX * mapPointMaxX, p.y / WarSceneController::manPosMaxY * mapPointMaxY, 0};
    // While casting, or once the duel is over, only the cell and the map point are kept up to
    // date.
    if (state == State::Magic || IsDuelOver()) return;
    // Worked out anew at each check, so he moves on by himself once the man in front is gone.
    isStopped = false;
    // The second side is scanned only if the first gave no blow, so the random order decides which
    // way he strikes when enemies stand on both sides.
    const bool positiveFirst = engine::Random::Range(0, 100) > 50;
    if (!ScanSide(positiveFirst)) ScanSide(!positiveFirst);
}

// Looks at four cells of his own row on one side and tells whether a blow was started.
bool GeneralController::ScanSide(bool positive) {
    WarSceneController* w = warCtrl.Get();
    if (!w) return false;
    const bool ahead = positive == FacesPositiveX();
    const int adjacent = positive ? locationX + 1 : locationX - 1;
    bool started = false;
    for (int k = 1; k <= kScanReach; ++k) {
        // Towards +x the nearest cell comes first; towards -x the farthest does: from column 10
        // the order is 6, 7, 8, 9.
        const int col = positive ? locationX + k : locationX - (kScanReach + 1 - k);   // -4 .. -1 in order
        if (col > WarSceneController::kColumns - 1 || col < 1) continue;
        const WhichSide there = w->GetLocationSide(col, locationY);
        if (there == WhichSide::None) continue;
        if (there == side) {
            // Only a man of his own side in the very next cell blocks the way; one further off
            // does not.
            if (ahead && col == adjacent) isStopped = true;
            continue;
        }
        if (ahead) {
            StartFrontBlow();
            started = true;
            // A fleeing general looks on, since towards -x the next cell comes last and a man of
            // his own there must still stop him.
            if (!IsFleeing()) return true;            // the whole check ends
        } else {
            if (IsFleeing()) return started;          // the side he came from: no blow
            StartBackBlow();
            started = true;
        }
    }
    return started;
}

// Clears the hit and parry flags so that the blow is the only thing going on; BlowStep takes over
// from the next frame.
void GeneralController::StartFrontBlow() {
    isHited = false;
    isFighting = true;
    isParrying = false;
    isHitFront = true;
    timeParry = 0;
    const int r = engine::Random::Range(0, 100);
    isMightyHit = r >= kMightyRoll;
    // Four clips of equal chance: a roll of 60 gives 60 / 25 + 1 = 3, and 75 or more gives 4, the
    // mighty one.
    const std::string clip = kAttackFront + std::to_string(r / 25 + 1);
    if (auto* a = head.Get()) a->Play(clip);
    if (auto* a = body.Get()) a->Play(clip);
    if (auto* a = horse.Get()) a->Play(kFight);
    PlaySound(kSwingSound);
}

void GeneralController::StartBackBlow() {
    isFighting = true;
    isParrying = false;
    // Makes BlowStep aim behind him and leave out the mighty bonus.
    isHitFront = false;
    isHited = false;
    timeParry = 0;
    if (auto* a = head.Get()) a->Play(kAttackBack);
    if (auto* a = body.Get()) a->Play(kAttackBack);
    if (auto* a = horse.Get()) a->Play(kFight);
    PlaySound(kSwingSound);
}

void GeneralController::BlowStep() {
    SpriteAnimation* b = body.Get();
    // A missing body counts as finished, which ends the blow at once; below this branch b is
    // therefore not null.
    if (Finished(b)) {
        // Reset for the next blow, which could not strike otherwise.
        hadCheckAttack = false;
        isFighting = false;
        const int s = gInfo() ? gInfo()->strength : 0;
        // Stronger generals recover sooner: strength 60 waits 0.25 s, strength 120 not at all.
        timeCoolDown = (1 - float(s) / 120.0f) * 0.5f;
        ShowFrame(head.Get(), kIdle, 0);
        ShowFrame(b, kIdle, 0);
        ShowFrame(horse.Get(), kIdle, 0);
        return;
    }
    // Frame 2 strikes; a frame passed in one long step still counts as shown.
    if (hadCheckAttack || b->CurrentFrame() < 2) return;
    // One strike for each blow, though the clip stays on frame 2 and later for several updates.
    hadCheckAttack = true;
    const int s = gInfo() ? gInfo()->strength : 0;
    // isMightyHit may be left over from an earlier front blow, so it counts only together with
    // isHitFront.
    const bool mighty = isHitFront && isMightyHit;
    // The + 1 brings DamageHigh itself into the range: a mighty blow of strength 96 draws from 8
    // to 12.
    const int damage = engine::Random::Range(DamageLow(s, mighty), DamageHigh(s, mighty) + 1);
    // A front blow goes where he faces, a back blow the other way: facing +x and striking back
    // gives Left.
    const bool towardsPlus = isHitFront == FacesPositiveX();
    if (WarSceneController* w = warCtrl.Get())
        w->OnGenenralHitChecking(side, damage, towardsPlus ? Direction::Right : Direction::Left, kScanReach, locationX, locationY);
}

// ---- hits ----

bool GeneralController::OnDamage(int d, int type, bool isFire) {
    // Returns true only if the damage landed.
    if (IsDuelOver()) return false;
    if (isFire) {
        if (fire) return false;                 // still burning: nothing at all
        // Comes before the test for Magic, so a casting general can catch fire though the damage
        // itself is refused.
        StartBurning();
    }
    if (state == State::Magic || state == State::Dead) return false;
    GeneralInfo* info = gInfo();
    const int s = info ? info->strength : 0;
    bool lands = true;
    if (type == 1) {
        // His own strength helps him ward it off: strength 100 leaves a limit of 50, strength 0
        // one of 70. A type other than 0 or 1 lands without a roll.
        lands = engine::Random::Range(0, 100) <= 70 - s / 5;
    } else if (type == 0) {
        const GeneralController* other = Enemy();
        const int os = other && other->gInfo() ? other->gInfo()->strength : 0;
        // Compares both generals: 90 against 80 gives a limit of 70. The difference counts for 20
        // at most, which keeps the limit between 40 and 80.
        lands = engine::Random::Range(0, 100) <= 60 + std::clamp(os - s, -20, 20);
    }
    if (!lands) {
        // In the middle of his own blow he shows no parry, since the pose would cut the blow
        // short.
        if (isFighting) return false;
        isParrying = true;
        timeParry = kParrySeconds;
        for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
            if (a) a->Stop();
        ShowFrame(head.Get(), kMisc, 2);
        ShowFrame(body.Get(), kMisc, 2);
        ShowFrame(horse.Get(), kIdle, 0);
        PlaySound(kParrySound);
        return false;
    }
    PlaySound(kHitSound);
    if (!info) return true;
    info->healthCur -= std::max(d, 0);          // a blow of too little strength does nothing, never heals
    if (info->healthCur <= 0) {
        // Health stops at zero, and Fall replaces the hit pose.
        info->healthCur = 0;
        Fall();
        return true;
    }
    // A general who is striking takes the damage without flinching, so his blow goes on.
    if (!isFighting) {
        isHited = true;
        if (auto* a = head.Get()) a->Play(kHit);
        if (auto* a = body.Get()) a->Play(kHit);
        ShowFrame(horse.Get(), kIdle, 0);
    }
    return true;
}

void GeneralController::StartBurning() {
    if (state == State::Dead) return;
    GameObject* on = body ? body->gameObject() : gameObject();
    GameObject* f = engine::Templates::Instantiate(kFireTemplate, {}, on);
    if (!f) return;
    f->localPosition = {0, 0, -2};
    f->localRotation = 0;
    f->localScale = {1, 1, 1};
    f->zIsLayer = true;
    // OnDamage tests this reference to refuse further fire while the flame burns.
    fire = f;
    engine::Destroy(f, kFireSeconds);
}

void GeneralController::Fall() {
    // Turned back first, while his state still says that he flees, so he falls facing the enemy.
    if (IsFleeing()) Turn();
    GameObject* o = gameObject();
    if (SpriteAnimation* h = horse.Get()) {
        GameObject* ho = h->gameObject();
        ho->localScale.x = -ho->localScale.x;   // it turns round
        // Taken off the general, so that the horse no longer follows him; keeping its place in the
        // world avoids a jump.
        ho->SetParent(o->Parent(), true);       // and runs on by itself, beside him
        ho->zIsLayer = false;
        ho->localPosition.z = o->localPosition.z;
        h->Play(kRun);
    }
    for (SpriteAnimation* a : {head.Get(), body.Get()})
        if (a) {
            ShowFrame(a, kDead, 0);
            a->gameObject()->localPosition = a->gameObject()->localPosition + deadBodyOffset;
        }
    if (SpriteAnimation* w = weapon.Get()) {
        w->gameObject()->SetActive(true);
        w->gameObject()->localPosition = w->gameObject()->localPosition + weaponOffset;
        w->Play(kWeaponSpin);
    }
    // State and counters are set before the controller is told, so it finds him already dead.
    state = State::Dead;
    timeTick = 0;
    dieBodyStep = dieWeaponStep = 0;
    dieTimeTick1 = dieTimeTick2 = 0;
    if (WarSceneController* w = warCtrl.Get()) w->OnGeneralDead(side);
}

void GeneralController::FallStep() {
    const float dt = engine::Time::DeltaTime();
    if (SpriteAnimation* h = horse.Get())   // the loose horse runs on towards his own edge
        h->gameObject()->localPosition.x += (side == WhichSide::Left ? -1.0f : 1.0f) * runSpeed * dt;
    // Local +x points away from the enemy whatever the figure's mirror.
    const float away = (side == WhichSide::Left ? -1.0f : 1.0f) * (gameObject()->localScale.x < 0 ? -1.0f : 1.0f);
    auto local = [away](Vec3 m) { return Vec3{m.x * away, m.y, 0}; };

    if (SpriteAnimation* w = weapon.Get(); w && dieWeaponStep < kWeaponPhases) {
        // Read before AdvanceFall, which may move the step on.
        const bool fading = dieWeaponStep == kWeaponFadePhase;
        int ended = -1;
        GameObject* wo = w->gameObject();
        wo->localPosition = wo->localPosition + local(AdvanceFall(kWeaponFall, kWeaponPhases, dieWeaponStep, dieTimeTick2, dt, ended));
        // The phase lasts 0.5 s, so doubling the time gives half alpha at 0.25 s. When it ends the
        // tick is back at 0, which would show the weapon in full again, hence the separate test
        // for the end.
        if (auto* sp = wo->GetComponent<engine::Sprite>(); sp && (fading || ended == kWeaponFadePhase))
            sp->color.a = ended == kWeaponFadePhase ? 0.0f : std::max(0.0f, 1 - 2 * dieTimeTick2);
    }

    // Kept because a long frame can end several phases, and the loop below must not miss a pose
    // among them.
    const int before = dieBodyStep;
    int ended = -1;
    const Vec3 moved = local(AdvanceFall(kBodyFall, kBodyPhases, dieBodyStep, dieTimeTick1, dt, ended));
    SpriteAnimation* lead = head ? head.Get() : body.Get();
    if (lead) lead->gameObject()->localPosition = lead->gameObject()->localPosition + moved;
    // The body takes the head's place instead of adding the step itself, so the two cannot drift
    // apart.
    if (SpriteAnimation* b = body.Get(); b && lead && b != lead) b->gameObject()->localPosition = lead->gameObject()->localPosition;
    for (int phase = before; phase < dieBodyStep; ++phase) {   // the poses at the ends of phases 3 and 5
        if (phase == 2) { ShowFrame(head.Get(), kDead, 1); ShowFrame(body.Get(), kDead, 1); }
        if (phase == 4) { ShowFrame(head.Get(), kDead, 2); ShowFrame(body.Get(), kDead, 2); }
    }
    if (dieBodyStep == kBodyFadePhase) SetRiderAlpha(std::max(0.0f, 1 - dieTimeTick1));
    // The result waits for the rider's 2.6 seconds; the weapon is gone by then after 2.
    if (dieBodyStep >= kBodyPhases) {
        SetRiderAlpha(0);
        if (WarSceneController* w = warCtrl.Get()) w->OnWarResult(side, false);
    }
}

// ---- the states ----

void GeneralController::IdleStep() {
    // Played only if not already running, since a fresh Play in each frame would hold the clip at
    // its start.
    if (!LeadPlays(kIdle)) {
        for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
            if (a) a->Play(kIdle);
    }
    if (side == WhichSide::Left && WarSceneController::state == BattleState::Running) LeftGeneralDecide();
}

// Works in two rounds: the first time the wait is over he commands his army, the next time he
// charges himself. armyAssaultFlag tells the rounds apart, and SetArmyAssault sets it as well.
void GeneralController::LeftGeneralDecide() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < leftGeneralIdleTime) return;
    timeTick = 0;
    if (armyAssaultFlag) {
        state = State::Running;   // he charges himself
        return;
    }
    armyAssaultFlag = true;
    WarSceneController* w = warCtrl.Get();
    const GeneralInfo* mine = gInfo();
    const GeneralController* enemy = Enemy();
    const GeneralInfo* theirs = enemy ? enemy->gInfo() : nullptr;
    if (!w || !mine) return;
    // He gives up only if both his health and his troops are nearly gone, and only against an
    // enemy who is still strong and not fleeing himself.
    const bool beaten = mine->healthCur < 20 && mine->soldierCur + mine->knightCur <= 9;
    const bool theyStand = theirs && (theirs->healthCur > 50 || theirs->soldierCur + theirs->knightCur > 10) &&
                           enemy->GetState() != State::Escape;
    if (beaten && theyStand) {
        w->SetArmyEscape(WhichSide::Left);
        return;
    }
    leftGeneralIdleTime = float(engine::Random::Range(2, 10));
    // Without troops he gives no order, and the next round brings his own charge.
    if (mine->soldierCur + mine->knightCur > 0) w->SetArmyAssault(WhichSide::Left);
}

void GeneralController::LeftGeneralMagicCheck() {
    if (!IsCanReleaseMagic()) return;
    const GeneralInfo* info = gInfo();
    // Takes the last slot he can pay for: with 30 mana and costs of 10, 20 and 40 in slots 0 to 2,
    // slot 1 is cast. IsCanReleaseMagic has already made sure that info is not null.
    for (int slot = 3; slot >= 0; --slot) {
        const int no = info->magic[size_t(slot)];
        if (no == -1) continue;
        const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(no);
        if (!row || row->mp > info->manaCur) continue;
        MagicController::Instance().SetMagic(no, WhichSide::Left);
        // The cast uses up the full gauge, so he has to fill it again before the next.
        if (WarSceneController* w = warCtrl.Get()) w->SetIsSwordFull(WhichSide::Left, false);
        return;
    }
}

bool GeneralController::IsCanReleaseMagic() const {
    // Binds the computer's side only; the order menu asks for the right general while the battle
    // is paused.
    if (side == WhichSide::Left && WarSceneController::state != BattleState::Running) return false;
    const WarSceneController* w = warCtrl.Get();
    if (!w || !w->IsSwordFull(side)) return false;
    if (IsFleeing()) return false;
    const GeneralInfo* info = gInfo();
    if (!info) return false;
    for (int no : info->magic) {
        if (no == -1) break;   // the first empty slot ends the look
        const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(no);
        // One affordable tactic is enough.
        if (row && row->mp <= info->manaCur) return true;
    }
    return false;
}

void GeneralController::RunStep() {
    // His state stays Running, so he goes on as soon as LocationCheck finds the way clear. The
    // test on the lead part makes the change to idle happen once.
    if (isStopped) {
        if (LeadPlays(kRun))
            for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
                if (a) a->Play(kIdle);
        return;
    }
    PlayFigure(kRun);
    PlaySound(kHoovesSound);
    const GeneralController* enemy = Enemy();
    GameObject* o = gameObject();
    // This close he keeps galloping on the spot, so the two do not ride through each other.
    if (enemy && engine::DistanceXY(o->localPosition, enemy->gameObject()->localPosition) <= kCloseDistance) return;
    o->localPosition.x += (side == WhichSide::Left ? 1.0f : -1.0f) * runSpeed * engine::Time::DeltaTime();
}

void GeneralController::MagicStep() {
    SpriteAnimation* b = body.Get();
    // The arrow leaves on the third frame of the cast clip; clearing the flag first lets it leave
    // only once.
    if (isMagicArrow && b && b->CurrentFrame() > 1) {
        isMagicArrow = false;
        MagicController::Instance().OnArrowOut();
    }
    magicTime -= engine::Time::DeltaTime();
    if (magicTime > 0) return;
    magicTime = 0;
    // If the time ran out before that frame, the arrow is still sent, so the tactic gets its call.
    if (isMagicArrow) {
        isMagicArrow = false;
        MagicController::Instance().OnArrowOut();
    }
    if (IsDuelOver()) return;
    // Back to what he was doing before SetGeneralWaitForMagic.
    state = stateBK;
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Play(kIdle);
}

void GeneralController::EscapeStep() {
    if (isStopped) {
        if (LeadPlays(kRun))
            for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
                if (a) a->Play(kIdle);
        return;
    }
    PlayFigure(kRun);
    PlaySound(kHoovesSound);
    GameObject* o = gameObject();
    const bool left = side == WhichSide::Left;
    // Away from the enemy, at 60 percent of the running speed.
    o->localPosition.x += (left ? -1.0f : 1.0f) * kFleeShare * runSpeed * engine::Time::DeltaTime();
    const float x = o->localPosition.x;
    const float edge = manPosMaxX - locationStepX;   // 1088
    if ((left && x <= -edge) || (!left && x >= edge)) {
        // The result first, so that its pause still reaches him; then he leaves the field.
        if (WarSceneController* w = warCtrl.Get()) w->OnWarResult(side, true);
        engine::Destroy(o);
        return;
    }
    // Over the last 100 units the alpha falls with the distance left: 50 units before manPosMaxX
    // it is 0.5.
    const float fadeFrom = manPosMaxX - kFadeWidth;
    if (left && x <= -fadeFrom) SetFigureAlpha((x + manPosMaxX) / kFadeWidth);
    if (!left && x >= fadeFrom) SetFigureAlpha((manPosMaxX - x) / kFadeWidth);
}

// ---- orders ----

void GeneralController::SetIdle() {
    if (state == State::Dead) return;
    state = State::Idle;
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Play(kIdle);
}

// Changes the state only; RunStep starts the clips, once no blow, hit or parry is in the way.
void GeneralController::SetRun() {
    if (state == State::Dead) return;
    state = State::Running;
}

void GeneralController::SetEscape() {
    if (state == State::Dead || state == State::Escape) return;   // turned round once, and no one rises to flee
    state = State::Escape;
    Turn();
}

void GeneralController::SetArmyAssault() {
    // Holds the commanding pose. The parts are stopped, so the next IdleStep finds no idle clip
    // running and lets him move again.
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Stop();
    ShowFrame(head.Get(), kMisc, 1);
    ShowFrame(body.Get(), kMisc, 1);
    ShowFrame(horse.Get(), kIdle, 0);
    // Read by the order menu, which greys out the army orders, and by LeftGeneralDecide.
    armyAssaultFlag = true;
}

// Pause and not Stop: a stopped clip counts as finished and would end a blow or a hit.
void GeneralController::SetPause() {
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Pause();
}

void GeneralController::SetResume() {
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Resume();
}

void GeneralController::SetGeneralWaitForMagic(float time) {
    // Saved before it is overwritten, for MagicStep to bring back when the time is up.
    stateBK = state;
    state = State::Magic;
    magicTime = time;
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Play(kIdle);
}

void GeneralController::SetOnMagic(int animType) {
    // Casting breaks off a blow, parry or hit, whose steps would otherwise replace the pose.
    isFighting = isParrying = isHited = false;
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a) a->Stop();
    static constexpr const char* kCastClips[] = {kArrow, kDart, "AttackFront2", "AttackFront4"};   // types 2..5
    // Types 0 and 1 hold a still pose; 2 to 5 play a clip, where 3 picks entry 1, and set the flag
    // by which MagicStep sends the arrow.
    if (animType == 0 || animType == 1) {
        ShowFrame(head.Get(), kMisc, animType);
        ShowFrame(body.Get(), kMisc, animType);
    } else if (animType >= 2 && animType <= 5) {
        isMagicArrow = true;
        for (SpriteAnimation* a : {head.Get(), body.Get()})
            if (a) a->Play(kCastClips[animType - 2], 0);
    }
    ShowFrame(horse.Get(), kIdle, 0);
}

// ---- helpers ----

bool GeneralController::FacesPositiveX() const { return (side == WhichSide::Left) != turnedRound; }

void GeneralController::Turn() {
    // The flag and the mirrored scale have to change together, or blows would go the opposite way
    // to the picture.
    turnedRound = !turnedRound;
    gameObject()->localScale.x = -gameObject()->localScale.x;
}

GeneralController* GeneralController::Enemy() const {
    const WarSceneController* w = warCtrl.Get();
    return w ? w->GetGeneral(WarSceneController::Opposite(side)) : nullptr;
}

// The part whose clip stands for the whole figure; the next one takes its place if it is missing.
SpriteAnimation* GeneralController::Lead() const {
    if (head) return head.Get();
    if (body) return body.Get();
    return horse.Get();
}

bool GeneralController::LeadPlays(const char* clip) const {
    const SpriteAnimation* a = Lead();
    return a && a->IsPlaying() && a->CurrentClip() == clip;
}

// Looks at each part by itself, so it can be called in every frame without restarting clips that
// already run.
void GeneralController::PlayFigure(const char* clip) {
    for (SpriteAnimation* a : {head.Get(), body.Get(), horse.Get()})
        if (a && !(a->IsPlaying() && a->CurrentClip() == clip)) a->Play(clip);
}

void GeneralController::ShowFrame(SpriteAnimation* part, const char* clip, int frame) {
    if (!part) return;
    // Play chooses clip and frame, Stop then freezes it. Stopped parts count as finished, so the
    // next idle or running step plays its clip anew.
    part->Play(clip, frame);
    part->Stop();
}

// Rider and horse are kept apart because at the fall only the rider fades, while the horse runs on
// in full.
void GeneralController::SetFigureAlpha(float alpha) {
    SetRiderAlpha(alpha);
    if (SpriteAnimation* a = horse.Get())
        if (auto* s = a->gameObject()->GetComponent<engine::Sprite>()) s->color.a = alpha;
}

void GeneralController::SetRiderAlpha(float alpha) {
    for (SpriteAnimation* a : {head.Get(), body.Get()})
        if (a)
            if (auto* s = a->gameObject()->GetComponent<engine::Sprite>()) s->color.a = alpha;
}

void GeneralController::PlaySound(const char* sound) {
    SoundController::Instance().PlaySound3D(sound, gameObject()->Position());
}
