/*
 * Opens and puts away a panel. While it is open, each frame checks for a downward pull of over 100
 * units or the back key; closing plays the hide animation, switches the node off and then hands
 * over to the story, if one opened it.
 */
#include "game/economy/NewHidegroupImage.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/core/Panels.h"
#include "game/story/controller/MyInk.h"

namespace game {

namespace {
/// In canvas units.
constexpr float kPullDistance = 100;
}  // namespace

REGISTER_COMPONENT(NewHidegroupImage);

void NewHidegroupImage::Describe(engine::Schema<NewHidegroupImage>& schema) {
  schema.Field("sheet", &NewHidegroupImage::_sheet).Required();
  schema.Field("show", &NewHidegroupImage::_show).Required();
  schema.Field("hide", &NewHidegroupImage::_hide).Required();
  schema.Handler("Close", &NewHidegroupImage::Close);
}

void NewHidegroupImage::Open() {
  // A slide-out still under way would switch the reopened panel off when it ends.
  _closing.Stop();
  _sheet->SetOffset({0, 0});
  Animate(_sheet, _show);
  GetNode().SetActive(true);
}

void NewHidegroupImage::OnFrame() {
  const bool isDismissed =
      _sheet->Offset().y < -kPullDistance || engine::Get<engine::Input>().WasKeyPressed(engine::Key::Back);
  if (isDismissed) Close();
}

void NewHidegroupImage::Close() {
  // The dismissal can hold for many frames, so a running slide-out is not started again.
  if (!_closing.IsRunning()) _closing = SlideAway();
}

engine::Routine NewHidegroupImage::SlideAway() {
  co_await engine::Wait(Animate(_sheet, _hide));
  GetNode().SetActive(false);
  if (myInk) ReturnToStory();
}

void NewHidegroupImage::ReturnToStory() {
  myInk->ReloadBalances();
  myInk->VihodIzShop();
  if (std::exchange(isDestroy, false)) engine::Destroy(parentThisObject);
}

}  // namespace game
