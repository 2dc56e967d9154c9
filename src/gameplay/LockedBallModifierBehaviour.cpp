/*
 * Removes the modifier when Execute reports a same-id hit while it is active, and otherwise does
 * nothing.
 */
#include "gameplay/LockedBallModifierBehaviour.h"

std::unique_ptr<BallModifierBehaviour> LockedBallModifierBehaviour::CreateInstance() const {
    return CopyInto<LockedBallModifierBehaviour>();
}

void LockedBallModifierBehaviour::Execute(int, int, bool sameId) {
    if (sameId && Active) Remove(true);
}
