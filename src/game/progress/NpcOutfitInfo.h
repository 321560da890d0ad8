#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// One name that a look writes into Ink.
struct LanguageNameinInkNPC {
  static void Describe(engine::Schema<LanguageNameinInkNPC>& schema);

  std::vector<std::string> NameinInkNpc;  ///< By language: English 0, Russian 1.
};

/// The catalogue entry of one look of a character.
struct NpcOutfitInfo {
  static void Describe(engine::Schema<NpcOutfitInfo>& schema);

  int Id = 0;
  std::string ActorId;       ///< Shared by all looks of one character.
  std::string TemplateName;  ///< The look's asset; also its unique name in look lists.
  std::string RuName;
  std::string EnName;
  std::string VariableFromInk;  ///< Receives the chosen look.
  std::vector<LanguageNameinInkNPC> InkNames;
};

}  // namespace game
