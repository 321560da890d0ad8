/*
 * Carries out the poses, sounds and clips that the story's variables ask for, on numbered objects
 * or on one skeleton. Each component's `Apply` registers it with the controller and sets
 * `numForAnimtionOnLocation` to tell which kind the location has. Both remember what was last set,
 * so that a repeated request does not start it again. A change hides the figures at once and, half
 * a second later, forgets the speaker's name, so that the next one enters anew.
 */
#include "game/story/scene/AnimationForLocation.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Skeleton.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/HideCharacter.h"

namespace game {
namespace {

constexpr auto kTimeForFiguresToLeave = 0.5s;
constexpr const char* kPoseParameter = "Pose";
/// Nobody has this name, so whoever speaks next enters anew.
constexpr const char* kNobody = "11111";

// Values of `MyInk::numForAnimtionOnLocation`.
constexpr int kAnimatedObjects = 1;
constexpr int kSkeleton = 2;

constexpr const char* kRestingClip = "idle";
constexpr const char* kWakingClip = "run";
constexpr const char* kAwakeClip = "r_idleFront";

std::string ClipOf(const std::string& code) {
  if (code == "0") return kRestingClip;
  if (code == "1") return kWakingClip;
  return code == "2" ? kAwakeClip : code;
}

}  // namespace

void NumZvukForAnimator::Describe(engine::Schema<NumZvukForAnimator>& schema) {
  schema.Field("zvuki", &NumZvukForAnimator::zvuki);
}

REGISTER_COMPONENT(AnimationForLocation);

void AnimationForLocation::Describe(engine::Schema<AnimationForLocation>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("animator", &AnimationForLocation::animator);
  schema.Field("numZvuki", &AnimationForLocation::numZvuki);
  schema.Field("voice", &AnimationForLocation::voice);
  schema.Field("WhatNowAnim", &AnimationForLocation::WhatNowAnim);
  schema.Field("WhatNowZavuk", &AnimationForLocation::WhatNowZavuk);
}

void AnimationForLocation::Apply(const InkVariables& vars) {
  myInk->animationForLocation = this;
  myInk->numForAnimtionOnLocation = kAnimatedObjects;
  StartWorkWithAnimation(vars.Int(InkVar::kAnimatedObject), vars.Int(InkVar::kAnimationPose),
                         vars.Int(InkVar::kAnimationSound));
}

void AnimationForLocation::StartWorkWithAnimation(int obj, int numAnim, int numZvuk) {
  // A story that is being restored has made this sound already.
  if (!myInk->StartHistory) WhatNowZavuk.at(obj) = numZvuk;
  // Compares without storing the new pose: `Change` needs the old value after its wait, and would
  // otherwise find no difference and never set the pose.
  if (numAnim != WhatNowAnim.at(obj)) myInk->hideCharacter->Hide();
  Change(obj, numAnim, numZvuk);
}

engine::Routine AnimationForLocation::Change(int obj, int numAnim, int numZvuk) {
  co_await engine::Wait(kTimeForFiguresToLeave);
  // Stores the new pose and compares the old one in a single step. Going from 0 to 2 stores 2 and
  // sets "Pose" to 2; a second request for 2 that was waiting meanwhile then finds 2 and does
  // nothing.
  if (std::exchange(WhatNowAnim.at(obj), numAnim) != numAnim) {
    animator.at(obj)->SetParameter(kPoseParameter, static_cast<float>(numAnim));
    myInk->Inknm = kNobody;
  }
  // While `StartHistory` is false the caller has already stored this number, so the values match
  // and no sound plays.
  if (std::exchange(WhatNowZavuk.at(obj), numZvuk) != numZvuk) {
    // `at` throws on an object or sound number outside its list.
    voice.at(obj)->PlayOneShot(numZvuki.at(obj).zvuki.at(numZvuk));
  }
}

REGISTER_COMPONENT(AnimationForLocationSpine);

void AnimationForLocationSpine::Describe(engine::Schema<AnimationForLocationSpine>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("skeletonAnimation", &AnimationForLocationSpine::skeletonAnimation).Required();
}

void AnimationForLocationSpine::Apply(const InkVariables& vars) {
  myInk->animationForLocationSpine = this;
  myInk->numForAnimtionOnLocation = kSkeleton;
  // Set before the early return, so a skeleton that is not awake counts as resting.
  PreviousAnim = kRestingClip;
  if (!vars.Is(InkVar::kAnimationPose, 1)) return;
  skeletonAnimation->Play(kAwakeClip, true);
  // The awake state is remembered as "run" although "r_idleFront" is playing, so a later "1"
  // matches and does not wake it twice.
  PreviousAnim = kWakingClip;
}

// From rest, "1" plays "run" once, queues "r_idleFront" as a loop and remembers "run". A following
// "0" differs from that, so "run" plays once more as the way back before "idle" is queued.
void AnimationForLocationSpine::StartAnimation(const std::string& numAnim) {
  std::string clip = ClipOf(numAnim);
  if (clip == PreviousAnim) return;
  // The script decides whether the queued clip loops, except on waking, which forces a loop below.
  bool isLoop = !myInk->Vars().IsZero(InkVar::kAnimatedObject);
  if (clip == kWakingClip) {
    PreviousAnim = kWakingClip;
    clip = kAwakeClip;
    isLoop = true;
  }
  // `PreviousAnim` leads into the queued clip, so on waking it must already have been changed to
  // "run" above.
  skeletonAnimation->Play(PreviousAnim, false);
  skeletonAnimation->Queue(clip, isLoop);
  PreviousAnim = clip == kAwakeClip ? kWakingClip : clip;
  myInk->hideCharacter->Hide();
  ForgetSpeakerLater();
}

engine::Routine AnimationForLocationSpine::ForgetSpeakerLater() {
  // The name is cleared only after the figures have had their time to leave.
  co_await engine::Wait(kTimeForFiguresToLeave);
  myInk->Inknm = kNobody;
}

}  // namespace game
