/*
 * Opens and closes the game's registered screens through the panel, popup and overlay managers,
 * and checks mouse, Escape and deadline handling around them. A test loads a scene, calls Watch on
 * the managers it follows, and then waits on the opened and closed lists that their events fill.
 * Watch has to come after loading, since the managers belong to the scene. The lists are shared by
 * the watched managers and keep growing, so a test that shows the same screen twice clears them in
 * between.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ContentRegistry.h"
#include "app/GameScene.h"
#include "app/NavigationSceneBuilder.h"
#include "economy/notices/InformationPopupParams.h"
#include "economy/rewards/RewardSourceType.h"
#include "engine/Application.h"
#include "engine/HeadlessApp.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/victory/VictoryPanelParams.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/LeagueRewardPopupParams.h"
#include "navigation/AsyncPopupParams.h"
#include "navigation/AsyncPopupView.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "navigation/PopupView.h"
#include "platform/UrlOpener.h"

namespace {

// The least a league reward popup needs: a reward whose source is a leaderboard and whose
// CustomReward is a LeagueReward.
RewardModel LeagueCoins() {
    RewardModel reward;
    reward.SourceType = RewardSourceType::Leaderboard;
    reward.SourceId = 1;
    reward.CustomReward = std::make_shared<LeagueReward>(2, 3, 250.0f);
    return reward;
}

// Content that never arrives.
class EndlessPopup : public AsyncPopupView {
protected:
    // Yields again and again without finishing, so the content never becomes ready and the wait
    // has to be ended by the deadline.
    engine::Routine InitializeContent() override {
        for (;;) co_yield nullptr;
    }
};

class NavigationSceneTest : public ::testing::Test {
protected:
    void Load(const std::function<void(engine::Scene&)>& build) {
        // The quit request lives outside the scene, so one left by an earlier test would otherwise
        // be taken for this test's own.
        engine::Application::ClearQuitRequest();
        app.GetEngine().LoadScene(build);
        app.Step();
    }
    // The registry is captured by reference, so the caller keeps it alive while the scene is
    // built.
    void LoadContent(const ContentRegistry& registry) {
        Load([&registry](engine::Scene& scene) { NavigationSceneBuilder::Build(scene, registry); });
    }
    void Watch(ContentManagerBase& manager) {
        subscriptions.emplace_back(manager.Opened, [this](const std::string& t) { opened.push_back(t); });
        subscriptions.emplace_back(manager.Closed, [this](const std::string& t) { closed.push_back(t); });
    }
    // Looks at the newest event alone, and an empty list counts as not yet. If the type is already
    // last from an earlier round it returns true at once, without waiting for a new event.
    bool RunUntilLast(const std::vector<std::string>& events, const std::string& type) {
        return app.RunUntil([&] { return !events.empty() && events.back() == type; }, 3.0);
    }
    void PressEscape() {
        engine::Input::InjectKeyDown(engine::Key::Escape);
        app.Step();
        engine::Input::InjectKeyUp(engine::Key::Escape);
        app.Step();
    }
    // Presses and releases at the same point, a frame apart, so the button gets a click and not a
    // drag. The button has to be on screen already, as its centre is read just once.
    void Click(const engine::ui::Button& button) {
        const auto bounds = button.GetComponent<engine::ui::RectTransform>()->ScreenBounds();
        const glm::vec2 centre = bounds.Center();
        engine::Input::InjectPointerDown(centre);
        app.Step();
        engine::Input::InjectPointerUp(centre);
        app.Step();
    }

    engine::HeadlessApp app;
    std::vector<std::string> opened, closed;
    // Declared last and so destroyed first: the handlers write to the two lists above and must be
    // gone before those are.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(NavigationSceneTest, EveryRegisteredScreenOpensAndClosesThroughItsManager) {
    // Collects the addresses the game asks to open; the check on the update popup below needs at
    // least one.
    std::vector<std::string> storeVisits;
    const platform::UrlOpener::Hook previous = platform::UrlOpener::SetHook([&](const std::string& url) {
        storeVisits.push_back(url);
        return true;
    });
    const ContentRegistry registry = GameScene::Content();
    LoadContent(registry);
    ASSERT_FALSE(registry.Entries().empty());
    for (ContentManagerBase* manager :
         {static_cast<ContentManagerBase*>(Nav::Panel()), static_cast<ContentManagerBase*>(Nav::Popup()),
          static_cast<ContentManagerBase*>(Nav::Overlay())})
        Watch(*manager);

    for (const ContentRegistry::Entry& entry : registry.Entries()) {
        SCOPED_TRACE(entry.ContentType);
        ContentManagerBase* manager = nullptr;
        // The three kinds are opened in different ways, but the manager is kept as its base type,
        // so the checks after the switch serve them all.
        switch (entry.Kind) {
            case ContentKind::Panel:
                // The victory panel opens only with its own record.
                if (entry.ContentType == ContentTypes::VictoryPanel)
                    Nav::Panel()->ChangePanel(
                        std::make_shared<VictoryPanelParams>(1, ScientificFloat(), entry.ContentType));
                else
                    Nav::Panel()->ChangePanel(entry.ContentType);
                manager = Nav::Panel();
                break;
            case ContentKind::Popup:
                // The league reward popup opens only with a league reward.
                if (entry.ContentType == ContentTypes::LeagueRewardPopup)
                    Nav::Popup()->Register(std::make_shared<LeagueRewardPopupParams>(LeagueCoins()));
                else
                    Nav::Popup()->Register(entry.ContentType);
                manager = Nav::Popup();
                break;
            case ContentKind::Overlay:
                Nav::Overlay()->Open(entry.ContentType);
                manager = Nav::Overlay();
                break;
        }
        if (entry.ContentType == ContentTypes::LeaderboardPopup) {
            // Offline and without leaderboards, it gives way to the no-internet overlay.
            ASSERT_TRUE(RunUntilLast(opened, ContentTypes::NoInternetOverlay));
            EXPECT_EQ(std::count(opened.begin(), opened.end(), entry.ContentType), 0);
            Nav::Overlay()->Close();
            ASSERT_TRUE(RunUntilLast(closed, ContentTypes::NoInternetOverlay));
            // The checks below expect the entry's own type to open, which it does not do here, so
            // they are skipped.
            continue;
        }
        ASSERT_TRUE(RunUntilLast(opened, entry.ContentType));
        EXPECT_TRUE(manager->CompareActiveContentType(entry.ContentType));
        manager->Close();
        if (entry.ContentType == ContentTypes::UpdateRequiredPopup) {
            // The player cannot dismiss it: closing sends them to the store instead.
            app.Step();
            EXPECT_TRUE(manager->CompareActiveContentType(entry.ContentType));
            EXPECT_FALSE(storeVisits.empty());
            // An ordinary Close would lead to the store again; this takes the popup down so that
            // the loop can reach the next entry.
            Nav::Popup()->CloseNow();
        }
        ASSERT_TRUE(RunUntilLast(closed, entry.ContentType));
        // The manager has to be empty again, or the next entry of the same kind would not start
        // from a clear screen.
        EXPECT_EQ(manager->ActiveView(), nullptr);
    }
    platform::UrlOpener::SetHook(previous);
}

TEST_F(NavigationSceneTest, TheMainMenuAndAPopupAreDrivenByMouseAndEscape) {
    Load(&GameScene::Build);
    Watch(*Nav::Popup());
    ASSERT_TRUE(app.RunUntil([] { return Nav::Panel()->ActivePanelView() != nullptr; }, 5.0));
    EXPECT_EQ(Nav::Panel()->ActivePanelView()->ContentType, ContentTypes::MainMenuPanel);

    const std::string popupType = InformationPopupParams::DefaultContentType;
    Nav::Popup()->Register(popupType);
    ASSERT_TRUE(RunUntilLast(opened, popupType));
    PressEscape();
    ASSERT_TRUE(RunUntilLast(closed, popupType));
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "closing the popup was all that press did";

    // A popup's own buttons take the mouse: the touch blocker stands under the popups.
    app.RunFor(0.5);  // the blocker stays up until the popup manager has settled
    // Both lists still end with this popup's type from the first round, so without clearing them
    // the next waits would succeed before anything had happened.
    opened.clear();
    closed.clear();
    Nav::Popup()->Register(popupType);
    ASSERT_TRUE(RunUntilLast(opened, popupType));
    // The manager hands out the base view, while the close button belongs to PopupView. A view of
    // another type gives null, which the assertion below catches.
    auto* popup = dynamic_cast<PopupView*>(Nav::Popup()->ActiveView());
    ASSERT_TRUE(popup && popup->CloseButton);
    Click(*popup->CloseButton);
    ASSERT_TRUE(RunUntilLast(closed, popupType));

    // With no popup left to close, Escape reaches the main menu, and by the second press a quit
    // must have been requested.
    PressEscape();
    PressEscape();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(NavigationSceneTest, AsyncPopupWhoseContentMissesItsDeadlineTakesTheLoadingOverlayDownAndNeverOpens) {
    // The slow popup is added to the full content, because the loading overlay it waits behind has
    // to be registered too.
    ContentRegistry registry = GameScene::Content();
    registry.Register(ContentKind::Popup, "SlowPopup", [](engine::GameObject& object) -> ContentBase& {
        return object.AddComponent<EndlessPopup>();
    });
    LoadContent(registry);
    Watch(*Nav::Popup());

    // The deadline is 3 seconds. After the 2.8 run below the overlay must still be up, and the
    // closing then has to come within the 3.0 that RunUntilLast allows.
    Nav::Popup()->Register(std::make_shared<AsyncPopupParams>("SlowPopup", 3));
    ASSERT_TRUE(app.RunUntil([] { return Nav::Overlay()->ActiveOverlayView() != nullptr; }, 1.0));
    EXPECT_EQ(Nav::Overlay()->ActiveOverlayView()->ContentType, ContentTypes::LoadingOverlay);
    app.RunFor(2.8);
    EXPECT_NE(Nav::Overlay()->ActiveOverlayView(), nullptr) << "still waiting before the deadline";
    ASSERT_TRUE(RunUntilLast(closed, "SlowPopup"));
    EXPECT_EQ(Nav::Overlay()->ActiveOverlayView(), nullptr);
    // The popup reports Closed without ever having reported Opened, so a listener cannot count on
    // the two coming in pairs. The overlay's own opening is not in the list, since the popup
    // manager is the one watched.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Nav::Popup()->ActiveView(), nullptr);
}

}  // namespace
