#include "game/home/page/scriptForHistoryScene.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/home/ActiveObjectLanguage.h"
#include "game/home/NameSpaceMain.h"

namespace game {
namespace {

constexpr engine::Vec3 kCoverScale{0.65f, 0.65f, 0};
constexpr const char* kCoverLayer = "LayerHist1";

/// The page sets the title in type of its own.
void HideLogos(ActiveObjectLanguage& logos) {
  if (logos.objectLogo) logos.objectLogo->SetActive(false);
  for (const auto& logo : logos.LanguageLogo) logo->SetActive(false);
  logos.SetEnabled(false);
}

}  // namespace

/// Empty when the story has no cover.
std::string scriptForHistoryScene::ResolveCoverAddressForStory(int book) const {
  const auto& covers = engine::Get<NameSpaceMain>().CoverHistoryNames;
  return numHistory < std::ssize(covers) ? covers.at(numHistory).OfBook(book) : "";
}

engine::Task<> scriptForHistoryScene::ShowCover() {
  auto& shared = engine::Get<NameSpaceMain>();
  const int slotBook = CurrentSlot().Book;
  std::string address = ResolveCoverAddressForStory(slotBook >= 1 ? slotBook : numBook);
  if (address.empty()) address = shared.coverNow;

  Cover cover;
  if (!address.empty()) {
    cover = co_await LoadCover(address);
    shared.coverNow = address;
  }
  if (IsDestroyed()) co_return;
  if (cover) {
    PlaceCover(cover);
  } else {
    engine::LogError("[Cover] OpenHistoryScene load failed address={}", address);
    ShowStoryLoadFailedUi();
  }
}

engine::Task<scriptForHistoryScene::Cover> scriptForHistoryScene::LoadCover(std::string address) {
  if (Cover cover = co_await _assetProvider->Load<engine::Template>(address)) co_return cover;

  _assetProvider->Cleanup(address);
  if (Cover cover = co_await _assetProvider->Load<engine::Template>(address)) co_return cover;

  _assetProvider->Cleanup(address);
  co_await _resourceLoader->Redownload(address);
  co_return co_await _assetProvider->Load<engine::Template>(address);
}

void scriptForHistoryScene::PlaceCover(const Cover& cover) const {
  parentForCover->SetWorldPosition(engine::Vec3(0));
  cover->Root().SetScale(kCoverScale);
  engine::Instantiate(cover, parentForCover);
  parentForCover->SetLayerOfTree(engine::Layer(kCoverLayer));
  for (const Node& child : parentForCover->Children()) {
    if (const auto logos = child->Get<ActiveObjectLanguage>()) HideLogos(*logos);
  }
  camBlur->cullingMask = {kCoverLayer};
}

}  // namespace game
