#pragma once

// One listener to a rewarded request's states.
class IRewardedTriggerStateHandler {
public:
    virtual ~IRewardedTriggerStateHandler() = default;

    virtual void OnTrigger() = 0;
    virtual void OnNoInternet() = 0;
    virtual void OnWaitForAd() = 0;
    virtual void OnAdReady() = 0;
    virtual void OnAdNotReady() = 0;
    virtual void OnAdFinished(bool watched) = 0;
};
