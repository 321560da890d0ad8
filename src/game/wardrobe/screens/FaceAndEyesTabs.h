#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/wardrobe/data/WardrobeCatalogue.h"

namespace game {

class IL10nService;
class InventoryScrypt;
class MyInk;
class ProgressService;
enum class DressingPanel;
struct Wardrobe;

/// Drives the tabs of a dressing panel in a story whose hero has eye colours. The arrows of the face tab change the
/// face and keep the colour, which has buttons of its own and costs nothing. The other tabs are `InventoryScrypt`'s.
class FaceAndEyesTabs : public engine::Component {
 public:
  static void Describe(engine::Schema<FaceAndEyesTabs>& schema);

  virtual int FaceCount() const = 0;

 protected:
  void BindFaceArrows(std::function<void()>& left, std::function<void()>& right);
  void PickEyes(int color);
  void ShowFacePrice() const;
  void FrameEyeColor() const;

  virtual DressingPanel Panel() const = 0;
  virtual FaceWithEyes& ShownFace() const = 0;
  virtual int ShownFaceCost() const = 0;
  virtual void ShowFaceCaption() const;

  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<MyInk> myInk;

 private:
  engine::Routine StepFace(bool forward);
  const std::string& ShownAddress() const;

  engine::Inject<IL10nService> _l10nService;
  std::vector<engine::Ref<engine::Node>> _eyeColorButtons;
  engine::Ref<engine::Node> _eyeColorFrame;
};

/// On the appearance choice ("vibor vneshnosti").
class ChooseEyesInViborVneshnosti : public FaceAndEyesTabs {
 public:
  static void Describe(engine::Schema<ChooseEyesInViborVneshnosti>& schema);

  /// Makes the faces that the player has bought free. Comes before the first tab.
  void StartVoborVneshnosti();
  void WhatChoose(int numpanel);
  void ChooseEyes(int num) { PickEyes(num); }
  int FaceCount() const override;

 private:
  void GetPurchasedFaceEyes(const Wardrobe& wardrobe);

  DressingPanel Panel() const override;
  FaceWithEyes& ShownFace() const override;
  int ShownFaceCost() const override;

  engine::Inject<ProgressService> _progressService;
  int numShop = 0;  ///< The face shop whose bought faces are marked; not always the one on show.
};

/// On the in-story wardrobe, where the worn face is named as such.
class ChooseEyesInWardrobe : public FaceAndEyesTabs {
 public:
  static void Describe(engine::Schema<ChooseEyesInWardrobe>& schema);

  void WhatChooseWardrobe(int numpanel);
  void ChooseEyeWardrobes(int num) { PickEyes(num); }
  int FaceCount() const override;

 private:
  DressingPanel Panel() const override;
  FaceWithEyes& ShownFace() const override;
  int ShownFaceCost() const override;
  void ShowFaceCaption() const override;
};

}  // namespace game
