#include <memory>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

using platform::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override { Preferences::Install(nullptr); }
};

TEST_F(PreferencesTest, UsesAMemoryStoreUntilOneIsInstalled) {
    EXPECT_NE(dynamic_cast<platform::MemoryPreferenceStore*>(&Preferences::Store()), nullptr);
    Preferences::SetInt("level", 2);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, ForwardsEveryCallToTheInstalledStore) {
    test::TempFolder folder;
    const auto file = folder / "preferences.db";
    Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(file));

    Preferences::SetInt("int", 1);
    Preferences::SetFloat("float", 1.5f);
    Preferences::SetString("string", "text");
    Preferences::SetInt64("int64", -(std::int64_t{1} << 40));
    Preferences::SetInt("gone", 3);
    Preferences::DeleteKey("gone");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_TRUE(Preferences::HasKey("int"));
    EXPECT_EQ(Preferences::GetInt("missing", 4), 4);

    Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(file));
    EXPECT_EQ(Preferences::GetInt("int"), 1);
    EXPECT_EQ(Preferences::GetFloat("float"), 1.5f);
    EXPECT_EQ(Preferences::GetString("string"), "text");
    EXPECT_EQ(Preferences::GetInt64("int64"), -(std::int64_t{1} << 40));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("int"));
    Preferences::Install(nullptr);  // closes the file before its folder goes
}

TEST_F(PreferencesTest, InstallingNothingPutsBackAFreshMemoryStore) {
    Preferences::Install(std::make_unique<platform::MemoryPreferenceStore>());
    Preferences::SetString("name", "old");
    Preferences::Install(nullptr);
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_NE(dynamic_cast<platform::MemoryPreferenceStore*>(&Preferences::Store()), nullptr);
}

TEST_F(PreferencesTest, DeletingAllAndDetachingKeepsLaterWritesOutOfTheStore) {
    test::TempFolder folder;
    const auto file = folder / "preferences.db";
    Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(file));
    Preferences::SetInt("level", 4);

    Preferences::DeleteAllAndDetach();
    EXPECT_FALSE(Preferences::HasKey("level"));
    // As the saves on quitting do.
    Preferences::SetInt("lastActive", 1);
    EXPECT_TRUE(Preferences::HasKey("lastActive"));

    platform::SqlitePreferenceStore nextRun(file);
    EXPECT_FALSE(nextRun.HasKey("level"));
    EXPECT_FALSE(nextRun.HasKey("lastActive"));
}

}  // namespace
