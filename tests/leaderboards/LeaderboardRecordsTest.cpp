/*
 * Turns server JSON into leaderboard records and checks the results, then checks how the game
 * manager's address and an id list are formed. In the mapping tests the JSON becomes a DTO, and a
 * mapper looked up by source and target type makes the record from it, so the mappers must be
 * registered before any lookup. A row's profile is JSON text inside the JSON, a second place where
 * parsing can fail, and the two ranking mappers treat such a failure differently.
 */
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/KorTypeMapper.h"
#include "leaderboards/IncreaseScoreDTO.h"
#include "leaderboards/KorGmLeaderboard.h"
#include "leaderboards/LeaderboardInfo.h"
#include "leaderboards/LeaderboardInfoDTO.h"
#include "leaderboards/LeaderboardMappers.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/LeaderboardRankingDTO.h"
#include "leaderboards/LeaderboardRankingData.h"
#include "support/LogCapture.h"

using nlohmann::json;

namespace {

class LeaderboardRecords : public ::testing::Test {
protected:
    void SetUp() override { LeaderboardMappers::Register(); }

    // Takes both steps in one call, so an exception from either the JSON conversion or the mapper
    // reaches the caller.
    static LeaderboardInfo MapInfo(const json& dto) {
        return KorTypeMapper::GetMapper<LeaderboardInfoDTO, LeaderboardInfo>()->Map(
            dto.get<LeaderboardInfoDTO>());
    }
    // The id doubles as the rank and sets the score: id 4 gives rank 4 and score 400. playerData
    // stays a string, so broken profile text still leaves the outer JSON valid.
    static json Row(long long id, const std::string& playerData) {
        return {{"playerId", id}, {"rank", id}, {"score", 100 * id}, {"playerData", playerData}};
    }
};

TEST_F(LeaderboardRecords, AnInfoMapsFieldByField) {
    const LeaderboardInfo info = MapInfo({{"id", 12},
                                          {"expiresOn", 1},
                                          {"level", 4},
                                          {"gameId", 77},
                                          {"mode", 2},
                                          {"region", "TR"},
                                          {"totalReward", R"({"soft":1500})"},
                                          {"rewardedPlayerCount", 10},
                                          {"promotionRank", 3},
                                          {"relegationRank", 8},
                                          {"unknown", true}});
    EXPECT_EQ(info.Id, 12);
    // expiresOn counts from the start of 1970 in the unit of Create's last argument, so 1 lands
    // one such unit after it.
    EXPECT_EQ(info.ExpiresOn, DateTime::Create(1970, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(info.Level, 4u);
    EXPECT_EQ(info.GameId, 77u);
    EXPECT_EQ(info.Mode, 2);
    EXPECT_EQ(info.Region, "TR");
    EXPECT_EQ(info.TotalReward.Soft(), 1500);
    EXPECT_EQ(info.RewardedPlayerCount, 10);
    EXPECT_EQ(info.PromotionRank, 3);
    EXPECT_EQ(info.RelegationRank, 8);
}

TEST_F(LeaderboardRecords, AnExpiryOfZeroOrLessIsTheMinimumDate) {
    // Zero would otherwise mean the start of 1970. The JSON holds no other key, so absent fields
    // have to be accepted too.
    for (const long long expiresOn : {0LL, -5LL}) {
        EXPECT_EQ(MapInfo({{"expiresOn", expiresOn}}).ExpiresOn, DateTime::MinValue()) << expiresOn;
    }
    EXPECT_THROW(MapInfo({{"id", "twelve"}}), json::exception);
}

TEST_F(LeaderboardRecords, TheProfileJsonHasItsFourKeysInOrder) {
    LeaderboardProfileOmbra profile;
    // Id 9, rank 1 and score 2 are set but must not turn up in the text. Comparing whole strings
    // also pins the key order.
    profile.SetData(9, 1, 2, "Ayla", 0, {}, 5);
    const std::string text = KorTypeMapper::GetMapper<LeaderboardProfileOmbra, std::string>()->Map(profile);
    EXPECT_EQ(text, R"({"playerName":"Ayla","playerLevel":0,"region":"","profilePicture":5})");

    // The reader has three outcomes: a profile, no value for empty text, and an exception for
    // malformed text.
    const auto reader = KorTypeMapper::GetMapper<std::string, std::optional<LeaderboardProfileOmbra>>();
    const auto read = reader->Map(R"({"playerName":"<b>Bo</b>","region":"GB"})");
    ASSERT_TRUE(read);
    // Names stay as the server sent them; the screens escape them.
    EXPECT_EQ(read->playerName, "<b>Bo</b>");
    EXPECT_EQ(read->profilePicture, 0);
    EXPECT_FALSE(reader->Map(""));
    EXPECT_THROW(reader->Map("not json"), json::exception);
}

TEST_F(LeaderboardRecords, ARankingDropsRowsWithoutAReadableProfile) {
    test::LogCapture log;
    const json dto{{"leaderboardId", 5},
                   {"players",
                    {Row(1, R"({"playerName":"A","profilePicture":3})"), Row(2, "{broken"), Row(3, ""),
                     Row(4, R"({"playerName":"D"})")}}};
    const LeaderboardRankingData data =
        KorTypeMapper::GetMapper<LeaderboardRankingDTO, LeaderboardRankingData>()->Map(
            dto.get<LeaderboardRankingDTO>());

    EXPECT_EQ(data.Id, 5);
    EXPECT_EQ(data.PreviousRank, 0);
    // Rows 1 and 4 survive in their incoming order, so row 4 moves to index 1. The assertion stops
    // the test before a short list is indexed.
    ASSERT_EQ(data.Players.size(), 2u);
    EXPECT_EQ(data.Players[0]->PlayerId(), 1);
    EXPECT_EQ(data.Players[0]->Score(), 100u);
    EXPECT_EQ(dynamic_cast<const LeaderboardProfileOmbra&>(*data.Players[0]).profilePicture, 3);
    EXPECT_EQ(data.Players[1]->playerName, "D");
    // Row 2 is malformed and logs a warning; row 3 is empty and is dropped without one.
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Can not parse leaderboard profile. {broken"));
}

TEST_F(LeaderboardRecords, AnIncreaseRankingKeepsThePreviousRankAndFailsOnABrokenProfile) {
    const auto mapper = KorTypeMapper::GetMapper<IncreaseScoreDTO, LeaderboardRankingData>();
    const json good{{"leaderboardId", 5},
                    {"previousRank", 12},
                    {"players", {Row(1, R"({"playerName":"A"})"), Row(2, "")}}};
    const LeaderboardRankingData data = mapper->Map(good.get<IncreaseScoreDTO>());
    EXPECT_EQ(data.PreviousRank, 12);
    EXPECT_EQ(data.Players.size(), 1u);

    // The same text that the ranking mapper logs and skips makes this mapper throw, so no partial
    // ranking comes back.
    const json broken{{"leaderboardId", 5}, {"players", {Row(1, "{broken")}}};
    EXPECT_THROW(mapper->Map(broken.get<IncreaseScoreDTO>()), json::exception);
}

TEST(KorGmLeaderboardAddress, OnlyTrackerPathSegmentsAreRemoved) {
    // A path segment goes only when it is exactly "tracker": a host that begins with the word, the
    // segment "trackers" and the query stay. In the second case a middle segment goes, and its
    // neighbours close up to /api/v2.
    const struct {
        const char* gm;
        const char* leaderboard;
    } cases[] = {
        {"https://gm.example.com/tracker", "https://gm.example.com"},
        {"https://gm.example.com/api/tracker/v2", "https://gm.example.com/api/v2"},
        {"https://gm.example.com/api", "https://gm.example.com/api"},
        {"https://tracker.example.com/trackers/tracker", "https://tracker.example.com/trackers"},
        {"http://127.0.0.1:8080/tracker?x=/tracker", "http://127.0.0.1:8080?x=/tracker"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(KorGmLeaderboard::BaseUrl(c.gm), c.leaderboard) << c.gm;
}

TEST(KorGmLeaderboardAddress, IdsAreJoinedByCommas) {
    EXPECT_EQ(KorGmLeaderboard::GetUpdateIdRequest({3, 12}), "3,12");
    EXPECT_EQ(KorGmLeaderboard::GetUpdateIdRequest({}), "");
}

}  // namespace
