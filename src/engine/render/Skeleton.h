#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class SkeletonData;

/// Shows a skeleton and plays its clips one after another. An unknown skin or clip is logged and changes nothing.
class Skeleton : public Drawable {
 public:
  static void Describe(Schema<Skeleton>& schema);

  void SetSkin(const std::string& name);
  const std::string& Skin() const { return _skin; }
  /// Gives the slots their set-up attachments and colours, until a clip changes them again.
  void ResetSlots();

  /// Plays a clip now, and drops those that were queued.
  void Play(const std::string& clip, bool loop);
  /// Plays a clip when the one before it has finished its current pass.
  void Queue(const std::string& clip, bool loop);
  /// Empty when nothing has been played.
  const std::string& CurrentClip() const { return _clip; }

  void Draw(const Painter& painter) const override;

  std::shared_ptr<SkeletonData> data;
  float speed = 1;
  float pixelsPerUnit = 100;

 private:
  struct Queued {
    std::string clip;
    bool loop;
  };
  struct SlotState {
    std::string attachment;
    Color color;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  bool HasClip(const std::string& clip) const;
  void Advance(float seconds);
  void Pose();

  std::string _skin;
  std::string _clip;
  bool _loop = true;
  float _time = 0;
  std::deque<Queued> _queue;
  std::vector<Affine> _bones;
  std::vector<SlotState> _slots;
};

}  // namespace engine
