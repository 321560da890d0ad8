/*
 * Fills in the picture and texts, switches the node on and starts the showing animation. Whether
 * it is shown is read from the node's active flag alone, so there is no second state to keep in
 * step.
 */
#include "game/extras/EnlargedView.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(EnlargedView);

void EnlargedView::Describe(engine::Schema<EnlargedView>& schema) {
  schema.Field("animator", &EnlargedView::_animator).Required();
  schema.Field("picture", &EnlargedView::_picture).Required();
  schema.Field("name", &EnlargedView::_name);
  schema.Field("description", &EnlargedView::_description).Required();
  schema.Field("show", &EnlargedView::_show);
  schema.Field("hide", &EnlargedView::_hide);
}

void EnlargedView::Show(std::shared_ptr<engine::Sprite> picture, std::string name, std::string description) {
  _picture->sprite = std::move(picture);
  // The name is not a required field, so a view may do without it.
  if (_name) _name->SetText(std::move(name));
  _description->SetText(std::move(description));
  GetNode().SetActive(true);
  _animator->SetController(_show);
}

engine::Routine EnlargedView::Hide() {
  if (!IsShown()) co_return;
  // The node stays on until the animation ends, since switching it off sooner would cut the hiding
  // short.
  co_await _animator->PlayAndWait(_hide);
  GetNode().SetActive(false);
}

bool EnlargedView::IsShown() const { return GetNode().IsActiveSelf(); }

}  // namespace game
