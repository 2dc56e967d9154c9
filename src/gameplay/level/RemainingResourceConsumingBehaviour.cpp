/*
 * Turns the moves or seconds left into dynamites through a chain of events. Run asks for a full
 * ring; the filled signal picks the slots and announces one delayed flight for each; every arrival
 * swaps the ball in its slot for a dynamite. When the arrivals match the chosen slots, a coroutine
 * waits, blows them all up and hands the ring to the sorting controller. With no dynamites to fly,
 * sorting starts straight away.
 */
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"

#include <cmath>
#include <utility>

#include "core/CoroutineController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "gamedata/GameConfig.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LoseConditionElement.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"

namespace {
constexpr float kFirstFlightDelay = 0.8f;
constexpr float kMinFlightGap = 0.3f;
constexpr float kMaxFlightGap = 0.6f;
constexpr float kDetonationDelay = 1.0f;
}  // namespace

RemainingResourceConsumingBehaviour::RemainingResourceConsumingBehaviour() = default;

RemainingResourceConsumingBehaviour::~RemainingResourceConsumingBehaviour() = default;

LevelBehaviour* RemainingResourceConsumingBehaviour::Level() const {
    return GameController::CurrentLevel.Get();
}

BallSortingController* RemainingResourceConsumingBehaviour::SortingController() const {
    LevelBehaviour* level = Level();
    return level ? level->BallSortingController() : nullptr;
}

BallSpawnController* RemainingResourceConsumingBehaviour::SpawnController() const {
    LevelBehaviour* level = Level();
    return level ? level->BallSpawnController() : nullptr;
}

::GameInfo* RemainingResourceConsumingBehaviour::Info() const {
    GameStateController* controller = GameStateController::Instance();
    return controller ? controller->GameInfo() : nullptr;
}

void RemainingResourceConsumingBehaviour::Run() {
    _dynamiteIndexes.clear();
    _movedDynamiteCount = 0;
    BallSpawnController* spawn = SpawnController();
    if (!spawn) {
        engine::Log::Error("The win bonus needs the running level's spawn controller");
        return;
    }
    // Subscribed before the fill is requested, so a ring that reports itself full during the call
    // is still heard.
    _ringFilled = engine::Subscription(BallSpawnController::RingFilled, [this] { OnRingFilled(); });
    spawn->FillRing();
}

// Missing game info or a divider of zero or less gives no dynamites, which also rules out a
// division by zero.
int RemainingResourceConsumingBehaviour::DynamiteCount() const {
    const ::GameInfo* info = Info();
    if (!info) return 0;
    const GameConfig& config = GameConfig::Instance();
    if (info->LoseCondition == LoseConditionTypes::RemainingBalls) {
        const int divider = config.RemainingMoveDivider.Value();
        if (divider <= 0) return 0;
        // Rounds up, so a partial group of balls still earns a dynamite: with a divider of 3, 7
        // balls give 3.
        return static_cast<int>(
            std::ceil(static_cast<float>(info->CurrentState.RemainingBalls) / static_cast<float>(divider)));
    }
    const int divider = config.RemainingTimeDivider.Value();
    // Integer division drops the remainder: with a divider of 3, 7 seconds give 2.
    return divider <= 0 ? 0 : info->CurrentState.TimeInSeconds / divider;
}

void RemainingResourceConsumingBehaviour::OnRingFilled() {
    // One-shot: refills during the later chain must not start the bonus again.
    _ringFilled.Reset();
    const int count = DynamiteCount();
    if (count > 0) PopulateDynamitesToBeReplaced(count);
    if (!_dynamiteIndexes.empty()) {
        _dynamiteStoppedMoving = engine::Subscription(LoseConditionElement::DynamiteStoppedMoving,
                                                      [this](int index) { OnDynamiteStoppedMoving(index); });
        return;
    }
    // Nothing to fly (also when no slot lies on the ring): the resolution ends the level as won.
    if (BallSortingController* sorting = SortingController()) sorting->SortThenChain({});
}

void RemainingResourceConsumingBehaviour::PopulateDynamitesToBeReplaced(int dynamiteCount) {
    const ::GameInfo* info = Info();
    const LevelBehaviour* level = Level();
    if (!info || !level) return;
    // Spreads the slots evenly, rounding down: 20 placed balls and 6 dynamites give a step of 3
    // and the slots 0, 3, 6, 9, 12 and 15.
    const int step = info->PlacedBallCount / dynamiteCount;
    int slot = 0;
    float delay = kFirstFlightDelay;
    for (int i = 0; i < dynamiteCount; ++i) {
        // A slot beyond the level's ball count gets no flight and is not recorded, so no arrival
        // is awaited for it.
        if (slot >= 0 && slot < level->BallCount()) {
            _dynamiteIndexes.push_back(slot);
            DynamiteStartedToSpawn.Raise(slot, delay);
            // Delays add up, so the flights leave one after another: the first at 0.8 s, the
            // second between 1.1 and 1.4 s.
            delay += engine::Random::Shared().Range(kMinFlightGap, kMaxFlightGap);
        }
        slot += step;
    }
}

void RemainingResourceConsumingBehaviour::OnDynamiteStoppedMoving(int dynamiteIndex) {
    ++_movedDynamiteCount;
    if (BallSortingController* sorting = SortingController())
        sorting->ReplaceBall(dynamiteIndex, BallId::Dynamite);
    // Compares counts, not slots, so the flights may land in any order.
    if (_movedDynamiteCount != static_cast<int>(_dynamiteIndexes.size())) return;
    _dynamiteStoppedMoving.Reset();
    // The coroutine gets its own copy of the slots and a reference to the controller, so it needs
    // nothing from this object once started.
    CoroutineController::StartCoroutine(
        TriggerDynamites(engine::ObjectRef<BallSortingController>(SortingController()), _dynamiteIndexes));
}

engine::Routine RemainingResourceConsumingBehaviour::TriggerDynamites(
    engine::ObjectRef<BallSortingController> sortingController, std::vector<int> dynamiteIndexes) {
    co_yield engine::WaitForSeconds{kDetonationDelay};
    // Looked up only after the wait, since the controller may have been destroyed in the meantime.
    BallSortingController* sorting = sortingController.Get();
    if (!sorting) co_return;
    BallSortingController::BallList balls;
    BallSortingController::BallList affected;
    // Gathers the balls of every dynamite before exploding any, so that all blasts are worked out
    // on the same ring and go off together.
    for (int slot : dynamiteIndexes)
        sorting->ExtractBallsFromDynamite(slot, BallId::Dynamite, GameConfig::Instance().DynamiteRange, balls,
                                          affected);
    sorting->ExplodeBalls(balls, true);
    sorting->SortThenChain(affected);
}
