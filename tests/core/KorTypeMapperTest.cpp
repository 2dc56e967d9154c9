/*
 * Checks KorTypeMapper, a static registry that creates mappers by source and target type, and the
 * wrapping of JSON text by KorJsonUtility. Two small record types and one mapper between them
 * serve the registry tests.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/KorJsonUtility.h"
#include "core/KorTypeMapper.h"

namespace {

struct ScoreRecord {
    int points = 0;
};
struct Score {
    std::string text;
};

class ScoreMapper : public ObjectMapper<ScoreRecord, Score> {
public:
    Score Map(const ScoreRecord& source) override { return {std::to_string(source.points)}; }
};

}  // namespace

TEST(KorTypeMapperTest, RegisteredPairGivesAFreshMapperEachCall) {
    KorTypeMapper::RegisterMapper<ScoreRecord, Score, ScoreMapper>();
    auto first = KorTypeMapper::GetMapper<ScoreRecord, Score>();
    auto second = KorTypeMapper::GetMapper<ScoreRecord, Score>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both mappers are alive at this point, so different addresses prove two separate objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->Map(ScoreRecord{42}).text, "42");
}

TEST(KorTypeMapperTest, UnregisteredPairGivesNothing) {
    KorTypeMapper::RegisterMapper<ScoreRecord, Score, ScoreMapper>();
    // The direction is part of the key: registering ScoreRecord to Score does not provide the
    // reverse. The extra parentheses keep the comma between the type arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((KorTypeMapper::GetMapper<Score, ScoreRecord>()), nullptr);
    EXPECT_EQ((KorTypeMapper::GetMapper<std::string, Score>()), nullptr);
}

TEST(KorTypeMapperTest, RegisteringAPairTwiceFails) {
    KorTypeMapper::RegisterMapper<ScoreRecord, Score, ScoreMapper>();
    EXPECT_THROW((KorTypeMapper::RegisterMapper<ScoreRecord, Score, ScoreMapper>()), std::invalid_argument);
    // The refused second registration leaves the first one usable.
    EXPECT_NE((KorTypeMapper::GetMapper<ScoreRecord, Score>()), nullptr);
}

TEST(KorJsonUtilityTest, WrapAsObjectPutsTheValueUnderOneProperty) {
    // The second argument is already JSON and goes in as it stands; quoting it would turn the
    // array into a string.
    const std::string wrapped = KorJsonUtility::WrapAsObject("rewards", "[]");
    EXPECT_EQ(wrapped, R"({ "rewards": [] })");
    EXPECT_EQ(nlohmann::json::parse(wrapped), nlohmann::json({{"rewards", nlohmann::json::array()}}));
    EXPECT_EQ(KorJsonUtility::WrapAsObject("leaderboards", R"([{"id":1}])"),
              R"({ "leaderboards": [{"id":1}] })");
}
