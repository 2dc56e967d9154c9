/*
 * Finds the quality setting at which the device comes close to its target frame rate. After login
 * LoadConfig tries the stored setting, then the server's, and falls back to a quick measurement.
 * Snapshots refine the result: ApplyResult compares the new average with the target and the
 * previous snapshot, then moves the setting or makes it final. A final setting is stored, reported
 * to the server and announced. Two flags keep the order: IsTuningCompleted ends measuring, and
 * _waitingForApplyResult demands that one snapshot is applied before the next is taken.
 */
#include "services/OstGmLiveTune.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "core/IntegerText.h"
#include "core/NumberText.h"
#include "engine/Application.h"
#include "engine/world/Screen.h"
#include "platform/HttpResponse.h"
#include "platform/Preferences.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "services/OstGmHelper.h"
#include "services/OstGmHttp.h"

namespace {

// The ends of the quality scale; CalculateQualitySetting and SetQualitySetting both clamp to them.
constexpr int MinQualitySetting = 1;
constexpr int MaxQualitySetting = 10;
// 30 samples at 15 a second make a quick measurement of about two seconds.
constexpr int QuickTuneSampleCount = 30;
constexpr float QuickTuneSampleRate = 15.0f;
constexpr float QuickTuneEnoughFpsRatio = 0.75f;

std::string Text(float value) {
    return NumberText::General(value);
}

// The server's value as a 32-bit integer: its text form with optional blanks around and a sign.
std::optional<int> ReadQualitySetting(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    // A number 7 and a string "7" both end up as the text 7 before parsing.
    const std::string form = value.is_string() ? value.get<std::string>() : value.dump();
    return ParseInt32(form);
}

}  // namespace

OstGmLiveTune::OstGmLiveTune() : Log("OstGmLiveTune", DebugLevels::Debug) {
    // The callbacks in this class capture a weak copy of this token and test it before using the
    // object, because login, a routine or a measurement may finish after the tuner is gone.
    const std::weak_ptr<bool> alive = _alive;
    OstGm::DoAfterInitialized([this, alive](const nlohmann::json&, const OstGmGameSettings& settings) {
        if (!alive.expired()) OnLoggedIn(settings);
    });
}

bool OstGmLiveTune::IsLiveTuneEnabled() {
    // -1 means the preference has not been read yet; a missing one counts as enabled. The player's
    // switch and the server's flag must both be on.
    if (_isLiveTuneEnabled == -1) _isLiveTuneEnabled = platform::Preferences::GetInt(LiveTuneEnabledKey, 1);
    return _isLiveTuneEnabled == 1 && _isLiveTuneEnabledFromGameSettings;
}

void OstGmLiveTune::SetIsLiveTuneEnabled(bool enabled) {
    _isLiveTuneEnabled = enabled ? 1 : 0;
    platform::Preferences::SetInt(LiveTuneEnabledKey, _isLiveTuneEnabled);
}

void OstGmLiveTune::OnLoggedIn(const OstGmGameSettings& gameSettings) {
    // Must be set before the test below, which reads it.
    _isLiveTuneEnabledFromGameSettings = gameSettings.LiveTuneEnabled();
    if (!IsLiveTuneEnabled()) return;
    _initialWidth = engine::Screen::Width();
    _initialHeight = engine::Screen::Height();
    _source = LiveTuneSource::None;
    const std::weak_ptr<bool> alive = _alive;
    CoroutineController::DoAfterFixedUpdate([this, alive] {
        if (!alive.expired()) LoadConfig();
    });
}

void OstGmLiveTune::LoadConfig() {
    // A stored setting wins over the server's, so the login parameters are not looked at once
    // tuning has finished on this device.
    _isConfigApplied = ApplyLocalConfig();
    if (_isConfigApplied) return;
    if (!InternetConnectionController::HasConnection()) {
        QuickTune();
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    OstGm::DoAfterInitialized([this, alive](const nlohmann::json& parameters, const OstGmGameSettings&) {
        if (alive.expired()) return;
        _isConfigApplied = ApplyRemoteConfig(parameters);
        // Reached when the server sent no setting or an unreadable one; the quick measurement then
        // supplies the starting point.
        if (!_isConfigApplied) QuickTune();
    });
}

bool OstGmLiveTune::ApplyLocalConfig() {
    const int qualitySetting = platform::Preferences::GetInt(QualitySettingKey, -1);
    // The default of -1 marks a device without a stored setting.
    if (qualitySetting < 0) return false;
    _receivedQualitySetting = qualitySetting;
    // A stored value is the outcome of an earlier tuning, so CanBeTuned refuses further
    // measurements in this run. ApplyRemoteConfig leaves the flag alone, and snapshots may still
    // refine the server's value.
    IsTuningCompleted = true;
    Log.Debug("Local Config will be applied. QualitySetting: " + std::to_string(qualitySetting));
    return ApplyConfig(qualitySetting);
}

bool OstGmLiveTune::ApplyRemoteConfig(const nlohmann::json& parameters) {
    if (!parameters.is_object() || !parameters.contains(QualitySettingKey)) {
        Log.Debug("Server did NOT return any QualitySetting");
        return false;
    }
    const std::optional<int> qualitySetting = ReadQualitySetting(parameters[QualitySettingKey]);
    if (!qualitySetting) {
        Log.Error("Server returned MALFORMED QualitySetting");
        return false;
    }
    _source = LiveTuneSource::Remote;
    _receivedQualitySetting = *qualitySetting;
    Log.Debug("Received QualitySetting from Server. QualitySetting: " + std::to_string(*qualitySetting));
    return ApplyConfig(*qualitySetting);
}

bool OstGmLiveTune::ApplyConfig(int qualitySetting) {
    Log.Info("Config will be applied. QualitySetting: " + std::to_string(qualitySetting));
    SetQualitySetting(qualitySetting);
    return true;
}

bool OstGmLiveTune::CanBeTuned() {
    if (!IsLiveTuneEnabled()) {
        Log.Debug("LiveTune is DISABLED");
        return false;
    }
    if (IsTuningCompleted) {
        Log.Debug("Tuning is already completed");
        return false;
    }
    // A measured but unapplied snapshot would be overwritten by another one, so measuring waits
    // for ApplyResult.
    if (_waitingForApplyResult) {
        Log.Warning("There is unapplied results. Snapshot will NOT be taken");
        return false;
    }
    return true;
}

void OstGmLiveTune::QuickTune() {
    if (!CanBeTuned()) return;
    Log.Debug("QuickTune is started. Taking sample");
    const std::weak_ptr<bool> alive = _alive;
    _fpsSampler.TakeSample(QuickTuneSampleCount, QuickTuneSampleRate, [this, alive](float averageFps) {
        if (!alive.expired()) OnQuickTuneSampled(averageFps);
    });
}

void OstGmLiveTune::OnQuickTuneSampled(float averageFps) {
    RecordSample(_currentQualitySetting, averageFps);
    // With a target of 60, 46 fps gives about 0.77 and the setting stays; 45 gives exactly 0.75
    // and a new setting is calculated.
    if (averageFps / static_cast<float>(_targetFps) > QuickTuneEnoughFpsRatio) {
        Log.Debug("Average FPS: " + Text(averageFps) + ", No need to QuickTune!");
        return;
    }
    // Keeps the rate from before the change for the performance report; the first snapshot fills
    // it in if the early return above was taken.
    _initialFps = static_cast<int>(averageFps);
    const int qualitySetting = CalculateQualitySetting(averageFps, _targetFps);
    Log.Debug("QuickTune is finished. Average FPS: " + Text(averageFps) +
              ", QualitySetting: " + std::to_string(qualitySetting));
    SetQualitySetting(qualitySetting);
}

void OstGmLiveTune::TakeSnapshot(int durationSeconds, bool applyOnCompleted) {
    if (!CanBeTuned()) return;
    Log.Debug("Taking Snapshot");
    const std::weak_ptr<bool> alive = _alive;
    // The count is the duration times the rate, so sampling takes about durationSeconds. A
    // duration of 0 gives a count of 0, which the sampler refuses.
    _fpsSampler.TakeSample(durationSeconds * SampleRate, static_cast<float>(SampleRate),
                           [this, alive, applyOnCompleted](float averageFps) {
                               if (!alive.expired()) OnSnapshotSampled(averageFps, applyOnCompleted);
                           });
}

void OstGmLiveTune::OnSnapshotSampled(float averageFps, bool applyOnCompleted) {
    Log.Debug("## Average FPS: " + Text(averageFps));
    RecordSample(_currentQualitySetting, averageFps);
    if (_fpsOnlastSnapshot < std::numeric_limits<float>::denorm_min() && _initialFps == -1) {
        _initialFps = static_cast<int>(averageFps);
        Log.Debug("Initial FPS: " + std::to_string(_initialFps));
    }
    // The old rate has to move over before it is overwritten, as ApplyResult works on the
    // difference between the two.
    _fpsOnPreviousSnapshot = _fpsOnlastSnapshot;
    _fpsOnlastSnapshot = averageFps;
    _waitingForApplyResult = true;
    if (applyOnCompleted) ApplyResult();
}

void OstGmLiveTune::RecordSample(int qualitySetting, float averageFps) {
    // The first average measured at a setting stands; later ones at the same setting do not change
    // what the best-sample choice sees.
    if (FindSample(qualitySetting)) {
        Log.Warning("Sample is ALREADY recorded");
        return;
    }
    _previousSamples.emplace_back(qualitySetting, averageFps);
}

// Returns null for a setting not yet measured. The pointer leads into the sample list, so it
// should not be kept while samples are added.
const float* OstGmLiveTune::FindSample(int qualitySetting) const {
    const auto found =
        std::find_if(_previousSamples.begin(), _previousSamples.end(),
                     [qualitySetting](const auto& sample) { return sample.first == qualitySetting; });
    return found == _previousSamples.end() ? nullptr : &found->second;
}

void OstGmLiveTune::ApplyResult() {
    if (IsTuningCompleted) {
        Log.Debug("Tuning is already completed");
        return;
    }
    if (!_waitingForApplyResult) {
        Log.Debug("No Snapshot to Apply");
        return;
    }
    if (_isConfigApplied && _fpsOnPreviousSnapshot < 0.0f) {
        // After a stored or server value the first snapshot is only a baseline.
        Log.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");
        // Lets CanBeTuned accept the next snapshot, which can then be compared with this one.
        _waitingForApplyResult = false;
        return;
    }
    _waitingForApplyResult = false;

    const float last = _fpsOnlastSnapshot;
    const float previous = _fpsOnPreviousSnapshot;
    // Settings of 5 and below use twice this limit. If it were 20, an average of 35 would lower
    // the target at setting 5 but not at 6.
    const auto limit = static_cast<float>(_minInitialFpsLimit);
    // Once lowered, the target never returns to 60.
    if (last <= limit || (_currentQualitySetting <= 5 && last <= limit * 2.0f)) _targetFps = 30;

    const auto targetFps = static_cast<float>(_targetFps);
    const float fpsToTarget = last / targetFps;
    // The change is a share of the target, not of the old rate: going from 30 to 45 fps with a
    // target of 60 gives 0.25.
    const float increase = (last - previous) / targetFps;
    Log.Debug(
        fmt::format("FpsToTarget: {0},\nIncreaseInLastTry: {1},\nFpsOnPreviousSnapshot: {2},\n"
                    "CurrentQualitySetting: {3}",
                    Text(fpsToTarget), Text(increase), Text(previous), _currentQualitySetting));

    const int current = _currentQualitySetting;
    const int previousSetting = _previousQualitySetting;
    // Half-way between the last two settings: 10 and 4 give 7. For neighbouring settings rounding
    // can return the current one, so the branches below then step by one to make sure the setting
    // moves.
    const int middle = NumberText::RoundToEven(static_cast<float>(previousSetting + current) * 0.5f);
    const auto ratio = static_cast<double>(fpsToTarget);
    const auto change = static_cast<double>(increase);

    // A jump to the target this large suggests the setting was lowered too far. With a target of
    // 60, going from 30 to 58 fps gives 0.97 and 0.47, so a higher setting is tried. Without a
    // previous snapshot its negative rate would inflate the change, hence the last test.
    if (fpsToTarget > 0.9f && ratio > 0.95 && change > 0.3 && previous >= 0.0f) {
        Log.Debug("Target FPS is reached. But There was too big difference try higher value");
        SetQualitySetting(middle == current ? current + 1 : middle);
    } else if (fpsToTarget > 0.9f) {
        Log.Debug("Target FPS is reached");
        SetFinalQualitySetting(current);
    } else if (std::abs(change) < 0.05) {
        Log.Debug("Nothing changed on last try, stay! targetFrameRate:" + Text(last));
        SetFinalQualitySetting(current);
    } else if (change < -0.2) {
        Log.Debug("Gone too bad, try lower value");
        SetQualitySetting(middle == current ? current - 1 : middle);
    } else if (change < -0.05) {
        Log.Debug("Gone a little bad, go back and stay");
        SetQualitySetting(previousSetting);
        // Reads the member again because SetQualitySetting may have put the best sample in place
        // of previousSetting.
        SetFinalQualitySetting(_currentQualitySetting);
    } else {
        Log.Debug("Got better");
        const int calculated = CalculateQualitySetting(last, _targetFps);
        // Takes the calculated setting if it is lower, otherwise one step down. At 40 fps with a
        // target of 60 the calculation gives 7: from 10 the setting goes to 7, from 6 it goes to
        // 5.
        SetQualitySetting(calculated < current ? calculated : current - 1);
    }
}

void OstGmLiveTune::SetQualitySetting(int qualitySetting) {
    // One step down from 1 asks for 0 and comes back as 1, which the next test treats as no
    // change.
    qualitySetting = std::clamp(qualitySetting, MinQualitySetting, MaxQualitySetting);
    if (qualitySetting == _currentQualitySetting) {
        // Applied even when unchanged, since the target frame rate may have been lowered
        // meanwhile; the previous setting is left as it was.
        ApplyQualitySetting(qualitySetting);
        return;
    }
    bool isFinal = false;
    // Returning to a measured setting means the search is going round. The highest average so far
    // then replaces the requested setting and tuning ends.
    if (FindSample(qualitySetting)) {
        Log.Debug("We are in a loop, choose best sample and continue");
        // The earliest of equal averages wins.
        auto best = _previousSamples.front();
        for (const auto& sample : _previousSamples) {
            if (sample.second > best.second) best = sample;
        }
        Log.Debug("## BEST SAMPLE: QualitySetting: " + std::to_string(best.first) +
                  ", FPS: " + Text(best.second));
        qualitySetting = best.first;
        // The final report and frame rate are taken from this field, so it must hold the rate of
        // the chosen sample, not that of the last snapshot.
        _fpsOnlastSnapshot = best.second;
        isFinal = true;
    }
    Log.Debug("Set QualitySetting: " + std::to_string(qualitySetting));
    _previousQualitySetting = _currentQualitySetting;
    _currentQualitySetting = qualitySetting;
    ApplyQualitySetting(qualitySetting);
    // Comes after ApplyQualitySetting, which would otherwise put the general target back over the
    // final frame rate.
    if (isFinal) SetFinalQualitySetting(qualitySetting);
}

void OstGmLiveTune::ApplyQualitySetting(int qualitySetting) {
    engine::Application::SetTargetFrameRate(_targetFps);
    engine::Application::SetVSyncCount(0);
    QualitySettingsApplied.Raise(qualitySetting);
}

void OstGmLiveTune::SetFinalQualitySetting(int qualitySetting) {
    IsTuningCompleted = true;
    Log.Info("Best value for Quality Setting is: " + std::to_string(qualitySetting) +
             ", best FPS available: " + Text(_fpsOnlastSnapshot));
    // ApplyLocalConfig finds this value in the next run and skips tuning.
    platform::Preferences::SetInt(QualitySettingKey, qualitySetting);
    // The fraction is cut off: an average of 57.8 sets and reports 57.
    const int finalFps = static_cast<int>(_fpsOnlastSnapshot);
    engine::Application::SetTargetFrameRate(finalFps);
    // A result equal to the received setting keeps its source; a different one was found by
    // measuring.
    if (qualitySetting != _receivedQualitySetting) _source = LiveTuneSource::Runtime;
    ReportPerformance(qualitySetting, _initialFps, finalFps);
    TuningCompleted.Raise(qualitySetting, finalFps, _source);
}

void OstGmLiveTune::ReportPerformance(int qualitySetting, int initialFps, int finalFps) {
    // Started without a key: one report routine at a time.
    CoroutineController::StartCoroutine(PerformanceReport(Log, qualitySetting, initialFps, finalFps));
}

// Takes its log and numbers by value, because it resumes after the caller has returned.
engine::Routine OstGmLiveTune::PerformanceReport(OstLog log, int qualitySetting, int initialFps,
                                                 int finalFps) {
    // A report made before login is dropped, not queued for later.
    if (!OstGm::IsInitialized()) {
        log.Warning("OstGm is NOT Initialized yet!");
        co_return;
    }
    // The configuration is dereferenced after the login check and not used again once the routine
    // has paused.
    const OstGmConfig& config = *OstGm::Config();
    log.Debug(
        fmt::format("PerformanceReport:\nplayerId:{0}\ngameId: {1}\nqualitySetting: {2}\ninitialFps: "
                    "{3}\nfinalFps: {4}",
                    OstGm::PlayerId(), config.GameId, qualitySetting, initialFps, finalFps));
    platform::FormBody form = OstGm::CreateRequest();
    form.Add("deviceModel", config.DeviceModel);
    form.Add("deviceOs", config.DeviceOs);
    form.Add("qualitySetting", std::to_string(qualitySetting));
    form.Add("initialFps", std::to_string(initialFps));
    form.Add("finalFps", std::to_string(finalFps));
    const platform::HttpRequestHandle request = OstGmHttp::Post("performance", form, std::nullopt);
    // The lambda holds its own copy of the handle and is asked until the answer is there; the
    // response is read after that.
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);

    const platform::HttpResponse& response = request.Response();
    if (response.status != 200) {
        log.Error(fmt::format("Performance report REJECTED! responseCode: {0} errorCode: {1}",
                              response.status, platform::BodyForLog(response.body)));
        co_return;
    }
    std::optional<nlohmann::json> result;
    // A refusal needs no branch here, as GetServerResult logs it.
    if (OstGmHelper::GetServerResult(response.body, result)) log.Info("Performance report is sent!");
}

// Maps the rate linearly onto the scale: 0 fps gives 1 and the full target gives 10. With a target
// of 60, 20 fps gives 4; 40 fps against a target of 30 gives 13 and is clamped to 10.
int OstGmLiveTune::CalculateQualitySetting(float averageFps, int targetFps) {
    const float value = averageFps * 9.0f / static_cast<float>(targetFps) + 1.0f;
    return std::clamp(NumberText::RoundToEven(value), MinQualitySetting, MaxQualitySetting);
}
