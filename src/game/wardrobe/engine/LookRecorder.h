#pragma once

#include "engine/scene/Component.h"
#include "game/progress/OutfitType.h"
#include "game/wardrobe/data/WardrobeCatalogue.h"

namespace game {

class InventoryScrypt;
class MyInk;
class ProgressService;

/// Writes the shown item of one panel into the progress. Paying, saving and the figure are the caller's.
class LookRecorder : public engine::Component {
 public:
  static void Describe(engine::Schema<LookRecorder>& schema);

  /// How many wardrobes, counted from 0, a choice in that story is recorded in.
  static int WardrobeLoopCount(const ProgressService& progress, int storyId);

  /// Records the item as bought, for all slots of the story.
  virtual void Buy(OutfitType kind);
  /// Makes it the worn one, and marks it as owned where it is shown.
  virtual void Apply(OutfitType kind) = 0;

 protected:
  /// The list that the panel browses.
  virtual ItemList Browsed(OutfitType kind) const;
  /// The shown face, when `kind` is the face and the panel offers eye colours.
  virtual FaceWithEyes* ShownEyeColors(OutfitType /*kind*/) const { return nullptr; }
  virtual int numGarderob() const;

  std::string ShownKey(OutfitType kind) const;
  /// The ids of the catalogue's faces that have this one's name in the shown eye colour.
  Numbers IdsOfFace(FaceWithEyes& face) const;
  void RecordPurchased(OutfitType kind, int item) const;
  void RecordAvailable(OutfitType kind, const Numbers& items) const;
  /// Whatever a shop has offered can be bought in the wardrobe later.
  void MakeOffersAvailable(OutfitType kind) const;
  void WearEyesOf(const FaceWithEyes& face) const;

  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<MyInk> inkScript;
  engine::Inject<ProgressService> _progressService;
};

/// "Purchase at the appearance choice".
class PokupkaNaViboreVneshnosti : public LookRecorder {
 public:
  void Apply(OutfitType kind) override;

 private:
  FaceWithEyes* ShownEyeColors(OutfitType kind) const override;
  void ApplyFace();
};

/// "Purchases in the wardrobe".
class PokupkiVGarderobe : public LookRecorder {
 public:
  void Buy(OutfitType kind) override;
  void Apply(OutfitType kind) override;

 private:
  ItemList Browsed(OutfitType kind) const override;
  FaceWithEyes* ShownEyeColors(OutfitType kind) const override;
  int numGarderob() const override;
  void TellStoryOfHairColor() const;
  void ApplyFace();
  void ApplyFaceEyes(FaceWithEyes& face);
};

/// "Purchases in a shop".
class PokupkiVShop : public LookRecorder {
 public:
  void Apply(OutfitType kind) override;

 private:
  void ApplyFace();
};

}  // namespace game
