/*
 * Reads clips, tracks and state machines from data and checks them while loading.
 * `Track::AfterRead` splits its keys into one curve per channel when the field has channels, or
 * keeps them as steps that switch the value when it has none. `Animation::AfterRead` then checks
 * the names in the transitions against the states and parameters. An animation is itself a clip,
 * so one without states serves as its own single state.
 */
#include "engine/animation/Animation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/AnimatedField.h"

namespace engine {
namespace {

/// Passes requests on and keeps the assets, so that a track can switch to them later.
class Collector : public AssetSource {
 public:
  Collector(AssetSource& source, Track& track) : _source(source), _track(track) {}

  std::shared_ptr<Asset> Require(const std::string& address, std::string_view kind) override {
    // The track shares ownership of the asset, so it stays alive until the step that switches to
    // it.
    return _track.assets[address] = _source.Require(address, kind);
  }

 private:
  AssetSource& _source;
  Track& _track;
};

AnimatedField FieldOf(const Track& track, const Data& writtenAt) {
  try {
    return AnimatedField(track.field);
  } catch (const std::invalid_argument& error) {
    // Goes through `Fail` so that the error is tied to the data that the track came from.
    writtenAt.Fail(error.what());
  }
}

std::vector<float> ReadChannels(const Data& value, int channelCount) {
  std::vector<float> channels;
  if (value.IsScalar() && value.Text().starts_with('#')) {
    Color color;
    detail::ReadPlain(color, value);
    channels = {color.r, color.g, color.b, color.a};
  } else {
    for (const Data& item : value.AsList()) channels.push_back(item.Float());
  }
  // One number stands for all channels: 2 on "scale" becomes 2, 2, 2.
  if (channels.size() == 1) channels.resize(channelCount, channels.front());
  // A colour written with # brings four values, so it fails on a field with three channels.
  if (channels.empty() || std::ssize(channels) > channelCount) value.Fail("the value does not fit the field");
  return channels;
}

std::vector<Curve> ReadCurves(const std::map<float, Data>& keys, Ease ease, int channelCount) {
  std::vector<std::vector<Curve::Key>> channels;
  // The map hands out its times in ascending order, so the keys of a curve come out sorted.
  for (const auto& [time, key] : keys) {
    // Starts from the track's ease, which the key's own may replace.
    Ease way = ease;
    ReadValue(way, key["ease"], Reader{NoAssets()});
    const std::vector<float> values = ReadChannels(key.IsMap() ? key["to"] : key, channelCount);
    // Keys may differ in length. With [1, 2] at time 0 and [1, 2, 3] at time 1, the third curve
    // gets a single key, at time 1.
    channels.resize(std::max(channels.size(), values.size()));
    for (size_t index = 0; index < values.size(); ++index) channels[index].push_back({time, values[index], way});
  }
  return {channels.begin(), channels.end()};
}

}  // namespace

REGISTER_TABLE(Animation);

void Track::Describe(Schema<Track>& schema) {
  schema.Field("target", &Track::target);
  schema.Field("field", &Track::field).Required();
  schema.Field("keys", &Track::keys).Required();
  schema.Field("ease", &Track::ease);
  schema.Field("relative", &Track::relative);
}

void Track::AfterRead(const Data& data, const Reader& reader) {
  // A first key that is not a list, such as 90, makes the track turn about z alone and leave x and
  // y as they are. The first key decides for the whole track. The name must change before
  // `FieldOf` reads it, as it sets the channel count.
  if (field == "rotation" && !keys.Items().empty() && !keys.Items().front().IsList()) field = "rotation.z";
  const AnimatedField animated = FieldOf(*this, data);
  std::map<float, Data> byTime;
  ReadValue(byTime, keys, reader);
  if (animated.ChannelCount() > 0) {
    curves = ReadCurves(byTime, ease, animated.ChannelCount());
    return;
  }
  Collector collector(reader.assets, *this);
  // Values are tried out now, so a bad one fails at load and not during play. The trial also makes
  // the collector gather the assets they name.
  for (const auto& [time, value] : byTime) animated.Check(value, collector);
  steps.assign(byTime.begin(), byTime.end());
}

void Clip::Describe(Schema<Clip>& schema) {
  schema.Field("name", &Clip::name);
  schema.Field("length", &Clip::length);
  schema.Field("loop", &Clip::loop);
  schema.Field("tracks", &Clip::tracks);
  schema.Field("calls", &Clip::calls);
}

float Clip::Length() const {
  // A length of 0 or less is worked out instead: with the last call at 0.5, a curve ending at 2
  // and a last step at 3, the clip lasts 3.
  if (length > 0) return length;
  float end = calls.empty() ? 0 : calls.rbegin()->first;
  for (const Track& track : tracks) {
    for (const Curve& curve : track.curves) end = std::max(end, curve.EndTime());
    if (!track.steps.empty()) end = std::max(end, track.steps.back().first);
  }
  return end;
}

void Transition::Describe(Schema<Transition>& schema) {
  schema.Field("from", &Transition::from);
  schema.Field("to", &Transition::to).Required();
  schema.Field("when", &Transition::when);
  schema.Field("trigger", &Transition::trigger);
  schema.Field("atEnd", &Transition::atEnd);
}

void Animation::Describe(Schema<Animation>& schema) {
  schema.Extends<Clip>();
  schema.Field("states", &Animation::states);
  schema.Field("parameters", &Animation::parameters);
  schema.Field("transitions", &Animation::transitions);
}

void Animation::AfterRead(const Data& data, const Reader&) {
  const auto require = [&](bool exists, std::string_view kind, const std::string& wanted) {
    if (!exists) data["transitions"].Fail(fmt::format("there is no {} \"{}\"", kind, wanted));
  };
  for (const Transition& transition : transitions) {
    require(FindState(transition.to), "state", transition.to);
    // `from` may be empty, unlike `to`, which has to name a state.
    require(transition.from.empty() || FindState(transition.from), "state", transition.from);
    for (const auto& [parameter, value] : transition.when)
      require(parameters.contains(parameter), "parameter", parameter);
    // A trigger need not be declared: `try_emplace` adds it as 0 and leaves a declared one alone.
    // As this follows the check of `when`, a condition on an undeclared trigger passes just if an
    // earlier transition has added it.
    if (!transition.trigger.empty()) parameters.try_emplace(transition.trigger, 0);
  }
}

std::shared_ptr<Animation> Animation::FromCurves(const std::map<std::string, Curve>& curves, bool loop) {
  auto animation = std::make_shared<Animation>();
  animation->loop = loop;
  // The curves go in ready-made, without `Track::AfterRead`, so the field names are not checked
  // here.
  for (const auto& [field, curve] : curves) animation->tracks.push_back({.field = field, .curves = {curve}});
  return animation;
}

// The pointer leads into this animation, so it must not outlive it or a change to `states`.
const Clip* Animation::FindState(std::string_view stateName) const {
  if (states.empty()) return stateName == name || stateName == Name() ? this : nullptr;
  const auto found = std::ranges::find(states, stateName, &Clip::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace engine
