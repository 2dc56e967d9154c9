/*
 * Pins down the level record's text format and the rules for reading it. Most tests start from a
 * default GameInfo or from FullLevel, write or read JSON, and compare whole records. Reading
 * merges named fields into the existing record, and a refused text must leave that record exactly
 * as it was. Exact key order and enum numbers are part of the checks, so a change to either shows
 * up here as a changed format.
 */
#include <regex>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/DeepCopyExtension.h"
#include "gameplay/GameInfo.h"
#include "platform/Clipboard.h"
#include "support/LogCapture.h"

namespace {

// Takes a fixed id because a new BallState makes its own random one. With fixed ids, separate
// calls to FullLevel give equal records and the expected text can be written out.
BallState Ball(BallId id, BallIdDefinition definition, std::string instanceId) {
    BallState ball;
    ball.InstanceId = std::move(instanceId);
    ball.BallId = id;
    ball.IdDefinition = definition;
    return ball;
}

// A level with every kind of record and non-default values throughout.
GameInfo FullLevel() {
    GameInfo level;
    level.levelId = 7;
    level.LoseCondition = LoseConditionTypes::RemainingBalls;
    level.TimeInSeconds = 120;
    level.BallCounts = 25;
    level.PlacedBallCount = 12;
    level.IsRepeatable = false;
    GameState& state = level.CurrentState;
    state.Balls.push_back(Ball(BallId::Yellow, BallIdDefinition::Specified, "a"));
    // One modifier is active and the other isn't, so losing the flag on the way through JSON would
    // show.
    state.Balls.back().Modifiers = {{BallModifier::IceBall, true}, {BallModifier::LockedBall, false}};
    state.Balls.push_back(Ball(BallId::Bomb, BallIdDefinition::Hard, "b"));
    state.UpcomingBalls.push_back(Ball(BallId::Green, BallIdDefinition::Specified, "c"));
    state.UpcomingBalls.back().Source = BallSource::Upcoming;
    // A Random ball needs a colour to draw from; the yellow ball in the ring keeps this level
    // readable.
    state.CentralBalls.push_back(Ball(BallId::Blue, BallIdDefinition::Random, "d"));
    state.CentralBalls.back().Source = BallSource::Central;
    state.Quests.push_back(
        {QuestId::MergeBallsOfType, 9, BallId::Blue, BallModifier::None, BallSpecialty::None, 4});
    state.Quests.push_back(
        {QuestId::DestroySpecial, 1, BallId::Empty, BallModifier::IceBall, BallSpecialty::Bomb, 0});
    state.PlacedBallCount = 2;
    state.ThrownBallCount = 3;
    state.RemainingBalls = 22;
    state.TimeInSeconds = 0;
    // The undo entry is a copy of the state taken before its throw count changes to 2, so it
    // differs from the current state, which stays at 3.
    GameState earlier = state;
    earlier.ThrownBallCount = 2;
    level.UndoStack.Push(earlier);
    return level;
}

}  // namespace

TEST(GameInfo, NewRecordHasTheDefaultsAndWritesThemExactly) {
    // Const, which also shows that writing a level doesn't need to change it.
    const GameInfo level;
    EXPECT_EQ(level.levelId, 0);
    EXPECT_EQ(level.LoseCondition, LoseConditionTypes::TimerCountdown);
    EXPECT_EQ(level.TimeInSeconds, 300);
    EXPECT_EQ(level.BallCounts, 30);
    EXPECT_EQ(level.PlacedBallCount, 14);
    EXPECT_TRUE(level.IsRepeatable);
    // A default state has no balls, so no random id gets in the way of this comparison or of the
    // exact text below.
    EXPECT_EQ(level.CurrentState, GameState{});
    EXPECT_EQ(level.UndoStack.Count(), 0);

    EXPECT_EQ(
        level.ToJson(),
        R"({"levelId":0,"LoseCondition":0,"TimeInSeconds":300,"BallCounts":30,"PlacedBallCount":14,)"
        R"("IsRepeatable":true,"CurrentState":{"Balls":[],"UpcomingBalls":[],"CentralBalls":[],"Quests":[],)"
        R"("PlacedBallCount":0,"ThrownBallCount":0,"RemainingBalls":0,"TimeInSeconds":0},)"
        R"("UndoStack":{"_collection":[]}})");
}

TEST(GameInfo, BallsAndQuestsWriteTheirFieldsInOrder) {
    GameInfo level;
    level.CurrentState.Balls.push_back(Ball(BallId::Orange, BallIdDefinition::Easy, "id-1"));
    level.CurrentState.Balls.back().Modifiers.push_back({BallModifier::LockedBall, false});
    level.CurrentState.Quests.push_back(
        {QuestId::MergeBallWithModifier, 3, BallId::Green, BallModifier::IceBall, BallSpecialty::Disco, 1});

    const std::string json = level.ToJson();
    // Enums are written as numbers: Orange is 4, Easy is 10 and LockedBall is 2. Renumbering an
    // enum would change what existing level texts mean.
    EXPECT_NE(json.find(R"("Balls":[{"InstanceId":"id-1","BallId":4,"IdDefinition":10,"Source":0,)"
                        R"("Modifiers":[{"Id":2,"Active":false}]}])"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("Quests":[{"QuestId":2,"Required":3,"TargetBallId":2,"TargetModifierId":1,)"
                        R"("TargetSpecialBallId":2,"Current":1}])"),
              std::string::npos)
        << json;
    // The specialty is worked out from the ball kind, so it isn't written. The quest key
    // TargetSpecialBallId doesn't match this search, as it has "SpecialB" where "Specialty" has
    // "Specialt".
    EXPECT_EQ(json.find("Specialty"), std::string::npos);
}

TEST(GameInfo, JsonRoundTripIsExact) {
    // The default level covers empty lists, and the full one covers nested records, modifiers and
    // the undo stack.
    for (const GameInfo& original : {GameInfo{}, FullLevel()}) {
        const std::string json = original.ToJson();
        GameInfo read;
        read.FromJson(json);
        EXPECT_EQ(read, original);
        // Writing again and comparing text also catches a field that is read but left out of the
        // equality check.
        EXPECT_EQ(read.ToJson(), json);
    }
}

TEST(GameInfo, FromJsonReplacesNamedFieldsOnlyAndIgnoresUnknownKeys) {
    GameInfo level = FullLevel();
    // The merge goes into nested objects too: RemainingBalls drops from 22 to 5, while the ring,
    // the throw count of 3 and the undo stack stay. The unknown key is skipped without an error.
    level.FromJson(R"({"levelId":12,"TimeInSeconds":60,"CurrentState":{"RemainingBalls":5},"Unknown":[1]})");

    GameInfo expected = FullLevel();
    expected.levelId = 12;
    expected.TimeInSeconds = 60;
    expected.CurrentState.RemainingBalls = 5;
    EXPECT_EQ(level, expected);
}

TEST(GameInfo, BallsGetDistinctInstanceIdsThatCopiesKeep) {
    const BallState first;
    const BallState second;
    // The id must be lower-case hexadecimal in groups of 8, 4, 4, 4 and 12 digits.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first.InstanceId, guid)) << first.InstanceId;
    EXPECT_NE(first.InstanceId, second.InstanceId);
    // A copy stands for the same ball, so it keeps the id instead of drawing a new one.
    EXPECT_EQ(DeepCopyExtension::DeepCopy(first).InstanceId, first.InstanceId);

    // A ball read without an id gets a new one.
    GameInfo level;
    level.FromJson(R"({"CurrentState":{"Balls":[{"BallId":1,"IdDefinition":0}]}})");
    EXPECT_TRUE(std::regex_match(level.CurrentState.Balls[0].InstanceId, guid));
}

TEST(GameInfo, DeepCopyIsIndependent) {
    const GameInfo original = FullLevel();
    GameInfo copy = DeepCopyExtension::DeepCopy(original);
    ASSERT_EQ(copy, original);
    // Changes a value three levels down and empties the stack; if the copy shared either with the
    // original, the checks below would fail.
    copy.CurrentState.Balls[0].Modifiers[0].Active = false;
    copy.UndoStack.Clear();
    EXPECT_TRUE(original.CurrentState.Balls[0].Modifiers[0].Active);
    EXPECT_EQ(original.UndoStack.Count(), 1);
}

TEST(GameInfo, SpecialtyFollowsTheBallKindByName) {
    // Pairs the kinds by name because the two enums number them differently: Yellow is 1 as a ball
    // kind but has the specialty None.
    const struct {
        BallId id;
        BallSpecialty specialty;
    } cases[] = {{BallId::Empty, BallSpecialty::None},     {BallId::Yellow, BallSpecialty::None},
                 {BallId::Green, BallSpecialty::None},     {BallId::Blue, BallSpecialty::None},
                 {BallId::Orange, BallSpecialty::None},    {BallId::Dynamite, BallSpecialty::Dynamite},
                 {BallId::Disco, BallSpecialty::Disco},    {BallId::Bomb, BallSpecialty::Bomb},
                 {BallId::Rainbow, BallSpecialty::Rainbow}};
    for (const auto& c : cases) {
        BallState ball;
        // The kind is set after construction, so the specialty has to follow the current kind and
        // not one fixed at creation.
        ball.BallId = c.id;
        EXPECT_EQ(ball.Specialty(), c.specialty) << static_cast<int>(c.id);
    }
}

TEST(GameInfo, BadLevelTextIsRefusedNamingTheFieldAndNothingChanges) {
    // Pairs a bad text with the part of the error that names the field. The value 4294967296 is 2
    // to the power 32, which would wrap to 0 in 32 bits, so the range is checked before narrowing.
    // A quest without Required fails as 0, so defaults are checked too. The placed count may be 0
    // in a play state, but must be at least 1 on the level.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"not json", "not JSON"},
        {"", "not JSON"},
        {"[1,2]", "expected a level object"},
        {R"({"levelId":"one"})", "levelId: expected an integer"},
        {R"({"levelId":1.5})", "levelId: expected an integer"},
        {R"({"levelId":4294967296})", "levelId: 4294967296 is outside the allowed range 0 to 1000000"},
        {R"({"levelId":-1})", "levelId: -1 is outside the allowed range 0 to 1000000"},
        {R"({"LoseCondition":2})", "LoseCondition: 2 is not a LoseConditionTypes"},
        {R"({"TimeInSeconds":-1})", "TimeInSeconds: -1 is outside the allowed range 0 to 600"},
        {R"({"TimeInSeconds":100000})", "TimeInSeconds: 100000 is outside the allowed range 0 to 600"},
        {R"({"BallCounts":-5})", "BallCounts: -5 is outside the allowed range 0 to 200"},
        {R"({"PlacedBallCount":-14})", "PlacedBallCount: -14 is outside the allowed range 1 to 20"},
        {R"({"PlacedBallCount":2000000000})",
         "PlacedBallCount: 2000000000 is outside the allowed range 1 to 20"},
        {R"({"PlacedBallCount":0})", "PlacedBallCount: 0 is outside the allowed range 1 to 20"},
        {R"({"TimeInSeconds":1e999})", "not JSON we can read"},
        {R"({"IsRepeatable":1})", "IsRepeatable: expected true or false"},
        {R"({"CurrentState":[]})", "CurrentState: expected a play state object"},
        {R"({"CurrentState":{"Balls":null}})", "CurrentState.Balls: expected an array"},
        {R"({"CurrentState":{"ThrownBallCount":-1}})",
         "CurrentState.ThrownBallCount: -1 is outside the allowed range 0 to 1000000"},
        {R"({"CurrentState":{"ThrownBallCount":2147483647}})",
         "CurrentState.ThrownBallCount: 2147483647 is outside the allowed range 0 to 1000000"},
        {R"({"CurrentState":{"RemainingBalls":-2}})",
         "CurrentState.RemainingBalls: -2 is outside the allowed range 0 to 200"},
        {R"({"CurrentState":{"RemainingBalls":100000}})",
         "CurrentState.RemainingBalls: 100000 is outside the allowed range 0 to 200"},
        {R"({"CurrentState":{"TimeInSeconds":100000}})",
         "CurrentState.TimeInSeconds: 100000 is outside the allowed range 0 to 600"},
        {R"({"CurrentState":{"PlacedBallCount":21}})",
         "CurrentState.PlacedBallCount: 21 is outside the allowed range 0 to 20"},
        {R"({"CurrentState":{"Quests":[{"Required":1},{"Required":1},{"Required":1},{"Required":1}]}})",
         "CurrentState.Quests: 4 entries is outside the allowed range 0 to 3"},
        {R"({"CurrentState":{"Balls":[{"IdDefinition":0}]}})",
         "CurrentState.Balls[0].BallId: a Specified ball must have a kind"},
        {R"({"CurrentState":{"CentralBalls":[{"BallId":0,"IdDefinition":0}]}})",
         "CurrentState.CentralBalls[0].BallId: a Specified ball must have a kind"},
        {R"({"CurrentState":{"Balls":[{"BallId":2,"IdDefinition":0,"Modifiers":[{"Id":0}]}]}})",
         "CurrentState.Balls[0].Modifiers[0].Id: a modifier must have a kind"},
        {R"({"CurrentState":{"UpcomingBalls":[{"BallId":2,"IdDefinition":0,"Modifiers":[{"Active":false}]}]}})",
         "CurrentState.UpcomingBalls[0].Modifiers[0].Id: a modifier must have a kind"},
        {R"({"CurrentState":{"Balls":[{"BallId":2,"IdDefinition":0,"Modifiers":[{"Id":3}]}]}})",
         "CurrentState.Balls[0].Modifiers[0].Id: EditorBall belongs to the level editor"},
        {R"({"CurrentState":{"Balls":[{"BallId":1,"IdDefinition":0},{"BallId":9}]}})",
         "CurrentState.Balls[1].BallId: 9 is not a BallId"},
        {R"({"CurrentState":{"UpcomingBalls":[{"IdDefinition":3}]}})",
         "CurrentState.UpcomingBalls[0].IdDefinition: 3 is not a BallIdDefinition"},
        {R"({"CurrentState":{"CentralBalls":[{"Source":4}]}})",
         "CurrentState.CentralBalls[0].Source: 4 is not a BallSource"},
        {R"({"CurrentState":{"Balls":[{"InstanceId":5}]}})",
         "CurrentState.Balls[0].InstanceId: expected a string"},
        {R"({"CurrentState":{"Balls":[{"IdDefinition":0,"Modifiers":[{"Id":4}]}]}})",
         "CurrentState.Balls[0].Modifiers[0].Id: 4 is not a BallModifier"},
        {R"({"CurrentState":{"Quests":[{"QuestId":4}]}})",
         "CurrentState.Quests[0].QuestId: 4 is not a QuestId"},
        {R"({"CurrentState":{"Quests":[{"Required":-3}]}})",
         "CurrentState.Quests[0].Required: -3 is outside the allowed range 1 to 999"},
        {R"({"CurrentState":{"Quests":[{"QuestId":1,"TargetBallId":2}]}})",
         "CurrentState.Quests[0].Required: 0 is outside the allowed range 1 to 999"},
        {R"({"CurrentState":{"Quests":[{"Required":5,"Current":1000}]}})",
         "CurrentState.Quests[0].Current: 1000 is outside the allowed range 0 to 999"},
        {R"({"CurrentState":{"Quests":[{"Required":1,"TargetSpecialBallId":5}]}})",
         "CurrentState.Quests[0].TargetSpecialBallId: 5 is not a BallSpecialty"},
        {R"({"CurrentState":{"Balls":[{"IdDefinition":5},{"BallId":6,"IdDefinition":0}],"UpcomingBalls":[]}})",
         "CurrentState.Balls: a Random ball has no colour to draw from"},
        {R"({"CurrentState":{"Balls":[{"BallId":1,"IdDefinition":10}],"UpcomingBalls":[],)"
         R"("CentralBalls":[{"IdDefinition":5}]}})",
         "CurrentState.Balls: a Random ball has no colour to draw from"},
        {R"({"UndoStack":{"_collection":[{"PlacedBallCount":-1}]}})",
         "UndoStack._collection[0].PlacedBallCount: -1 is outside the allowed range 0 to 20"},
    };
    for (const auto& c : cases) {
        // A fresh full level for each case, so that a change left by one can't affect the next.
        // Lists the text leaves out keep their balls; that is why the Random ball cases also empty
        // UpcomingBalls, which holds a green one.
        GameInfo level = FullLevel();
        try {
            // The valid fields before the faulty one must not stick.
            level.FromJson(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::invalid_argument& error) {
            // Looks for the text anywhere in the message, so a case needn't repeat the range or
            // the ending.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
                << c.json << " gave: " << error.what();
        }
        // Compares the whole record after the refusal, including fields the text never mentioned.
        EXPECT_EQ(level, FullLevel()) << c.json;
    }
}

TEST(GameInfo, ARingPastItsCapacityIsRefused) {
    std::string balls;
    // Joins 21 valid balls with commas, with none before the first. That is one more than the
    // ring's limit of 20, so the count is the sole reason to refuse.
    for (int i = 0; i < 21; ++i) balls += std::string(i ? "," : "") + R"({"BallId":1,"IdDefinition":0})";
    GameInfo level;
    try {
        level.FromJson(R"({"CurrentState":{"Balls":[)" + balls + "]}}");
        FAIL() << "accepted 21 ring balls";
    } catch (const std::invalid_argument& error) {
        // Matches the full message, so it also shows that the error is about the list and not
        // about one ball in it.
        EXPECT_STREQ(error.what(), "CurrentState.Balls: 21 entries is outside the allowed range 0 to 20");
    }
}

// The level editor's own modifier passes only where the editor imports a level.
TEST(GameInfo, TheEditorsModifierIsReadOnlyForTheEditorsImport) {
    // Modifier 3 is EditorBall; the rest of the text is valid, so the modifier alone decides the
    // outcome.
    const char* json = R"({"CurrentState":{"Balls":[{"BallId":2,"IdDefinition":0,"Modifiers":[{"Id":3}]}]}})";
    GameInfo level;
    // Without the second argument the reader refuses the editor's modifier, so callers have to ask
    // for it explicitly.
    EXPECT_THROW(level.FromJson(json), std::invalid_argument);
    level.FromJson(json, EditorBalls::Allowed);
    ASSERT_EQ(level.CurrentState.Balls.size(), 1u);
    // The text gives no Active value, and the modifier is read as active.
    EXPECT_EQ(level.CurrentState.Balls[0].Modifiers,
              (std::vector<Modifier>{{BallModifier::EditorBall, true}}));
}

TEST(GameInfo, NothingIsHalfLoadedWhenALaterFieldIsBad) {
    GameInfo level;
    // The level id and the ball come before the bad time, so a reader that wrote fields as it went
    // would leave both behind.
    EXPECT_THROW(
        level.FromJson(R"({"levelId":3,"CurrentState":{"Balls":[{"BallId":1}],"TimeInSeconds":-1}})"),
        std::invalid_argument);
    // Equality with a default level shows that neither the id 3 nor the ball was kept.
    EXPECT_EQ(level, GameInfo{});
}

TEST(GameInfo, ExportPutsTheJsonOnTheClipboard) {
    // Must exist before Export runs, or the log line would go uncaught.
    test::LogCapture log;
    const GameInfo level = FullLevel();
    level.Export();
    // The clipboard has to hold the same text as ToJson, so an exported level can be read back
    // with FromJson.
    EXPECT_EQ(platform::Clipboard::GetText(), level.ToJson());
    EXPECT_TRUE(log.Contains("<color=red>Exported</color>"));
}
