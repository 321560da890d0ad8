/*
 * Chooses, loads and places the cover that stands behind the story page. The address comes from
 * the slot's book or, failing that, from the cover last noted as shared; the load gets several
 * attempts, and the result is scaled to the screen and put on a layer of its own for the blurring
 * camera. A cover that can't be had brings up the page's failure display instead.
 */
#include "game/home/page/scriptForHistoryScene.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/home/ActiveObjectLanguage.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/page/StoryPageRules.h"

namespace game {
namespace {

constexpr float kCoverScale = 0.65f;
/// How far down a phone's screen a cover's figures have their faces.
constexpr float kFacesDown = 0.4f;
constexpr const char* kCoverLayer = "LayerHist1";

/// The page sets the title in type of its own.
void HideLogos(ActiveObjectLanguage& logos) {
  // The common logo is optional, whereas each entry of the language list is taken to be set.
  if (logos.objectLogo) logos.objectLogo->SetActive(false);
  for (const auto& logo : logos.LanguageLogo) logo->SetActive(false);
  logos.SetEnabled(false);
}

}  // namespace

/// Empty when the story has no cover.
std::string scriptForHistoryScene::ResolveCoverAddressForStory(int book) const {
  const auto& covers = engine::Get<NameSpaceMain>().CoverHistoryNames;
  // A story number past the end of the list gives the empty address, where `at` alone would throw.
  return numHistory < std::ssize(covers) ? covers.at(numHistory).OfBook(book) : "";
}

engine::Task<> scriptForHistoryScene::ShowCover() {
  auto& shared = engine::Get<NameSpaceMain>();
  const int slotBook = CurrentSlot().Book;
  // A slot whose book is still below 1 has no position yet, so the page's own book number stands
  // in.
  std::string address = ResolveCoverAddressForStory(slotBook >= 1 ? slotBook : numBook);
  if (address.empty()) address = shared.coverNow;

  Cover cover;
  if (!address.empty()) {
    cover = co_await LoadCover(address);
    shared.coverNow = address;
  }
  // The page may have been destroyed during the wait, so its members must not be touched before
  // this test. The shared object written above isn't part of the page.
  if (IsDestroyed()) co_return;
  if (cover) {
    PlaceCover(cover);
  } else {
    engine::LogError("[Cover] OpenHistoryScene load failed address={}", address);
    ShowStoryLoadFailedUi();
  }
}

// The address is taken by value, because a reference could dangle once the coroutine is suspended.
engine::Task<scriptForHistoryScene::Cover> scriptForHistoryScene::LoadCover(std::string address) {
  if (Cover cover = co_await _assetProvider->Load<engine::Template>(address)) co_return cover;

  // The attempts grow more costly: a plain load, a load after a cleanup, and at last a fresh
  // download. The result of the third is returned as it is, so the caller must test for an empty
  // cover.
  _assetProvider->Cleanup(address);
  if (Cover cover = co_await _assetProvider->Load<engine::Template>(address)) co_return cover;

  _assetProvider->Cleanup(address);
  co_await _resourceLoader->Redownload(address);
  co_return co_await _assetProvider->Load<engine::Template>(address);
}

void scriptForHistoryScene::PlaceCover(const Cover& cover) const {
  const auto eye = engine::Camera::Main();
  // The orthographic size is half the height of the view. For a camera at y 0 with size 5 the
  // faces lie at 5 * (1 - 0.8) = 1, which is 4 of 10 units below the top edge.
  const float faces = eye ? eye->GetNode().WorldPosition().y + eye->orthographicSize * (1 - 2 * kFacesDown) : 0;
  const engine::Vec2 screen = engine::ScreenSize();
  const CoverPlacement placement = PlaceCoverOnScreen(screen.x, screen.y, kCoverScale, faces);
  parentForCover->SetWorldPosition({0, placement.y, 0});
  // Set on the template before it is copied, so that the copy starts out at the right size.
  cover->Root().SetScale({placement.scale, placement.scale, 0});
  // The picture of the cover that drifts in has the screen's shape, as the canvas that shows it.
  if (camBlur->target) camBlur->target->Resize(screen);
  engine::Instantiate(cover, parentForCover);
  // Has to follow the copying, or the new cover would miss the layer and the camera below, which
  // draws nothing else, wouldn't show it.
  parentForCover->SetLayerOfTree(engine::Layer(kCoverLayer));
  for (const Node& child : parentForCover->Children()) {
    if (const auto logos = child->Get<ActiveObjectLanguage>()) HideLogos(*logos);
  }
  camBlur->cullingMask = {kCoverLayer};
}

}  // namespace game
