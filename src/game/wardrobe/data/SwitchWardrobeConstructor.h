#pragma once

#include <vector>

#include "game/story/controller/ScenePart.h"

namespace game {

/// Dresses the hero from another wardrobe.
class SwitchWardrobeConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void SwitchWardrobe(int storyId, int wardrobe);
};

/// The switch of the two stories in which the hero keeps outfit, hair and jewellery, and only the face changes.
class FaceOnlyWardrobeSwitch : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Call it while `MyInk::KakoyGarderobSeychas` is still the wardrobe being left. A failure is logged.
  void SwitchWardrobe(int wardrobe);

 protected:
  struct NamedFace {
    std::string key;
    std::string address;
  };

  ~FaceOnlyWardrobeSwitch() = default;

  virtual std::string CataloguedFaceAddress(int face) = 0;
  /// Lists the owned faces, and yields the one at `position`.
  virtual NamedFace NewArrayFaceInWardrobe(const std::vector<int>& owned, int position) = 0;

 private:
  void CarryLookOver(int wardrobe);
  void ChangeFace(int wardrobe);
};

/// Its faces come in eye colours.
class VNSwitchWardrobeConstructor final : public FaceOnlyWardrobeSwitch {
 public:
  static constexpr int kStory = 10;
  using FaceOnlyWardrobeSwitch::FaceOnlyWardrobeSwitch;

 private:
  std::string CataloguedFaceAddress(int face) override;
  NamedFace NewArrayFaceInWardrobe(const std::vector<int>& owned, int position) override;
};

class NnvnSwitchWardrobeConstructor final : public FaceOnlyWardrobeSwitch {
 public:
  static constexpr int kStory = 14;
  using FaceOnlyWardrobeSwitch::FaceOnlyWardrobeSwitch;

 private:
  std::string CataloguedFaceAddress(int face) override;
  NamedFace NewArrayFaceInWardrobe(const std::vector<int>& owned, int position) override;
};

}  // namespace game
