#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/IL10nService.h"

namespace game {

/// Fills each "{name}" with its value, and each "{name|form|...}" with the form of the word that goes with that
/// number: "{count|emerald|emeralds}" takes one form for 1 and the other for the rest; "{count|изумруд|изумруда|
/// изумрудов}" takes the forms for 1, 21, 31 ...; 2 to 4, 22 to 24 ...; and the rest. A value that is no whole number
/// takes the last form. A place that has no value stays as it is.
std::string FillVariables(std::string text, const TextVariables& variables);

/// The form of a word that goes with `count`, of two forms (one, other) or three (one, few, many).
std::string_view PluralForm(std::int64_t count, std::string_view forms);

/// The values for a text that tells the player how to reach support.
inline TextVariables SupportVariables(std::string supportEmail, std::string playerIdText) {
  return {{"supportEmail.supportEmail", std::move(supportEmail)}, {"idPlayer.idFortext", std::move(playerIdText)}};
}

}  // namespace game
