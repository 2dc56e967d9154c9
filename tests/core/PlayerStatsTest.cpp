/*
 * Checks how named stats are loaded from Preferences, changed in memory and written back.
 * Initialize takes a map of stat holders, loads the keys that are already stored and writes
 * defaults for the rest, so a test must fill Preferences before calling it. Set only marks a stat
 * dirty; the save comes later from a timed routine, a pause, a quit or an explicit SaveDirtyStats.
 * TempStats offers similar calls but never touches Preferences in the case tested here.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/BoolStat.h"
#include "core/DateStat.h"
#include "core/DictStat.h"
#include "core/FloatStat.h"
#include "core/IntStat.h"
#include "core/InvalidCastException.h"
#include "core/LongStat.h"
#include "core/ObjectStat.h"
#include "core/OstLog.h"
#include "core/PlayerStats.h"
#include "core/StringStat.h"
#include "core/TempStats.h"
#include "engine/HeadlessApp.h"
#include "engine/Time.h"
#include "platform/Preferences.h"
#include "support/LogCapture.h"

using platform::Preferences;

namespace {

// Has a JSON conversion, so the refusal test shows that being convertible is not enough for a stat
// to be stored.
struct Note {
    std::string text;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Note, text)

using Leagues = ObservableDict<int, int>;

struct PlayerStatsTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    // The arguments are minimum, maximum and default. With no stored coins, Initialize writes the
    // default 5, which the save tests use as their starting value.
    static void InitializeCoins() {
        PlayerStats::Initialize({{"coins", std::make_shared<IntStat>(0, 100, 5)}});
    }

    test::LogCapture log;
    engine::HeadlessApp app;
};

}  // namespace

TEST_F(PlayerStatsTest, InitializeLoadsStoredKeysAndWritesDefaultsOfTheOthers) {
    const DateTime date = DateTime::Create(2025, 6, 30, 8);
    // 500 lies above the maximum of 100 on purpose: loading does not clamp. "level" and "title"
    // are left unstored so that their defaults get written.
    Preferences::SetInt("coins", 500);
    Preferences::SetFloat("ratio", 0.25f);
    // 2 to the power 40 does not fit in 32 bits, so a load through a plain int would lose it.
    Preferences::SetInt64("big", std::int64_t{1} << 40);
    // A stored 0 must win over the default true, so the result shows that the value was really
    // read.
    Preferences::SetInt("sound", 0);
    Preferences::SetString("name", "ann");
    Preferences::SetInt64("last", date.Ticks());
    Preferences::SetString("leagues", R"({"_keys":[4],"_values":[2]})");
    auto leagues = std::make_shared<DictStat<int, int>>();

    PlayerStats::Initialize({
        {"coins", std::make_shared<IntStat>(0, 100, 5)},
        {"ratio", std::make_shared<FloatStat>(0.0f, 1.0f)},
        {"big", std::make_shared<LongStat>(-1, std::int64_t{1} << 50)},
        {"sound", std::make_shared<BoolStat>(true)},
        {"name", std::make_shared<StringStat>("")},
        {"last", std::make_shared<DateStat>()},
        {"leagues", leagues},
        {"level", std::make_shared<IntStat>(1, 99, 7)},
        {"title", std::make_shared<StringStat>("rookie")},
    });

    EXPECT_EQ(PlayerStats::Get<int>("coins"), 500) << "a stored value is taken as it is";
    EXPECT_EQ(PlayerStats::GetMin<int>("coins"), 0);
    EXPECT_EQ(PlayerStats::GetMax<int>("coins"), 100);
    EXPECT_EQ(PlayerStats::Get<float>("ratio"), 0.25f);
    EXPECT_EQ(PlayerStats::GetMax<float>("ratio"), 1.0f);
    EXPECT_EQ(PlayerStats::Get<std::int64_t>("big"), std::int64_t{1} << 40);
    EXPECT_EQ(PlayerStats::GetMin<std::int64_t>("big"), -1);
    EXPECT_FALSE(PlayerStats::Get<bool>("sound"));
    EXPECT_EQ(PlayerStats::Get<std::string>("name"), "ann");
    EXPECT_EQ(PlayerStats::Get<DateTime>("last"), date);
    // Comparing addresses proves that Get returns the holder's own dictionary and that loading did
    // not replace it with another object.
    EXPECT_EQ(&PlayerStats::Get<Leagues>("leagues"), &leagues->Get<Leagues>()) << "collections load in place";
    EXPECT_EQ(leagues->Get<Leagues>().Item(4), 2);

    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetString("title"), "rookie");
    EXPECT_TRUE(PlayerStats::HasStat("title"));
    EXPECT_FALSE(PlayerStats::HasStat("gems"));
}

TEST_F(PlayerStatsTest, DirtyStatsAreSavedEveryFifteenSecondsOfRealTime) {
    InitializeCoins();
    PlayerStats::Set("coins", 40);
    EXPECT_EQ(Preferences::GetInt("coins"), 5) << "a set is not saved at once";
    // The first step saves without waiting for an interval to pass; the set below then has to wait
    // for the next one.
    app.Step();
    EXPECT_EQ(Preferences::GetInt("coins"), 40) << "the routine saves on its first step";

    // With the time scale at 0 scaled time stands still, so only a timer on real time can fire. It
    // must not have done so after 14.9 seconds, but must have by 15.1.
    engine::Time::SetTimeScale(0.0f);
    PlayerStats::Set("coins", 60);
    app.RunFor(14.9);
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    app.RunFor(0.2);
    EXPECT_EQ(Preferences::GetInt("coins"), 60);
}

TEST_F(PlayerStatsTest, PauseAndQuitSaveDirtyStatsButResumingDoesNot) {
    auto coins = std::make_shared<IntStat>(0, 100, 5);
    PlayerStats::Initialize({{"coins", coins}});
    PlayerStats::Set("coins", 40);
    // The app is never stepped in this test, so the timed routine cannot be what saves. False
    // means resuming, and the stored value stays at the default 5.
    PlayerStats::OnApplicationPause(false);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    PlayerStats::OnApplicationPause(true);
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    EXPECT_FALSE(coins->IsDirty());

    // The pause cleared the dirty flag, so a new change is needed before quitting has anything to
    // write.
    PlayerStats::Set("coins", 41);
    PlayerStats::OnApplicationQuit();
    EXPECT_EQ(Preferences::GetInt("coins"), 41);
}

TEST_F(PlayerStatsTest, CollectionChangesAreSavedAsTheirText) {
    PlayerStats::Initialize({{"leagues", std::make_shared<DictStat<int, int>>()}});
    EXPECT_EQ(Preferences::GetString("leagues"), R"({"_keys":[],"_values":[]})");
    // The entry is added straight to the live dictionary without calling Set. It is still saved,
    // so the collection's own change must mark the stat dirty.
    PlayerStats::Get<Leagues>("leagues").Add(3, 1);
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Preferences::GetString("leagues"), R"({"_keys":[3],"_values":[1]})");
}

TEST_F(PlayerStatsTest, AHolderOfAKindThatCannotBeStoredIsRefused) {
    Preferences::SetString("note", R"({"text":"hi"})");
    try {
        PlayerStats::Initialize({{"note", std::make_shared<ObjectStat<Note>>()}});
        FAIL() << "a model of its own type is not stored";
    } catch (const InvalidCastException& error) {
        // The text is compared exactly, including the namespace in the type name and the trailing
        // space.
        EXPECT_STREQ(error.what(),
                     "Wrong Type (anonymous namespace)::Note in default player data dictionary ");
    }
}

TEST_F(PlayerStatsTest, MissingKeysAndWrongRangeTypesFail) {
    InitializeCoins();
    // Three failures are kept apart: an unknown key gives out_of_range, a number type other than
    // the stat's own gives InvalidCastException, and a type that is not accepted as a number gives
    // CustomStatException.
    EXPECT_THROW(PlayerStats::Get<int>("gems"), std::out_of_range);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "gems does NOT exist in DefaultPlayerStats."));
    EXPECT_THROW(PlayerStats::Set("gems", 1), std::out_of_range);
    EXPECT_THROW(PlayerStats::GetMin<float>("coins"), InvalidCastException);
    try {
        PlayerStats::GetMax<double>("coins");
        FAIL() << "double is not a stat number";
    } catch (const CustomStatException& error) {
        EXPECT_STREQ(error.what(), "Given Type: double is NOT numerical");
    }
}

TEST_F(PlayerStatsTest, TempStatsKeepValuesInMemoryOnly) {
    TempStats::Initialize(
        {{"combo", std::make_shared<IntStat>(0, 10)}, {"mode", std::make_shared<StringStat>("")}});
    // 12 is above the maximum, so 10 is kept, yet Set still returns true. A caller cannot tell
    // from the result that the value was clamped.
    EXPECT_TRUE(TempStats::Set("combo", 12));
    EXPECT_EQ(TempStats::Get<int>("combo"), 10);
    EXPECT_EQ(TempStats::GetMax<int>("combo"), 10);
    EXPECT_TRUE(TempStats::Set("mode", "rush"));
    EXPECT_EQ(TempStats::Get<std::string>("mode"), "rush");
    EXPECT_THROW(TempStats::Get<int>("gems"), std::out_of_range);
    EXPECT_FALSE(Preferences::HasKey("combo") || Preferences::HasKey("mode"));
}
