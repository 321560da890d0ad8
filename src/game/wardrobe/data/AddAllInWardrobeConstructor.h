#pragma once

#include <optional>
#include <vector>

#include "engine/di/Container.h"
#include "game/progress/OutfitType.h"
#include "game/story/controller/ScenePart.h"

namespace game {

class IL10nService;
class ProgressService;

/// Fills the in-story wardrobe's lists from the catalogue and the progress, and points each position at the worn item.
/// `MyInk::numberFace` is such a position too.
class AddAllInWardrobeConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void AddAllInWardrobe();
  /// One kind; for faces, the plain ones.
  void Rebuild(OutfitType kind);

  void GetFaces();
  /// Faces with eye colours. Marks the bought ones in the catalogue.
  void GetFacesEyes();
  void GetHairs();
  void GetClothes();
  void GetJewelry();
  void GetAccessories();

  /// The hairstyle of each listed hair, when hair comes in colours.
  std::vector<int> listNumsHairs;

 private:
  struct Entry {
    int item;
    bool isBought;
  };

  /// Those of the first `count` items that the filter lets through.
  std::vector<Entry> EntriesToList(OutfitType kind, int count) const;
  std::vector<Entry> Fill(OutfitType kind);
  void Append(OutfitType kind, Entry entry);
  void ArrangeHairColors(const std::vector<Entry>& entries);

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
