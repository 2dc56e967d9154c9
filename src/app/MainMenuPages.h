#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class NewCarouselSlider;
class ProfileController;

// Beside the main menu's carousel: once the game's data has loaded it switches the pages on by
// their settings (the shop, the leaderboard once leaderboards run, the skin shop with rewards, also
// when those arrive late), and asks a player who never named themselves for an account on reaching
// the leaderboard page.
class MainMenuPages : public engine::Component {
public:
    // Set with the scene.
    void SetSceneValues(NewCarouselSlider* slider, ProfileController* profileController);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();

    engine::ObjectRef<NewCarouselSlider> _slider;
    engine::ObjectRef<ProfileController> _profileController;
    engine::Subscription _pageComingIntoView;
    engine::Subscription _leaderboardInitialized;
    engine::Subscription _rewardUpdated;
};
