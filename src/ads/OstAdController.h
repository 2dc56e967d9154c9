#pragma once

#include <string>

#include "ads/AdNetworkResult.h"
#include "ads/AdUserResult.h"
#include "core/AdFormat.h"
#include "engine/Event.h"

// The ad controller's static events: relays of the ad wrapper's events of the same names.
class OstAdController {
public:
    static inline engine::Event<AdFormat, AdNetworkResult> AdRequestResult;
    // Interstitial or RewardedVideo, when the ad starts showing.
    static inline engine::Event<AdFormat> AdStarted;
    static inline engine::Event<AdFormat, AdUserResult> AdFinished;
    // The reason text of the request, and Watched or Aborted.
    static inline engine::Event<const std::string&, AdUserResult> RewardedVideoFinished;
    static inline engine::Event<> InterstitialStartAttempted;
    static inline engine::Event<> RewardedStartAttempted;
};
