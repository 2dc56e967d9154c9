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
               [](const fs::path& file) { Query(file, "CREATE TABLE preferences (name TEXT, data BLOB)"); }},
        Damage{"TableIsAView",
               [](const fs::path& file) {
                   Query(file, "CREATE VIEW preferences AS SELECT 'key' AS key, 1 AS kind, 2 AS value");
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
