#pragma once

#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "ScreenPicture.h"
#include "WindowSession.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"

// The game in a real window under a virtual display, started on a fresh in-memory preference store
// and taken to a level by clicking Play through SDL's event queue. Simulated seconds: each frame of
// the window moves the engine's clock by one fixed step.
class GameWindowTest : public ::testing::Test {
protected:
    static constexpr double kStartSeconds = 10.0;
    // As a player looks at the main menu before clicking, so its opening is over.
    static constexpr double kLookSeconds = 2.0;
    static constexpr double kPanelSeconds = 15.0;

    static engine::ScreenRect BoundsOf(const engine::Component& component) {
        return component.gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds();
    }

    void SetUp() override {
        engine::Random::Shared().Reseed(20261227);
        platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
        platform::Preferences::SetString("settings", "{}");
        BeforeStart();
        std::string error;
        ASSERT_TRUE(session.Open(error)) << error;
        GameScene::Load(session.GetEngine());
        ASSERT_TRUE(session.RunUntil(
            [] {
                return GameController::IsInitialized &&
                       GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel;
            },
            kStartSeconds));
        session.RunFor(kLookSeconds);
        engine::ui::Button* play = game_scene::FindNamed<engine::ui::Button>(Scene(), "Play Button");
        ASSERT_NE(play, nullptr);
        session.Click(BoundsOf(*play).Center());
        ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kPanelSeconds))
            << "no level ready to throw; the panel is \"" << GameScenePlayer::ActivePanel() << "\"";
    }
    // What the player's record holds before the game starts.
    virtual void BeforeStart() {}

    engine::Scene& Scene() { return session.GetEngine().GetScene(); }

    // Kept in the test's temporary folder for a look.
    ScreenPicture Capture(const std::string& file) {
        ScreenPicture picture(session.CaptureFrame());
        const std::string path = (std::filesystem::path(::testing::TempDir()) / file).string();
        std::string error;
        EXPECT_TRUE(engine::ImageFile::SavePng(picture.Image(), path, error)) << error;
        std::cout << "The frame is in " << path << '\n';
        return picture;
    }

    WindowSession session;
};
