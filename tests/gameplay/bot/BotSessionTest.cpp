/*
 * Checks a BotSession by the text it prints and the results it returns. Most tests play a small
 * set of made-up levels into a string stream and compare lines, and the last plays a built-in
 * level to its end.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/BotSession.h"

using LevelRecords::Ball;

namespace {

LevelInfoContainer TwoLevels() {
    LevelInfoContainer levels;
    // Leaves out 2 on purpose, so that playing 1 to 4 meets a gap inside the range and another at
    // its end.
    for (int id : {1, 3}) {
        GameInfo level = LevelRecords::Moves(LevelRecords::Striped(12), {Ball(BallId::Green)}, 3);
        level.levelId = id;
        levels.Add(level);
    }
    return levels;
}

std::string PlayTwoLevels(BotSession::Kind kind, std::uint64_t seed) {
    std::ostringstream out;
    BotSession session(kind, seed, out);
    // Both ends are included, so four ids give four lines, and the summary adds a fifth.
    session.PlayRange(TwoLevels(), 1, 4);
    session.PrintSummary();
    return out.str();
}

}  // namespace

TEST(BotSession, PrintsALinePerLevelReportsMissingOnesAndSums) {
    const std::string out = PlayTwoLevels(BotSession::Kind::Random, 5);
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    ASSERT_EQ(all.size(), 5u) << out;
    // rfind with position 0 matches only at the start of the line. The seconds that follow are
    // left open because they depend on the game's timing.
    EXPECT_EQ(all[0].rfind("level 1 lost throws 3 seconds ", 0), 0u) << all[0];
    EXPECT_EQ(all[1], "level 2 missing");
    EXPECT_EQ(all[2].rfind("level 3 lost throws 3 seconds ", 0), 0u) << all[2];
    EXPECT_EQ(all[3], "level 4 missing");
    // Two levels lost with three throws each make six throws, and the missing ones do not count as
    // played.
    EXPECT_EQ(all[4].rfind("played 2 won 0 lost 2 unfinished 0 missing 2 win rate 0% throws 6 seconds ", 0),
              0u)
        << all[4];
}

TEST(BotSession, TheSameSeedPlaysTheSameGames) {
    // The whole text is compared, so the printed seconds must repeat as well as the throws.
    for (BotSession::Kind kind : {BotSession::Kind::Random, BotSession::Kind::Greedy})
        EXPECT_EQ(PlayTwoLevels(kind, 9), PlayTwoLevels(kind, 9));
}

TEST(BotSession, ParsesTheBotKinds) {
    BotSession::Kind kind = BotSession::Kind::Random;
    // The kind starts as Random, so parsing "greedy" first shows that the argument is really
    // changed.
    EXPECT_TRUE(BotSession::ParseKind("greedy", kind));
    EXPECT_EQ(kind, BotSession::Kind::Greedy);
    EXPECT_TRUE(BotSession::ParseKind("random", kind));
    EXPECT_EQ(kind, BotSession::Kind::Random);
    EXPECT_FALSE(BotSession::ParseKind("smart", kind));
}

TEST(BotSession, PlaysTheFirstBuiltInLevelToAnEnd) {
    std::ostringstream out;
    BotSession session(BotSession::Kind::Greedy, 1, out);
    // The first entry by position in the container, not by level id.
    const BotLevelResult result = session.Play(LevelInfoContainer::LoadAsset()[0]);
    EXPECT_TRUE(result.finished) << out.str();
    EXPECT_GT(result.throws, 0);
}
