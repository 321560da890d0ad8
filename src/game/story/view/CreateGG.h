#pragma once

#include <string>

#include "engine/di/Container.h"
#include "game/story/view/FigureCreator.h"

namespace game {

class IL10nService;

/// The face that the hero shows if she speaks before the player has chosen her look.
std::string FirstFaceAddress(const MyInk& myInk);

/// Shows the hero ("GG"): the worn face under the outfit layers, or a variant such as the hero as a child.
class CreateGG : public FigureCreator {
 public:
  using FigureCreator::FigureCreator;

  void CreateCharacter() override;
  void CharacterContinuesTalk() override;
  void StartAnimation() override;

 private:
  engine::Task<bool> LoadTemplate(std::string address) override;

  void CreateStandartGg();
  void CreateNotStandartGg();
  std::string WornFaceAddress() const;
  std::string VariantAddress(int variant) const;
  /// Wears the owned face that is at `catalogueIndex` in the wardrobe's catalogue.
  void ChangeFace(int catalogueIndex);
  void ChangeFaceWithEyes(int catalogueIndex);
  void Wear(int index, const std::string& russianName);
  void ShowOutfitLayers(bool areShown);

  engine::Inject<IL10nService> _l10nService;
};

}  // namespace game
