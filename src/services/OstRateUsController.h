#pragma once

#include <optional>

#include "core/OstLog.h"
#include "engine/Routine.h"
#include "platform/ReviewService.h"
#include "services/RemoteVariable.h"

// Decides when to ask the player for a store rating and then runs the store's in-app review flow
// (through platform::ReviewService::Current()). The counters persist across runs.
class OstRateUsController {
public:
    // Made on first use, so they hold their defaults before Initialize.
    static RemoteInt& RateUsInterval();
    static RemoteBool& RateUsEnabled();
    static RemoteInt& RateUsInitialThreshold();

    // Creates the remote variables (a start-up hook).
    static void Initialize();
    // Counts a try and, when one is due, pings and starts the prompt.
    static void ShowRateUs();
    static void PingAndInitiate();
    static void InitiateRateUs();
    static engine::Routine RequestReviewInfo();
    static engine::Routine LaunchReviewFlow();

    // Whether try t is due for n: always for -1, never for 0, else at each multiple of n.
    static bool Matches(int t, int n);

    static int RateUsTotalTryCount();
    static void SetRateUsTotalTryCount(int value);
    static bool RateUsInitialShown();
    static void SetRateUsInitialShown(bool value);
    static int RateUsSuccessfulShownCount();
    static void SetRateUsSuccessfulShownCount(int value);
    static bool RateUsShown();
    static void SetRateUsShown(bool value);

private:
    static constexpr const char* _rateUsTotalTryCountKey = "rateUsTotalTryCount";
    static constexpr const char* _rateUsInGameInitialShownKey = "rateUsInGameInitialShown";
    static constexpr const char* _rateUsSuccessfulShownCountKey = "rateUsSuccessfulShownCount";
    static constexpr const char* _rateUsShownKey = "ostrelRateUsShown";

    static const OstLog& Log();

    static inline std::optional<platform::ReviewInfo> _playReviewInfo;
};
