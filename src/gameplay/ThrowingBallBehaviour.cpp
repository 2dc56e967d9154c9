/*
 * Holds the ball in the centre, shows what a throw would hit and carries the throw out. A
 * direction becomes an angle, the angle picks a ring ball, and the specialties of the centre and
 * ring balls pick a row of the action table that Awake fills. PointTarget runs that row's outline
 * drawer and Throw its match action, or a plain insertion when there is none. _hasBall tells
 * whether the centre is occupied; _currentBall can still refer to a ball already thrown, so both
 * are checked. The effects themselves belong to the sorting controller.
 */
#include "gameplay/ThrowingBallBehaviour.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "gamedata/GameConfig.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/ring/RingMath.h"
#include "services/OstGm.h"
#include "services/OstGmLiveTune.h"

namespace {

constexpr int kSnapshotSeconds = 5;

// Stands in for the ring while there is no level, so Balls can return a reference. It is emptied
// on each call because callers get it writable and could have left balls in it.
std::vector<BallBehaviour*>& EmptyRing() {
    static std::vector<BallBehaviour*> empty;
    empty.clear();
    return empty;
}

bool Holds(const std::vector<BallSpecialty>& kinds, BallSpecialty kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

void ThrowingBallBehaviour::SetBallSpawnController(BallSpawnController* controller) {
    _ballSpawnController = controller;
}

void ThrowingBallBehaviour::SetSortingController(BallSortingController* controller) {
    _sortingController = controller;
}

BallBehaviour* ThrowingBallBehaviour::CurrentBall() const {
    return _currentBall.Get();
}

// Returns the level's own list, not a copy, so changes to the ring show through it.
std::vector<BallBehaviour*>& ThrowingBallBehaviour::Balls() const {
    LevelBehaviour* level = GameController::CurrentLevel.Get();
    return level ? level->Balls : EmptyRing();
}

void ThrowingBallBehaviour::Awake() {
    // A controller set before Awake is kept; the parents are searched just for a missing one.
    if (!_ballSpawnController.Get())
        _ballSpawnController = gameObject().GetComponentInParent<BallSpawnController>();
    if (!_sortingController.Get())
        _sortingController = gameObject().GetComponentInParent<BallSortingController>();
    // Wraps a member function so that the table can store it. The wrapper captures this, so a row
    // must not be used after the component is gone.
    auto bind = [this](void (ThrowingBallBehaviour::*method)(BallBehaviour*, float)) -> ThrowAction::Action {
        return [this, method](BallBehaviour* target, float angle) { (this->*method)(target, angle); };
    };
    using S = BallSpecialty;
    // Each row gives a centre specialty, the ring specialties it applies to, the throw action and
    // the outline drawer. The last row has no throw action, which sends plain ball on plain ball
    // to ThrowDefault. Pairs without a row, such as a bomb aimed at a rainbow ball, also go there
    // and draw no outline.
    _throwActions = {
        {S::Bomb,
         {S::None, S::Dynamite, S::Disco},
         bind(&ThrowingBallBehaviour::ThrowBomb),
         bind(&ThrowingBallBehaviour::TargetWithBomb)},
        {S::Rainbow,
         {S::None},
         bind(&ThrowingBallBehaviour::ThrowRainbow),
         bind(&ThrowingBallBehaviour::TargetWithRainbow)},
        {S::Rainbow,
         {S::Dynamite},
         bind(&ThrowingBallBehaviour::ThrowOnDynamite),
         bind(&ThrowingBallBehaviour::TargetDynamiteWithRainbow)},
        {S::Rainbow,
         {S::Disco},
         bind(&ThrowingBallBehaviour::ThrowOnDisco),
         bind(&ThrowingBallBehaviour::TargetDiscoWithRainbow)},
        {S::None,
         {S::Dynamite},
         bind(&ThrowingBallBehaviour::ThrowOnDynamite),
         bind(&ThrowingBallBehaviour::TargetDynamiteWithDefault)},
        {S::None,
         {S::Disco},
         bind(&ThrowingBallBehaviour::ThrowOnDisco),
         bind(&ThrowingBallBehaviour::TargetDiscoWithDefault)},
        {S::None, {S::None}, {}, bind(&ThrowingBallBehaviour::TargetWithDefault)},
    };
}

// Returns false and changes nothing when there is no direction, no ball in the centre or the ball
// is still tweening. True means that the throw was counted, whichever action ran.
bool ThrowingBallBehaviour::Throw(const glm::vec3& direction, std::function<void()> callback) {
    BallBehaviour* ball = CurrentBall();
    if (direction == glm::vec3(0.0f) || !_hasBall || !ball || IsCurrentBallAnimating()) return false;
    // A refused throw has already returned, so it does not use up the first-throw snapshot.
    if (_isFirstThrow) {
        if (OstGmLiveTune* liveTune = OstGm::LiveTune()) liveTune->TakeSnapshot(kSnapshotSeconds, false);
        _isFirstThrow = false;
    }
    // Cleared before the event and the callback run, so that they already see the centre as empty
    // and a second Throw from inside them is refused.
    _hasBall = false;
    const float angle = DirToAngle(direction);
    BallBehaviour* target = GetClosestBall(angle);
    // Target and row are chosen before listeners can change the ring. The match actions fetch the
    // thrown ball again through CurrentBall, so listeners must not put a new ball in the centre
    // during the event or the callback.
    const ThrowAction* row = FindAction(target);
    BallThrown.Raise();
    if (callback) callback();
    // Row is null when the ring is empty, as there is no target then; the ball is inserted by
    // angle alone.
    if (row && row->MatchAction) {
        row->MatchAction(target, angle);
    } else if (BallSortingController* sorting = _sortingController.Get()) {
        sorting->ThrowDefault(ball, angle);
    }
    CloseOutlines();
    RemainingBallCountDecrease.Raise();
    return true;
}

void ThrowingBallBehaviour::PointTarget(const glm::vec3& direction) {
    if (!_hasBall || !CurrentBall() || IsCurrentBallAnimating()) return;
    // Old outlines go first, so that repeated calls while aiming leave just the present target's
    // outlines lit.
    CloseOutlines();
    const float angle = DirToAngle(direction);
    BallBehaviour* target = GetClosestBall(angle);
    if (const ThrowAction* row = FindAction(target); row && row->DrawOutline) row->DrawOutline(target, angle);
}

// Measures from +z towards +x, in degrees from 0 up to 360: +z gives 0, +x gives 90, and -x gives
// -90, which becomes 270.
float ThrowingBallBehaviour::DirToAngle(const glm::vec3& direction) {
    const float degrees = std::atan2(direction.x, direction.z) * 180.0f / glm::pi<float>();
    return degrees < 0.0f ? 360.0f + degrees : degrees;
}

BallBehaviour* ThrowingBallBehaviour::GetClosestBall(float angle) const {
    const std::vector<BallBehaviour*>& ring = Balls();
    const int n = static_cast<int>(ring.size());
    if (n == 0) return nullptr;
    const int step = RingMath::Step(n);
    // Adding half a step makes the division round to the nearest slot. With four balls and a step
    // of 90, a Nearest result of 50 gives 95 / 90 = 1, while 320 gives 365 / 90 = 4, one past the
    // end, which is ring[0] again.
    const int k = (RingMath::Nearest(angle) + step / 2) / step;
    return k + 1 > n ? ring[0] : ring[k];
}

// Does nothing while a ball is held, so the held one is never replaced unnoticed. BallChanged
// comes last, when listeners can already read the new ball.
void ThrowingBallBehaviour::GetNewBall() {
    BallSpawnController* spawn = _ballSpawnController.Get();
    if (_hasBall || !spawn) return;
    BallBehaviour* ball = spawn->CreateBall(spawn->GetCenterBallData());
    _currentBall = ball;
    _hasBall = true;
    BallChanged.Raise(ball->State.Specialty());
}

// Builds a special ball from its database entry instead of the level's centre data, and does not
// raise BallChanged. A held ball or a specialty without an entry leaves everything as it was.
void ThrowingBallBehaviour::GetNewBall(BallSpecialty ballSpeciality) {
    BallSpawnController* spawn = _ballSpawnController.Get();
    const DatabaseController* database = DatabaseController::Instance();
    if (_hasBall || !spawn || !database) return;
    const BallDataModel* data = database->GetBall(ballSpeciality);
    if (!data) return;
    BallState state;
    state.BallId = data->ID;
    state.IdDefinition = BallIdDefinition::Specified;
    BallBehaviour* ball = spawn->CreateBall(state);
    _currentBall = ball;
    _hasBall = true;
    engine::Transform& turned = ball->transform();
    // Multiplied on the right, so the turn is made about the ball's own axes, on top of the
    // rotation it was created with.
    turned.SetLocalRotation(turned.LocalRotation() * engine::Euler(-90.0f, 65.0f, 0.0f));
}

void ThrowingBallBehaviour::DestroyCurrentBall() {
    // The _hasBall check protects a thrown ball: _currentBall may still refer to it, but it may
    // now belong to the ring.
    if (BallBehaviour* ball = CurrentBall(); ball && _hasBall) {
        // Stops running tweens first, so that none goes on driving an object that is being
        // destroyed.
        engine::Tweens::KillTweensOf(ball->gameObject());
        ball->gameObject().GetScene().Destroy(ball->gameObject());
    }
    _hasBall = false;
}

// The new ball must not be the one now held, since that one is destroyed first. No BallChanged is
// raised here.
void ThrowingBallBehaviour::ReplaceCurrentBall(BallBehaviour& ball) {
    DestroyCurrentBall();
    _currentBall = &ball;
    _hasBall = true;
}

void ThrowingBallBehaviour::CloseOutlines() {
    for (const auto& outlined : _ballsWithOutline) {
        // A ball may have been destroyed since it was outlined; its reference then gives null and
        // is skipped.
        if (BallBehaviour* ball = outlined.Get()) ball->ToggleOutline(false);
    }
    _ballsWithOutline.clear();
}

// Adds to the outlines already open and remembers the balls, so that CloseOutlines can undo them
// later.
void ThrowingBallBehaviour::OpenOutlines(const std::vector<BallBehaviour*>& balls) {
    for (BallBehaviour* ball : balls) {
        if (!ball) continue;
        ball->ToggleOutline(true);
        _ballsWithOutline.emplace_back(ball);
    }
}

BallBehaviour* ThrowingBallBehaviour::GetBall(int index, int offset) const {
    const std::vector<BallBehaviour*>& ring = Balls();
    const int n = static_cast<int>(ring.size());
    // Returns early so that Wrap is not asked to work with a length of zero.
    if (n == 0) return nullptr;
    return ring[RingMath::Wrap(index + offset, n)];
}

// The first fitting row wins. The pointer leads into _throwActions, so it holds as long as the
// table is not refilled.
const ThrowAction* ThrowingBallBehaviour::FindAction(const BallBehaviour* target) const {
    const BallBehaviour* ball = CurrentBall();
    if (!target || !ball) return nullptr;
    const BallSpecialty center = ball->State.Specialty();
    const BallSpecialty aimed = target->State.Specialty();
    for (const ThrowAction& row : _throwActions) {
        if (row.CenterBall == center && Holds(row.TargetBalls, aimed)) return &row;
    }
    return nullptr;
}

bool ThrowingBallBehaviour::IsCurrentBallAnimating() const {
    BallBehaviour* ball = CurrentBall();
    return ball && engine::Tweens::IsTweening(ball->gameObject());
}

void ThrowingBallBehaviour::ThrowBomb(BallBehaviour* target, float) {
    // Held by reference object, because the target may be destroyed while the bomb is still on its
    // way.
    engine::ObjectRef<BallBehaviour> aimed(target);
    GlideOnto(target, [aimed](BallSortingController& sorting) {
        if (BallBehaviour* hit = aimed.Get()) sorting.ExecuteBomb(hit);
    });
}

// Unlike the other specials, the rainbow ball joins the ring at the angle first, and its effect
// runs from the insertion's callback if the ball still exists.
void ThrowingBallBehaviour::ThrowRainbow(BallBehaviour*, float angle) {
    BallSortingController* sorting = _sortingController.Get();
    BallBehaviour* rainbow = CurrentBall();
    if (!sorting || !rainbow) return;
    engine::ObjectRef<BallBehaviour> inserted(rainbow);
    sorting->ThrowDefault(rainbow, angle, [sorting, inserted] {
        if (BallBehaviour* ball = inserted.Get()) sorting->ExecuteRainbow(ball);
    });
}

void ThrowingBallBehaviour::ThrowOnDynamite(BallBehaviour* target, float) {
    // Index and colour are read now, because GlideOnto explodes the thrown ball before it runs the
    // effect. Both plain and rainbow balls come through here; the controller tells them apart by
    // the id alone.
    const int index = target->Index;
    const BallId triggerer = CurrentBall()->State.BallId;
    GlideOnto(target, [index, triggerer](BallSortingController& sorting) {
        sorting.ExecuteDynamite(index, triggerer);
    });
}

void ThrowingBallBehaviour::ThrowOnDisco(BallBehaviour* target, float) {
    const int index = target->Index;
    const BallId triggerer = CurrentBall()->State.BallId;
    GlideOnto(target,
              [index, triggerer](BallSortingController& sorting) { sorting.ExecuteDisco(index, triggerer); });
}

// Moves the centre ball to where the target is now, explodes it on arrival, then runs the effect.
// The effect runs even if the thrown ball is gone by then, but not without a sorting controller.
void ThrowingBallBehaviour::GlideOnto(BallBehaviour* target,
                                      std::function<void(BallSortingController&)> effect) {
    BallBehaviour* ball = CurrentBall();
    if (!ball) return;
    engine::ObjectRef<BallBehaviour> thrown(ball);
    engine::ObjectRef<BallSortingController> sorting = _sortingController;
    ball->Move(target->transform().Position(), [thrown, sorting, effect = std::move(effect)] {
        if (BallBehaviour* arrived = thrown.Get()) arrived->Explode(-1, false);
        if (BallSortingController* controller = sorting.Get()) effect(*controller);
    });
}

void ThrowingBallBehaviour::TargetWithBomb(BallBehaviour* target, float) {
    OpenOutlines({target});
}

// Needs a ring with balls in it, which holds because a row is found only for an existing target.
void ThrowingBallBehaviour::TargetWithRainbow(BallBehaviour*, float angle) {
    const std::vector<BallBehaviour*>& ring = Balls();
    const int n = static_cast<int>(ring.size());
    // Rounds down here, unlike GetClosestBall. With k 1 on a ring of five, balls 2 and 3 are
    // compared: the same id outlines the run at 2, otherwise the run at 1. The remainders bring
    // indexes past the end back to the start.
    const int k = RingMath::Nearest(angle) / RingMath::Step(n);
    const BallBehaviour* a = ring[(k + 1) % n];
    const BallBehaviour* b = ring[(k + 2) % n];
    OutlineRun(a->State.BallId == b->State.BallId ? (k + 1) % n : k % n);
}

void ThrowingBallBehaviour::TargetDynamiteWithRainbow(BallBehaviour* target, float) {
    OutlineDynamiteRange(target, GameConfig::Instance().DynamiteRangeWithRainbow);
}

void ThrowingBallBehaviour::TargetDiscoWithRainbow(BallBehaviour*, float) {
    OpenOutlines(Balls());
}

void ThrowingBallBehaviour::TargetDynamiteWithDefault(BallBehaviour* target, float) {
    OutlineDynamiteRange(target, GameConfig::Instance().DynamiteRange);
}

void ThrowingBallBehaviour::TargetDiscoWithDefault(BallBehaviour* target, float) {
    BallSortingController* sorting = _sortingController.Get();
    if (!sorting) return;
    std::vector<BallBehaviour*> balls = sorting->GetGivenIdBalls(CurrentBall()->State.BallId);
    // The disco ball is added by hand, since the list is gathered by the centre ball's id.
    balls.push_back(target);
    OpenOutlines(balls);
}

void ThrowingBallBehaviour::TargetWithDefault(BallBehaviour* target, float) {
    // A target of another colour gets no outline, although the throw itself is still allowed.
    if (target->State.BallId == CurrentBall()->State.BallId) OutlineRun(target->Index);
}

void ThrowingBallBehaviour::OutlineDynamiteRange(BallBehaviour* target, int range) {
    BallSortingController* sorting = _sortingController.Get();
    if (!sorting) return;
    std::vector<BallBehaviour*> balls;
    std::vector<BallBehaviour*> affected;
    // Asks the controller which balls are in range, so the preview follows its rules; the second
    // list is needed by the call but not outlined.
    sorting->ExtractBallsFromDynamite(target->Index, CurrentBall()->State.BallId, range, balls, affected);
    OpenOutlines(balls);
}

void ThrowingBallBehaviour::OutlineRun(int index) {
    BallSortingController* sorting = _sortingController.Get();
    if (!sorting) return;
    const std::vector<BallBehaviour*> run = sorting->GetMatches(index).second;
    // A single ball is not shown as a match: at least two ring balls are needed.
    if (run.size() >= 2) OpenOutlines(run);
}
