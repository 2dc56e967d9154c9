/*
 * Exercises the value holders behind the game's stored data: numbers, flags, text, dates, lists,
 * dictionaries and models. A Set is clamped or parsed, compared with the held value, and only a
 * real difference marks the holder dirty and raises Changed. The collection and model holders keep
 * a live object next to its JSON text in Current, and the tests follow changes in both directions.
 * Reads and writes with a foreign type must throw and leave the value as it was.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/BoolStat.h"
#include "core/DateStat.h"
#include "core/DictStat.h"
#include "core/FloatStat.h"
#include "core/IObservableModel.h"
#include "core/IntStat.h"
#include "core/InvalidCastException.h"
#include "core/ListStat.h"
#include "core/LongStat.h"
#include "core/ObjectStat.h"
#include "core/StringStat.h"

namespace {

struct Reward {
    std::string id;
    int amount = 0;
    // Needed to compare whole vectors of rewards in the list test.
    bool operator==(const Reward&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, id, amount)

struct Profile : IObservableModel {
    std::string name;
    int level = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level)

struct Watcher {
    // The callback captures this, so a Watcher must stay where it was built. The count is declared
    // before the subscription, so it is ready before the first event can arrive and is destroyed
    // after the subscription ends.
    explicit Watcher(BaseStat& stat) : subscription(stat.Changed, [this] { ++count; }) {}
    int count = 0;
    engine::Subscription subscription;
};

}  // namespace

TEST(StatsTest, IntStatClampsAndIgnoresSetsThatChangeNothing) {
    struct Case {
        int set;
        bool changed;
        int current;
    };
    IntStat stat(0, 10);
    EXPECT_EQ(stat.Current, 0);
    Watcher watcher(stat);
    // Each step starts from the value the last one left. From 0, setting 15 clamps to 10 and
    // counts as a change; setting 10 is then no change; -3 clamps to 0 and changes again.
    // Comparing after the clamp is what makes this work.
    const std::vector<Case> steps = {
        {15, true, 10}, {10, false, 10}, {-3, true, 0}, {0, false, 0}, {4, true, 4}};
    int raised = 0;
    for (const auto& step : steps) {
        EXPECT_EQ(stat.Set(step.set), step.changed) << step.set;
        EXPECT_EQ(stat.Current, step.current) << step.set;
        // Running total of the events expected so far, so both a missing and a surplus event show
        // up at the step that caused it.
        raised += step.changed ? 1 : 0;
        EXPECT_EQ(watcher.count, raised) << step.set;
    }
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Get<int>(), 4);
    EXPECT_EQ(IntStat(0, 10, 50).Current, 50) << "construction does not clamp";
}

TEST(StatsTest, DirtyMarkRaisesOnlyWhenSet) {
    BoolStat stat(false);
    Watcher watcher(stat);
    // Marking raises Changed, clearing does not, hence one event for the two calls.
    stat.SetIsDirty(true);
    stat.SetIsDirty(false);
    EXPECT_EQ(watcher.count, 1);
    EXPECT_FALSE(stat.IsDirty());
}

TEST(StatsTest, PlainHoldersStoreOnlyRealChanges) {
    FloatStat ratio(0.0f, 1.0f, 0.5f);
    EXPECT_FALSE(ratio.Set(0.5f));
    // nextafter gives the closest float above 0.5, so this passes only if values are compared
    // exactly, with no tolerance.
    EXPECT_TRUE(ratio.Set(std::nextafter(0.5f, 1.0f)));
    EXPECT_TRUE(ratio.Set(2.0f));
    EXPECT_EQ(ratio.Current, 1.0f);

    LongStat big(0, std::numeric_limits<std::int64_t>::max());
    // 2^40 does not fit in 32 bits, so a holder that narrowed the value on its way in or out would
    // fail here.
    EXPECT_TRUE(big.Set(std::int64_t{1} << 40));
    EXPECT_EQ(big.Get<std::int64_t>(), std::int64_t{1} << 40);

    BoolStat sound(true);
    EXPECT_FALSE(sound.Set(true));
    EXPECT_TRUE(sound.Set(false));

    StringStat name("ann");
    EXPECT_FALSE(name.Set("ann"));
    EXPECT_TRUE(name.Set(std::string("bob")));
    EXPECT_EQ(name.Get<std::string>(), "bob");
}

TEST(StatsTest, DateStatHoldsTicksOverTheWholeRange) {
    DateStat empty;
    EXPECT_EQ(empty.Current, DateTime::MinValue().Ticks());
    EXPECT_EQ(empty.Min, DateTime::MinValue().Ticks());
    EXPECT_EQ(empty.Max, DateTime::MaxValue().Ticks());

    const DateTime date = DateTime::Create(2024, 3, 1, 12);
    DateStat stat(date.Ticks());
    EXPECT_EQ(stat.Get<DateTime>(), date);
    EXPECT_FALSE(stat.Set(date));
    // Max can be lowered after construction and applies to the next Set: a date five days on is
    // cut back to one day on, which still differs from the held date and so counts as a change.
    stat.Max = date.AddDays(1).Ticks();
    EXPECT_TRUE(stat.Set(date.AddDays(5)));
    EXPECT_EQ(stat.Current, date.AddDays(1).Ticks());
    // Current is kept in ticks, yet Set accepts a DateTime and refuses the bare tick count.
    EXPECT_THROW(stat.Set(date.Ticks()), InvalidCastException);
}

TEST(StatsTest, OtherTypesThanTheHoldersOwnFailAndChangeNothing) {
    IntStat number(0, 10, 5);
    BoolStat flag(true);
    DateStat date;
    DictStat<int, int> leagues(R"({"_keys":[1],"_values":[2]})");
    // Conversions that C++ would do silently, such as int to float or bool to int, are refused
    // too. A dictionary holder can be read as its own collection type but is set from text, so
    // even a matching collection is rejected by Set.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"int as float", [&] { number.Get<float>(); }},
        {"set a long on an int", [&] { number.Set(std::int64_t{3}); }},
        {"bool as int", [&] { flag.Get<int>(); }},
        {"date as ticks", [&] { date.Get<std::int64_t>(); }},
        {"dict as another dict", [&] { leagues.Get<ObservableDict<int, std::string>>(); }},
        {"dict as text", [&] { leagues.Get<std::string>(); }},
        {"dict set with a collection", [&] { leagues.Set(ObservableDict<int, int>()); }},
    };
    for (const auto& [name, call] : cases) {
        // The check names the base class, so exceptions derived from std::bad_cast count as well.
        EXPECT_THROW(call(), std::bad_cast) << name;
    }
    EXPECT_EQ(number.Current, 5);
    EXPECT_EQ(leagues.Current, R"({"_keys":[1],"_values":[2]})");
    EXPECT_FALSE(number.IsDirty() || flag.IsDirty() || leagues.IsDirty());
}

TEST(StatsTest, ListStatTakesABareArrayAndWritesItsOwnForm) {
    // The JSON library writes object keys in sorted order, so amount comes before id here although
    // the bare array below has them the other way round.
    const std::string wrapped = R"({"_list":[{"amount":5,"id":"gem"},{"amount":1,"id":"key"}]})";
    for (const std::string& text :
         {std::string(R"([{"id":"gem","amount":5},{"id":"key","amount":1}])"), wrapped}) {
        ListStat<Reward> stat(text);
        const auto& rewards = stat.Get<ObservableList<Reward>>();
        EXPECT_EQ(std::vector<Reward>(rewards.begin(), rewards.end()),
                  (std::vector<Reward>{{"gem", 5}, {"key", 1}}))
            << text;
        EXPECT_EQ(stat.Current, wrapped);
        // Rewriting the text into the wrapped form while loading does not count as a change.
        EXPECT_FALSE(stat.IsDirty());
    }
    EXPECT_EQ(ListStat<Reward>().Current, R"({"_list":[]})");
    EXPECT_THROW(ListStat<Reward>("[{"), nlohmann::json::exception);
}

TEST(StatsTest, MutatingTheDictionaryFromGetMarksDirtyAndRewritesCurrent) {
    DictStat<int, int> stat;
    EXPECT_EQ(stat.Current, R"({"_keys":[],"_values":[]})");
    std::vector<std::string> seenAtChange;
    // Reads Current inside the event to catch the order of the two steps: Changed is raised first
    // and the text rewritten after it. A subscriber that needs the new content cannot take it from
    // Current at that moment.
    engine::Subscription watch(stat.Changed, [&] { seenAtChange.push_back(stat.Current); });

    stat.Get<ObservableDict<int, int>>().Add(7, 3);
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Current, R"({"_keys":[7],"_values":[3]})");
    EXPECT_EQ(seenAtChange, (std::vector<std::string>{R"({"_keys":[],"_values":[]})"}))
        << "subscribers still read the previous text";
}

TEST(StatsTest, DictStatSetRefillsTheLiveCollectionFromText) {
    DictStat<int, int> stat(R"({"_keys":[1],"_values":[10]})");
    // The reference is kept across both Sets below; Set has to refill this same collection and not
    // replace it, or holders of the reference would go on reading old entries.
    auto& live = stat.Get<ObservableDict<int, int>>();
    int collectionChanges = 0;
    engine::Subscription watch(live.Changed, [&] { ++collectionChanges; });

    EXPECT_FALSE(stat.Set(stat.Current));
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_TRUE(stat.Set(R"({"_keys":[2,3],"_values":[20,30]})"));
    EXPECT_EQ(live.Keys(), (std::vector<int>{2, 3}));
    // One event for the clear plus two for the entries 2 and 3.
    EXPECT_EQ(collectionChanges, 3) << "the clear and one per entry";
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Current, R"({"_keys":[2,3],"_values":[20,30]})");

    // Parsing has to succeed before the clear, otherwise bad text would empty the collection.
    EXPECT_THROW(stat.Set("{not json"), nlohmann::json::exception);
    EXPECT_EQ(live.Keys(), (std::vector<int>{2, 3})) << "nothing is lost on malformed text";
    EXPECT_EQ(stat.Current, R"({"_keys":[2,3],"_values":[20,30]})");
}

TEST(StatsTest, ReconstructTakesStoredTextSilentlyAndKeepsTheCollectionLive) {
    ListStat<Reward> stat;
    auto& live = stat.Get<ObservableList<Reward>>();
    Watcher watcher(stat);
    const std::string stored = R"({"_list":[{"amount":2,"id":"coin"}]})";
    // Loads saved text without an event or a dirty mark, since the value already matches what is
    // stored.
    stat.Reconstruct(stored);
    EXPECT_EQ(stat.Current, stored);
    EXPECT_EQ(live.Count(), 1u);
    EXPECT_EQ(watcher.count, 0);
    EXPECT_FALSE(stat.IsDirty());

    // Shows that the holder still listens to the collection after Reconstruct: a later Add marks
    // it dirty and rewrites the text.
    live.Add({"gem", 1});
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Current, R"({"_list":[{"amount":2,"id":"coin"},{"amount":1,"id":"gem"}]})");
}

TEST(StatsTest, ObjectStatHoldsAModelAndItsText) {
    ObjectStat<Profile> stat(R"({"level":3,"name":"ann"})");
    EXPECT_EQ(stat.Get<Profile>().name, "ann");
    EXPECT_EQ(ObjectStat<Profile>().Get<Profile>().level, 0) << "an empty text gives a new model";

    Profile same;
    same.name = "ann";
    same.level = 3;
    // A separate object with equal fields is no change, so models are compared by content and not
    // by address.
    EXPECT_FALSE(stat.Set(same));
    same.level = 4;
    EXPECT_TRUE(stat.Set(same));
    EXPECT_EQ(stat.Current, R"({"level":4,"name":"ann"})");
    EXPECT_TRUE(stat.Set(R"({"level":9,"name":"bob"})"));
    EXPECT_EQ(stat.Get<Profile>().level, 9);

    stat.Get<Profile>().level = 10;
    // Assigning a plain field tells nobody; raising PropertyChanged is what brings Current up to
    // date.
    stat.Get<Profile>().PropertyChanged.Raise();
    EXPECT_EQ(stat.Current, R"({"level":10,"name":"bob"})");

    try {
        stat.Set(5);
        FAIL() << "an int is not a model";
    } catch (const InvalidCastException& error) {
        // The message carries readable type names, including the namespace, so renaming or moving
        // Profile changes the expected text.
        EXPECT_STREQ(error.what(), "Cannot cast value of type int to type (anonymous namespace)::Profile");
    }
}
