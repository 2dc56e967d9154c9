#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/RewardedTriggerPipe.h"
#include "core/AdFormat.h"
#include "core/AdNetworkResult.h"
#include "core/AdUserResult.h"
#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"

// One screen's request for a rewarded video: checks connectivity and readiness, waits a bounded
// time for a video, starts it through the ad controller and runs the success or failure action.
// Handlers refer to the trigger, so it stays where it was made.
class RewardedAdTrigger {
public:
    using Action = std::function<void()>;

    explicit RewardedAdTrigger(std::string reason = {}, RewardedTriggerPipe pipe = {});
    RewardedAdTrigger(const RewardedAdTrigger&) = delete;
    RewardedAdTrigger& operator=(const RewardedAdTrigger&) = delete;
    virtual ~RewardedAdTrigger();

    // Set with the screen.
    RewardedTriggerPipe TriggerPipe;
    float RequestWait = 5.0f;

    RewardedAdTrigger& OnSuccess(Action action);
    RewardedAdTrigger& OnFail(Action action);
    void Trigger();
    // Removes the trigger's handlers from the ad controller's events and drops both actions.
    virtual void Dispose();
    void ChangeReason(std::string reason);

    const std::string& name() const { return _reason; }
    const std::string& WaitRoutineKey() const { return _waitRoutineKey; }

private:
    void OnRequestResult(AdFormat format, AdNetworkResult result);
    void OnFinished(AdFormat format, AdUserResult result);
    void AddFinishedHandler();
    void StopWaitRoutine();
    void Fail();
    void DropActions();
    engine::Routine WaitForRequestResultRoutine();

    std::string _reason;
    std::string _waitRoutineKey;
    Action _onSuccess;
    Action _onFail;
    engine::Subscription _requestResult;
    engine::Subscription _finished;
    OstLog _log{"RewardedAdTrigger", DebugLevels::Debug};
};
