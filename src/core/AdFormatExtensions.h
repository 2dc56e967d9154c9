#pragma once

#include <string_view>

#include "core/AdFormat.h"

class AdFormatExtensions {
public:
    // The ad SDK's format name: "banner", "interstitial" or "rewarded" anywhere in it, tested in that order
    // and case-sensitive; None otherwise (never Native).
    static AdFormat ToAdFormat(std::string_view text);
};
