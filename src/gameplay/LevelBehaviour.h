#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class BallBehaviour;
class BallSortingController;
class BallSpawnController;
class ContinueOfferBehaviour;
class PlayerProgressBehaviour;
class RemainingResourceConsumingBehaviour;
class ThrowingBallController;

// The root component of the level object: holds the level's controllers and the ring, and decides
// how the level ends once a throw's resolution is over.
class LevelBehaviour : public engine::Component {
public:
    LevelBehaviour();
    ~LevelBehaviour() override;

    // The level ended; true = won.
    static inline engine::Event<bool> GameOver;
    static inline engine::Event<> Destroyed;
    static inline engine::Event<> QuestsCompleted;
    // 0.5 s of real time after the level object wakes, with the player level.
    static inline engine::Event<int> LevelStarted;
    // Every quest is done; cleared when the level object is destroyed.
    static inline bool QuestsFinished = false;

    // The ball objects on the ring in ring order.
    std::vector<BallBehaviour*> Balls;
    int BallCount() const { return static_cast<int>(Balls.size()); }

    ::BallSortingController* BallSortingController() const;
    ::ThrowingBallController* ThrowingBallController() const;
    ::BallSpawnController* BallSpawnController() const;
    // Level template values; found on the level object when left unset.
    void SetControllers(::BallSpawnController* spawn, ::ThrowingBallController* throwing,
                        ::BallSortingController* sorting);

    void Initialize();
    void OnMaxBallCountReached();
    void OnOneQuestCompleted();
    void OnLoseConditionOccurs(bool isInstantFail);
    void OnMatchActionsCompleted();
    void FinishWithSuccess();
    void FinishWithFailure();
    // The player leaves a level that has not ended: it ends as lost, as every listener of GameOver
    // sees it (one energy, the progress step reported as failed), without the defeat panel.
    void Abandon();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakeContinueOffer();
    void OnContinueAnswered(bool accepted);
    void FillRing();
    void OnBallThrown();
    void OnRingFilled();

    engine::ObjectRef<::BallSortingController> _ballSortingController;
    engine::ObjectRef<::ThrowingBallController> _throwingBallController;
    engine::ObjectRef<::BallSpawnController> _ballSpawnController;
    bool _questsCompleted = false;
    bool _failConditionOccured = false;
    bool _maxBallCountReached = false;
    bool _finishPanelOpened = false;
    // From a throw (or a refill the level asks for) until RingFilled.
    bool _ringBusy = false;
    // A countdown loss that came while the ring was busy, acted on once it is at rest.
    bool _instantFailHeld = false;
    std::unique_ptr<RemainingResourceConsumingBehaviour> _resourceConsumer;
    std::unique_ptr<ContinueOfferBehaviour> _continueOffer;
    std::unique_ptr<PlayerProgressBehaviour> _playerProgressBehaviour;
    std::vector<engine::Subscription> _subscriptions;
};
