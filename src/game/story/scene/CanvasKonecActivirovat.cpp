/*
 * Prepares the end screen whenever the component is enabled: it shows the backdrop, moves the
 * story's canvas behind the ending, and then fits its own canvas to the screen a frame later.
 */
#include "game/story/scene/CanvasKonecActivirovat.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/story/controller/MyInk.h"
#include "game/ui/widgets/Scalers.h"

namespace game {

REGISTER_COMPONENT(CanvasKonecActivirovat);

void CanvasKonecActivirovat::Describe(engine::Schema<CanvasKonecActivirovat>& schema) {
  schema.Field("inkScript", &CanvasKonecActivirovat::inkScript).Required();
  schema.Field("FonKonecglavi", &CanvasKonecActivirovat::FonKonecglavi).Required();
}

void CanvasKonecActivirovat::OnEnable() {
  FonKonecglavi->SetActive(true);
  // Changes the story's canvas, not this one, and nothing here puts the old order back.
  inkScript->canvas->sortingOrder = CanvasOrder::kStoryBehindEnding;
  FitToScreen();
}

engine::Routine CanvasKonecActivirovat::FitToScreen() {
  co_await engine::NextFrame();
  // The screen's size is read after the wait, so the factor follows the size of that frame.
  GetNode().Get<engine::Canvas>()->SetScaleFactor(CanvasFactor(engine::ScreenWidth(), engine::ScreenHeight()));
}

}  // namespace game
