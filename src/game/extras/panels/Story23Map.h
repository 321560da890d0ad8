#pragma once

#include <memory>
#include <vector>

#include "game/extras/ExtrasPanel.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class EnlargedView;

/// Story 23's map of the academy: a picture in sections, each a button that the story hides, shows grey or shows in
/// colour; a tap on a section shows it large with its name and description from the script. The map writes nothing
/// back.
class Story23Map : public ExtrasPanel {
 public:
  static constexpr const char* MAP_SECTION = "MapSection";
  static constexpr const char* MAP_SECTION_NAME = "MapSectionName";
  static constexpr const char* MAP_DESCRIPTION = "MapSectionDescription";

  static void Describe(engine::Schema<Story23Map>& schema);

  void OpenMap() { OpenPanel(); }
  void ExitMap() { ClosePanel(); }
  /// Bound to each section's button, which passes its number.
  void OpenMapDescription(int numMap);
  void CloseDescription();

 protected:
  void Prepare() override {}
  void ShowFirstView() override;
  void HideViews() override;

 private:
  engine::Routine WaitCloseImageInGG();
  std::shared_ptr<engine::Sprite> SpriteOf(int section, bool colour) const;

  std::vector<engine::Ref<engine::Button>> _buttons;  ///< One a section; the index is the section's number.
  std::vector<std::shared_ptr<engine::Sprite>> _spriteColor;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteGray;
  engine::Ref<EnlargedView> _canvasForMaxImage;
  engine::Ref<engine::Node> _canvasMainMap;  ///< The map's page.
  /// What the enlarged view showed last, which a section of neither look keeps.
  std::shared_ptr<engine::Sprite> _lastPicture;
  engine::Routine _closing;
};

}  // namespace game
