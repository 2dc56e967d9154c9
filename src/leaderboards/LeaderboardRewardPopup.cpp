/*
 * Shows a finished league's coins and grants them when the player confirms. InitializePopup stores
 * the grant as a function in _beforeClose, ConfirmAndClose takes it out and runs it, and Close
 * throws it away. The title and message come from the parameters when those bring their own texts,
 * otherwise from the reward's source.
 */
#include "leaderboards/LeaderboardRewardPopup.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/Extensions.h"
#include "core/KiloFormatter.h"
#include "core/ScientificFloat.h"
#include "economy/notices/GameRewardPopupParams.h"
#include "economy/rewards/KorRewardsController.h"
#include "economy/rewards/RewardSourceType.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/LeagueRewardPopupParams.h"

namespace {

// Null when the reward carries no custom part or one of another kind.
const LeagueReward* LeagueRewardOf(const KorRewardPopupParams& params) {
    return dynamic_cast<const LeagueReward*>(params.Reward.CustomReward.get());
}

// To the nearest whole coin, halves to the even neighbour.
int WholeCoins(const LeagueReward& reward) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(reward.Coin()));
}

const GameRewardPopupParams* WithOwnTexts(const KorRewardPopupParams& params) {
    return dynamic_cast<const GameRewardPopupParams*>(&params);
}

}  // namespace

bool LeaderboardRewardPopup::OpenPopup(std::shared_ptr<PopupParams> popupParams) {
    auto reward = std::dynamic_pointer_cast<KorRewardPopupParams>(popupParams);
    if (!reward || !LeagueRewardOf(*reward)) {
        engine::Log::Error(NotALeagueReward);
        if (popupParams) Initialize(*popupParams);
        Close();
        return false;
    }
    // Names PopupView's version directly, so the reward setup is done by the call below.
    PopupView::OpenPopup(popupParams);
    InitializePopup(reward);
    return true;
}

void LeaderboardRewardPopup::InitializePopup(const std::shared_ptr<KorRewardPopupParams>& parameters) {
    _params = std::dynamic_pointer_cast<LeagueRewardPopupParams>(parameters);
    KorRewardPopupBase::InitializePopup(parameters);
    const LeagueReward* league = LeagueRewardOf(*parameters);
    if (!league) return;
    const int coins = WholeCoins(*league);
    if (amountText) amountText->SetText(Extensions::Beautify(ScientificFloat(coins), 2));
    // The rounded amount and the id are copied in, so the label and the grant work from the same
    // number. The balance is read when the player confirms, which keeps coins earned while the
    // popup was open.
    _beforeClose = [coins, id = parameters->Reward.GetId()] {
        PlayerData::SetCoinAmount(PlayerData::CoinAmount() + coins);
        KorRewardsController::ClaimReward(id);
    };
}

// The grant runs before the base call, so a Close reached from there finds the field already
// empty.
void LeaderboardRewardPopup::ConfirmAndClose() {
    // Run once: a second confirm of the same reward adds nothing.
    if (std::function<void()> grant = std::exchange(_beforeClose, nullptr)) grant();
    KorRewardPopupBase::ConfirmAndClose();
}

void LeaderboardRewardPopup::Close() {
    // Drops a grant that has not run, so it cannot fire later.
    _beforeClose = nullptr;
    KorRewardPopupBase::Close();
}

std::string LeaderboardRewardPopup::GetTitleText(const KorRewardPopupParams& parameters) const {
    if (const GameRewardPopupParams* own = WithOwnTexts(parameters)) return own->ContentOverride().Title;
    return parameters.Reward.SourceType == RewardSourceType::Leaderboard ? "League Completed!"
                                                                         : "You earned...";
}

std::string LeaderboardRewardPopup::GetMessageText(const KorRewardPopupParams& parameters) const {
    if (const GameRewardPopupParams* own = WithOwnTexts(parameters)) return own->ContentOverride().Message;
    const LeagueReward* league = LeagueRewardOf(parameters);
    // Both tests matter: the rank is read from the league reward, and a league reward from another
    // source gets the general text.
    if (parameters.Reward.SourceType != RewardSourceType::Leaderboard || !league) return "You earned...";
    return fmt::format("You've completed at {0}. Place!", league->Rank());
}

std::string LeaderboardRewardPopup::GetRewardFormatted(float reward) const {
    // 12.9 counts as 12 here.
    return KiloFormatter::KiloFormat(static_cast<int>(std::trunc(reward)));
}
