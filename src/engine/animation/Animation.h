#pragma once

#include <map>

#include "engine/animation/Ease.h"
#include "engine/base/Asset.h"
#include "engine/scene/Schema.h"

namespace engine {

/// Drives one field of one node over time.
struct Track {
  static void Describe(Schema<Track>& schema);
  void AfterRead(const Data& data, const Reader& reader);

  /// A descendant's name or path; empty for the animator's own node.
  std::string target;
  /// "active", "position", "offset", "size", "scale", "rotation", or "Component.field"; each may end in a channel,
  /// such as "offset.y" or "Image.color.a".
  std::string field;
  /// One curve for each channel, from the first.
  std::vector<Curve> curves;
  /// Adds to the value the field had when the animator first moved it.
  bool relative = false;

  /// The values of a field that cannot be blended, by time, and the assets they name.
  std::vector<std::pair<float, Data>> steps;
  std::map<std::string, std::shared_ptr<Asset>> assets;

  /// As authored: `{time: value}`, and the way between keys. A key may also be `time: {to: value, ease: out}`.
  Data keys;
  Ease ease = Ease::Smooth;
};

struct Clip {
  static void Describe(Schema<Clip>& schema);

  /// `length`, or else the time of the last key or call.
  float Length() const;

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  /// By time: one call or a list of them, written as for a button and looked up from the animator's node.
  std::map<float, Data> calls;
};

struct Transition {
  static void Describe(Schema<Transition>& schema);

  /// Empty for any state but `to`.
  std::string from;
  std::string to;
  /// The values that parameters must have.
  std::map<std::string, float> when;
  /// A parameter that must be set, and is cleared by taking the transition.
  std::string trigger;
  /// Only once the clip has ended. So is a transition without any condition.
  bool atEnd = false;
};

/// The asset behind a `Controller`: a clip by itself, or the clips in `states`, of which the first is the start.
class Animation : public Asset, public Clip {
 public:
  static void Describe(Schema<Animation>& schema);
  void AfterRead(const Data& data, const Reader& reader);

  /// A controller made at run time: `FromCurves({{"position.x", Curve::Between(0, 0, 2, 5)}})`.
  static std::shared_ptr<Animation> FromCurves(const std::map<std::string, Curve>& curves, bool loop = false);

  const Clip& FirstState() const { return states.empty() ? *this : states.front(); }
  const Clip* FindState(std::string_view stateName) const;

  std::vector<Clip> states;
  std::map<std::string, float> parameters;
  std::vector<Transition> transitions;
};

}  // namespace engine
