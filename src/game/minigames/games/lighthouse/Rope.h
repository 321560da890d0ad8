#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class Template;
}  // namespace engine

namespace game {

/// One point of a rope, now and one step ago.
struct RopeSegment {
  explicit RopeSegment(engine::Vec2 point) : posNow(point), posOld(point) {}
  engine::Vec2 posNow;
  engine::Vec2 posOld;
};

/// Moves the points of a rope hung between two ends by one step: gravity, then the rope's length, again and again.
void StepRope(std::vector<RopeSegment>& segments, engine::Vec2 start, engine::Vec2 end, float segmentLength,
              float seconds);

/// A rope that hangs between two fixed ends and swings under its own weight.
class Rope : public engine::Component {
 public:
  static void Describe(engine::Schema<Rope>& schema);

 protected:
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Node> startPos;
  engine::Ref<engine::Node> endPos;
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<RopeSegment> ropeSegments;
  float ropeSegLen = 0.15f;
  int segmentLength = 100;
  float lineWidth = 0.3f;
};

/// Builds a chain of links from `pointA` towards `pointB` out of a link template: each link that carries a hinge is
/// pinned to the link before it, and falls and swings with the chain.
class Rope2DCreator : public engine::Component {
 public:
  static void Describe(engine::Schema<Rope2DCreator>& schema);

  void GenerateRope();
  engine::Vec2 GetSegmentsPosition(int segmentIndex) const;

  std::vector<engine::Ref<engine::Node>> segments;

 protected:
  void OnCreate() override;

 private:
  int segmentsCount = 2;
  engine::Ref<engine::Node> pointA;
  engine::Ref<engine::Node> pointB;
  std::shared_ptr<engine::Template> hingeTemplate;
};

/// Draws a line through the links of its rope.
class RopeLine : public engine::Component {
 public:
  static void Describe(engine::Schema<RopeLine>& schema);

 protected:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  engine::Ref<Rope2DCreator> rope;
  engine::Ref<engine::LineRenderer> line;
};

}  // namespace game
