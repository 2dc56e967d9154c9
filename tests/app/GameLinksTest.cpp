/*
 * Checks that once the game's parts are linked, a call on one side reaches code on another: a
 * score event reaches the leaderboards, the ads query reads the shop, and profile edits show in
 * the leaderboard data. The fixture installs the links before a test body runs; bodies then add
 * just the scene components they need, so two of them can also check the answer while the
 * component is still absent.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ads/OstAdController.h"
#include "app/GameLinks.h"
#include "economy/GameEconomy.h"
#include "economy/profile/IProfileStore.h"
#include "economy/rewards/KorRewardsController.h"
#include "economy/shop/ShopController.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "gameplay/score/ScoreController.h"
#include "leaderboards/LeaderboardController.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeagueRewardPopupParams.h"
#include "support/LogCapture.h"

namespace {

struct GameLinksTest : ::testing::Test {
    GameLinksTest() { GameLinks::Install(); }

    template <typename T>
    T& Add(const char* name) {
        return app.GetScene().CreateObject(name).AddComponent<T>();
    }

    // Declared before the app, so it exists before the app is built and outlives it.
    test::LogCapture log;
    engine::HeadlessApp app;
};

TEST_F(GameLinksTest, GameplayReachesTheEconomy) {
    EXPECT_NE(dynamic_cast<GameEconomy*>(IGameEconomy::Current()), nullptr);
}

TEST_F(GameLinksTest, AWonLevelsScoreReachesTheLeaderboard) {
    Add<LeaderboardController>("Leaderboards");
    ScoreController::LevelScoreAdded.Raise(ScientificFloat(30));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Info, "Sending leaderboard score: 30"));
}

TEST_F(GameLinksTest, TheAdsAskTheShopWhichProductRemovesThem) {
    EXPECT_FALSE(OstAdController::IsNoAdsProduct("noads")) << "no shop in the scene";
    ShopController& shop = Add<ShopController>("Shop");
    // Two products of different types, so a true answer for "noads" has to come from its purchase
    // type and not merely from being on sale.
    shop.PurchaseItems = {PurchaseItem{"coins", {}, nullptr, PurchaseType::CoinPack, nullptr},
                          PurchaseItem{"noads", {}, nullptr, PurchaseType::NoAds, nullptr}};
    EXPECT_TRUE(OstAdController::IsNoAdsProduct("noads"));
    EXPECT_FALSE(OstAdController::IsNoAdsProduct("coins"));
}

TEST_F(GameLinksTest, ALeagueRewardOpensTheLeagueRewardPopup) {
    ASSERT_TRUE(KorRewardsController::LeagueRewardPopup);
    const auto popup = KorRewardsController::LeagueRewardPopup(RewardModel{});
    EXPECT_NE(dynamic_cast<const LeagueRewardPopupParams*>(popup.get()), nullptr);
}

TEST_F(GameLinksTest, TheProfilePopupsEditTheNameAndAvatarTheLeaderboardsSend) {
    IProfileStore* store = IProfileStore::Current();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Avatars().empty()) << "no leaderboard controller in the scene";
    LeaderboardController& leaderboards = Add<LeaderboardController>("Leaderboards");
    PlayerIconContainer icons;
    icons.Icons.resize(PlayerIconContainer::kAvatarCount);
    leaderboards.SetContainers(CountryFlagsContainer(), std::move(icons));
    // The store pointer was taken before the controller existed, yet now reports its icons: the
    // avatar list is looked up per call.
    EXPECT_EQ(store->Avatars().size(), static_cast<std::size_t>(PlayerIconContainer::kAvatarCount));

    store->SetPlayerName("Ring Master");
    store->SetProfilePicture(7);
    EXPECT_EQ(LeaderboardDataOmbra::Instance().PlayerName(), "Ring Master");
    EXPECT_EQ(LeaderboardDataOmbra::Instance().ProfilePicture(), 7);
    // The new name must also reach the serialized profile, not just the getter.
    EXPECT_NE(
        LeaderboardDataOmbra::Instance().SerializedPlayerProfile().find("\"playerName\":\"Ring Master\""),
        std::string::npos);
}

}  // namespace
