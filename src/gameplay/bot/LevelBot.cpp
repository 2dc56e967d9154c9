/*
 * Drives a level from start to outcome by running the headless app until the level wants
 * something, then answering it. Play loops over three cases: the level has ended, a continue offer
 * waits, or a throw can be made. Events from the game set _lost and _resolving, which OfferWaits
 * and RingAtRest combine with the level's own state to tell a pending offer from a ring still in
 * motion. The throw limit and the clock bound the loop.
 */
#include "gameplay/bot/LevelBot.h"

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/bot/BotPlayer.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"

namespace {

// The longest wait for the level to take the next throw or end, longer than the longest win bonus.
constexpr double kTurnSeconds = 60.0;
static_assert(kTurnSeconds > RemainingResourceConsumingBehaviour::kMostSeconds);
// A still level after a loss must stay still this long to count as waiting for the offer's answer.
constexpr double kOfferSettleSeconds = 1.0;

}  // namespace

BotLevelResult LevelBot::Play(GameInfo level) {
    BotLevelResult result;
    result.levelId = level.levelId;
    _lost = false;
    _resolving = false;
    // The subscriptions are made before StartLevel, so events raised while the level starts are
    // not missed.
    engine::Subscription losing(LoseGameCondition::LoseConditionOccurred, [this](bool) { _lost = true; });
    engine::Subscription thrown(ThrowingBallBehaviour::BallThrown, [this] { _resolving = true; });
    engine::Subscription resolved(BallSortingController::MatchActionsCompleted,
                                  [this] { _resolving = false; });
    const double start = _app.GetClock().MonotonicSeconds();
    const auto elapsed = [&] { return _app.GetClock().MonotonicSeconds() - start; };
    _driver.StartLevel(std::move(level));

    while (!_driver.Outcome() && result.throws < _maxThrows && elapsed() < kMaxSeconds) {
        // Waits for any of the three cases; if none comes within kTurnSeconds the game is given up
        // as stalled.
        if (!_app.RunUntil([this] { return _driver.IsReady() || _driver.Outcome() || OfferWaits(); },
                           kTurnSeconds)) {
            result.stalled = true;
            break;
        }
        if (_driver.Outcome()) break;
        if (OfferWaits()) {
            // The ring can be still for a moment between two actions. The offer is refused only if
            // nothing changes for the whole settle time; otherwise the loop looks at the level
            // afresh.
            const bool movedOn =
                _app.RunUntil([this] { return !OfferWaits() || _driver.Outcome(); }, kOfferSettleSeconds);
            if (!movedOn) _driver.Level()->FinishWithFailure();
            continue;
        }
        if (!_driver.IsReady()) continue;
        if (_thinkSeconds > 0.0) {
            _app.RunFor(_thinkSeconds);
            // The level kept running while the bot was thinking, so it may have ended, been lost
            // or stopped taking throws.
            if (_driver.Outcome() || _lost || !_driver.IsReady()) continue;
        }
        // A throw the driver does not accept is not counted and uses up none of the limit.
        if (_driver.Throw(_player.ChooseAngle(_driver))) ++result.throws;
    }
    // Time and outcome are read before EndLevel closes the level.
    result.seconds = elapsed();
    if (const auto outcome = _driver.Outcome()) {
        result.finished = true;
        result.won = *outcome;
    }
    _driver.EndLevel();
    return result;
}

bool LevelBot::OfferWaits() const {
    return _lost && !LevelBehaviour::QuestsFinished && RingAtRest();
}

// Without a level the ring does not count as at rest, so no offer is seen and Play does not call
// FinishWithFailure on a null level. A missing spawn controller counts as not filling.
bool LevelBot::RingAtRest() const {
    const LevelBehaviour* level = _driver.Level();
    if (!level) return false;
    const BallSpawnController* spawn = level->BallSpawnController();
    return !_resolving && !(spawn && spawn->IsFilling()) && !BallSortingController::isSorting &&
           !BallBehaviour::isMoving;
}
