#pragma once

#include "engine/animation/Animator.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class MyInk;

/// One stat's button in the wardrobe's list.
class WardrobeBtnStat : public engine::Component {
 public:
  static void Describe(engine::Schema<WardrobeBtnStat>& schema);

  void Init(std::shared_ptr<engine::Sprite> spriteStat, std::string valueStat, std::string nameStat);

 private:
  engine::Ref<engine::Text> _textStatValue;
  engine::Ref<engine::Text> _textStatName;
  engine::Ref<engine::Image> _imageStat;
};

/// The wardrobe's list of the story's stats, and the description of one. Names and descriptions come from the script.
class StatsInWardrobe : public engine::Component {
 public:
  static void Describe(engine::Schema<StatsInWardrobe>& schema);

  void OpenPanelWithStats();
  /// `position` is the stat's place in the story's list.
  void OpenPanelDescriptionStats(int position);
  void ClosePanelWithStats();
  void ClosePanelDescriptionStats();

 protected:
  void OnDisable() override;

 private:
  using NodeRef = engine::Ref<engine::Node>;
  using ButtonRef = engine::Ref<engine::Button>;
  using TextRef = engine::Ref<engine::Text>;

  const std::vector<std::string>& StatList() const;
  std::shared_ptr<engine::Sprite> IconAt(size_t position) const;
  engine::Routine WaitShowPanels(NodeRef panel, ButtonRef closeButton);
  engine::Routine WaitHidePanels(NodeRef panel, ButtonRef closeButton, ButtonRef freedButton);

  engine::Ref<game::MyInk> MyInk;
  std::vector<engine::Ref<WardrobeBtnStat>> ListBtnStats;
  NodeRef _panelWithStats;
  NodeRef _panelDescription;
  TextRef _textNameDescriptionStat;
  TextRef _textDescriptionStat;
  TextRef _textCountDescriptionStat;
  engine::Ref<engine::Image> _icoDescriptionStat;
  ButtonRef _btnOpenStats;
  ButtonRef _btnClosePanelWithStats;
  ButtonRef _btnClosePanelDescription;
  engine::Controller _showPanel;
  engine::Controller _hidePanel;
};

}  // namespace game
