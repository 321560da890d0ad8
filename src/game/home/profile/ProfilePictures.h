#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The avatars, or the covers: what there is, which are owned, and which one is shown.
class ProfilePictures {
 public:
  static void Describe(engine::Schema<ProfilePictures>& schema);

  /// Shows a picture and stores the choice. Ownership is the locks' business.
  void Choose(int index) const;
  void RestoreChoice() const;

  /// Takes the lock off, and keeps a copy of the flags on the device.
  void Grant(int index);
  /// Adds what the server holds and what this player's copy on the device holds. True when the server lacks
  /// something that was bought.
  bool Merge(std::string_view serverFlags);
  /// "1-1-0-0".
  std::string Flags() const;

 private:
  std::vector<bool> ParseFlags(std::string_view flags) const;
  std::vector<bool> StoredFlags() const;
  void StoreFlags() const;
  void Own(const std::vector<bool>& flags);

  std::string _choiceKey;
  std::string _flagsKey;
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
  std::vector<engine::Ref<engine::Node>> _buttons;
  /// None for a picture that is free.
  std::vector<engine::Ref<engine::Node>> _locks;
  std::vector<bool> _owned;
  std::vector<engine::Ref<engine::Image>> _images;
  engine::Ref<engine::Node> _ring;
};

}  // namespace game
