/*
 * Starts a countdown, plays up to three timed sounds during it, and turns each pick into a step of
 * the barricade. Only a pick that the rules accept swaps the animations of the two objects sharing
 * its index. Running out of time and placing the last part both lead to EndGame, which reports the
 * number of parts placed.
 */
#include "game/minigames/games/barricade/RuleMiniGameBDBarricade.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

REGISTER_COMPONENT(RuleMiniGameBDBarricade);

void RuleMiniGameBDBarricade::Describe(engine::Schema<RuleMiniGameBDBarricade>& schema) {
  using Self = RuleMiniGameBDBarricade;
  schema.Field("pickableObjectsNotBarricade", &Self::pickableObjectsNotBarricade).Required();
  schema.Field("pickableObjectsBarricade", &Self::pickableObjectsBarricade).Required();
  schema.Field("endTimer", &Self::endTimer);
  schema.Field("enableAnim", &Self::enableAnim).Required();
  schema.Field("disableAnim", &Self::disableAnim).Required();
  schema.Field("soundTime1", &Self::soundTime1);
  schema.Field("soundTime2", &Self::soundTime2);
  schema.Field("soundTime3", &Self::soundTime3);
  schema.Field("soundClip1", &Self::soundClip1);
  schema.Field("soundClip2", &Self::soundClip2);
  schema.Field("soundClip3", &Self::soundClip3);
}

void RuleMiniGameBDBarricade::Begin() { CountSeconds(endTimer); }

// A cue replaces whatever the source plays.
void RuleMiniGameBDBarricade::OnSecond(int count) {
  // When two cues share a second, the later one in this list cuts off the earlier.
  for (const auto& [time, clip] :
       {std::pair{soundTime1, soundClip1}, {soundTime2, soundClip2}, {soundTime3, soundClip3}}) {
    if (count != time || !clip || !audioSource) continue;
    audioSource->Stop();
    audioSource->PlayOneShot(clip);
  }
}

void RuleMiniGameBDBarricade::OnPick(engine::Node& picked, PickableObject& pickable) {
  const int index = pickable.indexItem;
  // Part 1 picked before part 0 returns ahead of PlayOwnClip, whereas a decoy still reaches it and
  // is refused by Place.
  if (index == 1 && _rules.placed[0] == 0) return;
  PlayOwnClip(picked);
  if (!_rules.Place(index)) return;
  pickable.isPickable = false;
  // Place has accepted the index, so it is 0 to 2 here.
  pickableObjectsNotBarricade.at(index)->SetController(disableAnim);
  pickableObjectsBarricade.at(index)->SetController(enableAnim);
  item->currentPickObject = {};
  if (_rules.IsComplete()) EndGame();
}

void RuleMiniGameBDBarricade::EndGame() {
  engine::LogInfo("Конец");
  EndOnce(_rules.count);
}

}  // namespace game
