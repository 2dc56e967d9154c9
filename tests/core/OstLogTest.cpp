/*
 * Checks which log calls get through and how their lines look. A message has to pass the global
 * switch first and then the logger's own threshold, after which its level picks the channel. The
 * switch is static and outlives a test, so the fixture turns it on before each test and off again
 * afterwards.
 */
#include <gtest/gtest.h>

#include "core/OstLog.h"
#include "support/LogCapture.h"

using engine::LogChannel;

struct OstLogTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }
    test::LogCapture log;
};

TEST_F(OstLogTest, NothingIsWrittenWhileTheGlobalSwitchIsOff) {
    OstLog::IsDebugModeOn = false;
    // None is the threshold that lets even Debug through, so the silence here comes from the
    // switch alone.
    OstLog logger("Quiet", DebugLevels::None);
    logger.Debug("a");
    logger.Info("b");
    logger.Warning("c");
    logger.Error("d");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(OstLogTest, ThresholdFiltersAndLevelsPickChannels) {
    struct Case {
        DebugLevels threshold;
        std::vector<engine::LogEntry> expected;
    };
    // Expected entries are in call order. Debug has no channel of its own: it goes out as a
    // Warning with a [DEBUG] tag. Special holds back all four levels.
    const std::vector<Case> cases{
        {DebugLevels::None,
         {{LogChannel::Warning, "[DEBUG] [C] : d"},
          {LogChannel::Info, "[C] : i"},
          {LogChannel::Warning, "[C] : w"},
          {LogChannel::Error, "[C] : e"}}},
        {DebugLevels::Info,
         {{LogChannel::Info, "[C] : i"}, {LogChannel::Warning, "[C] : w"}, {LogChannel::Error, "[C] : e"}}},
        {DebugLevels::Warning, {{LogChannel::Warning, "[C] : w"}, {LogChannel::Error, "[C] : e"}}},
        {DebugLevels::Exception, {{LogChannel::Error, "[C] : e"}}},
        {DebugLevels::Special, {}},
    };
    for (const Case& c : cases) {
        log.Clear();
        OstLog logger("C", c.threshold);
        logger.Debug("d");
        logger.Info("i");
        logger.Warning("w");
        logger.Error("e");
        // ASSERT ends the test on a size mismatch, so the loop below cannot index past the
        // captured entries.
        ASSERT_EQ(log.Entries().size(), c.expected.size()) << static_cast<int>(c.threshold);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(log.Entries()[i].channel, c.expected[i].channel);
            EXPECT_EQ(log.Entries()[i].text, c.expected[i].text);
        }
    }
}

TEST_F(OstLogTest, PrefixAndComponentNameForms) {
    OstLog logger("GameController", DebugLevels::Info);
    logger.Info("text", "Prefix");
    logger.Info("text");
    EXPECT_EQ(log.Entries()[0].text, "[GameController] [Prefix]: text");
    EXPECT_EQ(log.Entries()[1].text, "[GameController] : text");

    logger.SetComponentName("A");
    // The stored name already carries its brackets and trailing space. An empty name stores
    // nothing at all, which is why the bare line starts with the colon.
    EXPECT_EQ(logger.ComponentName(), "[A] ");
    logger.SetComponentName("");
    EXPECT_EQ(logger.ComponentName(), "");
    logger.Info("bare");
    EXPECT_EQ(log.Entries()[2].text, ": bare");
}
