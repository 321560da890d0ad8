#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/Database.h"
#include "localserver/Request.h"

namespace localserver {

struct Options;
class RandomSource;

/// What the writes of one request set off outside the database, which follows their commit: each runs once the
/// transaction that holds them has ended, told whether it was committed. Those that it still holds when it goes are
/// told that it was not.
class AfterCommit {
 public:
  using Follow = std::function<void(bool isCommitted)>;

  AfterCommit() = default;
  AfterCommit(const AfterCommit&) = delete;
  AfterCommit& operator=(const AfterCommit&) = delete;
  ~AfterCommit();

  void Add(Follow follow);
  /// Once the commit stands, before the request is answered. Throws as the first of them that failed, once all have
  /// run: the request fails, though its write stands.
  void Committed();

 private:
  std::vector<Follow> _follows;
};

/// All that a script works with while it answers one request, inside one transaction.
struct Call {
  const Request& request;
  Database& db;
  RandomSource& random;
  const Options& options;
  /// Unix seconds.
  std::int64_t now;
  /// What the script's `prepare` made of the request, or nothing.
  const std::any& prepared;
  /// Refuses the request while the disk is short of its floor. Empty where there is nothing to refuse.
  std::function<void()> requireRoom = {};
  /// When the request arrived, on a count that goes on across the server's restarts. A record that a write stores with
  /// it is replaced only by a write stamped as late or later, so that of two writes the one that arrived last stands.
  std::int64_t stamp = 0;
  /// Where the write's consequences wait for its commit; none on a connection that only reads.
  AfterCommit* afterCommit = nullptr;

  /// These fail the request when the field is missing or malformed.
  const std::string& Text(const std::string& field) const;
  int Int(const std::string& field, int lowest = std::numeric_limits<int>::min()) const;
  std::optional<std::string> OptionalText(const std::string& field) const;

  /// From the operator's `settings` table.
  std::string Setting(const std::string& name) const;
  int IntSetting(const std::string& name) const;

  /// For a script that the disk's floor lets through, before it makes the data grow: refuses the request, as the
  /// floor refuses other writes, while the disk is short of room.
  void RequireRoom() const;
  /// Whether the disk has room for what `RequireRoom` guards: a script that may write or not uses it to write only
  /// then.
  bool HasRoom() const;

  /// Has `follow` run once the transaction that holds this write has ended: with true once it is committed, before the
  /// request is answered; with false where the write changes nothing after all, for whatever failed after it. With
  /// true it may throw to fail the request, whose write stands; with false it must not throw.
  void FollowCommit(AfterCommit::Follow follow) const;
  /// Sends `contents` as the file `to` once this write is committed, and never otherwise: the file is written whole
  /// beside the data first, so that a failure to write it fails the request, and moved to `to` once the commit stands.
  /// `to` lies in a folder of the data folder that is there.
  void SendFile(const std::filesystem::path& to, std::string_view contents) const;

  /// The server's wall clock, which is UTC+3.
  std::chrono::local_seconds LocalTime() const;
  /// The wall clock in a strftime format.
  std::string LocalTimeText(const char* format) const;
  /// Counts the server's midnights.
  int Today() const;
};

/// Removes the files that a server ended between a commit and its answer left unsent: their requests were never
/// answered. At start, before any request.
void RemoveUnsentFiles(const std::filesystem::path& dataFolder);

/// The whole text must be the number.
std::optional<int> ParseInt(std::string_view text);
[[noreturn]] void FailMalformed(std::string_view field);

/// Scripts that belong together, and their tables. Defining one at namespace scope is all it takes:
///
///   const ScriptFamily kFamily("CREATE TABLE IF NOT EXISTS ...", {{"0211Php/Name.php", Name}});
class ScriptFamily {
 public:
  using Script = std::function<Reply(Call&)>;
  /// Checks and parses a request before the database is locked, so that a costly body holds up only its sender.
  /// Fails the request by throwing, as a script does.
  using Prepare = std::function<std::any(const Request&)>;
  /// Checks the caller of a write on a connection that only reads, before the write waits for the writers or is
  /// prepared, so that a request in another's name costs no more than a read. Fails the request by throwing; the
  /// script checks again in its transaction.
  using Check = std::function<void(const Call&)>;
  /// Most forms are a few fields. Those that carry progress or lists of what a player owns say how much they need.
  static constexpr std::size_t kSmallBody = 64 << 10;
  struct Entry {
    std::string path;
    Script script;
    std::size_t maxBodyBytes = kSmallBody;
    Prepare prepare;
    /// Where it is set, the request that passes it comes from the player that it names.
    Check proveCaller;
    /// Runs beside writes and other reads, on a connection that cannot write, and goes on when the disk is low.
    bool readsOnly = false;
    /// Lets a known player in, writing no more than its tokens, and so goes on when the disk is low; where it would
    /// make the data grow, as with a new player, it calls `Call::RequireRoom` first.
    bool letsPlayerIn = false;
    /// Only reads where its request asks only to get, and so goes on when the disk is low; it calls
    /// `Call::RequireRoom` before it writes.
    bool mayOnlyRead = false;
  };
  /// The entry of a script that only reads.
  static Entry Reading(std::string path, Script script);
  /// The entry of a script that lets a known player in.
  static Entry LettingIn(std::string path, Script script);
  /// The entry of a script that gets or sets, as its request asks.
  static Entry GettingOrSetting(std::string path, Script script);

  /// Brings tables that an earlier version of the server made to the shape that the schema gives new ones, where
  /// `CREATE TABLE IF NOT EXISTS` cannot. Runs at every start, after the schema.
  using Upgrade = void (*)(Database&);

  ScriptFamily(std::string schema, std::vector<Entry> scripts, Upgrade upgrade = nullptr);

  static void CreateAllTables(Database& database);
  /// Null when no family has the path.
  static const Entry* Find(std::string_view path);
  /// The largest body that the script at the path takes; `kSmallBody` when there is none.
  static std::size_t BodyLimit(std::string_view path);
  /// Whether the script at the path may write, and so wait for the writers' turn.
  static bool Writes(std::string_view path);

 private:
  std::string _schema;
  std::vector<Entry> _scripts;
  Upgrade _upgrade;
};

}  // namespace localserver
