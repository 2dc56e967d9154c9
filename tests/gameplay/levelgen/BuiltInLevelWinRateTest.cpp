#include <algorithm>

#include <gtest/gtest.h>

#include "gameplay/LevelInfoContainer.h"
#include "gameplay/levelgen/LevelTuner.h"

namespace {

// A sample spread over the themes, one countdown among them; the benchmark plays the whole set.
class BuiltInLevelWinRate : public ::testing::TestWithParam<int> {};

TEST_P(BuiltInLevelWinRate, TheGreedyBotWinsAtLeastThreeOfTenSeededGames) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    const auto level =
        std::find_if(levels.begin(), levels.end(), [](const GameInfo& l) { return l.levelId == GetParam(); });
    ASSERT_NE(level, levels.end());
    EXPECT_GE(LevelTuner::WinRate(*level, 10), LevelTuner::kFloor);
}

INSTANTIATE_TEST_SUITE_P(Sample, BuiltInLevelWinRate, ::testing::Values(1, 16, 27, 47, 62, 87),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
