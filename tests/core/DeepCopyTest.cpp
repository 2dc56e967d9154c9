/*
 * Checks that DeepCopy returns a record that shares nothing with its source, in its reference form
 * and its pointer form. The macros give the sample types their nlohmann/json conversions, and the
 * static_asserts pin at compile time which types count as a SerializableRecord.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DeepCopyExtension.h"

namespace {

enum class Goal { Explode, Collect };
// Goals are written by name; without this nlohmann/json would store the enum as its integer.
NLOHMANN_JSON_SERIALIZE_ENUM(Goal, {{Goal::Explode, "explode"}, {Goal::Collect, "collect"}})

struct QuestSample {
    Goal goal = Goal::Explode;
    std::vector<int> colors;
    bool operator==(const QuestSample&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(QuestSample, goal, colors)

struct LevelSample {
    int number = 0;
    std::string name;
    std::vector<std::vector<int>> rings;
    std::vector<QuestSample> quests;
    bool operator==(const LevelSample&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelSample, number, name, rings, quests)

struct NotSerializable {
    int value = 0;
};

static_assert(SerializableRecord<LevelSample>);
static_assert(SerializableRecord<std::vector<QuestSample>>);
// This type has no JSON conversion, so the concept refuses it. A raw pointer is refused even when
// the record it points to qualifies.
static_assert(!SerializableRecord<NotSerializable>);
static_assert(!SerializableRecord<LevelSample*>);

LevelSample MakeLevel() {
    return {7, "Seven", {{1, 2, 3}, {4, 5}}, {{Goal::Collect, {1, 1}}, {Goal::Explode, {}}}};
}

TEST(DeepCopyTest, CopyChangesWithoutChangingItsSource) {
    const LevelSample source = MakeLevel();
    LevelSample copy = DeepCopyExtension::DeepCopy(source);
    EXPECT_EQ(copy, source);

    // The edits reach inner vectors, a vector inside a quest and the name, so sharing at any of
    // these depths would alter the source.
    copy.rings[0].push_back(9);
    copy.rings[1][0] = 40;
    copy.quests[0].colors[1] = 3;
    copy.quests.push_back({});
    copy.name += "!";
    EXPECT_EQ(source, MakeLevel());
}

TEST(DeepCopyTest, PointerFormCopiesOrGivesNothing) {
    const LevelSample source = MakeLevel();
    std::unique_ptr<LevelSample> copy = DeepCopyExtension::DeepCopy(&source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &source);
    EXPECT_EQ(*copy, source);
    copy->quests.clear();
    EXPECT_EQ(source.quests.size(), 2u);

    // The variable gives the null a record type to deduce, which a bare nullptr would not.
    const LevelSample* absent = nullptr;
    EXPECT_EQ(DeepCopyExtension::DeepCopy(absent), nullptr);
}

}  // namespace
