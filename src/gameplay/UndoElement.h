#pragma once

#include "engine/Event.h"
#include "gameplay/powerups/PowerUpElement.h"

// The undo power-up button of the in-game panel.
class UndoElement : public PowerUpElement {
public:
    // The player spent an undo.
    static inline engine::Event<> UndoUsed;

    // Seconds of real time after a throw before the button may be used again.
    static constexpr float kReenableDelay = 0.5f;

    PowerUpType type() const override { return PowerUpType::Undo; }

protected:
    void OnEnable() override;

    int FreeUsages() const override;
    void SetFreeUsages(int count) override;
    engine::Event<>& FreeCountChanged() const override;
    int PurchaseAmount() const override;
    int PurchasePrice() const override;
    void RaiseUsed() override;

private:
    void OnBallThrown();
};
