/*
 * Tracks connectivity in static state that is shared by the whole program. A polling coroutine
 * feeds each reading into SetInternetReachability, which derives the connection flag, and
 * listeners hear about changes only. The ping is a separate path: it reports to its own callback
 * and leaves the connection flag alone.
 */
#include "services/InternetConnectionController.h"

#include <cmath>
#include <memory>

#include "core/CoroutineController.h"
#include "engine/Time.h"
#include "platform/Ping.h"

namespace {

constexpr const char* PingRoutineKey = "PingRoutine";
constexpr const char* PingSkipTimerKey = "PingSkipTimer";

// The ping ends on its own after this, so a ping that got no skip timer (its key was still held
// by the previous ping's) cannot keep "PingRoutine" registered for ever.
constexpr double PingDeadlineSeconds = 2.0 * InternetConnectionController::PingTimeOutDuration / 1000.0;

}  // namespace

const OstLog& InternetConnectionController::Log() {
    static const OstLog log("InternetConnectionController", DebugLevels::Info);
    return log;
}

void InternetConnectionController::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    // Read once right away, so HasConnection is already meaningful when Initialize returns.
    SetInternetReachability(platform::Reachability::Current());
    CoroutineController::StartCoroutine(CheckInternetConnectionRoutine());
}

void InternetConnectionController::DoAfterConnectionAvailable(std::function<void()> action) {
    if (HasConnection()) {
        action();
        return;
    }
    // With a connection the action runs before the call returns; otherwise it waits for a raise
    // with true, and the predicate turns down a raise with false.
    StatusChanged.Once([](bool hasConnection) { return hasConnection; },
                       [action = std::move(action)](bool) { action(); });
}

void InternetConnectionController::PingGoogle(std::function<void(bool)> callback) {
    CoroutineController::StartCoroutine(PingRoutine(platform::Ping::Target(), std::move(callback)),
                                        PingRoutineKey, false);
}

void InternetConnectionController::SetHasConnection(bool hasConnection) {
    if (_hasConnection == hasConnection) return;
    _hasConnection = hasConnection;
    StatusChanged.Raise(hasConnection);
}

void InternetConnectionController::SetInternetReachability(platform::ReachabilityLevel reachability) {
    // A move between two reachable levels calls ConnectionSourceChanged but raises no
    // StatusChanged, because the flag stays true. Losing the connection calls the first with true,
    // then raises the second with false.
    if (_internetReachability == reachability) return;
    _internetReachability = reachability;
    if (ConnectionSourceChanged) ConnectionSourceChanged(_hasConnection);
    SetHasConnection(reachability != platform::ReachabilityLevel::NotReachable);
}

engine::Routine InternetConnectionController::CheckInternetConnectionRoutine() {
    while (true) {
        SetInternetReachability(platform::Reachability::Current());
        co_yield engine::WaitForSecondsRealtime{1.0};
    }
}

// The address and callback are taken by value because the coroutine frame must own them across the
// suspension.
engine::Routine InternetConnectionController::PingRoutine(std::string address,
                                                          std::function<void(bool)> callback) {
    const double started = engine::Time::RealtimeSinceStartup();
    const platform::Ping ping = platform::Ping::Start(address, PingDeadlineSeconds);
    Log().Debug("Ping started");
    // The flag is shared between pings, so it is cleared before the new timer is set; a leftover
    // true would end the wait at once.
    _skipPing = false;
    CoroutineController::DoAfterGivenTime(
        PingTimeOutDuration / 1000.0f, [] { _skipPing = true; }, PingSkipTimerKey, false);

    // Ends at the first of two events: the ping finishing, or the skip timer firing after 100 /
    // 1000 = 0.1 seconds. The ping's own deadline is 2 * 100 / 1000 = 0.2 seconds. Capturing ping
    // by reference works because it lives in the coroutine frame.
    engine::WaitUntil skippedOrDone{[&ping] { return _skipPing || ping.IsDone(); }};
    co_yield std::move(skippedOrDone);
    const double watchMs = (engine::Time::RealtimeSinceStartup() - started) * 1000.0;
    const auto report = [&callback](bool online) {
        if (callback) callback(online);
    };

    if (ping.IsDone()) {
        Log().Debug("Ping completed.");
        Log().Debug("Ping time: " + std::to_string(ping.TimeMs()));
        // Finishing is not enough: a negative time or one above the limit reports offline, while
        // exactly 100 still reports online.
        if (ping.TimeMs() < 0 || ping.TimeMs() > PingTimeOutDuration) {
            Log().Warning("Rateus Timeout. ping.time:" + std::to_string(ping.TimeMs()));
            report(false);
            // A ping can finish with a negative time before the timer fires; stopping the timer
            // then frees its key for the next ping.
            if (CoroutineController::IsCoroutineRunning(PingSkipTimerKey)) {
                CoroutineController::StopCoroutine(PingSkipTimerKey);
            }
        } else {
            report(true);
        }
    } else {
        Log().Warning(_skipPing ? "Ping failed." : "Unknown state.");
        report(false);
    }
    Log().Debug("Watch time: " + std::to_string(std::lround(watchMs)));
}
