#pragma once

#include <map>
#include <memory>

#include "game/story/controller/ScenePart.h"

namespace game {

/// One step of a chapter's start. It fetches its asset, puts it in place and asks for the next step.
class ILoadAssetsOnStartStory {
 public:
  virtual ~ILoadAssetsOnStartStory() = default;

  /// False when the asset could not be fetched.
  virtual engine::Task<bool> Load() = 0;
};

/// The loaders that run one after another, behind the loading scene, before a chapter's first line.
/// A failure ends the chain with a window that offers to try again.
class LoadAssetsOnStartStory : public ScenePart {
 public:
  explicit LoadAssetsOnStartStory(MyInk& myInk);

  // In the order of the chain. The wardrobe sets itself up between the cut-scene and the hero.
  void LoadLocation() { Run(Kind::Location); }
  void LoadAudio() { Run(Kind::Audio); }
  void LoadKat() { Run(Kind::CutScene); }
  void LoadCharacter() { Run(Kind::Face); }
  void LoadDress() { Run(Kind::Dress); }
  void LoadHair() { Run(Kind::Hair); }
  void LoadDecoration() { Run(Kind::Jewellery); }
  void LoadAccessories() { Run(Kind::Accessory); }

 private:
  enum class Kind { Location, Audio, CutScene, Face, Dress, Hair, Accessory, Jewellery };

  engine::Routine Run(Kind kind);

  std::map<Kind, std::unique_ptr<ILoadAssetsOnStartStory>> loadAssets;
};

/// What all those loaders have in common.
class StartLoader : public ILoadAssetsOnStartStory, public ScenePart {
 public:
  using ScenePart::ScenePart;

 protected:
  LoadAssetsOnStartStory& Loaders() const;
};

}  // namespace game
