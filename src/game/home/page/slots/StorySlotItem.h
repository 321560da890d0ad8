#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DialogService;
class IAssetProvider;
class IL10nService;
class ProgressService;
class WaitingDialog;
struct Slot;

enum class StorySlotItemType { CLOSED = 0, NOT_CHOOSED = 1, CHOOSED = 2 };

/// One save slot's row, from which the player switches to it, renames it or resets it.
class StorySlotItem : public engine::Component {
 public:
  static void Describe(engine::Schema<StorySlotItem>& schema);

  /// `onChangeSlot` gets the slot's id once the server has made it the active one. The rename window opens under
  /// `slotsPanelContainer`.
  void Init(StorySlotItemType itemType, const Slot& slot, std::function<void(int)> onChangeSlot,
            engine::Ref<engine::Node> slotsPanelContainer);
  void UpdateUI(StorySlotItemType itemType);

 private:
  void OnCreate() override;

  // The row's buttons.
  void AskToSwitch();
  engine::Task<> AskForName();
  void AskToReset();

  engine::Task<> Switch();
  engine::Task<> Rename(std::string name);
  engine::Task<> Reset();

  Slot& HeldSlot() const;

  engine::Inject<ProgressService> _progressService;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<IL10nService> _l10nService;
  engine::Inject<DialogService> _dialogService;

  engine::Ref<engine::Node> _openedSlot;
  engine::Ref<engine::Node> _closedSlot;
  engine::Ref<engine::Text> _openedSlotName;
  engine::Ref<engine::Text> _closedSlotName;
  engine::Ref<engine::Image> _buttonImage;
  std::shared_ptr<engine::Sprite> _selectedSprite;
  std::shared_ptr<engine::Sprite> _unselectedSprite;

  int _storyId = 0;
  int _slotId = 0;
  StorySlotItemType _itemType = StorySlotItemType::CLOSED;
  std::function<void(int)> _onChangeSlot;
  engine::Ref<engine::Node> _slotsPanelContainer;
};

}  // namespace game
