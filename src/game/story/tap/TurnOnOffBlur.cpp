/*
 * Takes a running blur away and later puts it back. TurnOff acts only while blurAm is above zero
 * and then raises IsBlurActive; TurnOn needs that flag and lowers it, so an unpaired TurnOn does
 * nothing.
 */
#include "game/story/tap/TurnOnOffBlur.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "game/story/controller/MyInk.h"

namespace game {

void TurnOnOffBlur::TurnOff() {
  if (_myInk.blurAm <= 0) return;
  // Forgets the overlay of an earlier round, which Show would otherwise bring back.
  _blurredEffect = nullptr;
  for (const SceneEffect effect : {SceneEffect::Blink, SceneEffect::Blur}) {
    const auto& overlay = _myInk.GoNewLayerEffect[static_cast<int>(effect)];
    if (overlay->IsActive()) _blurredEffect = overlay;
  }
  IsBlurActive = true;
  Show(false);
}

void TurnOnOffBlur::TurnOn() {
  if (!IsBlurActive) return;
  engine::LogInfo("Blur");
  IsBlurActive = false;
  Show(true);
}

void TurnOnOffBlur::Show(bool blurred) {
  _myInk.SetBlurredView(blurred);
  _myInk.provCameraBlur = blurred ? 1 : 0;
  _myInk.blurAm = blurred ? 1 : 0;
  _myInk.SetScreenBlur(_myInk.blurAm);
  _myInk.cam->postProcessing = !blurred;
  if (_blurredEffect) _blurredEffect->SetActive(blurred);
}

}  // namespace game
