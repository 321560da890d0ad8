#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

/// Announces the fortune wheel. Its only button opens the wheel.
class FortuneWheelNewsPanel : public engine::Component {
 public:
  /// `onClose` runs when the panel is destroyed, for whatever reason.
  void Construct(std::function<void()> onClose) { _onClose = std::move(onClose); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateUI() const;
  void OnPlayButtonClick();

  std::function<void()> _onClose;
};

}  // namespace game
