#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class ChoiceVariant;
class MyInk;

/// One choice on screen: a plain button, or a paid, stat-gated or advert variant in its place.
class ButtonForInk : public engine::Component {
 public:
  static void Describe(engine::Schema<ButtonForInk>& schema);

  /// Becomes the button that the controller is building.
  void Show(const std::string& text);
  void SetUsable(bool usable);
  /// A plain choice answers as soon as its set is complete; a variant keeps its own, longer delay.
  void EnableIfPlain();
  /// The tap on the plain button.
  void NewPers();

  engine::Ref<MyInk> inkScript;
  int nomer = 0;  ///< Its index among the choices.

 private:
  engine::Routine AktiviriovatKnopki();
  engine::Ref<engine::Node> ShownFace() const;

  engine::Ref<engine::Node> btn;
  engine::Ref<ChoiceVariant> btnplatnaya;  ///< The paid variant.
  engine::Ref<ChoiceVariant> btnStat;
  engine::Ref<ChoiceVariant> btnReklama;  ///< The advert variant.
  engine::Ref<ChoiceVariant> _variant;
};

/// Seconds until the button at `index` of `count` choices answers: the whole set is in view by then.
constexpr float ChoiceEnableDelay(int count, int index) {
  constexpr float kLastButtonDelay = 0.9f;
  constexpr float kStep = 0.7f;
  return kLastButtonDelay + kStep * static_cast<float>(count == 1 ? 1 : count - 1 - index);
}

}  // namespace game
