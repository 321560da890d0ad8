#include "localserver/Seed.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "localserver/Database.h"

namespace localserver {
namespace {

/// Table and column names cannot be bound, so only plain words are let through.
std::string SqlName(const YAML::Node& node) {
  const auto name = node.as<std::string>();
  if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
    throw std::runtime_error("not a table or column name: " + name);
  }
  return '"' + name + '"';
}

void InsertRow(Database& database, const std::string& table, const YAML::Node& row) {
  std::vector<std::string> columns;
  std::vector<SqlValue> values;
  for (const auto& cell : row) {
    columns.push_back(SqlName(cell.first));
    values.emplace_back(cell.second.as<std::string>());
  }
  database.Execute(fmt::format("INSERT INTO {} ({}) VALUES ({}) ON CONFLICT DO NOTHING", table,
                               fmt::join(columns, ", "), fmt::join(std::vector(values.size(), '?'), ", ")),
                   values);
}

void SeedFromFile(Database& database, const std::filesystem::path& file) {
  try {
    for (const auto& table : YAML::LoadFile(file)) {
      for (const auto& row : table.second) InsertRow(database, SqlName(table.first), row);
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

void SeedDatabase(Database& database, const std::filesystem::path& folder) {
  std::error_code unreadable;
  const std::filesystem::directory_iterator listing(folder, unreadable);
  if (unreadable) {
    throw std::runtime_error(
        fmt::format("cannot read the folder of the first rows {}: {}", folder.string(), unreadable.message()));
  }
  const std::set<std::filesystem::path> files(listing, {});
  for (const auto& file : files) {
    if (file.extension() == ".yaml") SeedFromFile(database, file);
  }
}

}  // namespace localserver
