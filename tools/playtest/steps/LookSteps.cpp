#include <algorithm>
#include <span>

#include "Player.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenQueries.h"
#include "engine/ui/Text.h"

namespace playtest {
namespace {

constexpr double kPatience = 60;

void Await(Player& player, const Step& step, bool shouldShow, double seconds) {
  const Wanted wanted(step.At(0));
  if (player.WaitUntil([&] { return wanted.IsVisible() == shouldShow; }, seconds)) return;
  throw std::runtime_error(fmt::format("\"{}\" is {} the screen, which shows {}", wanted.Text(),
                                       shouldShow ? "not on" : "on", DescribeScreen()));
}

double Patience(const Step& step) { return step.arguments.size() > 1 ? step.Number(1) : kPatience; }

void AwaitScene(Player& player, const Step& step) {
  const auto active = [] { return engine::Get<engine::Scenes>().Active().Name(); };
  if (player.WaitUntil([&] { return active() == step.Text(0); }, Patience(step))) return;
  throw std::runtime_error(fmt::format("the scene is \"{}\" and shows {}", active(), DescribeScreen()));
}

void Shoot(Player& player, const Step& step) {
  player.Game();
  for (const SeenText& seen : VisibleTexts()) {
    if (!seen.fits) engine::LogWarning("shot {}: \"{}\" does not fit {}", step.Text(0), seen.text, seen.node->Path());
  }
  const Options& options = player.GetOptions();
  if (options.shotFolder.empty()) return;
  player.SaveShot(options.shotFolder / fmt::format("{}-{}.png", step.Text(0), options.language));
}

engine::Rect AreaOf(const Wanted& wanted) {
  const std::optional<engine::Rect> area = wanted.Extent();
  if (area) return *area;
  throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which shows {}", wanted.Text(), DescribeScreen()));
}

/// Two things that must not be drawn over each other: their rectangles on the screen share no area.
void CheckApart(Player& player, const Step& step) {
  player.Game();
  const Wanted first(step.At(0));
  const Wanted second(step.At(1));
  const engine::Rect shared = engine::Intersection(AreaOf(first), AreaOf(second));
  if (!engine::HasArea(shared)) return;
  const engine::Vec2 corner = FlipY({shared.min.x, shared.max.y});
  throw std::runtime_error(fmt::format("\"{}\" and \"{}\" overlap by {:.0f}x{:.0f} from {:.0f} {:.0f}", first.Text(),
                                       second.Text(), shared.Size().x, shared.Size().y, corner.x, corner.y));
}

/// What rounding may leave of a line past an edge, or of the screen beside a picture, in pixels.
constexpr float kEdgeSlack = 1;

/// A picture that fills the screen, as a cut-scene does: no strip of the screen lies beside it.
void CheckCovers(Player& player, const Step& step) {
  player.Game();
  const Wanted picture(step.At(0));
  const engine::Rect area = AreaOf(picture);
  const engine::Vec2 screen = engine::ScreenSize();
  const float left = area.min.x;
  const float right = screen.x - area.max.x;
  const float bottom = area.min.y;
  const float top = screen.y - area.max.y;
  if (std::max({left, right, bottom, top}) <= kEdgeSlack) return;
  const engine::Vec2 corner = FlipY({area.min.x, area.max.y});
  throw std::runtime_error(fmt::format(
      "\"{}\" ({:.0f}x{:.0f} from {:.0f} {:.0f}) leaves the screen bare by {:.0f} px at the left, {:.0f} at the right, "
      "{:.0f} at the top and {:.0f} at the bottom",
      picture.Text(), area.Size().x, area.Size().y, corner.x, corner.y, std::max(left, 0.f), std::max(right, 0.f),
      std::max(top, 0.f), std::max(bottom, 0.f)));
}

/// A thing shown whole within another, such as the last row of a list within the list; or, alone, within the screen.
void CheckInside(Player& player, const Step& step) {
  player.Game();
  const Wanted inner(step.At(0));
  const engine::Rect innerArea = AreaOf(inner);
  const bool isOnScreen = step.arguments.size() < 2;
  const engine::Rect outerArea =
      isOnScreen ? engine::Rect{engine::Vec2(0), engine::ScreenSize()} : AreaOf(Wanted(step.At(1)));
  if (outerArea.Contains(innerArea.min) && outerArea.Contains(innerArea.max)) return;
  const engine::Vec2 corner = FlipY({innerArea.min.x, innerArea.max.y});
  throw std::runtime_error(fmt::format("\"{}\" ({:.0f}x{:.0f} from {:.0f} {:.0f}) reaches out of {}", inner.Text(),
                                       innerArea.Size().x, innerArea.Size().y, corner.x, corner.y,
                                       isOnScreen ? "the screen" : fmt::format("\"{}\"", Wanted(step.At(1)).Text())));
}

/// An edge that a text's lines must keep within.
struct Bound {
  std::string name;
  engine::Rect area;
  /// A list's clipping cuts its lines above and below as it scrolls, but words cut at its sides are lost.
  bool isAtSidesOnly = false;
};

/// How far `line` reaches out of `bound` along one axis; 0 when it does not.
float Overreach(const engine::Rect& line, const engine::Rect& bound, int axis) {
  return std::max({bound.min[axis] - line.min[axis], line.max[axis] - bound.max[axis], 0.f});
}

/// One line of a label on the screen.
struct SeenLine {
  size_t index = 0;
  size_t count = 0;
  engine::Rect line;
  /// What the clipping leaves of it above and below.
  engine::Rect drawn;

  std::string Name(const SeenText& seen) const {
    const engine::Vec2 corner = FlipY({line.min.x, line.max.y});
    return fmt::format("line {} of {} of \"{}\" ({}), {:.0f}x{:.0f} from {:.0f} {:.0f}", index + 1, count, seen.text,
                       seen.node->Path(), line.Size().x, line.Size().y, corner.x, corner.y);
  }
};

/// The lines that are drawn: those that a list has scrolled away are not. The screen's edges scroll nothing away: a
/// line past them is a line lost.
std::vector<SeenLine> LinesOf(const SeenText& seen) {
  std::vector<SeenLine> seenLines;
  const engine::Affine toScreen = engine::LocalToScreen(*seen.node);
  const std::vector<engine::Rect> lines = seen.node->As<engine::Text>()->LineRects();
  for (size_t index = 0; index < lines.size(); ++index) {
    const engine::Rect line = toScreen.Bounds(lines[index]);
    if (!seen.isClipped) {
      seenLines.push_back({index, lines.size(), line, line});
      continue;
    }
    if (line.max.y <= seen.clip.min.y || line.min.y >= seen.clip.max.y) continue;
    engine::Rect drawn = line;
    drawn.min.y = std::max(line.min.y, seen.clip.min.y);
    drawn.max.y = std::min(line.max.y, seen.clip.max.y);
    seenLines.push_back({index, lines.size(), line, drawn});
  }
  return seenLines;
}

/// The faults of one label's lines, each line against the first bound that it reaches out of. Above and below only
/// what the clipping leaves of a line counts.
std::vector<std::string> WordsOutside(const SeenText& seen, const std::vector<Bound>& bounds) {
  std::vector<std::string> faults;
  for (const SeenLine& seenLine : LinesOf(seen)) {
    for (const Bound& bound : bounds) {
      const float across = Overreach(seenLine.line, bound.area, 0);
      const float down = bound.isAtSidesOnly ? 0 : Overreach(seenLine.drawn, bound.area, 1);
      if (across <= kEdgeSlack && down <= kEdgeSlack) continue;
      faults.push_back(
          fmt::format("{} reaches {:.0f} px out of {}", seenLine.Name(seen), std::max(across, down), bound.name));
      break;
    }
  }
  return faults;
}

/// How much of a line another thing may overlap unnoticed, in pixels each way: an anti-aliased edge.
constexpr float kCoverSlack = 2;

/// Where a graphic drawn over words shows: the lines of a label, or the rectangle of a picture whose fill shows.
std::vector<engine::Rect> CoveringAreas(const engine::ShownGraphic& shown) {
  const float alpha = shown.alpha * shown.graphic->color.a;
  if (alpha < kFaintest) return {};
  if (const auto* label = dynamic_cast<const engine::Text*>(shown.graphic.Get())) {
    std::vector<engine::Rect> lines;
    const engine::Affine toScreen = engine::LocalToScreen(label->GetNode());
    for (const engine::Rect& line : label->LineRects()) {
      lines.push_back(Intersection(toScreen.Bounds(line), shown.area));
    }
    return lines;
  }
  const auto* image = dynamic_cast<const engine::Image*>(shown.graphic.Get());
  if (!image || (image->needsSprite && !image->sprite)) return {};
  const float fill = image->sprite ? 1 : std::max(image->color.a, image->bottomColor.value_or(image->color).a);
  return shown.alpha * fill >= kFaintest ? std::vector{shown.area} : std::vector<engine::Rect>{};
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Where a window or panel must reach to hide a label's lines rather than cut them: a line's height past them on every
/// side, or the screen's edge. A mark or an icon on the words is not that large.
engine::Rect HidingReach(const std::vector<SeenLine>& lines) {
  engine::Rect reach = lines.front().drawn;
  for (const SeenLine& line : lines) reach = {glm::min(reach.min, line.drawn.min), glm::max(reach.max, line.drawn.max)};
  const float margin = lines.front().line.Size().y;
  return engine::Intersection({reach.min - margin, reach.max + margin}, {engine::Vec2(0), engine::ScreenSize()});
}

/// Lines of words that something else is drawn over: a picture, or words, of a node that is drawn after the label and
/// is neither one of the label's own ancestors (its panel, a button's face) nor within the label. Something that lies
/// over the whole of a label and well past its words, such as a window's shade or a page laid over it, hides it
/// rather than cutting them: the label is then behind it, and what is drawn over that is not counted either.
std::vector<std::string> WordsCovered(const SeenText& seen, std::span<const engine::ShownGraphic> drawnAfter) {
  const std::vector<SeenLine> lines = LinesOf(seen);
  if (lines.empty()) return {};
  const engine::Rect reach = HidingReach(lines);
  const engine::Node& node = *seen.node;
  std::vector<std::pair<const engine::ShownGraphic*, std::vector<engine::Rect>>> covers;
  for (const engine::ShownGraphic& shown : drawnAfter) {
    const engine::Node& other = shown.graphic->GetNode();
    if (&other == &node || node.IsWithin(other) || other.IsWithin(node)) continue;
    std::vector<engine::Rect> areas = CoveringAreas(shown);
    if (areas.empty()) continue;
    if (areas.size() == 1 && (Holds(areas.front(), seen.area) || Holds(areas.front(), reach))) return {};
    covers.emplace_back(&shown, std::move(areas));
  }
  std::vector<std::string> faults;
  for (const SeenLine& seenLine : lines) {
    for (const auto& [shown, areas] : covers) {
      const auto overlaps = [&](const engine::Rect& area) {
        const engine::Rect shared = engine::Intersection(seenLine.drawn, area);
        return shared.Size().x > kCoverSlack && shared.Size().y > kCoverSlack;
      };
      const auto area = std::ranges::find_if(areas, overlaps);
      if (area == areas.end()) continue;
      const engine::Rect shared = engine::Intersection(seenLine.drawn, *area);
      const engine::Vec2 corner = FlipY({shared.min.x, shared.max.y});
      faults.push_back(fmt::format("{} is covered by {} over {:.0f}x{:.0f} from {:.0f} {:.0f}", seenLine.Name(seen),
                                   shown->graphic->GetNode().Path(), shared.Size().x, shared.Size().y, corner.x,
                                   corner.y));
      break;
    }
  }
  return faults;
}

/// Words drawn outside their box, or with something else drawn over them: the lines as they are set, not the labels'
/// rectangles, of every text that shows within one of the things named, or on the whole screen when none is.
void CheckFits(Player& player, const Step& step) {
  player.Game();
  struct Box {
    Bound bound;
    std::vector<engine::Ref<engine::Node>> nodes;
  };
  std::vector<Box> boxes;
  for (const Word& word : step.arguments) {
    const Wanted wanted(word);
    const std::optional<engine::Rect> area = wanted.Area();
    if (!area) {
      throw std::runtime_error(
          fmt::format("\"{}\" is not on the screen, which shows {}", wanted.Text(), DescribeScreen()));
    }
    boxes.push_back({{'"' + wanted.Text() + '"', *area}, wanted.Nodes()});
  }
  const engine::Rect screen{engine::Vec2(0), engine::ScreenSize()};
  const std::vector<engine::ShownGraphic> graphics = VisibleGraphics();
  std::vector<std::string> faults;
  for (const SeenText& seen : VisibleTexts()) {
    const auto holdsIt = [&](const Box& box) {
      return std::ranges::any_of(box.nodes, [&](const auto& node) { return seen.node->IsWithin(*node); });
    };
    const auto box = std::ranges::find_if(boxes, holdsIt);
    if (!boxes.empty() && box == boxes.end()) continue;
    std::vector<Bound> bounds{{"the screen", screen}, {"its clipping", seen.clip, true}};
    if (box != boxes.end()) bounds.push_back(box->bound);
    const engine::Rect own = engine::ScreenRect(*seen.node);
    bounds.push_back({"its own rectangle", own});
    std::ranges::move(WordsOutside(seen, bounds), std::back_inserter(faults));
    // A box that grows with its words can run off the screen while its last line still shows.
    const float beyond = std::max(Overreach(own, screen, 0), Overreach(own, screen, 1));
    if (!seen.isClipped && beyond > kEdgeSlack) {
      faults.push_back(fmt::format("the rectangle of \"{}\" ({}) reaches {:.0f} px off the screen", seen.text,
                                   seen.node->Path(), beyond));
    }
    const auto isItself = [&](const engine::ShownGraphic& shown) {
      return &shown.graphic->GetNode() == seen.node.Get();
    };
    const auto itself = std::ranges::find_if(graphics, isItself);
    std::ranges::move(WordsCovered(seen, std::span(graphics.begin(), itself)), std::back_inserter(faults));
  }
  if (!faults.empty()) throw std::runtime_error(engine::Join(faults, "; "));
}

void PrintTree(Player& player, const Step&) {
  player.Game();
  fmt::print("{}", DescribeTree());
}

StepAction CheckLog(bool shouldOccur) {
  return [shouldOccur](Player& player, const Step& step) {
    const auto mentions = [&](const std::string& line) {
      return std::ranges::any_of(step.At(0).forms, [&](const auto& form) { return engine::Contains(line, form); });
    };
    if (std::ranges::any_of(player.LogLines(), mentions) == shouldOccur) return;
    throw std::runtime_error(shouldOccur ? "it was not logged" : "it was logged");
  };
}

/// How often `include FILE while X` plays the file at most when the step does not say.
constexpr int kMostRounds = 100;

/// Plays another script once, or, with `while X [ROUNDS]`, again and again for as long as X shows: a game's moves
/// until the game ends, however soon that is on this screen. What must follow is for the script to check.
void Include(Player& player, const Step& step) {
  const std::vector<Step> steps = ReadScript(step.file.parent_path() / step.Text(0));
  if (step.arguments.size() == 1) return player.Play(steps);
  if (!step.Is(1, "while")) throw std::runtime_error("after the file, only \"while X [ROUNDS]\" may follow");
  const Wanted wanted(step.At(2));
  const int rounds = step.arguments.size() > 3 ? step.Int(3) : kMostRounds;
  player.Game();
  player.PlayWhile(steps, [&] { return wanted.IsVisible(); }, rounds);
}

const StepTable kSteps{
    {"wait", [](Player& player, const Step& step) { player.Wait(step.Number(0)); }},
    {"until", [](Player& player, const Step& step) { Await(player, step, true, Patience(step)); }},
    {"gone", [](Player& player, const Step& step) { Await(player, step, false, Patience(step)); }},
    {"expect", [](Player& player, const Step& step) { Await(player, step, true, 0); }},
    {"absent", [](Player& player, const Step& step) { Await(player, step, false, 0); }},
    {"scene", AwaitScene},
    {"shot", Shoot},
    {"apart", CheckApart},
    {"inside", CheckInside},
    {"covers", CheckCovers},
    {"fits", CheckFits},
    {"tree", PrintTree},
    {"allow", [](Player& player, const Step& step) { player.AllowError(step.Text(0)); }},
    {"logged", CheckLog(true)},
    {"unlogged", CheckLog(false)},
    {"include", Include},
};

}  // namespace
}  // namespace playtest
