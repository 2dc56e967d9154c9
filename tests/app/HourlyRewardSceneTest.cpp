/*
 * Drives the hourly reward on the main menu through its real buttons and checks the stored claim
 * time, the countdown text and the coins paid. Each test calls Start to load the scene, then moves
 * time by stepping frames, by rewriting the claim time or by jumping the wall clock. After such a
 * change the view is hidden and shown again so that it rereads the stored time. Coins are credited
 * during the flying-coin animation, so payment checks wait for it.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "ads/OstAd.h"
#include "app/GameScene.h"
#include "app/GameSceneSupport.h"
#include "core/DateTime.h"
#include "economy/hourly/HourlyRewardElement.h"
#include "economy/shop/MovingCrystalAnimator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"

namespace {

// The game scene on its main menu, with consent stored so rewarded videos play at once.
class HourlyRewardSceneTest : public ::testing::Test {
protected:
    // These settings are static and shared by the whole process, so they are set afresh before
    // each test; the fixed seed keeps random choices repeatable.
    void SetUp() override {
        engine::Random::Shared().Reseed(3);
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        engine::Application::ClearQuitRequest();
        OstAd::SetUserConsent(1);
    }
    // Lifts the forced network state, which would otherwise carry over into later tests.
    void TearDown() override { platform::Reachability::Force(std::nullopt); }

    // Kept out of SetUp so that a test can store preferences before the scene loads. A failed
    // assertion here leaves only this helper; the calling test still continues.
    void Start() {
        GameScene::Load(app.GetEngine());
        ASSERT_TRUE(app.RunUntil([] { return GameController::IsInitialized; }, 10.0));
        app.RunFor(1.0);
        ASSERT_NE(Element(), nullptr);
    }
    HourlyRewardElement* Element() { return app.GetScene().FindObjectOfType<HourlyRewardElement>(); }
    // Shown or not.
    engine::GameObject& Find(const std::string& name) {
        return game_scene::NamedObject(app.GetScene(), name);
    }
    // False also when the object itself is on but a parent is hidden.
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    void Click(const std::string& name) { Find(name).GetComponent<engine::ui::Button>()->Click(); }
    // Inactive children are searched too, because the countdown is hidden while a claim is free.
    engine::ui::Text& RemainingTime() {
        return *Find("Remaining Time").GetComponentInChildren<engine::ui::Text>(true);
    }
    bool CountdownShown() { return RemainingTime().gameObject().ActiveInHierarchy(); }
    // The menu shown again: the state is read afresh from the stored time.
    void ReopenMenu() {
        Find("Hourly Reward").SetActive(false);
        Find("Hourly Reward").SetActive(true);
    }
    void ClaimLeftInSeconds(double seconds) {
        HourlyRewardElement::SetClaimDateTime(DateTime::Now().AddSeconds(seconds));
        ReopenMenu();
    }
    // True while at least one coin object is active.
    bool CoinsFlying() {
        for (const auto& crystal : MovingCrystalAnimator::Instance()->_crystals)
            if (crystal->ActiveSelf()) return true;
        return false;
    }

    engine::HeadlessApp app;
};

TEST_F(HourlyRewardSceneTest, AFirstLaunchClaimsAtOnceAndTheClaimRestartsTheClockForNinetyMinutes) {
    Start();
    EXPECT_FALSE(platform::Preferences::HasKey(HourlyRewardElement::ClaimDateTimeKey));
    EXPECT_TRUE(Shown("Hourly Claim Button"));
    EXPECT_FALSE(Shown("Hourly Video Button"));
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(Shown("Hourly Reward Badge"));
    EXPECT_EQ(Find("Reward Coins").GetComponentInChildren<engine::ui::Text>()->GetText(), "30");

    const int before = PlayerData::CoinAmount();
    const DateTime tapped = DateTime::Now();
    Click("Hourly Claim Button");
    // Exact equality works because no frame runs between reading the time and the click.
    EXPECT_EQ(HourlyRewardElement::ClaimDateTime(), tapped.AddMinutes(90));
    EXPECT_EQ(PlayerData::CoinAmount(), before) << "not at the tap";
    EXPECT_FALSE(Shown("Hourly Claim Button"));
    EXPECT_TRUE(Shown("Hourly Video Button"));
    EXPECT_FALSE(Shown("Hourly Reward Badge"));
    app.Step();
    // 90 minutes less one 0.02 s frame is 5399.98 s, and the fraction is dropped: 89 minutes 59
    // seconds.
    EXPECT_EQ(RemainingTime().GetText(), "REWARD IN: 89M 59S");

    ASSERT_TRUE(app.RunUntil([&] { return PlayerData::CoinAmount() != before; }, 3.0));
    EXPECT_EQ(PlayerData::CoinAmount(), before + 30);
    EXPECT_TRUE(CoinsFlying()) << "as the first coin lands";
    EXPECT_TRUE(app.RunUntil([&] { return !CoinsFlying(); }, 3.0));
    // Still 30 after the last coin has landed: the reward is paid once, not per coin.
    EXPECT_EQ(PlayerData::CoinAmount(), before + 30);
}

TEST_F(HourlyRewardSceneTest, TheCountdownReadsMinutesAndSecondsAndEndsInAFreeClaim) {
    Start();
    // Each text is the time left after one frame, rounded down: 125.7 becomes 125.68, giving 2M
    // 5S, and 60.0 becomes 59.98, so the minutes part disappears.
    const struct {
        double secondsLeft;
        const char* text;
    } cases[] = {
        {125.7, "REWARD IN: 2M 5S"},
        {60.0, "REWARD IN: 59S"},
        {59.9, "REWARD IN: 59S"},
        {0.5, "REWARD IN: 0S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        ClaimLeftInSeconds(c.secondsLeft);
        EXPECT_FALSE(Shown("Hourly Reward Badge"));
        EXPECT_TRUE(CountdownShown());
        // One frame of 0.02 s counts down.
        app.Step();
        EXPECT_EQ(RemainingTime().GetText(), c.text);
    }
    // The last case leaves 0.48 s, so the wait runs out by itself within the limit, without
    // reopening the menu.
    ASSERT_TRUE(app.RunUntil([&] { return Shown("Hourly Claim Button"); }, 1.0));
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(Shown("Hourly Reward Badge"));
}

TEST_F(HourlyRewardSceneTest, TheWaitFollowsTheDeviceClockForwardAndBack) {
    Start();
    ClaimLeftInSeconds(600.0);
    // Two minutes back turns 600 s into 720 s, and one frame later 719.98 s reads 11M 59S. The 721
    // s jump then passes the claim time by about a second.
    app.GetClock().JumpWallClock(std::chrono::seconds(-120));
    ReopenMenu();
    app.Step();
    EXPECT_EQ(RemainingTime().GetText(), "REWARD IN: 11M 59S");
    app.GetClock().JumpWallClock(std::chrono::seconds(721));
    ReopenMenu();
    EXPECT_TRUE(Shown("Hourly Claim Button"));
}

TEST_F(HourlyRewardSceneTest, RewardedClaimsPayEachVideoAndLeaveTheClock) {
    Start();
    ASSERT_TRUE(app.RunUntil([] { return OstAd::Instance()->IsRewardedVideoReady(); }, 20.0));
    // An hour is far longer than all the waits below together, so the free claim cannot replace
    // the video button midway.
    ClaimLeftInSeconds(3600.0);
    const std::int64_t stored = platform::Preferences::GetInt64(HourlyRewardElement::ClaimDateTimeKey);
    const int before = PlayerData::CoinAmount();
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        Click("Hourly Video Button");
        // Pressed again while the video runs: one video, one reward.
        Element()->OnRewardedClicked();
        // The totals expected are 30 coins after the first video and 60 after the second.
        ASSERT_TRUE(app.RunUntil([&] { return PlayerData::CoinAmount() == before + 30 * claim; }, 10.0));
        ASSERT_TRUE(app.RunUntil([&] { return !CoinsFlying(); }, 3.0));
        // The extra second gives a wrongly repeated reward time to show up in the next check.
        app.RunFor(1.0);
        EXPECT_EQ(PlayerData::CoinAmount(), before + 30 * claim);
        // The next round's click needs another video loaded.
        ASSERT_TRUE(app.RunUntil([] { return OstAd::Instance()->IsRewardedVideoReady(); }, 20.0));
    }
    // The raw stored value is compared, so even a small shift of the claim time would be noticed.
    EXPECT_EQ(platform::Preferences::GetInt64(HourlyRewardElement::ClaimDateTimeKey), stored);
    EXPECT_TRUE(Shown("Hourly Video Button"));
}

TEST_F(HourlyRewardSceneTest, WithTheRemoteSwitchOffTheRewardStaysHidden) {
    // Stored before Start so that the setting is already in place when the scene loads.
    platform::Preferences::SetString("settings", R"({"hourlyRewardEnabled": false})");
    Start();
    EXPECT_FALSE(Shown("Hourly Reward View"));
}

}  // namespace
