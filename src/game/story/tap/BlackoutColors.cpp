/*
 * Picks the colour and speed of the darkening panel from the story's variables. For locations,
 * both are settled in one call. For cut-scenes the work is split: ChangeColor stores the colour in
 * the controller and ChangeColorNew later puts it on the panel, so the first must have run before
 * the second.
 */
#include "game/story/tap/BlackoutColors.h"

#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr float kChannelRange = 255;
constexpr engine::Color kBlack{0, 0, 0};
constexpr engine::Color kWhite{1, 1, 1};
constexpr engine::Color kRed{1, 0, 0};

/// Values of `InkVar::kDarkeningTint`.
enum class Tint { OfLocation, White, Red };
}  // namespace

engine::Color ReadDarkeningColor(const InkVariables& vars, std::string_view name) {
  const InkFields channels = vars.Fields(name, ",");
  // "255,51,0" gives 1, 0.2, 0 with alpha 0.
  return {channels.Float(0) / kChannelRange, channels.Float(1) / kChannelRange, channels.Float(2) / kChannelRange, 0};
}

void BlackoutColorLocationConstructor::ChangeColor() {
  const InkVariables vars = Vars();
  const InkFields quickDarkening = vars.Fields(InkVar::kQuickDarkening, "=");
  const int quickKind = quickDarkening.Int(0);
  // Only kind 1 brings its own speed: "1=2" gives 2, while another kind falls back to the usual
  // one.
  _myInk.speedZatemnenie = quickKind == 1 ? quickDarkening.Float(1) : _myInk.speedZatemnenieLocKat;
  _myInk.DarkeningAnimator().SetSpeed(_myInk.speedZatemnenie);
  _myInk.ColorZatemnenie = ReadDarkeningColor(vars, InkVar::kDarkeningColor);
  // A non-zero kind ends here, so tint and mode have no say.
  if (quickKind != 0) return _myInk.SetDarkeningColor(_myInk.ColorZatemnenie);

  const auto tintIs = [&](Tint tint) { return vars.Is(InkVar::kDarkeningTint, tint); };
  const auto modeIs = [&](Darkening mode) { return vars.Is(InkVar::kDarkening, mode); };
  const float keptAlpha = _myInk.ProverkaZatemneniya;
  // The first match wins, so a red tint beats a white mode. These fixed colours keep the stored
  // opacity, whereas the location's colour brings alpha 0. With no match the panel keeps its
  // colour.
  if (tintIs(Tint::Red) || modeIs(Darkening::Red)) {
    _myInk.SetDarkeningColor(kRed.WithAlpha(keptAlpha));
  } else if (tintIs(Tint::White) || modeIs(Darkening::White)) {
    _myInk.SetDarkeningColor(kWhite.WithAlpha(keptAlpha));
  } else if (tintIs(Tint::OfLocation) && modeIs(Darkening::None)) {
    _myInk.SetDarkeningColor(_myInk.ColorZatemnenie);
  } else if (modeIs(Darkening::Black)) {
    _myInk.SetDarkeningColor(kBlack.WithAlpha(keptAlpha));
  }
}

void BlackoutColorKatSceneConstructor::ChangeColor() {
  if (!ChapterPosition{_myInk.LVL, _myInk.Book, _myInk.seria}.HasCutSceneColor()) return;
  _myInk.ColorZatemnenieKat = ReadDarkeningColor(Vars(), InkVar::kCutSceneColor);
  _myInk.showNewColorKat = true;
}

void BlackoutColorKatSceneConstructor::ChangeColorNew() { _myInk.SetDarkeningColor(_myInk.ColorZatemnenieKat); }

}  // namespace game
