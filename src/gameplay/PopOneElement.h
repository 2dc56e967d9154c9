#pragma once

#include "engine/Event.h"
#include "gameplay/BallSpecialty.h"
#include "gameplay/powerups/PowerUpElement.h"

// The bomb power-up button of the in-game panel.
class PopOneElement : public PowerUpElement {
public:
    // The player swapped the centre ball for a bomb.
    static inline engine::Event<BallSpecialty> PowerUpBallUsed;

    PowerUpType type() const override { return PowerUpType::Bomb; }

protected:
    void OnEnable() override;

    int FreeUsages() const override;
    void SetFreeUsages(int count) override;
    engine::Event<>& FreeCountChanged() const override;
    int PurchaseAmount() const override;
    int PurchasePrice() const override;
    void RaiseUsed() override;
};
