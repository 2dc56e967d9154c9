#pragma once

#include <string>

// The content types of the advertising overlays.
struct AdContentTypes {
    static constexpr const char* AdsNotReadyOverlay = "AdsNotReadyOverlay";
    static inline std::string ConsentOverlay = "ConsentOverlay";
};
