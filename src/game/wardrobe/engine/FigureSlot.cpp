#include "game/wardrobe/engine/FigureSlot.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/wardrobe/engine/FaceBundle.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

struct LayerFields {
  engine::Ref<engine::Node> MyInk::* parent;
  engine::Ref<engine::Node> MyInk::* instance;
  engine::LoadHandle RemoteAssetHolder::* handle;
};

/// By `FigureLayer`.
constexpr LayerFields kLayerFields[] = {
    {&MyInk::parentFace, &MyInk::templateFace, &RemoteAssetHolder::spriteFaceAddress},
    {&MyInk::parentHair, &MyInk::templateHair, &RemoteAssetHolder::spriteHairAddress},
    {&MyInk::parentDress, &MyInk::templateDress, &RemoteAssetHolder::spriteDressAddress},
    {&MyInk::parentUkrasheniya, &MyInk::templateUkrasheniya, &RemoteAssetHolder::spriteUkrasheniyaAddress},
    {&MyInk::parentAccessories, &MyInk::templateAccessories, &RemoteAssetHolder::accessoriesAddress},
    {&MyInk::parentAccesuar, &MyInk::templateAccesuar, &RemoteAssetHolder::accessoriesAddress},
    {&MyInk::ParentTemplateShopNPC, &MyInk::templateShopNPC, &RemoteAssetHolder::spriteVneshnostNPSShop},
};

const LayerFields& FieldsOf(FigureLayer layer) { return kLayerFields[static_cast<int>(layer)]; }

// An instance shows its emotion as soon as it is made, so the template has to know the controller.
void WireEmotions(const engine::Template& item, MyInk& myInk) {
  if (const auto emotions = item.Root().Get<ArrayEmociiGG>()) emotions->myInk = myInk;
  if (const auto emotions = item.Root().Get<ArrayEmociiNPC>()) emotions->myInk = myInk;
}

void SetFirst(std::vector<std::string>& addresses, const std::string& address) {
  if (!addresses.empty()) addresses.front() = address;
}

}  // namespace

engine::Task<bool> FigureSlot::Show(std::string address) { return Load(std::move(address), false, {}); }

engine::Task<bool> FigureSlot::Wear(std::string address, engine::Seconds delay) {
  return Load(std::move(address), true, delay);
}

void FigureSlot::Place(std::shared_ptr<engine::Template> item) {
  if (!item) return;
  ++_latestRequest;
  Instantiate(std::move(item));
}

void FigureSlot::Instantiate(std::shared_ptr<engine::Template> item) {
  const LayerFields& fields = FieldsOf(_layer);
  const engine::Ref<engine::Node> parent = (*_myInk).*fields.parent;
  if (!parent) return;

  _shown = std::move(item);
  _shownAddress.clear();
  WireEmotions(*_shown, *_myInk);
  parent->DestroyChildren();
  (*_myInk).*fields.instance = engine::Instantiate(_shown, parent);
}

void FigureSlot::Restore(std::shared_ptr<engine::Template> own) {
  if (_latestRequest != _latestOwnRequest) Place(std::move(own));
}

void FigureSlot::Clear() {
  const LayerFields& fields = FieldsOf(_layer);
  ++_latestRequest;
  _shown.reset();
  _shownAddress.clear();
  if (const auto parent = (*_myInk).*fields.parent) parent->DestroyChildren();
  ((*_myInk->remoteAssetHolder).*fields.handle).Release();
}

engine::Task<bool> FigureSlot::Load(std::string address, bool isOwn, engine::Seconds delay) {
  const int request = ++_latestRequest;
  if (isOwn) _latestOwnRequest = request;
  const auto item = co_await Fetch(address);
  if (!_myInk || !item) co_return false;
  if (request == _latestOwnRequest) RememberAsOwn(item, address);

  if (delay > engine::Seconds::zero()) co_await engine::Wait(delay);
  if (!_myInk || request != _latestRequest) co_return false;
  Instantiate(item);
  _shownAddress = std::move(address);
  co_return true;
}

// The earlier load is not released: the hero's own item must arrive even when a preview has overtaken it.
engine::Task<std::shared_ptr<engine::Template>> FigureSlot::Fetch(std::string address) {
  const auto faces = _myInk->inventoryScrypt->asBundleNpc;
  if (faces && _layer == FigureLayer::Face) co_return co_await faces->Load(address);

  const auto handle = engine::Library().Load<engine::Template>(address);
  (*_myInk->remoteAssetHolder).*FieldsOf(_layer).handle = handle;
  const auto item = co_await handle;
  if (!item && handle.IsValid()) engine::LogError("{} {}", kLoadFailed, address);
  co_return item;
}

void FigureSlot::RememberAsOwn(const std::shared_ptr<engine::Template>& item, const std::string& address) {
  NumLevel& level = _myInk->Level();
  if (_layer == FigureLayer::Hair) level.GOnesmenyamayaPricheska.front() = item;
  if (_layer == FigureLayer::Dress) level.GOnesmenyamayaOdejda.front() = item;
  if (_layer == FigureLayer::Jewelry) SetFirst(level.NameNesmenyamayaUkrasheniya, address);
  if (_layer == FigureLayer::Accessory) SetFirst(level.NameNesmenyamayaThings, address);
}

}  // namespace game
