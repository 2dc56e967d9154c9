/*
 * Finds an ad format by substring search, where the first table entry that matches wins:
 * "rewarded_interstitial" gives Interstitial, because that row precedes "rewarded".
 */
#include "core/AdFormatExtensions.h"

#include <utility>

AdFormat AdFormatExtensions::ToAdFormat(std::string_view text) {
    constexpr std::pair<std::string_view, AdFormat> kNames[] = {
        {"banner", AdFormat::Banner},
        {"interstitial", AdFormat::Interstitial},
        {"rewarded", AdFormat::RewardedVideo},
    };
    for (const auto& [name, format] : kNames) {
        if (text.find(name) != std::string_view::npos) return format;
    }
    return AdFormat::None;
}
