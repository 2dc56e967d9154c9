/*
 * Sends HTTP forms to a real server process and checks its answers, its log and what its database
 * keeps. The fixture builds the requests and turns each answer into a status and a JSON body, so
 * the tests read as a player's steps: log in, take the board ids, add to the score. Between them
 * they cover refused requests, a normal stop and restart, and a kill in the middle of writes,
 * where the restarted server must still hold what it had answered.
 */
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/FormBody.h"
#include "platform/TempFolder.h"
#include "support/ServerProcess.h"

namespace {

using test::ServerProcess;

// Status 0 stands for a request that got no answer at all.
struct Reply {
    int status = 0;
    nlohmann::json body;
};

// Taken by value, so the strings can be moved out without touching the caller's list.
platform::FormBody Form(std::vector<std::pair<std::string, std::string>> fields) {
    platform::FormBody form;
    for (auto& [name, value] : fields) form.Add(std::move(name), std::move(value));
    return form;
}

// The game-manager fields every request starts with, then the login's.
std::vector<std::pair<std::string, std::string>> LoginFields(
    const std::string& device, const std::string& key = ServerProcess::kSecretKey) {
    // The order is relied on: a test below removes the key at index 1 and changes the game at
    // index 2.
    return {{"clientApiVersion", "1.2"},
            {"secretKey", key},
            {"gameId", std::to_string(ServerProcess::kGameId)},
            {"platform", "0"},
            {"environment", "3"},
            {"deviceId", device},
            {"userAge", "0"},
            {"lang", "English"},
            {"deviceModel", "test"},
            {"deviceOs", "test"},
            {"clientVersion", "1"}};
}

class ServerProgram : public ::testing::Test {
protected:
    void StartServer(double leagueMinutes = 60.0) {
        server =
            std::make_unique<ServerProcess>(folder.Path(), ServerProcess::ShippedSettings(), leagueMinutes);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    Reply Post(const std::string& path, const std::string& body) const {
        // A client per call keeps the threads of the kill test from sharing a connection.
        httplib::Client client("127.0.0.1", server->Port());
        client.set_read_timeout(std::chrono::seconds(10));
        const httplib::Result result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
        if (!result) return {};
        // With exceptions turned off, text that is not JSON becomes a discarded value, which fails
        // the is_object check instead of throwing out of the test.
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }
    Reply Post(const std::string& path, const platform::FormBody& form) const {
        return Post(path, form.Encode());
    }

    Reply Login(const std::string& device) const {
        return Post("/tracker/initialize", Form(LoginFields(device)));
    }
    // The ids of the player's boards that a login answer carries.
    static std::vector<int> BoardIds(const Reply& login) {
        std::vector<int> ids;
        // The field holds JSON as a string, so it is parsed a second time after the body.
        for (const auto& info : nlohmann::json::parse(login.body["leaderboards"].get<std::string>()))
            ids.push_back(info["id"].get<int>());
        return ids;
    }
    Reply Increase(long long playerId, const std::vector<int>& boards, long long delta) const {
        std::string ids;
        // Joins the ids with commas: 4 and 9 become "4,9", a single id stays bare.
        for (const int id : boards) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        return Post("/leaderboard/increaseScore",
                    Form({{"playerId", std::to_string(playerId)},
                          {"gameId", std::to_string(ServerProcess::kGameId)},
                          {"leaderboards", ids},
                          {"playerData",
                           R"({"playerName":"Tester","playerLevel":0,"region":"US","profilePicture":1})"},
                          {"deltaScore", std::to_string(delta)}}));
    }

    test::TempFolder folder;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(ServerProgram, EachBadRequestGetsItsErrorAnswerAndTheServerKeepsServing) {
    StartServer();
    const Reply first = Login("device-a");
    ASSERT_EQ(first.status, 200);
    const long long playerId = first.body["playerId"].get<long long>();

    std::vector<std::pair<std::string, std::string>> withoutKey = LoginFields("device-a");
    withoutKey.erase(withoutKey.begin() + 1);
    std::vector<std::pair<std::string, std::string>> otherGame = LoginFields("device-a");
    otherGame[2].second = "5";
    // The form itself is well made; only the JSON inside progress breaks off.
    const platform::FormBody notJson = Form({{"clientApiVersion", "1.2"},
                                             {"secretKey", ServerProcess::kSecretKey},
                                             {"gameId", std::to_string(ServerProcess::kGameId)},
                                             {"playerId", std::to_string(playerId)},
                                             {"progress", "[{\"stepName\": \"L001\","}});
    std::vector<std::pair<std::string, std::string>> oversized = LoginFields("device-a");
    // 2 << 20 is 2,097,152 bytes of padding, which puts the body over the cap.
    oversized.emplace_back("padding", std::string(2 << 20, 'x'));
    const platform::FormBody unknownPlayer = Form(
        {{"playerId", "999"}, {"gameId", std::to_string(ServerProcess::kGameId)}, {"leaderboards", "1"}});
    struct Case {
        const char* what;
        std::string path;
        std::string body;
        int status;
        int returnCode;
    };
    // Each row pairs an HTTP status with the code expected in the body. The row of raw bytes gives
    // its length, 7, because the zero byte inside would otherwise end the string early.
    const Case cases[] = {
        {"unsigned", "/tracker/initialize", Form(withoutKey).Encode(), 401, 2},
        {"wrong key", "/tracker/initialize", Form(LoginFields("device-a", "guessed")).Encode(), 401, 2},
        {"other game", "/tracker/initialize", Form(otherGame).Encode(), 403, 3},
        {"a field that is not JSON", "/tracker/updatePlayerProgress", notJson.Encode(), 400, 1},
        {"a body that is not a form", "/tracker/initialize", R"({"deviceId": "device-a"})", 400, 1},
        {"bytes that are not a form", "/tracker/initialize", std::string("%zz&\xff\x00=", 7), 400, 1},
        {"over the size cap", "/tracker/initialize", Form(oversized).Encode(), 413, 6},
        {"unknown endpoint", "/tracker/updateEverything", Form(LoginFields("device-a")).Encode(), 404, 5},
        {"unknown path", "/x", Form(LoginFields("device-a")).Encode(), 404, 5},
        {"unknown player", "/leaderboard/getRankingList", unknownPlayer.Encode(), 404, 4},
    };
    for (const Case& c : cases) {
        const Reply reply = Post(c.path, c.body);
        EXPECT_EQ(reply.status, c.status) << c.what;
        // value() throws on anything but an object, hence this assertion before it.
        ASSERT_TRUE(reply.body.is_object()) << c.what;
        EXPECT_EQ(reply.body.value("ServerReturnCode", 0), c.returnCode) << c.what;
        // Logging in with the same device must find the same player, which shows that the bad
        // request neither stopped the server nor disturbed the stored player.
        const Reply again = Login("device-a");
        EXPECT_EQ(again.status, 200) << "after " << c.what;
        EXPECT_EQ(again.body.value("playerId", 0LL), playerId) << "after " << c.what;
    }
    EXPECT_EQ(server->Log().find(ServerProcess::kSecretKey), std::string::npos) << "the key is never logged";
    EXPECT_EQ(server->Stop(), 0) << server->Log();
}

TEST_F(ServerProgram, ARestartOnTheSameDatabaseKeepsPlayersScoresAndPendingRewards) {
    // 0.02 minutes is a season of 1.2 seconds.
    StartServer(0.02);
    const Reply winner = Login("winner");
    const long long winnerId = winner.body["playerId"].get<long long>();
    const std::vector<int> firstSeason = BoardIds(winner);
    ASSERT_EQ(Increase(winnerId, firstSeason, 50000).status, 200);

    // Another player's logins see the season end; its results are settled then, the winner's rewards
    // waiting for the winner's next answer.
    Reply other;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A new season has new board ids, so a change in them marks the end. The time limit keeps the
    // loop from running forever, and the assertion after it tells the two ways out apart.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        other = Login("other");
        ASSERT_EQ(other.status, 200);
    } while (BoardIds(other) == firstSeason && std::chrono::steady_clock::now() < limit);
    ASSERT_NE(BoardIds(other), firstSeason) << "the season never ended";
    ASSERT_EQ(server->Stop(), 0);

    const std::string dump = server->Dump();
    EXPECT_NE(dump.find("player " + std::to_string(winnerId) + "  score 50000"), std::string::npos) << dump;
    EXPECT_NE(dump.find("device other"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"({"mode":2,"rank":1,"soft":100.0})"), std::string::npos) << dump;
    EXPECT_NE(dump.find("pending"), std::string::npos) << dump;

    std::string error;
    // The same object starts again on the same folder, so the database carries over.
    ASSERT_TRUE(server->Start(error)) << error;
    const Reply back = Login("winner");
    EXPECT_EQ(back.body["playerId"].get<long long>(), winnerId);
    const auto rewards = nlohmann::json::parse(back.body["rewards"].get<std::string>());
    // One reward for each of the three boards, all won by the 50000 points.
    ASSERT_EQ(rewards.size(), 3u) << rewards.dump();
    for (const auto& reward : rewards)
        EXPECT_EQ(nlohmann::json::parse(reward["reward"].get<std::string>())["rank"], 1);
    EXPECT_EQ(Login("winner").body["rewards"], "[]") << "a reward is handed out once";
}

TEST_F(ServerProgram, AKillWhileWritingLosesNoAnsweredIncrease) {
    StartServer();
    const Reply login = Login("player");
    const long long playerId = login.body["playerId"].get<long long>();
    const int league = BoardIds(login).back();

    std::atomic<int> answered = 0;
    std::atomic<bool> stop = false;
    std::vector<std::thread> clients;
    for (int i = 0; i < 4; ++i) {
        clients.emplace_back([&] {
            while (!stop) {
                // Each success adds exactly 1, so the score can be compared with the count of
                // answers.
                if (Increase(playerId, {league}, 1).status == 200) ++answered;
            }
        });
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (answered < 100 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The kill comes before stop, while the clients are still sending. Afterwards their requests
    // fail with status 0 and are not counted.
    server->Kill();
    stop = true;
    // Joined before the assertion, since returning with running threads would end the program, and
    // before the restart, so that no late increase reaches the new process.
    for (std::thread& client : clients) client.join();
    ASSERT_GE(answered, 100);

    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    // A delta of 0 reads the score back without changing it.
    const Reply after = Increase(playerId, {league}, 0);
    ASSERT_EQ(after.status, 200);
    // Stays -1 if the player is not in the list, which fails the lower bound.
    long long score = -1;
    for (const auto& row : after.body.at(0)["players"])
        if (row["playerId"] == playerId) score = row["score"].get<long long>();
    // With 137 answered and four clients, the score must lie from 137 to 141.
    EXPECT_GE(score, answered) << "every answered increase was committed";
    // Each client may have had one increase committed whose answer the kill cut off.
    EXPECT_LE(score, answered + static_cast<int>(clients.size()));
}

}  // namespace
