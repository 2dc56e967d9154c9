/*
 * Fills a popup from one reward and claims that reward when it closes. InitializePopup keeps a
 * copy of the reward and switches on a tile for each amount whose key has one. Close takes the id
 * for the claim from that copy, then forgets it and hides the same tiles.
 */
#include "economy/rewards/KorRewardPopupBase.h"

#include "core/NumberText.h"
#include "economy/rewards/KorRewardsController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void KorRewardPopupBase::InitializePopup(const std::shared_ptr<KorRewardPopupParams>& params) {
    if (_claimButton) _claimButton->SetInteractable(true);
    // Close hides the tiles but leaves them listed, so the list is emptied here before new ones
    // are added.
    _activeViews.clear();
    _currentReward = params->Reward;
    if (_titleText) _titleText->SetText(GetTitleText(*params));
    if (_messageText) _messageText->SetText(GetMessageText(*params));
    if (!params->Reward.CustomReward) return;
    for (const auto& [key, amount] : params->Reward.CustomReward->Enumerate()) {
        // An amount without a tile is not shown, but it stays part of the reward that is claimed.
        const auto tile = _elements.find(key);
        if (tile != _elements.end() && tile->second) InitializeRewardView(amount, *tile->second);
    }
}

void KorRewardPopupBase::InitializeRewardView(float amount, KorRewardElement& element) {
    element.Initialize(GetRewardFormatted(amount));
    element.gameObject().SetActive(true);
    _activeViews.emplace_back(&element.gameObject());
}

void KorRewardPopupBase::DisposeRewardViews() {
    for (const engine::ObjectRef<engine::GameObject>& view : _activeViews)
        if (view) view->SetActive(false);
}

void KorRewardPopupBase::ConfirmAndClose() {
    Close();
}

void KorRewardPopupBase::Close() {
    PopupView::Close();
    if (_claimButton) _claimButton->SetInteractable(false);
    // The reset after the claim makes a second Close claim nothing, because _currentReward is then
    // empty.
    if (_currentReward) KorRewardsController::ClaimReward(_currentReward->GetId());
    _currentReward.reset();
    DisposeRewardViews();
}

std::string KorRewardPopupBase::GetTitleText(const KorRewardPopupParams&) const {
    return "Congratulations";
}

std::string KorRewardPopupBase::GetMessageText(const KorRewardPopupParams&) const {
    return "You earned the following...";
}

std::string KorRewardPopupBase::GetRewardFormatted(float reward) const {
    return NumberText::General(reward);
}

std::string KorRewardPopupBase::GetRewardFormatted(int reward) const {
    return std::to_string(reward);
}
