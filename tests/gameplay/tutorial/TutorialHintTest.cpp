#include <functional>

#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/tutorial/TutorialContent.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialHandBehaviour.h"

using LevelRecords::Ball;

namespace {

constexpr glm::vec2 kLevelOneEnd{120.0f, -120.0f};

struct TutorialScene {
    // Five frames make half a second: the strokes are read a third of the way through.
    engine::HeadlessApp app{0.1};
    TutorialController& controller = TutorialContent::Build(app.GetScene());
    engine::GameObject& hand = app.GetScene().FindObjectOfType<TutorialHandBehaviour>(true)->gameObject();

    TutorialScene() { app.Step(); }
    engine::ui::RectTransform& Rect() const { return *hand.GetComponent<engine::ui::RectTransform>(); }
    engine::ui::Image& Img() const { return *hand.GetComponent<engine::ui::Image>(); }
    glm::vec2 Position() const { return Rect().AnchoredPosition(); }
    float Alpha() const { return Img().GetColor().a; }
    bool Shown() const { return hand.ActiveSelf(); }
    bool Tweening() const {
        return engine::Tweens::IsTweening(engine::ObjectRef<engine::Object>(&Rect())) ||
               engine::Tweens::IsTweening(engine::ObjectRef<engine::Object>(&Img()));
    }
    void ExpectStroke(float share) const {
        // The tweening library's default ease (out-quad) at this share of a stroke.
        const float eased = 1.0f - (1.0f - share) * (1.0f - share);
        EXPECT_NEAR(Position().x, kLevelOneEnd.x * eased, 0.01f);
        EXPECT_NEAR(Position().y, kLevelOneEnd.y * eased, 0.01f);
        EXPECT_NEAR(Alpha(), 1.0f - eased, 0.001f);
    }
};

TEST(TutorialHintTest, OnlyLevelOneHasTheHint) {
    for (int level : {0, 1, 2, 3, 10}) {
        TutorialScene scene;
        LevelBehaviour::LevelStarted.Raise(level);
        EXPECT_EQ(scene.Shown(), level == 1) << "level " << level;
        EXPECT_EQ(scene.Tweening(), level == 1) << "level " << level;
    }
}

TEST(TutorialHintTest, StrokesSlideAndFadeAgainAndAgainOnScaledTime) {
    TutorialScene scene;
    scene.Rect().SetAnchoredPosition({400.0f, 400.0f});
    scene.Img().SetAlpha(0.3f);

    LevelBehaviour::LevelStarted.Raise(1);
    EXPECT_EQ(scene.Position(), glm::vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(scene.Alpha(), 1.0f);

    scene.app.Step(5);
    scene.ExpectStroke(1.0f / 3.0f);
    scene.app.Step(5);
    scene.ExpectStroke(2.0f / 3.0f);
    // Each stroke starts over from the start point (no swing back).
    scene.app.Step(10);
    scene.ExpectStroke(1.0f / 3.0f);

    // Frozen time freezes the strokes.
    engine::Time::SetTimeScale(0.0f);
    scene.app.Step(5);
    scene.ExpectStroke(1.0f / 3.0f);
}

TEST(TutorialHintTest, TheFirstThrowEndsTheHintAndLaterThrowsAreHarmless) {
    TutorialScene scene;
    LevelBehaviour::LevelStarted.Raise(1);
    scene.app.Step(5);

    ThrowingBallBehaviour::BallThrown.Raise();
    EXPECT_FALSE(scene.Shown());
    EXPECT_FALSE(scene.Tweening());
    const glm::vec2 stopped = scene.Position();
    scene.app.Step(5);
    EXPECT_EQ(scene.Position(), stopped);

    ThrowingBallBehaviour::BallThrown.Raise();
    EXPECT_FALSE(scene.Shown());
}

// Leaving level 1 (or its game over) before the first throw stops the hand at once; it is not left
// running until a throw in some later level.
TEST(TutorialHintTest, EndingOrLeavingTheLevelStopsTheHand) {
    const std::function<void()> ends[] = {[] { LevelBehaviour::Destroyed.Raise(); },
                                          [] { LevelBehaviour::GameOver.Raise(false); }};
    for (const auto& end : ends) {
        TutorialScene scene;
        LevelBehaviour::LevelStarted.Raise(1);
        scene.app.Step(5);
        end();
        EXPECT_FALSE(scene.Shown());
        EXPECT_FALSE(scene.Tweening());
    }
}

// A start while the strokes run begins one fresh stroke instead of stacking a second set of tweens.
TEST(TutorialHintTest, AStartDuringTheHintRestartsTheStroke) {
    TutorialScene scene;
    LevelBehaviour::LevelStarted.Raise(1);
    scene.app.Step(10);

    LevelBehaviour::LevelStarted.Raise(1);
    EXPECT_EQ(scene.Position(), glm::vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(scene.Alpha(), 1.0f);
    scene.app.Step(5);
    scene.ExpectStroke(1.0f / 3.0f);

    ThrowingBallBehaviour::BallThrown.Raise();
    EXPECT_FALSE(scene.Tweening());
}

TEST(TutorialHintTest, AGoneHandIsNoFault) {
    TutorialScene scene;
    scene.app.GetScene().Destroy(scene.hand);
    scene.app.Step();
    LevelBehaviour::LevelStarted.Raise(1);
    ThrowingBallBehaviour::BallThrown.Raise();
    LevelBehaviour::Destroyed.Raise();
}

// The real level: the hint comes with level 1's start, every attempt, and the player's first throw
// (through the hand, which never takes the drag) ends it.
TEST(TutorialHintTest, PlayingLevelOne) {
    TutorialScene scene;
    LevelDriver driver(scene.app);
    const GameInfo level = LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Yellow)}, 20);
    PlayerData::SetPlayerLevel(1);

    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.StartLevel(level);
        ASSERT_TRUE(driver.WaitUntilReady());
        scene.app.RunFor(0.5);
        EXPECT_TRUE(scene.Shown()) << "attempt " << attempt;
        ASSERT_TRUE(driver.Throw(90.0f));
        EXPECT_FALSE(scene.Shown());
        EXPECT_FALSE(scene.Tweening());
        driver.EndLevel();
        driver.Step();
    }

    PlayerData::SetPlayerLevel(2);
    driver.StartLevel(level);
    scene.app.RunFor(1.0);
    EXPECT_FALSE(scene.Shown());
}

}  // namespace
