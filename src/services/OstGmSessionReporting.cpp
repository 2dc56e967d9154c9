/*
 * Gathers watched ads, ad revenue and foreground seconds and reports them in one of two ways,
 * chosen by LegacyMarketingEnabled. The legacy way posts running totals and resets them. The other
 * way packs stored seconds and impressions into a keyed record, adds it to a queue in Preferences
 * and posts the whole queue; after a good status the record keys move to a second stored list,
 * which a further request confirms. A stopwatch driven by pause, focus and interval events
 * supplies the seconds. An in-progress flag admits one queue send at a time, and failed queue or
 * key requests are repeated from what is stored.
 */
#include "services/OstGmSessionReporting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "platform/FormBody.h"
#include "platform/HttpResponse.h"
#include "platform/Preferences.h"
#include "services/ImpressionDataContainer.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"
#include "services/OstGmHelper.h"
#include "services/OstGmHttp.h"
#include "services/OstGmIDFAController.h"
#include "services/SentSessionDataContainer.h"

using platform::Preferences;

namespace {

constexpr const char* NotInitializedMessage = "Ostrel GM is NOT initialized yet!";
// Stands for "nothing stored" in the impression and queue texts.
// ReportSessionForImpressionBasedMarketing compares against exactly this text, so clearing must
// write it too.
constexpr const char* EmptyText = "{}";
constexpr double RequestTimeOutSeconds = 10.0;
constexpr int Mediation = 2;
// DateTime ticks of 1970-01-01 00:00 UTC.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::None:
            return "None";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedVideo:
            return "RewardedVideo";
        case AdFormat::Native:
            return "Native";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new enumerator has no name here.
    return "Unknown";
}

// Truncated toward zero and held inside the 32-bit range.
int TruncatedRevenue(double revenue) {
    const double truncated = std::trunc(revenue);
    // NaN is the one value unequal to itself. It must be caught before the cast, since std::clamp
    // would let it through and converting it to int is undefined. Otherwise 2.9 gives 2, -2.9
    // gives -2 and 3e9 gives 2147483647.
    if (!(truncated == truncated)) return 0;
    return static_cast<int>(std::clamp(truncated, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    // Without this, an empty text would come back as one empty key instead of no keys.
    if (text.empty()) return keys;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // For the last key comma is npos, and substr cuts the oversized length at the end of the
        // text. "a,b" gives "a" and "b".
        keys.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return keys;
        start = comma + 1;
    }
}

// The stored keys less one of each key an acknowledgement carried; keys stored while it was in
// flight stay for the next one.
std::string KeysLeftAfter(const std::string& stored, const std::string& acknowledged) {
    std::vector<std::string> left = SplitKeys(stored);
    for (const std::string& key : SplitKeys(acknowledged)) {
        const auto found = std::find(left.begin(), left.end(), key);
        // Erases one match and not all of them: stored "a,b,a" less acknowledged "a,b" leaves "a".
        // An acknowledged key that is no longer stored is passed over.
        if (found != left.end()) left.erase(found);
    }
    return fmt::format("{}", fmt::join(left, ","));
}

std::string NewSessionKey() {
    // Ticks become whole seconds since 1970, so player 42 at 1000 seconds gets "42_1000". Two
    // records made within one second share a key, which is why keys are removed one occurrence at
    // a time elsewhere.
    const std::int64_t seconds = (OstGm::ServerTimeNow().Ticks() - UnixEpochTicks) / DateTime::TicksPerSecond;
    return std::to_string(OstGm::PlayerId()) + "_" + std::to_string(seconds);
}

}  // namespace

OstGmSessionReporting::OstGmSessionReporting()
    : _log("OstGmSessionReporting", DebugLevels::Debug),
      _authorizationStatusSubscription(
          OstGmIDFAController::AuthorizationStatusChanged,
          [this](IDFAAuthorizationStatus status) { OnAuthorizationStatusChanged(status); }),
      _nativeUiSubscription(OstGmIDFAController::IDFANativeUiAuthorizationInitiated,
                            [this](bool atStart, bool isInitial, int count) {
                                OnIDFANativeUiAuthorizationInitiated(atStart, isInitial, count);
                            }) {
    LoadImpressionData();
    std::weak_ptr<bool> alive = _alive;
    // Pause and focus are followed only once the controller is initialized, and the stopwatch
    // starts at the same moment, so foreground time counts from there.
    OstGmControllerBase::DoAfterInitialized([this, alive] {
        if (alive.expired()) return;
        _pauseSubscription = engine::Subscription(OstGmControllerBase::PauseStateChanged,
                                                  [this](bool paused) { OnPauseStateChanged(paused); });
        _focusSubscription = engine::Subscription(OstGmControllerBase::FocusStateChanged,
                                                  [this](bool focused) { OnFocusStateChanged(focused); });
        _stopwatch.Start();
    });
    OstGm::DoAfterInitialized([this, alive] {
        // The legacy setting is read only after initialization. When it is on, no interval routine
        // starts, and reports come from pause and focus loss.
        if (alive.expired() || OstGm::GameSettings().LegacyMarketingEnabled()) return;
        if (!SentSessionData().empty())
            ReportSession(0, false);
        else if (!UpdatedSessionDataKeyString().empty())
            NotifyServerWithKeys();
        StartIntervalRoutine();
    });
}

// The runner may outlive this reporter (and be gone before it at exit): routines check _alive instead.
OstGmSessionReporting::~OstGmSessionReporting() = default;

// The accessors from here to SetDuration keep no copy in memory. A read after a wait therefore
// sees what other routines wrote meanwhile, and the values carry over to the next run.
std::string OstGmSessionReporting::RawImpressionData() {
    return Preferences::GetString(RawImpressionDataKey, EmptyText);
}
void OstGmSessionReporting::SetRawImpressionData(const std::string& value) {
    Preferences::SetString(RawImpressionDataKey, value);
}
std::string OstGmSessionReporting::SentSessionData() {
    return Preferences::GetString(SentImpressionDataKey, EmptyText);
}
void OstGmSessionReporting::SetSentSessionData(const std::string& value) {
    Preferences::SetString(SentImpressionDataKey, value);
}
std::string OstGmSessionReporting::UpdatedSessionDataKeyString() {
    return Preferences::GetString(UpdatedSessionDataKeys, "");
}
void OstGmSessionReporting::SetUpdatedSessionDataKeyString(const std::string& value) {
    Preferences::SetString(UpdatedSessionDataKeys, value);
}
int OstGmSessionReporting::Duration() {
    return Preferences::GetInt(DurationKey, 0);
}
void OstGmSessionReporting::SetDuration(int value) {
    Preferences::SetInt(DurationKey, value);
}

// Impressions an earlier run stored and did not put into a record yet go on from where they were.
void OstGmSessionReporting::LoadImpressionData() {
    try {
        for (ImpressionData& data :
             ImpressionDataContainer::FromJsonText(RawImpressionData()).impressionDataList) {
            // The key is not part of the stored text, so it is rebuilt here. It must have the same
            // form as in SaveAdWatched, or new impressions would not merge with loaded ones. It is
            // also built before data is moved from.
            std::string key = data.AdNetwork + "_" + data.AdUnitFormat;
            _impressionDataCollection.emplace_back(std::move(key), std::move(data));
        }
    } catch (const std::exception&) {
        // Drops entries added before the exception, so the collection is either complete or empty.
        // The stored text itself is not changed here.
        _impressionDataCollection.clear();
        _log.Error("Stored impression data cannot be read; the session starts without it: " +
                   RawImpressionData());
    }
}

void OstGmSessionReporting::StoreImpressionData() {
    ImpressionDataContainer container;
    // Writes the full collection each time, in the order in which its keys first appeared.
    for (const auto& [key, data] : _impressionDataCollection) container.impressionDataList.push_back(data);
    SetRawImpressionData(container.ToJsonText());
}

void OstGmSessionReporting::SaveAdWatched(const ImpressionData& data) {
    const std::string key = data.AdNetwork + "_" + data.AdUnitFormat;
    const auto found = std::find_if(_impressionDataCollection.begin(), _impressionDataCollection.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    // Impressions with the same network and format become one entry: watch counts 2 and 1 give 3,
    // and revenues 0.5 and 0.25 give 0.75. The other fields keep the values of the first
    // impression.
    if (found != _impressionDataCollection.end()) {
        found->second.WatchCount += data.WatchCount;
        found->second.AdRevenue += data.AdRevenue;
    } else {
        _impressionDataCollection.emplace_back(key, data);
    }
    // Stored after each ad, so that impressions survive if the process ends before the next
    // report.
    StoreImpressionData();
}

// Each ad is counted twice on purpose of the two report kinds: in a per-format counter, which the
// legacy report sends, and as an impression, which the queue report sends. An unsupported format
// returns before anything is counted.
void OstGmSessionReporting::SaveAdWatched(AdFormat format) {
    ImpressionData data{"", "NaN", "", 1, 0.0};
    switch (format) {
        case AdFormat::Banner:
            data.AdUnitFormat = "banner";
            ++_bannerCountInCurrentSession;
            break;
        case AdFormat::Interstitial:
            data.AdUnitFormat = "interstitial";
            ++_interstitialCountInCurrentSession;
            break;
        case AdFormat::RewardedVideo:
            data.AdUnitFormat = "rewarded_video";
            ++_rewardedCountInCurrentSession;
            break;
        default:
            _log.Error(std::string("Enter a valid AdFormat! Current AdFormat: ") + FormatName(format));
            return;
    }
    SaveAdWatched(data);
    _log.Debug("Ad Watch is count");
}

void OstGmSessionReporting::UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
    // Only the legacy report sends these sums, so they are not collected in the other mode.
    if (!OstGm::GameSettings().LegacyMarketingEnabled()) {
        _log.Debug("Can not update estimated ad revenues because legacy marketing is not enabled!");
        return;
    }
    switch (format) {
        case AdFormat::RewardedVideo:
            _estimatedRewardedRevenue += revenue;
            break;
        case AdFormat::Interstitial:
            _estimatedInterstitialRevenue += revenue;
            break;
        case AdFormat::Banner:
            _estimatedBannerRevenue += revenue;
            break;
        default:
            break;
    }
    _log.Debug(fmt::format("Updated estimated ad revenue for {0} by {1}", FormatName(format), revenue));
}

void OstGmSessionReporting::HandleTimerAndReportSession(bool shouldStop) {
    // Leaving the game can raise both a pause and a focus event. If the pause comes after 40
    // seconds, it stops the stopwatch and reports 40; the focus loss then finds it stopped and
    // does nothing. Returning works the same way, so the second event does not restart a running
    // count.
    if (shouldStop && _stopwatch.IsRunning()) {
        _stopwatch.Stop();
        ReportSession(_stopwatch.RoundedSeconds(), true);
    } else if (!shouldStop && !_stopwatch.IsRunning()) {
        RestartTimer();
    }
}

void OstGmSessionReporting::OnPauseStateChanged(bool paused) {
    HandleTimerAndReportSession(paused);
}

void OstGmSessionReporting::OnFocusStateChanged(bool focused) {
    HandleTimerAndReportSession(!focused);
}

void OstGmSessionReporting::OnAuthorizationStatusChanged(IDFAAuthorizationStatus) {
    // The new status does not matter here: any change sets a stopped stopwatch going again.
    HandleTimerAndReportSession(false);
}

// The system prompt covers the game: its time is not foreground time.
void OstGmSessionReporting::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool, int) {
    if (atStart) _stopwatch.Stop();
}

void OstGmSessionReporting::RestartTimer() {
    _stopwatch.Restart();
}

void OstGmSessionReporting::StartIntervalRoutine() {
    // Ending the previous loop first keeps at most one interval routine running.
    StopIntervalRoutine();
    engine::Routine routine = SendSessionDataInInterval();
    // The key has to be taken before the routine is moved into the runner; it is what
    // StopIntervalRoutine finds the loop by.
    _sendSessionDataInIntervalEnumerator = CoroutineController::GenerateKey(routine);
    CoroutineController::StartCoroutine(std::move(routine));
}

void OstGmSessionReporting::StopIntervalRoutine() {
    if (!_sendSessionDataInIntervalEnumerator) return;
    if (CoroutineController::IsCoroutineRunning(*_sendSessionDataInIntervalEnumerator))
        CoroutineController::StopCoroutine(*_sendSessionDataInIntervalEnumerator);
    _sendSessionDataInIntervalEnumerator.reset();
}

engine::Routine OstGmSessionReporting::SendSessionDataInInterval() {
    const std::weak_ptr<bool> alive = _alive;
    while (true) {
        co_yield engine::WaitForSeconds{static_cast<double>(_sendSessionDataInterval)};
        // The reporter may have been destroyed during the wait, so this precedes any use of a
        // member.
        if (alive.expired()) co_return;
        _log.Debug("Interval arrived. Send Session Data!");
        // A stopped stopwatch means no focus: its seconds went out when it stopped.
        if (!_stopwatch.IsRunning()) {
            ReportSession(0, false);
            continue;
        }
        // The elapsed seconds are handed over and the count starts anew, so the next report covers
        // only time that has not been counted yet.
        _stopwatch.Stop();
        ReportSession(_stopwatch.RoundedSeconds(), true);
        _stopwatch.Restart();
    }
}

void OstGmSessionReporting::ReportSession(int duration, bool updateDuration) {
    // Comes before the checks below, so that seconds are kept even when nothing can be sent now.
    // With 30 stored and 12 new seconds the next record carries 42.
    if (updateDuration) SetDuration(Duration() + duration);
    if (!OstGm::IsInitialized()) return;
    if (OstGm::GameSettings().LegacyMarketingEnabled()) {
        ReportSessionForLegacyMarketing();
        return;
    }
    // A queue send reads the stored queue, waits for the server and then writes the queue back. A
    // second send in between would work on the same records, so it is turned away; its seconds are
    // already stored.
    if (_isSessionDataUpdateInProgress) {
        _log.Warning("Task Is Already Running!");
        return;
    }
    // Set before the coroutine starts, since the coroutine itself resets it when it ends.
    _isSessionDataUpdateInProgress = true;
    CoroutineController::StartCoroutine(ReportSessionForImpressionBasedMarketing(updateDuration));
}

void OstGmSessionReporting::ReportSessionForLegacyMarketing() {
    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage);
        return;
    }
    const int duration = Duration();
    // Returns before anything is reset, so the counters and revenue sums wait for a report that
    // has seconds.
    if (duration <= 0) {
        _log.Error("Duration can NOT be lower than 1!");
        return;
    }
    platform::FormBody form = OstGm::CreateRequest();
    form.Add("playerId", std::to_string(OstGm::PlayerId()));
    form.Add("duration", std::to_string(duration));
    form.Add("rewardedWatched", std::to_string(_rewardedCountInCurrentSession));
    form.Add("interstitialWatched", std::to_string(_interstitialCountInCurrentSession));
    form.Add("bannerWatched", std::to_string(_bannerCountInCurrentSession));
    form.Add("estBannerRevenue", std::to_string(TruncatedRevenue(_estimatedBannerRevenue)));
    form.Add("estInterstitialRevenue", std::to_string(TruncatedRevenue(_estimatedInterstitialRevenue)));
    form.Add("estRewardedRevenue", std::to_string(TruncatedRevenue(_estimatedRewardedRevenue)));
    // The answer is not read.
    OstGmHttp::Post("updateSession", form, std::nullopt);

    // The form already holds the totals, so they can be reset without waiting for the request. The
    // next report then starts from zero.
    _rewardedCountInCurrentSession = _interstitialCountInCurrentSession = _bannerCountInCurrentSession = 0;
    _estimatedBannerRevenue = _estimatedInterstitialRevenue = _estimatedRewardedRevenue = 0.0;
    ClearImpressionData();
}

// Also resets the stored seconds. Call it only after the seconds and impressions have been copied
// into a record or a form, because no other copy remains.
void OstGmSessionReporting::ClearImpressionData() {
    _impressionDataCollection.clear();
    SetRawImpressionData(EmptyText);
    SetDuration(0);
}

engine::Routine OstGmSessionReporting::ReportSessionForImpressionBasedMarketing(bool updateDuration) {
    const std::weak_ptr<bool> alive = _alive;
    // Resets the in-progress flag on every way out, the early returns included, as otherwise no
    // later report could start. The flag belongs to the reporter, so it is left alone once the
    // reporter is gone. alive is declared before this object and thus still exists when the
    // destructor runs.
    struct ClearFlag {
        const std::weak_ptr<bool>& alive;
        bool& flag;
        ~ClearFlag() {
            if (!alive.expired()) flag = false;
        }
    } clearFlag{alive, _isSessionDataUpdateInProgress};

    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage);
        co_return;
    }
    const int duration = Duration();
    // A caller that has just added seconds expects some to be there. With updateDuration false the
    // routine goes on without them, so that queued records can still be sent.
    if (updateDuration && duration <= 0) {
        _log.Warning("Duration can NOT be lower than 1!");
        co_return;
    }
    // The interval loop rests during the send, and the success branch starts it again, so the next
    // wait counts from the answer.
    StopIntervalRoutine();

    const std::string storedQueue = SentSessionData();
    SentSessionDataContainer queue;
    try {
        queue = SentSessionDataContainer::FromJsonText(storedQueue);
    } catch (const std::exception&) {
        // Left as it stands, with the seconds and impressions not yet put into a record.
        _log.Error("Stored session data cannot be read; nothing is sent: " + storedQueue);
        co_return;
    }
    const std::string raw = RawImpressionData();
    std::string text = storedQueue;
    // A new record needs seconds or impressions. With neither, the stored queue is sent as it
    // stands.
    if (duration > 0 || raw != EmptyText) {
        // The leading :: picks the type, because the member function SentSessionData hides that
        // name inside the class.
        const ::SentSessionData record{NewSessionKey(), duration, raw};
        _log.Debug(fmt::format("NewSessionData: Duration: {0}, ImpressionData: {1} ", duration, raw));
        queue.SentImpressionDataList.push_back(record);
        text = queue.ToJsonText();
        // The queue is written before its sources are cleared. If the process ends between the two
        // steps, the data is stored twice but not lost.
        SetSentSessionData(text);
        ClearImpressionData();
    }

    std::vector<std::string> keys;
    // Noted before the wait, so that exactly the records posted here are removed and confirmed
    // later.
    for (const auto& record : queue.SentImpressionDataList) keys.push_back(record.Key);
    if (keys.empty()) co_return;

    _log.Debug(fmt::format("Sending Session Data:\n{0}", text));
    platform::FormBody form = OstGm::CreateRequest();
    form.Add("playerId", std::to_string(OstGm::PlayerId()));
    // The whole queue goes out, so records from a failed attempt travel again under their old keys
    // along with the new one.
    form.Add("sessionData", text);
    form.Add("mediation", std::to_string(Mediation));
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updateSessionData", form, RequestTimeOutSeconds);
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    if (alive.expired()) co_return;

    const platform::HttpResponse& response = request.Response();
    if (OstGmHelper::IsStatusSuccess(response.status)) {
        auto& list = queue.SentImpressionDataList;
        for (const std::string& key : keys) {
            const auto found = std::find_if(list.rbegin(), list.rend(),
                                            [&key](const auto& record) { return record.Key == key; });
            // Turns the reverse iterator into a forward one for the same element, as base() alone
            // would point one past it. In the list A, B, A the key A is found at index 2, and
            // index 2 is erased. One erase per key also handles records that share a key.
            if (found != list.rend()) list.erase(std::next(found).base());
        }
        SetSentSessionData(list.empty() ? std::string(EmptyText) : queue.ToJsonText());
        const std::string sent = fmt::format("{}", fmt::join(keys, ","));
        const std::string stored = UpdatedSessionDataKeyString();
        // Appends to keys still awaiting confirmation: "7_100" stored and "7_160" sent give
        // "7_100,7_160".
        SetUpdatedSessionDataKeyString(stored.empty() ? sent : stored + "," + sent);
        NotifyServerWithKeys();
        StartIntervalRoutine();
    } else {
        _log.Warning(
            fmt::format("ReportSessionForNewMarketing FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
                        response.status, response.error, platform::BodyForLog(response.body)));
        CoroutineController::DoAfterGivenTime(
            static_cast<float>(_retryInterval),
            [this, alive, duration] {
                // Passing false matters: the seconds are already in the queued record, and true
                // would add them to the stored duration again. The queue was not touched on
                // failure, so the retry sends it from Preferences.
                if (!alive.expired()) ReportSession(duration, false);
            },
            std::string(RetrySessionDataKey));
    }
}

void OstGmSessionReporting::NotifyServerWithKeys() {
    if (UpdatedSessionDataKeyString().empty()) {
        _log.Warning("No keys to notify server!", "NotifyServer");
        return;
    }
    CoroutineController::StartCoroutine(NotifyServerRoutine());
}

engine::Routine OstGmSessionReporting::NotifyServerRoutine() {
    const std::weak_ptr<bool> alive = _alive;
    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage);
        co_return;
    }
    // A snapshot of what this request confirms. It is kept across the wait, as a session send may
    // append keys to the stored list meanwhile.
    const std::string keys = UpdatedSessionDataKeyString();
    platform::FormBody form = OstGm::CreateRequest();
    form.Add("keys", keys);
    _log.Debug("Sending UpdateSessionDataSuccess with: " + keys);
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updateSessionDataSuccess", form, RequestTimeOutSeconds);
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    if (alive.expired()) co_return;

    const platform::HttpResponse& response = request.Response();
    if (OstGmHelper::IsStatusSuccess(response.status)) {
        _log.Debug("UpdateSessionDataSuccess successful");
        // The stored list is read again here and not taken from the snapshot. If "7_100" was sent
        // and the list has since become "7_100,7_160", then "7_160" remains.
        SetUpdatedSessionDataKeyString(KeysLeftAfter(UpdatedSessionDataKeyString(), keys));
    } else {
        _log.Warning(fmt::format("NotifyServer FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
                                 response.status, response.error, platform::BodyForLog(response.body)));
        CoroutineController::DoAfterGivenTime(
            static_cast<float>(_retryInterval),
            [this, alive] {
                // The keys are still stored after a failure. The retry reads the list again, so it
                // also carries keys added since, and it ends early if the list has become empty.
                if (!alive.expired()) NotifyServerWithKeys();
            },
            std::string(RetrySessionSuccessDataKey));
    }
}
