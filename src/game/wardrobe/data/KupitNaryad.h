#pragma once

#include "engine/scene/Component.h"

namespace game {

class ProgressService;
class SaveLoadService;
class WaitingDialog;

/// "Buy an outfit": grants the hero's items and characters' looks that come from the wheel and from promo codes.
/// Describe an item in the four fields and call `kupitNaryad`; after the last one, call `PostDataToServer`.
class KupitNaryad : public engine::Component {
 public:
  /// The value of `NumThing` for a look of a wheel character.
  static constexpr int kNpcLook = 3;

  /// Has finished when it returns. Fails for a look in a story that has no wheel.
  engine::Task<> kupitNaryad();
  /// Uploads everything that is queued, behind the waiting overlay.
  engine::Task<> PostDataToServer();

  int NumThing = 0;     ///< An `OutfitType`, or `kNpcLook`.
  int NumHistory = 0;   ///< The story.
  int NumGarderob = 0;  ///< The wardrobe. In a legacy story 2 means the first two, and anything else the first.
  int NumInSpisok = 0;  ///< The item's id, or the wheel character's.

 private:
  void GetNaryadNPC();
  void AddOutfit();
  int GetWardrobeId() const { return NumGarderob == 2 ? 1 : 0; }

  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
  engine::Inject<WaitingDialog> _waitingDialog;
};

}  // namespace game
