#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "gamedata/BallSetID.h"
#include "gameplay/BallArt.h"
#include "gameplay/BallNames.h"

namespace {

// What a glance takes in: the picture over the game's dark background, in greyscale, averaged over
// blocks of an eighth of its side.
constexpr int kGlanceCells = 8;
constexpr engine::Color kBackground{0.11f, 0.13f, 0.23f, 1};
// The mean greyscale difference of the cells below which two pictures read as the same set.
constexpr float kLeastDifference = 0.04f;
constexpr BallId kColours[] = {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange};

using Glance = std::array<float, kGlanceCells * kGlanceCells>;

float Grey(engine::Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Glance GlanceAt(const engine::Image& image) {
    Glance cells{};
    const int block = image.Width() / kGlanceCells;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const engine::Color c = image.GetPixel(x, y);
            const float grey = Grey(c) * c.a + Grey(kBackground) * (1 - c.a);
            cells[(y / block) * kGlanceCells + x / block] += grey / static_cast<float>(block * block);
        }
    return cells;
}

float Difference(const Glance& a, const Glance& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<float>(a.size());
}

std::string SetName(int set) {
    return std::string(BallNames::Name(static_cast<BallSetID>(set)));
}

// Every pair of the fifteen sets' pictures differs at a glance; the closest pair is named.
void ExpectEveryPairApart(const std::function<std::shared_ptr<engine::Image>(int)>& picture) {
    std::vector<Glance> glances;
    for (int set = 0; set < kBallSetCount; ++set) glances.push_back(GlanceAt(*picture(set)));
    for (int a = 0; a < kBallSetCount; ++a)
        for (int b = a + 1; b < kBallSetCount; ++b)
            EXPECT_GT(Difference(glances[a], glances[b]), kLeastDifference)
                << SetName(a) << " and " << SetName(b);
}

}  // namespace

TEST(BallArt, TheFifteenSetsBallsDifferAtAGlanceInGreyscale) {
    for (BallId colour : kColours) {
        SCOPED_TRACE(BallNames::Name(colour));
        ExpectEveryPairApart([colour](int set) { return BallArt::ColourBall(colour, set); });
    }
}

TEST(BallArt, TheFifteenSetsShopIconsDifferAtAGlanceInGreyscale) {
    ExpectEveryPairApart(&BallArt::ShopIcon);
}
