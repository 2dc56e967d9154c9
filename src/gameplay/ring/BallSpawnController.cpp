/*
 * Keeps the ring's ball objects in step with the records of the current level state. A state
 * broadcast reaches OnStateStepped, which stores the GameInfo; an Initialize broadcast also
 * rebuilds the ring, and refills and special balls grow it later. Objects sit in the list shared
 * through BallSortingController::Balls and records in State().Balls, and both must keep the same
 * order because the ring's length picks the next record. A refill ends in RingFilled, at once or
 * after a routine has added the balls over time.
 */
#include "gameplay/ring/BallSpawnController.h"

#include <algorithm>
#include <stdexcept>

#include "core/ListExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"

void BallSpawnController::SetBallSortingController(BallSortingController* controller) {
    _ballSortingController = controller;
}

void BallSpawnController::SetThrowingBallBehaviour(ThrowingBallBehaviour* behaviour) {
    _throwingBallBehaviour = behaviour;
}

void BallSpawnController::SetRefillPacing(float initialDurationPerBall, float max) {
    _initialDurationPerBall = initialDurationPerBall;
    _max = max;
}

void BallSpawnController::Initialize() {
    GameStateController* controller = GameStateController::Instance();
    if (!controller) throw std::logic_error("The scene has no game state controller for the ring");
    _stateSubscription =
        controller->Subscribe([this](GameInfo& info, StateUpdateMode mode) { OnStateStepped(info, mode); });
}

LevelBehaviour* BallSpawnController::Level() {
    return GameController::CurrentLevel.Get();
}

std::vector<BallBehaviour*>& BallSpawnController::Balls() {
    return BallSortingController::Balls();
}

GameState& BallSpawnController::State() const {
    if (!_info) throw std::logic_error("The ring spawner has no level state yet");
    return _info->CurrentState;
}

void BallSpawnController::OnStateStepped(GameInfo& info, StateUpdateMode mode) {
    _info = &info;
    ThrowingBallBehaviour* throwing = Throwing();
    if (mode == StateUpdateMode::Initialize) {
        // Clear has to come before InstantSpawn: an empty ring makes the first ball take record 0,
        // while leftover balls would shift the lookup to later records.
        Clear();
        InstantSpawn();
        if (throwing) throwing->DestroyCurrentBall();
        if (BallSortingController* sorting = Sorting()) sorting->SetBallPositions(true);
    }
    if (throwing) throwing->GetNewBall();
}

void BallSpawnController::Clear() {
    std::vector<BallBehaviour*>& balls = Balls();
    // Exploded balls stay in the list as null entries, hence the check. The records are left alone
    // so that InstantSpawn can build from them again.
    for (BallBehaviour* ball : balls)
        if (ball && ball->IsAlive()) gameObject().GetScene().Destroy(ball->gameObject());
    balls.clear();
}

void BallSpawnController::InstantSpawn() {
    std::vector<BallBehaviour*>& balls = Balls();
    // Existing records are used first and missing ones are made. With a count of 5 and 3 records,
    // the last two balls add new records; with 8 records, the last 3 stay in the list for later
    // refills.
    const int count = State().PlacedBallCount;
    for (int i = 0; i < count; ++i) {
        BallBehaviour* ball = MakeBall(NextRingBallData(false));
        ball->gameObject().SetActive(true);
        ball->Index = i;
        balls.push_back(ball);
    }
}

BallState& BallSpawnController::GetRingBallData() {
    return NextRingBallData(true);
}

// The ring and its records stay in the same order: a record goes where its ball will stand, at the
// front for a refill and at the end for a rebuild.
BallState& BallSpawnController::NextRingBallData(bool atFront) {
    std::vector<BallState>& records = State().Balls;
    const std::size_t ringLength = Balls().size();
    if (ringLength < records.size()) {
        if (!atFront) return records[ringLength];
        // Records beyond the ring's length have no ball yet. The first of them moves to the front:
        // with 2 balls and records a b c d, the order becomes c a b d, matching a ball inserted at
        // slot 0.
        std::rotate(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(ringLength),
                    records.begin() + static_cast<std::ptrdiff_t>(ringLength) + 1);
        return records.front();
    }
    std::vector<BallState>& upcoming = State().UpcomingBalls;
    BallState next;
    // With no spare record left, the head of the upcoming queue is taken, or a new one is made
    // when that queue is empty.
    if (!upcoming.empty()) {
        next = std::move(upcoming.front());
        upcoming.erase(upcoming.begin());
    } else {
        next = BallFactoryContainer::GetStateFactory().Create();
    }
    // The returned reference points into the vector, so a later insertion may invalidate it; use
    // it before asking for another record.
    if (!atFront) return records.emplace_back(std::move(next));
    return *records.insert(records.begin(), std::move(next));
}

void BallSpawnController::FillRing() {
    if (!_info) return;
    const int ringLength = static_cast<int>(Balls().size());
    const int need = _info->PlacedBallCount - ringLength;
    if (IsFilling()) {
        // A second routine is not started; the running one is given more to do. With 2 balls
        // pending, 7 in the ring and a target of 12, the need is 5 and the pending count rises to
        // 5. It is never lowered here.
        _pendingBalls = std::max(_pendingBalls, need);
        return;
    }
    if (need <= 0) {
        State().PlacedBallCount = ringLength;
        engine::Log::Info("<color=yellow>Ring Filled</color>");
        RingFilled.Raise();
        return;
    }
    _pendingBalls = need;
    _fillingRing = StartRoutine(FillRingRoutine());
}

engine::Routine BallSpawnController::FillRingRoutine() {
    const int need = _pendingBalls;
    // FillRing starts the routine only with a need above zero, so the division holds. With the
    // default pacing 5 balls take 0.2 s each, while 10 hit the 1.5 s cap and take 0.15 s each.
    // Balls added to the count later keep this pace, so the total can exceed the cap.
    const float per =
        std::min(_initialDurationPerBall * static_cast<float>(need), _max) / static_cast<float>(need);
    for (BallBehaviour* ball : Balls())
        if (ball) ball->SetMoveDuration(per);
    while (_pendingBalls > 0) {
        --_pendingBalls;
        GetBallForRing(per);
        co_yield engine::WaitForSeconds{per};
    }
    for (BallBehaviour* ball : Balls())
        if (ball) ball->SetMoveDuration(_ballPrefabMoveDuration);
    // Cleared before the event so that a RingFilled handler sees IsFilling as false and can start
    // another refill.
    _fillingRing.reset();
    State().PlacedBallCount = static_cast<int>(Balls().size());
    RingFilled.Raise();
}

void BallSpawnController::GetBallForRing(float moveDuration) {
    // The record has to be fetched before the ball joins the list, because the list's length
    // decides which record is next.
    BallBehaviour* ball = MakeBall(GetRingBallData());
    ball->SetMoveDuration(moveDuration);
    BallSortingController* sorting = Sorting();
    if (sorting) ball->transform().SetPosition(sorting->CalculatePosition(0.0f));
    std::vector<BallBehaviour*>& balls = Balls();
    balls.insert(balls.begin(), ball);
    ball->SpawnAnimation();
    if (sorting) sorting->SortBalls();
}

BallBehaviour* BallSpawnController::CreateBall(BallState& state) {
    BallBehaviour* ball = MakeBall(state);
    ball->SpawnAnimation();
    return ball;
}

BallState& BallSpawnController::GetCenterBallData() {
    std::vector<BallState>& central = State().CentralBalls;
    if (central.empty()) central.push_back(BallFactoryContainer::GetStateFactory().Create());
    return central.front();
}

void BallSpawnController::AddBallToRing(BallId id, int index, BallSource source) {
    BallState state;
    state.BallId = id;
    state.IdDefinition = BallIdDefinition::Specified;
    state.Source = source;
    std::vector<BallBehaviour*>& balls = Balls();
    const int ringIndex = std::clamp(index, 0, static_cast<int>(balls.size()));
    // Exploded balls still stand as null entries but their records are gone: the record goes before
    // the records of the balls that will stand after it.
    const auto standing = std::count_if(balls.begin(), balls.begin() + ringIndex,
                                        [](const BallBehaviour* ball) { return ball != nullptr; });
    // In a ring of a, null, b, c with ringIndex 3, two balls stand before the slot, so the record
    // goes to position 2, between those of b and c. The minimum keeps the position within a
    // shorter record list.
    std::vector<BallState>& records = State().Balls;
    auto record =
        records.insert(records.begin() + std::min<std::ptrdiff_t>(standing, std::ssize(records)), state);
    BallBehaviour* ball = MakeBall(*record);
    if (BallSortingController* sorting = Sorting())
        ball->transform().SetPosition(sorting->CalculatePosition(static_cast<float>(index + 1) / 360.0f));
    balls.insert(balls.begin() + ringIndex, ball);
    ball->SpawnAnimation();
}

BallState BallSpawnController::GetRandomBallData() const {
    if (_ballDataModels.empty()) throw std::logic_error("The level has no spawnable balls");
    return *ListExtensions::GetRandomElement(_ballDataModels);
}

void BallSpawnController::OnBallUpdated(const std::string& id, const BallState& state) {
    std::vector<BallBehaviour*>& balls = Balls();
    auto found = std::find_if(balls.begin(), balls.end(), [&](const BallBehaviour* ball) {
        return ball && ball->State.InstanceId == id;
    });
    BallState record = state;
    if (found != balls.end()) {
        const int index = static_cast<int>(found - balls.begin());
        gameObject().GetScene().Destroy((*found)->gameObject());
        BallBehaviour* ball = MakeBall(record);
        ball->Index = index;
        *found = ball;
    } else {
        // The id is not in the ring, so the centre ball is tried next; an id that matches neither
        // changes nothing.
        ThrowingBallBehaviour* throwing = Throwing();
        BallBehaviour* center = throwing ? throwing->CurrentBall() : nullptr;
        if (!center || center->State.InstanceId != id) return;
        throwing->ReplaceCurrentBall(*MakeBall(record));
    }
    if (BallSortingController* sorting = Sorting()) sorting->SetBallPositions(true);
}

void BallSpawnController::OnDestroy() {
    // The callback captures this object, so the subscription must not outlive it.
    _stateSubscription.Reset();
    _fillingRing.reset();
    _pendingBalls = 0;
}

BallBehaviour* BallSpawnController::MakeBall(BallState& state) {
    BallBehaviour* ball = BallFactoryContainer::GetObjectFactory().Create(&state);
    engine::Transform* parent = transform().Parent();
    ball->transform().SetParent(parent ? parent : &transform(), false);
    ball->transform().SetPosition(glm::vec3(0.0f));
    return ball;
}

BallSortingController* BallSpawnController::Sorting() const {
    // An assigned controller wins, then one on this object, then one below the current level. The
    // search is repeated on each call and can end in null, which callers check.
    if (BallSortingController* set = _ballSortingController.Get()) return set;
    if (auto* own = gameObject().GetComponent<BallSortingController>()) return own;
    LevelBehaviour* level = Level();
    return level ? level->gameObject().GetComponentInChildren<BallSortingController>(true) : nullptr;
}

ThrowingBallBehaviour* BallSpawnController::Throwing() const {
    if (ThrowingBallBehaviour* set = _throwingBallBehaviour.Get()) return set;
    if (auto* own = gameObject().GetComponent<ThrowingBallBehaviour>()) return own;
    LevelBehaviour* level = Level();
    return level ? level->gameObject().GetComponentInChildren<ThrowingBallBehaviour>(true) : nullptr;
}
