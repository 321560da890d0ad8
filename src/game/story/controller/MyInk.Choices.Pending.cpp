/*
 * Binds the scene references of the choice panels, none of them marked as required, and gives
 * `ZakritPanelNehvatkaStatov` a routine that ends at once and leaves the buttons as they are.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void MyInk::DescribeChoices(engine::Schema<MyInk>& schema) {
  schema.Field("buttonTemplate", &MyInk::buttonTemplate);
  schema.Field("PlashakAlmaziPriVibore", &MyInk::PlashakAlmaziPriVibore);
  schema.Field("SkolkoAlmazov", &MyInk::SkolkoAlmazov);
  schema.Field("PlashkaCenStatov", &MyInk::PlashkaCenStatov);
  schema.Field("Zeni", &MyInk::Zeni);
  schema.Field("GOTimer", &MyInk::GOTimer);
  schema.Field("GOCircleTimer", &MyInk::GOCircleTimer);
}

engine::Routine MyInk::ZakritPanelNehvatkaStatov() { co_return; }

}  // namespace game
