#pragma once

#include <map>
#include <memory>

namespace game {

class MyInk;

/// Restores something that the wardrobe needs when a chapter starts.
class IDataForWardrobeInitializer {
 public:
  virtual ~IDataForWardrobeInitializer() = default;
  virtual void Init(MyInk& myInk) = 0;
};

/// Tells the wardrobe what the hero wears, in the way that suits the start.
class DataForWardrobeInitializer {
 public:
  /// Runs the restore of the `StartMode` numbered `id`. An unknown mode continues, as it does for the story itself.
  DataForWardrobeInitializer(MyInk& myInk, int id);

  /// Gives the characters the names that the player has typed for them.
  void LoadInputNameNpcData();

 private:
  MyInk& _myInk;
  std::map<int, std::unique_ptr<IDataForWardrobeInitializer>> data;
};

}  // namespace game
