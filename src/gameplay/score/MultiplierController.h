#pragma once

#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "gameplay/score/MultiplierSource.h"

// The timed score bonus: sets the player's multiplier, keeps the bonus end across restarts and
// counts it down once per second of real time against the server-corrected clock.
class MultiplierController : public SingletonBehaviour<MultiplierController> {
public:
    static constexpr int Multiplier = 2;

    // A countdown started (also when resumed or extended).
    static inline engine::Event<> MultiplierStarted;
    // The bonus is over (also when there was none to resume).
    static inline engine::Event<> MultiplierEnded;

    // The remaining bonus time while the countdown runs.
    TimeSpan GetTimer() const { return _timer; }
    void SetTimer(TimeSpan value) { _timer = value; }
    bool IsTimerActive() const { return _isTimerRunning; }

    void OnBalloonMultiplierClaimed();
    // Extends a running bonus from its end, or starts one from now.
    void StartTimer(MultiplierSource source);
    void OnTimerFinished();
    engine::Routine Timer(DateTime targetTime, std::function<void()> onComplete);

protected:
    void OnAwake() override {}
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ResumeTimer();
    void BeginTimer(DateTime end);
    void StopTimer();
    // A past end may be acted on: the server clock is known, or start-up ended without it.
    static bool ClockSettled();

    TimeSpan _timer{0};
    bool _isTimerRunning = false;
    std::optional<engine::RoutineHandle> _timerRoutine;
    engine::Subscription _balloonClaimed;
};
