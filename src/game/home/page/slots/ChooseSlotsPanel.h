#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class ForOpisnayaHistory;
class IAssetProvider;
class IL10nService;
class ProgressService;
class WaitingDialog;

/// Lists a story's save slots, and reloads the story page when another becomes the active one.
class ChooseSlotsPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<ChooseSlotsPanel>& schema);

  /// Done when every row exists. The rename window opens under `slotsPanelContainer`.
  engine::Task<> Init(int storyId, engine::Ref<engine::Node> slotsPanelContainer);

 private:
  void OnCreate() override;
  void Close();
  engine::Task<> OnChangeActiveSlot(int slotId);
  engine::Task<bool> CacheCover(std::string address);

  engine::Inject<ProgressService> _progressService;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<IL10nService> _l10nService;

  engine::Ref<engine::Text> _title;
  /// The parent of the rows.
  engine::Ref<engine::Node> _container;
  /// The story catalogue.
  engine::Ref<ForOpisnayaHistory> _descriptionStory;
  int _storyId = 0;
};

}  // namespace game
