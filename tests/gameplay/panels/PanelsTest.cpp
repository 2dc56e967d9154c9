/*
 * Checks what the panels do when they open and close: they deactivate and report the close, the
 * in-game panel shows or hides its joker button, and the main menu and in-game panels ask for the
 * ad banner. PanelsTest makes a panel and counts its Closed events; the joker and banner fixtures
 * build on it. The tests read global state, namely GameController, GameConfig and the log, so each
 * sets what it depends on before opening a panel.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "core/OstLog.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/GameConfig.h"
#include "gameplay/GameController.h"
#include "gameplay/panels/DefeatPanel.h"
#include "gameplay/panels/InGamePanel.h"
#include "gameplay/panels/MainMenuPanel.h"
#include "navigation/PanelParams.h"
#include "support/LogCapture.h"

namespace {

class PanelsTest : public ::testing::Test {
protected:
    template <typename Panel>
    Panel& Make(const char* name) {
        engine::GameObject& object = app.GetScene().CreateObject(name);
        engine::ui::RectTransform::Ensure(object);
        Panel& panel = object.AddComponent<Panel>();
        // One subscription member serves every panel a test makes, so the count follows the panel
        // made last.
        closes = engine::Subscription(panel.Closed, [this](bool) { ++closed; });
        return panel;
    }
    // The panel closes itself and tells its manager.
    void ExpectClosesAndReports(PanelView& panel) {
        // The count is compared with exactly one, which is why a test that checks several panels
        // sets it back to zero between them.
        panel.Close();
        EXPECT_FALSE(panel.gameObject().ActiveSelf());
        EXPECT_EQ(closed, 1);
    }

    engine::HeadlessApp app;
    int closed = 0;
    engine::Subscription closes;
};

TEST_F(PanelsTest, EveryPanelDeactivatesAndReportsItsClose) {
    ExpectClosesAndReports(Make<DefeatPanel>("Defeat"));
    closed = 0;
    ExpectClosesAndReports(Make<MainMenuPanel>("Main Menu"));
    closed = 0;
    ExpectClosesAndReports(Make<InGamePanel>("In Game"));
}

class JokerButtonTest : public PanelsTest, public ::testing::WithParamInterface<bool> {};

// The joker follows the configuration once start-up has finished, never within the opening call.
TEST_P(JokerButtonTest, ShowsExactlyWhenEnabledOnceStartUpHasFinished) {
    GameController::IsInitialized = false;
    GameConfig::Instance().JokerEnabled = GetParam();
    InGamePanel& panel = Make<InGamePanel>("In Game");
    engine::GameObject& joker = app.GetScene().CreateObject("Joker Button", &panel.transform());
    // The button starts in the opposite state to the one expected, so both parameter values need a
    // real change: with the joker enabled it starts hidden, with it disabled it starts shown.
    joker.SetActive(!GetParam());
    panel.SetJokerButton(&joker.AddComponent<engine::ui::Button>());
    panel.Open(std::make_shared<PanelParams>("InGamePanel"));
    EXPECT_TRUE(panel.gameObject().ActiveSelf());
    // Waiting does not help while IsInitialized is false: the button must still be as the test
    // left it after half a second.
    app.RunFor(0.5);
    EXPECT_EQ(joker.ActiveSelf(), !GetParam()) << "start-up has not finished";
    GameController::IsInitialized = true;
    panel.Open(std::make_shared<PanelParams>("InGamePanel"));
    EXPECT_EQ(joker.ActiveSelf(), !GetParam()) << "not within the call";
    // The change arrives with the next step, so code that opens the panel cannot rely on the
    // button's state straight after Open.
    app.Step();
    EXPECT_EQ(joker.ActiveSelf(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Joker, JokerButtonTest, ::testing::Bool());

// The ad object is in the scene; its banner toggles are logged.
class BannerTest : public PanelsTest {
protected:
    void SetUp() override {
        // The flag is static and would outlast the test, so TearDown switches it off again.
        OstLog::IsDebugModeOn = true;
        engine::GameObject& ads = app.GetScene().CreateObject("Ads");
        ads.AddComponent<OstAd>();
        ads.AddComponent<OstAdController>();
        app.Step();
    }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    // Searches the whole log since the last Clear, so a test has to clear it before the action
    // whose banner it wants to see.
    bool BannerShown() const { return log.Contains(engine::LogChannel::Warning, "Toggle Banner: True"); }

    test::LogCapture log;
};

TEST_F(BannerTest, TheMainMenuShowsTheBannerWheneverItIsEnabled) {
    MainMenuPanel& menu = Make<MainMenuPanel>("Main Menu");
    ASSERT_TRUE(BannerShown());
    menu.Close();
    // Drops the line from the first showing; otherwise the check below would pass without a second
    // one.
    log.Clear();
    menu.gameObject().SetActive(true);
    EXPECT_TRUE(BannerShown());
}

TEST_F(BannerTest, OpeningTheInGamePanelShowsTheBanner) {
    InGamePanel& panel = Make<InGamePanel>("In Game");
    // Making the panel may already have logged a banner, so it is deactivated and the log cleared
    // before Open is put to the test.
    panel.gameObject().SetActive(false);
    log.Clear();
    panel.Open(std::make_shared<PanelParams>("InGamePanel"));
    EXPECT_TRUE(BannerShown());
}

}  // namespace
