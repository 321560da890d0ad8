#pragma once

namespace game {

/// Tells the next currency bar what it may refresh when it starts.
enum class JsonAction {
  NotUpdate = 0,
  Update = 1,
  UpdateWithoutEmeralds = 2,
  UpdateWithoutEmeraldsAndKeyTimer = 3,
};

namespace JsonActionExtension {

/// With any other value a sign-in script fetches the balances instead of the bar.
constexpr bool CanUpdateEmeralds(JsonAction action) { return action == JsonAction::NotUpdate; }

constexpr bool CanStartKeyTimer(JsonAction action) { return action == JsonAction::UpdateWithoutEmeraldsAndKeyTimer; }

constexpr const char* NameOf(JsonAction action) {
  constexpr const char* kNames[] = {"NotUpdate", "Update", "UpdateWithoutEmeralds", "UpdateWithoutEmeraldsAndKeyTimer"};
  return kNames[static_cast<int>(action)];
}

}  // namespace JsonActionExtension

}  // namespace game
