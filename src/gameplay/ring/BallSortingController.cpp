/*
 * Resolves what happens on the ring of balls after a throw, a special ball or a replacement. A
 * change to the ring is followed by a timed sort, whose completion looks for runs of equal balls;
 * a run explodes, the survivors next to it become the starting points of the next search, and the
 * loop ends once no run is found. The ring is the running level's own list of raw pointers, read
 * anew by each step. Exploded balls leave null slots until a cleanup, so indices stay usable
 * within a batch. Insertions, replacements and discards here also edit the saved game state, when
 * there is one. Steps that wait hold balls weakly, because a ball can be destroyed in between.
 */
#include "gameplay/ring/BallSortingController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/VibrationController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "gamedata/GameConfig.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/LevelRecordLimits.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/ring/RingMath.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

namespace {

using BallList = BallSortingController::BallList;
using BallRefs = std::vector<engine::ObjectRef<BallBehaviour>>;

bool Contains(const BallList& list, const BallBehaviour* ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

// Compares addresses only and never looks inside a ball, so the removed list may hold balls that
// have already exploded.
void RemoveAll(BallList& list, const BallList& removed) {
    std::erase_if(list, [&](BallBehaviour* ball) { return Contains(removed, ball); });
}

// Free: no modifier of the ball is active.
bool IsFree(BallBehaviour* ball) {
    return ball && ball->CanExplode(-1, false, false);
}

int ActiveModifierCount(const BallBehaviour* ball) {
    return static_cast<int>(std::count_if(ball->BallModifierBehaviours.begin(),
                                          ball->BallModifierBehaviours.end(),
                                          [](const auto& behaviour) { return behaviour->Active; }));
}

// Balls kept across a wait are held weakly, so one destroyed meanwhile is simply gone.
BallRefs Hold(const BallList& balls) {
    return BallRefs(balls.begin(), balls.end());
}

// Keeps the order and drops balls destroyed since Hold; the result may be empty, which callers
// pass on or test for.
BallList Alive(const BallRefs& refs) {
    BallList balls;
    for (const auto& ref : refs)
        if (BallBehaviour* ball = ref.Get()) balls.push_back(ball);
    return balls;
}

// Null when there is no controller or no game info; callers then change the ring alone and leave
// out the saved record.
GameState* CurrentState() {
    GameStateController* controller = GameStateController::Instance();
    ::GameInfo* info = controller ? controller->GameInfo() : nullptr;
    return info ? &info->CurrentState : nullptr;
}

// Both parameters are taken by value because the coroutine frame must own them across the wait; a
// reference to the caller's temporary lambda would dangle by the time the action runs.
engine::Routine AfterRealtime(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSecondsRealtime{seconds};
    action();
}

}  // namespace

void BallSortingController::SetRadius(float radiusMin, float radiusMax) {
    _radiusMin = radiusMin;
    _radiusMax = radiusMax;
}

namespace {

int ClampedMaxBallCount() {
    return std::clamp(GameConfig::Instance().MaxBallCountForDefeat, 3, LevelRecordLimits::RingCapacity);
}

}  // namespace

void BallSortingController::Initialize() {
    // The flag is static and is cleared only after a sort's wait, so a sort cut short earlier
    // could have left it set.
    isSorting = false;
    _maxBallCount = ClampedMaxBallCount();
    _ringFilled = engine::Subscription(BallSpawnController::RingFilled, [this] { OnRingFilled(); });
    // The limit is read once at once, to have a usable value, and again when the remote settings
    // are ready, since they may change it.
    OstGm::RemoteSettings().DoAfterInitialized(
        engine::WhileAlive(*this, [this] { _maxBallCount = ClampedMaxBallCount(); }));
}

LevelBehaviour* BallSortingController::Level() {
    return GameController::CurrentLevel.Get();
}

BallList& BallSortingController::Balls() {
    LevelBehaviour* level = Level();
    if (!level) throw std::logic_error("No level is running");
    return level->Balls;
}

// The angle is in degrees: 0 points along +z and 90 along +x, at the height of the centre. The
// radius grows linearly with the ring size up to BallPosCalcDenominator. With radii 0.5 and 2.0,
// 10 balls give t = 0.5 and a radius of 1.25; from 20 balls on it stays at 2.0. Without a centre
// object the controller's own position is used.
glm::vec3 BallSortingController::CalculatePosition(float angle) const {
    const float n = static_cast<float>(Balls().size());
    const float t = std::clamp(n / static_cast<float>(BallPosCalcDenominator), 0.0f, 1.0f);
    const float radius = _radiusMin + t * (_radiusMax - _radiusMin);
    const float radians = glm::radians(angle);
    const glm::vec3 direction(std::sin(radians), 0.0f, std::cos(radians));
    const engine::GameObject* center = _center.Get();
    const glm::vec3 origin = center ? center->transform().Position() : transform().Position();
    return origin + radius * direction;
}

// Spreads the slots evenly, so slot 2 of 8 lies at 90 degrees. This is also where each ball's
// stored Index is brought back in line with its slot after insertions and removals.
void BallSortingController::SetBallPositions(bool instant, std::optional<float> duration) {
    BallList& balls = Balls();
    const int n = static_cast<int>(balls.size());
    for (int i = 0; i < n; ++i) {
        BallBehaviour* ball = balls[i];
        // A null slot gets no position but still counts in n, so it leaves a gap unless the ring
        // was cleaned up first.
        if (!ball) continue;
        ball->Index = i;
        const glm::vec3 target = CalculatePosition(360.0f / static_cast<float>(n) * static_cast<float>(i));
        if (instant)
            ball->transform().SetPosition(target);
        else
            ball->Move(target, duration.value_or(ball->MoveDuration()), {});
    }
}

// Without a duration each ball moves at its own speed while the wait uses the template's duration;
// with one, both use the same value. The completion action depends on the wait alone, not on the
// balls having arrived.
void BallSortingController::SortBalls(Action onComplete, std::optional<float> ballMovementDuration) {
    StartRoutine(SortRoutine(std::move(onComplete), ballMovementDuration.value_or(_ballPrefabMoveDuration)));
    SetBallPositions(false, ballMovementDuration);
}

engine::Routine BallSortingController::SortRoutine(Action onComplete, float wait) {
    isSorting = true;
    co_yield engine::WaitForSeconds{wait};
    // Cleared before the action runs, because the action may start the next sort and set the flag
    // again; clearing it afterwards could wipe that out. For the same reason BallsSorted can be
    // raised when a further sort is already under way.
    isSorting = false;
    if (onComplete) onComplete();
    BallsSorted.Raise(false);
}

// The index wraps round the ring in both directions. The result can also be null for an exploded
// slot that has not been cleaned up.
BallBehaviour* BallSortingController::GetBallNextTo(int index, int offset) const {
    const BallList& balls = Balls();
    const int n = static_cast<int>(balls.size());
    if (n == 0) return nullptr;
    return balls[RingMath::Wrap(index + offset, n)];
}

// The list must be in ring order, since only its first and last ball are looked at. In a ring of
// 10, a list running over slots 8, 9, 0, 1 gives 7 and 2. If the list covers the whole ring, the
// results are members of the list itself, so callers have to check for that.
std::pair<int, int> BallSortingController::GetAdjacentIndexOfMatch(const BallList& balls) const {
    const int n = static_cast<int>(Balls().size());
    if (n == 0 || balls.empty()) return {-1, -1};
    const int first = IndexOf(balls.front());
    const int last = IndexOf(balls.back());
    return {RingMath::Wrap(first - 1, n), RingMath::Wrap(last + 1, n)};
}

std::pair<BallBehaviour*, BallBehaviour*> BallSortingController::GetAdjacentBallsOfMatch(
    const BallList& balls) const {
    const auto [before, after] = GetAdjacentIndexOfMatch(balls);
    if (before < 0) return {nullptr, nullptr};
    return {Balls()[before], Balls()[after]};
}

// A modifier blocks matching only while it is active and not matchable itself; balls with a
// specialty never match.
bool BallSortingController::IsAMatchableBall(const BallBehaviour* ball) const {
    if (!ball || ball->State.Specialty() != BallSpecialty::None) return false;
    return std::none_of(ball->BallModifierBehaviours.begin(), ball->BallModifierBehaviours.end(),
                        [](const auto& behaviour) { return behaviour->Active && !behaviour->Matchable(); });
}

bool BallSortingController::IsAMatchableBall(int index) const {
    const BallList& balls = Balls();
    return index >= 0 && index < static_cast<int>(balls.size()) && IsAMatchableBall(balls[index]);
}

// Compares the ids alone; specialties and modifiers are checked by IsAMatch.
bool BallSortingController::IsAMatchNonAlloc(const BallBehaviour* first, const BallBehaviour* second) const {
    return first && second && first->State.BallId == second->State.BallId;
}

bool BallSortingController::IsAMatch(const BallBehaviour* first, const BallBehaviour* second) const {
    return IsAMatchableBall(first) && IsAMatchableBall(second) && IsAMatchNonAlloc(first, second);
}

bool BallSortingController::IsAMatch(int first, int second) const {
    const BallList& balls = Balls();
    const int n = static_cast<int>(balls.size());
    if (first < 0 || first >= n || second < 0 || second >= n) return false;
    return IsAMatch(balls[first], balls[second]);
}

// Grows a run from the given slot, first forwards and then backwards, comparing each ball with the
// starting one. The flag is true for at least three balls of which at least one is free. An index
// of -1, as IndexOf gives for a ball no longer in the ring, yields no match.
std::pair<bool, BallList> BallSortingController::GetMatches(int index) const {
    const BallList& balls = Balls();
    const int n = static_cast<int>(balls.size());
    if (index < 0 || index >= n || !IsAMatchableBall(balls[index])) return {false, {}};
    BallBehaviour* start = balls[index];
    BallList run{start};
    // Excluding the start stops the walk from counting it twice when it goes all the way round.
    const auto joins = [&](BallBehaviour* ball) { return ball != start && IsAMatch(start, ball); };
    for (int offset = 1; offset < n; ++offset) {
        BallBehaviour* ball = GetBallNextTo(index, offset);
        if (!joins(ball)) break;
        run.push_back(ball);
    }
    for (int k = 1; k < n; ++k) {
        BallBehaviour* ball = GetBallNextTo(index, -k);
        // If the whole ring matches, the forward walk has already collected everything, and this
        // check ends the backward walk at once.
        if (!joins(ball) || Contains(run, ball)) break;
        run.insert(run.begin(), ball);
    }
    // A run in which every ball is held by a modifier has nothing that could set it off.
    if (std::all_of(run.begin(), run.end(), [](BallBehaviour* ball) { return !IsFree(ball); }))
        return {false, run};
    // Orders by slot number, not along the run: a run over slots 9, 0, 1 comes out as 0, 1, 9, so
    // its first and last entries need not be its ends.
    std::sort(run.begin(), run.end(),
              [&](BallBehaviour* a, BallBehaviour* b) { return IndexOf(a) < IndexOf(b); });
    return {run.size() > 2, run};
}

BallList BallSortingController::GetGivenIdBalls(BallId ballId) const {
    BallList found;
    for (BallBehaviour* ball : Balls())
        if (ball && ball->State.BallId == ballId) found.push_back(ball);
    return found;
}

void BallSortingController::CloseOutlines() {
    for (BallBehaviour* ball : Balls())
        if (ball) ball->ToggleOutline(false);
}

// Ends a resolution. A ring exactly at the limit survives; with a limit of 15, the 16th ball
// clears it. Otherwise Danger is raised each time, with false below the threshold, so listeners
// can also switch a warning off.
void BallSortingController::FinishMatchInternal() {
    BallList& balls = Balls();
    const int n = static_cast<int>(balls.size());
    if (n > _maxBallCount) {
        MaxBallCountReached.Raise();
        const BallList cleared = balls;
        for (int i = 0; i < n; ++i) {
            BallBehaviour* ball = cleared[i];
            // A ball that absorbs its explosion must still go, because the whole ring is emptied
            // below.
            if (ball && !ball->Explode(i, true)) Discard(ball);
        }
        balls.clear();
    } else {
        Danger.Raise(n >= GameConfig::Instance().DangerBallCountOnRing.Value(), DangerType::MaxBall, n);
    }
    MatchActionsCompleted.Raise();
}

void BallSortingController::OnRingFilled() {
    if (GameConfig::Instance().InterstitialAfterMergeEnabled.Value())
        if (GameController* game = GameController::Instance())
            game->TryShowingInterstitial(true, std::nullopt);
}

// Uses up the affected list: each ball is tested for a run, and all runs found explode together in
// one step. If there are none the resolution ends here, either directly or after a last short
// sort. An empty list therefore simply finishes the resolution.
void BallSortingController::TryChainReaction(BallList& affectedBalls, bool isFirstTime) {
    BallList toExplode;
    BallList nextAffected;
    std::vector<SpecialBall> specials;
    while (!affectedBalls.empty()) {
        BallBehaviour* ball = affectedBalls.front();
        affectedBalls.erase(affectedBalls.begin());
        auto [isMatch, run] = GetMatches(IndexOf(ball));
        if (!isMatch) continue;
        // Several affected balls can belong to the same run; dropping them here keeps that run
        // from producing its special ball twice.
        RemoveAll(affectedBalls, run);
        TrySpawnSpecialBalls(GetExplodedBalls(run), specials);
        for (BallBehaviour* member : run)
            if (!Contains(toExplode, member)) toExplode.push_back(member);
    }
    if (toExplode.empty()) {
        // A ring smaller than the placed ball count finishes at once. Without game info the target
        // is 0, so the short sort is taken.
        GameStateController* controller = GameStateController::Instance();
        const ::GameInfo* info = controller ? controller->GameInfo() : nullptr;
        const int target = info ? info->PlacedBallCount : 0;
        if (static_cast<int>(Balls().size()) < target)
            FinishMatchInternal();
        else
            SortBalls([this] { FinishMatchInternal(); }, 0.1f);
        return;
    }
    // Neighbours must be gathered before the explosions, while the exploding balls still have
    // their slots. The list may include members of the runs themselves; ExplosionStep removes
    // those that really explode.
    for (BallBehaviour* ball : toExplode) AddEffectedBalls(ball, nextAffected);
    const float delay = isFirstTime ? 0.0f : delayBetweenChains;
    StartRoutine(AfterRealtime(
        delay, [this, explode = Hold(toExplode), next = Hold(nextAffected), specials = std::move(specials),
                isFirstTime] { ExplosionStep(Alive(explode), Alive(next), specials, isFirstTime); }));
}

void BallSortingController::ExplosionStep(BallList toExplode, BallList nextAffected,
                                          const std::vector<SpecialBall>& specials, bool isFirstTime) {
    if (!isFirstTime) VibrationController::Vibrate(VibrationIntensity::Normal);
    // A ball that absorbed its explosion is not in the returned list, so it stays affected and can
    // start a match in the next step.
    RemoveAll(nextAffected, ExplodeBalls(std::move(toExplode), false));
    BallSpawnController* spawner = SpawnController();
    for (int k = 0; k < static_cast<int>(specials.size()); ++k) {
        // Runs before CleanupBalls, because the stored slots were counted with the exploding balls
        // in place, and these are still there as null slots. The shift by k allows for specials
        // added earlier: with slots 2 and 9, the second goes to 10.
        if (spawner) spawner->AddBallToRing(specials[k].second, specials[k].first + k, BallSource::Match);
    }
    CleanupBalls();
    SortBalls([this, next = Hold(nextAffected)] {
        BallList affected = Alive(next);
        if (!affected.empty())
            TryChainReaction(affected, false);
        else
            FinishMatchInternal();
    });
    CloseOutlines();
}

// Explodes the balls still alive and in the ring, and returns only those that did not absorb it.
// Balls with more active modifiers go first; the stable sort keeps the given order among equals.
// BallsMatched is raised even when nothing exploded, with a count of 0 and a zero position.
BallList BallSortingController::ExplodeBalls(BallList balls, bool autoCleanup) {
    std::stable_sort(balls.begin(), balls.end(), [](BallBehaviour* a, BallBehaviour* b) {
        return ActiveModifierCount(a) > ActiveModifierCount(b);
    });
    BallList& ring = Balls();
    BallList exploded;
    glm::vec3 sum(0.0f);
    for (BallBehaviour* ball : balls) {
        const int i = IndexOf(ball);
        if (i < 0 || !ball->IsAlive()) continue;
        // Read before Explode, as the ball may not be usable afterwards.
        const glm::vec3 position = ball->transform().Position();
        if (!ball->Explode(i, false)) continue;
        sum += position;
        exploded.push_back(ball);
        // Nulling instead of erasing keeps the indices of the remaining balls valid, and a ball
        // listed twice is not found again.
        ring[i] = nullptr;
    }
    const int count = static_cast<int>(exploded.size());
    BallsMatched.Raise(count, count > 0 ? sum / static_cast<float>(count) : glm::vec3(0.0f));
    if (autoCleanup) CleanupBalls();
    return exploded;
}

// Slots move up here, but the balls' stored Index stays old until the next SetBallPositions.
void BallSortingController::CleanupBalls() {
    std::erase_if(Balls(), [](BallBehaviour* ball) { return !ball || !ball->IsAlive(); });
}

// Predicts which balls ExplodeBalls would remove, without exploding any, so that special balls are
// earned only by balls that really go.
BallList BallSortingController::GetExplodedBalls(const BallList& balls) const {
    BallList explodable;
    for (BallBehaviour* ball : balls) {
        const int i = IndexOf(ball);
        if (i >= 0 && ball->IsAlive() && ball->CanExplode(i, false, false)) explodable.push_back(ball);
    }
    return explodable;
}

// Four exploding balls earn a Dynamite, five or more a Disco, fewer nothing. Only the wish is
// noted, at the lowest slot of the run; ExplosionStep creates the ball.
void BallSortingController::TrySpawnSpecialBalls(const BallList& balls,
                                                 std::vector<SpecialBall>& specialBalls) const {
    const int m = static_cast<int>(balls.size());
    if (m < 4) return;
    int lowest = IndexOf(balls.front());
    for (BallBehaviour* ball : balls) lowest = std::min(lowest, IndexOf(ball));
    specialBalls.emplace_back(lowest, m == 4 ? BallId::Dynamite : BallId::Disco);
}

// A ball with an active modifier absorbs its explosion and stays between its neighbours, so they
// are not affected.
void BallSortingController::AddEffectedBalls(BallBehaviour* explodingBall, BallList& balls) const {
    if (Balls().size() < 2 || !IsFree(explodingBall)) return;
    AddNeighbours(explodingBall, IndexOf(explodingBall), balls);
}

// In a ring of two both offsets reach the same ball, which the check against the list adds only
// once.
void BallSortingController::AddNeighbours(BallBehaviour* explodingBall, int index, BallList& balls) const {
    if (index < 0 || Balls().size() < 2) return;
    for (int offset : {-1, 1}) {
        BallBehaviour* neighbour = GetBallNextTo(index, offset);
        if (neighbour && neighbour != explodingBall && !Contains(balls, neighbour) && IsFree(neighbour))
            balls.push_back(neighbour);
    }
}

void BallSortingController::ExecuteDynamite(int index, BallId triggererId) {
    const DatabaseController* database = DatabaseController::Instance();
    const bool byRainbow = database && database->GetBall(triggererId).Specialty == BallSpecialty::Rainbow;
    const GameConfig& config = GameConfig::Instance();
    BallList toExplode;
    BallList affected;
    ExtractBallsFromDynamite(index, triggererId,
                             byRainbow ? config.DynamiteRangeWithRainbow : config.DynamiteRange, toExplode,
                             affected);
    ExplodeBalls(toExplode, true);
    SortThenChain(affected);
}

// Collects the slots from dIndex - range to dIndex + range, then does the same for other special
// balls caught in them. With range 2 at slot 0 of 10 these are 8, 9, 0, 1, 2, and the affected
// edges are 7 and 3. The recursion ends because only balls newly added to the list are followed
// up.
void BallSortingController::ExtractBallsFromDynamite(int dIndex, BallId triggererId, int range,
                                                     BallList& ballsToExplode,
                                                     BallList& affectedBalls) const {
    const BallList& ring = Balls();
    const int n = static_cast<int>(ring.size());
    if (n == 0 || static_cast<int>(ballsToExplode.size()) >= n) return;
    const BallBehaviour* dynamite = ring[RingMath::Wrap(dIndex, n)];
    BallList nested;
    for (int i = dIndex - range; i <= dIndex + range; ++i) {
        BallBehaviour* ball = ring[RingMath::Wrap(i, n)];
        // On a small ring the range can pass the same slot more than once.
        if (!ball || Contains(ballsToExplode, ball)) continue;
        ballsToExplode.push_back(ball);
        const BallId id = ball->State.BallId;
        if ((id == BallId::Dynamite || id == BallId::Disco) && ball != dynamite) nested.push_back(ball);
    }
    const auto [before, after] = GetAdjacentBallsOfMatch(ballsToExplode);
    for (BallBehaviour* edge : {before, after}) {
        if (edge && !Contains(ballsToExplode, edge) && !Contains(affectedBalls, edge) && IsFree(edge))
            affectedBalls.push_back(edge);
    }
    for (BallBehaviour* ball : nested) {
        if (ball->State.BallId == BallId::Disco)
            ExtractBallFromDisco(ball->Index, triggererId, ballsToExplode, affectedBalls);
        else
            ExtractBallsFromDynamite(ball->Index, triggererId, GameConfig::Instance().DynamiteRange,
                                     ballsToExplode, affectedBalls);
    }
    // A nested special ball may have claimed a ball that was noted as an edge before.
    RemoveAll(affectedBalls, ballsToExplode);
}

void BallSortingController::ExecuteDisco(int index, BallId triggererId) {
    BallList toExplode;
    BallList affected;
    ExtractBallFromDisco(index, triggererId, toExplode, affected);
    ExplodeBalls(toExplode, true);
    SortThenChain(affected);
}

// Set off by a Rainbow, it takes the whole ring and adds no affected balls. Otherwise it takes the
// disco itself and every ball of the triggering id. Affected balls may be on both lists; those
// that explode are no longer found in the ring later and so give no match.
void BallSortingController::ExtractBallFromDisco(int index, BallId triggererId, BallList& ballsToExplode,
                                                 BallList& affectedBalls) const {
    const BallList& ring = Balls();
    const int n = static_cast<int>(ring.size());
    if (n == 0 || static_cast<int>(ballsToExplode.size()) >= n) return;
    if (triggererId == BallId::Rainbow) {
        ballsToExplode = ring;
        return;
    }
    const auto collect = [&](BallBehaviour* ball) {
        if (!Contains(ballsToExplode, ball)) ballsToExplode.push_back(ball);
        AddEffectedBalls(ball, affectedBalls);
    };
    collect(ring[RingMath::Wrap(index, n)]);
    for (BallBehaviour* ball : ring)
        if (ball && ball->State.BallId == triggererId) collect(ball);
}

void BallSortingController::ExecuteBomb(BallBehaviour* targetBall) {
    BallList& ring = Balls();
    const int i = IndexOf(targetBall);
    BallList affected;
    if (i >= 0) {
        if (targetBall->Explode(i, false)) {
            // AddNeighbours is called directly, with the slot known from before, since the test in
            // AddEffectedBalls would look at a ball that has already exploded. The slot is emptied
            // only afterwards.
            AddNeighbours(targetBall, i, affected);
            ring[i] = nullptr;
        } else {
            // The absorbed hit may have freed the ball for matching, so the search starts from the
            // ball itself.
            affected.push_back(targetBall);
        }
    }
    CleanupBalls();
    SortThenChain(affected);
}

void BallSortingController::ExecuteRainbow(BallBehaviour* rainbow) {
    const BallList& ring = Balls();
    const int i = IndexOf(rainbow);
    if (ring.empty() || i < 0) return;
    rainbow->ActivateSpeciality();
    // The slot is read again after the activation, so the chain starts from whatever ball is there
    // now.
    BallList affected{ring[i]};
    TryChainReaction(affected, true);
}

// The new ball takes over the slot and position of the old one, so no sort is needed. Its record
// goes in at the same index, capped at the end of the records, and the ball is created from the
// stored record.
void BallSortingController::ReplaceBalls(BallBehaviour* ballToRemove, BallState newState) {
    BallList& ring = Balls();
    const int i = IndexOf(ballToRemove);
    if (i < 0) return;
    const glm::vec3 position = ballToRemove->transform().Position();
    if (!ballToRemove->Explode(i, false)) Discard(ballToRemove);
    ring.erase(ring.begin() + i);
    GameState* state = CurrentState();
    BallBehaviour* ball = nullptr;
    if (state) {
        auto& records = state->Balls;
        auto record =
            records.insert(records.begin() + std::min<std::size_t>(i, records.size()), std::move(newState));
        ball = BallFactoryContainer::GetObjectFactory().Create(&*record);
    } else {
        ball = BallFactoryContainer::GetObjectFactory().Create(&newState);
    }
    ball->Index = i;
    ball->transform().SetPosition(position);
    ring.insert(ring.begin() + i, ball);
}

// Changes the id in place and keeps the rest of the state, such as the instance id, but drops all
// modifiers. The old ball is destroyed without exploding. Returns false for a slot outside the
// ring.
bool BallSortingController::ReplaceBall(int targetIndex, BallId id) {
    BallList& ring = Balls();
    if (targetIndex < 0 || targetIndex >= static_cast<int>(ring.size())) return false;
    BallBehaviour* old = ring[targetIndex];
    // Copied because the old ball is destroyed before the new one is created; it also serves as
    // the record when the saved state has no matching entry.
    BallState kept = old ? old->State : BallState{};
    BallState* record = &kept;
    if (GameState* state = CurrentState()) {
        auto found = std::find_if(state->Balls.begin(), state->Balls.end(),
                                  [&](const BallState& ball) { return ball.InstanceId == kept.InstanceId; });
        if (found != state->Balls.end()) record = &*found;
    }
    record->BallId = id;
    record->IdDefinition = BallIdDefinition::Specified;
    record->Modifiers.clear();
    if (old) gameObject().GetScene().Destroy(old->gameObject());
    BallBehaviour* ball = BallFactoryContainer::GetObjectFactory().Create(record);
    ring[targetIndex] = ball;
    SetBallPositions(true);
    return true;
}

void BallSortingController::ThrowDefault(BallBehaviour* ball, float angle) {
    engine::ObjectRef<BallBehaviour> thrown(ball);
    // If the ball is gone by the end of the sort, the list is empty and the chain reaction goes
    // straight to finishing the resolution.
    ThrowDefault(ball, angle, [this, thrown] {
        BallList affected = Alive({thrown});
        TryChainReaction(affected, true);
    });
}

// Ring and saved state are both updated before the sort starts. Nothing here ends the resolution,
// so a custom action must do that itself, by a chain reaction or FinishMatchInternal.
void BallSortingController::ThrowDefault(BallBehaviour* ball, float angle, Action customAction) {
    BallList& ring = Balls();
    const int n = static_cast<int>(ring.size());
    const int k = RingMath::InsertionIndex(angle, n);
    if (k < n)
        ring.insert(ring.begin() + k, ball);
    else
        ring.push_back(ball);
    if (GameState* state = CurrentState()) {
        // The thrown ball moves from the front of the central queue into the ring's records, at
        // the same index as in the ring.
        if (!state->CentralBalls.empty()) state->CentralBalls.erase(state->CentralBalls.begin());
        state->Balls.insert(state->Balls.begin() + std::min<std::size_t>(k, state->Balls.size()),
                            ball->State);
        ++state->ThrownBallCount;
    }
    SortBalls(std::move(customAction));
}

void BallSortingController::OnDestroy() {
    _ringFilled.Reset();
}

// Gives -1 for null, so an emptied slot is never taken for a ball, and for balls that have left
// the ring.
int BallSortingController::IndexOf(const BallBehaviour* ball) const {
    if (!ball) return -1;
    const BallList& ring = Balls();
    auto found = std::find(ring.begin(), ring.end(), ball);
    return found == ring.end() ? -1 : static_cast<int>(found - ring.begin());
}

BallSpawnController* BallSortingController::SpawnController() const {
    if (auto* own = gameObject().GetComponent<BallSpawnController>()) return own;
    LevelBehaviour* level = Level();
    return level ? level->gameObject().GetComponentInChildren<BallSpawnController>(true) : nullptr;
}

void BallSortingController::SortThenChain(const BallList& affected) {
    SortBalls([this, held = Hold(affected)] {
        BallList balls = Alive(held);
        TryChainReaction(balls, true);
    });
}

// An absorbed explosion leaves the ball in play; where the ball must go regardless, its object and
// record go with it so the ring and its record stay alike.
void BallSortingController::Discard(BallBehaviour* ball) {
    // The ring slot is left untouched; callers clear or erase it themselves.
    if (GameState* state = CurrentState()) {
        std::erase_if(state->Balls,
                      [&](const BallState& record) { return record.InstanceId == ball->State.InstanceId; });
    }
    gameObject().GetScene().Destroy(ball->gameObject());
}
