#pragma once

#include <set>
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
  /// The priced pictures that a flag list marks as owned.
  std::set<int> BoughtIn(std::string_view flags) const;
  /// Adds these and those of the device's copy, and writes the copy anew.
  void Own(std::set<int> bought);

  std::string _choiceKey;
  std::string _flagsKey;
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
  std::vector<engine::Ref<engine::Node>> _buttons;
  /// 0 for a picture that is free. The button of any other has a child "Lock".
  std::vector<int> _prices;
  std::set<int> _bought;
  std::vector<engine::Ref<engine::Image>> _images;
  engine::Ref<engine::Node> _ring;
};

}  // namespace game
