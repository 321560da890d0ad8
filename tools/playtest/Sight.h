#pragma once

#include <optional>

#include "Script.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScreenQueries.h"

/// What a player can see and reach on the screen of the running game.
namespace playtest {

/// What is fainter than this, with the fades of its groups, is not seen.
constexpr float kFaintest = 0.3f;

struct SeenText {
  engine::Ref<engine::Node> node;
  std::string text;
  /// What shows of its rectangle.
  engine::Rect area;
  /// What clipping leaves of the screen.
  engine::Rect clip;
  /// Whether something clips it, beside the screen's edges.
  bool isClipped;
  bool fits;
};

/// The graphics that show, topmost first: not faded out, clipped away or under something opaque.
std::vector<engine::ShownGraphic> VisibleGraphics();
/// The labels that can be read, topmost first: not faded out, clipped away or under something opaque.
std::vector<SeenText> VisibleTexts();

/// What a word asks for: a text in the current language, or a node by "Name" or "Ancestor/Name".
class Wanted {
 public:
  explicit Wanted(const Word& word) : _word(word) {}

  bool IsVisible() const { return !Places().empty(); }
  /// A point at which a tap reaches it.
  std::optional<engine::Vec2> TapPoint() const;
  /// Says why there is none.
  std::string WhyNotTappable() const;
  /// The rectangle of the first that shows, on a canvas or in the world.
  std::optional<engine::Rect> Area() const;
  std::optional<engine::Vec2> Centre() const;
  /// Where it is drawn: the rectangle on a canvas, or the picture of a thing in the world.
  std::optional<engine::Rect> Extent() const;
  /// The active nodes that match, seen or not.
  std::vector<engine::Ref<engine::Node>> Nodes() const;

  /// The text in the current language.
  std::string Text() const;

 private:
  struct Place {
    engine::Ref<engine::Node> node;
    engine::Rect area;
  };

  std::vector<Place> Places() const;
  /// A text that no label shows may be a node's name that is no bare word, such as "Piece: 1:0".
  bool IsNodeName() const;

  Word _word;
};

/// A point in the reading area at which a tap presses no control.
std::optional<engine::Vec2> FreePoint();

/// Scripts count y from the top, as a screenshot does; the game counts it from the bottom. This converts either way.
engine::Vec2 FlipY(engine::Vec2 point);

/// The visible texts on one line, for a failure's message.
std::string DescribeScreen();
/// The visible texts and controls, each with its path and rectangle.
std::string DescribeTree();

}  // namespace playtest
