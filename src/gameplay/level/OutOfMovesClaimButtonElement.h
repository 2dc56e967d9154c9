#pragma once

#include "ads/RewardedClaimElement.h"
#include "engine/Event.h"

// The continue offer's claim button: runs the rewarded video and reports a watched one.
class OutOfMovesClaimButtonElement : public RewardedClaimElement {
public:
    // The rewarded video was watched.
    engine::Event<> OutOfMovesClaimed;

    // Bound to the button.
    void OnClicked();
};
