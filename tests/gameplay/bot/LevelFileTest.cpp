/*
 * Levels written as JSON to the temporary directory are read back through LevelFile::Read. A good
 * record must arrive with its values, and a bad one must throw std::invalid_argument with a
 * message that helps find the fault.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/LevelFile.h"

namespace {

// The unnamed stream closes at the end of its statement, so the text is on disk before the path is
// returned. Opening truncates, so a file of the same name is replaced.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file) << text;
    return file;
}

}  // namespace

TEST(LevelFile, ReadsALevelRecord) {
    const GameInfo level =
        LevelFile::Read(Write("ringballs-level-good.json", R"({"levelId":7,"LoseCondition":1,"BallCounts":20,
            "PlacedBallCount":3,"CurrentState":{"RemainingBalls":20,"Balls":[{"BallId":1,"IdDefinition":0},{"BallId":2,"IdDefinition":0},{"BallId":3,"IdDefinition":0}]}})"));
    EXPECT_EQ(level.levelId, 7);
    EXPECT_EQ(level.CurrentState.Balls.size(), 3u);
}

TEST(LevelFile, NamesTheFileAndTheFaultOfABadOne) {
    struct Case {
        std::string name;
        std::string text;
        std::string fault;
    };
    // The faults sit at different depths: text that does not parse, an unknown ball id, 1e400,
    // which is valid JSON but overflows a double (about 1.8e308), and a count above 200.
    const Case cases[] = {
        {"ringballs-level-text.json", "not a level", "is not JSON"},
        {"ringballs-level-field.json", R"({"CurrentState":{"Balls":[{"BallId":999}]}})",
         "CurrentState.Balls[0].BallId"},
        {"ringballs-level-number.json", R"({"TimeInSeconds":1e400})", "is not JSON we can read"},
        {"ringballs-level-range.json", R"({"CurrentState":{"RemainingBalls":100000}})",
         "CurrentState.RemainingBalls: 100000 is outside the allowed range 0 to 200"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = Write(c.name, c.text);
        try {
            LevelFile::Read(file);
            // Reached when Read returns normally. It records the failure without stopping, so
            // later cases still run.
            ADD_FAILURE() << c.name << " was read";
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_THROW(LevelFile::Read("/nonexistent/level.json"), std::invalid_argument);
}
