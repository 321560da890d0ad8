/*
 * Lets the player fire from a moving sight and reports the number of hits. Overlap events keep
 * numTarget on the target entered last; a press calls Fire, which measures the sight against that
 * target, leaves a mark and has ShotTally count the shot. _isShoot blocks presses from the shot
 * until Reload clears it, and _isEndGame makes Reload leave it set after the last shot.
 */
#include "game/minigames/games/shooting/ShootCircle.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(ShootCircle);

void ShootCircle::Describe(engine::Schema<ShootCircle>& schema) {
  using Self = ShootCircle;
  schema.Field("parentThisMiniGame", &Self::parentThisMiniGame).Required();
  schema.Field("animator", &Self::animator);
  schema.Field("goTarget", &Self::goTarget).Required();
  schema.Field("goHits", &Self::goHits).Required();
  schema.Field("circleForAccessPoint", &Self::circleForAccessPoint);
  schema.Field("Podschet", &Self::Podschet);
  schema.Field("audioShot", &Self::audioShot);
  schema.Field("audioSource", &Self::audioSource);
  schema.Field("bullets", &Self::bullets).Required();
  schema.Handler("StartShotHit", &Self::StartShotHit);
  schema.Handler("StartShotNotHit", &Self::StartShotNotHit);
}

void ShootCircle::OnStart() {
  Register(parentThisMiniGame);
  _sight = GetNode().Get<engine::SpriteRenderer>();
  const int granted = _myInk->Vars().Int(InkVar::kMiniGameAttempts);
  // Each shot takes the next bullet icon and hit mark; the story gets no more shots than there are of those.
  const int most = static_cast<int>(std::min(bullets.size(), goHits.size()));
  if (granted > most) engine::LogWarning("[Shooting] {} shots asked for, and {} are there", granted, most);
  // For example, 8 granted with 6 bullets and 5 marks gives 5 shots, so the mark index in Fire
  // stays in range.
  _tally.kolvoPopitok = std::min(granted, most);
  for (int index = 0; index < _tally.kolvoPopitok; ++index) bullets[index]->SetActive(true);
  VectorTarget.assign(goTarget.size(), engine::Vec2{0});
  // OnOverlapBegin tells targets from other colliders by this tag.
  for (const auto& target : goTarget) target->SetTag(TARGET_TAG);
}

void ShootCircle::OnFrame() {
  if (_isEndGame || _isShoot || !TakesInput() || !engine::Get<engine::Input>().WasPressed()) return;
  _isShoot = true;
  Fire();
}

void ShootCircle::OnOverlapBegin(engine::Collider& other) {
  const engine::Node& node = other.GetNode();
  if (node.Tag() != TARGET_TAG) {
    // Other colliders clear the flag but leave numTarget, so a shot is still measured against the
    // last target.
    isInMishen = false;
    return;
  }
  isInMishen = true;
  // A shot is tested against the target entered last, so a name that numbers none of them keeps the one before.
  if (const std::optional<int> number = ShotTally::TargetNumber(node.Name(), static_cast<int>(goTarget.size()))) {
    numTarget = *number - 1;
  } else {
    engine::LogError("[Shooting] The target \"{}\" has no number from 1 to {} after its \"_\"", node.Name(),
                     goTarget.size());
  }
}

void ShootCircle::OnOverlapEnd(engine::Collider& /*other*/) { isInMishen = false; }

void ShootCircle::Fire() {
  Play(audioSource, audioShot);
  vPricel = engine::Vec2(GetNode().WorldPosition());
  const engine::Ref<engine::Node>& target = goTarget.at(numTarget);
  // Read at the moment of the shot, so a moving target is tested where it is now.
  VectorTarget.at(numTarget) = engine::Vec2(target->WorldPosition());
  const bool isHit = ShotTally::IsHit(vPricel, VectorTarget[numTarget], circleForAccessPoint);
  const engine::Ref<engine::SpriteRenderer>& mark = goHits.at(_tally.valueShoot);
  // An overlap is enough to attach the mark to the target, so that it moves along, but only isHit
  // adds to the hits.
  if (isHit || isInMishen) {
    mark->GetNode().SetParent(target, engine::Keep::World);
  } else {
    mark->masking = engine::Masking::None;
  }
  mark->GetNode().SetWorldPosition({vPricel.x, vPricel.y, 0});
  mark->GetNode().SetActive(true);
  // This advances valueShoot, so the mark has to be chosen before it and the bullet below uses
  // valueShoot - 1: the first shot takes mark 0 and hides bullet 0.
  const bool isLast = _tally.Fire(isHit);
  if (isHit && Podschet) Podschet->SetText(std::to_string(_tally.valueHits));

  // Reload suspends at its wait, so _isEndGame, set below on the last shot, is already true when
  // it resumes, and the sight stays hidden.
  Reload();
  if (_sight) _sight->SetEnabled(false);
  if (_tally.valueShoot <= std::ssize(bullets)) bullets[_tally.valueShoot - 1]->SetActive(false);
  if (isLast) {
    _isEndGame = true;
    EndGame();
  }
  isInMishen = false;
}

engine::Routine ShootCircle::Reload() {
  co_await engine::Wait(kReload);
  if (_isEndGame) co_return;
  if (_sight) _sight->SetEnabled(true);
  _isShoot = false;
}

void ShootCircle::EndGame() {
  if (animator) animator->SetSpeed(0);
  _isShoot = true;
  EndOnce(_tally.valueHits);
}

}  // namespace game
