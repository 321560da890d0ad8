/*
 * Runs a board of sockets: a drop is handed to `_board`, and the rings, triggers and item places
 * are brought in line with its answer. A full board and a spent clock both lead to EndGame, which
 * locks the items and acts on the verdict. After a wrong try with tries left, RestartGameRoutine
 * waits, resets the scene and only then opens the next try. The starting places are copied in
 * OnStart, since drops overwrite the drag system's own list.
 */
#include "game/minigames/games/lighthouse/RuleMiniGameLighthouse.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/minigames/games/lighthouse/Rope.h"

namespace game {

REGISTER_COMPONENT(RuleMiniGameLighthouse);

void RuleMiniGameLighthouse::Describe(engine::Schema<RuleMiniGameLighthouse>& schema) {
  using Self = RuleMiniGameLighthouse;
  schema.Field("currentNeedSocket", &Self::currentNeedSocket).Required();
  schema.Field("playerSocket", &Self::playerSocket).Required();
  schema.Field("triggersList", &Self::triggersList).Required();
  schema.Field("pickItemList", &Self::pickItemList).Required();
  schema.Field("ropeList", &Self::ropeList);
  schema.Field("socketPosList", &Self::socketPosList).Required();
  schema.Field("redRings", &Self::redRings).Required();
  schema.Field("flashlightRed", &Self::flashlightRed).Required();
  schema.Field("flashlightGreen", &Self::flashlightGreen).Required();
  schema.Field("countTry", &Self::countTry);
  schema.Field("wrong", &Self::wrong);
  schema.Field("right", &Self::right);
}

void RuleMiniGameLighthouse::OnStart() {
  audioSource = GetNode().Get<engine::AudioSource>();
  dragAndDropSystem = GetNode().Get<DragAndDropSystem>();
  _board = {.right = currentNeedSocket, .placed = playerSocket, .triesLeft = countTry};
  // Empties all sockets, so only the length of the authored `playerSocket` matters: it sets how
  // many sockets there are.
  _board.NewTry();
  startSocketCor = dragAndDropSystem->baseCoordinatesVector;
  Register(&GetNode());
  Restart(CountSeconds(kSecondsATry));
}

void RuleMiniGameLighthouse::Action() {
  // Once a try is over, a late drop neither fills a socket nor costs a second try.
  if (!item || _board.isTryOver) return;
  EnableAudioEffect();
  const int placed = PickableOf(*item).indexItem;
  const int socket = indexTrigger;
  // An item moved from socket 0 to socket 2 frees socket 0: its ring goes out and its trigger
  // comes back.
  for (int left : _board.Put(socket, placed)) ShowSocket(left, false);
  const engine::Vec3 place = socketPosList.at(socket)->WorldPosition();
  // This list is indexed by `indexItem` here and by the place in `pickItemList` in
  // SetStartCorSocket, so the two numbers must agree for each item.
  dragAndDropSystem->baseCoordinatesVector.at(placed) = engine::Vec2(place);
  item->SetWorldPosition({engine::Vec2(place), item->WorldPosition().z});
  ShowSocket(socket, true);
  // Let go only after the sound and the move, which need it; another call without a new item then
  // does nothing.
  item = {};
  if (_board.IsFull()) EndGame();
}

void RuleMiniGameLighthouse::EnableAudioEffect() {
  if (item) Play(audioSource, DropSoundOf(*item));
}

void RuleMiniGameLighthouse::EndGame() {
  const std::optional<SocketBoard::Check> check = _board.EndTry();
  // The try was judged already, so a clock that runs out after the last drop changes nothing.
  if (!check) return;
  for (const auto& each : pickItemList) PickableOf(*each).isPickable = false;
  switch (*check) {
    case SocketBoard::Check::Solved:
      engine::LogInfo("The sockets are right");
      endValue = 1;
      Play(audioSource, right);
      flashlightGreen->SetActive(true);
      EndOnce(endValue, kPauseBeforeEnd);
      break;
    case SocketBoard::Check::TryAgain:
      engine::LogInfo("The sockets are wrong; {} tries left", _board.triesLeft);
      Play(audioSource, wrong);
      flashlightRed->SetActive(true);
      // Not awaited: the pause runs on by itself, and until it is over the closed board turns
      // drops away.
      RestartGameRoutine();
      break;
    case SocketBoard::Check::Lost:
      engine::LogInfo("The sockets are wrong, and no tries are left");
      Play(audioSource, wrong);
      flashlightRed->SetActive(true);
      EndOnce(endValue, kPauseBeforeEnd);
      break;
  }
}

engine::Routine RuleMiniGameLighthouse::RestartGameRoutine() {
  co_await engine::Wait(kPauseBeforeRetry);
  DisableFlashLightGameEffect();
  if (const auto places = GetNode().Get<RandomPlaceItemFromTransform>()) places->SetRandomPlace();
  dragAndDropSystem->baseCoordinatesVector = startSocketCor;
  for (int socket = 0; socket < std::ssize(redRings); ++socket) redRings[socket]->SetActive(false);
  SetStartCorSocket();
  // The board opens only once items, rings and triggers are back, and the clock starts afresh
  // after it.
  _board.NewTry();
  Restart(CountSeconds(kSecondsATry));
}

void RuleMiniGameLighthouse::ShowSocket(int socket, bool isFilled) const {
  redRings.at(socket)->SetActive(isFilled);
  // A filled socket shows its ring and loses its trigger, and an empty one the reverse.
  triggersList.at(socket)->SetActive(!isFilled);
}

void RuleMiniGameLighthouse::DisableFlashLightGameEffect() const {
  flashlightRed->SetActive(false);
  flashlightGreen->SetActive(false);
}

void RuleMiniGameLighthouse::SetStartCorSocket() {
  for (int index = 0; index < std::ssize(pickItemList); ++index) {
    engine::Node& each = *pickItemList[index];
    PickableOf(each).isPickable = true;
    each.SetWorldPosition({startSocketCor.at(index), each.WorldPosition().z});
    triggersList.at(index)->SetActive(true);
  }
}

}  // namespace game
