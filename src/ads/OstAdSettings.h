#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ads/ConsentSettings.h"
#include "ads/PlatformSettings.h"

// The ad wrapper's configuration, set with the scene.
struct OstAdSettings {
    struct BannerAdSettings {
        // No banner load is ever asked for.
        bool DisableBannerInitialization = false;
    };
    struct RewardedVideoAdSettings {
        bool ExtendNextInterstitialDateByRewardedDuration = false;
    };

    // Application id → its keys.
    std::map<std::string, PlatformSettings> AdUnitKeys;
    // Locations are read from GDPR only.
    ConsentSettings GDPR;
    ConsentSettings CCPA;
    BannerAdSettings BannerSettings;
    RewardedVideoAdSettings RewardedSettings;

    // Throws std::runtime_error naming the problem when the text is not such a record.
    static OstAdSettings FromJson(const nlohmann::json& json);
};
