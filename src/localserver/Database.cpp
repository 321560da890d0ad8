#include "localserver/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "localserver/Secrets.h"

namespace localserver {
namespace {

/// An operator's own connection may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 5000;

std::string TextOf(const unsigned char* bytes, int size) {
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
}

void SecretHashFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  const unsigned char* bytes = sqlite3_value_text(arguments[0]);
  const std::string hash = HashSecret(TextOf(bytes, sqlite3_value_bytes(arguments[0])));
  sqlite3_result_text(context, hash.c_str(), -1, SQLITE_TRANSIENT);
}

int Bind(sqlite3_stmt* statement, int position, const SqlValue& bound) {
  if (const auto* number = std::get_if<std::int64_t>(&bound.value)) {
    return sqlite3_bind_int64(statement, position, *number);
  }
  if (const auto* text = std::get_if<std::string>(&bound.value)) {
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, position);
}

Row CurrentRow(sqlite3_stmt* statement) {
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const std::int64_t number = sqlite3_column_int64(statement, column);
    const unsigned char* bytes = sqlite3_column_text(statement, column);
    row.cells.push_back(
        {sqlite3_column_name(statement, column), number, TextOf(bytes, sqlite3_column_bytes(statement, column))});
  }
  return row;
}

}  // namespace

const Row::Cell& Row::Find(std::string_view column) const {
  const auto found = std::ranges::find(cells, column, &Cell::column);
  if (found == cells.end()) throw std::runtime_error(fmt::format("the row has no column {}", column));
  return *found;
}

Database::Database(const std::filesystem::path& file) {
  try {
    Check(sqlite3_open(file.c_str(), &_connection));
    Check(sqlite3_busy_timeout(_connection, kBusyTimeoutMs));
    Check(sqlite3_create_function(_connection, "secret_hash", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                  SecretHashFunction, nullptr, nullptr));
    ExecuteAll("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  } catch (const std::runtime_error& error) {
    sqlite3_close(_connection);
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

Database::~Database() { sqlite3_close(_connection); }

std::vector<Row> Database::Query(std::string_view statement, const std::vector<SqlValue>& values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(_connection, statement.data(), static_cast<int>(statement.size()), &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);

  int position = 0;
  for (const SqlValue& value : values) Check(Bind(prepared, ++position, value));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(CurrentRow(prepared));
  Check(status);
  return rows;
}

std::optional<Row> Database::QueryOne(std::string_view statement, const std::vector<SqlValue>& values) {
  std::vector<Row> rows = Query(statement, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::Execute(std::string_view statement, const std::vector<SqlValue>& values) {
  Query(statement, values);
  return sqlite3_changes(_connection);
}

void Database::ExecuteAll(const std::string& statements) {
  Check(sqlite3_exec(_connection, statements.c_str(), nullptr, nullptr, nullptr));
}

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_connection));
}

Transaction::Transaction(Database& database) : _database(database) { _database.ExecuteAll("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  const bool open = sqlite3_get_autocommit(_database._connection) == 0;
  if (open) sqlite3_exec(_database._connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { _database.ExecuteAll("COMMIT"); }

}  // namespace localserver
