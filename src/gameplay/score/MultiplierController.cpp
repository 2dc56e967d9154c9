/*
 * Runs a timed multiplier against the server clock. The bonus end is stored in PlayerData, so
 * enabling the object or finishing the data load can resume the timer, and a claimed balloon
 * starts or extends it. BeginTimer starts the Timer routine, which leads to OnTimerFinished;
 * StopTimer comes before each BeginTimer so that two routines do not count at once.
 */
#include "gameplay/score/MultiplierController.h"

#include "core/DateTimeText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/balloon/MultiplierBalloonElement.h"
#include "services/OstGm.h"

void MultiplierController::OnBalloonMultiplierClaimed() {
    if (PlayerData::CurrentMultiplier() != Multiplier) PlayerData::SetCurrentMultiplier(Multiplier);
    StartTimer(MultiplierSource::Balloon);
}

void MultiplierController::StartTimer(MultiplierSource source) {
    const DateTime now = OstGm::ServerTimeNow();
    std::optional<DateTime> storedEnd;
    const std::string stored = PlayerData::BonusEndTime();
    DateTime parsed;
    if (!stored.empty() && DateTimeText::TryParse(stored, parsed)) storedEnd = parsed;
    const int minutes =
        source == MultiplierSource::Balloon ? GameConfig::Instance().BalloonBonusMultiplierTime.Value() : 0;
    StopTimer();
    // A bonus still running is extended, not replaced: at 12:00 with a stored end of 12:05, 10
    // more minutes end at 12:15. A past or unreadable end counts from now.
    const DateTime from = storedEnd && *storedEnd > now ? *storedEnd : now;
    BeginTimer(from.AddMinutes(minutes));
}

// Also reached from ResumeTimer when no end is stored, so MultiplierEnded can be raised without a
// timer having run.
void MultiplierController::OnTimerFinished() {
    _isTimerRunning = false;
    PlayerData::SetCurrentMultiplier(1);
    PlayerData::SetBonusEndTime("");
    MultiplierEnded.Raise();
}

engine::Routine MultiplierController::Timer(DateTime targetTime, std::function<void()> onComplete) {
    if (targetTime < OstGm::ServerTimeNow()) {
        // Before the server clock is known a past end only looks past: the later resume decides.
        if (ClockSettled()) onComplete();
        co_return;
    }
    _isTimerRunning = true;
    MultiplierStarted.Raise();
    PlayerData::SetBonusEndTime(DateTimeText::ToInvariantString(targetTime));
    // Even a passed end keeps the loop waiting until the clock is settled, so the bonus is not
    // ended on an unreliable time.
    while (targetTime > OstGm::ServerTimeNow() || !ClockSettled()) {
        const TimeSpan left = targetTime - OstGm::ServerTimeNow();
        _timer = left > TimeSpan::zero() ? left : TimeSpan::zero();
        co_yield engine::WaitForSecondsRealtime{1.0};
    }
    _timer = TimeSpan::zero();
    // Dropped before the callback, so a timer started by a MultiplierEnded handler keeps its own
    // handle.
    _timerRoutine.reset();
    onComplete();
}

void MultiplierController::ResumeTimer() {
    const std::string stored = PlayerData::BonusEndTime();
    if (stored.empty()) {
        OnTimerFinished();
        return;
    }
    DateTime end;
    if (!DateTimeText::TryParse(stored, end)) {
        engine::Log::Warning("MultiplierController: the stored bonus end \"" + stored +
                             "\" cannot be read; the bonus ends");
        OnTimerFinished();
        return;
    }
    StopTimer();
    BeginTimer(end);
}

void MultiplierController::BeginTimer(DateTime end) {
    engine::ObjectRef<MultiplierController> self(this);
    _timerRoutine = StartRoutine(Timer(end, [self] {
        if (MultiplierController* controller = self.Get()) controller->OnTimerFinished();
    }));
    // A past end lets the routine finish inside StartRoutine, before the handle is assigned; the
    // finished handle is dropped here.
    if (_timerRoutine && !IsRoutineRunning(*_timerRoutine)) _timerRoutine.reset();
}

void MultiplierController::StopTimer() {
    if (_timerRoutine) StopRoutine(*_timerRoutine);
    _timerRoutine.reset();
}

bool MultiplierController::ClockSettled() {
    return OstGm::IsInitialized() || GameController::IsInitialized;
}

void MultiplierController::OnEnable() {
    _balloonClaimed = engine::Subscription(MultiplierBalloonElement::BalloonMultiplierClaimed,
                                           [this] { OnBalloonMultiplierClaimed(); });
    ResumeTimer();
}

void MultiplierController::Start() {
    // The resume from OnEnable may have met an unsettled clock and left a past end undecided, so
    // it is repeated after loading.
    GameController::DoAfterDataLoaded(*this, [this] { ResumeTimer(); });
}

void MultiplierController::OnDisable() {
    StopTimer();
    _balloonClaimed.Reset();
}
