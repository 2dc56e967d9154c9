#pragma once

#include "engine/Event.h"
#include "gameplay/BallSpecialty.h"
#include "gameplay/powerups/PowerUpElement.h"

// The rainbow-ball power-up button of the in-game panel.
class RainbowBallElement : public PowerUpElement {
public:
    // The player swapped the centre ball for a rainbow ball.
    static inline engine::Event<BallSpecialty> PowerUpBallUsed;

    PowerUpType type() const override { return PowerUpType::Rainbow; }

protected:
    void OnEnable() override;

    int FreeUsages() const override;
    void SetFreeUsages(int count) override;
    engine::Event<>& FreeCountChanged() const override;
    int PurchaseAmount() const override;
    int PurchasePrice() const override;
    void RaiseUsed() override;
};
