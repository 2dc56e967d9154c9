/*
 * Builds the balloon content on a panel with BalloonContent::Build and follows one balloon from
 * its countdown to the tap that claims it. The panel is inactive during building and is switched
 * on by the test, which then steps the app before it reads the flight speed.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "gameplay/GameController.h"
#include "gameplay/balloon/BalloonContent.h"
#include "gameplay/balloon/BalloonSpawnController.h"
#include "gameplay/balloon/MultiplierBalloonElement.h"

namespace {

// The balloon on an in-game panel under the level's camera.
class BalloonContentTest : public ::testing::Test {
protected:
    BalloonContentTest() {
        // Set by hand, as no game start-up runs in this fixture.
        GameController::IsInitialized = true;
        engine::GameObject& camera = app.GetScene().CreateObject("Level Camera");
        camera.transform().SetPosition({0.0f, 10.0f, 0.0f});
        // A quarter turn about the X axis points the camera, placed 10 units up, straight down.
        camera.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        engine::Camera& lens = camera.AddComponent<engine::Camera>();
        lens.SetOrthographic(true);

        panel.SetActive(false);
        engine::ui::RectTransform::Ensure(panel);
        panel.AddComponent<engine::ui::Canvas>();
        spawner = &BalloonContent::Build(app.GetScene(), panel);
    }

    engine::HeadlessApp app;
    // Initialised before the constructor body runs and after app, whose scene creates it.
    engine::GameObject& panel = app.GetScene().CreateObject("In-Game Panel");
    BalloonSpawnController* spawner = nullptr;
};

TEST_F(BalloonContentTest, ABalloonCrossesTheScreenAMinuteIntoTheLevelAndATapClaimsIt) {
    panel.SetActive(true);
    app.Step(3);
    ASSERT_GT(spawner->MoveSpeed(), 0.0f);

    // The countdown lasts a minute, and the extra second leaves room for start-up and frame steps.
    ASSERT_TRUE(app.RunUntil([this] { return spawner->ActiveBaloon() != nullptr; }, 61.0));
    app.RunFor(10.0);
    engine::ui::Button& button = *spawner->_baloonButton;
    // Ten seconds into the flight the button must be within the screen's width and in its upper
    // half.
    const glm::vec3 onScreen = button.transform().Position();
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, static_cast<float>(engine::Screen::Width()));
    EXPECT_GT(onScreen.y, engine::Screen::Height() / 2.0f);

    int claims = 0;
    engine::Subscription claimed(MultiplierBalloonElement::BalloonMultiplierClaimed, [&claims] { ++claims; });
    button.Click();
    EXPECT_EQ(claims, 1);
    // The click has to end the flight and hide the button at once, as no step runs in between.
    EXPECT_EQ(spawner->ActiveBaloon(), nullptr);
    EXPECT_FALSE(button.gameObject().ActiveSelf());
}

}  // namespace
