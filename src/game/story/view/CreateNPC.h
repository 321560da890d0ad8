#pragma once

#include <optional>
#include <string>

#include "game/story/view/FigureCreator.h"

namespace game {

/// Shows the figure of any speaker but the hero.
class CreateNPC : public FigureCreator {
 public:
  using FigureCreator::FigureCreator;

  void CreateCharacter() override;
  /// `CreateCharacter` sees for itself whether the character goes on.
  void CharacterContinuesTalk() override {}
  void StartAnimation() override;

 private:
  engine::Task<bool> LoadTemplate(std::string address) override;

  std::optional<std::string> AddressOf(const std::string& speaker) const;
  void ShowNewSpeaker(const std::string& address);
  void GoOnSpeaking();
  engine::Controller Entry(bool standsLeft) const;

  int _latestLoad = 0;
};

}  // namespace game
