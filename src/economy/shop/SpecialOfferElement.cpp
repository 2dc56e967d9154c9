/*
 * Hides a special-offer button at start and shows it again once the remote settings are ready,
 * provided the shop is enabled and an offer's timer is running. While enabled, it follows the
 * shop's timer state to show or hide the countdown badge. Each late frame it copies the shop's
 * remaining-time string into the text.
 */
#include "economy/shop/SpecialOfferElement.h"

#include "economy/shop/ShopController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

void SpecialOfferElement::Start() {
    gameObject().SetActive(false);
    // The settings may become ready after this element is gone, so the callback is tied to its
    // lifetime.
    OstGm::RemoteSettings().DoAfterInitialized(engine::WhileAlive(*this, [this] {
        if (!GameConfig::Instance().ShopEnabled) return;
        // Only while a period runs: a button without an offer would sell what grants nothing.
        const ShopController* shop = ShopController::Instance();
        if (shop && shop->IsSpecialOfferAvailable() && shop->TimerState() == TimerState::Running)
            gameObject().SetActive(true);
    }));
}

void SpecialOfferElement::OnEnable() {
    ShopController* shop = ShopController::Instance();
    if (!shop) return;
    _stateChanged = engine::Subscription(shop->OnSpecialOfferTimerStateChanged,
                                         [this](TimerState state) { OnStateChanged(state); });
}

void SpecialOfferElement::OnDisable() {
    _stateChanged = engine::Subscription();
}

void SpecialOfferElement::OnStateChanged(TimerState state) {
    // Started and Ended both count as not running: the badge hides and LateUpdate stops writing.
    timerActive = state == TimerState::Running;
    if (_timerText) {
        if (engine::Transform* badge = _timerText->transform().Parent())
            badge->gameObject().SetActive(timerActive);
    }
}

void SpecialOfferElement::LateUpdate() {
    if (!timerActive || !_timerText) return;
    if (const ShopController* shop = ShopController::Instance())
        _timerText->SetText("<mspace=11>" + shop->specialOfferTimeDiffAsString);
}
