#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "leaderboards/AvatarArt.h"
#include "leaderboards/PlayerIconContainer.h"

namespace {

// The share of pixels in which two pictures differ by more than a quarter in some channel.
float DifferingShare(const engine::Image& a, const engine::Image& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) > 0.25f || std::abs(p.g - q.g) > 0.25f || std::abs(p.b - q.b) > 0.25f)
                ++differing;
        }
    }
    return static_cast<float>(differing) / static_cast<float>(a.Width() * a.Height());
}

TEST(AvatarArt, EveryAvatarIsARoundBadgeUnlikeEveryOther) {
    std::vector<std::shared_ptr<engine::Image>> avatars;
    for (int i = 0; i < PlayerIconContainer::kAvatarCount; ++i) avatars.push_back(AvatarArt::Avatar(i));
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        const engine::Image& avatar = *avatars[i];
        ASSERT_EQ(avatar.Width(), AvatarArt::kSize);
        ASSERT_EQ(avatar.Height(), AvatarArt::kSize);
        EXPECT_EQ(avatar.GetPixel(0, 0).a, 0.0f) << "corners stay clear, avatar " << i;
        EXPECT_EQ(avatar.GetPixel(AvatarArt::kSize / 2, AvatarArt::kSize / 2).a, 1.0f) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(DifferingShare(avatar, *avatars[j]), 0.3f) << "avatars " << i << " and " << j;
    }
    // The same index always draws the same picture; indexes past the set wrap round.
    EXPECT_EQ(AvatarArt::Avatar(3)->Bytes(), avatars[3]->Bytes());
    EXPECT_EQ(AvatarArt::Avatar(PlayerIconContainer::kAvatarCount + 1)->Bytes(), avatars[1]->Bytes());
}

}  // namespace
