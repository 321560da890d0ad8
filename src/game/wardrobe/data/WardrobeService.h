#pragma once

namespace game {

class MyInk;

/// The hero's owned and worn items in the player's progress.
class WardrobeService {
 public:
  bool UsesIndexedWardrobe(MyInk& myInk);
  int ReadWardrobeIndexFromInk(MyInk& myInk);
  bool EnsureWardrobeProgressOnStoryStart(MyInk& myInk, int storyId);
  void PrepareOutfitOnWardrobeSwitch(MyInk& myInk, int storyId, int from, int to);
};

}  // namespace game
