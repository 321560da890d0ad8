#pragma once

#include <filesystem>

namespace localserver {

class Database;

/// Adds the rows of every YAML file in the folder (`table: [{column: value}, ...]`). A row whose key is already
/// present is skipped, so what the operator has changed stays.
void SeedDatabase(Database& database, const std::filesystem::path& folder);

}  // namespace localserver
