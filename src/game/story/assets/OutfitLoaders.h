#pragma once

#include <optional>
#include <string>

#include "game/progress/OutfitType.h"
#include "game/story/assets/LoadAssetsOnStartStory.h"

namespace game {

/// Puts the worn item of one kind on the hero; the catalogue's first, when none is worn or the name is unknown.
class OutfitLoader : public StartLoader {
 public:
  OutfitLoader(MyInk& myInk, OutfitType kind) : StartLoader(myInk), _kind(kind) {}

  engine::Task<bool> Load() final;

 protected:
  /// Rebuilds the wardrobe's list of this kind, and returns the worn item's address if it is found.
  virtual std::optional<std::string> FindWorn() = 0;
  virtual void BeforeLoad() {}
  virtual void LoadNext() = 0;

  /// The first catalogue entry that `matches` the worn name, which then takes that entry's spelling.
  std::optional<std::string> FindInCatalogue(bool (*matches)(std::string_view worn, std::string_view entry));

 private:
  OutfitType _kind;
};

class LoadDress : public OutfitLoader {
 public:
  explicit LoadDress(MyInk& myInk) : OutfitLoader(myInk, OutfitType::CLOTHES) {}

 private:
  std::optional<std::string> FindWorn() override;
  void BeforeLoad() override;
  void LoadNext() override { Loaders().LoadHair(); }
  engine::Routine PreloadForcedOutfit(std::string address);
};

class LoadHair : public OutfitLoader {
 public:
  explicit LoadHair(MyInk& myInk) : OutfitLoader(myInk, OutfitType::HAIR) {}

 private:
  std::optional<std::string> FindWorn() override;
  void LoadNext() override { Loaders().LoadDecoration(); }
};

/// The jewellery.
class LoadDecoration : public OutfitLoader {
 public:
  explicit LoadDecoration(MyInk& myInk) : OutfitLoader(myInk, OutfitType::JEWELRY) {}

 private:
  std::optional<std::string> FindWorn() override;
  void BeforeLoad() override;
  void LoadNext() override { Loaders().LoadAccessories(); }
};

/// The last of the chain: it begins the story.
class LoadAccessories : public OutfitLoader {
 public:
  explicit LoadAccessories(MyInk& myInk) : OutfitLoader(myInk, OutfitType::ACCESSORY) {}

 private:
  std::optional<std::string> FindWorn() override;
  void BeforeLoad() override;
  void LoadNext() override;
};

}  // namespace game
