#pragma once

// The start-up hooks of the static SDK controllers: after the scene has loaded, the tracking
// consent, the social SDK and the rate-us prompt initialise, in this order. The desktop review
// service is installed with the game's store page.
class SdkLoadHooks {
public:
    // Only the first call does anything.
    static void Register();
};
