/*
 * Pins which AdFormat a piece of format text yields and which integer each enumerator has. Each
 * test stands alone and calls no engine code.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "core/AdFormatExtensions.h"

namespace {

TEST(AdFormatExtensionsTest, FormatNameIsMatchedInOrderAndCaseSensitive) {
    struct Case {
        std::string_view text;
        AdFormat format;
    };
    // The match is on substrings, and their order decides: rewarded_interstitial contains both
    // words and gives Interstitial, so interstitial must be looked for before rewarded. In the
    // same way banner wins in "rewarded banner".
    const Case cases[] = {
        {"banner", AdFormat::Banner},
        {"mrec_banner_320", AdFormat::Banner},
        {"interstitial", AdFormat::Interstitial},
        {"rewarded", AdFormat::RewardedVideo},
        {"rewarded_interstitial", AdFormat::Interstitial},
        {"rewarded banner", AdFormat::Banner},
        {"BANNER", AdFormat::None},
        {"Rewarded", AdFormat::None},
        {"native", AdFormat::None},
        {"", AdFormat::None},
    };
    for (const auto& c : cases) EXPECT_EQ(AdFormatExtensions::ToAdFormat(c.text), c.format) << c.text;
}

TEST(AdFormatExtensionsTest, ValuesAreStable) {
    EXPECT_EQ(static_cast<int>(AdFormat::None), 0);
    EXPECT_EQ(static_cast<int>(AdFormat::Banner), 1);
    EXPECT_EQ(static_cast<int>(AdFormat::Interstitial), 2);
    EXPECT_EQ(static_cast<int>(AdFormat::RewardedVideo), 3);
    EXPECT_EQ(static_cast<int>(AdFormat::Native), 4);
}

}  // namespace
