#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ScreenPicture.h"
#include "WindowSession.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// The game in a real window under a virtual display, started on a fresh in-memory preference store
// with these cached settings (the level editor kept when asked) and looked at on its main menu; clicks go
// through SDL's event queue. Simulated seconds: each frame of the window moves the engine's clock by one
// fixed step.
class GameWindowTest : public ::testing::Test {
protected:
    // As a player looks at the main menu before clicking, so its opening is over.
    static constexpr double kLookSeconds = 2.0;
    static constexpr double kPanelSeconds = 15.0;

    static engine::ScreenRect BoundsOf(const engine::Component& component) {
        return component.gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds();
    }

    void StartOnTheMainMenu(const std::string& settings, bool keepEditor = false) {
        std::string error;
        ASSERT_TRUE(session.StartGame(settings, error, keepEditor)) << error;
    }

    // From the main menu, by clicking Play.
    void StartALevel() {
        Click("Play Button");
        ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kPanelSeconds))
            << "no level ready to throw; the panel is \"" << GameScenePlayer::ActivePanel() << "\"";
    }

    // Clicks the middle of the active button of that name.
    void Click(const std::string& name) {
        engine::ui::Button* button = game_scene::FindNamed<engine::ui::Button>(Scene(), name);
        ASSERT_NE(button, nullptr) << name;
        session.Click(BoundsOf(*button).Center());
    }

    engine::Scene& Scene() { return session.GetEngine().GetScene(); }

    ScreenPicture Capture(const std::string& file) {
        return ScreenPicture::Kept(session.CaptureFrame(), file);
    }

    WindowSession session;
};
