#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/OstCoroutine.h"
#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// Starts, stops and queries routines by text key from anywhere, at most one routine per key, and
// offers the game's short waits: an action after a time, after a condition or after one fixed step.
class CoroutineController {
public:
    using Completion = OstCoroutine::Completion;
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    static inline engine::Event<OstCoroutine&> CoroutineStarted;
    static inline engine::Event<OstCoroutine&, bool> CoroutineFinished;

    static std::map<std::string, std::shared_ptr<OstCoroutine>>& Coroutines();
    static const OstLog& Log();

    // Without a key the routine is registered under its generated key.
    static void StartCoroutine(engine::Routine routine, bool overrideIfExists = false,
                               Completion onFinished = {});
    static void StartCoroutine(engine::Routine routine, std::optional<std::string> key,
                               bool overrideIfExists = false, Completion onFinished = {});
    // A null key is the generated key.
    static void StartCoroutine(engine::Routine routine, const char* key, bool overrideIfExists = false,
                               Completion onFinished = {});

    static void StopCoroutine(const std::string& key);
    // Stops whichever run of the same routine method is registered.
    static void StopCoroutine(const engine::Routine& routine);
    static bool IsCoroutineRunning(const std::string& key);
    static bool IsCoroutineRunning(const engine::Routine& routine);
    // The same for every run of one routine method; empty for an empty routine.
    static std::string GenerateKey(const engine::Routine& routine);

    // Without a key the wait runs unregistered: it cannot be stopped or queried and raises no events.
    static void DoAfterGivenTime(float time, Action action, std::optional<std::string> key = std::nullopt,
                                 bool overrideIfExists = false, bool ignoreTimeScale = true);
    // A wait as long as the fixed time step (not a wait for the next fixed step).
    static void DoAfterFixedUpdate(Action action, std::optional<std::string> key = std::nullopt,
                                   bool ignoreTimeScale = true);
    static void DoAfterCondition(Predicate predicate, Action action,
                                 std::optional<std::string> key = std::nullopt);

    // The same waits bound to an owner: once the owner is gone, the wait ends without calling
    // anything (the condition included).
    static void DoAfterGivenTime(const engine::Object& owner, float time, Action action,
                                 std::optional<std::string> key = std::nullopt, bool overrideIfExists = false,
                                 bool ignoreTimeScale = true);
    static void DoAfterFixedUpdate(const engine::Object& owner, Action action,
                                   std::optional<std::string> key = std::nullopt,
                                   bool ignoreTimeScale = true);
    static void DoAfterCondition(const engine::Object& owner, Predicate predicate, Action action,
                                 std::optional<std::string> key = std::nullopt);

private:
    static void Register(const std::string& key, engine::Routine routine, Completion onFinished);
    static void OnCoroutineFinished(OstCoroutine& coroutine, bool stopped);
    static void StartWait(engine::Routine wait, const std::optional<std::string>& key, bool overrideIfExists);

    static engine::Routine Wait(float time, Action action);
    static engine::Routine WaitInRealtime(float time, Action action);
    static engine::Routine WaitUntil(Predicate predicate, Action action);
};
