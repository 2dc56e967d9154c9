#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/KorRewardElement.h"
#include "economy/rewards/KorRewardPopupParams.h"
#include "economy/rewards/RewardModel.h"
#include "engine/Object.h"
#include "navigation/PopupView.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The tile of each content key a reward lists its amounts under.
using RewardViewElementDictionary = std::map<std::string, engine::ObjectRef<KorRewardElement>>;

// A popup showing one server reward, a tile per amount, that claims the reward as it closes.
// Derived popups that grant something do so before calling ConfirmAndClose.
class KorRewardPopupBase : public PopupView {
public:
    // Set with the scene; the tiles start hidden.
    engine::ObjectRef<engine::ui::Text> _titleText;
    engine::ObjectRef<engine::ui::Text> _messageText;
    RewardViewElementDictionary _elements;
    engine::ObjectRef<engine::ui::Button> _claimButton;

    // Every animated close claims the reward, once; the immediate close leaves it stored.
    void Close() override;
    // The claim button's action.
    virtual void ConfirmAndClose();

    // The reward on screen; none once claimed.
    const std::optional<RewardModel>& CurrentReward() const { return _currentReward; }

protected:
    virtual void InitializePopup(const std::shared_ptr<KorRewardPopupParams>& params);
    virtual void InitializeRewardView(float amount, KorRewardElement& element);
    virtual void DisposeRewardViews();
    virtual std::string GetTitleText(const KorRewardPopupParams& params) const;
    virtual std::string GetMessageText(const KorRewardPopupParams& params) const;
    virtual std::string GetRewardFormatted(float reward) const;
    virtual std::string GetRewardFormatted(int reward) const;

private:
    std::vector<engine::ObjectRef<engine::GameObject>> _activeViews;
    std::optional<RewardModel> _currentReward;
};
