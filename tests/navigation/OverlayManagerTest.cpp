/*
 * Checks the overlay manager, which shows one overlay at a time in front of a background image
 * that also blocks input. Tests open overlays by type or with a parameter record, advance the
 * app's time and compare the manager's events, active view and background. The two ways of opening
 * differ when the slot is taken: a type is refused, a record replaces the shown overlay. The
 * loading overlay differs again, since it reports and frees the slot before its animations end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "engine/ui/Button.h"
#include "navigation/ContentTypes.h"
#include "navigation/LoadingOverlayParams.h"

namespace {

// Adds no behaviour; it gives the fixture a view to which it can attach a close button of its own.
class CardOverlay : public OverlayView {};

class OverlayManagerTest : public screens::ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // Set before StartScene, like the close button below, so the manager starts with the final
        // colour and view.
        overlayBackground.SetColor(kBackground);
        engine::GameObject& button = app.GetScene().CreateObject("Close", &card.transform());
        closeButton = &button.AddComponent<engine::ui::Button>();
        card.CloseButton = closeButton;
        StartScene();
    }

    // The alpha of 0.5 differs from both 0 and 1, so a restored colour can be told from a
    // transparent or opaque one.
    static constexpr engine::Color kBackground{0.0f, 0.0f, 0.0f, 0.5f};

    CardOverlay& card = AddView<CardOverlay>(overlays, ContentTypes::PlayerInfoOverlay);
    engine::ui::Button* closeButton = nullptr;

    // Declared ahead of the subscriptions that write to them, so they exist before the first event
    // and outlive the last.
    std::vector<std::string> opened, closed;
    engine::Subscription openedSub{overlays.Opened, [this](const std::string& t) { opened.push_back(t); }};
    engine::Subscription closedSub{overlays.Closed, [this](const std::string& t) { closed.push_back(t); }};

    bool BackgroundShown() const { return overlayBackground.gameObject().ActiveSelf(); }
};

TEST_F(OverlayManagerTest, OpensAndClosesWithItsScaleAnimationBehindTheBackground) {
    ASSERT_EQ(overlays.Open(ContentTypes::NoInternetOverlay), &noInternet);
    EXPECT_TRUE(BackgroundShown());
    EXPECT_FLOAT_EQ(noInternet.transform().LocalScale().x, ContentScaleAnimation::kClosedScale);
    // The two waits bracket the scale-in: nothing is reported after 0.26 s, and the overlay is
    // open at full scale by 0.32 s.
    app.RunFor(0.26);
    EXPECT_TRUE(opened.empty());
    app.RunFor(0.06);
    EXPECT_EQ(opened, std::vector<std::string>{"NoInternetOverlay"});
    EXPECT_FLOAT_EQ(noInternet.transform().LocalScale().x, 1.0f);

    overlays.Close();
    // The scale-out is shorter: still running after 0.16 s, finished by 0.22 s. Until then the
    // overlay keeps the manager's slot.
    app.RunFor(0.16);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(overlays.ActiveOverlayView(), &noInternet);
    app.RunFor(0.06);
    EXPECT_EQ(closed, std::vector<std::string>{"NoInternetOverlay"});
    EXPECT_FALSE(noInternet.gameObject().ActiveSelf());
    EXPECT_FALSE(BackgroundShown());
    EXPECT_EQ(overlays.PreviousOverlayView.Get(), &noInternet);
}

TEST_F(OverlayManagerTest, OpeningByTypeWhileOneIsShownIsRefused) {
    overlays.Open(std::make_shared<LoadingOverlayParams>());
    EXPECT_EQ(overlays.Open(ContentTypes::NoInternetOverlay), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogChannel::Error,
                     "Can NOT open NoInternetOverlay overlay because LoadingOverlay is ALREADY active!"));
    EXPECT_EQ(overlays.ActiveOverlayView(), &loading);
    EXPECT_FALSE(noInternet.gameObject().ActiveSelf());
}

TEST_F(OverlayManagerTest, OpeningWithARecordClosesTheShownOverlayAtOnce) {
    overlays.Open(ContentTypes::NoInternetOverlay);
    app.RunFor(0.4);
    // No time passes before the expectations, so the old overlay must be hidden and reported
    // closed within this call. The background stays on because the new overlay needs it.
    overlays.Open(std::make_shared<OverlayParams>(ContentTypes::PlayerInfoOverlay));
    EXPECT_EQ(closed, std::vector<std::string>{"NoInternetOverlay"});
    EXPECT_FALSE(noInternet.gameObject().ActiveSelf());
    EXPECT_EQ(overlays.ActiveOverlayView(), &card);
    EXPECT_TRUE(BackgroundShown());

    app.RunFor(0.4);
    overlays.Close();
    app.RunFor(0.4);
    EXPECT_EQ(overlays.ActiveOverlayView(), nullptr);
    EXPECT_FALSE(card.gameObject().ActiveSelf());
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(OverlayManagerTest, LoadingOverlayFreesTheSlotAsSoonAsItIsClosed) {
    int viewOpened = 0;
    // Listens to the view itself, not to the manager. The view raises Opened twice, at the call
    // and after the scale-in, while the manager must pass on just one.
    engine::Subscription views{loading.Opened, [&] { ++viewOpened; }};
    overlays.Open(std::make_shared<LoadingOverlayParams>());
    EXPECT_EQ(opened, std::vector<std::string>{"LoadingOverlay"}) << "reported at once";
    app.RunFor(0.4);
    EXPECT_EQ(viewOpened, 2) << "and again at the end of the scale-in";
    EXPECT_EQ(opened.size(), 1u);

    overlays.Close();
    EXPECT_EQ(closed, std::vector<std::string>{"LoadingOverlay"});
    EXPECT_TRUE(loading.gameObject().ActiveSelf()) << "still shrinking";
    // Opened again before the shrink ends: the old closing must not take the new one down.
    overlays.Open(std::make_shared<LoadingOverlayParams>());
    app.RunFor(0.4);
    EXPECT_EQ(overlays.ActiveOverlayView(), &loading);
    EXPECT_TRUE(loading.gameObject().ActiveSelf());
    // Still the one close from before the reopening; the interrupted shrink adds none.
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(OverlayManagerTest, OverlayWithoutBackgroundStillBlocksWithATransparentImageAndRestoresItsColour) {
    overlays.Open(std::make_shared<OverlayParams>(ContentTypes::LoadingOverlay, false, false, false));
    // The image stays active with alpha 0, so it goes on catching input without being seen. No
    // frame runs between opening and closing, so the colour has to be put back within the calls
    // themselves.
    EXPECT_TRUE(BackgroundShown());
    EXPECT_FLOAT_EQ(overlayBackground.GetColor().a, 0.0f);
    overlays.Close();
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FLOAT_EQ(overlayBackground.GetColor().a, kBackground.a);
}

TEST_F(OverlayManagerTest, EntryWithoutDefinitionIsDroppedAndInputIsFreed) {
    // The first round fails with an empty slot, the second with an overlay already shown. The
    // failed open must leave the background and the active view as they were in both.
    for (const bool overlayShown : {false, true}) {
        SCOPED_TRACE(overlayShown);
        if (overlayShown) overlays.Open(ContentTypes::NoInternetOverlay);
        // Without this the second round could pass on the error logged in the first.
        log.Clear();
        EXPECT_EQ(overlays.Open(std::make_shared<OverlayParams>("NoSuchOverlay")), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Content Definition could NOT be found!"));
        EXPECT_EQ(BackgroundShown(), overlayShown);
        EXPECT_EQ(overlays.ActiveOverlayView(), overlayShown ? &noInternet : nullptr)
            << "a shown overlay is not closed for nothing";
    }
}

TEST_F(OverlayManagerTest, CloseButtonShowsOnceOpenedAndClosesTheOverlay) {
    // Nothing is open yet, so the click merely logs. This is the single error counted at the end
    // of the test.
    overlays.CloseButtonClicked();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "ActivePopupView is NULL!"));

    overlays.Open(ContentTypes::PlayerInfoOverlay);
    EXPECT_FALSE(closeButton->gameObject().ActiveSelf());
    app.RunFor(0.4);
    ASSERT_TRUE(closeButton->gameObject().ActiveSelf());
    // Raises the button's own event, so the path from button to view to manager is covered. The
    // button hides at once, before the scale-out has ended.
    closeButton->OnClick.Raise();
    EXPECT_FALSE(closeButton->gameObject().ActiveSelf());
    app.RunFor(0.4);
    EXPECT_EQ(closed, std::vector<std::string>{"PlayerInfoOverlay"});
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 1u);
}

}  // namespace
