/*
 * Passes clicks on choice buttons to the choice constructor and binds the scene objects that
 * choices use. The three click entries do the same thing: each hands on the button's number.
 * `ZakritPanelNehvatkaStatov` makes the paid buttons usable again after the window about missing
 * stats.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/view/ForSizeDialogAndChoise.h"

namespace game {
namespace {
constexpr auto kWindowClosingTime = 0.4s;
}

void MyInk::DescribeChoices(engine::Schema<MyInk>& schema) {
  schema.Field("buttonTemplate", &MyInk::buttonTemplate).Required();
  schema.Field("forSizeDialogAndChoise", &MyInk::forSizeDialogAndChoise).Required();
  schema.Field("PlashakAlmaziPriVibore", &MyInk::PlashakAlmaziPriVibore).Required();
  schema.Field("SkolkoAlmazov", &MyInk::SkolkoAlmazov).Required();
  schema.Field("PlashkaCenStatov", &MyInk::PlashkaCenStatov);
  schema.Field("Zeni", &MyInk::Zeni).Required();
  schema.Field("GOTimer", &MyInk::GOTimer).Required();
  schema.Field("GOCircleTimer", &MyInk::GOCircleTimer).Required();
}

void MyInk::BtnChoiseStat(int num) { BtnChoiseConstructor->OnClickChoiceButton(num); }

void MyInk::BtnChoisePlatnii(int num) { BtnChoiseConstructor->OnClickChoiceButton(num); }

void MyInk::BtnChoiseReklama(int num) { BtnChoiseConstructor->OnClickChoiceButton(num); }

engine::Routine MyInk::ZakritPanelNehvatkaStatov() {
  co_await engine::Wait(kWindowClosingTime);
  // Tested after the wait, because a lock set during those 0.4 seconds must also keep the paid
  // buttons as they are.
  if (BtnChoiseConstructor->IsLocked()) co_return;
  for (const ButtonRef& button : platnieKnopki) button->SetInteractable(true);
}

}  // namespace game
