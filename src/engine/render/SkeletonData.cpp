/*
 * Turns a skeleton's JSON into bones, slots, skins and clips, and samples the clips' timelines.
 * `Parse` reads the bones first, since everything after them refers to bones or slots by name and
 * is stored with list indices instead. `DecodeSkeleton` parses at once and returns a builder that
 * later fills in each region's picture through the asset lookup. For playback, `KeyAt` finds the
 * key in force at a time and `Between` blends it towards the next one.
 */
#include "engine/render/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/AssetKind.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Key = SkeletonData::Key;
using Kind = SkeletonData::Timeline::Kind;

// Each step halves the range of the curve's parameter, so 16 of them narrow it to 1/65536.
constexpr int kCurveSearchSteps = 16;

/// A member that the file may leave out; null iterates as empty.
const Json& Optional(const Json& object, const char* name) {
  static const Json kNothing;
  // The `contains` test must come first: `[]` on a const object may not be used with a missing
  // key. The result refers into `object` and must not outlive it.
  return object.contains(name) ? object[name] : kNothing;
}

std::string TextOf(const Json& object, const char* name) {
  const Json& member = Optional(object, name);
  return member.is_null() ? "" : member.get<std::string>();
}

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
  // With duplicate names the first one is found.
  const auto found = std::ranges::find(items, name, &T::name);
  if (found == items.end()) throw std::runtime_error("the skeleton has no bone or slot " + name);
  return static_cast<int>(found - items.begin());
}

Color ColorOf(const Json& json) { return Color::FromHex("#" + json.value("color", "ffffffff")).value(); }

SkeletonData::Placement ReadPlacement(const Json& json) {
  return {.position = {json.value("x", 0.f), json.value("y", 0.f)},
          .rotation = json.value("rotation", 0.f),
          .scale = {json.value("scaleX", 1.f), json.value("scaleY", 1.f)}};
}

void ReadBonesAndSlots(const Json& json, SkeletonData& data) {
  for (const Json& bone : json.at("bones")) {
    // Only the bones read so far are searched, so a parent listed after its child, or a bone that
    // names itself, throws. This is what keeps parents ahead of their children.
    const int parent = bone.contains("parent") ? IndexOf(data.bones, bone["parent"]) : -1;
    data.bones.push_back({bone.at("name"), parent, ReadPlacement(bone)});
  }
  for (const Json& slot : Optional(json, "slots")) {
    data.slots.push_back({slot.at("name"), IndexOf(data.bones, slot.at("bone")), TextOf(slot, "attachment"),
                          ColorOf(slot), TextOf(slot, "blend") == "additive" ? Blend::Add : Blend::Normal});
  }
}

SkeletonData::Skin ReadSkin(const Json& json, const SkeletonData& data) {
  SkeletonData::Skin skin;
  for (const auto& [slot, attachments] : Optional(json, "attachments").items()) {
    for (const auto& [name, region] : attachments.items()) {
      if (region.value("type", "region") != "region") {
        throw std::runtime_error("the attachment " + name + " is not a region");
      }
      // The picture's path falls back from "path" to "name" to the attachment's own key: "hand"
      // with the name "hand2" and no path loads "hand2".
      skin[{IndexOf(data.slots, slot), name}] = {
          .path = region.value("path", region.value("name", name)),
          .placement = ReadPlacement(region),
          .size = {region.at("width").get<float>(), region.at("height").get<float>()}};
    }
  }
  return skin;
}

// Bones and slots have separate sets of timelines, so "rotate" under a slot throws, as does any
// unknown name.
Kind KindNamed(const std::string& name, bool ofBone) {
  if (ofBone && name == "rotate") return Kind::Rotate;
  if (ofBone && name == "translate") return Kind::Translate;
  if (ofBone && name == "scale") return Kind::Scale;
  if (!ofBone && name == "attachment") return Kind::Attachment;
  if (!ofBone && (name == "rgba" || name == "color")) return Kind::Tint;
  throw std::runtime_error("skeletons have no timeline " + name);
}

Vec4 ReadValue(const Json& json, Kind kind) {
  if (kind == Kind::Rotate) return {json.value("value", json.value("angle", 0.f)), 0, 0, 0};
  if (kind == Kind::Tint) {
    const Color color = ColorOf(json);
    return {color.r, color.g, color.b, color.a};
  }
  // A component left out means no change: a scale key with only x = 2 reads as (2, 1), a
  // translation with only x = 2 as (2, 0).
  const float rest = kind == Kind::Scale ? 1 : 0;
  return {json.value("x", rest), json.value("y", rest), 0, 0};
}

Key ReadKey(const Json& json, Kind kind) {
  Key key{.time = json.value("time", 0.f), .value = ReadValue(json, kind), .attachment = TextOf(json, "name")};
  const Json& curve = Optional(json, "curve");
  key.stepped = curve == "stepped";
  // Four numbers make one channel's curve, in the order of the value's channels: eight numbers
  // give x its curve, then y. An incomplete group at the end is ignored.
  for (size_t i = 0; curve.is_array() && i + 4 <= curve.size(); i += 4) {
    key.curves.emplace_back(curve[i].get<float>(), curve[i + 1].get<float>(), curve[i + 2].get<float>(),
                            curve[i + 3].get<float>());
  }
  return key;
}

void ReadTimelines(const Json& json, int target, bool ofBone, SkeletonData::Clip& clip) {
  for (const auto& [name, keys] : json.items()) {
    SkeletonData::Timeline timeline{.kind = KindNamed(name, ofBone), .target = target};
    for (const Json& key : keys) {
      timeline.keys.push_back(ReadKey(key, timeline.kind));
      clip.length = std::max(clip.length, timeline.keys.back().time);
    }
    // `KeyAt` searches by halves and needs the keys sorted. Equal times are allowed.
    if (!std::ranges::is_sorted(timeline.keys, {}, &Key::time)) throw std::runtime_error("keys are out of order");
    clip.timelines.push_back(std::move(timeline));
  }
}

SkeletonData::Clip ReadClip(const Json& json, const SkeletonData& data) {
  SkeletonData::Clip clip;
  for (const auto& [bone, timelines] : Optional(json, "bones").items()) {
    ReadTimelines(timelines, IndexOf(data.bones, bone), true, clip);
  }
  for (const auto& [slot, timelines] : Optional(json, "slots").items()) {
    ReadTimelines(timelines, IndexOf(data.slots, slot), false, clip);
  }
  return clip;
}

/// The value of a cubic Bézier curve of (time, value) points at a time.
float CurveAt(Vec2 from, Vec4 controls, Vec2 to, float time) {
  const auto pointAt = [&](float t) {
    const float s = 1 - t;
    return s * s * s * from + 3 * s * s * t * Vec2(controls.x, controls.y) +
           3 * s * t * t * Vec2(controls.z, controls.w) + t * t * t * to;
  };
  // Bisects for the parameter whose point lies at `time`, which needs the curve's time to grow
  // along it. With times 0, 0, 1, 1 and `time` 0.25, the middle 0.5 gives 0.5, so `high` drops to
  // 0.5; then 0.25 gives about 0.16, so `low` rises to 0.25.
  float low = 0;
  float high = 1;
  for (int step = 0; step < kCurveSearchSteps; ++step) {
    const float middle = (low + high) / 2;
    (pointAt(middle).x < time ? low : high) = middle;
  }
  return pointAt(low).y;
}

AssetBuilder DecodeSkeleton(const PackedAsset& packed) {
  return [data = SkeletonData::Parse(packed.bytes), folder = packed.address + "/"](const AssetLookup& lookUp) {
    for (auto& [name, skin] : data->skins) {
      for (auto& [place, region] : skin) {
        // The cast gives null for an asset of another kind too, so a path that leads to something
        // other than a picture throws here.
        region.picture = std::dynamic_pointer_cast<Sprite>(lookUp(folder + region.path));
        if (!region.picture) throw std::runtime_error(folder + region.path + " is no picture");
      }
    }
    return data;
  };
}

const AssetKind kSkeleton{"skeleton", &DecodeSkeleton};

}  // namespace

Affine SkeletonData::Placement::ToParent() const { return Affine::From(position, {0, 0, rotation}, scale); }

const Key* SkeletonData::Timeline::KeyAt(float time) const {
  // Finds the first key later than `time` and steps back one. With keys at 0.5, 1 and 2, time 1
  // gives the key at 1, time 5 the one at 2, and time 0.2 null, as does an empty timeline.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return next == keys.begin() ? nullptr : &*std::prev(next);
}

Vec4 SkeletonData::Timeline::Between(const Key& key, float time) const {
  // `key` must be an element of `keys`, not a copy, because the next key is found by its address.
  // The last key holds its value for good.
  if (&key == &keys.back() || key.stepped) return key.value;
  const Key& next = *(&key + 1);
  // The divisor is above zero for a key from `KeyAt`: it returns the last of several at the same
  // time, so the next is later.
  Vec4 value = glm::mix(key.value, next.value, (time - key.time) / (next.time - key.time));
  // Channels with a curve replace their linear blend; those without one keep it.
  for (int i = 0; i < std::min<int>(Vec4::length(), std::ssize(key.curves)); ++i) {
    value[i] = CurveAt({key.time, key.value[i]}, key.curves[i], {next.time, next.value[i]}, time);
  }
  return value;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text) {
  const Json json = Json::parse(text);
  auto data = std::make_shared<SkeletonData>();
  ReadBonesAndSlots(json, *data);
  for (const Json& skin : Optional(json, "skins")) {
    data->skins[skin.at("name").get<std::string>()] = ReadSkin(skin, *data);
  }
  for (const auto& [name, clip] : Optional(json, "animations").items()) {
    data->clips[name] = ReadClip(clip, *data);
  }
  return data;
}

}  // namespace engine
