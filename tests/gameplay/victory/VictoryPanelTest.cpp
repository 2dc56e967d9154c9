/*
 * Runs a VictoryPanel in a headless app and checks what the player ends up with after declining,
 * after a finished ad, after a quit and when no video comes. OpenWon sets a known player score,
 * reports the win to the ScoreController and then opens the panel with the level's own score. From
 * there a test clicks a button, or stops the arrow at a chosen angle and calls OnAdFinished
 * directly, so the payout does not depend on a real ad or on swing timing. Results are read back
 * from PlayerData, the gauge and the panel's active state.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/score/ScoreController.h"
#include "gameplay/victory/VictoryPanel.h"
#include "gameplay/victory/VictoryPanelParams.h"
#include "services/OstGmControllerBase.h"

namespace {

// A victory panel with its buttons, labels and gauge, and the score controller it hands over to.
class VictoryPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = app.GetScene();
        score = &scene.CreateObject("Score").AddComponent<ScoreController>();
        engine::GameObject& object = scene.CreateObject("VictoryPanel");
        // Switched off before the panel component is added, so the panel starts closed and a test
        // can tell whether Open really opened it.
        object.SetActive(false);
        VictoryPanel::SceneValues values;
        values.gauge = &scene.CreateObject("Gauge", &object.transform()).transform();
        values.multiplyButton =
            &scene.CreateObject("Multiply", &object.transform()).AddComponent<engine::ui::Button>();
        values.noThanksButton =
            &scene.CreateObject("NoThanks", &object.transform()).AddComponent<engine::ui::Button>();
        values.levelText = &scene.CreateObject("Title", &object.transform()).AddComponent<engine::ui::Text>();
        values.pointsText =
            &scene.CreateObject("Points", &object.transform()).AddComponent<engine::ui::Text>();
        gauge = values.gauge;
        multiply = values.multiplyButton;
        noThanks = values.noThanksButton;
        title = values.levelText;
        points = values.pointsText;
        panel = &object.AddComponent<VictoryPanel>();
        panel->SetSceneValues(values);
        app.Step();
    }

    // The stored score is set to 1000 before the win is reported, so every expected total below is
    // 1000 plus what the panel handed over. A declined 120 gives 1120, for example.
    void OpenWon(int level, float levelScore) {
        PlayerData::SetScore(ScientificFloat(1000.0f));
        score->OnGameOver(true);
        panel->Open(std::shared_ptr<PanelParams>(
            std::make_shared<VictoryPanelParams>(level, ScientificFloat(levelScore), "VictoryPanel")));
        app.Step();
    }
    // The swing is stopped before the angle is written, so the payout reads this angle and not one
    // the swing put there.
    void StopArrowAt(float angle) {
        panel->Stop();
        gauge->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    // The gauge's angle in -180..180.
    float ArrowAngle() const {
        // An angle reported as 300 becomes -60, while 105 stays as it is, so results compare
        // directly with the angles the tests set.
        const float z = gauge->LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    bool PanelOpen() const { return panel->gameObject().ActiveSelf(); }

    engine::HeadlessApp app;
    // These pointers refer to objects made in the app's scene by SetUp; the fixture does not
    // delete them.
    ScoreController* score = nullptr;
    VictoryPanel* panel = nullptr;
    engine::Transform* gauge = nullptr;
    engine::ui::Button* multiply = nullptr;
    engine::ui::Button* noThanks = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* points = nullptr;
};

TEST_F(VictoryPanelTest, TheArrowAngleFallsInTheFirstAreaThatHoldsIt) {
    OpenWon(4, 120.0f);
    struct Case {
        float angle;
        BonusType type;
        float amount;
    };
    // Both ends of the gauge, 105 and -105, still belong to an area. One degree beyond either end
    // gives a points bonus of amount 0, so an angle outside the areas pays no multiplier.
    const Case cases[] = {
        {105.0f, BonusType::PointsBonus, 3.0f},  {80.0f, BonusType::PointsBonus, 3.0f},
        {56.0f, BonusType::PointsBonus, 3.0f},   {0.0f, BonusType::PointsBonus, 5.0f},
        {-38.0f, BonusType::PointsBonus, 5.0f},  {-60.0f, BonusType::PointsBonus, 10.0f},
        {-81.0f, BonusType::PointsBonus, 10.0f}, {-90.0f, BonusType::BallReward, 2.0f},
        {-105.0f, BonusType::BallReward, 2.0f},  {106.0f, BonusType::PointsBonus, 0.0f},
        {-106.0f, BonusType::PointsBonus, 0.0f},
    };
    for (const Case& c : cases) {
        const BonusArea area = panel->GetCurrentAreaFromList(c.angle);
        EXPECT_EQ(area.BonusType, c.type) << c.angle;
        EXPECT_FLOAT_EQ(area.RewardAmount, c.amount) << c.angle;
    }
}

TEST_F(VictoryPanelTest, OpeningShowsTheLevelAndScoreAndSwingsTheArrow) {
    OpenWon(7, 120.0f);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(title->GetText(), "LEVEL 7 COMPLETED");
    EXPECT_EQ(points->GetText(), "120");
    // The two samples are compared only by sign and direction, which leaves the test independent
    // of the exact easing of the swing.
    app.RunFor(0.8);
    const float swung = ArrowAngle();
    EXPECT_LT(swung, 0.0f) << "a full swing ends near -105, through 0";
    app.RunFor(0.4);
    EXPECT_GT(ArrowAngle(), swung) << "and swings back";
}

// The record carries the panel's name but is a plain PanelParams. The type of the record decides
// whether the panel opens, and no areas are built for a wrong one.
TEST_F(VictoryPanelTest, AnotherRecordLeavesThePanelClosed) {
    panel->Open(std::make_shared<PanelParams>("VictoryPanel"));
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(panel->BonusAreas().empty());
}

// Each victory rebuilds the four areas instead of appending four more.
TEST_F(VictoryPanelTest, EveryOpeningHasFourAreas) {
    OpenWon(2, 10.0f);
    noThanks->Click();
    OpenWon(3, 10.0f);
    EXPECT_EQ(panel->BonusAreas().size(), 4u);
}

// Declining skips the multiplier: 1000 stored plus the level's 120 makes 1120.
TEST_F(VictoryPanelTest, DecliningHandsOverThePlainScore) {
    OpenWon(2, 120.0f);
    noThanks->Click();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(1120.0f));
}

TEST_F(VictoryPanelTest, APointsAreaHandsOverTheMultipliedScoreAndClosesLater) {
    OpenWon(2, 120.0f);
    // An angle of -60 lies in the tenfold area, so 120 becomes 1200 and the stored 1000 becomes
    // 2200. The score is paid at once, although the panel stays open for PointsCloseDelay.
    StopArrowAt(-60.0f);
    panel->OnAdFinished();
    EXPECT_EQ(panel->Points(), ScientificFloat(1200.0f));
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(2200.0f)) << "1200 added, not 1320";
    EXPECT_TRUE(PanelOpen());
    app.RunFor(VictoryPanel::PointsCloseDelay + 0.1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(2200.0f)) << "closing adds nothing more";
    // Closing puts the arrow back at 105, the opposite end from the -105 where a full swing
    // finishes.
    EXPECT_NEAR(ArrowAngle(), 105.0f, 0.01f);
}

// This area gives 2 balls on top of the 1 already held, and the level's score goes over
// unmultiplied. Unlike a points area, it closes the panel without a delay.
TEST_F(VictoryPanelTest, TheRainbowAreaAddsBallsAndTheLevelScore) {
    OpenWon(2, 120.0f);
    PlayerData::SetRainbowBallFreeUsages(1);
    StopArrowAt(-90.0f);
    panel->OnAdFinished();
    EXPECT_EQ(PlayerData::RainbowBallFreeUsages(), 3);
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(1120.0f));
    EXPECT_FALSE(PanelOpen());
}

TEST_F(VictoryPanelTest, AQuitDuringThePayoutDelayKeepsTheBonus) {
    OpenWon(2, 120.0f);
    StopArrowAt(-60.0f);
    panel->OnAdFinished();
    app.RunFor(0.5);
    // The quit arrives before the delayed close. The total must still be 1000 plus 1200, neither
    // lost nor added a second time.
    OstGmControllerBase::ApplicationQuit.Raise();
    EXPECT_EQ(PlayerData::Score(), ScientificFloat(2200.0f));
}

TEST_F(VictoryPanelTest, WithoutAVideoTheButtonsComeBackAndTheArrowSwingsAgain) {
    OpenWon(2, 120.0f);
    panel->MultiplyButtonPressed();
    // Either outcome is accepted right after the press: the panel may still be waiting for an ad,
    // or may already have given up and enabled the button again.
    EXPECT_TRUE(panel->WaitingForAd() || multiply->IsInteractable());
    // Six seconds must be enough for the wait to end, after which both buttons work and the panel
    // is still open for another choice.
    app.RunFor(6.0);
    EXPECT_FALSE(panel->WaitingForAd());
    EXPECT_TRUE(multiply->IsInteractable());
    EXPECT_TRUE(noThanks->IsInteractable());
    EXPECT_TRUE(PanelOpen());
    const float before = ArrowAngle();
    app.RunFor(0.3);
    EXPECT_NE(ArrowAngle(), before);
}

}  // namespace
