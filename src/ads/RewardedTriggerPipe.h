#pragma once

#include <memory>
#include <vector>

#include "ads/IRewardedTriggerStateHandler.h"

// Tells every handler, in list order, of a rewarded request's state.
class RewardedTriggerPipe {
public:
    // Set with the screen.
    std::vector<std::shared_ptr<IRewardedTriggerStateHandler>> Handlers;

    void OnTrigger();
    void OnNoInternet();
    void OnWaitForAd();
    void OnAdReady();
    void OnAdNotReady();
    void OnAdFinished(bool watched);
};
