/*
 * Keeps running routines in one static map by text key and reports their start and end through two
 * static events. The StartCoroutine forms settle on a key, deal with a run that already holds it,
 * and pass the routine to Register. An entry leaves the map either when its routine finishes by
 * itself or through StopCoroutine, and each path raises CoroutineFinished. The timed and
 * conditional waits are small routines that use this map only when they have a key.
 */
#include "core/CoroutineController.h"

#include <fmt/format.h>

#include "core/CoroutineWorker.h"
#include "engine/Time.h"

// Built on first use, so it is ready even when called during the start-up of other static objects.
std::map<std::string, std::shared_ptr<OstCoroutine>>& CoroutineController::Coroutines() {
    static std::map<std::string, std::shared_ptr<OstCoroutine>> coroutines;
    return coroutines;
}

const OstLog& CoroutineController::Log() {
    static const OstLog log("CoroutineController", DebugLevels::Warning);
    return log;
}

void CoroutineController::StartCoroutine(engine::Routine routine, bool overrideIfExists,
                                         Completion onFinished) {
    // The typed empty optional selects the overload that generates a key.
    StartCoroutine(std::move(routine), std::optional<std::string>(), overrideIfExists, std::move(onFinished));
}

void CoroutineController::StartCoroutine(engine::Routine routine, const char* key, bool overrideIfExists,
                                         Completion onFinished) {
    // Null is tested first because a std::string must not be built from a null pointer.
    StartCoroutine(std::move(routine), key ? std::optional<std::string>(key) : std::nullopt, overrideIfExists,
                   std::move(onFinished));
}

void CoroutineController::StartCoroutine(engine::Routine routine, std::optional<std::string> key,
                                         bool overrideIfExists, Completion onFinished) {
    // The key is taken before the routine is moved away. Without a key, two runs of the same
    // routine method share one name and so collide.
    const std::string resolved = key ? *key : GenerateKey(routine);
    if (Coroutines().contains(resolved)) {
        if (!overrideIfExists) {
            Log().Warning(
                fmt::format("Coroutine ALREADY exists! Key: {}\nHint: You can override it or if you want "
                            "multiple instances then give this coroutine a key!",
                            resolved));
            // The new routine is dropped here and its onFinished is not called; the run already
            // registered goes on.
            return;
        }
        Log().Info(fmt::format("Coroutine already exists! It will be OVERRIDEN! Key: {}", resolved));
        // The old run is removed and reported as stopped before the new one is registered, so
        // handlers see the end before the start.
        StopCoroutine(resolved);
    }
    Register(resolved, std::move(routine), std::move(onFinished));
}

void CoroutineController::Register(const std::string& key, engine::Routine routine, Completion onFinished) {
    Log().Debug("Coroutine will be started. Key: " + key);
    std::shared_ptr<OstCoroutine> coroutine =
        OstCoroutine::Create(key, std::move(routine), std::move(onFinished));
    coroutine->Finished.Once(
        [](OstCoroutine& finished, bool stopped) { OnCoroutineFinished(finished, stopped); });
    coroutine->Start();
    Coroutines()[key] = coroutine;
    // Raised after the map holds the run, so a handler can look it up or stop it by key.
    CoroutineStarted.Raise(*coroutine);
}

void CoroutineController::OnCoroutineFinished(OstCoroutine& coroutine, bool stopped) {
    // StopCoroutine removes a stopped run and raises the event itself; going on here would do that
    // work a second time.
    if (stopped) return;
    const std::string key = coroutine.Key().value_or("");
    const auto found = Coroutines().find(key);
    if (found == Coroutines().end()) {
        Log().Warning("Coroutine does NOT exist! Key: " + key);
        return;
    }
    // Held until the event is raised: the map may have held the last reference.
    const std::shared_ptr<OstCoroutine> keep = found->second;
    // Erased before the event, so a handler may start a routine under the same key without meeting
    // the finished one.
    Coroutines().erase(found);
    CoroutineFinished.Raise(coroutine, false);
}

void CoroutineController::StopCoroutine(const std::string& key) {
    const auto found = Coroutines().find(key);
    if (found == Coroutines().end()) {
        Log().Warning("Coroutine does NOT exist! Key: " + key);
        return;
    }
    // This copy keeps the object alive for the event, after the map has given up its own
    // reference.
    const std::shared_ptr<OstCoroutine> coroutine = found->second;
    coroutine->Stop();
    Coroutines().erase(found);
    // The flag true tells handlers that the run was stopped, where a natural finish passes false.
    CoroutineFinished.Raise(*coroutine, true);
    Log().Debug("Coroutine is STOPPED! Key: " + key);
}

void CoroutineController::StopCoroutine(const engine::Routine& routine) {
    // The routine passed in serves only to find the key and is not itself run; an invalid one is
    // ignored.
    if (routine.IsValid()) StopCoroutine(GenerateKey(routine));
}

bool CoroutineController::IsCoroutineRunning(const std::string& key) {
    const auto found = Coroutines().find(key);
    // An entry in the map is not enough: its routine must also report that it is running.
    return found != Coroutines().end() && found->second->Running();
}

bool CoroutineController::IsCoroutineRunning(const engine::Routine& routine) {
    return IsCoroutineRunning(GenerateKey(routine));
}

std::string CoroutineController::GenerateKey(const engine::Routine& routine) {
    return routine.Name();
}

void CoroutineController::StartWait(engine::Routine wait, const std::optional<std::string>& key,
                                    bool overrideIfExists) {
    // A key sends the wait through the map and its duplicate check. Without one it runs directly
    // on the worker, and if there is no worker the wait is dropped and its action is not called.
    if (key) {
        StartCoroutine(std::move(wait), *key, overrideIfExists);
    } else if (CoroutineWorker* host = CoroutineWorker::Instance()) {
        host->StartRoutine(std::move(wait));
    }
}

void CoroutineController::DoAfterGivenTime(float time, Action action, std::optional<std::string> key,
                                           bool overrideIfExists, bool ignoreTimeScale) {
    // The flag picks the clock: real time when the time scale is ignored, game time otherwise.
    StartWait(ignoreTimeScale ? WaitInRealtime(time, std::move(action)) : Wait(time, std::move(action)), key,
              overrideIfExists);
}

void CoroutineController::DoAfterFixedUpdate(Action action, std::optional<std::string> key,
                                             bool ignoreTimeScale) {
    // The false means no override: a second call under a key still in use is refused with a
    // warning, and its action is lost.
    DoAfterGivenTime(engine::Time::FixedDeltaTime(), std::move(action), std::move(key), false,
                     ignoreTimeScale);
}

void CoroutineController::DoAfterCondition(Predicate predicate, Action action,
                                           std::optional<std::string> key) {
    StartWait(WaitUntil(std::move(predicate), std::move(action)), key, false);
}

void CoroutineController::DoAfterGivenTime(const engine::Object& owner, float time, Action action,
                                           std::optional<std::string> key, bool overrideIfExists,
                                           bool ignoreTimeScale) {
    // Only the action is bound to the owner, so the wait lasts its full time even if the owner
    // goes first.
    DoAfterGivenTime(time, engine::WhileAlive(owner, std::move(action)), std::move(key), overrideIfExists,
                     ignoreTimeScale);
}

void CoroutineController::DoAfterFixedUpdate(const engine::Object& owner, Action action,
                                             std::optional<std::string> key, bool ignoreTimeScale) {
    DoAfterFixedUpdate(engine::WhileAlive(owner, std::move(action)), std::move(key), ignoreTimeScale);
}

void CoroutineController::DoAfterCondition(const engine::Object& owner, Predicate predicate, Action action,
                                           std::optional<std::string> key) {
    const engine::ObjectRef<const engine::Object> alive(owner);
    // The owner is tested first, so a lost owner ends the wait without calling a predicate that
    // may use it. The wrapped action then does nothing.
    DoAfterCondition([alive, predicate = std::move(predicate)] { return !alive || predicate(); },
                     engine::WhileAlive(owner, std::move(action)), std::move(key));
}

// The parameters are taken by value because the routine outlives the call that made it; references
// could dangle by the time it resumes.
engine::Routine CoroutineController::Wait(float time, Action action) {
    co_yield engine::WaitForSeconds{time};
    if (action) action();
}

engine::Routine CoroutineController::WaitInRealtime(float time, Action action) {
    co_yield engine::WaitForSecondsRealtime{time};
    if (action) action();
}

engine::Routine CoroutineController::WaitUntil(Predicate predicate, Action action) {
    engine::WaitUntil until{std::move(predicate)};
    co_yield std::move(until);
    if (action) action();
}
