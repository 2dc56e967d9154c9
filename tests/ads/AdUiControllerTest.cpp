/*
 * Runs the ad UI controller over the overlay fixture and compares the overlays opened and closed,
 * in order, with the list in shown. The rewarded tests start a wait and let engine time pass until
 * it ends by a fill, by giving up or by an error; the last test follows a consent request to its
 * answer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdUiController.h"
#include "ads/OverlayAdScene.h"
#include "platform/UrlOpener.h"

namespace {

class AdUiControllerTest : public ads::OverlayAdScene {
protected:
    void SetUp() override {
        // The static part is initialised before the base SetUp; the component joins the scene
        // after it.
        AdUiController::Initialize();
        OverlayAdScene::SetUp();
        app.GetScene().CreateObject("AdUi").AddComponent<AdUiController>();
    }
};

TEST_F(AdUiControllerTest, TheWrappersWaitShowsLoadingUntilAFill) {
    controller->StartRewarded("debug");
    app.RunFor(2.0);
    // The fill comes two seconds in, while the wait still runs, and the ad must show within the
    // next second.
    network.FillRewarded();
    app.RunFor(1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"open LoadingOverlay", "close LoadingOverlay"}));
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
}

TEST_F(AdUiControllerTest, AWaitThatGivesUpOpensAdsNotReady) {
    controller->StartRewarded("debug");
    // Six seconds without a fill are enough for the wait to give up.
    app.RunFor(6.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"open LoadingOverlay", "close LoadingOverlay",
                                               "open AdsNotReadyOverlay"}));
}

TEST_F(AdUiControllerTest, AWaitEndedByAnErrorOnlyClosesTheLoadingOverlay) {
    controller->StartRewarded("debug");
    app.RunFor(1.0);
    ad->AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Error);
    // Seven seconds in all, longer than a wait that gives up, so a late AdsNotReady would appear
    // in the list.
    app.RunFor(6.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"open LoadingOverlay", "close LoadingOverlay"}));
}

TEST_F(AdUiControllerTest, TheConsentOverlayShowsThePlatformsPolicyAndOkGrantsConsent) {
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::IPhonePlayer);
    auto* consent = dynamic_cast<ConsentOverlay*>(overlays.GetOverlayView("ConsentOverlay"));
    ASSERT_NE(consent, nullptr);
    consent->IosPrivacyPolicyLink = "https://example.com/ios-privacy";
    consent->AndroidPrivacyPolicyLink = "https://example.com/android-privacy";
    // Starts from unanswered, so the 1 expected at the end can only come from the OK button.
    OstAd::SetUserConsent(0);

    OstAd::ConsentTriggered.Raise();
    app.RunFor(1.0);
    EXPECT_EQ(shown, std::vector<std::string>{"open ConsentOverlay"});
    EXPECT_EQ(consent->SelectedLink(), "https://example.com/ios-privacy");
    EXPECT_NE(
        ConsentOverlay::DescriptionWith("x").find("accept our <U><link=\"x\">privacy policy</link></U>."),
        std::string::npos);

    consent->OnOkButtonClicked();
    app.RunFor(1.0);
    EXPECT_EQ(OstAd::UserConsent(), 1);
    EXPECT_EQ(shown.back(), "close ConsentOverlay");
}

}  // namespace
