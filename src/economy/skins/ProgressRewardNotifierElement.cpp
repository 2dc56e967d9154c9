/*
 * Mirrors the skins controller's reward signal onto an icon, hidden at first. The subscription
 * lasts from Awake to OnDestroy, so reports count even while the element is disabled.
 */
#include "economy/skins/ProgressRewardNotifierElement.h"

#include "economy/skins/SkinsController.h"
#include "engine/GameObject.h"

void ProgressRewardNotifierElement::Awake() {
    if (_icon) _icon->SetActive(false);
    _progressHasReward = engine::Subscription(SkinsController::ProgressHasReward,
                                              [this](bool hasReward) { OnRewardStateChanged(hasReward); });
}

void ProgressRewardNotifierElement::OnDestroy() {
    _progressHasReward.Reset();
}

void ProgressRewardNotifierElement::OnRewardStateChanged(bool hasReward) {
    if (_icon) _icon->SetActive(hasReward);
}
