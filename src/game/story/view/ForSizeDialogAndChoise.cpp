/*
 * Binds the layout measures of dialogue boxes and choice buttons to their names in the scene data.
 * It computes nothing itself, and the line count of the last box is left out because it is set
 * while running.
 */
#include "game/story/view/ForSizeDialogAndChoise.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(ForSizeDialogAndChoise);

void Polozheniyabtn::Describe(engine::Schema<Polozheniyabtn>& schema) {
  schema.Field("BtnTransformY", &Polozheniyabtn::BtnTransformY);
  schema.Field("LineCountTransformY", &Polozheniyabtn::LineCountTransformY);
  schema.Field("ZeniTransformY", &Polozheniyabtn::ZeniTransformY);
}

void ForSizeDialogAndChoise::Describe(engine::Schema<ForSizeDialogAndChoise>& schema) {
  using Self = ForSizeDialogAndChoise;
  schema.Field("YNextBtn", &Self::YNextBtn);
  schema.Field("StartBtnY", &Self::StartBtnY);
  schema.Field("BtnTransformX", &Self::BtnTransformX);
  schema.Field("StartBtnYPodskazka", &Self::StartBtnYPodskazka);
  schema.Field("StartBtnXPodskazka", &Self::StartBtnXPodskazka);
  schema.Field("ZeniTransformX", &Self::ZeniTransformX);
  // With three entries, EntryOrLast answers index 5 with entry 2; an empty list makes its at()
  // throw.
  schema.Field("polozheniyaBtnList", &Self::polozheniyaBtnList).Required();
  schema.Field("polozheniyaBtnPodskazkaList", &Self::polozheniyaBtnPodskazkaList).Required();
}

}  // namespace game
