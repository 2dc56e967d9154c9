/*
 * Follows one attempt to show an interstitial through its possible outcomes: nothing at all, the
 * special offer in place of the ad, an ad request, and a rate-us request when that ad does not
 * start. The fixture sets up network, store, popups and economy, then Start loads the settings and
 * brings up the shop and game controllers. Scripted ads decide the answer and whether the start
 * event fires, and the interstitial count shows which path was taken.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OstAdController.h"
#include "ads/StartInterstitialResult.h"
#include "core/DateTime.h"
#include "economy/GameEconomy.h"
#include "economy/shop/ShopController.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/ScreenScene.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstRateUsController.h"
#include "services/OstRemoteSettingsProvider.h"
#include "support/FakeStore.h"

namespace {

// Answers interstitial requests as told; an "AdStarted" answer starts the ad at once unless held.
class ScriptedAds : public OstAdController {
public:
    std::string StartInterstitial() override {
        ++asked;
        // The event is raised before the answer is returned, so a listener added only after the
        // call would miss it. With startedFormat empty, the answer claims a start but no event
        // follows.
        if (answer == StartInterstitialResult::AdStarted && startedFormat) AdStarted.Raise(*startedFormat);
        return answer;
    }
    void StartBanner() override {}

    // By default the ad fails, so tests that want a started ad have to say so.
    std::string answer = StartInterstitialResult::AdFailed;
    std::optional<AdFormat> startedFormat = AdFormat::Interstitial;
    int asked = 0;
};

class InterstitialAttemptTest : public screens::ScreenScene {
protected:
    InterstitialAttemptTest() {
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
        auto store = std::make_unique<test::FakeStore>();
        // The id must match the shop item created in Start.
        store->prices["offer"] = "1.99";
        platform::BillingService::Install(std::move(store));
        AddView<screens::TestPanel<0>>(panels, ContentTypes::MainMenuPanel);
        AddView<screens::TestPopup<0>>(popups, ContentTypes::SpecialOffer);
        AddView<screens::TestPopup<1>>(popups, "Waiting");
        AddView<screens::TestPopup<2>>(popups, "AlsoWaiting");
        IGameEconomy::Install(std::make_unique<GameEconomy>());
    }
    ~InterstitialAttemptTest() override {
        // The economy is removed before the store that was installed ahead of it.
        IGameEconomy::Install(nullptr);
        platform::BillingService::Install(nullptr);
    }

    // The special offer's conditions hold (its timer runs) unless the settings say otherwise.
    void Start(const std::string& settings = "{}") {
        // The text has to be stored before the settings are loaded. The status event then lets
        // initialization go on, and the app runs for up to a second until it is done; the shop and
        // game are created after that so that they meet loaded settings.
        platform::Preferences::SetString("settings", settings);
        OstGm::RemoteSettings();
        OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
        app.RunUntil([] { return OstGm::RemoteSettings().IsInitialized(); }, 1.0);
        ads = &Object("Ads").AddComponent<ScriptedAds>();
        ShopController& shop = Object("Shop").AddComponent<ShopController>();
        shop.PurchaseItems = {PurchaseItem{"offer", {}, nullptr, PurchaseType::SpecialOffer, nullptr}};
        game = &Object("Game").AddComponent<GameController>();
        // The shop starts its offer once start-up has finished; no host runs it here.
        GameController::IsInitialized = true;
        GameController::Initialized.Raise();
        StartScene();
        app.Step(3);
        // Taken after start-up, so RateUsAsked counts only what the test itself causes and not
        // tries made earlier.
        rateUsTries = OstRateUsController::RateUsTotalTryCount();
    }
    int RateUsAsked() const { return OstRateUsController::RateUsTotalTryCount() - rateUsTries; }

    // Filled in by Start; null until then.
    ScriptedAds* ads = nullptr;
    GameController* game = nullptr;
    int rateUsTries = 0;
};

// One game-over attempt: the settings, count, scripted answer and purchase state going in, and the
// results expected from them.
struct GameOverCase {
    const char* name;
    const char* settings;
    int count;
    std::string answer;
    std::optional<AdFormat> started;
    bool bought;
    // Expected:
    bool offer;
    int asked;
    int countAfter;
    int rateUs;
};

void PrintTo(const GameOverCase& c, std::ostream* os) {
    *os << c.name;
}

class GameOverDecision : public InterstitialAttemptTest,
                         public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverDecision, OfferAdAndRateUs) {
    const GameOverCase& c = GetParam();
    Start(c.settings);
    // Set after Start, so nothing done during start-up can change the count the case begins with.
    PlayerData::InterstitialCount = c.count;
    PlayerData::SetSpecialOfferBought(c.bought);
    ads->answer = c.answer;
    ads->startedFormat = c.started;
    // Lower bound for the time stamp: a value at or after it can only have been written by the
    // attempt below.
    const DateTime before = DateTime::UtcNow();
    // The first argument is false because this attempt does not follow a merge.
    game->TryShowingInterstitial(false, std::string("GameOver"));
    // Only the offer in place of the ad moves the last interstitial time here.
    EXPECT_EQ(ads->InterstitialLastShownAt >= before, c.offer);
    EXPECT_EQ(ads->asked, c.asked);
    EXPECT_EQ(PlayerData::InterstitialCount, c.countAfter);
    EXPECT_EQ(RateUsAsked(), c.rateUs);
}

const std::string kStarted = StartInterstitialResult::AdStarted;
const std::string kFailed = StartInterstitialResult::AdFailed;
const std::string kCooldown = StartInterstitialResult::OnCooldown;

// With default settings the offer is due at 7 and 14 but not at 6, and it leaves the count at 1
// without asking for an ad. At 6 an interstitial start moves the count to 7, while a rewarded
// start leaves it at 6. A failed or cooling-down ad leaves the count alone and leads to one
// rate-us request. A period of 0 is never due; a period of 1 is due already at a count of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverDecision,
    ::testing::Values(
        GameOverCase{"OfferDue", "{}", 7, kStarted, AdFormat::Interstitial, false, true, 0, 1, 0},
        GameOverCase{"OfferDueAgainAt14", "{}", 14, kStarted, AdFormat::Interstitial, false, true, 0, 1, 0},
        GameOverCase{"OfferNotDue", "{}", 6, kStarted, AdFormat::Interstitial, false, false, 1, 7, 0},
        GameOverCase{"RewardedStartNotCounted", "{}", 6, kStarted, AdFormat::RewardedVideo, false, false, 1,
                     6, 0},
        GameOverCase{"OfferBought", "{}", 7, kFailed, std::nullopt, true, false, 1, 7, 1},
        GameOverCase{"OfferSwitchedOff", R"({"specialOfferEnabled": false})", 7, kCooldown, std::nullopt,
                     false, false, 1, 7, 1},
        GameOverCase{"PeriodZeroNeverMatches", R"({"specialOfferPeriod": 0})", 1, kFailed, std::nullopt,
                     false, false, 1, 1, 1},
        GameOverCase{"PeriodOneAlwaysMatches", R"({"specialOfferPeriod": 1})", 1, kFailed, std::nullopt,
                     false, true, 0, 1, 0}),
    [](const ::testing::TestParamInfo<GameOverCase>& info) { return std::string(info.param.name); });

TEST_F(InterstitialAttemptTest, AWaitingPopupStopsEverything) {
    Start();
    // At 7 the offer would be due, so the unchanged count shows that the offer was held back along
    // with the ad.
    PlayerData::InterstitialCount = 7;
    popups.Register("Waiting", NavigationType::Queue);
    popups.Register("AlsoWaiting", NavigationType::Queue);
    // Makes sure a popup really is waiting; otherwise the zeros below would prove nothing.
    ASSERT_FALSE(popups.IsQueueStackEmpty());
    game->TryShowingInterstitial(false, std::string("GameOver"));
    EXPECT_EQ(ads->asked, 0);
    EXPECT_EQ(RateUsAsked(), 0);
    EXPECT_EQ(PlayerData::InterstitialCount, 7);
}

TEST_F(InterstitialAttemptTest, AfterAMergeTheAdWaitsForTheEnlargedCooldownAndNeverAsksForRateUs) {
    // A period of 0 keeps the special offer out of the way, so only the ad path is tested.
    Start(R"({"specialOfferPeriod": 0})");
    ads->CurrentInterstitialCooldown = 30;
    // Twice the cooldown of 30 s is 60 s, and the comparison is strict: exactly 60 s is still too
    // early, 61 s is enough.
    ads->InterstitialLastShownAt = DateTime::UtcNow() - std::chrono::seconds(60);
    game->TryShowingInterstitial(true, std::nullopt);
    EXPECT_EQ(ads->asked, 0) << "60 s is not past twice the cooldown";
    ads->InterstitialLastShownAt = DateTime::UtcNow() - std::chrono::seconds(61);
    game->TryShowingInterstitial(true, std::nullopt);
    EXPECT_EQ(ads->asked, 1);
    // The scripted ad failed, which after a game over would lead to a rate-us request; after a
    // merge it must not.
    EXPECT_EQ(RateUsAsked(), 0);
}

TEST_F(InterstitialAttemptTest, AnAdThatStartsLateIsCountedOnceHoweverManyAttemptsWaitedForIt) {
    Start(R"({"specialOfferPeriod": 0})");
    ads->answer = kStarted;
    // Both attempts are told the ad started, but no event arrives, so they are still waiting when
    // it is raised below.
    ads->startedFormat.reset();
    game->TryShowingInterstitial(false, std::string("GameOver"));
    game->TryShowingInterstitial(false, std::string("GameOver"));
    OstAdController::AdStarted.Raise(AdFormat::Interstitial);
    OstAdController::AdStarted.Raise(AdFormat::Interstitial);
    // If each attempt left a listener of its own, the count would end above 2.
    EXPECT_EQ(PlayerData::InterstitialCount, 2);
}

}  // namespace
