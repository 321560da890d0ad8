/*
 * Plays a die-rolling game that runs by itself: an even face wins, and an uneven one allows
 * another roll until the attempts are used up. `OnStart` reads the number of attempts from the
 * story, and `PerformAttempts` loops over `Roll`, the shake animation and `PauseBetweenRolls`. The
 * face is settled before the shake begins, so the animation has no say in the result.
 */
#include "game/minigames/Story22MiniGame1.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr float kSecondsToSeeFace = 1;
constexpr auto kPauseAfterLoss = 3s;
}  // namespace

REGISTER_COMPONENT(Story22MiniGame1);

void Story22MiniGame1::Describe(engine::Schema<Story22MiniGame1>& schema) {
  using Self = Story22MiniGame1;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("animator", &Self::Animator).Required();
  schema.Field("cubes", &Self::_cubes).Required();
  schema.Field("evenNumbers", &Self::_evenNumbers).Required();
  schema.Field("unearedNumbers", &Self::_unearedNumbers).Required();
  schema.Field("darkening", &Self::_darkening).Required();
  schema.Field("showDarkening", &Self::_showDarkening).Required();
  schema.Field("animationShake", &Self::_animationShake).Required();
  schema.Field("audioSource", &Self::_audioSource).Required();
  schema.Field("audioClipTrue", &Self::_audioClipTrue);
  schema.Field("audioClipFalse", &Self::_audioClipFalse);
  schema.Field("audioShake", &Self::_audioShake);
}

void Story22MiniGame1::OnStart() {
  Register(ParentThisMiniGame);
  // Stays 1 if the story's variable cannot be read, so the game can still be played.
  int attempts = 1;
  engine::Guarded(this, [&] { attempts = _myInk->Vars().Int(InkVar::kMiniGameAttempts); });
  PerformAttempts(attempts);
}

engine::Routine Story22MiniGame1::PerformAttempts(int attempts) {
  for (int roll = 1;; ++roll) {
    const bool isEven = Roll(roll);
    Animator->SetController(_animationShake);
    PlayUnlessMuted(_audioSource, _audioShake);
    // The length is read after the shake controller is set, so the wait covers the shake and one
    // more second.
    co_await engine::Wait(Animator->StateLength() + kSecondsToSeeFace);

    PlayUnlessMuted(_audioSource, isEven ? _audioClipTrue : _audioClipFalse);
    // With 3 attempts, uneven rolls 1 and 2 lead to a pause and an uneven roll 3 loses. The check
    // follows the roll, so even 0 attempts give one roll.
    if (isEven || roll >= attempts) co_return (void) EndOnce(isEven ? MiniGamesResult::WIN : MiniGamesResult::LOSE);
    co_await PauseBetweenRolls();
  }
}

bool Story22MiniGame1::Roll(int roll) {
  engine::Random& random = engine::Get<engine::Random>();
  const float chance = EvenChance(roll);
  // A chance of 1 or more is even without drawing a random number.
  const bool isEven = chance >= 1 || random.Float() < chance;
  const Faces& faces = isEven ? _evenNumbers : _unearedNumbers;
  _cubes->sprite = faces.at(random.Int(0, static_cast<int>(faces.size())));
  return isEven;
}

// Clears the last shake halfway through the darkening. If the darkening lasts 2 seconds, the shake
// controller goes 4 seconds after the pause begins and the next roll follows at 5.
engine::Routine Story22MiniGame1::PauseBetweenRolls() {
  co_await engine::Wait(kPauseAfterLoss);
  // Set before its length is read for the two half waits.
  _darkening->SetController(_showDarkening);
  _darkening->GetNode().SetActive(true);
  co_await engine::Wait(_darkening->StateLength() / 2);
  Animator->SetController(nullptr);
  co_await engine::Wait(_darkening->StateLength() / 2);
  _darkening->GetNode().SetActive(false);
  _darkening->SetController(nullptr);
}

}  // namespace game
