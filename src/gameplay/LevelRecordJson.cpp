/*
 * Turns the level record types into JSON and back. Reading goes down from GameInfo through its
 * play state and undo snapshots to balls, modifiers and quests; each level adds its key to the
 * path, so a failure deep inside can name its exact place. The small readers leave a field alone
 * when its key is absent, and Fail turns a bad value into an exception. ReadLevel adds a
 * whole-level check and leaves its target untouched on failure, while a plain Read fills its
 * target as it goes. Writing uses one template per type for both the sorted and the ordered JSON
 * class.
 */
#include "gameplay/LevelRecordJson.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/BallColourPool.h"
#include "gameplay/LevelRecordLimits.h"

namespace {

using Json = nlohmann::json;

// An empty path means the record being read is the root, so the message stands without a prefix:
// "expected a level object" at the root, but "Balls[2]: expected a ball object" for a nested
// record.
[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw std::invalid_argument(path.empty() ? problem : fmt::format("{}: {}", path, problem));
}

// Joins with a dot except at the root, so "CurrentState" and "Balls" give "CurrentState.Balls",
// while an empty path and "levelId" give just "levelId".
std::string Field(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

// Called first by each Read, so the key lookups that follow work on an object and a wrong type is
// reported instead of passing as a record with no keys.
void RequireObject(const Json& json, const std::string& path, const char* what) {
    if (!json.is_object()) Fail(path, fmt::format("expected a {} object", what));
}

// The value under key, or null when the object does not name it.
const Json* Find(const Json& json, const char* key) {
    // A key whose value is JSON null is still found, so it reaches the type checks and fails
    // there. Leaving the key out is the way to keep a field as it is.
    const auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

namespace Limits = LevelRecordLimits;

// Both ends are allowed values. They are 64 bits wide so that JSON integers and list sizes can be
// compared before anything is narrowed. ToInt needs max to be zero or more, because it compares
// max as unsigned too.
struct Range {
    std::int64_t min;
    std::int64_t max;
};

// Takes the value as ready text, so it can show a number too large for an int32 or a list size
// such as "25 entries".
[[noreturn]] void FailRange(const std::string& path, const std::string& value, Range range) {
    Fail(path, fmt::format("{} is outside the allowed range {} to {}", value, range.min, range.max));
}

// Used twice for Required: when the JSON names it, and again on the finished quest.
constexpr Range kQuestCount{1, Limits::MaxQuestCount};
// For enum numbers: it guards the narrowing to int32 and leaves the choice of valid numbers to the
// member list.
constexpr Range kAnyInt{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};

// Checks type and range before narrowing. With the range 0 to 200, 5000000000 is parsed as
// unsigned and fails against the maximum, and -1 is parsed as signed and fails against the
// minimum.
std::int32_t ToInt(const Json& value, const std::string& path, Range range) {
    // A number written with a fraction is a real even when it is whole, so 3.0 is refused where 3
    // is accepted.
    if (!value.is_number_integer()) Fail(path, "expected an integer");
    // Numbers past 64 bits are read as reals, so every integer here fits one of the two; an unsigned
    // one is within the maximum (an int32) before it is compared signed.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(range.max) &&
                  static_cast<std::int64_t>(value.get<std::uint64_t>()) >= range.min
            : value.get<std::int64_t>() >= range.min && value.get<std::int64_t>() <= range.max;
    if (!inRange) FailRange(path, value.dump(), range);
    // The ranges passed in this file lie within int32, so a value that got this far keeps its
    // number in the cast.
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

void ReadInt(const Json& json, const char* key, std::int32_t& field, const std::string& path, Range range) {
    if (const Json* value = Find(json, key)) field = ToInt(*value, Field(path, key), range);
}

void ReadBool(const Json& json, const char* key, bool& field, const std::string& path) {
    const Json* value = Find(json, key);
    if (!value) return;
    // Numbers are not taken as truth values: 0 and 1 fail here.
    if (!value->is_boolean()) Fail(Field(path, key), "expected true or false");
    field = value->get<bool>();
}

void ReadString(const Json& json, const char* key, std::string& field, const std::string& path) {
    const Json* value = Find(json, key);
    if (!value) return;
    if (!value->is_string()) Fail(Field(path, key), "expected a string");
    field = value->get<std::string>();
}

// Accepts the listed numbers alone, so a new enum member must also be added to the list at the
// call or records that use it are refused. The list may have gaps, which a plain range could not
// express.
template <typename E>
void ReadEnum(const Json& json, const char* key, E& field, const std::string& path, const char* enumName,
              std::initializer_list<int> members) {
    const Json* value = Find(json, key);
    if (!value) return;
    // A number outside int32 fails here with a range message; one that fits but is no member, such
    // as 12 for a BallId, gets the clearer message below.
    const std::int32_t number = ToInt(*value, Field(path, key), kAnyInt);
    if (std::find(members.begin(), members.end(), number) == members.end()) {
        Fail(Field(path, key), fmt::format("{} is not a {}", number, enumName));
    }
    field = static_cast<E>(number);
}

// Empty is not refused here, because a drawn ball and a quest's TargetBallId may both hold it. The
// ball's own Read refuses it for Specified balls.
void ReadBallId(const Json& json, const char* key, BallId& field, const std::string& path) {
    ReadEnum(json, key, field, path, "BallId", {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

// None is refused in the modifier's Read and not here, because a quest's TargetModifierId shares
// this reader and defaults to None.
void ReadBallModifier(const Json& json, const char* key, BallModifier& field, const std::string& path) {
    ReadEnum(json, key, field, path, "BallModifier", {0, 1, 2, 3});
}

// Any length without a range.
template <typename T>
void ReadList(const Json& json, const char* key, std::vector<T>& field, const std::string& path,
              EditorBalls editorBalls, std::optional<Range> length = std::nullopt) {
    const Json* value = Find(json, key);
    if (!value) return;
    const std::string listPath = Field(path, key);
    if (!value->is_array()) Fail(listPath, "expected an array");
    // The size is checked before the elements are allocated and read, so a list that is too long
    // is reported as such even if its elements are bad as well.
    if (length && (static_cast<std::int64_t>(value->size()) < length->min ||
                   static_cast<std::int64_t>(value->size()) > length->max)) {
        FailRange(listPath, fmt::format("{} entries", value->size()), *length);
    }
    // Elements start from default records, not from the old element at the same index, so a key
    // missing in an element gives the default. Reading into a separate list also keeps the old one
    // whole if an element throws.
    std::vector<T> items(value->size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Overload resolution on T picks the Read for the element type. The index joins the path,
        // as in "CurrentState.Balls[2]".
        LevelRecordJson::Read((*value)[i], items[i], fmt::format("{}[{}]", listPath, i), editorBalls);
    }
    field = std::move(items);
}

// A nested record is read in place, so keys it leaves out keep their present values, unlike the
// elements of a list.
template <typename T>
void ReadRecord(const Json& json, const char* key, T& field, const std::string& path,
                EditorBalls editorBalls) {
    if (const Json* value = Find(json, key))
        LevelRecordJson::Read(*value, field, Field(path, key), editorBalls);
}

// The Write templates set keys in the order wanted in the text: ordered_json keeps that order,
// while plain json sorts its keys. Enums go out as their numbers, the form ReadEnum takes back. A
// key renamed here must be renamed in the matching Read too, or the value is silently skipped on
// reading.
template <typename J>
void Write(J& json, const Modifier& value) {
    json = J::object();
    json["Id"] = static_cast<std::int32_t>(value.Id);
    json["Active"] = value.Active;
}

template <typename J>
void Write(J& json, const BallState& value) {
    json = J::object();
    json["InstanceId"] = value.InstanceId;
    json["BallId"] = static_cast<std::int32_t>(value.BallId);
    json["IdDefinition"] = static_cast<std::int32_t>(value.IdDefinition);
    json["Source"] = static_cast<std::int32_t>(value.Source);
    // The list is converted element by element through the to_json overload for the same JSON
    // class, so the key order also holds in nested records.
    json["Modifiers"] = value.Modifiers;
}

template <typename J>
void Write(J& json, const QuestState& value) {
    json = J::object();
    json["QuestId"] = static_cast<std::int32_t>(value.QuestId);
    json["Required"] = value.Required;
    json["TargetBallId"] = static_cast<std::int32_t>(value.TargetBallId);
    json["TargetModifierId"] = static_cast<std::int32_t>(value.TargetModifierId);
    json["TargetSpecialBallId"] = static_cast<std::int32_t>(value.TargetSpecialBallId);
    json["Current"] = value.Current;
}

template <typename J>
void Write(J& json, const GameState& value) {
    json = J::object();
    json["Balls"] = value.Balls;
    json["UpcomingBalls"] = value.UpcomingBalls;
    json["CentralBalls"] = value.CentralBalls;
    json["Quests"] = value.Quests;
    json["PlacedBallCount"] = value.PlacedBallCount;
    json["ThrownBallCount"] = value.ThrownBallCount;
    json["RemainingBalls"] = value.RemainingBalls;
    json["TimeInSeconds"] = value.TimeInSeconds;
}

template <typename J>
void Write(J& json, const UndoStack& value) {
    json = J::object();
    // The snapshots are stored in the order Snapshots gives them, and Read for UndoStack relies on
    // that order when it rebuilds the stack.
    json["_collection"] = value.Snapshots();
}

template <typename J>
void Write(J& json, const GameInfo& value) {
    json = J::object();
    json["levelId"] = value.levelId;
    json["LoseCondition"] = static_cast<std::int32_t>(value.LoseCondition);
    json["TimeInSeconds"] = value.TimeInSeconds;
    json["BallCounts"] = value.BallCounts;
    json["PlacedBallCount"] = value.PlacedBallCount;
    json["IsRepeatable"] = value.IsRepeatable;
    json["CurrentState"] = value.CurrentState;
    json["UndoStack"] = value.UndoStack;
}

}  // namespace

void LevelRecordJson::ReadLevel(const Json& json, GameInfo& target, const std::string& path,
                                EditorBalls editorBalls) {
    // All reading happens on a copy, so an exception from a field or from the colour check leaves
    // the caller's level as it was.
    GameInfo level = target;
    Read(json, level, path, editorBalls);
    const GameState& state = level.CurrentState;
    // Checked on the merged level, not on the JSON, so it also covers balls that the JSON left out
    // and the target already had. It looks at CurrentState alone; undo snapshots get the field
    // checks but not this one.
    if (BallColourPool::HasRandomBalls(state) && BallColourPool::Build(state).empty()) {
        Fail(Field(Field(path, "CurrentState"), "Balls"),
             "a Random ball has no colour to draw from: no Specified colour ball in Balls or UpcomingBalls");
    }
    target = std::move(level);
}

// Errors surface in the order of these calls, and fields read before a failure stay changed in
// target. Callers that need all or nothing use ReadLevel.
void LevelRecordJson::Read(const Json& json, GameInfo& target, const std::string& path,
                           EditorBalls editorBalls) {
    RequireObject(json, path, "level");
    ReadInt(json, "levelId", target.levelId, path, {0, Limits::MaxLevelId});
    ReadEnum(json, "LoseCondition", target.LoseCondition, path, "LoseConditionTypes", {0, 1});
    ReadInt(json, "TimeInSeconds", target.TimeInSeconds, path, {0, Limits::MaxSeconds});
    ReadInt(json, "BallCounts", target.BallCounts, path, {0, Limits::MaxMoves});
    // A level must place at least one ball, while the play state's count of the same name may be
    // 0.
    ReadInt(json, "PlacedBallCount", target.PlacedBallCount, path, {1, Limits::RingCapacity});
    ReadBool(json, "IsRepeatable", target.IsRepeatable, path);
    ReadRecord(json, "CurrentState", target.CurrentState, path, editorBalls);
    ReadRecord(json, "UndoStack", target.UndoStack, path, editorBalls);
}

void LevelRecordJson::Read(const Json& json, GameState& target, const std::string& path,
                           EditorBalls editorBalls) {
    RequireObject(json, path, "play state");
    ReadList(json, "Balls", target.Balls, path, editorBalls, Range{0, Limits::RingCapacity});
    // UpcomingBalls and CentralBalls have no length limit, unlike Balls, which must fit on the
    // ring.
    ReadList(json, "UpcomingBalls", target.UpcomingBalls, path, editorBalls);
    ReadList(json, "CentralBalls", target.CentralBalls, path, editorBalls);
    ReadList(json, "Quests", target.Quests, path, editorBalls, Range{Limits::MinQuests, Limits::MaxQuests});
    ReadInt(json, "PlacedBallCount", target.PlacedBallCount, path, {0, Limits::RingCapacity});
    ReadInt(json, "ThrownBallCount", target.ThrownBallCount, path, {0, Limits::MaxThrownBalls});
    ReadInt(json, "RemainingBalls", target.RemainingBalls, path, {0, Limits::MaxMoves});
    ReadInt(json, "TimeInSeconds", target.TimeInSeconds, path, {0, Limits::MaxSeconds});
}

void LevelRecordJson::Read(const Json& json, BallState& target, const std::string& path,
                           EditorBalls editorBalls) {
    RequireObject(json, path, "ball");
    ReadString(json, "InstanceId", target.InstanceId, path);
    ReadBallId(json, "BallId", target.BallId, path);
    ReadEnum(json, "IdDefinition", target.IdDefinition, path, "BallIdDefinition", {0, 5, 10, 15});
    ReadEnum(json, "Source", target.Source, path, "BallSource", {0, 1, 2, 3});
    ReadList(json, "Modifiers", target.Modifiers, path, editorBalls);
    // Runs after both fields are read, since neither is wrong alone. It judges the merged ball, so
    // JSON that changes just one of the two can still fail.
    if (target.IdDefinition == BallIdDefinition::Specified && target.BallId == BallId::Empty) {
        Fail(Field(path, "BallId"), "a Specified ball must have a kind; Empty is only for drawn balls");
    }
}

void LevelRecordJson::Read(const Json& json, Modifier& target, const std::string& path,
                           EditorBalls editorBalls) {
    RequireObject(json, path, "modifier");
    ReadBallModifier(json, "Id", target.Id, path);
    ReadBool(json, "Active", target.Active, path);
    // A new modifier starts as None, so a list entry that gives Active but no Id fails here.
    if (target.Id == BallModifier::None)
        Fail(Field(path, "Id"), "a modifier must have a kind; None is no modifier");
    // The default argument is Refused, so editor balls get in when the caller passes another value
    // down from the top, and not through from_json.
    if (target.Id == BallModifier::EditorBall && editorBalls == EditorBalls::Refused) {
        Fail(Field(path, "Id"), "EditorBall belongs to the level editor and cannot be played");
    }
}

// The last parameter has no name because a quest holds no ball records; it stays so that ReadList
// can call each Read in the same way.
void LevelRecordJson::Read(const Json& json, QuestState& target, const std::string& path, EditorBalls) {
    RequireObject(json, path, "quest");
    ReadEnum(json, "QuestId", target.QuestId, path, "QuestId", {0, 1, 2, 3});
    ReadInt(json, "Required", target.Required, path, kQuestCount);
    ReadBallId(json, "TargetBallId", target.TargetBallId, path);
    ReadBallModifier(json, "TargetModifierId", target.TargetModifierId, path);
    ReadEnum(json, "TargetSpecialBallId", target.TargetSpecialBallId, path, "BallSpecialty", {0, 1, 2, 3, 4});
    ReadInt(json, "Current", target.Current, path, {0, Limits::MaxQuestCount});
    // Also when the text leaves the count out: a quest that needs nothing can never be completed.
    if (target.Required < kQuestCount.min)
        FailRange(Field(path, "Required"), std::to_string(target.Required), kQuestCount);
}

void LevelRecordJson::Read(const Json& json, UndoStack& target, const std::string& path,
                           EditorBalls editorBalls) {
    RequireObject(json, path, "undo stack");
    // Starts from the present snapshots, so a missing "_collection" rebuilds the same stack
    // instead of emptying it.
    std::vector<GameState> snapshots = target.Snapshots();
    ReadList(json, "_collection", snapshots, path, editorBalls);
    UndoStack stack;
    // Pushed from the back, so that the first entry in the list is the last one pushed: for [A, B,
    // C] the pushes are C, B, A. Going forwards would reverse the undo order with each save and
    // load.
    for (auto it = snapshots.rbegin(); it != snapshots.rend(); ++it) stack.Push(std::move(*it));
    target = std::move(stack);
}

void to_json(Json& json, const Modifier& value) {
    Write(json, value);
}
void to_json(nlohmann::ordered_json& json, const Modifier& value) {
    Write(json, value);
}
// The from_json functions read with an empty path and editor balls refused, so error paths start
// at the converted record.
void from_json(const Json& json, Modifier& value) {
    LevelRecordJson::Read(json, value);
}

void to_json(Json& json, const BallState& value) {
    Write(json, value);
}
void to_json(nlohmann::ordered_json& json, const BallState& value) {
    Write(json, value);
}
void from_json(const Json& json, BallState& value) {
    LevelRecordJson::Read(json, value);
}

void to_json(Json& json, const QuestState& value) {
    Write(json, value);
}
void to_json(nlohmann::ordered_json& json, const QuestState& value) {
    Write(json, value);
}
void from_json(const Json& json, QuestState& value) {
    LevelRecordJson::Read(json, value);
}

void to_json(Json& json, const GameState& value) {
    Write(json, value);
}
void to_json(nlohmann::ordered_json& json, const GameState& value) {
    Write(json, value);
}
void from_json(const Json& json, GameState& value) {
    LevelRecordJson::Read(json, value);
}

void to_json(Json& json, const UndoStack& value) {
    Write(json, value);
}
void to_json(nlohmann::ordered_json& json, const UndoStack& value) {
    Write(json, value);
}
void from_json(const Json& json, UndoStack& value) {
    LevelRecordJson::Read(json, value);
}

void to_json(Json& json, const GameInfo& value) {
    Write(json, value);
}
void to_json(nlohmann::ordered_json& json, const GameInfo& value) {
    Write(json, value);
}
// Converting to GameInfo uses Read and not ReadLevel, so the colour check for random balls is not
// part of it.
void from_json(const Json& json, GameInfo& value) {
    LevelRecordJson::Read(json, value);
}
