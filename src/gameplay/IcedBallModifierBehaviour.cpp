/*
 * An ice modifier that takes itself off its ball when the ball beside it explodes, whatever that
 * ball's colour.
 */
#include "gameplay/IcedBallModifierBehaviour.h"

std::unique_ptr<BallModifierBehaviour> IcedBallModifierBehaviour::CreateInstance() const {
    return CopyInto<IcedBallModifierBehaviour>();
}

// Melts when a direct neighbour on the ring explodes.
void IcedBallModifierBehaviour::Execute(int selfIndex, int explodedIndex, bool) {
    if (!Active) return;
    const int n = BallCount();
    if (n <= 0) return;
    // Adding n keeps the left side from going negative at slot 0: with 10 balls, slot 0 melts for
    // explosions at 9 and 1.
    if (explodedIndex == (selfIndex + n - 1) % n || explodedIndex == (selfIndex + n + 1) % n) Remove(true);
}
