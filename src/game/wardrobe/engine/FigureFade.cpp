#include "game/wardrobe/engine/FigureFade.h"

#include "engine/Engine.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/Controls.h"

namespace game {
namespace {
constexpr auto kFadeOutTime = 0.15s;
}

engine::Pause FigureFade::Out(bool right) const {
  return OutWith(right ? animations->GarderobPers : animations->GarderobPers1);
}

engine::Pause FigureFade::OutForFace(bool right) const {
  return OutWith(right ? animations->pers_Hide_Right : animations->pers_Hide_Left);
}

engine::Pause FigureFade::OutWith(engine::Controller motion) const {
  Animate(figure, std::move(motion));
  Animate(picture, animations->RawImageWardrobHidePers);
  return engine::Wait(kFadeOutTime);
}

void FigureFade::In() const {
  // A change of face has taken the figure to one side.
  const engine::Controller motion = figure->Get<engine::Animator>()->GetController();
  if (motion == animations->pers_Hide_Left) Animate(figure, animations->pers1_Show_Left);
  if (motion == animations->pers_Hide_Right) Animate(figure, animations->pers1_Show_Right);
  Animate(picture, animations->RawImageWardrobShowPers);
}

}  // namespace game
