#pragma once

#include "game/ui/dialogs/Messages.h"

namespace game {

struct Settings;

/// The message windows of the story page.
class MessageConstructorMainMenu {
 public:
  explicit MessageConstructorMainMenu(MessagePlace place) : _place(std::move(place)) {}

  /// Introduces the partner, and offers to open its web page.
  void GetVantelInfo() const;
  /// Refuses to restart a chapter that the active slot has not opened yet.
  void NotOpenningChapter() const;

 private:
  MessagePlace _place;
  engine::Inject<Settings> _settings;
};

}  // namespace game
