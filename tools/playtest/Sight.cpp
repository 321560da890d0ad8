/*
 * Answers what shows on the screen and where a tap would land, so that steps can name things by
 * text or by node. VisibleGraphics walks the drawn graphics from the top and drops what is faint
 * or covered, and VisibleTexts reads the labels among them. Wanted first finds matching nodes in
 * the scenes with Nodes, then Places narrows them down to what shows, and its points, rectangles
 * and messages build on that. Results are not cached: a call looks at the state of the moment, so
 * what it returned may be stale after the next frame.
 */
#include "Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/Strings.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenQueries.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Vec2;

constexpr float kOpaque = 0.97f;
/// A picture that takes taps and fills this much of the screen is taken for a backdrop.
constexpr float kBackdropShare = 0.9f;

float Alpha(const engine::ShownGraphic& shown) { return shown.alpha * shown.graphic->color.a; }

// A plain colour fill counts as a cover when it is opaque down to its bottom colour. A sprite may
// have transparent parts, so it counts if it takes taps and exceeds the backdrop share both ways:
// on 1080x2400, wider than 972 and higher than 2160.
bool HidesWhatIsBehind(const engine::ShownGraphic& shown) {
  const auto* image = dynamic_cast<const engine::Image*>(shown.graphic.Get());
  if (!image || Alpha(shown) < kOpaque) return false;
  if (!image->sprite) return !image->needsSprite && image->bottomColor.value_or(image->color).a >= kOpaque;
  return image->takesTaps && glm::all(glm::greaterThan(shown.area.Size(), engine::ScreenSize() * kBackdropShare));
}

/// Drops tags and zero-width spaces, which show nothing, and makes each run of white space one blank.
std::string Plain(std::string_view text) {
  std::u32string plain;
  bool isInTag = false;
  // A line-break tag becomes a blank first, or the words around it would run together when tags
  // are dropped.
  for (const char32_t character : engine::ToCodePoints(engine::ReplaceAll(text, "<br>", " "))) {
    if (character == U'\u200B') continue;
    isInTag = isInTag || character == '<';
    const bool isBlank = engine::IsWhiteSpace(character);
    if (!isInTag && !(isBlank && plain.ends_with(' '))) plain += isBlank ? U' ' : character;
    // Cleared after the character is judged, so that the closing bracket is dropped with its tag.
    isInTag = isInTag && character != '>';
  }
  return engine::Trim(engine::FromCodePoints(plain));
}

/// Whether the pattern occurs in the text. "{name}" in it stands for anything, and a number is matched whole.
bool Matches(std::string_view text, std::string_view pattern) {
  const auto isDigitAt = [](std::string_view letters, size_t at) {
    return at < letters.size() && letters[at] >= '0' && letters[at] <= '9';
  };
  const size_t open = pattern.find('{');
  const size_t close = pattern.find('}', open);
  // For the pattern "Day {n} of 30" and the text "Day 7 of 30", the piece "Day " is found at 0 and
  // the rest, " of 30", is then sought in "7 of 30".
  const std::string_view piece = close == std::string_view::npos ? pattern : pattern.substr(0, open);
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
    const size_t end = at + piece.size();
    // "5" is not found in "15". At the text's start, at - 1 wraps to the largest size_t, which
    // isDigitAt rejects, as it does for an empty piece.
    const bool cutsNumber = (isDigitAt(piece, 0) && isDigitAt(text, at - 1)) ||
                            (isDigitAt(piece, piece.size() - 1) && isDigitAt(text, end));
    if (cutsNumber) continue;
    // The first whole occurrence leaves the longest remainder for the rest of the pattern, so
    // later ones are not tried.
    return close == std::string_view::npos || Matches(text.substr(end), pattern.substr(close + 1));
  }
  return false;
}

// "Button" matches "Button" and "Button(Clone)", but not "Button2".
bool HasName(const Node& node, std::string_view name) {
  return node.Name() == name || (node.Name().starts_with(name) && node.Name().substr(name.size()) == "(Clone)");
}

/// The last name is the node's own; those before it are ancestors', in order, with any others between.
bool HasPath(const Node& node, std::vector<std::string> names) {
  if (!HasName(node, names.back())) return false;
  names.pop_back();
  // For "Shop/Buy", a node at Root/Shop/Panel/Buy passes: Panel is stepped over and Shop uses up
  // the last name.
  for (Ref<Node> above = node.Parent(); above && !names.empty(); above = above->Parent()) {
    if (HasName(*above, names.back())) names.pop_back();
  }
  return names.empty();
}

void CollectActive(const Node& parent, std::vector<Ref<Node>>& nodes) {
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActive()) continue;
    nodes.emplace_back(*child);
    CollectActive(*child, nodes);
  }
}

const engine::PointerRouter& Router() { return engine::Get<engine::PointerRouter>(); }

std::string Describe(const Rect& area) {
  const Vec2 centre = FlipY(area.Center());
  return fmt::format("at {:.0f} {:.0f}, {:.0f}x{:.0f}", centre.x, centre.y, area.Size().x, area.Size().y);
}

}  // namespace

std::vector<engine::ShownGraphic> VisibleGraphics() {
  std::vector<engine::ShownGraphic> visible;
  std::vector<Rect> covers;
  for (const engine::ShownGraphic& shown : engine::GraphicsOnScreen()) {
    const auto covered = [&](const Rect& cover) {
      return cover.Contains(shown.area.min) && cover.Contains(shown.area.max);
    };
    // Covers met so far lie above this graphic, since the list runs from the top. One cover must
    // contain the whole area: two that hide half each do not count.
    if (shown.alpha >= kFaintest && std::ranges::none_of(covers, covered)) visible.push_back(shown);
    // Added after its own test, or an opaque graphic would hide itself.
    if (HidesWhatIsBehind(shown)) covers.push_back(shown.area);
  }
  return visible;
}

std::vector<SeenText> VisibleTexts() {
  std::vector<SeenText> texts;
  for (const engine::ShownGraphic& shown : VisibleGraphics()) {
    const auto* label = dynamic_cast<const engine::Text*>(shown.graphic.Get());
    if (!label || Alpha(shown) < kFaintest) continue;
    std::string text = Plain(label->PlainText());
    if (!text.empty())
      texts.push_back({label->GetNode(), std::move(text), shown.area, shown.clip, shown.isClipped, label->Fits()});
  }
  return texts;
}

std::string Wanted::Text() const {
  const engine::Inject<game::IL10nService> l10n;
  if (_word.kind == Word::Kind::kKey) return Plain(l10n->Message(_word.Value()));
  return _word.forms.size() == 1 ? _word.Value() : l10n->Pick(_word.forms);
}

std::vector<Ref<Node>> Wanted::Nodes() const {
  std::vector<Ref<Node>> nodes;
  for (const auto& scene : engine::Get<engine::Scenes>().All()) CollectActive(scene->Top(), nodes);
  const std::vector<Ref<Node>> all = nodes;
  const std::vector<std::string> names = engine::Split(_word.Value(), "/");
  const std::string pattern = Plain(Text());
  std::erase_if(nodes, [&](const Ref<Node>& node) {
    if (_word.kind == Word::Kind::kBare) return !HasPath(*node, names);
    const auto* label = node->As<engine::Text>();
    return !label || !Matches(Plain(label->PlainText()), pattern);
  });
  // Quoted text that matches no label is tried as an exact node name, without paths or the (Clone)
  // rule.
  if (nodes.empty() && IsNodeName()) {
    std::ranges::copy_if(all, std::back_inserter(nodes), [&](const Ref<Node>& node) { return node->Name() == Text(); });
  }
  return nodes;
}

bool Wanted::IsNodeName() const { return _word.kind == Word::Kind::kText && _word.forms.size() == 1; }

std::vector<Wanted::Place> Wanted::Places() const {
  std::vector<Place> places;
  const std::vector<Ref<Node>> nodes = Nodes();
  if (nodes.empty()) return places;
  // Nodes does not tell which way it matched, so a first node with exactly this name and no label
  // shows that it fell back to names.
  const bool isNamed = IsNodeName() && nodes.front()->Name() == Text() && !nodes.front()->As<engine::Text>();
  if (_word.kind == Word::Kind::kBare || isNamed) {
    const auto graphics = VisibleGraphics();
    for (const Ref<Node>& node : nodes) {
      const auto showsIt = [&](const auto& shown) { return shown.graphic->GetNode().IsWithin(*node); };
      const bool isInCanvas = static_cast<bool>(node->GetInTree<engine::Graphic>(engine::Search::All));
      // A node without graphics in its tree belongs to the world and is kept even when it is off
      // the screen; one on a canvas needs a visible graphic at or below it.
      if (!isInCanvas || std::ranges::any_of(graphics, showsIt)) places.push_back({node, engine::ScreenRect(*node)});
    }
    return places;
  }
  // A label that says exactly this comes before those that only contain it.
  const std::string pattern = Plain(Text());
  int exactCount = 0;
  for (const SeenText& seen : VisibleTexts()) {
    if (std::ranges::count(nodes, seen.node) == 0) continue;
    // For "Play", labels seen as "Play again", "Play", "Play now" give the order "Play", "Play
    // again", "Play now"; equal ones keep their order from the top.
    places.insert(seen.text == pattern ? places.begin() + exactCount++ : places.end(), {seen.node, seen.area});
  }
  return places;
}

std::optional<Vec2> Wanted::TapPoint() const {
  const engine::Rect screen{Vec2(0), engine::ScreenSize()};
  for (const auto& [node, area] : Places()) {
    // A thing in the world, such as a mini-game's item, is reached wherever it shows: the game reads the finger itself.
    const bool isInCanvas = static_cast<bool>(node->GetInTree<engine::Graphic>(engine::Search::All));
    if (!isInCanvas && screen.Contains(area.Center())) return area.Center();
    const Ref<Node> target = Router().TapTargetAt(area.Center());
    // The target may be the button round a label, or a control inside a named panel; either counts
    // as reaching it.
    if (target && (node->IsWithin(*target) || target->IsWithin(*node))) return area.Center();
  }
  return std::nullopt;
}

std::optional<engine::Rect> Wanted::Area() const {
  const std::vector<Place> places = Places();
  return places.empty() ? std::nullopt : std::optional(places.front().area);
}

std::optional<engine::Rect> Wanted::Extent() const {
  const std::vector<Place> places = Places();
  if (places.empty()) return std::nullopt;
  const auto& [node, area] = places.front();
  // A thing in the world sits on a point of its own; what is drawn of it is its picture.
  const auto* picture = node->As<engine::SpriteRenderer>();
  if (engine::HasArea(area) || !picture || !engine::HasArea(picture->Bounds())) return area;
  return engine::LocalToScreen(*node).Bounds(picture->Bounds());
}

std::optional<Vec2> Wanted::Centre() const {
  const std::optional<engine::Rect> area = Area();
  return area ? std::optional(area->Center()) : std::nullopt;
}

// Meant for when TapPoint gives nothing; it describes the first place, though TapPoint tried the
// others too.
std::string Wanted::WhyNotTappable() const {
  const std::vector<Place> places = Places();
  if (places.empty()) return "it is not on the screen, which shows " + DescribeScreen();
  const Ref<Node> hit = Router().NodeAt(places.front().area.Center());
  return fmt::format("{} ({}) is covered, disabled or no control; a tap there hits {}", places.front().node->Path(),
                     Describe(places.front().area), hit ? hit->Path() : "nothing");
}

std::optional<Vec2> FreePoint() {
  // Heights are shares from the bottom, tried in this order: on 1080x2400 the first point is 540,
  // 1200 and the next 540, 1560.
  for (const float height : {0.5f, 0.65f, 0.8f, 0.3f, 0.1f}) {
    const Vec2 point = engine::ScreenSize() * Vec2(0.5f, height);
    if (!Router().TapTargetAt(point)) return point;
  }
  return std::nullopt;
}

Vec2 FlipY(Vec2 point) { return {point.x, engine::ScreenSize().y - point.y}; }

std::string DescribeScreen() {
  std::vector<std::string> texts;
  // Inserting at the front turns the topmost-first list round, so the topmost text ends the line.
  for (const SeenText& seen : VisibleTexts()) texts.insert(texts.begin(), '"' + seen.text + '"');
  return texts.empty() ? "no text" : engine::Join(texts, " ");
}

std::string DescribeTree() {
  std::string tree = fmt::format("scene {}\n", engine::Get<engine::Scenes>().Active().Name());
  for (const SeenText& seen : VisibleTexts()) {
    tree += fmt::format("  text \"{}\" {} {}\n", seen.text, seen.node->Path(), Describe(seen.area));
  }
  std::set<const Node*> listed;
  for (const engine::ShownGraphic& shown : VisibleGraphics()) {
    const Ref<Node> target = Router().TapTargetAt(shown.area.Center());
    // A button's picture and label can lead to the same target, which is listed once.
    if (!target || !listed.insert(target.Get()).second) continue;
    tree += fmt::format("  control {} {}\n", target->Path(), Describe(engine::ScreenRect(*target)));
  }
  return tree;
}

}  // namespace playtest
