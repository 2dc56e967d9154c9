/*
 * Takes the league reward popup through its whole course: rewards arrive as JSON, are stored,
 * become popups on notification, and are paid and removed from the store when confirmed. A test
 * usually pushes records, notifies and waits for the popup, confirms or closes it, and waits for
 * it to go. The coin balance and the stored rewards live outside the fixture, so the constructor
 * resets the balance to 100 and each reward gets a fresh id.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economy/rewards/KorRewardsController.h"
#include "economy/rewards/RewardData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/LeaderboardRewardPopup.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/LeagueRewardPopupParams.h"
#include "leaderboards/LeagueRewards.h"
#include "navigation/ScreenScene.h"

namespace {

// The stored rewards and the settled ids outlive a test, so every record has an id of its own.
int NextSourceId() {
    static int next = 0;
    return ++next;
}

// The reward is JSON text held as a string inside the outer record, so dump escapes it. Doubled
// braces in the format come out as single ones.
std::string Record(int sourceId, int mode, int rank, float soft) {
    const std::string content = fmt::format(R"({{"mode":{},"rank":{},"soft":{}}})", mode, rank, soft);
    return nlohmann::json{{"sourceType", 1}, {"sourceId", sourceId}, {"reward", content}}.dump();
}

// The league reward popup on the main menu, with the rewards the server pushed.
class LeaderboardRewardPopupTest : public screens::ScreenScene {
protected:
    // menu and popup have member initialisers, so they exist before this body runs. The popup's
    // parts are set before StartScene, so the scene starts with them in place.
    LeaderboardRewardPopupTest() {
        LeagueRewards::Register();
        popup._titleText = &Object("Title").AddComponent<engine::ui::Text>();
        popup._messageText = &Object("Message").AddComponent<engine::ui::Text>();
        popup.amountText = &Object("Amount").AddComponent<engine::ui::Text>();
        popup._claimButton = &Object("Claim").AddComponent<engine::ui::Button>();
        popup._claimButton->OnClick.Add([this] { popup.ConfirmAndClose(); });
        StartScene();
        OpenPanel("MainMenuPanel");
        PlayerData::SetCoinAmount(100);
    }
    void Push(const std::vector<std::string>& records) {
        KorRewardsController::Rewards().PushRewardData("[" + fmt::format("{}", fmt::join(records, ",")) +
                                                       "]");
    }
    // Stored rewards become popups as at a start of the game; waits for the first to open.
    void NotifyAndShow() {
        KorRewardsController::NotifyRewards();
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_TRUE(app.RunUntil([&] { return popups.CompareActiveContentType("LeagueRewardPopup"); }, 2.0));
    }
    void WaitClosed() {
        ASSERT_TRUE(app.RunUntil([&] { return !popups.ActivePopupView(); }, 2.0));
    }
    static std::size_t Stored() { return RewardData::Instance().UnclaimedRewards().Count(); }

    screens::TestPanel<1>& menu = AddView<screens::TestPanel<1>>(panels, "MainMenuPanel");
    LeaderboardRewardPopup& popup = AddPopupWithCloseButton<LeaderboardRewardPopup>("LeagueRewardPopup");
};

TEST_F(LeaderboardRewardPopupTest, TwoRewardsOfOneLeagueAndRankArePaidByOnePopupOf200Coins) {
    const int first = NextSourceId();
    // Mode and rank match, so 120 and 80 merge into 200, and the merged reward keeps the first
    // record's id.
    Push({Record(first, 2, 3, 120), Record(NextSourceId(), 2, 3, 80)});
    NotifyAndShow();
    EXPECT_EQ(popup._titleText->GetText(), "League Completed!");
    EXPECT_EQ(popup._messageText->GetText(), "You've completed at 3. Place!");
    EXPECT_EQ(popup.amountText->GetText(), "200");
    EXPECT_EQ(popup.CurrentReward()->GetId(), fmt::format("1:{}", first));
    app.RunFor(0.5);
    EXPECT_NEAR(popup.transform().LocalScale().x, LeaderboardRewardPopup::kOpenedScale, 1e-4f);

    popup._claimButton->Click();
    // Paid at the click, before the popup has closed: 100 + 200. Both source records leave the
    // store together.
    EXPECT_EQ(PlayerData::CoinAmount(), 300);
    EXPECT_EQ(Stored(), 0u);
    WaitClosed();
    app.RunFor(1.0);
    EXPECT_FALSE(popups.ActivePopupView()) << "one popup for the merged rewards";
    KorRewardsController::NotifyRewards();
    app.RunFor(1.0);
    EXPECT_FALSE(popups.ActivePopupView()) << "a paid reward is not shown again";
    EXPECT_EQ(PlayerData::CoinAmount(), 300);
}

TEST_F(LeaderboardRewardPopupTest, RewardsOfTwoLeaguesAreTwoPopups) {
    // Same rank but different modes, so nothing merges, and the popups follow the push order: 50,
    // then 70.
    Push({Record(NextSourceId(), 2, 1, 50), Record(NextSourceId(), 1, 1, 70)});
    NotifyAndShow();
    popup._claimButton->Click();
    WaitClosed();
    ASSERT_TRUE(app.RunUntil([&] { return popups.CompareActiveContentType("LeagueRewardPopup"); }, 2.0));
    EXPECT_EQ(popup.amountText->GetText(), "70");
    popup._claimButton->Click();
    // 100 at the start, plus 50 and 70 from the two popups.
    EXPECT_EQ(PlayerData::CoinAmount(), 220);
}

struct RoundingCase {
    float soft;
    int added;
    const char* shown;
};

TEST_F(LeaderboardRewardPopupTest, CoinsRoundToTheNearestWithHalvesToEven) {
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. The last case pays 1251 coins in
    // full while the text shortens to 1.25k.
    const std::vector<RoundingCase> cases{
        {2.5f, 2, "2"}, {3.5f, 4, "4"}, {2.4f, 2, "2"}, {1250.6f, 1251, "1.25k"}};
    int rank = 0;
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.soft);
        PlayerData::SetCoinAmount(0);
        Push({Record(NextSourceId(), 2, ++rank, c.soft)});
        NotifyAndShow();
        EXPECT_EQ(popup.amountText->GetText(), c.shown);
        popup._claimButton->Click();
        EXPECT_EQ(PlayerData::CoinAmount(), c.added);
        WaitClosed();
    }
}

TEST_F(LeaderboardRewardPopupTest, AConfirmBeforeTheOpeningEndsStillPaysAndOnlyOnce) {
    Push({Record(NextSourceId(), 2, 1, 120)});
    KorRewardsController::NotifyRewards();
    // Waiting for the reward instead of the active popup type catches the popup while it is still
    // growing.
    ASSERT_TRUE(app.RunUntil([&] { return popup.CurrentReward().has_value(); }, 2.0));
    EXPECT_LT(popup.transform().LocalScale().x, LeaderboardRewardPopup::kOpenedScale) << "still opening";
    popup.ConfirmAndClose();
    popup.ConfirmAndClose();
    // 100 + 120: the second confirm adds nothing.
    EXPECT_EQ(PlayerData::CoinAmount(), 220);
    EXPECT_EQ(Stored(), 0u);
    WaitClosed();
}

TEST_F(LeaderboardRewardPopupTest, ClosingWithoutConfirmingClaimsWithoutCoins) {
    Push({Record(NextSourceId(), 2, 1, 120)});
    NotifyAndShow();
    app.RunFor(0.5);
    ASSERT_TRUE(popup.CloseButton->gameObject().ActiveSelf()) << "shown once opened";
    popup.CloseButton->Click();
    WaitClosed();
    // Closing takes the reward out of the store yet leaves the balance at 100, so the reward is
    // given up.
    EXPECT_EQ(PlayerData::CoinAmount(), 100);
    EXPECT_EQ(Stored(), 0u);
    popup.ConfirmAndClose();
    EXPECT_EQ(PlayerData::CoinAmount(), 100) << "a late confirm pays nothing";
}

TEST_F(LeaderboardRewardPopupTest, ARewardThatIsNotALeagueRewardIsRefused) {
    // Has a source type and an id but no league content, and goes straight to the popups without
    // passing through the store.
    RewardModel reward;
    reward.SourceType = 1;
    reward.SourceId = NextSourceId();
    popups.Register(std::make_shared<LeagueRewardPopupParams>(reward));
    // Nothing is expected to open, so a fixed second passes instead of a wait on a condition.
    app.RunFor(1.0);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, LeaderboardRewardPopup::NotALeagueReward));
    EXPECT_FALSE(popups.ActivePopupView());
    EXPECT_EQ(PlayerData::CoinAmount(), 100);
}

}  // namespace
