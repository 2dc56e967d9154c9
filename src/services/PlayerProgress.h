#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "services/Stopwatch.h"

// One timed step of the player's progress; JSON keys "stepName", "stepCount", "stepDuration", "status".
class PlayerProgress {
public:
    // Stopwatch stopped, as read back from the store.
    PlayerProgress() = default;
    // Stopwatch started.
    explicit PlayerProgress(std::string stepName);

    void Pause();
    void Resume();
    // Adds the stopwatch's whole seconds (halves to even) to stepDuration and resets it.
    void SaveDuration();
    void Finalize(int targetStatus);
    // stepName followed by status in decimal.
    std::string Key() const { return stepName + std::to_string(status); }
    bool IsRunning() const { return _stopwatch.IsRunning(); }

    nlohmann::ordered_json ToJson() const;
    // Throws nlohmann::json::exception when the value is not such a record.
    static PlayerProgress FromJson(const nlohmann::json& json);

    std::string stepName;
    int stepCount = 0;
    int stepDuration = 0;
    int status = 0;

private:
    Stopwatch _stopwatch;
};
