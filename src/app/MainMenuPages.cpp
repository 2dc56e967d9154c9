/*
 * Connects the carousel to settings that may arrive at different times. Start listens for pages
 * coming into view and queues Initialize until the data has loaded; Initialize switches the pages
 * by the values known then and subscribes to those still pending, which later correct a single
 * page. The slider and profile controller are held as references and looked up again in each
 * callback, since either may be gone by then.
 */
#include "app/MainMenuPages.h"

#include "economy/profile/ProfileController.h"
#include "gamedata/GameConfig.h"
#include "gamedata/LeaderboardConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "navigation/NewCarouselSlider.h"

// Must be called before Start, which subscribes to the slider only if it is already set.
void MainMenuPages::SetSceneValues(NewCarouselSlider* slider, ProfileController* profileController) {
    _slider = slider;
    _profileController = profileController;
}

void MainMenuPages::Start() {
    if (NewCarouselSlider* slider = _slider.Get()) {
        _pageComingIntoView = engine::Subscription(slider->PageComingIntoView, [this](CarouselPage* page) {
            NewCarouselSlider* carousel = _slider.Get();
            ProfileController* profile = _profileController.Get();
            if (carousel && page == carousel->LeaderboardPage() && !PlayerData::ChangedProfileNameOnce() &&
                LeaderboardConfig::Instance().LeaderboardEnabled && profile)
                profile->OpenNewPlayerAccountPopup();
        });
    }
    GameController::DoAfterDataLoaded(*this, [this] { Initialize(); });
}

// The handlers capture this component, so the subscriptions have to end with it.
void MainMenuPages::OnDestroy() {
    _pageComingIntoView.Reset();
    _leaderboardInitialized.Reset();
    _rewardUpdated.Reset();
}

void MainMenuPages::Initialize() {
    NewCarouselSlider* slider = _slider.Get();
    if (!slider) return;
    GameConfig& config = GameConfig::Instance();
    // Pairs each page with its on or off state. The game page is not in the list, so no setting
    // here switches it.
    slider->Initialize({{slider->ShopPage(), config.ShopEnabled},
                        {slider->SkinShopPage(), config.RewardEnabled},
                        {slider->LeaderboardPage(), LeaderboardControllerOmbra::IsEnabled()}},
                       config.SwipeSliderEnabled);
    // The leaderboard's state passed above may be too early if its controller has not finished
    // starting. In that case it is read again on the controller's event, once, as the handler
    // drops its own subscription.
    if (!KorLeaderboardController::IsInitialized) {
        _leaderboardInitialized = engine::Subscription(KorLeaderboardController::Initialized, [this] {
            _leaderboardInitialized.Reset();
            if (NewCarouselSlider* carousel = _slider.Get())
                carousel->SetPageEnabled(carousel->LeaderboardPage(),
                                         LeaderboardControllerOmbra::IsEnabled());
        });
    }
    // The same for rewards: until the setting has been updated, the skin shop page follows the
    // value held so far, and the first update sets it again.
    if (!config.RewardEnabled.IsUpdated()) {
        _rewardUpdated = engine::Subscription(config.RewardEnabled.ValueUpdated, [this] {
            if (NewCarouselSlider* carousel = _slider.Get())
                carousel->SetPageEnabled(carousel->SkinShopPage(), GameConfig::Instance().RewardEnabled);
            _rewardUpdated.Reset();
        });
    }
}
