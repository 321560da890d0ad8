#pragma once

#include <map>
#include <memory>

#include "game/story/controller/ScenePart.h"

namespace game {

/// One window: it prepares the story scene and switches on the node of its panel, which fills and closes itself.
class IShowShopsInStoryInitializer {
 public:
  virtual ~IShowShopsInStoryInitializer() = default;
  virtual void Show(MyInk& myInk) const = 0;
};

/// Opens the appearance choice, the shops and the name input by their window numbers.
class ShopsInStoryInitializer : public ScenePart {
 public:
  explicit ShopsInStoryInitializer(MyInk& myInk);

  /// Throws when no window has that number.
  void ShowShopsInStory(int number);

 private:
  std::map<int, std::unique_ptr<IShowShopsInStoryInitializer>> shops;
};

}  // namespace game
