#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/rewards/KorRewardPopupBase.h"
#include "engine/Object.h"

class LeagueRewardPopupParams;
namespace engine::ui {
class Text;
}

// The coins of a finished league: shown large, added to the player's coins when the player
// confirms, and the reward claimed. Closing any other way claims it without coins.
class LeaderboardRewardPopup : public KorRewardPopupBase {
public:
    static constexpr float kOpenedScale = 0.95f;
    static inline const std::string NotALeagueReward = "Reward is not a league reward";

    // Set with the scene: the coin amount in large type.
    engine::ObjectRef<engine::ui::Text> amountText;

    // Refuses (logged, closed at once) a reward that is not a league reward.
    bool OpenPopup(std::shared_ptr<PopupParams> popupParams) override;
    // Adds the coins once, then claims and closes.
    void ConfirmAndClose() override;
    void Close() override;

protected:
    float OpenedScale() const override { return kOpenedScale; }
    void InitializePopup(const std::shared_ptr<KorRewardPopupParams>& parameters) override;
    std::string GetTitleText(const KorRewardPopupParams& parameters) const override;
    std::string GetMessageText(const KorRewardPopupParams& parameters) const override;
    // Cut toward zero, in the short count form.
    std::string GetRewardFormatted(float reward) const override;
    using KorRewardPopupBase::GetRewardFormatted;

private:
    std::function<void()> _beforeClose;
    std::shared_ptr<LeagueRewardPopupParams> _params;
};
