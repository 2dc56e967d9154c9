/*
 * Runs a routine inside a wrapper coroutine that checks the running and paused flags before each
 * step. Start hands the wrapper to CoroutineWorker, while Stop only changes flags. The wrapper
 * itself reports the end, first to Callback and then to Finished.
 */
#include "core/OstCoroutine.h"

#include <fmt/format.h>

#include "core/CoroutineWorker.h"
#include "engine/Log.h"

std::shared_ptr<OstCoroutine> OstCoroutine::Create(std::optional<std::string> key, engine::Routine routine,
                                                   Completion callback) {
    return std::shared_ptr<OstCoroutine>(
        new OstCoroutine(std::move(key), std::move(routine), std::move(callback)));
}

OstCoroutine::OstCoroutine(std::optional<std::string> key, engine::Routine routine, Completion callback)
    : Callback(std::move(callback)), _key(std::move(key)), _routine(std::move(routine)) {}

void OstCoroutine::Start() {
    _running = true;
    if (CoroutineWorker* host = CoroutineWorker::Instance())
        host->StartRoutine(CallWrapper(shared_from_this()));
}

void OstCoroutine::Stop() {
    _stopped = true;
    _running = false;
}

// The coroutine frame holds self by value, which keeps the object alive for as long as the wrapper
// exists.
engine::Routine OstCoroutine::CallWrapper(std::shared_ptr<OstCoroutine> self) {
    // The inner routine's first step runs on the frame after the start, never inside it.
    co_yield nullptr;
    // Running is tested before paused, so stopping a paused routine still ends it.
    while (self->_running) {
        if (self->_paused) {
            co_yield nullptr;
            continue;
        }
        // Stays false when MoveNext throws, so a failed routine ends like a finished one and
        // reports stopped as false unless Stop was called.
        bool more = false;
        try {
            more = self->_routine.MoveNext();
        } catch (const std::exception& error) {
            engine::Log::Exception(
                fmt::format("Coroutine {} ended by an exception: {}", self->_key.value_or(""), error.what()));
        }
        if (!more) {
            self->_running = false;
            break;
        }
        co_yield std::move(self->_routine.Current());
    }
    if (self->Callback) self->Callback(self->_stopped);
    self->Finished.Raise(*self, self->_stopped);
}
