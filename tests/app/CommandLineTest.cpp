#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, ParsesOptionsAndRejectsBadOnes) {
    std::string error;
    const auto headless = CommandLine::Parse(
        {"--headless", "--frames", "12", "--prefs", "/tmp/p.db", "--screenshot", "/tmp/s.png", "--ui-sample"},
        error);
    ASSERT_TRUE(headless);
    EXPECT_EQ(headless->screenshotPath, "/tmp/s.png");
    EXPECT_TRUE(headless->uiSample);
    EXPECT_TRUE(headless->headless);
    EXPECT_EQ(headless->frames, 12);
    EXPECT_EQ(headless->preferencesPath, "/tmp/p.db");

    EXPECT_EQ(CommandLine::Parse({"--headless"}, error)->frames, 600);
    EXPECT_EQ(CommandLine::Parse({}, error)->frames, 0);

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--frames", "ten"}, std::vector<std::string>{"--frames", "-1"},
          std::vector<std::string>{"--frames"}, std::vector<std::string>{"--x"}}) {
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}
