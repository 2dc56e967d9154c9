/*
 * Times one step, folds the measured seconds into stepDuration and converts the record to and from
 * JSON, which leaves the stopwatch out.
 */
#include "services/PlayerProgress.h"

#include <utility>

PlayerProgress::PlayerProgress(std::string stepName) : stepName(std::move(stepName)) {
    _stopwatch.Start();
}

void PlayerProgress::Pause() {
    _stopwatch.Stop();
}

void PlayerProgress::Resume() {
    _stopwatch.Start();
}

void PlayerProgress::SaveDuration() {
    _stopwatch.Stop();
    stepDuration += _stopwatch.RoundedSeconds();
    // Without the reset, a second call would add the same seconds again.
    _stopwatch.Reset();
}

void PlayerProgress::Finalize(int targetStatus) {
    status = targetStatus;
    // Assigned, not incremented, so finalizing twice still gives 1.
    stepCount = 1;
    SaveDuration();
}

nlohmann::ordered_json PlayerProgress::ToJson() const {
    return {
        {"stepName", stepName}, {"stepCount", stepCount}, {"stepDuration", stepDuration}, {"status", status}};
}

PlayerProgress PlayerProgress::FromJson(const nlohmann::json& json) {
    PlayerProgress progress;
    // at() throws on a missing key, so a partial record is rejected.
    progress.stepName = json.at("stepName").get<std::string>();
    progress.stepCount = json.at("stepCount").get<int>();
    progress.stepDuration = json.at("stepDuration").get<int>();
    progress.status = json.at("status").get<int>();
    return progress;
}
