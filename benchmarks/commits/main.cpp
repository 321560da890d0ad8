// The store's side of the server's sustained saves in benchmarks/server.mjs: how many commits of one UPDATE of a save
// SQLite makes a second on the given folder's disk, with the server's own settings. The server copies its log apart
// from the writes, so here it is not copied while they are timed. Prints the figure as JSON.
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "localserver/Database.h"

namespace {

/// As large as an ordinary autosave.
constexpr std::size_t kSaveBytes = 78 << 10;
constexpr auto kRunTime = std::chrono::seconds(3);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: commit-bench FOLDER\n";
    return 2;
  }
  const std::filesystem::path file = std::filesystem::path(argv[1]) / "commits.db";
  localserver::Database database(file);
  database.ExecuteAll(
      "CREATE TABLE IF NOT EXISTS saves (id INTEGER PRIMARY KEY, progress TEXT NOT NULL);"
      "INSERT OR IGNORE INTO saves VALUES (1, '')");
  std::string progress(kSaveBytes, 'p');
  int commits = 0;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < kRunTime) {
    progress[commits % kSaveBytes] = static_cast<char>('a' + commits % 26);
    localserver::Transaction transaction(database);
    database.Execute("UPDATE saves SET progress = ? WHERE id = 1", {progress});
    transaction.Commit();
    ++commits;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << fmt::format(R"({{"commits_per_second": {:.1f}}})", commits / took.count()) << "\n";
  return 0;
}
