#pragma once

#include "engine/base/Strings.h"
#include "game/core/IL10nService.h"

namespace game {

/// A place that has no value stays as it is.
inline std::string FillVariables(std::string text, const TextVariables& variables) {
  for (const auto& [name, value] : variables) text = engine::ReplaceAll(text, "{" + name + "}", value);
  return text;
}

/// The values for a text that tells the player how to reach support.
inline TextVariables SupportVariables(std::string supportEmail, std::string playerIdText) {
  return {{"supportEmail.supportEmail", std::move(supportEmail)}, {"idPlayer.idFortext", std::move(playerIdText)}};
}

}  // namespace game
