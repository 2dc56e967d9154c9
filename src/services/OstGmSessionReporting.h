/*
 * Holds one reporter's working state: counts and revenue estimates per ad format, a stopwatch, and
 * an ordered collection of impression records. Pause, focus and authorization changes reach it
 * through subscriptions it owns, while its routines are stepped by an outside runner. The texts
 * and the duration are reached through static accessors and have no field here, so they are not
 * tied to one instance.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AdFormat.h"
#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/IDFAAuthorizationStatus.h"
#include "services/ImpressionData.h"
#include "services/Stopwatch.h"

// Measures foreground time, gathers the session's ad impressions and reports both to the
// game-manager server, as one legacy "updateSession" form or as queued session records.
class OstGmSessionReporting {
public:
    static constexpr const char* RawImpressionDataKey = "gmRawImpressionData";
    static constexpr const char* SentImpressionDataKey = "gmSentImpressionData";
    static constexpr const char* UpdatedSessionDataKeys = "gmUpdatedSessionDataKeys";
    static constexpr const char* DurationKey = "gmSessionDuration";
    static constexpr const char* RetrySessionDataKey = "RetrySessionData";
    static constexpr const char* RetrySessionSuccessDataKey = "RetrySessionSuccess";

    OstGmSessionReporting();
    ~OstGmSessionReporting();
    // A copy would share the _alive flag with its source, so a callback could no longer tell which
    // of the two is gone.
    OstGmSessionReporting(const OstGmSessionReporting&) = delete;
    OstGmSessionReporting& operator=(const OstGmSessionReporting&) = delete;

    void SaveAdWatched(const ImpressionData& data);
    void SaveAdWatched(AdFormat format);
    void UpdateEstimatedAdRevenue(double revenue, AdFormat format);
    void ReportSession(int duration, bool updateDuration);
    void HandleTimerAndReportSession(bool shouldStop);
    void OnPauseStateChanged(bool paused);
    void OnFocusStateChanged(bool focused);
    void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);
    void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);

    void ReportSessionForLegacyMarketing();
    // Returns a routine, so the caller has to hand it to a runner, unlike the plain call for the
    // legacy form.
    engine::Routine ReportSessionForImpressionBasedMarketing(bool updateDuration);
    void NotifyServerWithKeys();
    void ClearImpressionData();
    void StartIntervalRoutine();
    void StopIntervalRoutine();
    void RestartTimer();

    static std::string RawImpressionData();
    static void SetRawImpressionData(const std::string& value);
    static std::string SentSessionData();
    static void SetSentSessionData(const std::string& value);
    static std::string UpdatedSessionDataKeyString();
    static void SetUpdatedSessionDataKeyString(const std::string& value);
    static int Duration();
    static void SetDuration(int value);

    bool IsSessionDataUpdateInProgress() const { return _isSessionDataUpdateInProgress; }
    // The reference is valid only as long as the reporter lives.
    const Stopwatch& Timer() const { return _stopwatch; }

private:
    engine::Routine SendSessionDataInInterval();
    engine::Routine NotifyServerRoutine();
    void StoreImpressionData();
    void LoadImpressionData();

    bool _isSessionDataUpdateInProgress = false;
    static constexpr int _retryInterval = 10;
    static constexpr int _sendSessionDataInterval = 30;
    // These counts and the revenue sums below start at zero with each new reporter.
    int _rewardedCountInCurrentSession = 0;
    int _interstitialCountInCurrentSession = 0;
    int _bannerCountInCurrentSession = 0;
    double _estimatedBannerRevenue = 0.0;
    double _estimatedInterstitialRevenue = 0.0;
    double _estimatedRewardedRevenue = 0.0;
    // The runner's key of the running interval routine.
    std::optional<std::string> _sendSessionDataInIntervalEnumerator;
    Stopwatch _stopwatch;
    // Merge key (network + "_" + format) to record, in insertion order.
    std::vector<std::pair<std::string, ImpressionData>> _impressionDataCollection;
    OstLog _log;
    // Lets callbacks of the runner and the login notice that this reporter is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Members are destroyed in reverse order of declaration, so the four subscriptions go first,
    // while the stopwatch, the collection and the log that handlers may use still exist.
    engine::Subscription _authorizationStatusSubscription;
    engine::Subscription _nativeUiSubscription;
    engine::Subscription _pauseSubscription;
    engine::Subscription _focusSubscription;
};
