#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/story/controller/ScenePart.h"

namespace game {

/// Builds one kind of figure and brings it onto the screen.
class ICreateCharacterInitializer {
 public:
  virtual ~ICreateCharacterInitializer() = default;

  /// Builds the figure of the current line, or shows again the one that is built.
  virtual void CreateCharacter() = 0;
  virtual void CharacterContinuesTalk() = 0;
  /// Loads the template at that address and shows it.
  virtual void InstantiateCharacter(const std::string& address) = 0;
  /// Plays the entry of the figure that is built.
  virtual void StartAnimation() = 0;
};

/// The figure creators, by `MyInk::CREATE_GG` and `MyInk::CREATE_NPC`. Any other kind throws.
class CreateCharacterInitializer {
 public:
  explicit CreateCharacterInitializer(MyInk& myInk);

  void CreateCharacter(int characterId) { _character.at(characterId)->CreateCharacter(); }
  void CharacterContinuesTalk(int characterId) { _character.at(characterId)->CharacterContinuesTalk(); }
  void StartAnimation(int characterId) { _character.at(characterId)->StartAnimation(); }
  void InstantiateCharacter(int characterId, const std::string& templateName) {
    _character.at(characterId)->InstantiateCharacter(templateName);
  }

 private:
  std::map<int, std::unique_ptr<ICreateCharacterInitializer>> _character;
};

}  // namespace game
