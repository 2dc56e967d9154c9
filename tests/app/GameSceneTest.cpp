#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/HeadlessApp.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"
#include "support/LogCapture.h"

TEST(GameScene, StartsOfflineWithTheBuiltInSettings) {
    engine::HeadlessApp app;
    GameScene::Load(app.GetEngine());
    EXPECT_TRUE(app.RunUntil(
        [] { return OstGmControllerBase::Instance() && OstGmControllerBase::Instance()->IsInitialized(); },
        5.0));
    EXPECT_FALSE(OstGm::IsInitialized()) << "the committed setup has no server address";
}

// Screens the game does not build yet: asking for one names it in the log and the game goes on.
TEST(GameScene, AScreenWithoutAViewIsNamedInTheLogAndTheGameGoesOn) {
    engine::HeadlessApp app;
    ASSERT_TRUE(GameScenePlayer(app).Start());
    test::LogCapture log;
    Nav::Popup()->Register(ContentTypes::LeaderboardPopup);
    Nav::Overlay()->Open(ContentTypes::PlayerInfoOverlay);
    app.RunFor(1.0);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"LeaderboardPopup\""));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"PlayerInfoOverlay\""));

    Nav::Popup()->Register(ContentTypes::BuyEnergyPopup);
    app.RunFor(1.0);
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType(ContentTypes::BuyEnergyPopup));
    EXPECT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
}
