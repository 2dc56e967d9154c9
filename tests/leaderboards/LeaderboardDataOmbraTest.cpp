/*
 * Checks the player's own leaderboard data, held in a singleton: the name and picture it falls
 * back on, what its setters accept, and the profile text built from it. The fixture first gives
 * the controller a full set of avatar icons, so that a picture can be derived from the player id.
 * Logins go through the server scene with a prepared answer, and the tests then read the
 * singleton.
 */
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

#include "LeaderboardServerScene.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/NameGenerator.h"
#include "platform/Preferences.h"

using test::LeaderboardInfoAnswer;

namespace {

class LeaderboardDataOmbraTest : public test::LeaderboardServerScene {
protected:
    void SetUp() override {
        LeaderboardServerScene::SetUp();
        PlayerIconContainer icons;
        icons.Icons.assign(PlayerIconContainer::kAvatarCount,
                           engine::Sprite::FromImage("avatar", std::make_shared<engine::Image>(2, 2)));
        controller->SetContainers({}, icons);
    }
    LeaderboardDataOmbra& data = LeaderboardDataOmbra::Instance();
};

TEST_F(LeaderboardDataOmbraTest, TheDefaultsFollowThePlayerIdWithoutBeingStored) {
    EXPECT_EQ(data.PlayerName(), "FighterTermite");
    EXPECT_EQ(data.ProfilePicture(), controller->CharacterIcons().GetRandomIcon(0));

    test::LoginAnswer answer = AnswerWith({});
    // Two to the 32nd plus 7 does not fit in 32 bits; its lower half is 7, and the expected name
    // and picture are both derived from 7.
    answer.playerId = (std::int64_t{1} << 32) + 7;
    Login(answer);
    EXPECT_EQ(data.PlayerName(), NameGenerator::GenerateName(17, 7));
    EXPECT_EQ(data.ProfilePicture(), controller->CharacterIcons().GetRandomIcon(7));
    EXPECT_FALSE(platform::Preferences::HasKey("leaderboard_playerName"));
    EXPECT_FALSE(platform::Preferences::HasKey("leaderboard_profilePicture"));
}

TEST_F(LeaderboardDataOmbraTest, AnEmptyNameIsNotSavedButThePictureIs) {
    data.SetPlayerName("");
    data.SetProfilePicture(0);
    EXPECT_EQ(data.PlayerName(), "FighterTermite");
    EXPECT_EQ(data.ProfilePicture(), 0);
    data.SetPlayerName("Ringmaster");
    // An empty name leaves the earlier one in place instead of bringing the default back.
    data.SetPlayerName("");
    EXPECT_EQ(data.PlayerName(), "Ringmaster");
}

TEST_F(LeaderboardDataOmbraTest, TheProfileCarriesTheRegionOfTheRegionalLeaderboard) {
    EXPECT_EQ(data.Region(), "NaN");
    data.SetPlayerName("Ringmaster");
    data.SetProfilePicture(4);
    const auto profileText = [this] { return nlohmann::json::parse(data.SerializedPlayerProfile()); };
    EXPECT_EQ(data.SerializedPlayerProfile(),
              R"({"playerName":"Ringmaster","playerLevel":0,"region":"NaN","profilePicture":4})");

    LeaderboardInfoAnswer regional;
    regional.id = 11;
    regional.mode = 1;
    regional.region = "TR";
    Login(AnswerWith({regional}));
    ASSERT_TRUE(WaitFor([] { return KorLeaderboardController::IsInitialized; }));
    EXPECT_EQ(data.Region(), "GB") << "the login answer's country";
    // The profile takes TR from the regional leaderboard, although Region() itself still answers
    // GB.
    EXPECT_EQ(profileText()["region"], "TR");
    EXPECT_EQ(data.ProfileOmbra().PlayerId(), test::LoginAnswer{}.playerId);
}

}  // namespace
