/*
 * Walks the active nodes of the scenes once and turns them into flat lists: pieces in drawing
 * order, cameras by depth, and clippers linked to the one around them. `Walk` does all of it in
 * its constructor: it hands a `Context` down the tree, gathers a tree of `Item`s, then flattens
 * the world's items and after them the overlays. On the way it notes in `_reads` the values it
 * relied on. `StillHolds` compares those with the present ones, so that a caller can keep the
 * lists while nothing they rest on has changed.
 */
#include "engine/render/Scenery.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <list>
#include <tuple>
#include <unordered_map>

#include "engine/base/FetchAhead.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

enum class Role { None, Camera, Canvas, Group, Mask, Drawable, Graphic, GraphicGroup, Clipper, MeshModifier };

// The first match wins, so a class that fits several of these gets the role tested first, and
// changing the order of the tests can change its role.
Role FindRole(Component* component) {
  if (dynamic_cast<Graphic*>(component)) return Role::Graphic;
  if (dynamic_cast<MeshModifier*>(component)) return Role::MeshModifier;
  if (dynamic_cast<Drawable*>(component)) return Role::Drawable;
  if (dynamic_cast<Canvas*>(component)) return Role::Canvas;
  if (dynamic_cast<GraphicGroup*>(component)) return Role::GraphicGroup;
  if (dynamic_cast<Clipper*>(component)) return Role::Clipper;
  if (dynamic_cast<DrawGroup*>(component)) return Role::Group;
  if (dynamic_cast<PictureMask*>(component)) return Role::Mask;
  return dynamic_cast<Camera*>(component) ? Role::Camera : Role::None;
}

/// Remembers each class's role, since a frame asks for that of every component.
class Roles {
 public:
  // The top 8 bits of the hashed type address pick one of 256 slots. When two types share a slot
  // they only overwrite each other there, as `_byType` keeps each answer; the casts run once per
  // type.
  Role Of(Component& component) {
    const TypeInfo* type = &component.Type();
    Slot& slot = _recent[(reinterpret_cast<std::uintptr_t>(type) * kGoldenRatio) >> (64 - kSlotBits)];
    if (slot.type == type) return slot.role;
    const auto [entry, isNew] = _byType.try_emplace(type);
    if (isNew) entry->second = FindRole(&component);
    slot = {type, entry->second};
    return entry->second;
  }

 private:
  static constexpr int kSlotBits = 8;
  static constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  struct Slot {
    const TypeInfo* type = nullptr;
    Role role = Role::None;
  };

  std::array<Slot, size_t{1} << kSlotBits> _recent;
  std::unordered_map<const TypeInfo*, Role> _byType;
};

// Tuples compare from left to right, so z matters only when layer and order are equal. It is
// negated to put larger z first: z 10 gives -10, which sorts before the -2 of z 2.
std::tuple<SortingLayer, int, float> OrderOf(const Sorted& sorted) {
  return {sorted.sortingLayer, sorted.sortingOrder, -sorted.GetNode().WorldPosition().z};
}

/// Something that sorts: a piece, or a draw group with its members.
struct Item {
  explicit Item(const Sorted& sorted) : order(OrderOf(sorted)) {}
  Item() = default;

  std::tuple<SortingLayer, int, float> order;
  Scenery::Piece piece;
  // A list, because `Walk` keeps pointers to items and their pieces while it adds more members; a
  // vector would move them.
  std::list<Item> members;
  std::vector<const PictureMask*> masks;
};

/// Lists a group's pieces in drawing order, each with the masks that reach it.
void Flatten(Item& group, const std::vector<const PictureMask*>& outerMasks, std::vector<Scenery::Piece>& pieces) {
  // This sort is stable, so members of equal order stay in the order in which the walk met them.
  group.members.sort([](const Item& a, const Item& b) { return a.order < b.order; });
  for (Item& item : group.members) {
    const int order = std::get<int>(item.order);
    item.piece.masks = outerMasks;
    for (const PictureMask* mask : group.masks) {
      // The back end is excluded and the front included: with `backOrder` 0 and `frontOrder` 5,
      // order 5 is masked and order 0 is not. For a nested group its own order decides for all its
      // members, which receive the result as their outer masks.
      if (order > mask->backOrder && order <= mask->frontOrder) item.piece.masks.push_back(mask);
    }
    // Must come before the move below, since it passes the item's masks by reference. An item that
    // is only a group has neither drawable nor graphics, and so adds no piece itself.
    Flatten(item, item.piece.masks, pieces);
    if (item.piece.drawable || !item.piece.graphics.empty()) pieces.push_back(std::move(item.piece));
  }
}

}  // namespace

class Scenery::Walk {
 public:
  explicit Walk(Scenery& scenery) : _scenery(scenery), _reads(scenery._reads) {
    // Taken before the walk, so that a tree change made during it, as when a canvas is placed,
    // makes the next `StillHolds` return false.
    _reads.treeChanges = TreeChanges::Count();
    for (const auto& scene : Get<Scenes>().All()) {
      _reads.sceneTops.push_back(&scene->Top());
      VisitChildren(scene->Top(), {.group = &_world});
    }
    Flatten(_world, {}, scenery._pieces);
    Flatten(_overlays, {}, scenery._pieces);
  }

 private:
  /// What a node takes over from its ancestors.
  struct Context {
    Item* group = nullptr;
    Canvas* rootCanvas = nullptr;
    /// Takes the graphics; null where they are not shown.
    Piece* canvasPiece = nullptr;
    Entry entry{};
  };

  void VisitChildren(const Node& node, const Context& context) {
    for (const auto& child : node.ChildList()) {
      if (child->IsActive()) Visit(*child, context);
    }
  }

  // Takes the context by value, so what a node changes reaches its descendants but not its
  // siblings. All components go through `Enter` before any is collected, so a fade or modifier
  // also applies to a graphic listed ahead of it.
  void Visit(const Node& node, Context context) {
    for (const auto& component : node.Components()) Enter(*component, context);
    // Read after `Enter`, because a canvas may have reset the clip there. A clipper holds for the
    // children only: graphics on its own node keep the outer clip.
    const int outerClip = context.entry.clip;
    int innerClip = outerClip;
    for (const auto& component : node.Components()) {
      if (!component->IsRunning()) continue;
      if (_roles.Of(*component) == Role::Clipper) {
        innerClip = static_cast<int>(_scenery._clips.size());
        _scenery._clips.push_back({static_cast<const Clipper*>(component.get()), outerClip});
      }
      Collect(*component, context);
    }
    context.entry.clip = innerClip;
    context.entry.modifier = nullptr;
    VisitChildren(node, context);
  }

  /// Takes in the components that govern their own node too, whatever their place on it.
  void Enter(Component& component, Context& context) {
    const Role role = _roles.Of(component);
    // Comes before the running check, since a stopped canvas must still hide the graphics below
    // it.
    if (role == Role::Canvas) EnterCanvas(static_cast<Canvas&>(component), context);
    if (!component.IsRunning()) return;
    if (role == Role::Group) {
      context.group = &context.group->members.emplace_back(static_cast<DrawGroup&>(component));
      _reads.orders.emplace_back(&static_cast<DrawGroup&>(component), context.group->order);
    }
    if (role == Role::MeshModifier) context.entry.modifier = &static_cast<MeshModifier&>(component);
    if (role == Role::GraphicGroup) {
      const auto& group = static_cast<GraphicGroup&>(component);
      // Fades multiply down the tree: 0.5 inside 0.5 gives 0.25. One group that does not block
      // taps turns blocking off for everything under it.
      context.entry.alpha *= Clamp01(group.alpha);
      context.entry.blocksTaps &= group.blocksTaps;
      _reads.fades.push_back({&group, group.alpha, group.blocksTaps});
    }
  }

  // The first canvas on a path is the root, and it decides for the nested ones whether they are
  // overlays. Below a stopped canvas `canvasPiece` stays null, so nested canvases are hidden too.
  // A running nested canvas without `overrideSorting` changes nothing here, and its graphics join
  // the piece around it.
  void EnterCanvas(Canvas& canvas, Context& context) {
    const bool isRoot = !context.rootCanvas;
    if (isRoot) context.rootCanvas = &canvas;
    _reads.canvases.push_back({&canvas, canvas.IsOverlay(), canvas.overrideSorting});
    if (!canvas.IsRunning() || (!isRoot && !context.canvasPiece)) {
      context.canvasPiece = nullptr;
    } else if (isRoot || canvas.overrideSorting) {
      // Must precede the creation of the item, whose order is read from the node's world position.
      canvas.Fit();
      _reads.fitted.push_back(&canvas);
      Item& item = (context.rootCanvas->IsOverlay() ? _overlays : *context.group).members.emplace_back(canvas);
      _reads.orders.emplace_back(&canvas, item.order);
      item.piece.canvas = context.rootCanvas;
      item.piece.layer = canvas.GetNode().GetLayer();
      _reads.layers.emplace_back(&canvas.GetNode(), item.piece.layer);
      context.canvasPiece = &item.piece;
      // A canvas with a piece of its own is not cut by clippers above it, though it still inherits
      // their fades and tap blocking.
      context.entry.clip = kUnclipped;
    }
  }

  void Collect(Component& component, Context& context) {
    const Role role = _roles.Of(component);
    if (role == Role::Camera) {
      const auto& camera = static_cast<Camera&>(component);
      std::vector<const Camera*>& cameras = _scenery._cameras;
      // Inserting at the upper bound keeps cameras of equal depth in the order they were met.
      cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, &Camera::depth), &camera);
    }
    if (role == Role::Mask) {
      const auto& mask = static_cast<PictureMask&>(component);
      // Reaches the whole group, also members collected earlier, since masks are matched only in
      // `Flatten`.
      context.group->masks.push_back(&mask);
      _reads.masks.push_back({&mask, mask.backOrder, mask.frontOrder});
    }
    if (role == Role::Drawable) {
      const auto& drawable = static_cast<Drawable&>(component);
      Item& item = context.group->members.emplace_back(drawable);
      item.piece = {.drawable = &drawable, .layer = drawable.GetNode().GetLayer()};
      _reads.orders.emplace_back(&drawable, item.order);
      _reads.layers.emplace_back(&drawable.GetNode(), item.piece.layer);
    }
    if (role == Role::Graphic && context.canvasPiece) {
      context.canvasPiece->graphics.emplace_back(context.entry).graphic = &static_cast<Graphic&>(component);
    }
  }

  Scenery& _scenery;
  Reads& _reads;
  Roles& _roles = Get<Roles>();
  Item _world;
  Item _overlays;
};

Scenery::Scenery() {
  const Walk walk(*this);
  // Noted only after the walk, when the cameras have their final places, because `StillHolds`
  // compares the two lists position by position.
  for (const Camera* camera : _cameras) _reads.cameraDepths.push_back(camera->depth);
  for (const ClipLink& link : _clips) _reads.clipRadii.push_back(link.clipper->radius);
}

void Scenery::FetchGraphics() const {
  // Enough for an image, fields and kept drawing, and for a text as far as its shown setting; fetching all of a text
  // made no difference.
  constexpr std::size_t kFetchedBytes = 576;
  for (const Piece& piece : _pieces) {
    for (const Entry& entry : piece.graphics) FetchAhead(entry.graphic, kFetchedBytes);
  }
}

bool Scenery::StillHolds() {
  // The count is compared before any kept pointer is followed. The canvases are then fitted again,
  // so that a move this causes shows up in the checks below.
  if (TreeChanges::Count() != _reads.treeChanges) return false;
  for (Canvas* canvas : _reads.fitted) canvas->Fit();
  return _reads.StillHold() &&
         std::ranges::equal(_cameras, _reads.cameraDepths, {}, [](const Camera* camera) { return camera->depth; }) &&
         std::ranges::equal(_clips, _reads.clipRadii, {}, [](const ClipLink& link) { return link.clipper->radius; });
}

bool Scenery::Reads::StillHold() const {
  // Placing a canvas may have moved it.
  if (TreeChanges::Count() != treeChanges) return false;
  const auto& scenes = Get<Scenes>().All();
  const auto isTop = [](const auto& scene, const Node* top) { return &scene->Top() == top; };
  // Lists of different length are unequal too, so a scene added, removed or moved to another place
  // ends the match.
  return std::ranges::equal(scenes, sceneTops, isTop) &&
         std::ranges::all_of(orders, [](const auto& read) { return OrderOf(*read.first) == read.second; }) &&
         std::ranges::all_of(layers, [](const auto& read) { return read.first->GetLayer() == read.second; }) &&
         std::ranges::all_of(fades,
                             [](const Fade& read) {
                               return read.group->alpha == read.alpha && read.group->blocksTaps == read.blocksTaps;
                             }) &&
         std::ranges::all_of(canvases,
                             [](const CanvasKind& read) {
                               return read.canvas->IsOverlay() == read.isOverlay &&
                                      read.canvas->overrideSorting == read.overrideSorting;
                             }) &&
         std::ranges::all_of(masks, [](const MaskReach& read) {
           return read.mask->backOrder == read.backOrder && read.mask->frontOrder == read.frontOrder;
         });
}

// A null camera stands for the overlay pass: it sees overlay canvases and nothing else, whatever
// their layer. Culling masks and canvas modes are read at each call.
bool Scenery::Piece::IsSeenBy(const Camera* camera) const {
  if (canvas && canvas->IsOverlay()) return !camera;
  if (!camera || !camera->cullingMask.Contains(layer)) return false;
  return !canvas || canvas->Mode() == CanvasMode::World || canvas->GetCamera().Get() == camera;
}

std::vector<const Camera*> Scenery::ScreenCameras() const {
  std::vector<const Camera*> cameras;
  for (const Camera* camera : _cameras) {
    if (!camera->DrawsToScreen()) continue;
    // A camera that clears drops those before it. With depths 0 to 3 where 0 and 2 clear, only 2
    // and 3 remain.
    if (camera->clears) cameras.clear();
    cameras.push_back(camera);
  }
  return cameras;
}

// Works outwards through the chain and narrows on the way back. It ends because a clipper's outer
// index was always stored before its own. The radius follows the x scale: 8 at scale 2 becomes 16.
ClipRegion Scenery::ClipOf(int index, const Affine& worldToTarget) const {
  if (index == kUnclipped) return {};
  const auto& [clipper, outer] = _clips[index];
  const Node& node = clipper->GetNode();
  const Affine toTarget = worldToTarget * node.ToWorld();
  return ClipOf(outer, worldToTarget)
      .Narrowed(toTarget.Bounds(node.LocalRect()), clipper->radius * glm::length(toTarget.xAxis));
}

}  // namespace engine
