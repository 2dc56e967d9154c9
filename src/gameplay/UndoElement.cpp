/*
 * Serves the shared power-up button with the undo's own free count, price and amount from
 * PlayerData and GameConfig, and calls ToggleRewardedButton(true) kReenableDelay seconds after
 * each accepted throw.
 */
#include "gameplay/UndoElement.h"

#include "core/CoroutineController.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/ThrowingBallBehaviour.h"

void UndoElement::OnEnable() {
    PowerUpElement::OnEnable();
    _handlers.emplace_back(ThrowingBallBehaviour::BallThrown, [this] { OnBallThrown(); });
}

void UndoElement::OnBallThrown() {
    CoroutineController::DoAfterGivenTime(*this, kReenableDelay, [this] { ToggleRewardedButton(true); });
}

int UndoElement::FreeUsages() const {
    return PlayerData::UndoFreeUsages();
}

void UndoElement::SetFreeUsages(int count) {
    PlayerData::SetUndoFreeUsages(count);
}

engine::Event<>& UndoElement::FreeCountChanged() const {
    return PlayerData::UndoUsageCountChanged;
}

int UndoElement::PurchaseAmount() const {
    return GameConfig::Instance().UndoPurchaseAmount;
}

int UndoElement::PurchasePrice() const {
    return GameConfig::Instance().UndoPurchasePrice;
}

void UndoElement::RaiseUsed() {
    // The event is static, so listeners can subscribe without a reference to this button.
    UndoUsed.Raise();
}
