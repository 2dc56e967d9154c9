/*
 * Drives a chest button on a headless main menu in simulated time and checks what a player would
 * see: nothing, a bar such as 2/5, or the open button. A test sets the player's level or score,
 * activates a button, runs the app through the status delay and the bar's animation, and reads the
 * result through Shown. Where the chest becomes ready, Claim takes it through the popup and the
 * chest moves on to its next entry.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChestViewScene.h"
#include "core/ScientificFloat.h"
#include "gamedata/PlayerData.h"

namespace chests {
namespace {

using ChestButtonElementTest = ChestViewScene;

// Half the bar's animation, and a little past its end.
constexpr double kHalfway = 0.75;
// Run after kHalfway it makes 1.55 seconds, just beyond the 1.5 seconds of the whole animation.
constexpr double kPastTheEnd = 0.8;

TEST_F(ChestButtonElementTest, ANewPlayersChestShowsAnEmptyBarThenItsFirstTargetWithoutAnimation) {
    StartOnTheMenu();
    Button level = ActiveButton(RewardChestType::Level);
    EXPECT_EQ(level.text->GetText(), "0/0");
    app.RunFor(0.7);
    EXPECT_EQ(level.text->GetText(), "0/0");
    EXPECT_EQ(level.Shown(), "") << "shown once the status is known";
    app.RunFor(0.1);
    EXPECT_EQ(level.Shown(), "0/5");
    EXPECT_FLOAT_EQ(level.fill->FillAmount(), 0.0f);
    EXPECT_TRUE(level.progress->ActiveSelf());
}

TEST_F(ChestButtonElementTest, BeforeTheTablesLoadTheButtonIsHiddenAndShowsAtOnceWhenTheyDo) {
    // CreateControllers leaves the scene unstarted, so the button is activated while no table is
    // loaded yet.
    CreateControllers();
    Button level = ActiveButton(RewardChestType::Level);
    ASSERT_FALSE(rewards->IsDataLoaded());
    EXPECT_EQ(level.Shown(), "");
    StartScene();
    ASSERT_TRUE(app.RunUntil([this] { return rewards->IsDataLoaded(); }, 1.0));
    EXPECT_EQ(level.Shown(), "0/5") << "shown on the data's arrival, without the delay";
}

TEST_F(ChestButtonElementTest, WithTheChestsSwitchedOffTheButtonStaysHidden) {
    Button level = ActiveButton(RewardChestType::Level);
    StartOnTheMenu({});
    app.RunFor(2.0);
    EXPECT_EQ(level.Shown(), "");
}

TEST_F(ChestButtonElementTest, AfterTheFifthWinTheBarMovesToTheTargetAndThenOffersTheChest) {
    StartOnTheMenu();
    Button level = ActiveButton(RewardChestType::Level);
    app.RunFor(1.0);
    ASSERT_EQ(level.Shown(), "0/5");

    // The level changes while the button is inactive, so the new progress is met on its return.
    // Level 6 means five completed levels, which takes the bar from 0/5 to 5/5.
    level.element->gameObject().SetActive(false);
    PlayerData::SetPlayerLevel(6);
    level.element->gameObject().SetActive(true);
    app.RunFor(ChestButtonElement::kStatusDelaySeconds + kHalfway);
    const float halfway = level.fill->FillAmount();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_NE(level.Shown(), "open");
    app.RunFor(kPastTheEnd);
    EXPECT_EQ(level.Shown(), "open");
}

TEST_F(ChestButtonElementTest, AScorePastTheTargetStopsTheBarThereAndTheNextEntryCountsFromIt) {
    StartOnTheMenu();
    PlayerData::SetScore(ScientificFloat(100));
    Button star = ActiveButton(RewardChestType::Star);
    WatchTheBar(star);
    app.RunFor(ChestButtonElement::kStatusDelaySeconds + 2 * kHalfway + kPastTheEnd);
    ASSERT_EQ(star.Shown(), "open");
    // The score of 100 lies past the first target of 40, yet the bar ends on the target.
    EXPECT_EQ(barTexts.back(), "40/40");

    ASSERT_TRUE(Claim(star));
    WatchTheBar(star);
    ASSERT_TRUE(PopupGone());
    app.RunFor(2 * kHalfway + kPastTheEnd);
    // At least three texts mean a start, a step between and an end, and keep the index 1 below in
    // range.
    ASSERT_GE(barTexts.size(), 3u);
    EXPECT_EQ(barTexts[0], "40/40");
    // stoi stops at the slash, so "41/114" reads as 41. A bar that restarted from the score would
    // already be far above 42.
    EXPECT_LE(std::stoi(barTexts[1]), 42) << barTexts[1] << ": from the old target";
    EXPECT_EQ(barTexts.back(), "100/114");
    EXPECT_EQ(star.Shown(), "100/114");
    // The second entry runs from 40 to 114, so a score of 100 fills (100 - 40) / (114 - 40) of the
    // bar.
    EXPECT_NEAR(star.fill->FillAmount(), 60.0f / 74.0f, 1e-5f);
}

TEST_F(ChestButtonElementTest, ComingBackWithoutProgressShowsTheBarAfterTheDelayWithoutAnimation) {
    PlayerData::SetPlayerLevel(3);
    StartOnTheMenu();
    Button level = ActiveButton(RewardChestType::Level);
    app.RunFor(ChestButtonElement::kStatusDelaySeconds + 2 * kHalfway + kPastTheEnd);
    ASSERT_EQ(level.Shown(), "2/5");
    // The marker stays readable until the element writes its own text again, which dates the
    // refresh between 0.7 and 0.8 seconds.
    level.text->SetText("changed");
    level.element->gameObject().SetActive(false);
    level.element->gameObject().SetActive(true);
    app.RunFor(0.7);
    EXPECT_EQ(level.Shown(), "changed");
    app.RunFor(0.1);
    EXPECT_EQ(level.Shown(), "2/5");
    EXPECT_FLOAT_EQ(level.fill->FillAmount(), 0.4f);
}

TEST_F(ChestButtonElementTest, APopupClosedWithoutTheClaimLeavesTheChestReady) {
    PlayerData::SetPlayerLevel(6);
    StartOnTheMenu();
    Button level = ActiveButton(RewardChestType::Level);
    ASSERT_TRUE(BecomesReady(level));
    level.openButton->OnClick.Raise();
    ASSERT_TRUE(PopupOpen());
    popups.Close();
    ASSERT_TRUE(PopupGone());
    EXPECT_EQ(level.Shown(), "open");
    EXPECT_EQ(PlayerData::CurrentLevelRewardIndex(), 0);

    // However often the open view was shown, one press asks for one popup.
    level.element->ToggleOpenView(true);
    level.element->ToggleOpenView(true);
    int requests = 0;
    // Counting starts after both toggles. A press handler added by each toggle would make this two
    // requests.
    engine::Subscription counting(popups.IncomingPopupScreen, [&] { ++requests; });
    level.openButton->OnClick.Raise();
    EXPECT_EQ(requests, 1);
}

TEST_F(ChestButtonElementTest, TheButtonHidesOnceTheLastEntryIsClaimed) {
    PlayerData::SetPlayerLevel(120);
    // Index 11 is the last of the twelve level entries, and 119 completed levels are past its
    // target of 100.
    PlayerData::SetCurrentLevelRewardIndex(11);
    StartOnTheMenu();
    Button level = ActiveButton(RewardChestType::Level);
    ASSERT_TRUE(BecomesReady(level));
    ASSERT_TRUE(Claim(level));
    ASSERT_TRUE(PopupGone());
    EXPECT_EQ(level.Shown(), "");
    EXPECT_FALSE(rewards->HasNextReward(RewardChestType::Level));
}

}  // namespace
}  // namespace chests
