/*
 * Extends the flag-and-avatar row with its rank reward: a nonzero reward turns on the indicator
 * and writes the amount, zero turns on the other object instead.
 */
#include "leaderboards/LeaderboardPlayerCellElementOmbraRewardedLeague.h"

#include "core/Extensions.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"

void LeaderboardPlayerCellElementOmbraRewardedLeague::SetRewardViews(engine::ui::Text* rewardText,
                                                                     engine::GameObject* rewardIndicator,
                                                                     engine::GameObject* notRewarded) {
    _rewardText = rewardText;
    _rewardIndicator = rewardIndicator;
    _notRewarded = notRewarded;
}

void LeaderboardPlayerCellElementOmbraRewardedLeague::HandleView(int index, bool isPlayer) {
    LeaderboardPlayerCellElementOmbra::HandleView(index, isPlayer);
    const auto* row = dynamic_cast<const LeaderboardEntryModelOmbra*>(Data().get());
    // Data of another type counts as reward 0, so exactly one of the two objects is meant to be
    // active whatever the data.
    const int reward = row ? row->RankReward : 0;
    if (engine::GameObject* indicator = _rewardIndicator.Get()) indicator->SetActive(reward != 0);
    if (engine::GameObject* notRewarded = _notRewarded.Get()) notRewarded->SetActive(reward == 0);
    // For a reward of 0 the old text stays in place; only the active states change.
    if (engine::ui::Text* text = _rewardText.Get(); text && reward != 0)
        text->SetText(Extensions::Beautify(ScientificFloat(reward), 2));
}
