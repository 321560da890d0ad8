/*
 * Copies chosen variables from the running story's state into the state already held for saving.
 * KeepInSave replaces `savedJson` with the merged text before it calls SaveFilejson.
 */
#include "game/extras/PanelSave.h"

#include <nlohmann/json.hpp>

#include "game/story/controller/MyInk.h"
#include "ink/Story.h"

namespace game {

std::string WithVariables(std::string_view savedState, std::string_view currentState,
                          const std::vector<std::string_view>& names) {
  nlohmann::json saved = nlohmann::json::parse(savedState);
  const nlohmann::json current = nlohmann::json::parse(currentState);
  nlohmann::json& variables = saved["variablesState"];
  const nlohmann::json& now = current.at("variablesState");
  for (const std::string_view name : names) {
    const std::string key(name);
    // A state leaves out the variables that still hold their first value.
    if (now.contains(key)) {
      variables[key] = now[key];
    } else {
      // If the save holds 5 and the variable is back at its first value, the key must go, or a
      // restored story would get the 5 again.
      variables.erase(key);
    }
  }
  return saved.dump();
}

void KeepInSave(MyInk& myInk, const std::vector<std::string_view>& names) {
  // With no saved state there is nothing to merge into, and parsing an empty text would throw.
  if (myInk.savedJson.empty()) return;
  myInk.savedJson = WithVariables(myInk.savedJson, myInk.story->SaveState(), names);
  myInk.SaveFilejson();
}

}  // namespace game
