/*
 * Fills in the hooks through which lower subsystems reach the economy, shop and leaderboards.
 */
#include "app/GameLinks.h"

#include <memory>
#include <string>

#include "ads/OstAdController.h"
#include "economy/GameEconomy.h"
#include "economy/profile/IProfileStore.h"
#include "economy/shop/ShopController.h"
#include "engine/Event.h"
#include "gameplay/score/ScoreController.h"
#include "leaderboards/LeaderboardController.h"
#include "leaderboards/LeaderboardProfileStore.h"
#include "leaderboards/LeagueRewards.h"

void GameLinks::Install() {
    // Static so the subscription outlives this call; a repeated call assigns over it.
    static engine::Subscription scoreToLeaderboard;
    scoreToLeaderboard =
        engine::Subscription(ScoreController::LevelScoreAdded, [](const ScientificFloat& score) {
            // Looked up at each score, so the controller may be created after Install; without one
            // the score is not sent.
            if (LeaderboardController* leaderboard = LeaderboardController::Instance())
                leaderboard->SendScore(score);
        });
    IGameEconomy::Install(std::make_unique<GameEconomy>());
    IProfileStore::Install(std::make_unique<LeaderboardProfileStore>());
    LeagueRewards::Register();
    OstAdController::IsNoAdsProduct = [](const std::string& productId) {
        // With no shop, no product counts as removing ads.
        const ShopController* shop = ShopController::Instance();
        return shop && shop->IsNoAdsProduct(productId);
    };
}
