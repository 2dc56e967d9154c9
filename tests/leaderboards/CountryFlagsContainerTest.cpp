#include <memory>

#include <gtest/gtest.h>

#include "leaderboards/CountryFlagsContainer.h"
#include "leaderboards/PlayerIconContainer.h"
#include "support/LogCapture.h"

namespace {

std::shared_ptr<engine::Sprite> Flag(const char* name) {
    return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(2, 2));
}

TEST(CountryFlagsContainer, LooksCodesUpLowerCasedWithTheDefaultAsFallback) {
    const auto fallback = Flag("default");
    const auto turkey = Flag("tr");
    const CountryFlagsContainer flags(fallback, {{"tr", turkey}});
    EXPECT_EQ(flags.GetFlag("TR"), turkey);
    EXPECT_EQ(flags.GetFlag("tr"), turkey);
    EXPECT_EQ(flags.GetFlag("GB"), fallback);

    test::LogCapture log;
    EXPECT_EQ(flags.GetFlag(""), fallback);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Country Code is NULL or EMPTY!!!"));
    const auto unknown = Flag("nan");
    EXPECT_EQ(CountryFlagsContainer(fallback, {{"nan", unknown}}).GetFlag(""), unknown);
    EXPECT_EQ(flags.GetRandomCountryCode(), "tr");
}

TEST(PlayerIconContainer, TheSameSeedGivesTheSameAvatar) {
    PlayerIconContainer icons;
    for (int i = 0; i < PlayerIconContainer::kAvatarCount; ++i) icons.Icons.push_back(Flag("avatar"));
    for (const int seed : {0, 7, -7, 123456}) {
        const int index = icons.GetRandomIcon(seed);
        EXPECT_EQ(icons.GetRandomIcon(seed), index);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, icons.Count());
    }
    EXPECT_EQ(icons.GetRandomIcon(7), icons.GetRandomIcon(-7));
}

}  // namespace
