#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

/// The frame of a finished puzzle's full-size art.
class JigsawResultPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<JigsawResultPanel>& schema);

  /// Where the art goes.
  const engine::Ref<engine::Node>& Container() const { return _container; }

  void Show(std::function<void()> onClose);
  /// Runs the close action, then removes the panel.
  void Hide();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Node> _container;
  engine::Ref<engine::Button> _onCloseButton;
  std::function<void()> _onClose;
};

/// Pays out a completion reward: the balance changes only when its button is pressed.
class JigsawRewardAlert : public engine::Component {
 public:
  static void Describe(engine::Schema<JigsawRewardAlert>& schema);

  void Init(const std::string& title, const std::string& description, std::function<void()> onClick);
  void OnClick();

 protected:
  void OnCreate() override;

 private:
  engine::Inject<IL10nService> _l10NService;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Text> _buttonText;
  engine::Ref<engine::Button> _rewardButton;
  std::function<void()> _onClick;
};

/// Removes a one-shot effect once none of its particles is left.
class FXAutoDestroy : public engine::Component {
 public:
  static void Describe(engine::Schema<FXAutoDestroy>& schema);

 protected:
  void OnStart() override;

 private:
  engine::Routine WaitUntilPlayed();
  bool IsAlive() const;

  engine::Ref<engine::ParticleEmitter> _mainFX;
};

}  // namespace game
