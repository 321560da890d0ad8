#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class IAssetProvider;
class ProgressService;
class WaitingDialog;

/// Shows the number of the chosen story's active save slot, and opens the list of its slots.
class OpenSlotsButton : public engine::Component {
 public:
  static void Describe(engine::Schema<OpenSlotsButton>& schema);

 private:
  void OnCreate() override;
  void OnClick();
  engine::Task<> OpenPanel();

  engine::Inject<ProgressService> _progressService;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<WaitingDialog> _waitingDialog;

  engine::Ref<engine::Text> _slotIndex;
  engine::Ref<engine::Node> _slotsPanelContainer;
  int _storyId = 0;
};

}  // namespace game
