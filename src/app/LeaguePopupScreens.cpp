#include "app/LeaguePopupScreens.h"

#include "app/ContentRegistry.h"
#include "app/RewardScreens.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardRewardPopup.h"
#include "navigation/ContentTypes.h"

namespace {

// The reward card with the league's coins in large type beside a coin.
ContentBase& BuildLeagueRewardPopup(engine::GameObject& object) {
    LeaderboardRewardPopup& view = object.AddComponent<LeaderboardRewardPopup>();
    engine::GameObject& card = RewardScreens::BuildRewardCard(object, view);
    ScreenWidgets::Fill(ScreenWidgets::Box(card, "Coin Icon", {-170, 20}, {140, 140}),
                        ScreenWidgets::kCoinColor);
    view.amountText = &ScreenWidgets::TextBox(card, "Amount", {70, 20}, {320, 160}, "", 120);
    return view;
}

}  // namespace

void LeaguePopupScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::LeagueRewardPopup, &BuildLeagueRewardPopup);
}
