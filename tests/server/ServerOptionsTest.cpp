/*
 * Feeds argument lists to the option parser and checks both outcomes: options with defaults filled
 * in for what was not given, or a refusal with an error text.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "server/ServerOptions.h"

namespace {

using server::ServerOptions;

TEST(ServerOptions, ListensOnLoopbackAndAFreePortUnlessTold) {
    test::TempFolder home;
    // Set before parsing, as the default data path is built from it.
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    std::string error;
    const auto defaults = ServerOptions::Parse({}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->host, "127.0.0.1");
    // Port 0 lets the system pick a free one.
    EXPECT_EQ(defaults->port, 0);
    EXPECT_EQ(defaults->dataPath, home / "ringballs" / "server.db") << "the game's data folder";
    EXPECT_EQ(defaults->settingsPath.filename(), "server.json");

    struct Case {
        std::vector<std::string> arguments;
        std::string host;
        int port;
        double minutes;
    };
    // An IPv6 host needs its brackets to set it off from the port, and they are dropped from the
    // result. Where no minutes are given, 60 applies.
    const Case cases[] = {
        {{"--listen", "0.0.0.0:8080"}, "0.0.0.0", 8080, 60.0},
        {{"--listen", "[::1]:0", "--league-minutes", "0.05"}, "::1", 0, 0.05},
        {{"--league-minutes", "10080"}, "127.0.0.1", 0, 10080.0},
    };
    for (const Case& c : cases) {
        const auto options = ServerOptions::Parse(c.arguments, error);
        ASSERT_TRUE(options) << c.arguments[1] << ": " << error;
        EXPECT_EQ(options->host, c.host);
        EXPECT_EQ(options->port, c.port);
        EXPECT_EQ(options->leagueMinutes, c.minutes);
    }
}

TEST(ServerOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad{
        {"--listen", "127.0.0.1"},
        {"--listen", ":80"},
        {"--listen", "127.0.0.1:65536"},
        {"--listen", "[::1:80"},
        {"--league-minutes", "0"},
        {"--league-minutes", "-5"},
        {"--league-minutes", "soon"},
        {"--league-minutes", "inf"},
        {"--data"},
        {"--serve"},
    };
    for (const auto& arguments : bad) {
        // Fresh for each list, so an error left by the one before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(ServerOptions::Parse(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
    }
}

}  // namespace
