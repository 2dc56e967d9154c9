#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ScreenPicture.h"
#include "WindowSession.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"
#include "services/GameSetup.h"
#include "services/OstGm.h"
#include "support/ServerProcess.h"

namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kLookSeconds = 2.0;
constexpr auto kLoginLimit = std::chrono::seconds(20);
constexpr engine::Color kTextColour{1.0f, 1.0f, 1.0f, 1.0f};

engine::ScreenRect BoundsOf(const engine::GameObject& object) {
    return object.GetComponent<engine::ui::RectTransform>()->ScreenBounds();
}

// The game in a real window under a virtual display, logged in to the local game-manager server,
// which switches on the leaderboards, the reward chests with the skin shop and the hourly reward.
class MainMenuWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Shared().Reseed(20261228);
        platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
        platform::Preferences::SetString("settings", "{}");
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        setenv(GameSetup::kBaseUrlVariable, server.TrackerUrl().c_str(), 1);
        setenv(GameSetup::kGameIdVariable, std::to_string(test::ServerProcess::kGameId).c_str(), 1);
        setenv(GameSetup::kSecretKeyVariable, test::ServerProcess::kSecretKey, 1);
        ASSERT_TRUE(session.Open(error)) << error;
        GameScene::Load(session.GetEngine());
        // The server answers in real time, whatever the frames' clock says.
        const auto limit = std::chrono::steady_clock::now() + kLoginLimit;
        while (OstGm::Status() != OstGm::InitializationStatus::Initialized &&
               std::chrono::steady_clock::now() < limit) {
            session.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(OstGm::Status(), OstGm::InitializationStatus::Initialized) << server.Log();
        ASSERT_TRUE(session.RunUntil(
            [] {
                return GameController::IsInitialized &&
                       GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel;
            },
            kStartSeconds));
        session.RunFor(kLookSeconds);
    }

    engine::Scene& Scene() { return session.GetEngine().GetScene(); }
    engine::GameObject& Named(const std::string& name) {
        engine::ui::RectTransform* rect = game_scene::FindNamed<engine::ui::RectTransform>(Scene(), name);
        if (!rect) throw std::runtime_error("nothing named " + name + " is shown");
        return rect->gameObject();
    }
    void ClickOn(const std::string& name) { session.Click(BoundsOf(Named(name)).Center()); }
    std::string TextOf(const std::string& name) {
        return Named(name).GetComponentInChildren<engine::ui::Text>()->GetText();
    }
    ScreenPicture Capture(const std::string& file) {
        return ScreenPicture::Kept(session.CaptureFrame(), file);
    }

    test::TempFolder folder;
    test::ServerProcess server{folder.Path()};
    WindowSession session;
};

TEST_F(MainMenuWindow, TheHourlyRewardIsClaimedWithAClickAndCountsDown) {
    ClickOn("Hourly Claim Button");
    session.RunFor(1.0);
    ASSERT_FALSE(game_scene::FindNamed<engine::ui::Button>(Scene(), "Hourly Claim Button"));
    const std::string first = TextOf("Remaining Time");
    EXPECT_EQ(first.rfind("REWARD IN: 89M 5", 0), 0u) << first;
    session.RunFor(2.0);
    const std::string later = TextOf("Remaining Time");
    EXPECT_NE(later, first);
    EXPECT_EQ(later.rfind("REWARD IN: 89M 5", 0), 0u) << later;

    const ScreenPicture picture = Capture("window-hourly-reward.png");
    EXPECT_GT(picture.ShareNear(BoundsOf(Named("Remaining Time")), kTextColour, 0.1f), 0.02f)
        << "the countdown is not drawn";
}

}  // namespace
