#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/Blend.h"

namespace engine {

class Texture;

/// A `*.skeleton.json` file: bones, slots with rectangular pictures, skins and clips. Lengths are
/// in the file's pixels. A region's picture has the address `<skeleton's address>/<region>`.
class SkeletonData : public Asset {
 public:
  static constexpr std::string_view kDefaultSkin = "default";

  struct Placement {
    Vec2 position{0, 0};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine ToParent() const;
  };

  /// A parent always comes before its children.
  struct Bone {
    std::string name;
    int parent = -1;
    Placement setup;
  };

  /// Slots are drawn in order.
  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Normal;
  };

  struct Region {
    std::string path;
    Placement placement;
    Vec2 size{0, 0};
    std::shared_ptr<Texture> picture;
  };

  /// By slot and attachment name.
  using Skin = std::map<std::pair<int, std::string>, Region>;

  struct Key {
    float time = 0;
    Vec4 value{0};
    std::string attachment;
    bool stepped = false;
    /// For each channel of `value`, the two control points (time, value) of the curve to the next key.
    std::vector<Vec4> curves;
  };

  struct Timeline {
    enum class Kind { Rotate, Translate, Scale, Tint, Attachment };

    /// Null before the first key.
    const Key* KeyAt(float time) const;
    Vec4 Between(const Key& key, float time) const;

    Kind kind = Kind::Rotate;
    /// A bone or a slot, by kind.
    int target = 0;
    std::vector<Key> keys;
  };

  struct Clip {
    float length = 0;
    std::vector<Timeline> timelines;
  };

  /// Throws when the text is no skeleton. The regions' pictures are left empty.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json);

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace engine
