/*
 * Keeps a coin label in step with the player's balance by running a tween from the last settled
 * amount to each new one. The subscription is held only while enabled, so enabling also asks for
 * the current balance to catch up on changes missed meanwhile.
 */
#include "economy/playpage/CoinTextBehaviour.h"

#include "core/Extensions.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"

void CoinTextBehaviour::SetSceneValues(engine::ui::Text* coinText) {
    _coinText = coinText;
}

void CoinTextBehaviour::Start() {
    GameController::DoAfterDataLoaded(*this, [this] {
        if (!GameConfig::Instance().ShopEnabled) gameObject().SetActive(false);
    });
}

void CoinTextBehaviour::OnEnable() {
    _coinChanged = engine::Subscription(PlayerData::CoinAmountChanged,
                                        [this](std::optional<int> coinAmount) { UpdateCoin(coinAmount); });
    GameController::DoAfterDataLoaded(*this, [this] { UpdateCoin(PlayerData::CoinAmount()); });
}

void CoinTextBehaviour::OnDisable() {
    _coinChanged.Reset();
}

void CoinTextBehaviour::UpdateCoin(std::optional<int> coinAmount) {
    if (!coinAmount) return;
    // The tween's callbacks can outlive this component, so they hold a checked reference instead
    // of a bare pointer.
    engine::ObjectRef<CoinTextBehaviour> self(this);
    engine::Tweens::To<int>(
        self, [self] { return self ? self->_currentCoinAmount : 0; },
        [self](int counter) {
            if (self && self->_coinText)
                self->_coinText->SetText(Extensions::Beautify(counter, DecimalPlaces));
        },
        *coinAmount, CountSeconds)
        .OnComplete([self] {
            // The start value moves only on completion: with 100 settled, a change to 150 counts
            // from 100, and a change to 170 midway starts from 100 again.
            if (self) self->_currentCoinAmount = PlayerData::CoinAmount();
        });
}
