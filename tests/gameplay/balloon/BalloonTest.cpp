/*
 * Tests the balloon's whole cycle: the countdown, the flight along a path, the tap with or without
 * a rewarded video, and the delay before the next one. The fixture assembles the scene by hand and
 * registers a template from which the spawner makes its balloons. A test calls CreateSpawner once,
 * which lets the spawner start up while disabled, then StartLevel and EndLevel to switch it as
 * levels would. Settings, stored times and the ground have to be prepared before CreateSpawner.
 * Claims and bursts are collected through static events.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/AdScene.h"
#include "ads/IRewardedTriggerStateHandler.h"
#include "ads/RewardedAdTrigger.h"
#include "core/DateTimeText.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/PlaneCollider.h"
#include "engine/world/Screen.h"
#include "engine/world/SplinePath.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/balloon/BalloonSpawnController.h"
#include "gameplay/balloon/MultiplierBalloonBehaviour.h"
#include "gameplay/balloon/MultiplierBalloonElement.h"
#include "gameplay/ring/BallSortingController.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

namespace {

constexpr int kGroundLayer = 8;

// Counts the rewarded requests made.
class RequestCounter : public IRewardedTriggerStateHandler {
public:
    // The only callback that matters here: one call stands for one request made through the
    // trigger.
    void OnTrigger() override { ++requests; }
    void OnNoInternet() override {}
    void OnWaitForAd() override {}
    void OnAdReady() override {}
    void OnAdNotReady() override {}
    void OnAdFinished(bool) override {}
    int requests = 0;
};
constexpr const char* kTemplate = "Test/Balloon";

// A camera looking down on a ground plane, the balloon's path, its button with the click element,
// and a spawner that waits (disabled) for its first level; ads over the scripted network.
class BalloonTest : public ads::AdScene {
protected:
    void SetUp() override {
        // The base sets up the scene and the scripted network that the lines below build on, so it
        // runs first.
        ads::AdScene::SetUp();
        BuildConsented();
        GameController::IsInitialized = true;

        engine::GameObject& camera = Object("Camera");
        camera.transform().SetPosition({0.0f, 10.0f, 0.0f});
        camera.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        engine::Camera& lens = camera.AddComponent<engine::Camera>();
        lens.SetOrthographic(true);

        engine::GameObject& ground = Object("Ground");
        ground.SetLayer(kGroundLayer);
        groundCollider = &ground.AddComponent<engine::PlaneCollider>();

        engine::GameObject& marker = Object("Spawn Marker");
        // Placed at the left edge of the screen, halfway up. The spawner gets this marker as its
        // spawn point.
        marker.transform().SetPosition({0.0f, engine::Screen::Height() / 2.0f, 0.0f});
        engine::GameObject& path = Object("Path");
        spline = &path.AddComponent<engine::SplinePath>();
        // These points are relative to the path's object, so comparing them with spawn and
        // destination points requires adding its position.
        spline->SetWaypoints({{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f}});

        engine::GameObject& buttonObject = Object("Balloon Button");
        button = &buttonObject.AddComponent<engine::ui::Button>();
        buttonImage = &buttonObject.AddComponent<engine::ui::Image>();
        element = &buttonObject.AddComponent<MultiplierBalloonElement>();
        auto trigger = std::make_unique<RewardedAdTrigger>("balloon");
        // The trigger itself is moved into the element below, so the shared counter is the test's
        // way to see its requests afterwards.
        trigger->TriggerPipe.Handlers.push_back(requests);
        element->SetRewardAdTrigger(std::move(trigger));
        button->OnClick.Add([this] { element->OnClick(); });

        // The builder captures this fixture and reads its icons when a balloon is made, so it is
        // only usable while the fixture lives. SetUp registers it again for each test.
        engine::Resources::RegisterTemplate(
            kTemplate, {"Balloon", [this](engine::GameObject& root) {
                            engine::GameObject& child =
                                app.GetScene().CreateObject("Child", &root.transform());
                            auto& balloon = root.AddComponent<MultiplierBalloonBehaviour>();
                            balloon._child = &child;
                            balloon._normalIcon = normalIcon;
                            balloon._rewardedIcon = rewardedIcon;
                        }});

        engine::GameObject& spawnerObject = Object("Balloon Spawner");
        // Kept inactive while its fields are filled in, so that the spawner does not start with
        // half its references missing.
        spawnerObject.SetActive(false);
        spawner = &spawnerObject.AddComponent<BalloonSpawnController>();
        spawner->_baloonTemplate = kTemplate;
        spawner->_spawnRectPoint = &engine::ui::RectTransform::Ensure(marker);
        spawner->_spawnHeight = 2.0f;
        // The field is a bit mask, not a layer number: layer 8 becomes 1 << 8 = 256. A plane on
        // another layer is not hit by the ground raycast.
        spawner->_groundLayer = 1 << kGroundLayer;
        spawner->_baloonPath = spline;
        spawner->_baloonButton = button;
    }

    engine::GameObject& Object(const std::string& name) { return app.GetScene().CreateObject(name); }

    // The spawner is created with the scene and waits for start-up; a level then enables it.
    void CreateSpawner() {
        // Disabled before its object becomes active, so that start-up can run in the steps below
        // without a countdown beginning. That waits for StartLevel.
        spawner->SetEnabled(false);
        spawner->gameObject().SetActive(true);
        app.Step(3);
    }
    void StartLevel() { spawner->SetEnabled(true); }
    void EndLevel() {
        // Raised while the spawner is still enabled, so it can react to the level's end before it
        // is switched off.
        LevelBehaviour::Destroyed.Raise();
        spawner->SetEnabled(false);
    }
    MultiplierBalloonBehaviour* Balloon() const { return spawner->ActiveBaloon(); }
    // Runs until a balloon flies; the seconds it took, or -1.
    double SecondsToBalloon(double limit) {
        const double start = Now();
        // On a timeout the result is -1, which fails both the range checks and the plain
        // greater-than-zero checks of the callers.
        return app.RunUntil([this] { return Balloon() != nullptr; }, limit) ? Now() - start : -1.0;
    }
    bool ButtonShown() const { return button->gameObject().ActiveSelf(); }

    std::shared_ptr<const engine::Sprite> normalIcon = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> rewardedIcon = std::make_shared<engine::Sprite>();
    engine::PlaneCollider* groundCollider = nullptr;
    engine::SplinePath* spline = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* buttonImage = nullptr;
    MultiplierBalloonElement* element = nullptr;
    BalloonSpawnController* spawner = nullptr;
    std::shared_ptr<RequestCounter> requests = std::make_shared<RequestCounter>();

    int claims = 0;
    // Declared after the counter it changes, so the subscription ends before the counter does. The
    // burst list below follows the same order.
    engine::Subscription claimed{MultiplierBalloonElement::BalloonMultiplierClaimed, [this] { ++claims; }};
    std::vector<bool> bursts;
    engine::Subscription burst{MultiplierBalloonBehaviour::Burst, [this](bool c) { bursts.push_back(c); }};
};

TEST_F(BalloonTest, TheFlightRunsFromTheLeftEdgeOffTheRightOneInTheMovementDuration) {
    CreateSpawner();

    EXPECT_LT(spawner->SpawnPoint().x, -1.0f);
    EXPECT_GT(spawner->DestinationPoint().x, 1.0f);
    EXPECT_FLOAT_EQ(spawner->SpawnPoint().y, 2.0f);
    EXPECT_FLOAT_EQ(spline->transform().Position().y, 2.0f);
    const glm::vec3 origin = spline->transform().Position();
    // The trip has three parts: a straight run from the spawn point to the first waypoint, the
    // spline, and a straight run from the last waypoint to the destination. Covering their sum in
    // 30 seconds gives the expected speed.
    const float length = glm::distance(spawner->SpawnPoint(), spline->Waypoints().front() + origin) +
                         spline->Length() +
                         glm::distance(spline->Waypoints().back() + origin, spawner->DestinationPoint());
    EXPECT_NEAR(spawner->MoveSpeed(), length / 30.0f, 1e-4f);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(BalloonTest, FirstBalloonIsFreeAndTheNextComesFiveMinutesAfterTheClaim) {
    CreateSpawner();
    StartLevel();

    // The tolerance of 1.1 seconds allows for a countdown that does not end on the exact second.
    EXPECT_NEAR(SecondsToBalloon(70.0), 60.0, 1.1);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(buttonImage->GetSprite(), normalIcon);
    // Read before the click, because the stored end time is the moment of the claim plus 300
    // seconds.
    const DateTime claimedAt = OstGm::ServerTimeNow();
    button->Click();

    EXPECT_EQ(claims, 1);
    EXPECT_EQ(bursts, std::vector<bool>{true});
    EXPECT_EQ(Balloon(), nullptr);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(MultiplierBalloonBehaviour::IsFirstTime());
    // The fallback passed here is 1, so reading 0 proves that the value was really written.
    EXPECT_EQ(platform::Preferences::GetInt("baloonMultiplierClaimed", 1), 0);
    EXPECT_EQ(PlayerData::BalloonBonusEndTime(), DateTimeText::ToInvariantString(claimedAt.AddSeconds(300)));

    EXPECT_NEAR(SecondsToBalloon(310.0), 300.0, 1.1);
    // The first balloon was free and carried the normal icon. From the second on the icon
    // announces a video.
    EXPECT_EQ(buttonImage->GetSprite(), rewardedIcon);
}

TEST_F(BalloonTest, AnUnclaimedBalloonBurstsAtTheEndOfItsTripAndTheNextComesAMinuteLater) {
    CreateSpawner();
    StartLevel();
    ASSERT_GT(SecondsToBalloon(70.0), 0.0);
    const double came = Now();

    ASSERT_TRUE(app.RunUntil([this] { return !bursts.empty(); }, 40.0));
    EXPECT_NEAR(Now() - came, 30.0, 0.5);
    // The event's flag tells the two endings apart: false for a balloon that flew off, true for a
    // claimed one.
    EXPECT_EQ(bursts, std::vector<bool>{false});
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(claims, 0);

    EXPECT_NEAR(SecondsToBalloon(70.0), 60.0, 1.1);
}

TEST_F(BalloonTest, ACountdownCutByTheLevelsEndGoesOnAtTheNextLevel) {
    CreateSpawner();
    StartLevel();
    app.RunFor(20.0);
    EndLevel();
    EXPECT_FALSE(spawner->IsCountingDown());
    // The countdown is 60 seconds and 20 have run, so about 40 are kept for later.
    EXPECT_NEAR(spawner->RemainingToSpawn(), 40.0f, 1.1f);
    // Longer than the 40 seconds left, so a countdown that kept running between levels would show
    // a balloon here.
    app.RunFor(100.0);
    EXPECT_EQ(Balloon(), nullptr);

    StartLevel();
    EXPECT_NEAR(SecondsToBalloon(70.0), 40.0, 1.1);
}

TEST_F(BalloonTest, TheLevelsEndRemovesAFlyingBalloon) {
    CreateSpawner();
    StartLevel();
    ASSERT_GT(SecondsToBalloon(70.0), 0.0);

    EndLevel();
    app.Step();

    EXPECT_EQ(Balloon(), nullptr);
    EXPECT_FALSE(ButtonShown());
    // Removal by the level's end is neither a claim nor a finished trip, so no burst may be
    // reported.
    EXPECT_TRUE(bursts.empty());
    EXPECT_FALSE(spawner->IsCountingDown());
}

TEST_F(BalloonTest, AfterARestartTheClaimDelayCountsFromTheStoredEnd) {
    // A claim 100 s before this run: 200 s are left.
    PlayerData::SetBalloonBonusEndTime(
        DateTimeText::ToInvariantString(OstGm::ServerTimeNow().AddSeconds(200)));
    // The stored end is already in place at this point, so start-up finds 200 seconds left and the
    // first wait is neither 60 nor 300 seconds.
    CreateSpawner();
    StartLevel();

    EXPECT_NEAR(SecondsToBalloon(260.0), 200.0, 1.1);
}

TEST_F(BalloonTest, TheFirstSortAfterEnablingStartsNoSecondCountdown) {
    CreateSpawner();
    StartLevel();
    // Arrives while the countdown begun by StartLevel is running. A second countdown would end
    // shortly after the first and put another balloon in the scene, hence the ten extra seconds
    // before counting.
    BallSortingController::BallsSorted.Raise(true);

    ASSERT_GT(SecondsToBalloon(70.0), 0.0);
    app.RunFor(10.0);
    EXPECT_EQ(app.GetScene().FindObjectsOfType<MultiplierBalloonBehaviour>().size(), 1u);
}

TEST_F(BalloonTest, ASecondTapWhileTheVideoRunsMakesNoSecondRequest) {
    // Ends the free first balloon, so a tap has to go through a video.
    MultiplierBalloonBehaviour::SetIsFirstTime(false);
    CreateSpawner();
    StartLevel();
    ASSERT_GT(SecondsToBalloon(70.0), 0.0);
    network.SetRewardedAvailable(true);
    // The video lasts one second, so the second tap at 0.5 seconds falls in the middle of it. The
    // two seconds after that let it finish and grant the single claim.
    network.ShowSeconds = 1.0;

    button->Click();
    EXPECT_TRUE(element->IsWaitingForAd());
    app.RunFor(0.5);
    button->Click();
    app.RunFor(2.0);

    EXPECT_EQ(requests->requests, 1);
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(bursts, std::vector<bool>{true});
    EXPECT_FALSE(element->IsWaitingForAd());
}

TEST_F(BalloonTest, AFailedVideoLeavesTheBalloonFlying) {
    MultiplierBalloonBehaviour::SetIsFirstTime(false);
    CreateSpawner();
    StartLevel();
    ASSERT_GT(SecondsToBalloon(70.0), 0.0);
    network.SetRewardedAvailable(true);
    // Makes the show fail although a video is available. The element must stop waiting, so that
    // the balloon can be tapped again.
    network.RewardedShowFailure = 509;

    button->Click();
    app.RunFor(1.0);

    EXPECT_EQ(claims, 0);
    EXPECT_NE(Balloon(), nullptr);
    EXPECT_FALSE(element->IsWaitingForAd());
}

// A flight that cannot be computed skips the balloon and schedules the next one.
TEST_F(BalloonTest, WithoutGroundTheBalloonIsSkippedAndTheCountdownGoesOn) {
    // Layer 0 is not in the spawner's mask, so the raycast misses. It has to change before
    // CreateSpawner, since the flight is computed during start-up, as the error checked right
    // after shows.
    groundCollider->gameObject().SetLayer(0);
    CreateSpawner();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Raycast couldn't collide with ground"));
    EXPECT_FLOAT_EQ(spawner->MoveSpeed(), 0.0f);
    StartLevel();

    // Just past the first 60 seconds: the balloon is skipped and a new countdown of 60 seconds has
    // only begun, so nearly all of it remains.
    app.RunFor(61.0);

    EXPECT_EQ(Balloon(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "the next balloon is scheduled"));
    EXPECT_TRUE(spawner->IsCountingDown());
    EXPECT_NEAR(spawner->RemainingToSpawn(), 60.0f, 1.1f);
}

TEST_F(BalloonTest, ASwitchedOffBalloonNeverComes) {
    // The order counts: the stored settings are written first, then the provider is accessed, then
    // the status event is raised. The spawner is created only once the provider reports that it is
    // initialised.
    platform::Preferences::SetString("settings", R"({"balloonEnabled": false})");
    OstGm::RemoteSettings();
    OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
    ASSERT_TRUE(app.RunUntil([] { return OstGm::RemoteSettings().IsInitialized(); }, 1.0));
    CreateSpawner();
    StartLevel();

    // Longer than both the 60-second wait and the 300-second delay after a claim, so neither could
    // hide a balloon still to come.
    app.RunFor(400.0);

    EXPECT_EQ(Balloon(), nullptr);
    EXPECT_FALSE(spawner->IsCountingDown());
    EXPECT_FALSE(ButtonShown());
}

}  // namespace
