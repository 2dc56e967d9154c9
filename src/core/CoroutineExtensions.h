/*
 * Offers thin forwarding forms of the controller's calls that put the action or routine first.
 * They hold no state, so keys, duplicates and events follow the controller's rules. The wait forms
 * take no owner, so whatever an action captures must stay valid until it has run or its wait is
 * stopped.
 */
#pragma once

#include "core/CoroutineController.h"

// Call forms that read from the action or the routine, forwarding to CoroutineController.
struct ActionExtensions {
    static void DoAfterFixedUpdate(CoroutineController::Action action,
                                   std::optional<std::string> key = std::nullopt) {
        CoroutineController::DoAfterFixedUpdate(std::move(action), std::move(key));
    }
    static void DoAfterCondition(CoroutineController::Action action, CoroutineController::Predicate predicate,
                                 std::optional<std::string> key = std::nullopt) {
        // The two callables change places here, since the controller takes the predicate before
        // the action.
        CoroutineController::DoAfterCondition(std::move(predicate), std::move(action), std::move(key));
    }
    static void DoAfterGivenTime(CoroutineController::Action action, float time,
                                 std::optional<std::string> key = std::nullopt) {
        // Override and time scale keep the controller's defaults: a key in use is refused, and the
        // wait runs in real time.
        CoroutineController::DoAfterGivenTime(time, std::move(action), std::move(key));
    }
};

struct EnumeratorExtensions {
    static void StartCoroutine(engine::Routine routine, bool overrideIfExists = false,
                               CoroutineController::Completion onFinished = {}) {
        CoroutineController::StartCoroutine(std::move(routine), overrideIfExists, std::move(onFinished));
    }
    static void StartCoroutine(engine::Routine routine, const std::string& key, bool overrideIfExists = false,
                               CoroutineController::Completion onFinished = {}) {
        // An empty string still counts as a given key and does not lead to a generated one.
        CoroutineController::StartCoroutine(std::move(routine), std::optional<std::string>(key),
                                            overrideIfExists, std::move(onFinished));
    }
    // Works through the generated key, so a routine freshly made from the same method can stop the
    // registered run.
    static void StopCoroutine(const engine::Routine& routine) { CoroutineController::StopCoroutine(routine); }
    // By key alone; the routine is not looked at.
    static void StopCoroutine(const engine::Routine& /*routine*/, const std::string& key) {
        CoroutineController::StopCoroutine(key);
    }
};
