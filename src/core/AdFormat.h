#pragma once

#include <cstdint>

// The kinds of ad shared by advertising, reporting and the game flow.
enum class AdFormat : std::int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    RewardedVideo = 3,
    Native = 4,
};
