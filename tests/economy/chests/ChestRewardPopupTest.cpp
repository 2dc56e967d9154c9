/*
 * Opens the chest popup with hand-made or real entries and follows it from the closed chest to the
 * claim. Registering a ChestPopupParam brings the popup up, the open press swaps the chest's
 * picture and its buttons, and the item tiles follow one frame later. The button handlers are
 * called directly, so app.Step decides exactly which frame a check sees.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChestViewScene.h"
#include "economy/chests/ChestPopupParam.h"
#include "gamedata/PlayerData.h"

namespace chests {
namespace {

using ChestRewardPopupTest = ChestViewScene;

// Wraps the items in an entry whose req is 5; the checks here look at the items and not at that
// number.
LevelReward Entry(std::vector<Reward> rewards) {
    return {5, std::move(rewards)};
}

TEST_F(ChestRewardPopupTest, TheClosedChestOpensOnItsPressAndListsTheItemsAFrameLater) {
    StartOnTheMenu();
    const DatabaseController* database = DatabaseController::Instance();
    // The four items cover the forms of the amount text: a plain number, minutes for type 4, and a
    // hidden text for the ball set of type 3.
    popups.Register(std::make_shared<ChestPopupParam>(
        Entry({{2, 0, 20}, {4, 0, 60}, {3, static_cast<int>(BallSetID::Emoji), 0}, {1, 1, 2}}),
        RewardChestType::Star));
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(chestImage->GetSprite(), database->GetRewardChestIcon(RewardChestType::Star, false));
    EXPECT_TRUE(openChest->gameObject().ActiveSelf());
    EXPECT_FALSE(claimChest->gameObject().ActiveSelf());
    EXPECT_TRUE(Tiles().empty());

    popup.OnOpenButtonClicked();
    EXPECT_FALSE(openChest->gameObject().ActiveSelf());
    EXPECT_EQ(chestImage->GetSprite(), database->GetRewardChestIcon(RewardChestType::Star, true));
    // The press itself adds no tile yet; the items need the frame that follows.
    EXPECT_TRUE(Tiles().empty());
    app.Step();
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"20", "60 Minutes", "-", "2"}));
    EXPECT_EQ(TileIcons(), (std::vector<std::shared_ptr<const engine::Sprite>>{
                               database->GetRewardIcon(2, 0), database->GetRewardIcon(4, 0),
                               database->GetRewardIcon(3, 1), database->GetRewardIcon(1, 1)}));
    EXPECT_TRUE(claimChest->gameObject().ActiveSelf());
}

TEST_F(ChestRewardPopupTest, AnItemWithoutAnIconShowsAnEmptyTile) {
    StartOnTheMenu();
    // None of these three items has an icon in the catalogue. Their tiles still appear in order
    // with a null sprite, and the amounts are written as usual.
    popups.Register(
        std::make_shared<ChestPopupParam>(Entry({{1, 7, 3}, {3, 40, 0}, {9, 0, 1}}), RewardChestType::Level));
    ASSERT_TRUE(PopupOpen());
    popup.OnOpenButtonClicked();
    app.Step();
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"3", "-", "1"}));
    EXPECT_EQ(TileIcons(), (std::vector<std::shared_ptr<const engine::Sprite>>{nullptr, nullptr, nullptr}));
}

TEST_F(ChestRewardPopupTest, TheClaimGrantsOnceAndClosesAndTheNextOpeningStartsClosedAgain) {
    StartOnTheMenu();
    const int coins = PlayerData::CoinAmount();
    popups.Register(std::make_shared<ChestPopupParam>(rewards->GetNextReward(RewardChestType::Star),
                                                      RewardChestType::Star));
    ASSERT_TRUE(PopupOpen());
    popup.OnOpenButtonClicked();
    app.Step();
    popup.OnClaimButtonClicked();
    // The second press comes before the popup has gone and must not pay again: the coins rise by
    // the first star entry's 13 and the index by one.
    popup.OnClaimButtonClicked();
    ASSERT_TRUE(PopupGone());
    EXPECT_EQ(PlayerData::CoinAmount(), coins + 13);
    EXPECT_EQ(PlayerData::CurrentStarRewardIndex(), 1);

    popups.Register(std::make_shared<ChestPopupParam>(rewards->GetNextReward(RewardChestType::Star),
                                                      RewardChestType::Star));
    ASSERT_TRUE(PopupOpen());
    // The same popup object is shown a second time. The extra frame would let tiles left from the
    // first opening, or listed too early, show up in the check.
    app.Step();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(openChest->gameObject().ActiveSelf());
    EXPECT_FALSE(claimChest->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace chests
