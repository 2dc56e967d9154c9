#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences in an SQLite file, marked as this game's by its application id. Every write is committed
// before the call returns, so a killed process keeps all it wrote. A damaged file is moved aside and a
// fresh one started. A file that cannot be used for another reason (no permission, locked, another
// program's database) is left as it is, and the store keeps its values in memory for the run.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // lockWait: how long to wait for another instance that holds the file's lock.
    explicit SqlitePreferenceStore(std::filesystem::path path,
                                   std::chrono::milliseconds lockWait = std::chrono::seconds(2));
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // False when the file could not be opened and values live in memory only.
    bool IsPersistent() const { return _db != nullptr; }
    // The file is an SQLite database of another program (left untouched).
    bool IsForeignDatabase() const { return _isForeignDatabase; }

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::optional<PreferenceValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const PreferenceValue& value) override;

private:
    enum class OpenOutcome { Opened, Damaged, Foreign, Failed };
    struct OpenResult {
        OpenOutcome outcome;
        std::string reason;
    };

    OpenResult TryOpen();
    // Opened when the open file is this game's store; marked tells whether it carries the mark yet.
    OpenResult CheckOwner(bool& marked);
    OpenResult Fail(int code, std::string_view step);
    void Close();
    void ReportFailure(const std::string& what) const;

    std::filesystem::path _path;
    std::chrono::milliseconds _lockWait;
    bool _isForeignDatabase = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _exists = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    std::unique_ptr<MemoryPreferenceStore> _fallback;
};

}  // namespace platform
