/*
 * Follows the leaderboard popup from request to screen: it opens once there is a connection and
 * ranking data, with a loading overlay while it waits and a no-internet overlay when that fails.
 * The fixture puts a controller and a popup with tab templates into a screen scene. Tests feed the
 * controller without a server, ask for the popup and run frames, while two subscriptions record,
 * in order, the names of the overlays and popups that opened.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LeaderboardFeed.h"
#include "LeaderboardTabTemplates.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardPopupOmbra.h"
#include "leaderboards/LeaderboardPopupParamsOmbra.h"
#include "navigation/ScreenScene.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"

namespace {

class LeaderboardPopupTest : public screens::ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        controller = &Object("Leaderboards").AddComponent<LeaderboardControllerOmbra>();
        popup = &AddView<LeaderboardPopupOmbra>(popups, "LeaderboardPopup");
        // The popup gets its tabs and panel template before StartScene. The panel is passed by
        // address, so templates has to live as long as the popup uses it.
        popup->SetSceneValues(&templates.BuildTabControl(popup->gameObject()), &templates.panel);
        StartScene();
    }
    void Connect() {
        // Connectivity is forced before the controller initialises, and frames then run for up to
        // 2 seconds until it reports a connection.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
        app.RunUntil([] { return InternetConnectionController::HasConnection(); }, 2.0);
    }
    void Open() { popups.Register(std::make_shared<LeaderboardPopupParamsOmbra>()); }
    std::vector<std::string> OverlaysShown() const { return overlaysOpened; }

    test::LeaderboardTabTemplates templates;
    LeaderboardControllerOmbra* controller = nullptr;
    LeaderboardPopupOmbra* popup = nullptr;
    std::vector<std::string> overlaysOpened;
    // Declared after the list it fills, so that the list is built first and destroyed last.
    engine::Subscription overlayOpened{overlays.Opened,
                                       [this](const std::string& type) { overlaysOpened.push_back(type); }};
    std::vector<std::string> popupsOpened;
    engine::Subscription popupOpened{popups.Opened,
                                     [this](const std::string& type) { popupsOpened.push_back(type); }};
};

TEST_F(LeaderboardPopupTest, WithoutAConnectionOrLeaderboardsItOpensTheNoInternetOverlayInstead) {
    // The leaderboard is there, so the lack of a connection alone keeps the popup from opening.
    test::Feed(*controller, {{.id = 2, .mode = 2}});
    Open();
    app.RunFor(1.0);
    EXPECT_EQ(OverlaysShown(), (std::vector<std::string>{"NoInternetOverlay"})) << "no loading overlay first";
    EXPECT_TRUE(popupsOpened.empty());
}

TEST_F(LeaderboardPopupTest, WaitsForTheDataBehindTheLoadingOverlayThenShowsTheLeagueFirst) {
    Connect();
    test::Feed(*controller, {{.id = 1, .mode = 0}, {.id = 2, .mode = 2}});
    Open();
    ASSERT_TRUE(app.RunUntil([&] { return !popupsOpened.empty(); }, 3.0));
    EXPECT_EQ(popupsOpened, (std::vector<std::string>{"LeaderboardPopup"}));
    EXPECT_EQ(OverlaysShown(), (std::vector<std::string>{"LoadingOverlay"}));
    EXPECT_EQ(overlays.ActiveView(), nullptr) << "the loading overlay closed before the popup opened";
    ASSERT_EQ(popup->Tabs().Elements().size(), 2u);
    EXPECT_EQ(popup->Tabs().Elements()[0]->Data()->Mode, static_cast<int>(LeaderboardMode::League));
    EXPECT_TRUE(popup->Tabs().Elements()[0]->IsAvailable());

    // A leaderboard that ends while it is open closes it.
    KorLeaderboardController::LeaderboardExpired.Raise(*controller->GetLeaderboard(1));
    ASSERT_TRUE(app.RunUntil([&] { return popups.ActiveView() == nullptr; }, 2.0));
}

TEST_F(LeaderboardPopupTest, DataThatDoesNotComeInTimeClosesItForTheNoInternetOverlay) {
    Connect();
    test::Feed(*controller, {{.id = 2, .mode = 2}});
    // A ranking request still under way that never answers.
    controller->GetLeaderboard(2)->SetPending(true);
    Open();
    // The time limit is bracketed: at 4.5 seconds the loading overlay is still the last one
    // opened, and by 6 the no-internet overlay has followed.
    app.RunFor(4.5);
    EXPECT_EQ(OverlaysShown(), (std::vector<std::string>{"LoadingOverlay"}));
    app.RunFor(1.5);
    EXPECT_EQ(OverlaysShown(), (std::vector<std::string>{"LoadingOverlay", "NoInternetOverlay"}));
    EXPECT_TRUE(popupsOpened.empty());
    EXPECT_EQ(popups.ActiveView(), nullptr);

    // A late answer changes nothing.
    controller->GetLeaderboard(2)->SetPending(false);
    app.RunFor(1.0);
    EXPECT_TRUE(popupsOpened.empty());
}

}  // namespace
