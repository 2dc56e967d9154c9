/*
 * Declares a ball modifier that answers true to Matchable and identifies itself as LockedBall;
 * Execute decides when it is removed.
 */
#pragma once

#include "gameplay/BallModifierBehaviour.h"

class LockedBallModifierBehaviour : public BallModifierBehaviour {
public:
    std::unique_ptr<BallModifierBehaviour> CreateInstance() const override;
    BallModifier GetModifier() const override { return BallModifier::LockedBall; }
    bool Matchable() const override { return true; }
    void Execute(int selfIndex, int explodedIndex, bool sameId) override;
};
