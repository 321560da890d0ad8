/*
 * Turns a story line into work for the scene's parts. Locations stores the transition speed and
 * location number in the controller first, runs the guarded extras, then changes or continues the
 * location and starts the music. The line's box is made separately by the CreateText methods, and
 * cut-scenes and melodies have entry points of their own. The parts share the controller, so what
 * one step stores there is what later steps read.
 */
#include "game/story/tap/CreateContentConstructor.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/economy/AddEmeraldsPromoCodeFromInkConstructor.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/ShowHideLayersInOldStories.h"
#include "game/wardrobe/data/WardrobeVariableStateHandlerConstructor.h"

namespace game {

CreateContentConstructor::CreateContentConstructor(MyInk& myInk, std::shared_ptr<engine::Template> textTemplate)
    : ScenePart(myInk),
      WardrobeVariableStateHandlerConstructor(std::make_shared<game::WardrobeVariableStateHandlerConstructor>(myInk)),
      AddEmeraldsPromoCodeFromInkConstructor(std::make_shared<game::AddEmeraldsPromoCodeFromInkConstructor>(myInk)),
      _textTemplate(std::move(textTemplate)) {}

void CreateContentConstructor::Locations() {
  ReadTransitionSpeed();
  _myInk.numLocation = Vars().Int(InkVar::kLocation);
  // A bad colour, effect or wardrobe request is logged, and costs the reader nothing but itself.
  engine::Guarded(&_myInk, [this] { BlackoutColorLocationConstructor.ChangeColor(); });
  engine::Guarded(&_myInk, [this] { RunSceneEffects(); });
  engine::Guarded(&_myInk, [this] { WardrobeVariableStateHandlerConstructor->Run(); });
  engine::Guarded(&_myInk, [this] { AddEmeraldsPromoCodeFromInkConstructor->Run(); });
  // With this node active, the line gets neither location work nor music; the guarded steps above
  // have already run.
  if (_myInk.FonKonecIstorii->IsActive()) return;

  if (_myInk.numLocation == _myInk.prevnumLocation) {
    LocationNotChangesConstructor.Continues();
  } else {
    ChangeLocationConstructor.ChangeLocation();
  }
  // When a cut-scene is requested, KatScenesConstructor starts the music itself once the picture
  // is dismissed.
  if (Vars().IsZero(InkVar::kCutScene)) MusicAndSoundConstructor.CreateMusic();
}

// The speed is used as a divisor when a cut-scene times its held line, so zero or less is replaced
// by 1 after logging.
void CreateContentConstructor::ReadTransitionSpeed() {
  float speed = Vars().Float(InkVar::kTransitionSpeed);
  if (speed <= 0) {
    engine::LogError(R"(Ink variable "{}" must be above 0)", InkVar::kTransitionSpeed);
    speed = 1;
  }
  _myInk.speedZatemnenieLocKat = speed;
}

void CreateContentConstructor::RunSceneEffects() {
  const InkFields effect = Vars().Fields(InkVar::kEffect, "-");
  // A first field of 0 means no effect to run. The shake or flash and the old stories' layers are
  // handled on every call, even then.
  if (effect.Int(0) != 0) SceneEffectsConstructor.Run(effect);
  SceneEffectsConstructor.ShakeOrVspishka();
  _myInk.ShowHideLayersInOldStories->ShowLayers(effect);
}

void CreateContentConstructor::KatScenes() {
  BlackoutColorKatSceneConstructor.ChangeColor();
  KatScenesConstructor.ShowKatScene(_myInk.NewText);
}

void CreateContentConstructor::StartSound() { MusicAndSoundConstructor.CreateSound(); }

// The text is taken by value because the routine goes on after the caller has returned, and a
// reference might not survive the wait.
engine::Routine CreateContentConstructor::CreateTextWithCharacter(std::string text, float delay) {
  co_await engine::Wait(delay);
  // The ink delay is added before the variable is reset at the end. Otherwise the same delay would
  // count again for the next line.
  _myInk.delayToNextText += Vars().Float(InkVar::kTextDelay);
  // A figure that fails to appear is logged, and the box is still made.
  engine::Guarded(&_myInk, [this] { _myInk.viborPoyavleniyaPersongei(); });
  CreateLineView(text);
  Vars().Set(InkVar::kTextDelay, "0");
}

void CreateContentConstructor::CreateTextWithOutCharacter(const std::string& text) {
  engine::LogInfo("CreateTextWithOutCharacter");
  CreateLineView(text);
}

void CreateContentConstructor::CreateLineView(const std::string& text) {
  _myInk.storyTextMy = engine::Instantiate(_textTemplate, _myInk.panelTwo);
  _myInk.storyTextMy->Get<engine::Text>()->SetText(text);
}

}  // namespace game
