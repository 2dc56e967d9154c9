#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/OstGmFpsSampler.h"

class OstGmGameSettings;

// Picks the program's own quality setting (1 to 10) and a target frame rate (60 or 30) from frame
// rates measured on the device. Starts after the game-manager login: a value stored by an earlier run
// is applied and ends tuning; otherwise the server's value or a quick measurement gives a start, and
// each level's snapshot moves the setting until a rule declares it final. The final value is stored,
// fixes the target frame rate and is reported to the server.
class OstGmLiveTune {
public:
    enum class LiveTuneSource : std::int32_t { None = 0, Remote = 1, Runtime = 2 };

    // Waits for the login.
    OstGmLiveTune();
    virtual ~OstGmLiveTune() = default;
    OstGmLiveTune(const OstGmLiveTune&) = delete;
    OstGmLiveTune& operator=(const OstGmLiveTune&) = delete;

    engine::Event<int> QualitySettingsApplied;
    bool IsTuningCompleted = false;
    engine::Event<int, int, LiveTuneSource> TuningCompleted;

    // Samples per second of a snapshot.
    static constexpr int SampleRate = 10;
    static constexpr const char* QualitySettingKey = "qualitySetting";
    // Absent means on.
    static constexpr const char* LiveTuneEnabledKey = "LiveTuneEnabled";

    // The stored switch and the server's flag; off before the login.
    bool IsLiveTuneEnabled();
    void SetIsLiveTuneEnabled(bool enabled);

    // The screen resolution when tuning began.
    int InitialWidth() const { return _initialWidth; }
    int InitialHeight() const { return _initialHeight; }

    // The gameplay calls it with 5 and false on the first throw of each level.
    void TakeSnapshot(int durationSeconds, bool applyOnCompleted);
    // The gameplay calls it when a level ends, won or lost.
    void ApplyResult();
    // Sends the "performance" report once; never retried.
    void ReportPerformance(int qualitySetting, int initialFps, int finalFps);

    // clamp(nearest(averageFps * 9 / targetFps + 1), 1, 10) in floats, halves to even.
    static int CalculateQualitySetting(float averageFps, int targetFps);

protected:
    virtual void SetQualitySetting(int qualitySetting);

    OstLog Log;

private:
    void OnLoggedIn(const OstGmGameSettings& gameSettings);
    void LoadConfig();
    bool ApplyLocalConfig();
    bool ApplyRemoteConfig(const nlohmann::json& parameters);
    bool ApplyConfig(int qualitySetting);
    bool CanBeTuned();
    void QuickTune();
    void OnQuickTuneSampled(float averageFps);
    void OnSnapshotSampled(float averageFps, bool applyOnCompleted);
    void RecordSample(int qualitySetting, float averageFps);
    const float* FindSample(int qualitySetting) const;
    void ApplyQualitySetting(int qualitySetting);
    void SetFinalQualitySetting(int qualitySetting);

    static engine::Routine PerformanceReport(OstLog log, int qualitySetting, int initialFps, int finalFps);

    int _isLiveTuneEnabled = -1;
    bool _isLiveTuneEnabledFromGameSettings = false;
    LiveTuneSource _source = LiveTuneSource::None;
    int _receivedQualitySetting = 0;
    int _targetFps = 60;
    // One average per quality setting, in the order they were recorded.
    std::vector<std::pair<int, float>> _previousSamples;
    OstGmFpsSampler _fpsSampler;
    int _initialWidth = 0;
    int _initialHeight = 0;
    int _initialFps = -1;
    float _fpsOnPreviousSnapshot = -1.0f;
    float _fpsOnlastSnapshot = -1.0f;
    bool _waitingForApplyResult = false;
    bool _isConfigApplied = false;
    int _previousQualitySetting = 10;
    int _currentQualitySetting = 10;
    int _minInitialFpsLimit = 20;
    // Waits and measurements hold it weakly and do nothing once the tuner is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
