/*
 * Plays clips over a skeleton's set-up pose and draws the result. Each late frame `Advance` moves
 * the time and takes clips from the queue, then `Pose` rebuilds the bones and slots from scratch,
 * and `Draw` only reads them. Slots and bones are kept in the order of the skeleton data, so an
 * index means the same in both.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

using Kind = SkeletonData::Timeline::Kind;

// An attachment that the chosen skin lacks is taken from the default skin, so a skin need only
// hold what differs. The pointer leads into `data` and is good only as long as that is.
const SkeletonData::Region* FindRegion(const SkeletonData& data, std::string_view skinName, int slot,
                                       const std::string& attachment) {
  for (const std::string_view name : {skinName, SkeletonData::kDefaultSkin}) {
    const auto skin = data.skins.find(name);
    if (skin == data.skins.end()) continue;
    const auto region = skin->second.find({slot, attachment});
    if (region != skin->second.end()) return &region->second;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema) {
  schema.Extends<Drawable>();
  schema.Field("data", &Skeleton::data);
  schema.Field("skin", &Skeleton::_skin);
  schema.Field("clip", &Skeleton::_clip);
  schema.Field("loop", &Skeleton::_loop);
  schema.Field("speed", &Skeleton::speed);
  schema.Field("pixelsPerUnit", &Skeleton::pixelsPerUnit);
  schema.Handler("SetSkin", &Skeleton::SetSkin);
}

void Skeleton::OnEnable() {
  // Content can name any clip, so an unknown one is logged and dropped here. The test for empty
  // comes first, so that having no clip logs nothing.
  if (!_clip.empty() && !HasClip(_clip)) _clip.clear();
  // Posing at once gives `Draw` its bones and slots before the first late frame.
  Pose();
}

void Skeleton::OnLateFrame() {
  Advance(DeltaTime() * speed);
  Pose();
}

// Needs no new pose: the skin is read only when `Draw` looks up its regions.
void Skeleton::SetSkin(const std::string& name) {
  if (!data || !data->skins.contains(name)) return LogError("{}: the skeleton has no skin \"{}\"", Path(), name);
  _skin = name;
}

void Skeleton::ResetSlots() {
  _slots.clear();
  if (!data) return;
  for (const SkeletonData::Slot& slot : data->slots) _slots.push_back({slot.attachment, slot.color});
}

// Logs the failure itself, so callers just return.
bool Skeleton::HasClip(const std::string& clip) const {
  if (data && data->clips.contains(clip)) return true;
  LogError("{}: the skeleton has no clip \"{}\"", Path(), clip);
  return false;
}

void Skeleton::Play(const std::string& clip, bool loop) {
  // Checked before anything is touched, so an unknown clip leaves the current one and the queue as
  // they were.
  if (!HasClip(clip)) return;
  _queue.clear();
  _clip = clip;
  _loop = loop;
  _time = 0;
}

void Skeleton::Queue(const std::string& clip, bool loop) {
  // With nothing playing there is no pass to wait for, so the clip starts at once.
  if (_clip.empty()) return Play(clip, loop);
  if (HasClip(clip)) _queue.push_back({clip, loop});
}

void Skeleton::Advance(float seconds) {
  // Asks the data directly instead of through `HasClip`, which would log every frame while nothing
  // plays. It also guards the `at` below.
  if (!data || !data->clips.contains(_clip)) return;
  // A function rather than a value, because `_clip` changes inside the loop.
  const auto length = [this] { return data->clips.at(_clip).length; };
  _time += seconds;
  // The time left over carries into the next clip: at 0.9 of a clip of length 1, a step of 0.3
  // starts the queued one at 0.2. Looping is not asked about here, so a looping clip also gives
  // way at the end of its pass. Each turn removes an entry, so clips of no length cannot hold the
  // loop.
  while (_time >= length() && !_queue.empty()) {
    _time -= length();
    _clip = std::move(_queue.front().clip);
    _loop = _queue.front().loop;
    _queue.pop_front();
  }
  // A loop wraps, 2.5 in a length of 1 becoming 0.5, while any other clip stays on its last
  // moment. The length test avoids `fmod` by zero, which gives NaN.
  _time = _loop && length() > 0 ? std::fmod(_time, length()) : std::min(_time, length());
}

void Skeleton::Pose() {
  // Starting from the set-up state each time keeps the additions and products below from piling up
  // over frames, and returns whatever the clip does not move to its set-up value.
  ResetSlots();
  _bones.clear();
  if (!data) return;
  std::vector<SkeletonData::Placement> placements;
  for (const SkeletonData::Bone& bone : data->bones) placements.push_back(bone.setup);
  if (const auto clip = data->clips.find(_clip); clip != data->clips.end()) {
    for (const SkeletonData::Timeline& timeline : clip->second.timelines) {
      const SkeletonData::Key* key = timeline.KeyAt(_time);
      if (!key) continue;
      const Vec4 value = timeline.Between(*key, _time);
      if (timeline.kind == Kind::Rotate) placements[timeline.target].rotation += value.x;
      if (timeline.kind == Kind::Translate) placements[timeline.target].position += Vec2(value);
      if (timeline.kind == Kind::Scale) placements[timeline.target].scale *= Vec2(value);
      if (timeline.kind == Kind::Tint) _slots[timeline.target].color = {value.r, value.g, value.b, value.a};
      // Taken from the key itself, since names cannot be blended as the other values are.
      if (timeline.kind == Kind::Attachment) _slots[timeline.target].attachment = key->attachment;
    }
  }
  // Applied to root bones only; children get it through their parent. At 100 pixels per unit, an
  // offset of 250 becomes 2.5 units.
  const Affine toUnits = Affine::From({0, 0}, {0, 0, 0}, Vec2(1 / pixelsPerUnit));
  for (size_t i = 0; i < placements.size(); ++i) {
    const int parent = data->bones[i].parent;
    // Reads the parent's finished matrix, so the data must list every parent before its children.
    _bones.push_back((parent < 0 ? toUnits : _bones[parent]) * placements[i].ToParent());
  }
}

void Skeleton::Draw(const Painter& painter) const {
  if (!data) return;
  // Slots are filled in the order of the data, so later ones lie over earlier ones.
  for (int i = 0; i < std::ssize(_slots); ++i) {
    const SkeletonData::Region* region = FindRegion(*data, _skin, i, _slots[i].attachment);
    // An attachment found in neither skin leaves the slot undrawn.
    if (!region) continue;
    const SkeletonData::Slot& slot = data->slots.at(i);
    const Brush brush{
        .texture = region->picture, .blend = slot.blend, .color = _slots[i].color * color * material.color};
    painter.Within(_bones.at(slot.bone) * region->placement.ToParent()).Fill(brush, Centered(region->size));
  }
}

}  // namespace engine
