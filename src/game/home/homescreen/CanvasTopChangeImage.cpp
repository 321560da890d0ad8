#include "game/home/homescreen/CanvasTopChangeImage.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/IL10nService.h"
#include "game/home/NewHomeSceneScript.h"

namespace game {

namespace {

constexpr auto kPlacementDelay = 1.5s;
constexpr auto kShowTime = 5s;
constexpr auto kSlideTime = 1s;

// Centres, in screen widths.
constexpr float kLeftOfScreen = -0.5f;
constexpr float kOnScreen = 0.5f;
constexpr float kRightOfScreen = 1.5f;

engine::Vec3 MovedTo(const engine::Node& node, float screenWidths) {
  return {screenWidths * engine::ScreenSize().x, node.WorldPosition().y, 0};
}

}  // namespace

REGISTER_COMPONENT(CanvasTopChangeImage);

void CanvasTopChangeImage::Describe(engine::Schema<CanvasTopChangeImage>& schema) {
  using Self = CanvasTopChangeImage;
  schema.Field("listPromo", &Self::listPromo).Required();
  schema.Field("hisNumber", &Self::hisNumber).Required();
  schema.Field("currentImage", &Self::currentImage).Required();
  schema.Field("nextImage", &Self::nextImage).Required();
  schema.Field("CnangeImagesObject", &Self::CnangeImagesObject).Required();
  schema.Field("activeCircle", &Self::activeCircle);
  schema.Field("btnOpenHist", &Self::btnOpenHist).Required();
  schema.Field("newHomeSceneScript", &Self::newHomeSceneScript);
  schema.Field("speed", &Self::speed);
  schema.Handler("OpenStory", &Self::OpenStory);
}

void CanvasTopChangeImage::OpenStory() const { newHomeSceneScript->OpenHistory(hisNumber.at(index)); }

void CanvasTopChangeImage::OnStart() {
  ShowSlide();
  activeCircle.Move(index, index);
  Cycle();
  PlaceNextPicture();
}

void CanvasTopChangeImage::OnFrame() {
  if (!moveImage) return;
  engine::Node& strip = *CnangeImagesObject;
  strip.SetWorldPosition(
      engine::MoveToward(strip.WorldPosition(), MovedTo(strip, kLeftOfScreen), speed * engine::DeltaTime()));
}

void CanvasTopChangeImage::ShowSlide() const {
  const auto& pictures = _l10n->Pick(listPromo).HisSprites;
  currentImage->sprite = pictures.at(index);
  nextImage->sprite = pictures.at(NextSlide());
}

engine::Routine CanvasTopChangeImage::PlaceNextPicture() {
  co_await engine::Wait(kPlacementDelay);
  nextImage->GetNode().SetWorldPosition(MovedTo(nextImage->GetNode(), kRightOfScreen));
}

engine::Routine CanvasTopChangeImage::Cycle() {
  while (true) {
    co_await engine::Wait(kShowTime);
    activeCircle.Move(index, NextSlide());
    index = NextSlide();
    moveImage = true;
    btnOpenHist->SetInteractable(false);

    co_await engine::Wait(kSlideTime);
    ShowSlide();
    moveImage = false;
    CnangeImagesObject->SetWorldPosition(MovedTo(*CnangeImagesObject, kOnScreen));
    btnOpenHist->SetInteractable(true);
  }
}

}  // namespace game
