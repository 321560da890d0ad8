#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace game {

class MyInk;

/// Brings the running scene in line with a wardrobe: worn names, lists, the script's variables and the figure.
struct WardrobeSwitchRuntimeApplier {
  /// Waits for the story's assets first, unless they have been downloaded in this run.
  static engine::Task<> ApplyAfterSwitchAsync(engine::Ref<MyInk> myInk, int storyId, int wardrobe);

  static void MarkStoryHistoryAssetsBulkLoaded(int storyId);
  static bool IsStoryHistoryAssetsBulkLoaded(int storyId);

  /// Equal but for blanks, which old saves lost.
  static bool ClothesNamesMatch(std::string_view savedName, std::string_view catalogueName);
};

}  // namespace game
