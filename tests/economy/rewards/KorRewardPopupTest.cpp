/*
 * Opens the reward popup with different parameters and checks which tiles it shows and when it
 * claims. A reward counts as claimed when its record has left RewardData's unclaimed list, so
 * tests put a record there first and look for it after closing. The popup is registered with its
 * parameters and the app runs until it is active; the tests then read the popup's own fields
 * directly.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "economy/notices/GameRewardPopupParams.h"
#include "economy/rewards/KorRewardPopup.h"
#include "economy/rewards/KorRewardPopupParams.h"
#include "economy/rewards/RewardData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "navigation/ScreenScene.h"

namespace {

// A content listing the amounts it is given.
class ListedReward : public CustomRewardBase {
public:
    explicit ListedReward(std::vector<std::pair<std::string, float>> amounts)
        : _amounts(std::move(amounts)) {}

    std::vector<std::pair<std::string, float>> Enumerate() const override { return _amounts; }
    std::string GetDescriptor() const override { return "listed"; }
    bool Validate() const override { return true; }
    void Merge(const CustomRewardBase&) override {}
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json::object(); }

private:
    std::vector<std::pair<std::string, float>> _amounts;
};

// The source type is the same for all test rewards, so the source id is what tells them apart.
RewardModel Reward(int sourceId, std::vector<std::pair<std::string, float>> amounts) {
    RewardModel model;
    model.SourceType = 9;
    model.SourceId = sourceId;
    model.CustomReward = std::make_shared<ListedReward>(std::move(amounts));
    return model;
}

class KorRewardPopupTest : public screens::ScreenScene {
protected:
    KorRewardPopupTest() {
        popup._titleText = &Object("Title").AddComponent<engine::ui::Text>();
        popup._messageText = &Object("Message").AddComponent<engine::ui::Text>();
        popup._claimButton = &Object("Claim").AddComponent<engine::ui::Button>();
        // Only these two keys get a tile, which leaves other keys, such as "Keys", without a place
        // to be shown.
        for (const char* key : {"SoftCurrency", "Gems"}) {
            KorRewardElement& tile = Object(key, false).AddComponent<KorRewardElement>();
            tile._amountText = &tile.gameObject().AddComponent<engine::ui::Text>();
            // The tile is filed under its currency key, the same string a reward uses for its
            // amount.
            popup._elements[key] = &tile;
        }
        // Title, message, button and tiles are all assigned before the scene starts.
        StartScene();
        OpenPanel("MainMenuPanel");
    }
    // Registering does not open the popup at once, so frames run until it is the active one, for
    // at most a second.
    void Show(std::shared_ptr<PopupParams> params) {
        popups.Register(std::move(params));
        ASSERT_TRUE(app.RunUntil([&] { return popups.CompareActiveContentType("KorRewardPopup"); }, 1.0));
    }
    // Only the type and id matter here, since Stored compares ids; the content is an empty object.
    static void Store(const RewardModel& model) {
        RewardData::Instance().UnclaimedRewards().Add(RewardDTO(model.SourceType, model.SourceId, "{}"));
    }
    static bool Stored(const RewardModel& model) {
        for (const RewardDTO& record : RewardData::Instance().UnclaimedRewards())
            if (record.GetId() == model.GetId()) return true;
        return false;
    }
    // The shown tiles' keys and texts.
    std::vector<std::string> Tiles() const {
        std::vector<std::string> shown;
        for (const auto& [key, tile] : popup._elements)
            if (tile->gameObject().ActiveSelf()) shown.push_back(key + " " + tile->_amountText->GetText());
        return shown;
    }

    screens::TestPanel<1>& menu = AddView<screens::TestPanel<1>>(panels, "MainMenuPanel");
    KorRewardPopup& popup = AddPopupWithCloseButton<KorRewardPopup>("KorRewardPopup");
};

TEST_F(KorRewardPopupTest, ClosingTwiceClaimsOnceAndAnImmediateCloseLeavesTheRewardStored) {
    const RewardModel reward = Reward(4711, {{"SoftCurrency", 250.0f}});
    Store(reward);
    Show(std::make_shared<KorRewardPopupParams>(reward));
    EXPECT_TRUE(popup._claimButton->Interactable());
    // The claim happens inside Close, before any frame runs: the record goes, the current reward
    // is cleared and the button is disabled.
    popup.Close();
    EXPECT_FALSE(Stored(reward));
    EXPECT_FALSE(popup.CurrentReward());
    EXPECT_FALSE(popup._claimButton->Interactable());
    // Stored again behind the popup's back: a second close must not claim it.
    Store(reward);
    // With no current reward left there is nothing to claim, so the record put back under the same
    // id has to stay.
    popup.Close();
    EXPECT_TRUE(Stored(reward));
    // The first closing needs frames to finish, and the popup has to be gone before it can be
    // shown again.
    ASSERT_TRUE(app.RunUntil([&] { return popups.ActiveView() == nullptr; }, 1.0));

    Show(std::make_shared<KorRewardPopupParams>(reward));
    // CloseNow skips the claim, unlike Close, so the reward is not lost when the popup is cut
    // short.
    popups.CloseNow();
    EXPECT_TRUE(Stored(reward)) << "offered again at the next start-up";
}

TEST_F(KorRewardPopupTest, EachRewardShowsItsOwnTilesAndTexts) {
    Show(std::make_shared<KorRewardPopupParams>(
        Reward(1, {{"SoftCurrency", 2.5f}, {"Keys", 1}, {"Gems", 12}})));
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Gems 12", "SoftCurrency 2.5"}))
        << "a key without a tile is left out";
    EXPECT_EQ(popup._titleText->GetText(), "Congratulations");
    EXPECT_EQ(popup._messageText->GetText(), "You earned the following...");

    // Confirming hides the tiles straight away, so a following reward cannot inherit them.
    popup.ConfirmAndClose();
    EXPECT_TRUE(Tiles().empty());
    ASSERT_TRUE(app.RunUntil([&] { return popups.ActiveView() == nullptr; }, 1.0));
    // A different parameter type opens the same popup. This reward has no gems, so a "Gems" tile
    // here would be left over from the first one, and the button disabled by the first claim has
    // to work again.
    Show(std::make_shared<GameRewardPopupParams>(Reward(2, {{"SoftCurrency", 30}}),
                                                 GameRewardPopupParams::PopupTextViewContent{"Own", "Text"}));
    EXPECT_EQ(Tiles(), std::vector<std::string>{"SoftCurrency 30"});
    EXPECT_TRUE(popup._claimButton->Interactable());
}

TEST_F(KorRewardPopupTest, OpenedWithoutARewardItShowsNothingToClaim) {
    // Plain parameters carry the content type but no reward: the popup still opens, logs an error
    // and leaves its tiles hidden.
    Show(std::make_shared<PopupParams>("KorRewardPopup"));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "KorRewardPopup needs the parameters of a reward"));
    EXPECT_FALSE(popup.CurrentReward());
    EXPECT_TRUE(Tiles().empty());
}

}  // namespace
