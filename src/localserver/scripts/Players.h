#pragma once

#include <optional>
#include <string>

#include "localserver/Script.h"

namespace localserver {

/// How an account is signed in, as the field "Proverkatelefona" carries it.
enum class DeviceState { kGuest = 0, kLinked = 1, kOnOtherDevice = 2 };

/// A row of the table `players`.
struct Player {
  int id = 0;
  std::string email;
  DeviceState state = DeviceState::kGuest;
  bool isBlocked = false;
  int emeralds = 0;
  int keys = 0;
  /// The login day of the last daily reward, from 1, and the server's day on which it was claimed.
  int loginDay = 0;
  int rewardedOn = 0;

  /// What the client stores, unread, as its daily-reward record.
  std::string DailyRecord() const;
};

/// The field "OurId", which must not be empty.
const std::string& DeviceId(const Call& call);
/// The device id that the caller sent in the field, under whichever name its script family gives it.
std::optional<std::string> SentDeviceId(const Call& call, const std::string& deviceField = "OurId");

std::optional<Player> FindPlayer(const Call& call, int id);
std::optional<Player> FindPlayerByEmail(const Call& call, const std::string& email);
std::optional<Player> FindPlayerByDevice(const Call& call, const std::string& deviceId);
/// Whether the calling device is this player's.
bool IsOwnDevice(const Call& call, int playerId);

/// The player named by the field, when the caller proves to be that player: by the player's device id in
/// `deviceField`, or by an access token of the player in the header "Authorization". Every script that changes a
/// player's data asks for this. A request that proves nothing, or proves another player, fails with 106 (status 403);
/// a bearer token that is unknown or expired fails with its own code, so that the client renews it.
Player RequirePlayer(const Call& call, const std::string& idField, const std::string& deviceField = "OurId");
/// Whether the caller proves to be the player, as `RequirePlayer` asks, by a device id in "OurId" or "emei" or by an
/// access token. Fails nothing: a token that is unknown or has expired proves nothing.
bool ProvesToBe(const Call& call, int playerId);
/// For scripts that only read and whose fields include no device id; one that is sent anyway is checked.
std::optional<Player> NamedPlayer(const Call& call, const std::string& idField);

/// With the starting balances and no device.
int CreatePlayer(const Call& call);

/// Adds the amounts, which may be negative. Changes nothing and gives nothing when a balance would not cover them.
std::optional<Player> ChangeBalances(const Call& call, int playerId, int emeralds, int keys);

}  // namespace localserver
