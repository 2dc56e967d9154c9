#pragma once

#include "ads/RewardedClaimElement.h"
#include "engine/Event.h"

// The click element on the balloon button: the first claim on a device is free, later ones are
// paid with a rewarded video.
class MultiplierBalloonElement : public RewardedClaimElement {
public:
    // The player claimed the balloon's score bonus.
    static inline engine::Event<> BalloonMultiplierClaimed;

    // Bound to the balloon button.
    void OnClick();
};
