#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace localserver {

/// A value bound to a `?` of a statement.
struct SqlValue {
  SqlValue(std::int64_t number) : value(number) {}
  SqlValue(int number) : value(std::int64_t{number}) {}
  SqlValue(std::string text) : value(std::move(text)) {}
  SqlValue(const char* text) : value(text) {}
  /// Absent text is NULL.
  SqlValue(const std::optional<std::string>& text) {
    if (text) value = *text;
  }

  std::variant<std::monostate, std::int64_t, std::string> value;
};

/// One result row, read by column name. NULL reads as 0 or as empty text.
struct Row {
  struct Cell {
    std::string column;
    std::int64_t number = 0;
    std::string text;
  };

  int Int(std::string_view column) const { return static_cast<int>(Int64(column)); }
  std::int64_t Int64(std::string_view column) const { return Find(column).number; }
  const std::string& Text(std::string_view column) const { return Find(column).text; }
  const Cell& Find(std::string_view column) const;

  std::vector<Cell> cells;
};

/// The server's SQLite store, for one thread at a time. Failures throw `std::runtime_error`.
/// Statements may call `secret_hash(text)`, the form in which device ids and tokens are kept.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  std::vector<Row> Query(std::string_view statement, const std::vector<SqlValue>& values = {});
  std::optional<Row> QueryOne(std::string_view statement, const std::vector<SqlValue>& values = {});
  /// Gives the number of rows changed.
  int Execute(std::string_view statement, const std::vector<SqlValue>& values = {});
  /// Runs several statements that take no values.
  void ExecuteAll(const std::string& statements);

 private:
  friend class Transaction;
  void Check(int status) const;

  sqlite3* _connection = nullptr;
};

/// Rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& _database;
};

}  // namespace localserver
