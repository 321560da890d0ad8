/*
 * Swaps the story scene for the wardrobe. The routine waits until the screen is dark before it
 * changes the background and hides the location, so the swap is not seen. Open then trades the
 * story's panels for the wardrobe's, and PoseHero readies the figure.
 */
#include "game/wardrobe/data/OpenWardrobeConstructor.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffBlur.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/wardrobe/engine/Controls.h"

namespace game {

engine::Routine OpenWardrobeConstructor::OpenWardrobe() {
  _myInk.EnableMouseTap->TurnOffTap();
  _myInk.DarkenScreen();
  co_await _myInk.WaitUntilDark();
  _myInk.SetWardrobeBackgroundActive(_myInk.SwitchGarderob, true);
  _myInk.location->SetActive(false);
  Open();
}

void OpenWardrobeConstructor::Open() {
  _myInk.EnableMouseTap->TurnOffTap();
  _myInk.ShowWardrobeIcon(false);
  PoseHero();

  _myInk.TurnOnOffBlur->TurnOff();
  if (_myInk.EffectIs(SceneEffect::Drink)) _myInk.cam->postProcessing = false;

  _myInk.PutStoryCanvasBehindPanels();
  for (const auto& node : {_myInk.garderobGame, _myInk.BtnVihodFromGarderob, _myInk.BtnNotBuyed, _myInk.BtnBuyed})
    SetShown(node, true);
  for (const auto& node : {_myInk.OpenSetting, _myInk.CloseSetting, _myInk.panel, _myInk.panelTwo})
    SetShown(node, false);
}

void OpenWardrobeConstructor::PoseHero() {
  _myInk.CentreFigures();
  _myInk.pers->SetScale(engine::Vec3(1));
  SetShown(_myInk.parentEmocii, false);
  // While the hero speaks, npcBool keeps its earlier value; otherwise it must be read before the
  // next line hides the character.
  if (!Vars().HeroSpeaks()) _myInk.npcBool = _myInk.GoNPC->IsActive();
  _myInk.GoNPC->SetActive(false);

  // Stored first, since the reset below overwrites the rotation.
  _myInk.tmpPlayerRotationBeforWardrobe = _myInk.GoPlayer->Rotation();
  _myInk.GoPlayer->SetRotation(engine::Vec3(0));
}

}  // namespace game
