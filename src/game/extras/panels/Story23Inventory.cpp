/*
 * Builds the inventory's entries from the items that Ink variables mark as held. On opening, each
 * kind of item is scanned, its arrivals issue a ticket and one picture load starts per held item.
 * As loads finish, the arrivals decide which entries may join, and only then is a node made,
 * filled and wired to the enlarged view. Finishing ends the arrivals, and hiding destroys the
 * entries.
 */
#include "game/extras/panels/Story23Inventory.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/extras/EnlargedView.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(BtnOpenDescriptionItem);
REGISTER_COMPONENT(Story23Inventory);

void BtnOpenDescriptionItem::Describe(engine::Schema<BtnOpenDescriptionItem>& schema) {
  schema.Field("image", &BtnOpenDescriptionItem::_image).Required();
  schema.Handler("OpenDescription", &BtnOpenDescriptionItem::OpenDescription);
}

void BtnOpenDescriptionItem::Init(std::string description, engine::Ref<EnlargedView> view,
                                  std::shared_ptr<engine::Sprite> sprite) {
  _description = std::move(description);
  _view = std::move(view);
  _sprite = std::move(sprite);
  // The image is used unchecked because the schema requires it; Init must run before a tap, as it
  // supplies all that OpenDescription shows.
  _image->sprite = _sprite;
}

void BtnOpenDescriptionItem::OpenDescription() {
  if (_view) _view->Show(_sprite, "", _description);
}

void Story23Inventory::Describe(engine::Schema<Story23Inventory>& schema) {
  using Self = Story23Inventory;
  schema.Extends<ExtrasPanel>();
  schema.Field("canvasForMaxImage", &Self::_canvasForMaxImage).Required();
  schema.Field("canvasMainInventory", &Self::_canvasMainInventory).Required();
  schema.Field("templateItem", &Self::_templateItem).Required();
  schema.Field("templateItemSpecial", &Self::_templateItemSpecial).Required();
  schema.Field("parentItem", &Self::_parentItem).Required();
  schema.Field("parentItemSpecial", &Self::_parentItemSpecial);
  schema.Field("emptyItem", &Self::_emptyItem).Required();
  schema.Handler("OpenInventory", &Self::OpenInventory);
  schema.Handler("ExitInventory", &Self::ExitInventory);
  schema.Handler("CloseDescriptionItem", &Self::CloseDescriptionItem);
}

ItemNames Story23Inventory::NamesOf(Kind kind) const {
  return kind == Kind::Ordinary ? ItemNames::Ordinary(MyInk->LVL) : ItemNames::Special(MyInk->LVL);
}

// Returned by reference, so that Begin and Arrive work on the same stored state; a copy would lose
// the ticket.
EntryArrivals<std::shared_ptr<engine::Sprite>>& Story23Inventory::ArrivalsOf(Kind kind) {
  return kind == Kind::Ordinary ? _ordinaryArrivals : _specialArrivals;
}

// ---- Opening and leaving

void Story23Inventory::Prepare() { _emptyItem->SetActive(true); }

// The placeholder stays up from Prepare until the first entry joins, since the pictures load in
// the background.
void Story23Inventory::ShowFirstView() {
  _canvasMainInventory->SetActive(true);
  GetItem();
  GetSpecialItem();
}

void Story23Inventory::GetItem() {
  CreateBtnItems(Kind::Ordinary, HeldItems(Ink().Scan(NamesOf(Kind::Ordinary).item, 0)));
}

void Story23Inventory::GetSpecialItem() {
  // Join takes the slot by the item's own index with `at`, which throws past the end, so special
  // items must fit the slots: with four, the indices 0 to 3.
  const int slots = static_cast<int>(_parentItemSpecial.size());
  CreateBtnItems(Kind::Special, HeldItems(Ink().Scan(NamesOf(Kind::Special).item, 0), slots));
}

void Story23Inventory::CreateBtnItems(Kind kind, const std::vector<int>& held) {
  // The ticket is taken before any load starts, and every load of this opening carries it.
  const int ticket = ArrivalsOf(kind).Begin(held);
  const std::string prefix = NamesOf(kind).sprite;
  for (const int index : held) LoadPicture(ticket, kind, index, Numbered(prefix, index));
}

// A picture that arrives after its page has closed, or for an earlier opening, finds a newer ticket and is dropped;
// the routine itself ends with the panel.
engine::Routine Story23Inventory::LoadPicture(int ticket, Kind kind, int index, std::string address) {
  std::shared_ptr<engine::Sprite> sprite = co_await _assetProvider->Load<engine::Sprite>(address);
  std::optional<std::shared_ptr<engine::Sprite>> arrived;
  // A load that gives no picture still reports, with an empty optional, so that the arrivals learn
  // of the failure.
  if (sprite) arrived = std::move(sprite);
  // One arrival can release no entry, one or several, so the entries joined here need not include
  // the item just loaded.
  for (auto& [joining, picture] : ArrivalsOf(kind).Arrive(ticket, index, std::move(arrived))) {
    Join(kind, joining, std::move(picture));
  }
}

void Story23Inventory::Join(Kind kind, int index, std::shared_ptr<engine::Sprite> sprite) {
  const bool special = kind == Kind::Special;
  const engine::Ref<engine::Node> parent = special ? _parentItemSpecial.at(index) : _parentItem;
  if (!parent) return;
  const ItemNames names = NamesOf(kind);
  // An undeclared description becomes an empty text, and the entry is still made.
  const std::string description = Ink().TextIfDeclared(Numbered(names.description, index), "Inventory").value_or("");
  const engine::Ref<engine::Node> entry =
      _assetProvider->Instantiate(special ? _templateItemSpecial : _templateItem, parent);
  // Named after its item, so that a playtest finds the entry on any screen.
  entry->SetName(Numbered(names.item, index));
  const auto item = entry->Get<BtnOpenDescriptionItem>();
  const auto button = entry->Get<engine::Button>();
  // Checked before the entry is recorded or the placeholder hidden, so a badly built template
  // leaves neither trace.
  if (!item || !button) {
    engine::LogError("[Inventory] An entry needs a button and a BtnOpenDescriptionItem");
    entry->Destroy();
    return;
  }
  item->Init(std::move(description), _canvasForMaxImage, std::move(sprite));
  button->onClick.Add(*this, [item] {
    if (item) item->OpenDescription();
  });
  _buttons.push_back(button);
  // Hidden only once an entry is complete; if every load fails, the placeholder remains.
  _emptyItem->SetActive(false);
}

// The routine is kept so that HideViews can stop it when the whole page closes first.
void Story23Inventory::CloseDescriptionItem() { _closing = _canvasForMaxImage->Hide(); }

// Without this a picture landing after the close would still hold a current ticket, and Join would
// add an entry to a closed page.
void Story23Inventory::FinishReading() {
  _ordinaryArrivals.End();
  _specialArrivals.End();
  MyInk->otkritiMenu = false;
}

void Story23Inventory::HideViews() {
  // The closing routine is stopped first, as the enlarged view is switched off directly below.
  _closing.Stop();
  _canvasForMaxImage->GetNode().SetActive(false);
  for (const auto& button : _buttons) {
    // The button sits on the entry's own node, so destroying that node removes the whole entry.
    if (button) button->GetNode().Destroy();
  }
  _buttons.clear();
  _canvasMainInventory->SetActive(false);
}

}  // namespace game
