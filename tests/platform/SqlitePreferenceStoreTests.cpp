#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogChannel;
using platform::SqlitePreferenceStore;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file through a separate connection, as a second process would see it.
std::vector<std::string> Query(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::vector<std::string> rows;
    auto collect = [](void* out, int columns, char** values, char**) {
        std::string row;
        for (int i = 0; i < columns; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
    };
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, collect, &rows, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// The game's mark, as a store carries it.
const std::string kMark = "PRAGMA application_id = 1380076620;";
constexpr const char* kPreferencesTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    test::TempFolder _folder;
    fs::path _file = _folder / "preferences.db";
};

TEST_F(SqlitePreferenceStoreTest, KeepsValuesAcrossReopening) {
    {
        SqlitePreferenceStore store(_file);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("level", 42);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Zoë");
        store.SetInt64("coins", std::int64_t{1} << 50);
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
    }
    SqlitePreferenceStore reopened(_file);
    EXPECT_EQ(reopened.GetInt("level"), 42);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "Zoë");
    EXPECT_EQ(reopened.GetInt64("coins"), std::int64_t{1} << 50);
    EXPECT_FALSE(reopened.HasKey("deleted"));
}

TEST_F(SqlitePreferenceStoreTest, KeepsEveryWriteOfAKilledProcess) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferenceStore store(_file);
        store.SetInt("level", 7);
        store.SetString("name", "kept");
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    SqlitePreferenceStore store(_file);
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetString("name"), "kept");
}

TEST_F(SqlitePreferenceStoreTest, WritesKeysAndValuesVerbatimInWalMode) {
    const std::string hostile = "x'); DELETE FROM preferences; --";
    {
        SqlitePreferenceStore store(_file);
        store.SetString(hostile, hostile);
        store.SetString("plain", "\"value\"");
        EXPECT_THAT(Query(_file, "PRAGMA journal_mode"), ::testing::ElementsAre("wal"));
    }
    EXPECT_THAT(Query(_file, "SELECT key, value FROM preferences ORDER BY key"),
                ::testing::ElementsAre("plain|\"value\"", hostile + "|" + hostile));
}

TEST_F(SqlitePreferenceStoreTest, AcceptsAnEmptyFile) {
    WriteBytes(_file, "");
    test::LogCapture log;
    SqlitePreferenceStore store(_file);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);
    EXPECT_TRUE(FilesStartingWith(_folder.Path(), "preferences.db.corrupt").empty());
}

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
};
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class SqlitePreferenceStoreDamage : public SqlitePreferenceStoreTest,
                                    public ::testing::WithParamInterface<Damage> {};

TEST_P(SqlitePreferenceStoreDamage, MovesTheFileAsideAndStartsFresh) {
    GetParam().apply(_file);
    const std::string damagedBytes = ReadBytes(_file);

    test::LogCapture log;
    {
        SqlitePreferenceStore store(_file);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("level"));
        store.SetInt("level", 3);
    }

    const auto aside = FilesStartingWith(_folder.Path(), "preferences.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damagedBytes);
    EXPECT_TRUE(log.Contains(LogChannel::Error, _file.string()));
    EXPECT_TRUE(log.Contains(LogChannel::Error, aside[0].string()));
    EXPECT_EQ(SqlitePreferenceStore(_file).GetInt("level"), 3);
}

void FillStore(const fs::path& file) {
    SqlitePreferenceStore store(file);
    for (int i = 0; i < 300; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'v'));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePreferenceStoreDamage,
    ::testing::Values(
        Damage{"GarbageBytes",
               [](const fs::path& file) {
                   std::string garbage;
                   for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
                   WriteBytes(file, garbage);
               }},
        Damage{"WrongTableShape",
               [](const fs::path& file) {
                   Query(file, (kMark + "CREATE TABLE preferences (name TEXT, data BLOB)").c_str());
               }},
        Damage{"TableIsAView",
               [](const fs::path& file) {
                   Query(file,
                         (kMark + "CREATE VIEW preferences AS SELECT 'key' AS key, 1 AS kind, 2 AS value")
                             .c_str());
               }},
        Damage{"BrokenPage",
               [](const fs::path& file) {
                   FillStore(file);
                   std::string bytes = ReadBytes(file);
                   ASSERT_GT(bytes.size(), 3u * 4096u);
                   bytes.replace(4096, 4096, std::string(4096, '\xff'));
                   WriteBytes(file, bytes);
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(SqlitePreferenceStoreTest, MarksAFreshStoreAndAStoreMadeBeforeTheMark) {
    SqlitePreferenceStore(_file).SetInt("level", 1);
    EXPECT_THAT(Query(_file, "PRAGMA application_id"), ::testing::ElementsAre("1380076620"));

    const fs::path unmarked = _folder / "unmarked.db";
    Query(unmarked,
          (std::string(kPreferencesTable) + "INSERT INTO preferences VALUES ('level', 1, 12)").c_str());
    test::LogCapture log;
    SqlitePreferenceStore store(unmarked);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("level"), 12) << "no progress is lost";
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);
    EXPECT_THAT(Query(unmarked, "PRAGMA application_id"), ::testing::ElementsAre("1380076620"));
}

// A row of a table of files: what makes the file what it is, and the reason the store gives.
template <typename Setup>
struct FileCase {
    std::string name;
    Setup setup;
    std::string reason;
};
template <typename Setup>
void PrintTo(const FileCase<Setup>& c, std::ostream* out) {
    *out << c.name;
}
template <typename Setup>
std::string NameOf(const ::testing::TestParamInfo<FileCase<Setup>>& info) {
    return info.param.name;
}

// The SQL that made the database.
using ForeignCase = FileCase<std::string>;
class SqlitePreferenceStoreForeign : public SqlitePreferenceStoreTest,
                                     public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(SqlitePreferenceStoreForeign, LeavesAnotherProgramsDatabaseAsItIs) {
    Query(_file, GetParam().setup.c_str());
    const std::string bytes = ReadBytes(_file);

    test::LogCapture log;
    {
        SqlitePreferenceStore store(_file);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.IsForeignDatabase());
        store.SetInt("level", 3);
        EXPECT_EQ(store.GetInt("level"), 3);
    }
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Preferences file '" + _file.string() +
                                                    "' is not this game's (" + GetParam().reason +
                                                    "); the file is left as it is"));
    EXPECT_EQ(ReadBytes(_file), bytes);
    EXPECT_TRUE(FilesStartingWith(_folder.Path(), "preferences.db.").empty());
    EXPECT_FALSE(fs::exists(_file.string() + "-wal"));
}

INSTANTIATE_TEST_SUITE_P(
    Databases, SqlitePreferenceStoreForeign,
    ::testing::Values(ForeignCase{"OtherTables", "CREATE TABLE notes (id INTEGER, text TEXT)",
                                  "another program's database, holding table 'notes'"},
                      ForeignCase{"PreferencesBesideOtherTables",
                                  std::string(kPreferencesTable) + "CREATE TABLE notes (id)",
                                  "another program's database, holding table 'notes', table 'preferences'"},
                      ForeignCase{"PreferencesOfAnotherShape",
                                  "CREATE TABLE preferences (name TEXT, data BLOB)",
                                  "another program's database, holding table 'preferences'"},
                      ForeignCase{"OtherApplicationId",
                                  "PRAGMA application_id = 42;" + std::string(kPreferencesTable),
                                  "its application id is 42"}),
    NameOf<std::string>);

// Runs body in a child process without root's rights, where file modes hold; its exit code.
int RunUnprivileged(const fs::path& folder, const std::function<int()>& body) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && chown(folder.c_str(), kNobody, kNobody) != 0) return 100;
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(101);
        _exit(body());
    }
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 102;
    return WEXITSTATUS(status);
}

// The file's mode.
using BlockedCase = FileCase<fs::perms>;
class SqlitePreferenceStoreBlocked : public SqlitePreferenceStoreTest,
                                     public ::testing::WithParamInterface<BlockedCase> {};

// The file stays where it is, untouched, and keeps the player's values for a later run.
TEST_P(SqlitePreferenceStoreBlocked, KeepsTheFileAndRunsInMemory) {
    SqlitePreferenceStore(_file).SetInt("level", 8);
    const std::string bytes = ReadBytes(_file);
    fs::permissions(_file, GetParam().setup);

    const std::string reason = GetParam().reason;
    const fs::path file = _file;
    EXPECT_EQ(RunUnprivileged(_folder.Path(),
                              [&] {
                                  test::LogCapture log;
                                  SqlitePreferenceStore store(file);
                                  if (store.IsPersistent() || store.IsForeignDatabase()) return 1;
                                  const bool told = log.Contains(
                                      LogChannel::Error, "Cannot open preferences file '" + file.string() +
                                                             "' (" + reason + "); the file is left as it is");
                                  return told ? 0 : 2;
                              }),
              0);

    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(_file), bytes);
    EXPECT_TRUE(FilesStartingWith(_folder.Path(), "preferences.db.corrupt").empty());
    EXPECT_EQ(SqlitePreferenceStore(_file).GetInt("level"), 8);
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePreferenceStoreBlocked,
                         ::testing::Values(BlockedCase{"NoPermission", fs::perms::none,
                                                       "the file cannot be read: Permission denied"},
                                           BlockedCase{"ReadOnly",
                                                       fs::perms::owner_read | fs::perms::group_read |
                                                           fs::perms::others_read,
                                                       "the file cannot be written"}),
                         NameOf<fs::perms>);

TEST_F(SqlitePreferenceStoreTest, LeavesAFileAnotherInstanceHoldsLocked) {
    SqlitePreferenceStore(_file).SetInt("level", 8);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
        SQLITE_OK);

    test::LogCapture log;
    {
        SqlitePreferenceStore store(_file, std::chrono::milliseconds(0));
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.IsForeignDatabase());
    }
    EXPECT_TRUE(log.Contains(LogChannel::Error, "database is locked); the file is left as it is"));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_TRUE(FilesStartingWith(_folder.Path(), "preferences.db.corrupt").empty());
    EXPECT_EQ(SqlitePreferenceStore(_file).GetInt("level"), 8);
}

TEST_F(SqlitePreferenceStoreTest, KeepsValuesInMemoryWhenNoFileCanBeOpened) {
    WriteBytes(_folder / "plain-file", "not a folder");
    const fs::path impossible = _folder / "plain-file" / "preferences.db";

    test::LogCapture log;
    SqlitePreferenceStore store(impossible);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(LogChannel::Error, impossible.string()));

    store.SetInt("level", 9);
    store.SetString("name", "memory");
    EXPECT_EQ(store.GetInt("level"), 9);
    EXPECT_EQ(store.GetString("name"), "memory");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("level"));
}

}  // namespace
