/*
 * Checks the static navigation entry point: that it finds the managers of the current scene, and
 * what the back button does on the main menu and on another panel. Presses are spaced by moving
 * the app's UTC clock, so no real waiting is involved.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "engine/Application.h"
#include "navigation/Nav.h"

using screens::TestPanel;

namespace {

class NavTest : public screens::ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // The quit request is static state and would otherwise carry over from an earlier test.
        engine::Application::ClearQuitRequest();
        StartScene();
    }
    void PressAfter(std::chrono::milliseconds wait) {
        app.GetClock().SetUtcNow(app.GetClock().UtcNow() + wait);
        Nav::HandleEscapeButton();
    }

    TestPanel<1>& menu = AddView<TestPanel<1>>(panels, "MainMenuPanel");
    TestPanel<2>& game = AddView<TestPanel<2>>(panels, "InGamePanel");
};

TEST_F(NavTest, FindsTheScenesManagers) {
    EXPECT_EQ(Nav::Panel(), &panels);
    EXPECT_EQ(Nav::Popup(), &popups);
    EXPECT_EQ(Nav::Overlay(), &overlays);
}

TEST_F(NavTest, BackOnTheMainMenuQuitsOnlyOnASecondPressWithinASecond) {
    // The order of the cases matters. A press 1000 ms after the first is too late to quit but arms
    // again, so the next one, 999 ms later, quits. Swapping the cases would request the quit first
    // and break the other expectation.
    const struct {
        int millisecondsApart;
        bool quits;
    } cases[] = {{1000, false}, {999, true}};
    OpenPanel("MainMenuPanel");
    Nav::HandleEscapeButton();
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "the first press only arms";
    for (const auto& c : cases) {
        PressAfter(std::chrono::milliseconds(c.millisecondsApart));
        EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits) << c.millisecondsApart;
    }
}

TEST_F(NavTest, BackOnAnotherPanelChangesToTheMainMenu) {
    Nav::HandleEscapeButton();  // no panel: nothing
    EXPECT_EQ(panels.ActivePanelView(), nullptr);
    OpenPanel("InGamePanel");
    Nav::HandleEscapeButton();
    ASSERT_TRUE(app.RunUntil([&] { return panels.ActivePanelView() == &menu; }, 1.0));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
