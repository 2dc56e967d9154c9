/*
 * Keeps a ball from being matched while the ice is on it; a neighbour's explosion, reported
 * through Execute, takes the ice off.
 */
#pragma once

#include "gameplay/BallModifierBehaviour.h"

class IcedBallModifierBehaviour : public BallModifierBehaviour {
public:
    std::unique_ptr<BallModifierBehaviour> CreateInstance() const override;
    BallModifier GetModifier() const override { return BallModifier::IceBall; }
    bool Matchable() const override { return false; }
    void Execute(int selfIndex, int explodedIndex, bool sameId) override;
};
