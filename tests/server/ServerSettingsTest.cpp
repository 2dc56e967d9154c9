/*
 * Checks how ServerSettings::Load turns server.json into settings, what it refuses and how the
 * environment overrides the file. Each test passes JSON text to the fixture's Load, which writes
 * it to a temporary folder and reads it back through the real loader. Refusal turns the exception
 * of a rejected file into text the tests can search.
 */
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "server/ServerSettings.h"
#include "services/GameSetup.h"

namespace {

using server::ServerSettings;

class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Variables outrank the file, and the first test leaves both set, so each test has to
        // start without them.
        unsetenv(GameSetup::kGameIdVariable);
        unsetenv(GameSetup::kSecretKeyVariable);
    }
    ServerSettings Load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load opens the file.
        std::ofstream(folder / "server.json") << text;
        return ServerSettings::Load(folder / "server.json");
    }
    // The reason Load gives for refusing the text.
    std::string Refusal(const std::string& text) {
        // Only std::invalid_argument counts as a refusal; another exception type escapes and fails
        // the test. "accepted" contains none of the reasons looked for.
        try {
            Load(text);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "accepted";
    }

    test::TempFolder folder;
};

TEST_F(ServerSettingsTest, ReadsTheGamesNamesAndTheEnvironmentWins) {
    const ServerSettings settings = Load(R"({"gameId": 4, "secretKey": "from-file", "countryCode": "TR",
        "gameSettings": {"leaderboardEnabled": true}, "remoteSettings": {"leaderboardEnabled": true}})");
    EXPECT_EQ(settings.GameId, 4);
    EXPECT_TRUE(settings.IsSecretKey("from-file"));
    // One character too few and one too many: a comparison that stops at the shorter text would
    // let one of them pass.
    EXPECT_FALSE(settings.IsSecretKey("from-fil"));
    EXPECT_FALSE(settings.IsSecretKey("from-file!"));
    EXPECT_EQ(settings.CountryCode, "TR");
    EXPECT_TRUE(settings.LeaderboardsOn());

    setenv(GameSetup::kGameIdVariable, "9", 1);
    setenv(GameSetup::kSecretKeyVariable, "from-env", 1);
    const ServerSettings overridden = Load(R"({"gameId": 4, "secretKey": "from-file"})");
    EXPECT_EQ(overridden.GameId, 9);
    EXPECT_TRUE(overridden.IsSecretKey("from-env"));
    EXPECT_FALSE(overridden.LeaderboardsOn()) << "both switches are needed";
}

TEST_F(ServerSettingsTest, RefusesSettingsThatCannotCheckRequests) {
    EXPECT_NE(Refusal(R"({"gameId": 4})").find("no secret key"), std::string::npos);
    EXPECT_NE(Refusal(R"({"secretKey": "k"})").find("no game id"), std::string::npos);
    EXPECT_NE(Refusal(R"({"gameId": 4, "secretKey": "k", "remoteSettings": []})").find("remoteSettings"),
              std::string::npos);
    EXPECT_NE(Refusal(R"({"gameId": "four", "secretKey": "k"})").find("gameId"), std::string::npos);
    EXPECT_EQ(Refusal("{\"gameId\": 4,"), "not JSON");
}

}  // namespace
