/*
 * Checks how a list of command-line words becomes a set of options, or a refusal with a message. A
 * good list gives a value whose fields are compared, and a bad one gives an empty result and fills
 * the error text. The three tests cover plain runs, bot runs and the screenshot tour, including
 * options that may not be combined.
 */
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

    // The frame count depends on the mode when --frames is absent: 600 for a headless run and 0
    // for a normal start.
    EXPECT_EQ(CommandLine::Parse({"--headless"}, error)->frames, 600);
    EXPECT_EQ(CommandLine::Parse({}, error)->frames, 0);

    // In order: a word for a number, a negative number, a missing value and an unknown option.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--frames", "ten"}, std::vector<std::string>{"--frames", "-1"},
          std::vector<std::string>{"--frames"}, std::vector<std::string>{"--x"}}) {
        // Emptied before each parse, so a message left by the previous case cannot satisfy the
        // check.
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, ParsesBotRuns) {
    std::string error;
    const auto bot = CommandLine::Parse({"--bot", "random", "--levels", "2-9", "--seed", "42"}, error);
    ASSERT_TRUE(bot) << error;
    EXPECT_EQ(bot->bot, BotSession::Kind::Random);
    EXPECT_EQ(bot->levels, std::pair(2, 9));
    EXPECT_EQ(bot->seed, 42u);
    EXPECT_TRUE(bot->headless) << "a bot always plays headless";
    // A single number stands for a range that starts and ends there, so "5" gives (5, 5).
    EXPECT_EQ(CommandLine::Parse({"--bot", "greedy", "--levels", "5"}, error)->levels, std::pair(5, 5));
    EXPECT_EQ(CommandLine::Parse({"--bot", "greedy", "--level-file", "l.json"}, error)->levelFile, "l.json");

    // Refused here are an unknown bot, a range that runs backwards, a range without its end, a
    // seed that is no number, levels without a bot, and levels together with a level file.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--bot", "smart"},
          std::vector<std::string>{"--bot", "random", "--levels", "9-2"},
          std::vector<std::string>{"--bot", "random", "--levels", "1-"},
          std::vector<std::string>{"--bot", "random", "--seed", "x"},
          std::vector<std::string>{"--levels", "1-3"},
          std::vector<std::string>{"--bot", "random", "--levels", "1", "--level-file", "l.json"}}) {
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, ParsesTheScreenshotTour) {
    std::string error;
    const auto tour = CommandLine::Parse({"--screenshot-tour", "pictures"}, error);
    ASSERT_TRUE(tour) << error;
    EXPECT_EQ(tour->screenshotTourFolder, "pictures");
    EXPECT_TRUE(tour->headless) << "the tour always runs headless";
    const auto editor = CommandLine::Parse({"--screenshot-tour", "pictures", "--editor"}, error);
    ASSERT_TRUE(editor) << error;
    EXPECT_TRUE(editor->editor);
    EXPECT_FALSE(CommandLine::Parse({}, error)->editor) << "a normal start removes the editor";
    const auto online = CommandLine::Parse(
        {"--screenshot-tour", "pictures", "--server", "http://127.0.0.1:9/tracker"}, error);
    ASSERT_TRUE(online) << error;
    EXPECT_EQ(online->serverUrl, "http://127.0.0.1:9/tracker");

    // The tour needs its folder and refuses a bot, the UI sample, its own preferences file, a
    // single screenshot and a frame count. The editor option refuses a bot and the UI sample.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--screenshot-tour"},
          std::vector<std::string>{"--screenshot-tour", "pictures", "--bot", "greedy"},
          std::vector<std::string>{"--screenshot-tour", "pictures", "--ui-sample"},
          std::vector<std::string>{"--screenshot-tour", "pictures", "--prefs", "p.db"},
          std::vector<std::string>{"--screenshot-tour", "pictures", "--screenshot", "p.png"},
          std::vector<std::string>{"--screenshot-tour", "pictures", "--frames", "5"},
          std::vector<std::string>{"--editor", "--bot", "greedy"},
          std::vector<std::string>{"--editor", "--ui-sample"}}) {
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}
