/*
 * Checks how the controller turns a server row into a display row and how it splits a coin pot
 * over the ranks. The fixture gives the controller avatars named by their index and a single
 * country flag, so a sprite's name or identity tells which one was picked. One leaderboard object
 * is shared by the helpers, and the pot and the number of rewarded places set on it stay in force
 * for the rows built afterwards. Player name and picture come from the shared leaderboard data
 * instead of the row when the row is the player's own.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/NameGenerator.h"
#include "leaderboards/SeededRandom.h"
#include "platform/Preferences.h"

namespace {

std::shared_ptr<engine::Sprite> SpriteNamed(const std::string& name) {
    return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(2, 2));
}

class LeaderboardControllerOmbraTest : public ::testing::Test {
protected:
    // Avatar i gets the name "i", so comparing a sprite name with a number checks the chosen
    // index.
    void SetUp() override {
        PlayerIconContainer icons;
        for (int i = 0; i < PlayerIconContainer::kAvatarCount; ++i)
            icons.Icons.push_back(SpriteNamed(std::to_string(i)));
        controller.SetContainers(CountryFlagsContainer(defaultFlag, {{"gb", britishFlag}}), icons);
    }
    // Writes the pot and the number of places into the shared leaderboard before asking, so each
    // call is independent of the one before.
    int Reward(int rewardedCount, int pot, int rank) {
        leaderboard.Data.RewardedPlayerCount = rewardedCount;
        leaderboard.Data.TotalReward.soft = pot;
        return controller.GetReward(leaderboard, rank);
    }
    // Builds the row the way the controller does for a received profile. The cast gives null if
    // the controller returns another entry type.
    std::shared_ptr<LeaderboardEntryModelOmbra> Row(std::int64_t id, std::uint32_t rank, int picture,
                                                    const std::string& region = "GB") {
        LeaderboardProfileOmbra row;
        row.SetData(id, rank, 1234, "Rival", 0, region, picture);
        return std::dynamic_pointer_cast<LeaderboardEntryModelOmbra>(
            controller.GetLeaderboardEntryParam(leaderboard, row));
    }
    const std::string& SpriteName(const std::shared_ptr<LeaderboardEntryModelOmbra>& row) {
        return row->ProfilePicture->name;
    }

    engine::HeadlessApp app;
    LeaderboardControllerOmbra& controller =
        app.GetScene().CreateObject("Leaderboards").AddComponent<LeaderboardControllerOmbra>();
    Leaderboard leaderboard;
    std::shared_ptr<engine::Sprite> defaultFlag = SpriteNamed("default");
    std::shared_ptr<engine::Sprite> britishFlag = SpriteNamed("gb");
};

// Rewards fall with the rank, are whole tens and stop after the last rewarded place. Rounding
// happens twice, first to whole coins and then to tens, with halves going to the even neighbour.
TEST_F(LeaderboardControllerOmbraTest, TheRewardPerRankFallsWithTheRankInTens) {
    struct Case {
        int rewardedCount, pot;
        std::vector<int> rewards;  // ranks 1, 2, ...
    };
    // The first case lists one rank more than the rewarded places, so its last 0 checks the
    // cut-off. With no rewarded places or an empty pot each rank gets 0.
    const Case cases[] = {
        {10, 1000, {190, 140, 120, 100, 90, 80, 80, 70, 70, 60, 0}},
        {50, 10000, {970, 690, 550, 460, 400}},
        {2, 80, {40, 40, 0}},  // 44.93 rounds to 45, and 4.5 to the even 4
        {2, 170, {100, 80}},   // 95.47 rounds to 95, and 9.5 to the even 10
        {0, 1000, {0, 0}},
        {10, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.rewards.size(); ++i) {
            EXPECT_EQ(Reward(c.rewardedCount, c.pot, static_cast<int>(i) + 1), c.rewards[i])
                << c.rewardedCount << " places, " << c.pot << " coins, rank " << i + 1;
        }
    }
    // The 50-place case above lists five ranks only; rank 51 is the first one past its end.
    EXPECT_EQ(Reward(50, 10000, 51), 0);
    // 190 + 140 + 120 + 100 + 90 + 80 + 80 + 70 + 70 + 60 = 1000: in this case the rounding
    // neither adds nor loses coins.
    int total = 0;
    for (int rank = 1; rank <= 10; ++rank) total += Reward(10, 1000, rank);
    EXPECT_EQ(total, 1000);
}

// Ranks start at 1. Zero and negative ranks must give 0, not a value from the formula.
TEST_F(LeaderboardControllerOmbraTest, ARankBelowOneEarnsNothing) {
    for (const int rank : {0, -1, -100}) EXPECT_EQ(Reward(10, 1000, rank), 0) << rank;
}

TEST_F(LeaderboardControllerOmbraTest, RowsCarryNameFlagAvatarAndTheCoinsOfTheRank) {
    leaderboard.Data.RewardedPlayerCount = 10;
    leaderboard.Data.TotalReward.soft = 1000;
    const auto rival = Row(99, 2, 3);
    EXPECT_EQ(rival->PlayerId, 99);
    EXPECT_EQ(rival->PlayerRank, 2u);
    EXPECT_FLOAT_EQ(rival->PlayerScore, 1234.0f);
    EXPECT_EQ(rival->PlayerName, "Rival");
    // The row says "GB" and the container holds "gb", so the lookup ignores case. A region without
    // a flag, such as "tr" below, gets the default one.
    EXPECT_EQ(rival->FlagSprite, britishFlag);
    EXPECT_EQ(SpriteName(rival), "3");
    EXPECT_EQ(rival->RankReward, 140);
    EXPECT_EQ(Row(99, 2, 3, "tr")->FlagSprite, defaultFlag);

    // A picture outside the avatars: the avatar drawn from the row's own id, the same for everybody.
    const std::int64_t id = (std::int64_t{5} << 32) + 77;
    // The id is 5 * 2^32 + 77, so its low 32 bits are 77. The expected avatar is drawn from 77
    // alone: the high part of the id plays no role.
    const int drawn = controller.CharacterIcons().GetRandomIcon(77);
    // 12 is past the last avatar and -1 is below the first; both fall back to the same draw.
    EXPECT_EQ(SpriteName(Row(id, 4, 12)), std::to_string(drawn));
    EXPECT_EQ(SpriteName(Row(id, 4, -1)), std::to_string(drawn));
}

// Id 0 matches the player's id here, so the row is the player's own. Its "Rival" name and picture
// 2 are ignored: first for generated values, then for the stored ones.
TEST_F(LeaderboardControllerOmbraTest, TheOwnRowShowsTheStoredNameAndAvatar) {
    // Before the game-manager login the player id is 0.
    const auto generated = Row(0, 1, 2);
    EXPECT_EQ(generated->PlayerName, NameGenerator::GenerateName(17, 0));
    EXPECT_EQ(SpriteName(generated), std::to_string(controller.CharacterIcons().GetRandomIcon(0)));

    LeaderboardDataOmbra::Instance().SetPlayerName("Me");
    LeaderboardDataOmbra::Instance().SetProfilePicture(5);
    // Built again after the values are stored, since the name and the avatar are chosen when a row
    // is made.
    const auto own = Row(0, 1, 2);
    EXPECT_EQ(own->PlayerName, "Me");
    EXPECT_EQ(SpriteName(own), "5");
}

}  // namespace
