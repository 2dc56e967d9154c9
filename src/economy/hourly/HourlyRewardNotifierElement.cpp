/*
 * Shows the icon while the last raised hourly reward state allows a free claim; it starts hidden
 * and listens from Awake until destroyed.
 */
#include "economy/hourly/HourlyRewardNotifierElement.h"

#include "economy/hourly/HourlyRewardElement.h"
#include "engine/GameObject.h"

void HourlyRewardNotifierElement::Awake() {
    _stateChanged =
        engine::Subscription(HourlyRewardElement::HourlyRewardStateChanged, [this](bool canClaim) {
            if (_icon) _icon->SetActive(canClaim);
        });
    if (_icon) _icon->SetActive(false);
}

void HourlyRewardNotifierElement::OnDestroy() {
    _stateChanged.Reset();
}
