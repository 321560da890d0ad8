#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace localserver {

struct Options {
  /// Holds the database and the outbox; created when missing.
  std::filesystem::path dataFolder;
  /// The files served by GET.
  std::filesystem::path contentFolder;
  /// The operator's first rows. When empty, the folder "server" beside the content folder: see `SeedFolder`.
  std::filesystem::path seedFolder;
  std::string host = "127.0.0.1";
  /// 0 takes a free port.
  int port = 0;
  /// A socket that already listens on `host`, on which the server accepts in place of `port`, so that its address
  /// can be handed out before it starts; connections made meanwhile wait in the socket's queue. The caller keeps it
  /// and closes it.
  int listening = -1;
  /// Unix seconds; the system clock when empty. Called on the server's threads.
  std::function<std::int64_t()> clock;
  /// Makes draws repeatable. Without it they come from the system's secure source.
  std::optional<std::uint64_t> randomSeed;
  /// "user:token" that log pushes must present. When empty, only this machine may push.
  std::string logCredentials;
  /// Signs the assertions of `Server::VouchForSignIn`. Random for each start when empty.
  std::string signInKey;
  /// The address of a proxy in front of the server. Its connections name their client in the header
  /// "X-Forwarded-For", and the limits of each client count by that address. When empty, or for any other peer, a
  /// client is known by the address of its connection.
  std::string proxy;
  /// The free space that the data folder's disk keeps: below it, scripts that write are refused as busy, and reads go
  /// on, so that a full disk neither fails a write halfway nor leaves the host without room.
  std::uint64_t minFreeDiskBytes = std::uint64_t{256} << 20;
  /// The new players (registrations of devices not seen before) that one client may make at once; it may make one
  /// more each 20 minutes. 0 lets it make as many as it asks for.
  int newPlayersAtOnce = 3;

  /// The folder of the operator's first rows that the server reads.
  std::filesystem::path SeedFolder() const {
    return seedFolder.empty() ? (contentFolder / "../server").lexically_normal() : seedFolder;
  }
};

}  // namespace localserver
