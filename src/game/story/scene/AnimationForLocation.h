#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/story/view/InkBoundComponent.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Skeleton;
}  // namespace engine

namespace game {

/// One animated object's sounds ("zvuki").
struct NumZvukForAnimator {
  static void Describe(engine::Schema<NumZvukForAnimator>& schema);

  std::vector<std::shared_ptr<engine::AudioClip>> zvuki;
};

/// Objects of a location whose pose and sound the script picks. All lists are by object number.
class AnimationForLocation : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<AnimationForLocation>& schema);

  /// Gives the object a pose and plays a sound, each only when it differs from the last.
  void StartWorkWithAnimation(int obj, int numAnim, int numZvuk);

  std::vector<engine::Ref<engine::Animator>> animator;  ///< Each has the parameter "Pose".
  std::vector<NumZvukForAnimator> numZvuki;
  std::vector<engine::Ref<engine::AudioSource>> voice;
  std::vector<int> WhatNowAnim;   ///< The pose shown.
  std::vector<int> WhatNowZavuk;  ///< The sound played last.

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  engine::Routine Change(int obj, int numAnim, int numZvuk);
};

/// A location's skeleton. It rests in "idle"; when woken it plays "run" once, and then loops "r_idleFront".
class AnimationForLocationSpine : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<AnimationForLocationSpine>& schema);

  /// "0", "1" and "2" stand for those three clips; any other text is a clip's name.
  void StartAnimation(const std::string& numAnim);

  engine::Ref<engine::Skeleton> skeletonAnimation;

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  engine::Routine ForgetSpeakerLater();

  std::string PreviousAnim;
};

}  // namespace game
