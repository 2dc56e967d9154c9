/*
 * Counts the tries to ask for a rating and, on a due one, checks the connection and then runs two
 * coroutines in a row. The first fetches a review info, the second launches the review flow with
 * it. The info passes between them through the static _playReviewInfo, so a launch needs a
 * successful request before it. Stored preferences hold the counter and the stage: the initial
 * threshold decides until the first due try, the interval afterwards.
 */
#include "services/OstRateUsController.h"

#include <memory>
#include <string>

#include "core/CoroutineController.h"
#include "platform/Preferences.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"

using platform::Preferences;
using platform::ReviewErrorCode;
using platform::ReviewInfo;
using platform::ReviewService;

namespace {

// One answer of the review service, filled in by its callback.
struct Answer {
    // Tested by the waiting coroutine, so the callbacks set it last, once the other fields are
    // filled.
    bool done = false;
    // May be empty even with NoError, which RequestReviewInfo handles as a separate failure.
    std::optional<ReviewInfo> info;
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

std::string ErrorName(ReviewErrorCode error) {
    return std::string(ReviewService::ErrorName(error));
}

}  // namespace

RemoteInt& OstRateUsController::RateUsInterval() {
    // The default 3 stays in force while the received settings lack this key.
    static RemoteInt variable("rateUsInterval", 3);
    return variable;
}

RemoteBool& OstRateUsController::RateUsEnabled() {
    static RemoteBool variable("rateUsEnabled", true);
    return variable;
}

RemoteInt& OstRateUsController::RateUsInitialThreshold() {
    static RemoteInt variable("rateUsInitialThreshold", 2);
    return variable;
}

void OstRateUsController::Initialize() {
    // Called only for the side effect of constructing the statics; the returned references are
    // dropped.
    RateUsInterval();
    RateUsEnabled();
    RateUsInitialThreshold();
}

bool OstRateUsController::Matches(int t, int n) {
    if (n == -1) return true;
    // Must come before the remainder, which would otherwise divide by zero. With n = 3, tries 3
    // and 6 match and try 4 does not.
    if (n == 0) return false;
    return t % n == 0;
}

void OstRateUsController::ShowRateUs() {
    // Counted before the checks below, so tries made while the feature is off still move the
    // counter. With threshold 2, if tries 1 and 2 fall in that time, try 3 is not due (3 % 2 = 1)
    // and try 4 is.
    const int t = RateUsTotalTryCount() + 1;
    SetRateUsTotalTryCount(t);
    if (!OstGm::IsInitialized() || !RateUsEnabled().Value()) return;
    // This stage leaves the counter running. After the reset below, an interval of 3 makes tries
    // 3, 6 and 9 due.
    if (RateUsInitialShown()) {
        if (!Matches(t, RateUsInterval().Value())) return;
    } else {
        if (!Matches(t, RateUsInitialThreshold().Value())) return;
        // Marked before the ping, so a failed ping still ends the initial stage.
        SetRateUsTotalTryCount(0);
        SetRateUsInitialShown(true);
    }
    PingAndInitiate();
}

void OstRateUsController::PingAndInitiate() {
    // The result arrives in a callback. A failed ping is only logged, so the next chance is the
    // next due try.
    InternetConnectionController::PingGoogle([](bool success) {
        if (success) {
            InitiateRateUs();
        } else {
            Log().Warning("Ping not successful");
        }
    });
}

void OstRateUsController::InitiateRateUs() {
    // Flag and count are written before the service answers, so they record started prompts.
    SetRateUsShown(true);
    SetRateUsSuccessfulShownCount(RateUsSuccessfulShownCount() + 1);
    Log().Debug("Initiate Rate Us Android");
    CoroutineController::StartCoroutine(RequestReviewInfo(), false, [](bool stopped) {
        Log().Debug(std::string("Request Info Finished. Is PlayReviewInfo null ? ") +
                    (_playReviewInfo ? "False" : "True"));
        // A stopped request or one that left no info ends the chain here.
        if (!stopped && _playReviewInfo) CoroutineController::StartCoroutine(LaunchReviewFlow());
    });
}

engine::Routine OstRateUsController::RequestReviewInfo() {
    constexpr const char* prefix = "RequestReviewInfo";
    Log().Debug("Started", prefix);
    // Shared with the callback, so the answer outlives this coroutine if it is stopped before the
    // service replies.
    auto answer = std::make_shared<Answer>();
    ReviewService::Current().RequestReviewInfo(
        [answer](std::optional<ReviewInfo> info, ReviewErrorCode error) {
            answer->info = std::move(info);
            answer->error = error;
            answer->done = true;
        });
    engine::WaitUntil answered{[answer] { return answer->done; }};
    co_yield std::move(answered);
    if (answer->error != ReviewErrorCode::NoError) {
        Log().Warning("Request Review Info Error: " + ErrorName(answer->error), prefix);
        // Hands control back to the runner once more before ending on this path.
        co_yield nullptr;
        Log().Warning("Error", prefix);
        co_return;
    }
    if (!answer->info) {
        Log().Warning("Error", prefix);
        co_return;
    }
    _playReviewInfo = std::move(answer->info);
    Log().Debug("Finished", prefix);
}

engine::Routine OstRateUsController::LaunchReviewFlow() {
    constexpr const char* prefix = "LaunchReviewFlow";
    Log().Debug("Started", prefix);
    // Keeps a direct call without a prior request from dereferencing an empty optional.
    if (!_playReviewInfo) {
        Log().Warning("Play Review Info is NULL!", prefix);
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    ReviewService::Current().LaunchReviewFlow(*_playReviewInfo, [answer](ReviewErrorCode error) {
        answer->error = error;
        answer->done = true;
    });
    engine::WaitUntil finished{[answer] { return answer->done; }};
    co_yield std::move(finished);
    // Cleared whatever the error, so one info serves one launch and the next prompt has to request
    // a new one.
    _playReviewInfo.reset();
    if (answer->error != ReviewErrorCode::NoError) {
        Log().Warning("Launch Review Flow Error: " + ErrorName(answer->error), prefix);
    }
    Log().Debug("Finished", prefix);
}

int OstRateUsController::RateUsTotalTryCount() {
    return Preferences::GetInt(_rateUsTotalTryCountKey, 0);
}

void OstRateUsController::SetRateUsTotalTryCount(int value) {
    Preferences::SetInt(_rateUsTotalTryCountKey, value);
}

bool OstRateUsController::RateUsInitialShown() {
    // A missing key reads as 0 and thus false; only a stored 1 counts as true.
    return Preferences::GetInt(_rateUsInGameInitialShownKey, 0) == 1;
}

void OstRateUsController::SetRateUsInitialShown(bool value) {
    Preferences::SetInt(_rateUsInGameInitialShownKey, value ? 1 : 0);
}

int OstRateUsController::RateUsSuccessfulShownCount() {
    return Preferences::GetInt(_rateUsSuccessfulShownCountKey, 0);
}

void OstRateUsController::SetRateUsSuccessfulShownCount(int value) {
    Preferences::SetInt(_rateUsSuccessfulShownCountKey, value);
}

bool OstRateUsController::RateUsShown() {
    return Preferences::GetInt(_rateUsShownKey, 0) == 1;
}

void OstRateUsController::SetRateUsShown(bool value) {
    Preferences::SetInt(_rateUsShownKey, value ? 1 : 0);
}

const OstLog& OstRateUsController::Log() {
    static const OstLog log("OstRateUsController", DebugLevels::Debug);
    return log;
}
