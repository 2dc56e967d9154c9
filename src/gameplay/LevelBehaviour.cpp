/*
 * Turns events from the ring, the quests and the lose conditions into flags, and picks the level's
 * next step from them when a throw's match actions complete. That step is a refill, a continue
 * offer, the use of remaining resources, a win or a loss. Instant losses can also act between
 * throws, but wait while the ring is busy. The win, loss and abandon paths share
 * _finishPanelOpened, so GameOver is raised at most once for a level object.
 */
#include "gameplay/LevelBehaviour.h"

#include <algorithm>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/ContinueOfferBehaviour.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/level/PlayerProgressBehaviour.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/quests/QuestIndicator.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/throwing/ThrowingBallController.h"

namespace {
constexpr float kLevelStartedDelay = 0.5f;
}

LevelBehaviour::LevelBehaviour() = default;

// Defined here because the unique_ptr members need their complete types, which the header only
// forward-declares.
LevelBehaviour::~LevelBehaviour() = default;

::BallSortingController* LevelBehaviour::BallSortingController() const {
    return _ballSortingController.Get();
}

::ThrowingBallController* LevelBehaviour::ThrowingBallController() const {
    return _throwingBallController.Get();
}

::BallSpawnController* LevelBehaviour::BallSpawnController() const {
    return _ballSpawnController.Get();
}

void LevelBehaviour::SetControllers(::BallSpawnController* spawn, ::ThrowingBallController* throwing,
                                    ::BallSortingController* sorting) {
    _ballSpawnController = spawn;
    _throwingBallController = throwing;
    _ballSortingController = sorting;
}

void LevelBehaviour::Awake() {
    // Controllers given through SetControllers are kept; only unset ones are looked up among the
    // children.
    if (!_ballSpawnController.Get())
        _ballSpawnController = gameObject().GetComponentInChildren<::BallSpawnController>();
    if (!_throwingBallController.Get())
        _throwingBallController = gameObject().GetComponentInChildren<::ThrowingBallController>();
    if (!_ballSortingController.Get())
        _ballSortingController = gameObject().GetComponentInChildren<::BallSortingController>();

    _subscriptions.emplace_back(::BallSortingController::MaxBallCountReached,
                                [this] { OnMaxBallCountReached(); });
    _subscriptions.emplace_back(::BallSortingController::MatchActionsCompleted,
                                [this] { OnMatchActionsCompleted(); });
    _subscriptions.emplace_back(LoseGameCondition::LoseConditionOccurred,
                                [this](bool isInstantFail) { OnLoseConditionOccurs(isInstantFail); });
    _subscriptions.emplace_back(QuestIndicator::Completed, [this] { OnOneQuestCompleted(); });
    _subscriptions.emplace_back(ThrowingBallBehaviour::BallThrown, [this] { OnBallThrown(); });
    _subscriptions.emplace_back(::BallSpawnController::RingFilled, [this] { OnRingFilled(); });

    // The player level is read when the delay ends, not when the object wakes.
    CoroutineController::DoAfterGivenTime(*this, kLevelStartedDelay,
                                          [] { LevelStarted.Raise(PlayerData::PlayerLevel()); });
}

void LevelBehaviour::Initialize() {
    _playerProgressBehaviour = std::make_unique<PlayerProgressBehaviour>();
    if (::BallSpawnController* spawn = BallSpawnController()) spawn->Initialize();
    if (::ThrowingBallController* throwing = ThrowingBallController()) throwing->Initialize();
    if (::BallSortingController* sorting = BallSortingController()) sorting->Initialize();
}

void LevelBehaviour::OnMaxBallCountReached() {
    _maxBallCountReached = true;
}

// One finished quest only prompts a check of the whole list: with 3/3 and 4/5 the level goes on,
// with 3/3 and 5/5 it counts as completed. An empty list also counts as completed.
void LevelBehaviour::OnOneQuestCompleted() {
    GameStateController* controller = GameStateController::Instance();
    ::GameInfo* info = controller ? controller->GameInfo() : nullptr;
    if (!info) return;
    const std::vector<QuestState>& quests = info->CurrentState.Quests;
    if (std::any_of(quests.begin(), quests.end(), [](const QuestState& q) { return q.Current < q.Required; }))
        return;
    _questsCompleted = true;
    // Set before the event, so its listeners already read true.
    QuestsFinished = true;
    QuestsCompleted.Raise();
}

void LevelBehaviour::OnLoseConditionOccurs(bool isInstantFail) {
    // Recorded even when the method returns below: a loss that is not instant is acted on in
    // OnMatchActionsCompleted.
    _failConditionOccured = true;
    if (_questsCompleted || !isInstantFail || _finishPanelOpened) return;
    // The offer is answered with the ring at rest: a countdown that ran out during a resolution or a
    // refill waits for its end.
    if (_ringBusy) {
        _instantFailHeld = true;
        return;
    }
    // An existing offer object means the one offer of this level has been used, so the next loss
    // is final.
    if (_continueOffer) {
        FinishWithFailure();
    } else {
        MakeContinueOffer();
    }
}

// The order of the branches is the rule: finished quests win even when the ring is full or a lose
// condition occurred, and a full ring loses without an offer. A refill comes only when none of
// these holds.
void LevelBehaviour::OnMatchActionsCompleted() {
    // A held countdown loss is acted on below, as a moves loss is.
    _ringBusy = false;
    // Left set, it would make the RingFilled after an accepted offer report the same loss again
    // and end the level.
    _instantFailHeld = false;
    if (_questsCompleted) {
        ::ThrowingBallController::Toggle(false);
        // The first completion with the quests done starts the consumer; the next one finds it
        // here and wins. It is stored before Run, so a completion raised inside Run would win too.
        if (_resourceConsumer) {
            FinishWithSuccess();
        } else {
            _resourceConsumer = std::make_unique<RemainingResourceConsumingBehaviour>();
            _resourceConsumer->Run();
        }
    } else if (_maxBallCountReached) {
        FinishWithFailure();
    } else if (!_failConditionOccured) {
        FillRing();
    } else if (!_continueOffer) {
        MakeContinueOffer();
    } else {
        FinishWithFailure();
    }
}

void LevelBehaviour::FinishWithSuccess() {
    if (_finishPanelOpened) return;
    _finishPanelOpened = true;
    // Saved before GameOver is raised, so a win on level 7 stores 8 before the listeners run.
    PlayerData::SetPlayerLevel(PlayerData::PlayerLevel() + 1);
    GameOver.Raise(true);
    if (GameController* game = GameController::Instance()) game->FinishGame();
    ::ThrowingBallController::Toggle(true);
}

void LevelBehaviour::FinishWithFailure() {
    if (_finishPanelOpened) return;
    _finishPanelOpened = true;
    GameOver.Raise(false);
    if (GameController* game = GameController::Instance()) game->FinishGameWithFailure();
}

void LevelBehaviour::Abandon() {
    if (_finishPanelOpened) return;
    // Also blocks a later FinishWithSuccess or FinishWithFailure, so the abandoned level cannot
    // report a second result.
    _finishPanelOpened = true;
    GameOver.Raise(false);
}

void LevelBehaviour::OnDestroy() {
    // The flag is static and outlives this object; the next level must not start with it true.
    QuestsFinished = false;
    _subscriptions.clear();
    // Null when Initialize never ran.
    if (_playerProgressBehaviour) _playerProgressBehaviour->Dispose();
    Destroyed.Raise();
}

void LevelBehaviour::MakeContinueOffer() {
    _continueOffer = std::make_unique<ContinueOfferBehaviour>();
    // The answer may come after the level object is gone; the reference then gives null and the
    // answer is dropped.
    engine::ObjectRef<LevelBehaviour> self(this);
    _continueOffer->Run([self](bool accepted) {
        if (LevelBehaviour* level = self.Get()) level->OnContinueAnswered(accepted);
    });
}

void LevelBehaviour::OnContinueAnswered(bool accepted) {
    if (!accepted) {
        FinishWithFailure();
        return;
    }
    // Cleared so that the next completed throw refills the ring again. _continueOffer stays set,
    // which makes a second loss final.
    _failConditionOccured = false;
    if (GameStateController* controller = GameStateController::Instance())
        controller->UpdateState(StateUpdateMode::CacheAndForward);
    FillRing();
}

void LevelBehaviour::FillRing() {
    // Set before the call, so a RingFilled raised inside it is not overwritten.
    _ringBusy = true;
    if (::BallSpawnController* spawn = BallSpawnController()) spawn->FillRing();
}

void LevelBehaviour::OnBallThrown() {
    _ringBusy = true;
}

// Ends the busy time and replays a held loss. A countdown that runs out during a refill thus
// brings its offer, or the final loss, here.
void LevelBehaviour::OnRingFilled() {
    _ringBusy = false;
    if (!_instantFailHeld) return;
    // Cleared first, so one held loss is replayed once.
    _instantFailHeld = false;
    OnLoseConditionOccurs(true);
}
