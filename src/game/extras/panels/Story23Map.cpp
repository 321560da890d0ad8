/*
 * Shows a map whose section looks are read from the script whenever the page is shown, and
 * enlarges a section on a tap. The section's index ties its button, its coloured and grey sprites
 * and its numbered script variables together. Closing the enlarged view runs as a routine kept in
 * `_closing`, so that opening another section or hiding the panel can stop it.
 */
#include "game/extras/panels/Story23Map.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/extras/EnlargedView.h"
#include "game/extras/panels/Story23Rules.h"

namespace game {
namespace {

/// A section's picture is on its button's child named Picture.
engine::Image* PictureOf(const engine::Ref<engine::Button>& button) {
  // A button without such a child gives null, and ShowFirstView then leaves its picture alone.
  const auto picture = button->GetNode().FindDescendant("Picture");
  return picture ? picture->Get<engine::Image>().Get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Story23Map);

void Story23Map::Describe(engine::Schema<Story23Map>& schema) {
  using Self = Story23Map;
  schema.Extends<ExtrasPanel>();
  schema.Field("buttons", &Self::_buttons).Required();
  schema.Field("spriteColor", &Self::_spriteColor).Required();
  schema.Field("spriteGray", &Self::_spriteGray).Required();
  schema.Field("canvasForMaxImage", &Self::_canvasForMaxImage).Required();
  schema.Field("canvasMainMap", &Self::_canvasMainMap).Required();
  schema.Handler("OpenMap", &Self::OpenMap);
  schema.Handler("ExitMap", &Self::ExitMap);
  schema.Handler("OpenMapDescription", &Self::OpenMapDescription);
  schema.Handler("CloseDescription", &Self::CloseDescription);
}

std::shared_ptr<engine::Sprite> Story23Map::SpriteOf(int section, bool colour) const {
  const auto& sprites = colour ? _spriteColor : _spriteGray;
  // The sprite lists are bound separately from the buttons and may be shorter: with five grey
  // sprites, a grey section 5 logs an error and gets null.
  if (section < 0 || section >= std::ssize(sprites)) {
    engine::LogError("[Map] Section {} has no {} picture", section, colour ? "coloured" : "grey");
    return nullptr;
  }
  return sprites[section];
}

void Story23Map::ShowFirstView() {
  _canvasMainMap->SetActive(true);
  for (int section = 0; section < std::ssize(_buttons); ++section) {
    engine::Node& button = _buttons[section]->GetNode();
    const std::optional<std::string> value = Ink().TextIfDeclared(Numbered(MAP_SECTION, section), "Map");
    // A section whose variable the story does not declare is hidden, just like one with the value
    // "0".
    if (!value) {
      button.SetActive(false);
      continue;
    }
    const MapSectionLook look = LookOnMap(*value);
    button.SetActive(look != MapSectionLook::Hidden);
    if (look == MapSectionLook::Hidden) continue;
    if (engine::Image* picture = PictureOf(_buttons[section])) {
      picture->sprite = SpriteOf(section, look == MapSectionLook::Colour);
    }
  }
}

void Story23Map::OpenMapDescription(int numMap) {
  if (numMap < 0 || numMap >= std::ssize(_buttons)) return;
  // A close may still be under way; stopped here, it cannot run on against the Show below.
  _closing.Stop();
  const PanelInk ink = Ink();
  // "1" picks the coloured sprite and "2" the grey one; "5" leaves `_lastPicture` as the previous
  // tap set it.
  if (const auto look = LookEnlarged(ink.Text(Numbered(MAP_SECTION, numMap)))) {
    _lastPicture = SpriteOf(numMap, *look == MapSectionLook::Colour);
  }
  _canvasForMaxImage->Show(_lastPicture, ink.TextIfDeclared(Numbered(MAP_SECTION_NAME, numMap), "Map").value_or(""),
                           ink.TextIfDeclared(Numbered(MAP_DESCRIPTION, numMap), "Map").value_or(""));
}

void Story23Map::CloseDescription() { _closing = WaitCloseImageInGG(); }

engine::Routine Story23Map::WaitCloseImageInGG() { co_await _canvasForMaxImage->Hide(); }

// Hides at once, without the wait of CloseDescription, so a close still running is stopped first.
void Story23Map::HideViews() {
  _closing.Stop();
  _canvasForMaxImage->GetNode().SetActive(false);
  _canvasMainMap->SetActive(false);
}

}  // namespace game
