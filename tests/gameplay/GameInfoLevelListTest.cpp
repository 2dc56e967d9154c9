/*
 * Checks the level list: reading it from text or a file, handing out level ids, and editing it by
 * position or by value. Reading errors are invalid_argument with a message that names the field or
 * file, while a bad position is out_of_range.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/LevelInfoContainer.h"

TEST(GameInfoLevelList, BadListsAreRefusedNamingTheLevelField) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"{", "not JSON"},
        {"[]", "Levels: expected an array"},
        {R"({"Levels":{}})", "Levels: expected an array"},
        {R"({"Levels":[{"levelId":1},{"BallCounts":-1}]})",
         "Levels[1].BallCounts: -1 is outside the allowed range 0 to 200"},
        {R"({"Levels":[{"levelId":1e999}]})", "not JSON we can read"},
        {R"({"Levels":[{"CurrentState":{"Balls":[{"IdDefinition":0}]}}]})",
         "Levels[0].CurrentState.Balls[0].BallId: a Specified ball must have a kind"},
        {R"({"Levels":[{"CurrentState":{"Balls":[{"IdDefinition":5}]}}]})",
         "Levels[0].CurrentState.Balls: a Random ball has no colour"},
    };
    // A path in the expected error carries the index of the bad level: the negative count sits in
    // the second level, hence Levels[1], after a valid first one.
    for (const auto& c : cases) {
        try {
            LevelInfoContainer::FromJson(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::invalid_argument& error) {
            // Searches within the message, so a case may give just its start, as the Random ball
            // case does.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
                << c.json << " gave: " << error.what();
        }
    }
}

TEST(GameInfoLevelList, MissingFileIsAClearError) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ringballs-no-such-levels.json";
    try {
        LevelInfoContainer::Load(file);
        FAIL() << "loaded a missing file";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

TEST(GameInfoLevelList, AddControlKeepsTheIdCounterAboveEveryLevel) {
    LevelInfoContainer levels;
    // A null level is ignored and adds nothing to the list.
    levels.AddControl(nullptr, true);
    EXPECT_EQ(levels.Count(), 0);

    // Moves the counter off its start, still below the 40 added next.
    for (int i = 0; i < 10; ++i) levels.GetNewLevelId();
    GameInfo old;
    old.levelId = 40;
    levels.AddControl(&old, false);
    // Adding level 40 with its own id lifts the counter, so the next id is 41.
    EXPECT_EQ(levels.GetNewLevelId(), 41);
    GameInfo fresh;
    levels.AddControl(&fresh, true);
    // With the flag set, the caller's record gets the new id as well as the stored one.
    EXPECT_EQ(fresh.levelId, 42);
    ASSERT_EQ(levels.Count(), 2);
    EXPECT_EQ(levels[1].levelId, 42);

    GameInfo lower;
    lower.levelId = 3;
    levels.AddControl(&lower, false);
    // Adding id 3 must not pull the counter back: 42 was the last id given, so 43 follows.
    EXPECT_EQ(levels.GetNewLevelId(), 43);
}

TEST(GameInfoLevelList, ListOperations) {
    LevelInfoContainer levels;
    GameInfo a, b, c;
    a.levelId = 1;
    b.levelId = 2;
    c.levelId = 3;
    levels.Add(a);
    levels.Add(c);
    levels.Insert(1, b);
    EXPECT_EQ(levels.IndexOf(b), 1);
    EXPECT_EQ(levels[2].levelId, 3);
    // After this the list holds 2 and 3, and RemoveAt(0) then leaves level 3 alone.
    EXPECT_TRUE(levels.Remove(a));
    EXPECT_FALSE(levels.Contains(a));
    EXPECT_FALSE(levels.Remove(a));
    levels.RemoveAt(0);
    EXPECT_EQ(levels.Count(), 1);
    EXPECT_THROW(levels[1], std::out_of_range);
    EXPECT_THROW(levels[-1], std::out_of_range);
    // One level is left, so position 3 lies beyond the end of the list.
    EXPECT_THROW(levels.Insert(3, a), std::out_of_range);
}
