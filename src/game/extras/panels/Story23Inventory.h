#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/extras/ExtrasPanel.h"
#include "game/extras/panels/Story23Rules.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Template;
}  // namespace engine

namespace game {

class EnlargedView;
class IAssetProvider;

/// On each entry of the inventory: its picture and description, which a tap shows in the enlarged view.
class BtnOpenDescriptionItem : public engine::Component {
 public:
  static void Describe(engine::Schema<BtnOpenDescriptionItem>& schema);

  void Init(std::string description, engine::Ref<EnlargedView> view, std::shared_ptr<engine::Sprite> sprite);
  void OpenDescription();

 private:
  engine::Ref<engine::Image> _image;
  std::string _description;
  engine::Ref<EnlargedView> _view;
  std::shared_ptr<engine::Sprite> _sprite;
};

/// Story 23's inventory: the items that the hero holds, as the story's variables say, each an entry with its picture,
/// and a row of slots for the special items. A tap on an entry shows it large with its description. While nothing is
/// held a placeholder shows. The inventory writes nothing back.
class Story23Inventory : public ExtrasPanel {
 public:
  static void Describe(engine::Schema<Story23Inventory>& schema);

  void OpenInventory() { OpenPanel(); }
  void ExitInventory() { ClosePanel(); }
  void CloseDescriptionItem();

 protected:
  void Prepare() override;
  void ShowFirstView() override;
  void FinishReading() override;
  void HideViews() override;

 private:
  /// One kind of item: its names, its entries' template, and where they go.
  enum class Kind { Ordinary, Special };

  void GetItem();
  void GetSpecialItem();
  /// Starts loading the pictures of the held items of a kind, whose entries join as `Join` says.
  void CreateBtnItems(Kind kind, const std::vector<int>& held);
  engine::Routine LoadPicture(int ticket, Kind kind, int index, std::string address);
  void Join(Kind kind, int index, std::shared_ptr<engine::Sprite> sprite);
  ItemNames NamesOf(Kind kind) const;
  EntryArrivals<std::shared_ptr<engine::Sprite>>& ArrivalsOf(Kind kind);

  engine::Inject<IAssetProvider> _assetProvider;
  engine::Ref<EnlargedView> _canvasForMaxImage;
  engine::Ref<engine::Node> _canvasMainInventory;  ///< The inventory's page.
  std::shared_ptr<engine::Template> _templateItem;
  std::shared_ptr<engine::Template> _templateItemSpecial;
  engine::Ref<engine::Node> _parentItem;
  std::vector<engine::Ref<engine::Node>> _parentItemSpecial;  ///< Slot i holds special item i.
  engine::Ref<engine::Node> _emptyItem;                       ///< Shows while there is no entry.
  std::vector<engine::Ref<engine::Button>> _buttons;          ///< The entries made since the opening.
  EntryArrivals<std::shared_ptr<engine::Sprite>> _ordinaryArrivals;
  EntryArrivals<std::shared_ptr<engine::Sprite>> _specialArrivals;
  engine::Routine _closing;
};

}  // namespace game
