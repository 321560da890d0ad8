#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

/// One card of a `NewScrollSwipe`.
class MainPhoneBtnGuid : public engine::Component {
 public:
  static void Describe(engine::Schema<MainPhoneBtnGuid>& schema);

  engine::Ref<engine::Image> ForSprite;        ///< Its frame.
  engine::Ref<engine::Image> ForSpriteLoaded;  ///< Its picture, if it has one.
};

/// A row of cards that eases to the nearest card when the finger lifts, grows it, and shows its description. Sits on
/// the row's `ScrollView`; on opening it gives the row's sides room for half the view beside the first and last cards,
/// whatever they were given, so that every card it eases to stands in the middle.
class NewScrollSwipe : public engine::Component {
 public:
  static void Describe(engine::Schema<NewScrollSwipe>& schema);

  /// Call it once `objects` is filled.
  void OpenNewScrollSwipe();
  void ShowDescription(int index);

  /// The card to open on; afterwards the one last snapped to.
  int _whatElementFirst = 0;
  engine::Ref<engine::Node> ParentForContent;
  /// The cards, each with a `MainPhoneBtnGuid`.
  std::vector<engine::Ref<engine::Node>> objects;
  std::vector<std::string> _descriptions;
  /// The scrollbar's value for each card.
  std::vector<float> Coordinates;
  /// The card whose description shows.
  int indexNow = 0;

 private:
  void OnFrame() override;
  void OnDisable() override;

  void CentreTheEnds() const;
  void Align();
  void EaseToward(int index, float share);
  void Resize(int index, bool isCentred, float share) const;

  engine::Ref<engine::Scrollbar> ScrollBar;
  engine::Ref<engine::Text> _descriptionText;
  float _speedResize = 10;
  // A frame's size at the centre and elsewhere, and the same for its picture.
  engine::Vec2 _upSize{0};
  engine::Vec2 _standartSize{0};
  engine::Vec2 _upSizeInside{0};
  engine::Vec2 _standartSizeInside{0};
  float halfStep = 0;
  bool _isMove = false;
};

}  // namespace game
