/*
 * Checks that installing the preference store turns down a SQLite database holding foreign tables,
 * while a path of the game's own can be created, written and opened again. The foreign file is
 * compared byte for byte around the refusal.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/PreferenceStoreSetup.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CommandLine WithPrefs(const std::filesystem::path& file) {
    CommandLine options;
    options.headless = true;
    options.preferencesPath = file.string();
    return options;
}

TEST(PreferenceStoreSetup, RefusesAnotherProgramsDatabaseGivenByPrefs) {
    test::TempFolder folder;
    const auto foreign = folder / "notes.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string bytes = ReadBytes(foreign);

    std::string error;
    EXPECT_FALSE(PreferenceStoreSetup::Install(WithPrefs(foreign), error));
    EXPECT_EQ(error,
              "--prefs '" + foreign.string() +
                  "' is another program's database, not this game's preferences; it was left as it is");
    // A setting written after the refusal must not reach the refused file, so the bytes are
    // compared after this write too.
    platform::Preferences::SetInt("level", 4);
    EXPECT_EQ(ReadBytes(foreign), bytes);

    const auto own = folder / "preferences.db";
    ASSERT_TRUE(PreferenceStoreSetup::Install(WithPrefs(own), error));
    platform::Preferences::SetInt("level", 5);
    // Taking the store out between the two installs means the 5 read below has to come from the
    // file, not from the first store.
    platform::Preferences::Install(nullptr);
    ASSERT_TRUE(PreferenceStoreSetup::Install(WithPrefs(own), error));
    EXPECT_EQ(platform::Preferences::GetInt("level"), 5);
    platform::Preferences::Install(nullptr);
}

}  // namespace
