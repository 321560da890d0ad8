/*
 * Sizes and places nodes by their content, one axis at a time. Enabled rules register with a
 * layout pass, which gathers the nodes that no parent places, outermost first, and lays out each
 * with the arrangements nested directly in it. Measuring goes up from the content, while arranging
 * goes down, each parent giving its children their lengths before they arrange their own. Widths
 * are finished for such a whole group before its heights begin, since a text's height depends on
 * its width. The pass remembers the change count and every answer that graphics gave it, and rests
 * while both still hold.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/base/FetchAhead.h"
#include "engine/scene/Schema.h"
#include "engine/scene/TreeChanges.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A component that is switched off is treated like one that is not there.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.As<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

bool TakesPart(const Node& node) {
  const auto* item = Enabled<LayoutItem>(node);
  return node.IsActiveSelf() && !node.IsDoomed() && !(item && item->Ignores());
}

// The child must take part as well: one that its parent's arrangement ignores is a layout root of
// its own.
bool IsPlacedByParent(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return parent && Enabled<Arrangement>(*parent) && TakesPart(node);
}

float GrowthOf(const Node& node) {
  const auto* item = Enabled<LayoutItem>(node);
  return item ? item->Growth() : 0;
}

/// What a layout asked of a graphic. Besides these, a layout reads only what `TreeChanges` counts.
struct Measurement {
  // `width` is what the height was asked for; on axis 0 it is 0 and plays no part in the answer.
  Ref<const Graphic> graphic;
  int axis;
  float width;
  float length;
};

/// Where the layout pass keeps what it asks of graphics, while it lays out.
thread_local std::vector<Measurement>* measurements = nullptr;

// Points `measurements` at the pass's list for one scope. The destructor clears it even when an
// exception leaves the scope, so a later `RebuildLayout` does not write into the list.
struct Recording {
  explicit Recording(std::vector<Measurement>& into) { measurements = &into; }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording() { measurements = nullptr; }
};

float LengthOf(const Graphic& graphic, int axis, float width) {
  // Rounded up, lest the last word wrap for want of a fraction.
  return std::ceil(axis == 0 ? graphic.PreferredWidth() : graphic.PreferredHeight(width));
}

float ContentLength(const Node& node, int axis) {
  // An arrangement goes before a graphic on the same node, so a background picture with a row in
  // it measures as the row. A node with neither answers with its present size.
  if (const auto* arrangement = Enabled<Arrangement>(node)) return arrangement->Measure(axis);
  const auto* graphic = node.As<Graphic>();
  if (!graphic) return node.Size()[axis];
  const float width = axis == 0 ? 0 : node.Size().x;
  const float length = LengthOf(*graphic, axis, width);
  if (measurements) measurements->push_back({graphic, axis, width, length});
  return length;
}

/// The length that a node asks of its parent's layout.
float WantedLength(const Node& node, int axis) {
  // The first source that answers wins: the item's fixed length, then a fitter on this axis, then
  // a text's content, and last the size that the node already has.
  if (const auto* item = Enabled<LayoutItem>(node)) {
    if (const auto length = item->Length(axis)) return *length;
  }
  const auto* fitter = Enabled<SizeFitter>(node);
  if (fitter && fitter->Fits(axis)) return fitter->Limit(axis, ContentLength(node, axis));
  return node.As<Text>() ? ContentLength(node, axis) : node.Size()[axis];
}

// The part of the free room that goes before the content. `Stretch` gives 0, like `Start`, since
// it leaves no room free.
float ShareOf(Alignment alignment) {
  if (alignment == Alignment::Center) return 0.5f;
  return alignment == Alignment::End ? 1 : 0;
}

void SetLength(Node& node, int axis, float length) {
  constexpr float kUnnoticeable = 0.01f;
  Vec2 size = node.Size();
  // Skipping tiny differences keeps float noise from setting the size anew in pass after pass.
  if (std::abs(size[axis] - length) < kUnnoticeable) return;
  size[axis] = length;
  node.SetSize(size);
}

void ArrangeDownward(const Node& node, int axis) {
  auto* arrangement = Enabled<Arrangement>(node);
  if (!arrangement) return;
  // The node arranges first, because its children divide the room that this gives them.
  arrangement->Arrange(axis);
  for (const Node* item : arrangement->Items()) ArrangeDownward(*item, axis);
}

/// Lays out a node that no parent places, with the layouts nested directly in it.
void LayOut(Node& node) {
  const auto* fitter = Enabled<SizeFitter>(node);
  // The order of the axes matters: heights are asked with the width that the first round has set.
  for (const int axis : {0, 1}) {
    if (fitter && fitter->Fits(axis)) SetLength(node, axis, WantedLength(node, axis));
    ArrangeDownward(node, axis);
  }
}

void LayOutTree(Node& node) {
  // A node placed by its parent is skipped, since laying out the arrangement above reaches it, but
  // its children are still visited for roots of their own.
  if (!IsPlacedByParent(node)) LayOut(node);
  for (const auto& child : node.ChildList()) {
    if (child->IsActiveSelf()) LayOutTree(*child);
  }
}

int DepthOf(const Node& node) { return node.Parent() ? 1 + DepthOf(*node.Parent()) : 0; }

/// Lays out every tree with a layout, after the late callbacks. A frame in which no tree changed and no graphic
/// measures otherwise than before would lay out just as the last one did, so it is left out.
class LayoutPass : public System {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Layout || IsAsBefore()) return;
    // Counted before: if laying out changes a tree, the next frame lays out again, until one changes nothing.
    const std::uint64_t changes = TreeChanges::Count();
    // The old count goes before the work starts, so a pass that fails leaves none and the next
    // frame tries again.
    _changesLaidOut.reset();
    _measurements.clear();
    const Recording recording(_measurements);
    if (LayOutRoots()) _changesLaidOut = changes;
  }

  std::vector<const LayoutRule*> rules;

 private:
  bool IsAsBefore() const {
    if (_changesLaidOut != TreeChanges::Count()) return false;
    // Most of the measured are texts, and the settings that a layout asks of lie towards a text's end.
    for (const Measurement& measured : _measurements) FetchAhead(measured.graphic.Get(), sizeof(Text));
    // An empty reference also fails the test, so a graphic that is gone leads to a new layout.
    return std::ranges::all_of(_measurements, [](const Measurement& measured) {
      return measured.graphic && LengthOf(*measured.graphic, measured.axis, measured.width) == measured.length;
    });
  }

  /// False when one of them failed.
  bool LayOutRoots() const {
    std::vector<std::pair<int, Node*>> roots;
    for (const LayoutRule* rule : rules) {
      Node& node = rule->GetNode();
      if (!IsPlacedByParent(node)) roots.emplace_back(DepthOf(node), &node);
    }
    // Outer layouts first: they give the inner ones their room.
    std::ranges::sort(roots);
    // A node with both a row and a fitter has two rules and so appears twice. Sorting by depth and
    // then address puts equal entries side by side, where `unique` can drop them.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    bool laidOut = true;
    for (const auto& root : roots) {
      // `done` is set only after `LayOut` returns, which is how a failure shows here. The
      // remaining roots are still laid out.
      bool done = false;
      Guarded(root.second, [&] {
        LayOut(*root.second);
        done = true;
      });
      laidOut = laidOut && done;
    }
    return laidOut;
  }

  /// The count of changes when the last pass began; none while a pass fails.
  std::optional<std::uint64_t> _changesLaidOut;
  std::vector<Measurement> _measurements;
};

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(LayoutItem);

// Climbs while a parent places the node, because its size may depend on its siblings and on the
// room further up. No recording is active here, so the pass's measurements stay as they are.
void RebuildLayout(Node& node) {
  Node* root = &node;
  while (IsPlacedByParent(*root)) root = root->Parent().Get();
  LayOutTree(*root);
}

Padding Padding::FromData(const Data& data) {
  const std::vector<Data> sides = data.AsList();
  if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) data.Fail("a padding has one, two or four numbers");
  // The index wraps round the list: `[8]` gives 8 on every side, and `[10, 20]` gives 10 left and
  // right, 20 at top and bottom. An empty list must not reach this, as the modulo would divide by
  // zero.
  const auto side = [&](size_t index) { return sides[index % sides.size()].Float(); };
  return {{side(0), side(1)}, {side(2), side(3)}};
}

// The pass holds plain pointers, so each rule added here has to be taken out again in `OnDisable`.
void LayoutRule::OnEnable() {
  TreeChanges::Note();
  Get<LayoutPass>().rules.push_back(this);
}

void LayoutRule::OnDisable() {
  TreeChanges::Note();
  if (auto* pass = Find<LayoutPass>()) std::erase(pass->rules, this);
}

void LayoutRule::OnFieldsChanged() { TreeChanges::Note(); }

void Arrangement::Describe(Schema<Arrangement>& schema) {
  schema.Field("padding", &Arrangement::_padding);
  schema.Field("spacing", &Arrangement::_spacing);
}

// The result refers to a member that the next call on the same arrangement refills. Don't call
// this again while looping over it; nested arrangements have lists of their own.
const std::vector<Node*>& Arrangement::Items() const {
  _items.clear();
  for (const auto& child : GetNode().ChildList()) {
    if (TakesPart(*child)) _items.push_back(child.get());
  }
  return _items;
}

void Arrangement::SetPaddingOn(int axis, float before, float after) {
  // Setting the same padding again is not a change, so callers may do it every frame without
  // causing a layout.
  if (_padding.before[axis] == before && _padding.after[axis] == after) return;
  _padding.before[axis] = before;
  _padding.after[axis] = after;
  OnFieldsChanged();
}

float Arrangement::Room(int axis) const { return std::max(0.f, GetNode().Size()[axis] - PaddingOn(axis)); }

void Arrangement::Place(Node& child, int axis, float start, float length) const {
  // With both anchors in one corner, offsets count from the parent's top left. The size is read
  // before the anchors move and then put back, so the child keeps its length on the axis not being
  // placed.
  const Vec2 topLeft{0, 1};
  if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
    const Vec2 size = child.Size();
    child.SetAnchors(topLeft, topLeft);
    child.SetSize(size);
  }
  SetLength(child, axis, length);

  const float edge = _padding.before[axis] + start;
  Vec2 offset = child.Offset();
  // The offset locates the pivot, and y points up. With an edge of 10 and a pivot of 0.5, a width
  // of 100 gives x = 60, and a height of 40 gives y = -30.
  offset[axis] = axis == 0 ? edge + length * child.Pivot().x : -edge - length * (1 - child.Pivot().y);
  if (offset != child.Offset()) child.SetOffset(offset);
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Extends<Arrangement>();
  schema.Field("justify", &LineLayout::_justify);
  schema.Field("align", &LineLayout::_align);
}

float LineLayout::Measure(int axis) const {
  const std::vector<Node*>& items = Items();
  float length = 0;
  for (const Node* item : items) {
    const float wanted = WantedLength(*item, axis);
    // Lengths add up along the line, while across it the longest counts. Items of 30 and 50 with
    // spacing 10 and padding 5 on each side measure 100 along; across, the same lengths would give
    // 60.
    length = axis == _axis ? length + wanted : std::max(length, wanted);
  }
  if (axis == _axis && !items.empty()) length += Spacing(axis) * static_cast<float>(items.size() - 1);
  return length + PaddingOn(axis);
}

void LineLayout::Arrange(int axis) {
  const std::vector<Node*>& items = Items();
  // The methods below subtract 1 from the unsigned item count and divide by it, so they need at
  // least one item.
  if (items.empty()) return;
  axis == _axis ? ArrangeAlong(items) : ArrangeAcross(items);
}

void LineLayout::ArrangeAlong(const std::vector<Node*>& items) const {
  const float room = Room(_axis) - Spacing(_axis) * static_cast<float>(items.size() - 1);
  const std::vector<float> lengths = ShareOut(items, room);
  // What the items leave free, shared by `justify`. It turns negative when they are too long, and
  // a centred line then sticks out equally at both ends.
  float start = (room - std::reduce(lengths.begin(), lengths.end())) * ShareOf(_justify);
  for (size_t index = 0; index < items.size(); ++index) {
    Place(*items[index], _axis, start, lengths[index]);
    start += lengths[index] + Spacing(_axis);
  }
}

std::vector<float> LineLayout::ShareOut(const std::vector<Node*>& items, float room) const {
  if (_justify == Alignment::Stretch) return std::vector(items.size(), room / static_cast<float>(items.size()));

  std::vector<float> lengths;
  float growth = 0;
  float textWidth = 0;
  for (const Node* item : items) {
    // A growing item starts from 0, whatever length it would otherwise want, and gets only its
    // share of the spare room.
    lengths.push_back(GrowthOf(*item) > 0 ? 0 : WantedLength(*item, _axis));
    growth += GrowthOf(*item);
    if (_axis == 0 && item->As<Text>()) textWidth += lengths.back();
  }

  const float spare = room - std::reduce(lengths.begin(), lengths.end());
  for (size_t index = 0; index < items.size(); ++index) {
    // With 200 to spare, growths of 1 and 3 add 50 and 150.
    if (spare > 0 && growth > 0) lengths[index] += spare * GrowthOf(*items[index]) / growth;
    // In a row that is too long the texts give way, since they can wrap or shrink.
    if (spare < 0 && textWidth > 0 && items[index]->As<Text>()) lengths[index] *= Clamp01(1 + spare / textWidth);
  }
  return lengths;
}

void LineLayout::ArrangeAcross(const std::vector<Node*>& items) const {
  const int axis = 1 - _axis;
  const float room = Room(axis);
  for (Node* item : items) {
    float length = _align == Alignment::Stretch ? room : WantedLength(*item, axis);
    // A text is held to the room; other items may stick out past it.
    if (item->As<Text>()) length = std::min(length, room);
    Place(*item, axis, (room - length) * ShareOf(_align), length);
  }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Extends<Arrangement>();
  schema.Field("cell", &GridLayout::_cell);
  schema.Field("columns", &GridLayout::_columns);
}

int GridLayout::ColumnCount() const {
  if (_columns > 0) return _columns;
  // The last cell has no spacing after it, so one spacing is added to the room: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The inner bound avoids dividing by zero, the
  // outer one keeps a column in a grid that is too narrow.
  return std::max(1, static_cast<int>((Room(0) + Spacing(0)) / std::max(1.f, _cell.x + Spacing(0))));
}

float GridLayout::Length(int axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (_cell[axis] + Spacing(axis)) - Spacing(axis) : 0;
}

float GridLayout::Measure(int axis) const {
  const int columns = ColumnCount();
  // Rounds up, so that 7 items in 3 columns make 3 rows.
  const int rows = (static_cast<int>(Items().size()) + columns - 1) / columns;
  return Length(axis, axis == 0 ? columns : rows) + PaddingOn(axis);
}

void GridLayout::Arrange(int axis) {
  const int columns = ColumnCount();
  // Half of the unused width. It is the same for every row, so a last row that is not full starts
  // at the left of the block.
  const float margin = axis == 0 ? (Room(0) - Length(0, columns)) / 2 : 0;
  int index = 0;
  for (Node* item : Items()) {
    const int place = axis == 0 ? index % columns : index / columns;
    Place(*item, axis, margin + static_cast<float>(place) * (_cell[axis] + Spacing(axis)), _cell[axis]);
    ++index;
  }
}

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
  schema.Field("width", &SizeFitter::_width);
  schema.Field("height", &SizeFitter::_height);
  schema.Field("min", &SizeFitter::_min);
  schema.Field("max", &SizeFitter::_max);
}

float SizeFitter::Limit(int axis, float length) const {
  // The minimum is applied last and wins over a smaller maximum.
  return std::max(_min[axis], _max[axis] > 0 ? std::min(length, _max[axis]) : length);
}

void LayoutItem::Describe(Schema<LayoutItem>& schema) {
  schema.Field("ignore", &LayoutItem::_ignore);
  schema.Field("width", &LayoutItem::_width);
  schema.Field("height", &LayoutItem::_height);
  schema.Field("grow", &LayoutItem::_grow);
}

// An item is no `LayoutRule` and is not registered with the pass, so it has to report its changes
// itself.
void LayoutItem::OnFieldsChanged() { TreeChanges::Note(); }

}  // namespace engine
