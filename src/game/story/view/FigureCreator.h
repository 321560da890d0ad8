#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "game/story/view/CreateCharacterInitializer.h"

namespace game {

/// Takes the hero, the character and the picture of both off the screen at once.
void SwitchFiguresOff(MyInk& myInk);

/// What the creators of the hero and of the other characters share.
class FigureCreator : public ICreateCharacterInitializer, public ScenePart {
 public:
  using ScenePart::ScenePart;

  void InstantiateCharacter(const std::string& address) final { CreateCharacterFromRemoteAsset(address); }

 protected:
  engine::Routine CreateCharacterFromRemoteAsset(std::string address);
  /// Plays the entry from its start. While a camera move is pending, that is left to the end of the move.
  void EnterUnlessCameraMoves();
  void PlayEntry(const engine::Ref<engine::Node>& figure, engine::Controller entry);
  static void Face(const engine::Ref<engine::Node>& figure, bool isMirrored);

 private:
  /// Puts the template in place. False when the load has failed, or a later one has taken over.
  virtual engine::Task<bool> LoadTemplate(std::string address) = 0;
};

}  // namespace game
