/*
 * Follows league rewards from the pushed JSON array to the popup and the claim. Pushed records
 * join a stored unclaimed list under an id made of source type and source id. Extraction turns the
 * usable ones into models and merges those of equal mode and rank, notifying shows them one popup
 * at a time, and claiming removes them by id. The list is kept in the preferences, which lets the
 * tests inspect it there and carry it over to a second process. LeagueRewards::Register runs in
 * each test before any reward is pushed.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/rewards/KorRewardPopupParams.h"
#include "economy/rewards/KorRewardsController.h"
#include "economy/rewards/RewardData.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/LeagueRewards.h"
#include "navigation/ScreenScene.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/GameManagerServer.h"

using engine::LogChannel;

namespace {

// A league reward record as the server pushes it.
std::string Record(int sourceId, int mode, int rank, float soft, int sourceType = 1) {
    // Doubled braces are fmt's escape for literal ones. The content goes into the record as a
    // string, so it is JSON text inside JSON.
    const std::string content = fmt::format(R"({{"mode":{},"rank":{},"soft":{}}})", mode, rank, soft);
    return nlohmann::json{{"sourceType", sourceType}, {"sourceId", sourceId}, {"reward", content}}.dump();
}

std::string Array(const std::vector<std::string>& records) {
    return "[" + fmt::format("{}", fmt::join(records, ",")) + "]";
}

std::vector<std::string> StoredIds() {
    std::vector<std::string> ids;
    // Ids keep the stored order, so comparisons with this result check the order too.
    for (const RewardDTO& record : RewardData::Instance().UnclaimedRewards()) ids.push_back(record.GetId());
    return ids;
}

float CoinsOf(const RewardModel& model) {
    // A cast to a reference throws if the custom reward is of another type, which fails the test
    // instead of returning a wrong amount.
    return dynamic_cast<const LeagueReward&>(*model.CustomReward).Coin();
}

// The league reward popup as far as these rewards need it: it records what it was opened with.
class RecordingRewardPopup : public PopupView {
public:
    void Open(std::shared_ptr<PopupParams> params) override {
        PopupView::Open(params);
        // Other kinds of parameters are passed over. The model is copied, so it can still be read
        // after the popup has closed.
        if (const auto* reward = dynamic_cast<const KorRewardPopupParams*>(params.get()))
            shown.push_back(reward->Reward);
    }
    std::vector<RewardModel> shown;
};

class KorRewardsControllerTest : public screens::ScreenScene {
protected:
    KorRewardsControllerTest() { LeagueRewards::Register(); }
    void Push(const std::vector<std::string>& records) {
        KorRewardsController::Rewards().PushRewardData(Array(records));
    }
    void StartOnMainMenu() {
        StartScene();
        OpenPanel("MainMenuPanel");
    }
    // Claims the reward on screen as the popup does when it closes, then waits for the next one.
    void ClaimShown() {
        // Needs at least one reward already shown. The count is taken before closing, because the
        // wait ends as soon as it grows. After 2 seconds without a new popup the wait just gives
        // up, so callers check the size themselves.
        const std::size_t shownBefore = leaguePopup.shown.size();
        KorRewardsController::ClaimReward(leaguePopup.shown.back().GetId());
        popups.Close();
        app.RunUntil([&] { return leaguePopup.shown.size() > shownBefore; }, 2.0);
    }

    screens::TestPanel<1>& menu = AddView<screens::TestPanel<1>>(panels, "MainMenuPanel");
    RecordingRewardPopup& leaguePopup = AddView<RecordingRewardPopup>(popups, "LeagueRewardPopup");
};

TEST_F(KorRewardsControllerTest, APushedRewardIsStoredOnceWhateverItsContent) {
    Push({Record(7, 2, 1, 120), Record(7, 2, 1, 120)});
    // The id alone decides: 1:7 is already stored, so this record is ignored although its mode,
    // rank and coins differ.
    Push({Record(7, 1, 4, 999)});
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:7"});
    const auto stored = nlohmann::json::parse(platform::Preferences::GetString("reward_unclaimedRewards"));
    // The checked access comes first, because indexing a const JSON object by a missing key is
    // undefined.
    ASSERT_EQ(stored.at("_list").size(), 1u);
    EXPECT_EQ(stored["_list"][0].at("reward"), R"({"mode":2,"rank":1,"soft":120})");
    EXPECT_TRUE(KorRewardsController::HasRewards());
}

TEST_F(KorRewardsControllerTest, EqualLeaguesMergeIntoOnePopupUnderTheFirstId) {
    StartOnMainMenu();
    // Records 1 and 3 share mode 2 and rank 1, so they become one reward of 120 + 80 = 200 under
    // id 1:1, and 1:3 leaves the stored list. Record 2 has mode 1 and stays separate.
    Push({Record(1, 2, 1, 120), Record(2, 1, 1, 50), Record(3, 2, 1, 80)});
    KorRewardsController::NotifyRewards();
    ASSERT_TRUE(app.RunUntil([&] { return !leaguePopup.shown.empty(); }, 2.0));
    EXPECT_EQ(leaguePopup.shown[0].GetId(), "1:1");
    EXPECT_FLOAT_EQ(CoinsOf(leaguePopup.shown[0]), 200.0f);
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"1:1", "1:2"})) << "the merged form";

    // Both rewards are still pending here. Had this call queued them again, the popup after the
    // claim could be 1:1 once more instead of 1:2.
    KorRewardsController::NotifyRewards();
    ClaimShown();
    ASSERT_EQ(leaguePopup.shown.size(), 2u) << "a pending reward is not queued again";
    EXPECT_EQ(leaguePopup.shown[1].GetId(), "1:2");
    EXPECT_FLOAT_EQ(CoinsOf(leaguePopup.shown[1]), 50.0f);
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:2"});
}

TEST_F(KorRewardsControllerTest, ContentThatCannotBeShownIsDropped) {
    const std::string malformed =
        nlohmann::json{{"sourceType", 1}, {"sourceId", 5}, {"reward", "{not json"}}.dump();
    // One record for each reason to drop: no coins, a mode out of range, another source type and
    // unreadable content. Only record 6 is left.
    Push({Record(1, 2, 1, 0), Record(2, 3, 1, 10), Record(3, 2, 1, 10, 2), malformed, Record(6, 0, 2, 10)});
    const std::vector<RewardModel> models = KorRewardsController::ExtractAndMergeRewards();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].GetId(), "1:6");
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "League reward 1:5 could not be read"));
}

TEST_F(KorRewardsControllerTest, PushedTextThatIsNotAnArrayAddsNothing) {
    // Valid JSON is not enough: the first text is an object and the last a number. The three texts
    // must log three errors in all.
    for (const char* text : {"{\"sourceType\":1}", "not json", "5"}) {
        KorRewardsController::Rewards().PushRewardData(text);
        EXPECT_FALSE(KorRewardsController::HasRewards()) << text;
    }
    EXPECT_EQ(log.Count(LogChannel::Error), 3u);
}

TEST_F(KorRewardsControllerTest, ClaimingAnIdNoLongerStoredChangesNothing) {
    // The ranks differ, so the two never merge. The repeated claim and the unknown id must both
    // leave 1:2 in place.
    Push({Record(1, 2, 1, 10), Record(2, 2, 2, 10)});
    KorRewardsController::ClaimReward("1:1");
    KorRewardsController::ClaimReward("1:1");
    KorRewardsController::ClaimReward("9:9");
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:2"});
}

TEST_F(KorRewardsControllerTest, LeagueRewardsMetWhileLeaderboardsAreOffAreDiscarded) {
    test::GameManagerServer server;
    OstGm::OstGmTrackerUrl = server.BaseUrl();
    OstGm gm{OstGmGameSettings("local-store-id", true, false, false)};
    platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
    InternetConnectionController::Initialize();
    test::LoginAnswer answer;
    // The answer is scripted before Initialize sends the login, and the wait below makes sure the
    // setting has arrived before any reward is pushed.
    answer.settings = {{"leaderboardEnabled", false}};
    server.ScriptInitialize(answer);
    OstGm::Initialize(std::make_unique<OstGmConfig>(77, "s3cret"));
    ASSERT_TRUE(
        test::StepUntil(app, [] { return LeaderboardConfig::Instance().LeaderboardEnabled.IsUpdated(); }));
    StartOnMainMenu();

    Push({Record(1, 2, 1, 120), Record(2, 1, 1, 50)});
    KorRewardsController::NotifyRewards();
    app.RunFor(1.0);
    EXPECT_TRUE(leaguePopup.shown.empty());
    // The list is empty as well, so the rewards are discarded and not kept for a later time.
    EXPECT_FALSE(KorRewardsController::HasRewards());
}

TEST(RewardData, AStoredListThatDoesNotParseIsDroppedAtStartUp) {
    LeagueRewards::Register();
    test::LogCapture log;
    // This is well-formed JSON, but sourceType is text where records carry a number. The whole
    // list goes, key included, and a later push is stored as usual.
    platform::Preferences::SetString("reward_unclaimedRewards", R"({"_list": [{"sourceType": "one"}]})");
    EXPECT_FALSE(KorRewardsController::HasRewards());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Stored rewards could not be read and were dropped"));
    EXPECT_FALSE(platform::Preferences::HasKey("reward_unclaimedRewards"));
    KorRewardsController::Rewards().PushRewardData(Array({Record(1, 2, 1, 10)}));
    EXPECT_TRUE(KorRewardsController::HasRewards());
}

// Each run of the game is a process of its own, on one preference file.
TEST(RewardData, AClaimedRewardIsNotPaidAgainAfterARestart) {
    LeagueRewards::Register();
    test::TempFolder folder;
    const auto file = folder / "preferences.db";
    const std::vector<std::string> pushed{Record(1, 2, 1, 120), Record(2, 1, 1, 50), Record(3, 2, 1, 80)};

    // The child works on a copy of this process's memory, so only the preference file and the exit
    // status come back. The parent first reads the rewards after the child has ended, and so
    // starts from the file as a restarted game would.
    const pid_t firstRun = fork();
    ASSERT_GE(firstRun, 0);
    if (firstRun == 0) {
        platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(file));
        KorRewardsController::Rewards().PushRewardData(Array(pushed));
        const std::vector<RewardModel> merged = KorRewardsController::ExtractAndMergeRewards();
        KorRewardsController::NotifyRewardsAsPack(merged);
        KorRewardsController::ClaimReward(merged.at(0).GetId());
        // Leaves at once, without running the parent's exit handlers or the rest of the test run
        // in the child. A failed expectation here would not reach the parent, so the exit code
        // carries the result.
        _exit(StoredIds() == std::vector<std::string>{"1:2"} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(firstRun, &status, 0), firstRun);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(file));
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:2"});
    // The unclaimed list holds only 1:2 at this point, so keeping 1:1 and 1:3 out takes a separate
    // memory of received ids that also survives the restart.
    KorRewardsController::Rewards().PushRewardData(Array(pushed));
    EXPECT_EQ(StoredIds(), std::vector<std::string>{"1:2"})
        << "the claimed reward and the one merged into it";
    const std::vector<RewardModel> offered = KorRewardsController::ExtractAndMergeRewards();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].GetId(), "1:2");
    // Replaces the store on this file while the temporary folder still exists.
    platform::Preferences::Install(nullptr);
}

}  // namespace
