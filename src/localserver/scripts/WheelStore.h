#pragma once

#include <string>
#include <vector>

#include "localserver/Script.h"

namespace localserver {

/// The wheel's days end at 04:00 of the server's clock; this counts them.
int WheelDay(const Call& call);

/// Reads flags joined by `separator`. Fails the request for anything but numbers.
std::vector<int> ParseFlags(const std::string& text, char separator);

/// The player's record of won super prizes: a flag for each row of `wheel_prizes`, joined by "-".
std::string RestoreRecord(const Call& call, int playerId);
/// Adds a prize to that record. Nothing ever takes one away.
void RecordPrize(const Call& call, int playerId, int position);

}  // namespace localserver
