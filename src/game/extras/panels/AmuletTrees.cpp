/*
 * Shows a tree of tappable entries and lays a card over it. Prepare activates the buttons that the
 * script has switched on, ShowFirstView brings up the tree, and a tap goes through
 * OpenDescription, which takes the picture and the name from the button itself and asks the script
 * just for the description. No state is kept between taps.
 */
#include "game/extras/panels/AmuletTrees.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/extras/EnlargedView.h"
#include "game/extras/panels/AmuletTreesRules.h"

namespace game {

REGISTER_COMPONENT(AmuletTrees);

void AmuletTrees::Describe(engine::Schema<AmuletTrees>& schema) {
  using Self = AmuletTrees;
  schema.Extends<ExtrasPanel>();
  schema.Field("GoButtons", &Self::GoButtons).Required();
  schema.Field("variableTurnOffFromInk", &Self::_variableTurnOffFromInk).Required();
  schema.Field("variableDescriptionFromInk", &Self::_variableDescriptionFromInk).Required();
  schema.Field("canvasTree", &Self::_canvasTree).Required();
  schema.Field("canvasDescription", &Self::_canvasDescription).Required();
  schema.Handler("Open", &Self::Open);
  schema.Handler("OpenDescription", &Self::OpenDescription);
  schema.Handler("CloseDescription", &Self::CloseDescription);
  schema.Handler("Exit", &Self::Exit);
}

void AmuletTrees::Prepare() {
  const std::vector<bool> shown =
      AmuletEntriesShown(Ink(), _variableTurnOffFromInk, static_cast<int>(GoButtons.size()));
  // The count passed to the rules is this list's own size, so there is one flag for each button.
  for (size_t entry = 0; entry < GoButtons.size(); ++entry) GoButtons[entry]->GetNode().SetActive(shown[entry]);
}

void AmuletTrees::ShowFirstView() { _canvasTree->SetActive(true); }

void AmuletTrees::HideViews() {
  // ShowFirstView turns on the tree alone, so a card left active here would still lie over it at
  // the next opening.
  _canvasDescription->GetNode().SetActive(false);
  _canvasTree->SetActive(false);
}

void AmuletTrees::OpenDescription(int Id) {
  if (Id < 0 || Id >= static_cast<int>(GoButtons.size())) return;
  const engine::Node& entry = GoButtons[Id]->GetNode();
  // The card shows the picture that the entry's button shows now.
  std::shared_ptr<engine::Sprite> picture;
  // An entry without an Icon child, or whose Icon has no image, still opens its card, with a null
  // picture.
  if (const auto icon = entry.FindDescendant("Icon")) {
    if (const auto image = icon->Get<engine::Image>()) picture = image->sprite;
  }
  std::string name;
  if (const auto label = entry.FindDescendant("Label")) {
    if (const auto text = label->Get<engine::Text>()) name = text->GetText();
  }
  _canvasDescription->Show(std::move(picture), std::move(name),
                           AmuletDescription(Ink(), _variableDescriptionFromInk, Id));
}

void AmuletTrees::CloseDescription() { _canvasDescription->Hide(); }

}  // namespace game
