/*
 * Names the outcomes as shared string constants, so that code compares with one spelling of each
 * text.
 */
#pragma once

#include <string>

// The result texts of OstAdController::StartInterstitial.
struct StartInterstitialResult {
    static inline const std::string OnCooldown = "OnCooldown";
    static inline const std::string RateUs = "RateUs";
    static inline const std::string AdFailed = "AdFailed";
    static inline const std::string AdStarted = "AdStarted";
};
