/*
 * Keeps preferences in one SQLite table, a row per key with a kind number and a value. The
 * constructor opens the file through TryOpen, which checks ownership and integrity before it sets
 * anything up, then prepares five statements that the key operations share. A damaged file is
 * moved aside and opening is tried once more; any other failure leaves the file in place and puts
 * an in-memory store in _fallback. Each key operation therefore tests _fallback first, and
 * otherwise binds, steps and resets its statement.
 */
#include "platform/SqlitePreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Kinds as written in the file; never renumber.
enum StoredKind : int { kKindInt = 1, kKindFloat = 2, kKindString = 3, kKindInt64 = 4 };

// Read takes the kind from column 0 and the value from column 1, so this order must stay.
constexpr const char* kSelectSql = "SELECT kind, value FROM preferences WHERE key = ?1";
constexpr const char* kExistsSql = "SELECT 1 FROM preferences WHERE key = ?1";
// A conflict replaces kind and value together, so a key that changes from int to string never
// keeps the old kind beside the new value.
constexpr const char* kUpsertSql =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM preferences";
// Marks this game's store in the file header ("RBLL" as SQLite's application id).
constexpr int kApplicationId = 0x52424C4C;
// The value column has no declared type on purpose: SQLite then keeps each value as it was bound,
// where a numeric column would turn the string "12" into a number and Read would reject it.
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// Resets a statement and drops its bindings when a use ends, however it ends.
struct ResetStatement {
    // Despite being a unique_ptr deleter this frees nothing: the statement stays with the store
    // for its next use. The reset also ends the statement's read or write, so that it does not go
    // on holding a lock.
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};
using StatementUse = std::unique_ptr<sqlite3_stmt, ResetStatement>;

bool IsDamage(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need only be valid during the call. The
// length is passed, so no terminating zero is needed.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Runs a statement and hands back the first column of its first row ("" when it has no rows).
int QueryText(sqlite3* db, const char* sql, std::string& firstValue) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    firstValue.clear();
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) {
            // The bytes are copied before the statement is finalized, which would free them.
            firstValue.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, 0));
        }
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// One entry of the schema, with just what the ownership check and its message need.
struct SchemaObject {
    std::string type;
    std::string name;
};

// The schema objects that are not SQLite's own.
int ReadSchema(sqlite3* db, std::vector<SchemaObject>& objects) {
    sqlite3_stmt* statement = nullptr;
    // The underscore is escaped because LIKE takes it for any single character; unescaped, a table
    // called "sqliteX" would be hidden from the ownership check as well.
    int rc = sqlite3_prepare_v2(
        db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
        -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    objects.clear();
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        auto column = [statement](int index) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(text ? text : "");
        };
        objects.push_back({column(0), column(1)});
    }
    sqlite3_finalize(statement);
    // SQLITE_DONE is the normal end of the rows; any other code means the list may be incomplete.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Gives text such as "table 'scores', index 'by_name'" for the log.
std::string Listed(const std::vector<SchemaObject>& objects) {
    std::string listed;
    for (const SchemaObject& object : objects) {
        listed += (listed.empty() ? "" : ", ") + object.type + " '" + object.name + "'";
    }
    return listed;
}

// Why the file cannot be read (no permission, for one), or nothing when it can.
std::optional<std::string> UnreadableReason(const fs::path& path) {
    // Opening the file directly gives the system's own reason for the log. It is done before
    // SQLite opens the file, since closing any descriptor drops the POSIX locks this process holds
    // on that file.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::string("the file cannot be read: ") + std::strerror(errno);
    std::fclose(file);
    return std::nullopt;
}

// Has two results: rc tells whether the query ran, and the return value whether the columns match.
// False with SQLITE_OK means a different shape, not an error.
bool HasExpectedColumns(sqlite3* db, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('preferences')", -1, &statement,
                            nullptr);
    if (rc != SQLITE_OK) return false;
    // Names and order must both match. pk is the column's place in the primary key, counted from
    // 1, and 0 for a column outside it.
    constexpr std::pair<std::string_view, int> kExpected[] = {{"key", 1}, {"kind", 0}, {"value", 0}};
    size_t index = 0;
    bool matches = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int pk = sqlite3_column_int(statement, 1);
        if (index >= std::size(kExpected) || name == nullptr || kExpected[index].first != name ||
            kExpected[index].second != pk) {
            matches = false;
        }
        // Counts surplus columns too. A table with only key and kind ends at 2 and fails the final
        // comparison with 3, although each column it has matched.
        ++index;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return matches && index == std::size(kExpected);
}

// The stamp has 16 characters, well within the buffer, and no colons or spaces, so it can be part
// of a file name.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames a damaged file, with any journal files beside it, to an unused name next to it.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    std::error_code ec;
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    fs::path target = base;
    // Names run base, base-2, base-3 and so on. The search matters because a rename replaces an
    // existing file without asking, which would lose an earlier damaged copy.
    for (int attempt = 2; fs::exists(target, ec); ++attempt) target = base + "-" + std::to_string(attempt);
    // The database goes first: when this fails, the journals have not been touched and the file is
    // still whole in its old place.
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A journal left next to a fresh file would be replayed into it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        // The suffix is carried over to the new name, so the moved database and its journals still
        // belong together for a later recovery.
        const fs::path journal = path.string() + suffix;
        if (!fs::exists(journal, ec)) continue;
        fs::rename(journal, target.string() + suffix, ec);
        // Losing the journal is preferred to leaving it beside the new file.
        if (ec) fs::remove(journal, ec);
    }
    return target;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, std::chrono::milliseconds lockWait)
    : _path(std::move(path)), _lockWait(lockWait) {
    OpenResult result = TryOpen();
    if (result.outcome == OpenOutcome::Damaged) {
        std::string error;
        if (auto aside = MoveAside(_path, error)) {
            engine::Log::Error("Preferences file " + Quoted(_path) + " is damaged (" + result.reason +
                               "); moved it to " + Quoted(*aside) + " and started a fresh one");
            // There is only one retry. Should the new file come out damaged as well, the block
            // below treats it like any other failure.
            result = TryOpen();
        } else {
            result = {OpenOutcome::Failed, result.reason + "; could not move it aside: " + error};
        }
    }
    if (result.outcome != OpenOutcome::Opened) {
        // Leaves no connection or statement behind; harmless when TryOpen has already closed them.
        Close();
        _isForeignDatabase = result.outcome == OpenOutcome::Foreign;
        const std::string what = _isForeignDatabase
                                     ? "Preferences file " + Quoted(_path) + " is not this game's"
                                     : "Cannot open preferences file " + Quoted(_path);
        engine::Log::Error(what + " (" + result.reason +
                           "); the file is left as it is and preferences are kept in memory for this run");
        // From here on each key operation goes to this store, and what it holds is lost when the
        // run ends.
        _fallback = std::make_unique<MemoryPreferenceStore>();
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

// Runs every step needed before the first read or write, and returns Opened only with all five
// statements ready. Each failing path closes the connection, so the caller may move the file or
// try again straight away.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen() {
    std::error_code ec;
    // A file that does not exist yet skips the check and is created by the open below.
    if (fs::is_regular_file(_path, ec)) {
        if (std::optional<std::string> reason = UnreadableReason(_path))
            return {OpenOutcome::Failed, *reason};
    }

    // SQLite usually gives a handle even when opening fails. Fail reads the message from it and
    // then closes it.
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "open");
    sqlite3_extended_result_codes(_db, 1);
    // A file that cannot be written opens read-only, and every save would fail.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        Close();
        return {OpenOutcome::Failed, "the file cannot be written"};
    }
    // Another instance may hold the lock for a moment.
    sqlite3_busy_timeout(_db, static_cast<int>(_lockWait.count()));

    bool marked = false;
    // Must stay ahead of the journal mode, the table and the mark, all of which write to the file:
    // another program's database has to be left unchanged.
    if (OpenResult owner = CheckOwner(marked); owner.outcome != OpenOutcome::Opened) return owner;

    std::string text;
    // The argument stops the check at the first problem, which is enough to call the file damaged.
    // A sound file gives the single row "ok".
    if ((rc = QueryText(_db, "PRAGMA quick_check(1)", text)) != SQLITE_OK) return Fail(rc, "check");
    if (text != "ok") {
        Close();
        // Keeps the reason on one line of the log.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return {OpenOutcome::Damaged, "integrity check failed: " + text};
    }

    if ((rc = QueryText(_db, "PRAGMA journal_mode = WAL", text)) != SQLITE_OK) return Fail(rc, "set journal");
    if (text != "wal") {
        engine::Log::Warning("Preferences file " + Quoted(_path) + " runs without WAL: " + text);
    }
    // In WAL mode each commit survives a killed process; only a power cut may lose the newest ones.
    if ((rc = sqlite3_exec(_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Fail(rc, "set synchronous");
    }
    // Does nothing when the table exists; a new file, or a marked one without the table, gets it
    // here.
    if ((rc = sqlite3_exec(_db, kCreateSql, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Fail(rc, "create table");
    }
    // Marking comes after the table. A run killed between the two leaves an unmarked file holding
    // only the preferences table, which CheckOwner accepts and the next run marks.
    if (!marked) {
        const std::string mark = "PRAGMA application_id = " + std::to_string(kApplicationId);
        if ((rc = sqlite3_exec(_db, mark.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return Fail(rc, "mark");
    }

    // Prepared only now because compiling them needs the table to exist. The addresses let the
    // loop fill the members directly, so Close can finalize those already prepared if a later one
    // fails.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_select, kSelectSql}, {&_exists, kExistsSql},       {&_upsert, kUpsertSql},
        {&_delete, kDeleteSql}, {&_deleteAll, kDeleteAllSql},
    };
    for (auto [statement, sql] : statements) {
        rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "prepare");
    }
    return {OpenOutcome::Opened, {}};
}

// Decides whether the file may be used, without writing to it. Opened here means only that the
// checks passed; marked tells TryOpen whether the id still has to be written. Foreign keeps the
// constructor from moving the file, Damaged makes it do so.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::CheckOwner(bool& marked) {
    std::string id;
    int rc = QueryText(_db, "PRAGMA application_id", id);
    if (rc != SQLITE_OK) return Fail(rc, "read the header");
    marked = id == std::to_string(kApplicationId);
    // Zero is what SQLite reports for a file without an id, so it proves nothing and the tables
    // have to decide.
    if (!marked && id != "0") {
        Close();
        return {OpenOutcome::Foreign, "its application id is " + id};
    }

    std::vector<SchemaObject> objects;
    if ((rc = ReadSchema(_db, objects)) != SQLITE_OK) return Fail(rc, "read schema");
    const auto preferences = std::find_if(objects.begin(), objects.end(), [](const SchemaObject& object) {
        return object.name == "preferences";
    });
    bool expectedShape = false;
    // A view or index named preferences leaves expectedShape false, the same as a table with other
    // columns.
    if (preferences != objects.end() && preferences->type == "table") {
        expectedShape = HasExpectedColumns(_db, rc);
        if (rc != SQLITE_OK) return Fail(rc, "read schema");
    }
    // Without the mark the file is this game's only when it is empty or holds the preferences table
    // alone: a store made before the mark, which is then marked.
    if (!marked && !objects.empty() && !(objects.size() == 1 && expectedShape)) {
        Close();
        return {OpenOutcome::Foreign, "another program's database, holding " + Listed(objects)};
    }
    // An unmarked file with a wrong shape has already been turned away as foreign, so this one
    // bears the mark and may be moved aside. A marked file with no preferences table passes,
    // whatever else it holds.
    if (preferences != objects.end() && !expectedShape) {
        Close();
        return {OpenOutcome::Damaged, "the preferences table has an unexpected shape"};
    }
    return {OpenOutcome::Opened, {}};
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Fail(int code, std::string_view step) {
    // The message has to be copied before Close, since its text belongs to the connection. With no
    // connection the code alone supplies a general text.
    std::string reason = std::string(step) + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
    Close();
    return {IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed, std::move(reason)};
}

// May be called at any stage and more than once: SQLite ignores null statements and a null
// connection, and the pointers are cleared after use.
void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&_select, &_exists, &_upsert, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // Comes after the statements, because a connection with unfinalized statements would stay open
    // in the background and hold on to the file.
    sqlite3_close_v2(_db);
    _db = nullptr;
}

// Takes the connection's latest error, so it has to run before another SQLite call replaces that.
// It needs an open connection and is not for use with the fallback.
void SqlitePreferenceStore::ReportFailure(const std::string& what) const {
    engine::Log::Error("Could not " + what + " in " + Quoted(_path) + ": " + sqlite3_errmsg(_db));
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    if (_fallback) return _fallback->HasKey(key);
    // Declared before the binding so that the reset happens on every way out; the next use would
    // otherwise find a statement still in progress, which refuses new bindings.
    StatementUse use(_exists);
    BindText(_exists, 1, key);
    const int rc = sqlite3_step(_exists);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("look up preference '" + std::string(key) + "'");
    // A failed lookup is logged and then looks the same as a missing key.
    return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (_fallback) return _fallback->DeleteKey(key);
    StatementUse use(_delete);
    BindText(_delete, 1, key);
    // Deleting a key that does not exist also ends in SQLITE_DONE and is no error.
    if (sqlite3_step(_delete) != SQLITE_DONE) ReportFailure("delete preference '" + std::string(key) + "'");
}

void SqlitePreferenceStore::DeleteAll() {
    if (_fallback) return _fallback->DeleteAll();
    StatementUse use(_deleteAll);
    // One statement is one transaction: either every row goes or, on failure, none does.
    if (sqlite3_step(_deleteAll) != SQLITE_DONE) ReportFailure("delete every preference");
}

std::optional<PreferenceValue> SqlitePreferenceStore::Read(std::string_view key) const {
    if (_fallback) return _fallback->Read(key);
    StatementUse use(_select);
    BindText(_select, 1, key);
    const int rc = sqlite3_step(_select);
    // No row means no such key, an ordinary result that is not logged.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        ReportFailure("read preference '" + std::string(key) + "'");
        return std::nullopt;
    }

    // A value that does not fit its kind (an edited file) reads as missing.
    const int type = sqlite3_column_type(_select, 1);
    // An unknown kind number matches no case and reads as missing, like a value of the wrong type.
    switch (sqlite3_column_int(_select, 0)) {
        case kKindInt: {
            // Read with 64 bits so that the range can be checked: 2147483648 under the int kind is
            // one too large and reads as missing, where a plain int read would have cut it down to
            // another number.
            const sqlite3_int64 value = sqlite3_column_int64(_select, 1);
            if (type == SQLITE_INTEGER && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                return PreferenceValue(static_cast<int>(value));
            }
            break;
        }
        case kKindFloat:
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
            // A whole number put in by hand is accepted as well: 2 reads as 2.0.
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                return PreferenceValue(static_cast<float>(sqlite3_column_double(_select, 1)));
            }
            break;
        case kKindString:
            if (type == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
                // The byte count keeps any zero characters inside the string. The copy is made
                // before the statement is reset, which would invalidate the pointer.
                return PreferenceValue(std::string(text, sqlite3_column_bytes(_select, 1)));
            }
            break;
        case kKindInt64:
            if (type == SQLITE_INTEGER)
                return PreferenceValue(std::int64_t{sqlite3_column_int64(_select, 1)});
            break;
    }
    return std::nullopt;
}

// Stores the kind number that belongs to the variant's alternative next to the value, the pairing
// that Read checks. A failed save is logged but not reported to the caller, and the previous row
// stays as it was.
void SqlitePreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    if (_fallback) return _fallback->Write(key, value);
    StatementUse use(_upsert);
    BindText(_upsert, 1, key);
    std::visit(
        [this](const auto& stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, int>) {
                sqlite3_bind_int(_upsert, 2, kKindInt);
                sqlite3_bind_int64(_upsert, 3, stored);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_int(_upsert, 2, kKindFloat);
                // Widening a float to double is exact, so Read gets the same float back when it
                // narrows it.
                sqlite3_bind_double(_upsert, 3, stored);
            } else if constexpr (std::is_same_v<T, std::string>) {
                sqlite3_bind_int(_upsert, 2, kKindString);
                BindText(_upsert, 3, stored);
            } else {
                // Stops the build if PreferenceValue gains an alternative without a branch here;
                // Read and the kind numbers then need one too.
                static_assert(std::is_same_v<T, std::int64_t>);
                sqlite3_bind_int(_upsert, 2, kKindInt64);
                sqlite3_bind_int64(_upsert, 3, stored);
            }
        },
        value);
    // Also reached when another instance holds the lock for longer than the wait set at opening.
    if (sqlite3_step(_upsert) != SQLITE_DONE) ReportFailure("save preference '" + std::string(key) + "'");
}

}  // namespace platform
