#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class MyInk;

/// The plates beside stat-gated choices: which stat each asks for, and how much of it the hero has.
class ScriptForStatsorMoney : public engine::Component {
 public:
  static constexpr int COUNT_STATS_ON_SCREEN = 3;

  static void Describe(engine::Schema<ScriptForStatsorMoney>& schema);

  /// The story's stat icons, in the order of its stat list.
  std::vector<std::shared_ptr<engine::Sprite>> spriteStats;

 protected:
  void OnEnable() override;

 private:
  template <class T>
  using PerPlate = std::array<T, COUNT_STATS_ON_SCREEN>;

  /// Shows the stat that the plate's number names; `stats` count from `firstNumber`. False when it names none.
  bool Fill(int plate, const std::vector<std::string>& stats, int firstNumber);

  engine::Ref<MyInk> inkScript;
  PerPlate<engine::Ref<engine::Text>> RichTextSkolkoSeichas;  ///< "How much now".
  PerPlate<engine::Ref<engine::Image>> ImageStata;
  PerPlate<engine::Ref<engine::Node>> Plashki;  ///< The plates.
  /// A plate is armed by its gated choice, and stays so until it has been filled.
  PerPlate<bool> boolArray{};
};

/// A single plate that fills itself from a stat's number.
class StatNow : public engine::Component {
 public:
  static void Describe(engine::Schema<StatNow>& schema);

 protected:
  void OnEnable() override;

 private:
  std::vector<std::shared_ptr<engine::Sprite>> stati;  ///< Icons, by stat number.
  std::vector<std::string> namestat;                   ///< Ink variables, by stat number.
  engine::Ref<engine::Image> thisStat;
  engine::Ref<engine::Text> cena;  ///< The value.
};

/// Marks an icon that stands for a stat. The panel changes the picture; this only knows its story.
class SmenitSpriteStat : public engine::Component {
 public:
  static void Describe(engine::Schema<SmenitSpriteStat>& schema);

  engine::Ref<MyInk> inkScript;
  engine::Ref<engine::Image> whatObjectSmenitSprite;

 protected:
  void OnEnable() override;
};

}  // namespace game
