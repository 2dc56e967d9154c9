#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace server {

class SqliteDatabase;

// A prepared statement of one connection; finalised when it dies.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, sqlite3_stmt* statement);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::optional<std::int64_t> value);
    SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    SqliteStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }

    // True while there is a row to read.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // The first row read by read(statement), if there is one.
    template <typename Read>
    auto First(Read read) -> std::optional<decltype(read(*this))> {
        if (!Step()) return std::nullopt;
        return read(*this);
    }
    // Every row read by read(statement).
    template <typename Read>
    auto All(Read read) -> std::vector<decltype(read(*this))> {
        std::vector<decltype(read(*this))> rows;
        while (Step()) rows.push_back(read(*this));
        return rows;
    }

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    SqliteDatabase* _database;
    sqlite3_stmt* _statement;
};

}  // namespace server
