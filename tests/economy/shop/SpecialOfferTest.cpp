/*
 * Follows the special offer through its cycle of a running period and a cooldown, including
 * restarts of the game. The end of the period and the remaining cooldown live in PlayerData, so a
 * new shop over the same values has to carry on where the old one stopped. Tests move the wall
 * clock to end a period and run the app to use up a cooldown. Timer states are read from the shop
 * or from the list of changes the fixture records.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopScene.h"
#include "core/DateTimeText.h"
#include "economy/shop/SpecialOfferElement.h"

namespace {

using shop::ShopScene;

class SpecialOfferTest : public ShopScene {
protected:
    ShopController& Start() {
        ShopController& shop = StartShop(
            {Item("offer", "1.99", {{ShopItemType::Coin, Value(0.005f)}}, PurchaseType::SpecialOffer)});
        // Recording starts only once the shop is up, so the list leaves out changes made during
        // start-up.
        states.clear();
        subscription = engine::Subscription(shop.OnSpecialOfferTimerStateChanged,
                                            [this](TimerState state) { states.push_back(state); });
        return shop;
    }
    // A quit and a new launch: a new shop over the same stored values.
    ShopController& Restart(ShopController& shop) {
        // The next line still reads the shop's items, so this relies on the object staying alive
        // until the step. The old reference must not be used after the call; tests take the
        // returned one. The item's element goes too, because Item creates a new one.
        engine::Destroy(&shop.gameObject());
        engine::Destroy(&shop.PurchaseItems[0].Element->gameObject());
        app.Step();
        ShopController& again = Object("Shop again").AddComponent<ShopController>();
        again.PurchaseItems = {
            Item("offer", "1.99", {{ShopItemType::Coin, Value(0.005f)}}, PurchaseType::SpecialOffer)};
        app.Step(3);
        return again;
    }
    static std::string HoursFromNow(double hours) {
        return DateTimeText::ToInvariantString(OstGm::ServerTimeNow().AddHours(hours));
    }

    std::vector<TimerState> states;
    engine::Subscription subscription;
};

TEST_F(SpecialOfferTest, PeriodsAndCooldownsCarryOnAcrossRestarts) {
    // The duration counts hours and the cooldown seconds: 2 shows as 02:00:00, and 5 is over
    // within the 6 s allowed further down.
    UseRemoteSettings(R"({"specialOfferDuration": 2, "specialOfferCooldown": 5})");
    ShopController* shop = &Start();
    EXPECT_EQ(shop->TimerState(), TimerState::Running);
    const std::string end = PlayerData::SpecialOfferEndTime();
    EXPECT_EQ(end, HoursFromNow(2));
    EXPECT_EQ(shop->specialOfferTimeDiffAsString, "02:00:00");
    app.RunFor(1.0);
    EXPECT_EQ(shop->specialOfferTimeDiffAsString, "01:59:59");

    shop = &Restart(*shop);
    EXPECT_EQ(shop->TimerState(), TimerState::Running) << "the stored period goes on";
    EXPECT_EQ(PlayerData::SpecialOfferEndTime(), end);

    // Three hours take the clock past the end of the two-hour period while the shop is still the
    // old one.
    app.GetClock().JumpWallClock(std::chrono::hours(3));
    shop = &Restart(*shop);
    EXPECT_EQ(shop->TimerState(), TimerState::Ended) << "the stored period has passed";
    app.RunFor(2.0);
    // About 2 of the 5 s have been used up here. The next shop must go on from this value, so
    // after its start the stored cooldown is lower still.
    const float left = PlayerData::SpecialOfferCooldown();
    EXPECT_LT(left, 5.0f);

    shop = &Restart(*shop);
    EXPECT_EQ(shop->TimerState(), TimerState::Ended) << "the interrupted cooldown goes on";
    EXPECT_LT(PlayerData::SpecialOfferCooldown(), left);
    ASSERT_TRUE(app.RunUntil([&] { return shop->TimerState() == TimerState::Running; }, 6.0));
    // With the new period the stored cooldown is back at its full length, ready for the next end.
    EXPECT_FLOAT_EQ(PlayerData::SpecialOfferCooldown(), 5.0f);
    EXPECT_EQ(PlayerData::SpecialOfferEndTime(), HoursFromNow(2));
}

TEST_F(SpecialOfferTest, PeriodEndStartsTheCooldownAndABoughtOfferStopsThere) {
    UseRemoteSettings(R"({"specialOfferDuration": 1, "specialOfferCooldown": 2})");
    ShopController& shop = Start();
    // Buying during the period does not cut it short; the flag matters once the period is over.
    PlayerData::SetSpecialOfferBought(true);
    app.GetClock().JumpWallClock(std::chrono::hours(1));
    app.RunFor(1.1);
    EXPECT_EQ(shop.TimerState(), TimerState::Ended);
    EXPECT_EQ(PlayerData::SpecialOfferEndTime(), "");
    EXPECT_EQ(states, std::vector<TimerState>{TimerState::Ended});
    // 3 s are longer than the 2 s cooldown, so an offer that was not bought would be running again
    // by now.
    app.RunFor(3.0);
    EXPECT_EQ(shop.TimerState(), TimerState::Ended) << "no new period once bought";
}

TEST_F(SpecialOfferTest, UnreadableStoredEndCountsAsNoOfferRunning) {
    PlayerData::SetSpecialOfferEndTime("not a date");
    ShopController& shop = Start();
    // The bad text is treated like a period that is over: the stored end is cleared, and the
    // warning quotes the text.
    EXPECT_EQ(shop.TimerState(), TimerState::Ended);
    EXPECT_EQ(PlayerData::SpecialOfferEndTime(), "");
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "not a date"));
}

TEST_F(SpecialOfferTest, ZeroDurationAndCooldownRestartAtMostOncePerFrame) {
    UseRemoteSettings(R"({"specialOfferDuration": 0, "specialOfferCooldown": 0})");
    ShopController& shop = Start();
    EXPECT_EQ(shop.TimerState(), TimerState::Ended);
    // With both lengths at zero the cycle could turn over endlessly within one frame. Ten frames
    // must pass normally, without a single reported change.
    app.Step(10);
    EXPECT_EQ(states, std::vector<TimerState>{}) << "a zero period never runs, so it never reports";
}

TEST_F(SpecialOfferTest, WithoutForcedAdsNothingRunsAndTheOfferIsHidden) {
    // Stored before the shop starts, so that the ad controller has forced ads off by then.
    platform::Preferences::SetInt(OstAdController::IsAdsActiveKey, 0);
    ShopController& shop = Start();
    // The timer stays in its first state and no end time is stored, so no period has begun.
    EXPECT_EQ(shop.TimerState(), TimerState::Started);
    EXPECT_FALSE(shop.PurchaseItems[0].Element->gameObject().ActiveSelf());
    EXPECT_EQ(PlayerData::SpecialOfferEndTime(), "");
}

TEST(SpecialOfferTimeText, TotalHoursMinutesAndSeconds) {
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    EXPECT_EQ(ShopController::FormatTimeLeft(hours(1) + minutes(5) + seconds(9)), "01:05:09");
    // Hours are not carried over into days.
    EXPECT_EQ(ShopController::FormatTimeLeft(hours(50)), "50:00:00");
    // The fraction is cut off, so 59.999 s shows as 59 and not as a full minute.
    EXPECT_EQ(ShopController::FormatTimeLeft(seconds(59) + std::chrono::milliseconds(999)), "00:00:59");
}

}  // namespace
