#pragma once

#include "leaderboards/LeaderboardProgressElement.h"

// The game's rank-progress animation: the popup closes itself a moment after the climb.
class LeaderboardProgressElementOmbra : public LeaderboardProgressElement {
public:
    // Real seconds between the end of the climb and the popup's close.
    float _closingDelay = 1.0f;

protected:
    void OnAnimationComplete() override;
};
